#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Uses the built Tensigraph as a person would: on an X server of its own
# (Xvfb), with the mouse and the keyboard (xdotool). It finds the menus,
# fields, buttons and dialogs by their accessible names on the accessibility
# bus and reads the fields, the dialogs and the help through it (atspi.py,
# see lib.sh); it reads the graph from screenshots (ImageMagick) and compares
# it with the graph the headless renderer draws for the same curves
# (render_graph).
#
# Usage: run_e2e.sh PROGRAM DATA_DIR ARTIFACT_DIR RENDER
#   PROGRAM       the built tensigraph executable
#   DATA_DIR      the folder with help.txt and physio.txt
#   ARTIFACT_DIR  receives the screenshots of a failed run (with the expected
#                 graphs and their differences), and the picture of the
#                 window in typical use (typical-use.png) of a good one
#   RENDER        the built render_graph
#
# Every tool is required: a missing one fails the test.

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR
. "$here/lib.sh"
e2e_script_arguments "$0" "PROGRAM DATA_DIR ARTIFACT_DIR RENDER" "$@"

e2e_require_tools Xvfb xdotool import convert compare awk sed timeout
e2e_require_built "$program" "$render"
e2e_begin "" "$artifacts"

# ---- The X server and the program ----

step "starting Xvfb"
e2e_start_xvfb 1400x700x24

step "starting $program"
e2e_start_program "$program" "$data_dir"
e2e_main_window

[ "$main_w" -eq "$(s 1565)" ] || fail "the main window is $main_w pixels wide, expected $(s 1565)"
if [ "$client_h" -ne "$(s 665)" ] || [ "$menu_h" -le 0 ] || [ "$menu_h" -ge 60 ]; then
    fail "the main window is $main_h pixels high, expected $(s 665) and a menu bar"
fi

# The graph frame on the bitmap: fixed margins of 65, 100, 65 and 35 pixels.
x_left=65
x_right=$((graph_w - 100))
y_top=65
y_bottom=$((graph_h - 35))
echo "main window $main at $main_x,$main_y; graph at $graph_x,$graph_y, ${graph_w}x$graph_h; frame $x_left $x_right $y_top $y_bottom"

# ---- Dialogs and other windows ----

# Waits for the modal message with the given caption, reads its text into
# `message` and closes it with OK.
read_message() {
    local caption=$1
    message="(no dialog)"
    a11y wait "alert=$caption" || {
        fail "no dialog \"$caption\" appeared"
        return 1
    }
    shot "dialog-$caption" >/dev/null
    # Its text is the label with a name (the icon's has none).
    message=$(a11y names "alert=$caption" label | grep -v '^$') || message="(nothing read)"
    click_control "alert=$caption" "push button=OK"
    a11y gone "alert=$caption" || fail "the dialog \"$caption\" did not close on OK"
}

# ---- The graph on screenshots ----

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

# Compares the graph on a screenshot, pixel for pixel, with the one the
# headless renderer draws for the curves given as render_graph's arguments
# after the kind (MODEL NAME=VALUE...). The window is at 96 dpi, where the
# bitmap is the graph view's size. On a difference the expected graph and a
# picture of the differing pixels (red) join the screenshots.
check_graph_rendered() {
    local file=$1 what=$2 kind=$3 name expected size
    shift 3
    name=$(basename "$file" .png)
    expected=$shots/$name-expected.png
    "$render" "$expected" 96 "$kind" "$@" 2>"$work/render.log" || {
        fail "$what: render_graph failed: $(cat "$work/render.log")"
        return
    }
    size=$(identify -format %wx%h "$expected")
    [ "$size" = "${graph_w}x$graph_h" ] || fail "$what: render_graph drew ${size}, the graph view is ${graph_w}x$graph_h"
    check_window_graph "$file" "$expected" "$what" && rm -f "$expected"
}

# ============================================================
# Scenarios
# ============================================================

step "the window at start"
# Start-up builds only what the first window shows: no image format plugin
# (the menu bar's overflow icon waits for its paint), neither Qt Print
# Support nor Qt SVG, nor the module that brings them, nor Qt Multimedia,
# the sound server's client or the audio module.
pid=$(program_pid)
[ -n "$pid" ] || fail "the program's process was not found"
for library in /imageformats/ libQt6PrintSupport libQt6Svg tensigraph-ondemand libQt6Multimedia libpulse tensigraph-audio; do
    if grep -q -e "$library" "/proc/$pid/maps"; then fail "the first window has loaded $library"; fi
done
file=$(shot start)
# The menu bar's titles, in order, as the accessibility bus shows them.
titles=$(a11y names "menu bar=*" "menu item" | tr '\n' '|')
[ "$titles" = "File|Edit|Model|Settings|Graph|View|Help|" ] || fail "the menu bar shows the titles \"$titles\""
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
type_into "Parameter b" 1
type_into "Parameter c" 110
click_button Compute
read_message "Invalid parameters"
[ "$message" = "Parameter a must be greater than 0!" ] ||
    fail "the \"Invalid parameters\" dialog says \"$message\", expected \"Parameter a must be greater than 0!\""
