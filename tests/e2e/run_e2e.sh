#!/usr/bin/env bash
# Uses the built Tensigraph as a person would: on an X server of its own
# (Xvfb), with the mouse and the keyboard (xdotool). It reads the fields and
# the dialogs by selecting their text and copying it to the clipboard (xclip),
# and the graph from screenshots (ImageMagick).
#
# Usage: run_e2e.sh PROGRAM DATA_DIR ARTIFACT_DIR
#   PROGRAM       the built tensigraph executable
#   DATA_DIR      the folder with help.txt and physio.txt
#   ARTIFACT_DIR  receives the screenshots of a failed run, and the picture of
#                 the window in typical use (typical-use.png) of a good one
#
# Every tool is required: a missing one fails the test.

set -u -o pipefail
# Numbers in the C format, texts in UTF-8, for the tools and the program.
export LC_ALL=C.UTF-8

if [ $# -ne 3 ]; then
    echo "usage: $0 PROGRAM DATA_DIR ARTIFACT_DIR" >&2
    exit 2
fi
program=$1
data_dir=$2
artifacts=$3
here=$(cd "$(dirname "$0")" && pwd)

missing=()
for tool in Xvfb xdotool xclip import convert od awk sed timeout; do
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

work=$(mktemp -d "${TMPDIR:-/tmp}/tensigraph-e2e.XXXXXX")
shots=$work/shots
mkdir -p "$shots" "$work/runtime"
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

# A failure after which the run cannot go on.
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

# ---- The X server and the program ----

step "starting Xvfb"
# Xvfb picks a free display number itself and writes it to descriptor 3 once
# it accepts connections, so parallel runs never share a display.
timeout 170 Xvfb -displayfd 3 -screen 0 1400x700x24 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 20 test -s "$work/display" || die "Xvfb did not start"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
echo "display $DISPLAY"

step "starting $program"
cp -r "$data_dir" "$work/data"
# Nothing may scale the window: under Xvfb without Xft.dpi Qt's logical DPI
# is 96, so the window appears at 96/120 of its design size. Without a
# desktop's theme Qt draws with its Fusion style, whose message boxes let the
# user select their text.
(
    cd "$work/data" &&
        exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
            -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI -u QT_USE_PHYSICAL_DPI -u QT_QPA_PLATFORMTHEME \
            -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORM_PLUGIN_PATH -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP \
            -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
            QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
            timeout 160 "$program"
) >"$work/app.log" 2>&1 &
app_pid=$!

app_running() {
    kill -0 "$app_pid" 2>/dev/null
}

# The program's visible windows: the main window, the help window, dialogs
# and open menus.
app_windows() {
    xdotool search --onlyvisible --class '^Tensigraph$' 2>/dev/null
}

first_window() {
    app_running || die "the program ended at start"
    main=$(xdotool search --onlyvisible --name '^Tensigraph$' 2>/dev/null | head -n 1)
    [ -n "$main" ]
}
wait_for 20 first_window || die "the main window did not appear"

# Sets X, Y, WIDTH and HEIGHT to a window's place on the screen.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
}

# The design is for 120 pixels per inch; Qt rounds every scaled value.
s() {
    echo $((($1 * 4 + 2) / 5))
}

geometry "$main"
# Without a window manager the window has no frame: its client area is the
# whole X window minus the menu bar above the fixed-size central area.
client_w=$(s 1565)
client_h=$(s 665)
[ "$WIDTH" -eq "$client_w" ] || fail "the main window is $WIDTH pixels wide, expected $client_w"
if [ "$HEIGHT" -le "$client_h" ] || [ "$HEIGHT" -ge $((client_h + 60)) ]; then
    fail "the main window is $HEIGHT pixels high, expected $client_h and a menu bar"
fi
menu_x=$X
menu_y=$Y
menu_h=$((HEIGHT - client_h))
client_x=$X
client_y=$((Y + menu_h))

