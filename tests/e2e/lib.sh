# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # the variables the sourcing script sets and reads
# What the end-to-end scripts share: the tools they need, the run's folder
# and its cleanup, an X server of their own, the program started on it with
# nothing that scales it, the main window's controls, mouse, keyboard and
# clipboard, screenshots, and the menus as menus.txt lists them.
#
# Source it from a script under set -u -o pipefail. It defines functions
# and the controls' design geometry (e2e_design) only; a script then runs
#   e2e_require_tools Xvfb xdotool ...   # and e2e_require_built PROGRAM
#   e2e_begin NAME ARTIFACT_DIR          # the run's folder and cleanup
#   e2e_start_xvfb 1400x700x24
#   e2e_start_program "$program" "$data_dir"
#   e2e_main_window                      # sets main and the controls' places
#   ... checks, each a fail or a die ...
#   e2e_finish
# A script may define its own
#   fail MESSAGE   to count a failed check and carry on, and
#   die MESSAGE    to end the run on a failure after which it cannot go on,
# and, without e2e_begin, set `work` (a fresh folder of the run) and `shots`
# (the screenshot folder in it) itself.

# Exits with a message naming every tool given that is missing.
e2e_require_tools() {
    local missing=() tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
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
# its design size. Without a desktop's theme Qt draws with its Fusion style,
# whose message boxes let the user select their text.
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
                QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "${set[@]}" \
                timeout $((${e2e_seconds:-170} - 10)) "$program"
    ) >"$work/app.log" 2>&1 &
    app_pid=$!
}

app_running() {
    kill -0 "$app_pid" 2>/dev/null
}

# ---- The main window and its controls ----

# Design geometry (left top width height, in pixels at 120 dpi) of the
# main window's controls.
declare -gA e2e_design=(
    [edEquation]="1192 136 306 31"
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

# A design length in screen pixels. The design is for 120 pixels per inch:
# Qt lays the window out at 96/120 of it, rounding every value, and a scale
# factor (`e2e_scale`, 1 unless set) multiplies each into device pixels,
# which is what X and the screenshots count.
s() {
    echo $(((($1 * 4 + 2) / 5) * ${e2e_scale:-1}))
}

first_window() {
    app_running || die "the program ended at start"
    main=$(xdotool search --onlyvisible --name '^Tensigraph$' 2>/dev/null | head -n 1)
    [ -n "$main" ]
}

# Waits for the main window and sets `main` to it, X, Y, WIDTH and HEIGHT to
# its place, and the layout: without a window manager the window has no
# frame, and its fixed-size client area (client_w x client_h) lies at
# client_x, client_y below the menu bar (menu_x, menu_y, menu_w x menu_h).
# The graph view is graph_w x graph_h at graph_x, graph_y. For each control
# of e2e_design control_x, control_y, control_w and control_h hold its
# rectangle on the screen. The scripts check the sizes themselves.
e2e_main_window() {
    local control l t w h
    wait_for 20 first_window || die "the main window did not appear"
    geometry "$main"
    client_w=$(s 1565)
    client_h=$(s 665)
    menu_h=$((HEIGHT - client_h))
    client_x=$X
    client_y=$((Y + menu_h))
    menu_x=$X
    menu_y=$Y
    menu_w=$client_w
    graph_x=$((client_x + $(s 10)))
    graph_y=$((client_y + $(s 56)))
    graph_w=$(s 1165)
    graph_h=$(s 600)
    declare -gA control_x=() control_y=() control_w=() control_h=()
    for control in "${!e2e_design[@]}"; do
        read -r l t w h <<<"${e2e_design[$control]}"
        control_x[$control]=$((client_x + $(s "$l")))
        control_y[$control]=$((client_y + $(s "$t")))
        control_w[$control]=$(s "$w")
        control_h[$control]=$(s "$h")
    done
}

# Crops the main window, menu bar and all, from a screenshot.
crop_main_window() {
    convert "$1" -crop "${client_w}x$((client_h + menu_h))+$client_x+$((client_y - menu_h))" +repage "$2"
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

# The dialog in `dialog` has the keyboard; it is gone.
dialog_focused() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ]
}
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