# The focus went to parameter a: typing goes there without a click.
xdotool type --delay 15 -- 10
check_field "Parameter a" 10
app_running || die "the program ended after the \"Invalid parameters\" dialog"

step "typical use: a = 10, b = 1, c = 110, Compute, Draw"
click_button Compute
check_field "Maximum load Fmax" 100.000
check_field "Maximum velocity Vmax" 10.000
check_field "Constant K" 0.100
check_field "Maximum power Pmax" 53.667
click_button Draw
# The left axis appears with everything else in one paint.
wait_for 10 graph_shows $x_left $((y_top + 100)) 1 1 000000 || die "Draw drew nothing"
file=$(shot typical-use)
crop_main_window "$file" "$artifacts/typical-use.png"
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
} >"$work/expected.txt"
check_graph "$file" "the typical graph is wrong"
# The curves, the ticks, the numbers and the Pmax marker, as the headless
# renderer draws them.
check_graph_rendered "$file" "the typical graph" VP hill1 a=10 b=1 c=110

step "letters in a field"
type_into "Parameter a" abc
click_button Compute
read_message "Error"
[ "$message" = '"abc" is an invalid float' ] ||
    fail "the \"Error\" dialog says \"$message\", expected \"\\\"abc\\\" is an invalid float\""
app_running || die "the program ended after the error dialog"
# The results of the last good Compute stay.
check_field "Maximum load Fmax" 100.000
check_field "Maximum velocity Vmax" 10.000
check_field "Constant K" 0.100
check_field "Maximum power Pmax" 53.667

step "three curves of a multiple-curve graph"
menu_choose Settings "Curve to be drawn" "Output power"
menu_choose Settings "Multiple curves graph"
type_into "Parameter a" 10
colours=(FF8C00 FF69B4 FF0000) # dark orange, hot pink, red
cs=(110 90 70)
ks=(0.100 0.125 0.167)
for n in 1 2 3; do
    type_into "Parameter c" "${cs[n - 1]}"
    click_button Compute
    check_field "Constant K" "${ks[n - 1]}"
    click_button Draw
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
    done
} >"$work/expected.txt"
check_graph "$file" "the multiple-curve graph is wrong"
# The three curves on the scales of the first, with their legends.
curves=()
for c in "${cs[@]}"; do curves+=(hill1 a=10 b=1 "c=$c"); done
check_graph_rendered "$file" "the multiple-curve graph" P "${curves[@]}"

step "the legend of models and parameters"
# Settings > Legend > Model and parameters names each curve by its model and
# parameters, right-aligned in the rows of the K legend: the first line now
# reaches far left of the load axis's end. K values gives back the designed
# graph, pixel for pixel.
graph_lacks() { ! graph_shows "$@"; }
menu_choose Settings Legend "Model and parameters"
wait_for 10 graph_shows $((x_left + 6)) $((y_top - 35)) $((x_right - x_left - 6)) 18 "${colours[0]}" ||
    die "Model and parameters brought no long legend line in ${colours[0]}"
menu_choose Settings Legend "K values"
wait_for 10 graph_lacks $((x_left + 6)) $((y_top - 35)) $((x_right - x_left - 6)) 18 "${colours[0]}" ||
    die "K values left the long legend line in ${colours[0]}"
file=$(shot legend-k-again)
check_graph_rendered "$file" "the K legend again" P "${curves[@]}"

step "the physiology help"
menu_choose Help "Physiology help"
help_w=$(s 1004)
help_h=$(s 597)
help_shown() {
    local w
    for w in $(other_windows "$main"); do
        geometry "$w"
        if [ "$WIDTH" -eq "$help_w" ] && [ "$HEIGHT" -eq "$help_h" ] &&
            [ "$(xdotool getwindowname "$w")" = "Physiology help – Tensigraph" ]; then
            help_window=$w
            return 0
        fi
    done
    return 1
}
wait_for 10 help_shown || die "no help window titled \"Physiology help – Tensigraph\" of ${help_w}x$help_h appeared"
shot help >/dev/null
help_text=$(a11y text "text=Help text") || help_text="(nothing read)"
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
click_button Close
help_closed() {
    ! app_windows | grep -qx "$help_window"
}
wait_for 10 help_closed || fail "Close did not close the help window"
help_window=

step "Model > Exit"
menu_choose Model Exit
# The work was never saved: the window asks first, and Discard drops it.
a11y wait "alert=Unsaved changes" || fail "Exit did not ask to save the changes"
click_control "alert=Unsaved changes" "push button=Discard"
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

e2e_finish
