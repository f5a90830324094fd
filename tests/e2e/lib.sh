# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # the variables the sourcing script sets and reads
# What the end-to-end scripts share: the tools they need, a session bus with
# the accessibility bus on it, the run's folder and its cleanup, an X server
# of their own, the program started on it with nothing that scales it, its
# menus and controls found by their accessible names (atspi.py), mouse,
# keyboard and clipboard, and screenshots.
#
# Source it first thing. It defines functions only; a script begins with
#   e2e_script_arguments "$0" "PROGRAM ..." "$@"  # strict mode, its arguments, a bus of its own
# and a script of PROGRAM DATA_DIR ARTIFACT_DIR may go on with
#   e2e_start_at_home NAME SCREEN TOOL...  # all below up to e2e_main_window
# in place of the steps it takes; else a script runs
#   e2e_require_tools Xvfb xdotool ...   # and e2e_require_built PROGRAM
#   e2e_begin NAME ARTIFACT_DIR          # the run's folder and cleanup
#   e2e_start_xvfb 1400x700x24
#   e2e_start_program "$program" "$data_dir"
#   e2e_main_window                      # sets main, the menu bar and the graph view
#   ... checks, each a fail or a die ...
#   e2e_finish
# A script may define its own
#   fail MESSAGE   to count a failed check and carry on, and
#   die MESSAGE    to end the run on a failure after which it cannot go on,
# and, without e2e_begin, set `work` (a fresh folder of the run) and `shots`
# (the screenshot folder in it) itself.

e2e_lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The start of every script: strict mode; numbers in the C format and texts
# in UTF-8, for the tools and the program; the script's arguments, named in
# NAMES in their order (PROGRAM, DATA_DIR, ARTIFACT_DIR, RENDER), in
# program, data_dir, artifacts and render (status 2 and the usage
# otherwise); and the script run again on a session bus of its own.
#   e2e_script_arguments SCRIPT "NAMES" ARGUMENT...
e2e_script_arguments() {
    local script=$1 names=$2 name i=1
    shift 2
    set -u -o pipefail
    export LC_ALL=C.UTF-8
    local -a wanted
    read -r -a wanted <<< "$names"
    if [ $# -ne ${#wanted[@]} ]; then
        echo "usage: $script $names" >&2
        exit 2
    fi
    for name in "${wanted[@]}"; do
        case $name in
            PROGRAM) program=${!i} ;;
            DATA_DIR) data_dir=${!i} ;;
            ARTIFACT_DIR) artifacts=${!i} ;;
            RENDER) render=${!i} ;;
            *) echo "e2e_script_arguments: no argument is called $name" >&2; exit 2 ;;
        esac
        i=$((i + 1))
    done
    e2e_session_bus "$script" "$@"
}

# The run of NAME up to the program's main window: the tools given (the
# accessibility tools besides) and the program required, the run's folder,
# an X server of SCREEN (e.g. 1400x1100x24) and the program on it with a
# home of its own, where its file dialogs start and keep their settings.
#   e2e_start_at_home NAME SCREEN TOOL...
e2e_start_at_home() {
    local name=$1 screen=$2
    shift 2
    e2e_require_tools "$@"
    e2e_require_built "$program"
    e2e_begin "$name" "$artifacts"

    step "starting Xvfb"
    e2e_start_xvfb "$screen"

    step "starting $program"
    e2e_start_program "$program" "$data_dir" HOME="$work" XDG_CONFIG_HOME="$work/config"
    e2e_main_window
}

# Runs the script (its path and arguments given) again under a D-Bus session
# bus of its own, on which the accessibility bus (at-spi2-core) starts when
# the program or atspi.py first asks for it; both end with the script, whose
# exit status this one takes. The accessibility bus puts its socket in
# XDG_RUNTIME_DIR (else in ~/.cache, shared by every run of the user, where
# one run's end would take it from the others): each run gets a folder of
# its own. Does nothing when the script already runs on such a bus.
e2e_session_bus() {
    local runtime status
    [ -z "${TENSI_E2E_SESSION_BUS-}" ] || return 0
    command -v dbus-run-session >/dev/null 2>&1 ||
        { echo "FAIL: missing tools: dbus-run-session (tools/install-deps.sh test installs it)" >&2; exit 1; }
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/tensigraph-e2e-bus.XXXXXX") || exit 1
    chmod 700 "$runtime"
    TENSI_E2E_SESSION_BUS=1 XDG_RUNTIME_DIR=$runtime env -u AT_SPI_BUS_ADDRESS dbus-run-session -- bash "$@"
    status=$?
    rm -rf "$runtime"
    exit "$status"
}

