#!/usr/bin/env bash
# The built Tensigraph on a screen scaled to 200 % (QT_SCALE_FACTOR=2, so a
# device pixel ratio of 2) on an X server of its own (Xvfb), used with the
# mouse and the keyboard (xdotool): a = 10, b = 1, c = 110, Compute, Draw.
# The screenshot must show the 96-dpi graph with every length doubled: the
# load axis two device pixels thick on rows 890 and 891 of the 960-row
# bitmap, and labels twice their 96-dpi height, not the half-size labels of
# a graph laid out in device pixels.
#
# Usage: run_e2e_hidpi.sh PROGRAM DATA_DIR ARTIFACT_DIR
#   PROGRAM       the built tensigraph executable
#   DATA_DIR      the folder with help.txt and physio.txt
#   ARTIFACT_DIR  receives the screenshot (hidpi-graph.png) and, after a
#                 failed run, the program's output
#
# Every tool is required: a missing one fails the test.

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
for tool in Xvfb xdotool xclip import convert awk timeout; do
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

work=$(mktemp -d "${TMPDIR:-/tmp}/tensigraph-e2e-hidpi.XXXXXX")
mkdir -p "$work/runtime"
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
        cp "$work"/*.png "$work"/*.log "$artifacts"/ 2>/dev/null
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
    import -window root "$work/failed.png" >/dev/null 2>&1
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

# ---- The X server and the program ----

step "starting Xvfb"
# A free display chosen by Xvfb itself; a screen large enough for the window
# at twice its 96-dpi size.
timeout 110 Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 20 test -s "$work/display" || die "Xvfb did not start"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
echo "display $DISPLAY"

step "starting $program at a scale factor of 2"
cp -r "$data_dir" "$work/data"
# Only the scale factor: no other setting may scale the window, and without
# Xft.dpi Qt's logical DPI is 96.
(
    cd "$work/data" &&
        exec env -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
            -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI -u QT_USE_PHYSICAL_DPI -u QT_QPA_PLATFORMTHEME \
            -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORM_PLUGIN_PATH -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP \
            -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
            QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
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

eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"

# The design is for 120 pixels per inch: Qt lays the window out at 96/120 of
# it in logical pixels, rounding every value, and the scale factor doubles
# each into device pixels, which is what X and the screenshot count.
s() {
    echo $(((($1 * 4 + 2) / 5) * 2))
}
client_w=$(s 1565)
client_h=$(s 665)
[ "$WIDTH" -eq "$client_w" ] || die "the main window is $WIDTH pixels wide, expected $client_w at scale 2"
menu_h=$((HEIGHT - client_h))
[ "$menu_h" -gt 0 ] || die "the main window is $HEIGHT pixels high, expected $client_h and a menu bar"
client_x=$X
client_y=$((Y + menu_h))

graph_x=$((client_x + $(s 10)))
graph_y=$((client_y + $(s 56)))
graph_w=$(s 1165)
graph_h=$(s 600)
# The graph in drawing units of 2 device pixels: 932 × 480 units, the load
# axis on unit row 480 - 35 = 445.
unit=2
units_w=$((graph_w / unit))
units_h=$((graph_h / unit))
y_bottom=$((units_h - 35))
x_right=$((units_w - 100))
echo "window $WIDTH x $HEIGHT at $X,$Y; graph at $graph_x,$graph_y, ${graph_w}x$graph_h device pixels"

# ---- Typing and clicking ----

declare -A design=(
    [edParamA]="1421 184 77 31"
    [edParamB]="1421 224 77 31"
    [edParamC]="1421 264 77 31"
    [edFMax]="1421 344 77 31"
    [btCompute]="1192 625 94 31"
    [btDraw]="1327 625 94 31"
)

click_control() {
    local l t w h
    read -r l t w h <<<"${design[$1]}"
    xdotool mousemove --sync $((client_x + $(s "$l") + $(s "$w") / 2)) $((client_y + $(s "$t") + $(s "$h") / 2))
    xdotool click 1
}

sentinel="tensigraph-e2e-nothing-copied"
clipboard_is_sentinel() {
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$sentinel" ]
}
clipboard_changed() {
    copied=$(xclip -o -selection clipboard 2>/dev/null) && [ "$copied" != "$sentinel" ]
}

# Copies the text of the focused field: the program handles keys in order,
# so this also shows that every earlier key and click has been handled.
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

# Succeeds when the device pixel (x, y) of the graph on a fresh screenshot
# is black.
graph_black_at() {
    import -window root -crop "1x1+$((graph_x + $1))+$((graph_y + $2))" txt:- 2>/dev/null | grep -q '#000000'
}

# ---- The graph ----

step "a = 10, b = 1, c = 110, Compute, Draw"
type_into edParamA 10
type_into edParamB 1
type_into edParamC 110
click_control btCompute
click_control edFMax
got=$(copy_focused) || got="(nothing copied)"
[ "$got" = "100.000" ] || die "Compute gave Fmax \"$got\", expected 100.000"
click_control btDraw
# The left axis (unit column 65) appears with everything else in one paint.
wait_for 10 graph_black_at $((65 * unit)) $((200 * unit)) || die "Draw drew nothing"
shot=$work/screen.png
import -window root "$shot" || die "no screenshot"
convert "$shot" -crop "${graph_w}x$graph_h+$graph_x+$graph_y" +repage "$artifacts/hidpi-graph.png"
graph=$artifacts/hidpi-graph.png

# The number of black pixels in a rectangle of the graph (device pixels:
# left top width height).
black_count() {
    convert "$graph" -crop "$3x$4+$1+$2" +repage -fill white +opaque '#000000' -format '%[fx:int(w*h*(1-mean)+0.5)]' info:
}

# The bounding box of the black pixels in a rectangle of the graph, as
# "width height left top" relative to the rectangle.
black_box() {
    convert "$graph" -crop "$3x$4+$1+$2" +repage -fill white +opaque '#000000' -format '%@' info: |
        awk -F'[x+]' '{ print $1, $2, $3, $4 }'
}

step "the load axis"
# On device rows 890 and 891, from unit column 30 to the velocity labels at
# column 40, and from the frame's right end + 1 to + 60; white above and below.
row=$((y_bottom * unit))
[ "$row" -eq 890 ] || fail "the load axis is expected on row 890, the layout gives $row"
n=$(black_count $((30 * unit)) "$row" $((10 * unit)) "$unit")
[ "$n" -eq $((10 * unit * unit)) ] || fail "the load axis left of the labels has $n black pixels on rows $row-$((row + 1)), expected $((10 * unit * unit))"
n=$(black_count $(((x_right + 21) * unit)) "$row" $((40 * unit)) "$unit")
[ "$n" -eq $((40 * unit * unit)) ] || fail "the load axis right of the frame has $n black pixels, expected $((40 * unit * unit))"
for outside in $((row - 1)) $((row + unit)); do
    n=$(black_count $((30 * unit)) "$outside" $((10 * unit)) 1)
    [ "$n" -eq 0 ] || fail "row $outside next to the load axis has $n black pixels, expected none"
done

step "the labels"
# The load title "F [g]" with its top-left corner at (x_right + 26,
# y_bottom + 8) units. At 96 dpi its 14-pixel font inks 14 rows (the
# brackets reach from above the capitals to below the baseline); here twice
# that, drawn sharp at 28 pixels, give or take the glyphs' own rounding.
read -r w h l t < <(black_box $(((x_right + 26) * unit)) $(((y_bottom + 8) * unit)) $((70 * unit)) $((25 * unit)))
echo "load title ink ${w}x$h at +$l+$t"
if [ "$h" -lt 26 ] || [ "$h" -gt 30 ]; then
    fail "the load title is $h device pixels high, expected 26 to 30 (twice its 96-dpi height)"
fi
[ "$t" -le $((3 * unit)) ] || fail "the load title's ink starts $t pixels below its corner"
# The load tick label "10" under the tick at 10 g, x_left + Round(W × 10/110)
# units; its corner 10 units left of the tick, 8 below the axis. Digits are
# about 10 pixels high at 96 dpi: 19 to 22 here.
tick=$((65 + (((x_right - 65) * 10 * 2 + 110) / 220)))
read -r w h l t < <(black_box $(((tick - 10) * unit)) $(((y_bottom + 8) * unit)) $((25 * unit)) $((20 * unit)))
echo "tick label ink ${w}x$h at +$l+$t"
if [ "$h" -lt 19 ] || [ "$h" -gt 22 ]; then
    fail "the tick label \"10\" is $h device pixels high, expected 19 to 22"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "all checks passed"
