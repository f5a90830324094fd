#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The measured-data window end to end: on an X server of its own (Xvfb), the
# built program opens Graph > Measured data… (Ctrl+M), imports a CSV file
# through the real file dialog (its path typed into the dialog), fits Hill's
# equation, uses the result in the model, and the markers of the points must
# then be on a screenshot of the graph.
#
# Usage: run_e2e_data.sh PROGRAM DATA_DIR ARTIFACT_DIR

set -u -o pipefail
export LC_ALL=C.UTF-8

if [ $# -ne 3 ]; then
    echo "usage: $0 PROGRAM DATA_DIR ARTIFACT_DIR" >&2
    exit 2
fi
program=$1
data_dir=$2
artifacts=$3

missing=()
for tool in Xvfb xdotool import convert awk timeout; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: missing tools: ${missing[*]} (tools/install-deps.sh test installs them)" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tensigraph-e2e-data.XXXXXX")
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
rm -rf "$artifacts"
mkdir -p "$artifacts"
xvfb_pid=
app_pid=

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    if [ "$status" -ne 0 ]; then
        cp "$work"/*.png "$work"/*.log "$artifacts"/ 2>/dev/null
        echo "Screenshots and logs of this run: $artifacts" >&2
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

die() {
    echo "FAIL: $*" >&2
    import -window root "$work/failed.png" 2>/dev/null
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

window_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

step "starting Xvfb"
timeout 170 Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 20 test -s "$work/display" || die "Xvfb did not start"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

step "starting $program"
cp -r "$data_dir" "$work/data"
# Points of a = 15 g, b = 1.2 cm/s, c = 90 g·cm/s with a little scatter, in
# the semicolon and decimal-comma dialect, with a header and CR LF.
printf 'F [g];V [cm/s]\r\n0;4,78\r\n10;2,45\r\n20;1,33\r\n30;0,82\r\n40;0,42\r\n50;0,20\r\n' >"$work/points.csv"
(
    cd "$work/data" &&
        exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
            -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
            -u XDG_CURRENT_DESKTOP QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
            timeout 160 "$program"
) >"$work/app.log" 2>&1 &
app_pid=$!

main_window() {
    main=$(window_named '^Tensigraph$')
    [ -n "$main" ]
}
wait_for 20 main_window || die "the main window did not appear"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"

step "Graph > Measured data… (Ctrl+M)"
xdotool key --window "$main" ctrl+m
data_window() {
    data=$(window_named '^Measured data$')
    [ -n "$data" ]
}
wait_for 10 data_window || die "the measured-data window did not open"
# Without a window manager a click gives a window the keyboard: the data
# window is raised above the main window, which it overlaps, and clicked in
# its top right corner, beside the "g" of the Fmax field.
focus_data() {
    xdotool windowraise "$data" 2>/dev/null
    eval "$(xdotool getwindowgeometry --shell "$data" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    xdotool mousemove --sync $((X + WIDTH - 3)) $((Y + 3)) click 1
    sleep 0.2
}
focus_data

step "Import… through the file dialog"
# The dialog is made for each import and destroyed after it. (Not searched
# with --onlyvisible: xdotool misses the dialog's map state now and then.)
file_dialog() {
    dialog=$(xdotool search --name '^Import measured data$' 2>/dev/null | head -n 1)
    [ -n "$dialog" ]
}
# A new window takes a moment to accept keys: the key is pressed again until
# the dialog is there.
for attempt in 1 2; do
    focus_data
    xdotool key alt+i
    wait_for 30 file_dialog && break
done
file_dialog || die "the file dialog did not open"
xdotool windowfocus --sync "$dialog" 2>/dev/null
sleep 0.3
# The dialog opens in the program's working folder, $work/data. (Typed as a
# relative path: under Xvfb's keymap xdotool loses the "m" of "/tmp".)
xdotool type --delay 40 -- "../points.csv"
sleep 0.3
xdotool key Return
wait_for 30 sh -c '! xdotool search --name "^Import measured data$" >/dev/null 2>&1' ||
    die "the file dialog did not close"

step "Fit Hill's equation, then Use in the model"
focus_data
xdotool key alt+f
sleep 1
xdotool key alt+u
sleep 2

step "finding the markers on the graph"
eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
import -window root "$work/screen.png" || die "no screenshot"
convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/main.png"
# A marker is a white centre inside a ring of one colour, three pixels out in
# each direction; neither a curve nor an axis makes that pattern.
markers=$(convert "$work/main.png" txt:- 2>/dev/null |
    awk '
        NR == 1 { next }
        { split($1, p, /[,:]/); c[p[1] "," p[2]] = $3 }
        END {
            n = 0
            for (key in c) {
                if (c[key] != "#FFFFFF") continue
                split(key, p, ",")
                x = p[1]; y = p[2]
                ring = c[(x - 3) "," y]
                if (ring == "" || ring == "#FFFFFF") continue
                if (c[(x + 3) "," y] != ring || c[x "," (y - 3)] != ring || c[x "," (y + 3)] != ring) continue
                if (c[(x - 1) "," y] != "#FFFFFF" || c[(x + 1) "," y] != "#FFFFFF") continue
                if (c[x "," (y - 1)] != "#FFFFFF" || c[x "," (y + 1)] != "#FFFFFF") continue
                n++
            }
            print n
        }')
echo "marker centres found: $markers"
# Six points, each marked on the velocity and the power curve.
[ "${markers:-0}" -ge 6 ] || die "expected the markers of 6 points on the graph, found ${markers:-0}"
cp "$work/main.png" "$artifacts/measured-data.png"
echo "PASS"