# Design geometry (left top width height) of the controls the test uses.
declare -A design=(
    [edParamA]="1421 184 77 31"
    [edParamB]="1421 224 77 31"
    [edParamC]="1421 264 77 31"
    [edParamK]="1421 304 77 31"
    [edFMax]="1421 344 77 31"
    [edVMax]="1421 384 77 31"
    [edPMax]="1421 424 77 31"
    [btCompute]="1192 625 94 31"
    [btDraw]="1327 625 94 31"
)

graph_x=$((client_x + $(s 10)))
graph_y=$((client_y + $(s 56)))
graph_w=$(s 1165)
graph_h=$(s 600)
# The graph frame on the bitmap: fixed margins of 65, 100, 65 and 35 pixels.
x_left=65
x_right=$((graph_w - 100))
y_top=65
y_bottom=$((graph_h - 35))
echo "main window $main at $X,$Y; graph at $graph_x,$graph_y, ${graph_w}x$graph_h; frame $x_left $x_right $y_top $y_bottom"

# ---- Mouse, keyboard and clipboard ----

click_at() {
    local X Y
    eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
    # --sync waits for the pointer to move, so only when it has to.
    if [ "$X" != "$1" ] || [ "$Y" != "$2" ]; then
        xdotool mousemove --sync "$1" "$2"
    fi
    xdotool click 1
}

# The centres of the controls on the screen.
declare -A centre_x centre_y
for control in "${!design[@]}"; do
    read -r l t w h <<<"${design[$control]}"
    centre_x[$control]=$((client_x + $(s "$l") + $(s "$w") / 2))
    centre_y[$control]=$((client_y + $(s "$t") + $(s "$h") / 2))
done

click_control() {
    click_at "${centre_x[$1]}" "${centre_y[$1]}"
}

sentinel="tensigraph-e2e-nothing-copied"
clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}
clipboard_is_sentinel() {
    [ "$(clipboard)" = "$sentinel" ]
}
clipboard_changed() {
    copied=$(clipboard) && [ "$copied" != "$sentinel" ]
}

# Selects all text of the control that has the keyboard focus, copies it and
# prints it. The clipboard first gets a marker, so that an old text is never
# taken for the new one; since the program handles keys in order, the copy
# also shows that every earlier key and click has been handled.
copy_focused() {
    printf '%s' "$sentinel" | xclip -selection clipboard -i >/dev/null 2>&1
    wait_for 5 clipboard_is_sentinel || return 1
    xdotool key ctrl+a ctrl+c
    wait_for 10 clipboard_changed || return 1
    printf '%s' "$copied"
}

read_control() {
    click_control "$1"
    copy_focused
}

# Types a text into a field as a person would: click, select all, type.
type_into() {
    click_control "$1"
    xdotool key ctrl+a
    xdotool type --delay 15 -- "$2"
    local got
    got=$(copy_focused) || die "could not read back $1"
    [ "$got" = "$2" ] || die "typed \"$2\" into $1, it holds \"$got\""
}

# Checks the text a field shows.
check_field() {
    local got
    got=$(read_control "$1") || got="(nothing copied)"
    [ "$got" = "$2" ] || fail "$1 shows \"$got\", expected \"$2\""
}

# ---- Dialogs and other windows ----

visible_named() {
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$found" ]
}
not_visible() {
    ! xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qx "$2"
}

# Waits for the modal message with the given caption, copies its text (click
# into the message, select all, copy) into `message`, and presses Return
# for OK.
read_message() {
    local caption=$1
    message="(no dialog)"
    visible_named "^$caption\$" || wait_for 10 visible_named "^$caption\$" || {
        fail "no dialog \"$caption\" appeared"
        return 1
    }
    local dialog=$found
    geometry "$dialog"
    shot "dialog-$caption" >/dev/null
    click_at $((X + WIDTH / 2)) $((Y + 20))
    message=$(copy_focused) || message="(nothing copied)"
    xdotool key Return
    wait_for 10 not_visible "^$caption\$" "$dialog" || fail "the dialog \"$caption\" did not close on Return"
}

