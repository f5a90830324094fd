#!/usr/bin/env bash
# Runs the built Tensigraph under GNOME's dark theme, as Qt follows it through
# its GTK 3 platform theme (QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark),
# on an X server of its own (Xvfb). It first makes sure the theme took hold
# (the parameter fields turn dark), then types a = 10, b = 1, c = 110, presses
# Compute and measures on a screenshot how well the digits of the cream result
# fields read: the WCAG contrast of their ink against the field's background
# must be at least 4.5 to 1.
#
# Usage: run_e2e_dark.sh PROGRAM ARTIFACT_DIR
#   PROGRAM       the built tensigraph executable
#   ARTIFACT_DIR  receives the screenshots and logs of a failed run, and the
#                 picture of the computed window (dark-theme.png) of a good one
#
# Every tool and the GTK theme are required: a missing one fails the test.

set -u -o pipefail
export LC_ALL=C.UTF-8

if [ $# -ne 2 ]; then
    echo "usage: $0 PROGRAM ARTIFACT_DIR" >&2
    exit 2
fi
program=$(cd "$(dirname "$1")" 2>/dev/null && pwd)/$(basename "$1")
artifacts=$2

missing=()
for tool in Xvfb xdotool xclip import convert od awk timeout; do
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

work=$(mktemp -d "${TMPDIR:-/tmp}/tensigraph-e2e-dark.XXXXXX")
shots=$work/shots
mkdir -p "$shots" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
rm -rf "$artifacts"
mkdir -p "$artifacts"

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
        cp "$shots"/*.png "$artifacts"/ 2>/dev/null
        cp "$work"/*.log "$artifacts"/ 2>/dev/null
        if [ -s "$work/app.log" ]; then
            echo "The program's output:" >&2
            tail -n 20 "$work/app.log" >&2
        fi
        echo "Screenshots and logs of this run: $artifacts" >&2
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
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
    shot failed >/dev/null 2>&1
    exit 1
}

step() {
    echo "--- [${SECONDS}s] $*"
}

# Runs a command every 50 ms until it succeeds; gives up after $1 seconds.
wait_for() {
    local tries=$(($1 * 20))
    shift
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

# Runs a command every 200 ms until it succeeds; gives up after $1 seconds
# (for commands too slow to be counted in tries on a busy machine).
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# Takes a screenshot of the whole screen and prints its file name; the files
# are numbered in the order taken.
shot() {
    local file taken
    taken=("$shots"/*.png)
    [ -e "${taken[0]}" ] || taken=()
    file=$(printf '%s/%02d-%s.png' "$shots" $((${#taken[@]} + 1)) "$1")
    import -window root "$file" || return 1
    echo "$file"
}

# ---- The X server and the program under the dark theme ----

step "starting Xvfb"
timeout 110 Xvfb -displayfd 3 -screen 0 1400x700x24 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 20 test -s "$work/display" || die "Xvfb did not start"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
echo "display $DISPLAY"

step "starting $program with QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark"
# As run_e2e.sh, nothing may scale the window (logical DPI 96 under Xvfb);
# the desktop's theme is GTK's Adwaita in its dark variant, with a home of
# its own so that no user setting interferes.
(
    cd "$work" &&
        exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
            -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI -u QT_USE_PHYSICAL_DPI -u QT_STYLE_OVERRIDE \
            -u QT_QPA_PLATFORM_PLUGIN_PATH -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP -u DESKTOP_SESSION \
            -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID -u GTK2_RC_FILES -u XDG_CONFIG_HOME \
            QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark NO_AT_BRIDGE=1 \
            HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
            timeout 100 "$program"
) >"$work/app.log" 2>&1 &
app_pid=$!

app_running() {
    kill -0 "$app_pid" 2>/dev/null
}

first_window() {
    app_running || die "the program ended at start"
    main=$(xdotool search --onlyvisible --name '^Tensigraph$' 2>/dev/null | head -n 1)
    [ -n "$main" ]
}
wait_for 20 first_window || die "the main window did not appear"

geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
}

# The design is for 120 pixels per inch; Qt rounds every scaled value.
s() {
    echo $((($1 * 4 + 2) / 5))
}

geometry "$main"
client_h=$(s 665)
menu_h=$((HEIGHT - client_h))
[ "$menu_h" -gt 0 ] && [ "$menu_h" -lt 60 ] || die "the main window is $HEIGHT pixels high, expected $client_h and a menu bar"
client_x=$X
client_y=$((Y + menu_h))

# Design geometry (left top width height) of the controls the test uses.
declare -A design=(
    [edEquation]="1192 136 306 31"
    [edParamA]="1421 184 77 31"
    [edParamB]="1421 224 77 31"
    [edParamC]="1421 264 77 31"
    [edParamK]="1421 304 77 31"
    [edFMax]="1421 344 77 31"
    [edVMax]="1421 384 77 31"
    [edPMax]="1421 424 77 31"
    [btCompute]="1192 625 94 31"
)
declare -A left top width height
for control in "${!design[@]}"; do
    read -r l t w h <<<"${design[$control]}"
    left[$control]=$((client_x + $(s "$l")))
    top[$control]=$((client_y + $(s "$t")))
    width[$control]=$(s "$w")
    height[$control]=$(s "$h")
done

# ---- Mouse, keyboard and clipboard ----

click_control() {
    xdotool mousemove --sync $((left[$1] + width[$1] / 2)) $((top[$1] + height[$1] / 2))
    xdotool click 1
}

sentinel="tensigraph-e2e-nothing-copied"
clipboard_is_sentinel() {
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$sentinel" ]
}
clipboard_changed() {
    copied=$(xclip -o -selection clipboard 2>/dev/null) && [ "$copied" != "$sentinel" ]
}

# Copies the whole text of the focused control; the copy also shows that the
# program has handled every earlier key and click.
copy_focused() {
    printf '%s' "$sentinel" | xclip -selection clipboard -i >/dev/null 2>&1
    wait_for 5 clipboard_is_sentinel || return 1
    xdotool key ctrl+a ctrl+c
    wait_for 10 clipboard_changed || return 1
    printf '%s' "$copied"
}

type_into() {
    click_control "$1"
    xdotool key ctrl+a
    xdotool type --delay 15 -- "$2"
    local got
    got=$(copy_focused) || die "could not read back $1"
    [ "$got" = "$2" ] || die "typed \"$2\" into $1, it holds \"$got\""
}

check_field() {
    local got
    click_control "$1"
    got=$(copy_focused) || got="(nothing copied)"
    [ "$got" = "$2" ] || fail "$1 shows \"$got\", expected \"$2\""
}

# ---- Colours on a screenshot ----

# Prints, for the inside of a control on a screenshot (its frame left out),
# its background (the commonest colour), the ink that stands out most from it,
# the WCAG contrast between the two, how many pixels reach 3 to 1 and how
# many differ from the background at all:
#   BACKGROUND INK CONTRAST PIXELS PAINTED
measure() {
    local file=$1 control=$2 inset=4
    convert "$file" -crop "$((width[$control] - 2 * inset))x$((height[$control] - 2 * inset))+$((left[$control] + inset))+$((top[$control] + inset))" \
        +repage -depth 8 rgb:- | od -An -v -tu1 -w3 |
        awk '
            function channel(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
            function contrast(l1, l2) { return l1 > l2 ? (l1 + 0.05) / (l2 + 0.05) : (l2 + 0.05) / (l1 + 0.05) }
            NF == 3 {
                key = sprintf("%02X%02X%02X", $1, $2, $3)
                if (!(key in count))
                    lum[key] = 0.2126 * channel($1) + 0.7152 * channel($2) + 0.0722 * channel($3)
                count[key]++
            }
            END {
                for (k in count) if (bg == "" || count[k] > count[bg]) bg = k
                best = 1; ink = bg; pixels = 0; painted = 0
                for (k in count) {
                    c = contrast(lum[k], lum[bg])
                    if (c > best) { best = c; ink = k }
                    if (c >= 3) pixels += count[k]
                    if (k != bg) painted += count[k]
                }
                printf "%s %s %.2f %d %d\n", bg, ink, best, pixels, painted
            }'
}

# The relative luminance of a colour RRGGBB, times 1000.
luminance() {
    awk -v hex="$1" 'function channel(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
        BEGIN {
            r = index("0123456789ABCDEF", substr(hex, 1, 1)) * 16 + index("0123456789ABCDEF", substr(hex, 2, 1)) - 17
            g = index("0123456789ABCDEF", substr(hex, 3, 1)) * 16 + index("0123456789ABCDEF", substr(hex, 4, 1)) - 17
            b = index("0123456789ABCDEF", substr(hex, 5, 1)) * 16 + index("0123456789ABCDEF", substr(hex, 6, 1)) - 17
            printf "%d\n", 1000 * (0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b))
        }'
}

# Checks that a control's text reads on its background at 4.5 to 1 or
# better, with at least a digit's worth of ink; `expected_bg` is the
# background it must have, or "dark".
check_readable() {
    local file=$1 control=$2 expected_bg=$3 bg ink ratio pixels _
    read -r bg ink ratio pixels _ <<<"$(measure "$file" "$control")"
    echo "$control: background #$bg, ink #$ink, contrast $ratio to 1, $pixels ink pixels"
    if [ "$expected_bg" = dark ]; then
        [ "$(luminance "$bg")" -lt 100 ] || fail "$control has the background #$bg, expected a dark one"
    else
        [ "$bg" = "$expected_bg" ] || fail "$control has the background #$bg, expected #$expected_bg"
    fi
    awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' ||
        fail "the text of $control reads at $ratio to 1 (#$ink on #$bg), below 4.5 to 1"
    [ "$pixels" -ge 15 ] || fail "$control shows only $pixels pixels of ink"
}

# ============================================================

step "checking that the dark theme took hold"
file=$(shot start)
# The GTK platform theme gives the window Adwaita-dark's palette: the window
# and the parameter fields turn dark. Without it this test proves nothing.
for control in edParamA edParamB edParamC; do
    read -r bg _ <<<"$(measure "$file" "$control")"
    [ "$(luminance "$bg")" -lt 100 ] ||
        die "$control has the background #$bg under GTK_THEME=Adwaita:dark: Qt's GTK 3 platform theme did not load (Debian qt6-gtk-platformtheme and gnome-themes-extra)"
done
read -r bg _ <<<"$(measure "$file" btCompute)"
echo "the button background is #$bg"
for control in edEquation edParamK edFMax; do
    read -r bg _ <<<"$(measure "$file" "$control")"
    [ "$bg" = FFFBF0 ] || fail "$control has the background #$bg at start, expected the cream #FFFBF0"
done
check_readable "$file" edEquation FFFBF0

step "a = 10, b = 1, c = 110, Compute"
type_into edParamA 10
type_into edParamB 1
type_into edParamC 110
click_control btCompute
# The results appear in the cream fields, readable or not; the focus stays
# on the button, so no field shows a selection.
painted() {
    import -window root "$work/now.png" || return 1
    read -r _ _ _ _ painted <<<"$(measure "$work/now.png" edPMax)"
    [ "$painted" -ge 15 ]
}
wait_until 10 painted || fail "nothing appeared in edPMax"
file=$(shot computed)
for control in edParamA edParamB edParamC; do
    check_readable "$file" "$control" dark
done
for control in edEquation edParamK edFMax edVMax edPMax; do
    check_readable "$file" "$control" FFFBF0
done
convert "$file" -crop "$(s 1565)x$((client_h + menu_h))+$client_x+$((client_y - menu_h))" +repage \
    "$artifacts/dark-theme.png"

# The digits measured are the results of the Compute (read after the
# screenshot: reading selects the field's text).
check_field edFMax 100.000
check_field edVMax 10.000
check_field edParamK 0.100
check_field edPMax 53.667

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "all checks passed"