# Exits with a message naming every tool given that is missing.
e2e_require_tools() {
    local missing=() tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    # Menus and controls are found on the accessibility bus.
    /usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1 || missing+=("python3-pyatspi")
    [ -x /usr/libexec/at-spi-bus-launcher ] || missing+=("at-spi-bus-launcher")
    if [ ${#missing[@]} -gt 0 ]; then
        echo "FAIL: missing tools: ${missing[*]} (tools/install-deps.sh test installs them)" >&2
        exit 1
    fi
}

# Exits with a message naming every built program given that is missing.
e2e_require_built() {
    local built
    for built in "$@"; do
        if [ ! -x "$built" ]; then
            echo "FAIL: no program at $built" >&2
            exit 1
        fi
    done
}

step() {
    echo "--- [${SECONDS}s] $*"
}

# The time in microseconds.
e2e_now() {
    local now=${EPOCHREALTIME/[.,]/}
    echo "${now#0}"
}

# Runs a command every 50 ms until it succeeds; gives up after $1 seconds
# (a whole number) of the clock, however long the command takes.
wait_for() {
    local deadline=$(($(e2e_now) + $1 * 1000000))
    shift
    until "$@"; do
        [ "$(e2e_now)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# ---- The run: its folder, its failures and the cleanup at its end ----

# Makes the run's folder (`work`, with the screenshots in `shots`), empties
# ARTIFACT_DIR (if given) and sets the cleanup: at the end the program and
# Xvfb are stopped and the folder removed; after a failure the screenshots
# and logs go to ARTIFACT_DIR, with the files of each folder a script adds
# to `e2e_keep`, and the program's last output is shown.
# `e2e_seconds` (170 unless set before) bounds how long Xvfb and the program
# may outlive a run that is killed: keep it below the test's TIMEOUT.
e2e_begin() {
    local name=$1
    artifacts=${2-}
    work=$(mktemp -d "${TMPDIR:-/tmp}/tensigraph-e2e${name:+-$name}.XXXXXX")
    shots=$work/shots
    mkdir -p "$shots"
    if [ -n "$artifacts" ]; then
        rm -rf "$artifacts"
        mkdir -p "$artifacts"
    fi
    xvfb_pid=
    app_pid=
    failures=0
    e2e_keep=()
    : "${e2e_seconds:=170}"
    trap e2e_cleanup EXIT
    trap 'exit 1' INT TERM
}

e2e_cleanup() {
    local status=$? kept
    trap - EXIT INT TERM
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    if [ "$status" -ne 0 ] || [ "$failures" -ne 0 ]; then
        if [ -n "$artifacts" ]; then
            cp "$shots"/*.png "$artifacts"/ 2>/dev/null
            cp "$work"/*.log "$artifacts"/ 2>/dev/null
            for kept in "${e2e_keep[@]}"; do
                cp "$kept"/* "$artifacts"/ 2>/dev/null
            done
        fi
        if [ -s "$work/app.log" ]; then
            echo "The program's output:" >&2
            tail -n 20 "$work/app.log" >&2
        fi
        [ -z "$artifacts" ] || echo "Screenshots and logs of this run: $artifacts" >&2
        status=1
    fi
    rm -rf "$work"
    exit "$status"
}

# A failed check: counted, and the run goes on. (A script may define its own.)
declare -F fail >/dev/null || fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A failure after which the run cannot go on: the screen goes with the
# artifacts.
declare -F die >/dev/null || die() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
    [ -z "${artifacts-}" ] || shot failed >/dev/null 2>&1
    exit 1
}

# Ends the run with the count of the failed checks.
e2e_finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures checks failed" >&2
        exit 1
    fi
    echo "all checks passed"
}

# ---- The X server and the program ----

# Starts Xvfb with a screen of $1 (WIDTHxHEIGHTxDEPTH) and exports DISPLAY;
# sets xvfb_pid. Xvfb picks a free display number itself and writes it to
# descriptor 3 once it accepts connections, so parallel runs never share a
# display. Extra arguments go to Xvfb (e.g. -dpi 120).
e2e_start_xvfb() {
    local screen=$1
    shift
    timeout "${e2e_seconds:-170}" Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_for 20 test -s "$work/display" || die "Xvfb did not start"
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
    echo "display $DISPLAY"
}

# Starts PROGRAM in a copy of DATA_DIR ($work/data; an empty folder when
# DATA_DIR is "") with its output in $work/app.log; sets app_pid. Extra
# arguments are NAME=VALUE settings of the environment that go on top, and
# -u NAME to unset one more. Nothing may scale the window: under Xvfb
# without Xft.dpi Qt's logical DPI is 96, so the window appears at 96/120 of
# its design size. Without a desktop's theme Qt draws with its Fusion style.
# Qt's bridge to the accessibility bus is always on, so that the scripts find
# the menus and controls there.
e2e_start_program() {
    local program=$1 data_dir=$2 unset=() set=()
    shift 2
    while [ $# -gt 0 ]; do
        if [ "$1" = -u ]; then
            unset+=(-u "$2")
            shift 2
        else
            set+=("$1")
            shift
        fi
    done
    # The program runs in the data folder.
    case $program in /*) ;; */*) program=$PWD/$program ;; esac
    mkdir -p "$work/runtime"
    chmod 700 "$work/runtime"
    if [ -n "$data_dir" ]; then
        cp -r "$data_dir" "$work/data"
    else
        mkdir -p "$work/data"
    fi
    (
        cd "$work/data" &&
            exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
                -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI -u QT_USE_PHYSICAL_DPI -u QT_QPA_PLATFORMTHEME \
                -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORM_PLUGIN_PATH -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP \
                -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID "${unset[@]}" \
                QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR="$work/runtime" \
                XDG_DATA_HOME="$work/xdg-data" "${set[@]}" \
                timeout $((${e2e_seconds:-170} - 10)) "$program"
    ) >"$work/app.log" 2>&1 &
    app_pid=$!
}

app_running() {
    kill -0 "$app_pid" 2>/dev/null
}

# The program's own process: the child of the timeout that app_pid runs.
program_pid() {
    awk -v parent="$app_pid" '$4 == parent { print $1; exit }' /proc/[0-9]*/stat 2>/dev/null
}

# ---- The accessibility bus ----

# Runs atspi.py (see there): finds the program's menus and controls by role
# and accessible name, clicks, reads, fills and waits on them.
# Places on the bus are in the program's device-independent pixels, which
# the scale factor (`e2e_scale`) turns into the screen's.
a11y() {
    "$e2e_lib_dir/atspi.py" --scale "${e2e_scale:-1}" "$@"
}

# Prints "X Y WIDTH HEIGHT", the place on the screen of the node the
# selectors name (ROLE=NAME ..., see atspi.py).
place() {
    a11y extents "$@"
}

# ---- The main window and its controls ----

# A design length in screen pixels, for the scripts' checks of sizes. The
# design is for 120 pixels per inch: Qt lays the window out at 96/120 of
# it, rounding every value, and a scale factor (`e2e_scale`, 1 unless set)
# multiplies each into device pixels, which is what X and the screenshots
# count.
s() {
    echo $(((($1 * 4 + 2) / 5) * ${e2e_scale:-1}))
}

# The main window's title is the program's name, with "*" while changes are
# not saved.
first_window() {
    app_running || die "the program ended at start"
    main=$(xdotool search --onlyvisible --name '^Tensigraph\*?$' 2>/dev/null | head -n 1)
    [ -n "$main" ]
}

# Waits for the main window and sets `main` to it, X, Y, WIDTH and HEIGHT to
# its place, and the layout as the accessibility bus gives it: without a
# window manager the window has no frame; the menu bar (menu_x, menu_y,
# menu_w x menu_h) lies at its top, the client area (client_w x client_h at
# client_x, client_y) below it, and the graph view is graph_w x graph_h at
# graph_x, graph_y. The scripts check the sizes themselves.
e2e_main_window() {
    local box
    wait_for 20 first_window || die "the main window did not appear"
    box=$(a11y --timeout 20 extents "menu bar=*") || die "the main window's menu bar is not on the accessibility bus"
    read -r menu_x menu_y menu_w menu_h <<<"$box"
    box=$(place "$e2e_graph") || die "the graph view is not on the accessibility bus"
    read -r graph_x graph_y graph_w graph_h <<<"$box"
    geometry "$main"
    main_x=$X
    main_y=$Y
    main_w=$WIDTH
    main_h=$HEIGHT
    client_x=$X
    client_y=$((menu_y + menu_h))
    client_w=$WIDTH
    client_h=$((Y + HEIGHT - client_y))
}

# The graph view on the accessibility bus.
e2e_graph="filler=Graph"

# Crops the main window, menu bar and all, from a screenshot.
crop_main_window() {
    convert "$1" -crop "${main_w}x$main_h+$main_x+$main_y" +repage "$2"
}

# The program's visible windows: the main window, the help window, dialogs
# and open menus.
app_windows() {
    xdotool search --onlyvisible --class '^Tensigraph$' 2>/dev/null
}

# Sets X, Y, WIDTH and HEIGHT to a window's place on the screen.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
}

# The program's windows other than those given.
other_windows() {
    local w known k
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

# The dialog in `dialog` is gone.
dialog_closed() {
    ! app_windows | grep -qx "$dialog"
}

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

# Clicks the middle of the node the selectors name (ROLE=NAME ...), which
# must not be greyed out.
click_control() {
    a11y click "$@" || die "cannot click $*"
}

# Clicks the push button with the accessible name $1.
click_button() {
    click_control "push button=$1"
}

# A text on the clipboard that the program never copies, put there before
# a copy so that an old clipboard is never taken for the new one.
sentinel="tensigraph-e2e-nothing-copied"
clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}
clipboard_is_sentinel() {
    [ "$(clipboard)" = "$sentinel" ]
}

# Prints the text of the field with the accessible name $1.
read_control() {
    a11y text "text=$1"
}

# Types a text into the field with the accessible name $1 as a person
# would: click, select all, type; then waits until the field holds it.
type_into() {
    click_control "text=$1"
    xdotool key ctrl+a
    xdotool type --delay 15 -- "$2"
    a11y --timeout 5 wait-text "text=$1" "$2" || die "typed \"$2\" into \"$1\""
}

# Types a = 10, b = 1 and c = 110 into Hill's full equation, presses Compute
# and waits for its Fmax of 100 g.
compute_hill_10_1_110() {
    type_into "Parameter a" 10
    type_into "Parameter b" 1
    type_into "Parameter c" 110
    click_button Compute
    a11y wait-text "text=Maximum load Fmax" 100.000 || die "Compute did not give Fmax 100.000"
}

# Checks that the field with the accessible name $1 shows $2 (within 5
# seconds, for the program to handle the clicks and keys before).
check_field() {
    a11y --timeout 5 wait-text "text=$1" "$2" 2>"$work/field.log" || fail "$(head -n 1 "$work/field.log")"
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

# Succeeds when a rectangle of the graph on a fresh screenshot holds a pixel
# of the colour.
graph_shows() {
    local x0=$1 y0=$2 w=$3 h=$4 colour=$5
    import -window root -crop "${w}x$h+$((graph_x + x0))+$((graph_y + y0))" ppm:- |
        convert ppm:- -depth 8 -format %c histogram:info:- | grep -qi "#$colour"
}

# The number of pixels by which two pictures differ ("AE"; a message when
# they cannot be compared, e.g. of different sizes); a picture of the
# differences goes to $3.
differing_pixels() {
    # shellcheck disable=SC2069 # the count on standard error is the output
    compare -metric AE "$1" "$2" "$3" 2>&1 >/dev/null
}

# Crops the graph view from a screenshot into $shots/NAME-graph.png (NAME
# the screenshot's; its file name also in `window_graph`) and compares it
# pixel for pixel with a reference picture. A difference fails the check
# named WHAT, returns 1 and leaves a picture of the differing pixels (red)
# beside the screenshots.
check_window_graph() {
    local file=$1 reference=$2 what=$3 name differing
    name=$(basename "$file" .png)
    window_graph=$shots/$name-graph.png
    convert "$file" -crop "${graph_w}x$graph_h+$graph_x+$graph_y" +repage "$window_graph"
    differing=$(differing_pixels "$window_graph" "$reference" "$shots/$name-difference.png")
    if [ "$differing" = 0 ]; then
        rm -f "$shots/$name-difference.png"
        return 0
    fi
    fail "$what: $differing pixels of the window's graph differ from $(basename "$reference") (see $name-difference.png)"
    return 1
}

# ---- Menus ----

# Chooses a menu entry by its texts, as a person would with the mouse:
# clicks the menu's title in the menu bar, then each entry on the way (a
# submenu opens on its click); each must be on the screen and not greyed
# out. Then waits for the menus to close. E.g.
#   menu_choose Settings "Curve to be drawn" "Output power"
menu_choose() {
    local entry
    click_control "menu bar=*" "menu item=$1"
    shift
    for entry in "$@"; do
        a11y click "popup menu=*" "menu item=$entry" || die "cannot choose \"$entry\" in the open menu"
    done
    a11y gone "popup menu=*" "menu item=$entry" || die "the menu did not close after \"$entry\""
}