# The program's windows other than those given.
other_windows() {
    local w known
    for w in $(app_windows); do
        known=0
        for k in "$@"; do [ "$w" = "$k" ] && known=1; done
        [ $known -eq 0 ] && echo "$w"
    done
}
new_window() {
    found=$(other_windows "$@" | head -n 1)
    [ -n "$found" ]
}
no_new_window() {
    [ -z "$(other_windows "$@")" ]
}

# ---- Screenshots ----

# Takes a screenshot of the whole screen and prints its file name; the
# files are numbered in the order taken.
shot() {
    local name=${1// /-} file taken
    taken=("$shots"/*.png)
    [ -e "${taken[0]}" ] || taken=()
    file=$(printf '%s/%02d-%s.png' "$shots" $((${#taken[@]} + 1)) "$name")
    import -window root "$file" || return 1
    echo "$file"
}

# Prints the pixels of the graph bitmap on a screenshot, with a margin of
# one pixel, for pixels.awk.
graph_pixels() {
    convert "$1" -crop $((graph_w + 2))x$((graph_h + 2))+$((graph_x - 1))+$((graph_y - 1)) +repage \
        -transparent white sparse-color:- | tr ' ' '\n'
}

# Checks a screenshot of the graph against the expectations in
# $work/expected.txt.
check_graph() {
    local file=$1 what=$2 report
    if ! report=$(graph_pixels "$file" |
        awk -v margin=1 -f "$here/pixels.awk" "$work/expected.txt" -); then
        fail "$what, on $(basename "$file"):"
        echo "$report" >&2
    fi
}

# Succeeds when a rectangle of the graph on a fresh screenshot holds a pixel
# of the colour.
graph_shows() {
    local x0=$1 y0=$2 w=$3 h=$4 colour=$5
    import -window root -crop "${w}x$h+$((graph_x + x0))+$((graph_y + y0))" ppm:- |
        convert ppm:- -depth 8 -format %c histogram:info:- | grep -qi "#$colour"
}

# The centres of the words of the menu bar, left to right, found on a
# screenshot as columns of dark pixels.
menu_titles() {
    convert "$1" -crop "${client_w}x$menu_h+$menu_x+$menu_y" +repage -depth 8 rgb:- | od -An -v -tu1 -w3 |
        awk -v width="$client_w" '
            { x = (NR - 1) % width; if ($1 + $2 + $3 < 300) dark[x] = 1 }
            END {
                start = -1
                for (x = 0; x <= width; x++) {
                    if (x in dark) { if (start < 0) start = x; last = x }
                    else if (start >= 0 && x - last > 8) { print int((start + last) / 2); start = -1 }
                }
            }'
}

# Opens the n-th menu of the menu bar by clicking its title and waits for
# it to drop down.
open_menu() {
    local n=$1 x
    x=${menu_title_x[n - 1]:-}
    [ -n "$x" ] || die "the menu bar shows fewer than $n titles"
    click_at $((menu_x + x)) $((menu_y + menu_h / 2))
    wait_for 10 new_window "$main" "${help_window:-}" || die "menu $n did not open"
    menu_popup=$found
}

# Moves through an open menu with the keyboard: each argument a key.
menu_keys() {
    local key
    for key in "$@"; do
        xdotool key "$key"
        if [ "$key" = Right ]; then
            wait_for 10 new_window "$main" "${help_window:-}" "$menu_popup" || die "the submenu did not open"
        fi
    done
}

menu_closed() {
    wait_for 10 no_new_window "$main" "${help_window:-}" || die "the menu did not close"
}

# ============================================================
# Scenarios
# ============================================================

step "the window at start"
file=$(shot start)
# Model, Settings and Help.
mapfile -t menu_title_x < <(menu_titles "$file")
[ ${#menu_title_x[@]} -eq 3 ] || fail "the menu bar shows ${#menu_title_x[@]} titles, expected 3"
# The graph is white inside a one-pixel black frame on its outermost pixels,
# and the window's own background lies just outside.
frame_expectations() {
    cat <<EOF
count frame-top 0 0 $((graph_w - 1)) 0 000000 $graph_w $graph_w
count frame-bottom 0 $((graph_h - 1)) $((graph_w - 1)) $((graph_h - 1)) 000000 $graph_w $graph_w
count frame-left 0 0 0 $((graph_h - 1)) 000000 $graph_h $graph_h
count frame-right $((graph_w - 1)) 0 $((graph_w - 1)) $((graph_h - 1)) 000000 $graph_h $graph_h
not outside-left -1 $((graph_h / 2)) 000000
not outside-right $graph_w $((graph_h / 2)) 000000
not outside-top $((graph_w / 2)) -1 000000
not outside-bottom $((graph_w / 2)) $graph_h 000000
not outside-left -1 $((graph_h / 2)) FFFFFF
not outside-top $((graph_w / 2)) -1 FFFFFF
EOF
}
{
    frame_expectations
    echo "count inside-blank 1 1 $((graph_w - 2)) $((graph_h - 2)) FFFFFF $(((graph_w - 2) * (graph_h - 2))) $(((graph_w - 2) * (graph_h - 2)))"
} >"$work/expected.txt"
check_graph "$file" "the graph at start is not a blank frame"

step "Compute with parameter a empty"
type_into edParamB 1
type_into edParamC 110
click_control btCompute
read_message "Invalid parameters"
[ "$message" = "Parameter a must be greater than 0!" ] ||
    fail "the \"Invalid parameters\" dialog says \"$message\", expected \"Parameter a must be greater than 0!\""
# The focus went to parameter a: typing goes there without a click.
xdotool type --delay 15 -- 10
check_field edParamA 10
app_running || die "the program ended after the \"Invalid parameters\" dialog"

step "typical use: a = 10, b = 1, c = 110, Compute, Draw"
click_control btCompute
check_field edFMax 100.000
check_field edVMax 10.000
check_field edParamK 0.100
check_field edPMax 53.667
click_control btDraw
# The left axis appears with everything else in one paint.
wait_for 10 graph_shows $x_left $((y_top + 100)) 1 1 000000 || die "Draw drew nothing"
file=$(shot typical-use)
convert "$file" -crop "${client_w}x$((client_h + menu_h))+$menu_x+$menu_y" +repage "$artifacts/typical-use.png"
{
    frame_expectations
    # The axes, one pixel wide, where no curve or marker runs over them: the
    # load axis from 35 pixels left of the frame to 60 right of it, the left
    # axis from 35 above to 25 below, and the right one ("VP") 20 pixels
    # right of the frame.
    echo "count load-axis-left $((x_left - 35)) $y_bottom $((x_left - 5)) $y_bottom 000000 31 31"
    echo "count load-axis-right $((x_right + 1)) $y_bottom $((x_right + 60)) $y_bottom 000000 60 60"
    echo "not load-axis-starts $((x_left - 36)) $y_bottom 000000"
    echo "not load-axis-ends $((x_right + 61)) $y_bottom 000000"
    echo "count load-axis-thin $((x_left - 35)) $((y_bottom - 1)) $((x_left - 6)) $((y_bottom - 1)) 000000 0 0"
    echo "count load-axis-thin $((x_right + 21)) $((y_bottom + 1)) $((x_right + 60)) $((y_bottom + 1)) 000000 0 0"
    echo "count left-axis-top $x_left $((y_top - 35)) $x_left $((y_top + 25)) 000000 61 61"
    echo "count left-axis-middle $x_left $((y_top + 80)) $x_left $((y_bottom - 25)) 000000 $((y_bottom - y_top - 104)) $((y_bottom - y_top - 104))"
    echo "count left-axis-bottom $x_left $((y_bottom + 5)) $x_left $((y_bottom + 25)) 000000 21 21"
    echo "not left-axis-starts $x_left $((y_top - 36)) 000000"
    echo "not left-axis-ends $x_left $((y_bottom + 26)) 000000"
    echo "count left-axis-thin $((x_left + 1)) $((y_top - 35)) $((x_left + 1)) $((y_top - 10)) 000000 0 0"
    echo "count right-axis $((x_right + 20)) $((y_top - 35)) $((x_right + 20)) $((y_bottom + 25)) 000000 $((y_bottom - y_top + 61)) $((y_bottom - y_top + 61))"
    echo "not right-axis-starts $((x_right + 20)) $((y_top - 36)) 000000"
    # The titles: velocity in blue at the top left, power in red above the
    # right axis, the load in black under the right end of the load axis.
    echo "count velocity-title 6 6 100 26 0000FF 20 2000"
    echo "count velocity-title-alone 6 6 100 26 FF0000 0 0"
    echo "count power-title $((x_right + 26)) 6 $((graph_w - 2)) 26 FF0000 20 2000"
    echo "count load-title $((x_right + 26)) $((y_bottom + 8)) $((graph_w - 2)) $((y_bottom + 28)) 000000 10 2000"
    awk -v a=10 -v b=1 -v c=110 -v a1=10 -v b1=1 -v c1=110 -v kind=VP -v vColour=0000FF -v pColour=FF0000 \
        -v first=1 -v xLeft=$x_left -v xRight=$x_right -v yTop=$y_top -v yBottom=$y_bottom -v tag=typical \
        -f "$here/hill.awk"
} >"$work/expected.txt"
check_graph "$file" "the typical graph is wrong"

step "letters in a field"
type_into edParamA abc
click_control btCompute
read_message "Error"
[ "$message" = '"abc" is an invalid float' ] ||
    fail "the \"Error\" dialog says \"$message\", expected \"\\\"abc\\\" is an invalid float\""
app_running || die "the program ended after the error dialog"
# The results of the last good Compute stay.
check_field edFMax 100.000
check_field edVMax 10.000
check_field edParamK 0.100
check_field edPMax 53.667

step "three curves of a multiple-curve graph"
open_menu 2                    # Settings
menu_keys Down Right Down Return # Curve to be drawn > Output power
menu_closed
open_menu 2
menu_keys Down Down Return     # Multiple curves graph
menu_closed
type_into edParamA 10
colours=(FF8C00 FF69B4 FF0000) # dark orange, hot pink, red
cs=(110 90 70)
ks=(0.100 0.125 0.167)
for n in 1 2 3; do
    type_into edParamC "${cs[n - 1]}"
    click_control btCompute
    check_field edParamK "${ks[n - 1]}"
    click_control btDraw
    # The legend line of curve n: "K = ..." in its colour, on row 30, 50, 70.
    legend_y=$((y_top - 35 + 20 * (n - 1)))
    wait_for 10 graph_shows $x_right "$legend_y" $((graph_w - 1 - x_right)) 18 "${colours[n - 1]}" ||
        die "curve $n brought no legend line in ${colours[n - 1]}"
done
file=$(shot multiple-curves)
{
    frame_expectations
    # Power alone: its title in red at the top left, no right axis.
    echo "count power-title 6 6 100 26 FF0000 20 2000"
    echo "count power-title-alone 6 6 100 26 0000FF 0 0"
    echo "count no-right-axis $((x_right + 20)) $((y_top + 30)) $((x_right + 20)) $((y_bottom - 30)) 000000 0 0"
    for n in 1 2 3; do
        colour=${colours[n - 1]}
        top=$((y_top - 35 + 20 * (n - 1)))
        bottom=$((top + 17))
        echo "count legend-$n $x_right $top $((graph_w - 2)) $bottom $colour 40 2000"
        # The text starts at the right end of the load scale (its ink a
        # pixel or two further right).
        echo "left legend-$n-starts $((x_right - 5)) $top $((graph_w - 2)) $bottom $colour $x_right $((x_right + 3))"
        for other in 1 2 3; do
            [ $other -eq $n ] && continue
            echo "count legend-$n-alone $x_right $top $((graph_w - 2)) $bottom ${colours[other - 1]} 0 0"
        done
        awk -v a=10 -v b=1 -v c="${cs[n - 1]}" -v a1=10 -v b1=1 -v c1="${cs[0]}" -v kind=P -v pColour="$colour" \
            -v first=$((n == 1)) -v xLeft=$x_left -v xRight=$x_right -v yTop=$y_top -v yBottom=$y_bottom \
            -v tag="curve-$n" -f "$here/hill.awk"
    done
} >"$work/expected.txt"
check_graph "$file" "the multiple-curve graph is wrong"

step "the physiology help"
open_menu 3                    # Help
menu_keys Down Return          # Physiology help
help_w=$(s 1004)
help_h=$(s 597)
help_shown() {
    local w
    for w in $(other_windows "$main"); do
        geometry "$w"
        if [ "$WIDTH" -eq "$help_w" ] && [ "$HEIGHT" -eq "$help_h" ] &&
            [ "$(xdotool getwindowname "$w")" = Tensigraph ]; then
            help_window=$w
            return 0
        fi
    done
    return 1
}
wait_for 10 help_shown || die "no help window titled \"Tensigraph\" of ${help_w}x$help_h appeared"
geometry "$help_window"
help_x=$X
help_y=$Y
shot help >/dev/null
# Click into the text, select all, copy.
click_at $((help_x + $(s 8) + $(s 988) / 2)) $((help_y + $(s 48) + $(s 504) / 2))
help_text=$(copy_focused) || help_text="(nothing copied)"
if ! grep -q 'c12' "$work/data/physio.txt" || ! grep -q 'S1' "$work/data/physio.txt"; then
    die "physio.txt has no plain S1 and c12 to rewrite"
fi
case $help_text in *S₁*) ;; *) fail "the help text has no S₁" ;; esac
case $help_text in *c₁₂*) ;; *) fail "the help text has no c₁₂" ;; esac
case $help_text in *c12*) fail "the help text still has a plain c12" ;; esac
# The whole text: physio.txt with S1 to S3 and c11 to c33 written with
# subscript digits.
expected_help=$(sed -e 's/S1/S₁/g; s/c11/c₁₁/g; s/c12/c₁₂/g; s/c13/c₁₃/g' \
    -e 's/S2/S₂/g; s/c21/c₂₁/g; s/c22/c₂₂/g; s/c23/c₂₃/g' \
    -e 's/S3/S₃/g; s/c31/c₃₁/g; s/c32/c₃₂/g; s/c33/c₃₃/g' "$work/data/physio.txt")
if [ "$help_text" != "$expected_help" ]; then
    fail "the help window does not show physio.txt with subscripts; first difference:"
    diff <(printf '%s\n' "$expected_help") <(printf '%s\n' "$help_text") | head -n 6 >&2
fi
click_at $((help_x + $(s 902) + $(s 94) / 2)) $((help_y + $(s 560) + $(s 31) / 2))
help_closed() {
    ! app_windows | grep -qx "$help_window"
}
wait_for 10 help_closed || fail "Close did not close the help window"
help_window=

step "Model > Exit"
open_menu 1                    # Model
menu_keys Down Down Down Return # Exit
app_ended() {
    ! app_running
}
if wait_for 10 app_ended; then
    wait "$app_pid"
    status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
else
    fail "Exit did not end the program"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "all checks passed"
