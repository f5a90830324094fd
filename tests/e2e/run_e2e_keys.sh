#!/usr/bin/env bash
# The built Tensigraph driven from the keyboard alone, on an X server of its
# own (Xvfb) with real key events (xdotool): Shift+Tab from the first field
# reaches the checked radio button, the arrow keys switch the model, and the
# digit typed next lands in the new model's first field. Fields are read by
# selecting their text and copying it to the clipboard (xclip).
#
# Usage: run_e2e_keys.sh PROGRAM
#
# Every tool is required: a missing one fails the test.

set -u -o pipefail
export LC_ALL=C.UTF-8

if [ $# -ne 1 ]; then
    echo "usage: $0 PROGRAM" >&2
    exit 2
fi
program=$1

missing=()
for tool in Xvfb xdotool xclip timeout; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: missing tools: ${missing[*]} (tools/install-deps.sh test installs them)" >&2
    exit 1
fi
if [ ! -x "$program" ]; then
    echo "FAIL: no program at $program" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tensigraph-e2e-keys.XXXXXX")
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
xvfb_pid=
app_pid=
failures=0

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    if [ "$status" -ne 0 ] || [ "$failures" -ne 0 ]; then
        [ -s "$work/app.log" ] && tail -n 20 "$work/app.log" >&2
        status=1
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
die() {
    fail "$@"
    exit 1
}
step() {
    echo "--- [${SECONDS}s] $*"
}
wait_for() {
    local tries=$(($1 * 20))
    shift
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

step "starting Xvfb"
# A free display of its own, written to descriptor 3 once it accepts
# connections, so this test runs beside the other end-to-end test.
timeout 110 Xvfb -displayfd 3 -screen 0 1400x700x24 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 20 test -s "$work/display" || die "Xvfb did not start"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

step "starting $program"
(
    cd "$work" &&
        exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
            -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI -u QT_USE_PHYSICAL_DPI -u QT_QPA_PLATFORMTHEME \
            -u QT_STYLE_OVERRIDE -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP -u DESKTOP_SESSION \
            QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
            timeout 100 "$program"
) >"$work/app.log" 2>&1 &
app_pid=$!

first_window() {
    kill -0 "$app_pid" 2>/dev/null || die "the program ended at start"
    main=$(xdotool search --onlyvisible --name '^Tensigraph$' 2>/dev/null | head -n 1)
    [ -n "$main" ]
}
wait_for 20 first_window || die "the main window did not appear"

eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
# Under Xvfb the window appears at 96/120 of its design size, without a
# frame; the fixed-size client area sits below the menu bar.
s() {
    echo $((($1 * 4 + 2) / 5))
}
client_x=$X
client_y=$((Y + HEIGHT - $(s 665)))

declare -A design=(
    [edParamA]="1421 184 77 31"
    [edParamK]="1421 304 77 31"
)
click_control() {
    local l t w h X Y x y
    read -r l t w h <<<"${design[$1]}"
    x=$((client_x + $(s "$l") + $(s "$w") / 2))
    y=$((client_y + $(s "$t") + $(s "$h") / 2))
    # --sync waits for the pointer to move, so only when it has to.
    eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
    if [ "$X" != "$x" ] || [ "$Y" != "$y" ]; then
        xdotool mousemove --sync "$x" "$y"
    fi
    xdotool click 1
}

sentinel="tensigraph-e2e-nothing-copied"
clipboard_is_sentinel() {
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$sentinel" ]
}
clipboard_changed() {
    copied=$(xclip -o -selection clipboard 2>/dev/null) && [ "$copied" != "$sentinel" ]
}
# The text of the control with the keyboard focus, by select all and copy.
# The marker put first keeps an old text from passing for the new one, and
# the copy shows that every earlier key has been handled.
copy_focused() {
    printf '%s' "$sentinel" | xclip -selection clipboard -i >/dev/null 2>&1
    wait_for 5 clipboard_is_sentinel || return 1
    xdotool key ctrl+a ctrl+c
    wait_for 5 clipboard_changed || return 1
    printf '%s' "$copied"
}
check_focused() {
    local got
    got=$(copy_focused) || got="(nothing copied)"
    [ "$got" = "$2" ] || fail "$1: the focused field holds \"$got\", expected \"$2\""
}
check_field() {
    click_control "$1"
    check_focused "$1" "$2"
}

step "Shift+Tab from the first field, Space: the checked radio, nothing changes"
click_control edParamA
xdotool type --delay 15 -- "5"
xdotool key shift+Tab space
check_field edParamA "5"

step "Shift+Tab, Right: Normalized, the digit goes to Constant K"
click_control edParamA
xdotool key shift+Tab Right
xdotool type --delay 15 -- "7"
check_focused "after Right" "7"
check_field edParamK "7"

step "Shift+Tab, Left: back to the full equation, the digit goes to parameter a"
click_control edParamK
xdotool key shift+Tab Left
xdotool type --delay 15 -- "3"
check_focused "after Left" "3"
check_field edParamA "3"

step "Shift+Tab, Down twice: Normalized and back, each change as a click"
click_control edParamA
xdotool key shift+Tab Down
xdotool type --delay 15 -- "4"
check_focused "after Down" "4"
xdotool key shift+Tab Down
xdotool type --delay 15 -- "6"
check_focused "after the second Down" "6"
check_field edParamA "6"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the test"
[ "$failures" -eq 0 ] && echo "PASS"
exit 0