click_control() {
    click_at $((control_x[$1] + control_w[$1] / 2)) $((control_y[$1] + control_h[$1] / 2))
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

# Clicks a control and prints the text it holds.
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
#
# menus.txt lists every menu entry; a script names the entry it chooses by
# its texts ("Settings" "Curve to be drawn" "Output power") and the key
# presses come from the table and from what the open menu shows: a menu
# opened with the mouse has no entry active, so the first Down goes to its
# first entry; a submenu opened with Right starts on its first entry; Down
# passes over separators and disabled entries.

# Reads menus.txt ($1) into menu_order (the menu bar's titles in order) and
# menu_entries (for each menu path, its entries one a line).
menu_load() {
    local file=$1 line path entry
    menu_order=()
    declare -gA menu_entries=()
    while IFS= read -r line || [ -n "$line" ]; do
        case $line in '' | '#'*) continue ;; esac
        path=${line%%$'\t'*}
        case $path in *' > '*) ;; *)
            [[ " ${menu_order[*]-} " == *" $path "* ]] || menu_order+=("$path") ;;
        esac
        [ -n "${menu_entries[$path]+set}" ] || menu_entries[$path]=
        if [ "$line" != "$path" ]; then
            entry=${line#*$'\t'}
            menu_entries[$path]+="$entry"$'\n'
        fi
    done <"$file"
    [ ${#menu_order[@]} -gt 0 ] || die "no menus in $file"
}

# The centres of the words of the menu bar, left to right, found on a
# screenshot as columns of dark pixels. Needs menu_x, menu_y, menu_w, menu_h.
menu_titles() {
    convert "$1" -crop "${menu_w}x$menu_h+$menu_x+$menu_y" +repage -depth 8 rgb:- | od -An -v -tu1 -w3 |
        awk -v width="$menu_w" '
            { x = (NR - 1) % width; if ($1 + $2 + $3 < 300) dark[x] = 1 }
            END {
                start = -1
                for (x = 0; x <= width; x++) {
                    if (x in dark) { if (start < 0) start = x; last = x }
                    else if (start >= 0 && x - last > 8) { print int((start + last) / 2); start = -1 }
                }
            }'
}

# Finds the titles on a screenshot of the menu bar (sets menu_title_x) and
# checks that there are as many as menus.txt lists.
menu_bar_check() {
    mapfile -t menu_title_x < <(menu_titles "$1")
    [ ${#menu_title_x[@]} -eq ${#menu_order[@]} ] ||
        fail "the menu bar shows ${#menu_title_x[@]} titles, menus.txt lists ${#menu_order[@]} (${menu_order[*]})"
}

# The rows of an open menu (window $1) on a fresh screenshot, top to bottom,
# one a line: "entry enabled", "entry disabled" or "separator". A row is a band
# of lines with ink on them, ink being a pixel far from the commonest colour
# of its line (so the active entry's highlight is background too); a band of
# at most 3 lines is a separator line; an entry with no pixel in full contrast
# is drawn greyed out.
menu_rows() {
    local X Y WIDTH HEIGHT
    geometry "$1"
    # Inside the menu's frame.
    import -window root -crop "$((WIDTH - 6))x$((HEIGHT - 4))+$((X + 3))+$((Y + 2))" ppm:- |
        convert ppm:- -depth 8 rgb:- | od -An -v -tu1 -w3 |
        awk -v width=$((WIDTH - 6)) '
            function flush(   y, n, best, c, far, strong, d, i, k, p, rgb) {
                best = 0
                for (c in count) if (count[c] > best) { best = count[c]; back = c }
                split(back, b, " ")
                far = 0; strong = 0
                for (i = 0; i < width; i++) {
                    split(line[i], p, " ")
                    d = 0
                    for (k = 1; k <= 3; k++) if ((p[k] > b[k] ? p[k] - b[k] : b[k] - p[k]) > d) d = (p[k] > b[k] ? p[k] - b[k] : b[k] - p[k])
                    if (d > 24) far = 1
                    if (d > 150) strong = 1
                }
                delete count
                band(far, strong)
            }
            function band(far, strong) {
                if (far) {
                    if (!inBand) { inBand = 1; height = 0; enabled = 0 }
                    height++
                    if (strong) enabled = 1
                } else if (inBand) {
                    inBand = 0
                    print (height <= 3 ? "separator" : enabled ? "entry enabled" : "entry disabled")
                }
            }
            {
                x = (NR - 1) % width
                line[x] = $1 " " $2 " " $3
                count[line[x]]++
                if (x == width - 1) flush()
            }
            END { band(0, 0) }'
}

# Opens the menu bar's menu with the title $1 by clicking the title, waits
# for it to drop down and sets menu_popup to its window. Needs menu_title_x
# (menu_bar_check), main (the main window) and, while it is open, help_window.
menu_open() {
    local title=$1 n x
    for n in "${!menu_order[@]}"; do
        [ "${menu_order[n]}" = "$title" ] && break
    done
    [ "${menu_order[n]}" = "$title" ] || die "menus.txt has no menu \"$title\""
    x=${menu_title_x[n]:-}
    [ -n "$x" ] || die "the menu bar shows no title for menu $((n + 1)), \"$title\""
    click_at $((menu_x + x)) $((menu_y + menu_h / 2))
    wait_for 10 new_window "$main" "${help_window:-}" || die "the menu \"$title\" did not open"
    menu_popup=$found
}

# Prints how many Downs take an open menu (window $1, the menu path $2 in
# menus.txt) to its entry $3, $4 being the Downs it takes to its first entry
# that is not greyed out (1 for a menu opened with the mouse, which has no
# active entry; 0 for a submenu opened with Right, which starts there).
# Fails when the menu shows other rows than menus.txt lists, or when the
# entry is greyed out.
menu_downs() {
    local popup=$1 path=$2 target=$3 downs=$4 rows listed i tries=0
    mapfile -t listed < <(printf '%s' "${menu_entries[$path]-}")
    # A menu may be on the screen a moment before all of it is drawn.
    while mapfile -t rows < <(menu_rows "$popup") && [ ${#rows[@]} -ne ${#listed[@]} ] && [ $tries -lt 10 ]; do
        tries=$((tries + 1))
        sleep 0.1
    done
    if [ ${#rows[@]} -ne ${#listed[@]} ]; then
        fail "the menu \"$path\" shows ${#rows[@]} rows, menus.txt lists ${#listed[@]}: ${listed[*]}"
        return 1
    fi
    for i in "${!listed[@]}"; do
        if [ "${listed[i]}" = - ]; then
            [ "${rows[i]}" = separator ] || { fail "row $((i + 1)) of \"$path\" is no separator"; return 1; }
            continue
        fi
        [ "${rows[i]}" != separator ] || { fail "row $((i + 1)) of \"$path\" is a separator"; return 1; }
        if [ "${listed[i]}" = "$target" ]; then
            [ "${rows[i]}" = "entry enabled" ] || { fail "\"$path > $target\" is greyed out"; return 1; }
            echo "$downs"
            return 0
        fi
        [ "${rows[i]}" = "entry enabled" ] && downs=$((downs + 1))
    done
    fail "menus.txt lists no \"$target\" in \"$path\""
    return 1
}

# Chooses a menu entry by its texts, as a person would with the mouse and
# the keyboard: clicks the menu's title, goes down to the entry with the
# arrow keys, opens a submenu with Right and chooses with Return; then waits
# for the menus to close. E.g. menu_choose Settings "Curve to be drawn" "Output power".
menu_choose() {
    local path=$1 downs start=1 known menus keys
    shift
    menu_open "$path"
    known=("$main" "${help_window:-}" "$menu_popup")
    while [ $# -gt 0 ]; do
        downs=$(menu_downs "$menu_popup" "$path" "$1" $start) || die "cannot choose \"$path > $1\""
        keys=()
        while [ ${#keys[@]} -lt "$downs" ]; do keys+=(Down); done
        [ "$downs" -eq 0 ] || xdotool key --delay 20 "${keys[@]}"
        if [ $# -gt 1 ]; then
            xdotool key Right
            wait_for 10 new_window "${known[@]}" || die "the submenu \"$path > $1\" did not open"
            menu_popup=$found
            known+=("$found")
            path="$path > $1"
            start=0
        fi
        shift
    done
    xdotool key Return
    menus=("${known[@]:2}")
    wait_for 10 menus_closed || die "the menu did not close"
}

# Succeeds when none of the windows in `menus` is on the screen any more.
menus_closed() {
    local shown w
    shown=$(app_windows)
    for w in "${menus[@]}"; do
        grep -qx "$w" <<<"$shown" && return 1
    done
    return 0
}
