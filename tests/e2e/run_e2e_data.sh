#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measured data end to end, on an X server of its own (Xvfb) with the mouse
# and the keyboard (xdotool): Graph > "Measured data…" opens the data window;
# "Import…" brings the real file dialog, whose file name field is given the
# path of a CSV file (semicolons, decimal commas, a header, CR LF), and the
# rows enable Table > "Print table…"; "Fit Hill's
# equation" shows a, b and c; "Use in the model" draws the fitted curve with
# the points in the main window. The graph on the screen must then equal the
# picture the command line draws from the same file (tensigraph --fit ...
# --output), and hold a marker for each point.
#
# Usage: run_e2e_data.sh PROGRAM DATA_DIR ARTIFACT_DIR
#   PROGRAM       the built tensigraph executable
#   DATA_DIR      the folder with help.txt and physio.txt
#   ARTIFACT_DIR  receives the screenshots, pictures and logs of a failed run
#
# Every tool is required: a missing one fails the test.

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR
. "$here/lib.sh"
e2e_script_arguments "$0" "PROGRAM DATA_DIR ARTIFACT_DIR" "$@"

# A screen tall enough for the data window to sit below the main window.
e2e_start_at_home data 1400x1100x24 Xvfb xdotool import convert compare awk timeout

# Points of a = 15 g, b = 1.2 cm/s, c = 90 g·cm/s with a little scatter, in
# the semicolon and decimal-comma dialect, with a header and CR LF.
points=$work/points.csv
printf 'F [g];V [cm/s]\r\n0;4,78\r\n10;2,45\r\n20;1,33\r\n30;0,82\r\n40;0,42\r\n50;0,20\r\n' >"$points"
[ "$menu_h" -gt 0 ] || die "the main window is $HEIGHT pixels high, with no room for a menu bar"

# The program's windows besides the main window: the data window, then the
# file dialog over it.
data_window() {
    new_window "$main" && data=$found
}
dialog_shown() {
    new_window "$main" "$data" && dialog=$found
}

# ============================================================
# Scenarios
# ============================================================

step "the reference picture: the command line's fit of the same file"
# Beside the screenshots, so that it goes with those of a failed run.
reference=$shots/reference.png
"$program" --fit "$points" >"$work/fit.log" 2>&1 || die "tensigraph --fit failed: $(cat "$work/fit.log")"
cat "$work/fit.log"
"$program" --fit "$points" --dpi 96 --output "$reference" >/dev/null 2>"$work/cli.log" ||
    die "tensigraph --fit --output failed: $(cat "$work/cli.log")"

step "Graph > Measured data…"
menu_choose Graph "Measured data…"
wait_for 10 data_window || die "Measured data… opened no window"
[ "$(xdotool getwindowname "$data")" = "Measured data" ] ||
    fail "the data window is titled \"$(xdotool getwindowname "$data")\", expected \"Measured data\""
# Without a window manager the window opens where the main window is; it is
# moved below it, so that both can be seen.
xdotool windowmove --sync "$data" 0 $((client_y + client_h + 20))
geometry "$data"
file=$(shot data-window)

step "Import… through the file dialog"
click_control "filler=Measured data" "push button=Import…"
wait_for 10 dialog_shown || die "Import… brought no file dialog"
[ "$(xdotool getwindowname "$dialog")" = "Import measured data" ] ||
    fail "the file dialog is titled \"$(xdotool getwindowname "$dialog")\", expected \"Import measured data\""
a11y wait "dialog=Import measured data" "text=File name:" || die "the file dialog shows no file name field"
shot import-dialog >/dev/null
# The path goes into the file name field through the accessibility bus, so
# that no list of completions opens over the dialog; Open takes it.
a11y set-text "dialog=Import measured data" "text=File name:" "$points" ||
    die "could not put \"$points\" into the file dialog's file name field"
click_control "dialog=Import measured data" "push button=Open"
wait_for 10 dialog_closed || die "the file dialog did not close on Open"
app_running || die "the program ended after the import"
no_new_window "$main" "$data" || die "the import brought a window: $(other_windows "$main" "$data")"

step "Table > Print table…, enabled by the rows"
click_control "filler=Measured data" "menu item=Table"
a11y wait-state "popup menu=*" "menu item=Print table…" enabled ||
    fail "Table > Print table… is not enabled on a table of six rows"
xdotool key Escape
a11y gone "popup menu=*" "menu item=Print table…" || die "the Table menu did not close on Escape"

step "Fit Hill's equation (Alt+F), then Use in the model (Alt+U)"
data_focused() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$data" ]
}
# Without a window manager nothing gives the window the keyboard back when
# the dialog closes: a click in its empty top right corner does.
geometry "$data"
click_at $((X + WIDTH - 3)) $((Y + 3))
wait_for 10 data_focused || die "a click did not give the data window the keyboard focus"
shot imported >/dev/null
a11y wait-state "filler=Measured data" "push button=Use in the model" '!enabled' ||
    fail "Use in the model is enabled before the fit"
xdotool key alt+f
# A mnemonic clicks its button a moment later; the fit's results enable Use
# in the model.
a11y wait-state "filler=Measured data" "push button=Use in the model" enabled ||
    die "Fit Hill's equation did not enable Use in the model"
xdotool key alt+u
main_focused() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ]
}
wait_for 10 main_focused || die "Use in the model did not bring the main window to the front"
no_new_window "$main" "$data" || die "the fit brought a window: $(other_windows "$main" "$data")"

step "the main window: the fitted a, b and c, the curve and the points"
# a, b and c as the command line's fit gives them, to six significant
# digits (the curve itself is drawn from the exact fit: the graph must equal
# the command line's picture below).
for name in a b c; do
    expected=$(awk -v n="$name" '$1 == n { printf "%.6g", $2 }' "$work/fit.log")
    got=$(read_control "Parameter $name") || got="(nothing read)"
    [ -n "$got" ] && [ "$got" = "$expected" ] ||
        fail "parameter $name shows \"$got\", the command line's fit gives $expected to six digits"
done
# The pointer away from the graph, where it shows no readout.
xdotool mousemove --sync $((client_x + 5)) $((client_y + client_h - 5))
check_window_graph "$(shot used)" "$reference" "the graph after Use in the model"

# A marker is a square of 4 x 4 white pixels inside a ring two pixels thick
# of one colour (its corners may be white); neither a curve nor an axis nor
# a letter makes that pattern. Counted at the white square's top left pixel.
markers=$(convert "$window_graph" txt:- 2>/dev/null |
    awk '
        NR == 1 { next }
        { split($1, p, /[,:]/); c[p[1] "," p[2]] = $3 }
        END {
            n = 0
            for (key in c) {
                split(key, p, ",")
                x = p[1]; y = p[2]
                white = 1
                for (dy = 0; dy < 4; dy++)
                    for (dx = 0; dx < 4; dx++)
                        if (c[(x + dx) "," (y + dy)] != "#FFFFFF") white = 0
                if (!white) continue
                ring = c[(x - 1) "," (y + 1)]
                if (ring == "" || ring == "#FFFFFF") continue
                split("-1 -2 4 5", out, " ")
                for (i = 1; i <= 4; i++)
                    for (j = 1; j <= 2; j++) {
                        d = j == 1 ? 1 : 2
                        if (c[(x + out[i]) "," (y + d)] != ring || c[(x + d) "," (y + out[i])] != ring) white = 0
                    }
                n += white
            }
            print n
        }')
echo "markers found: $markers"
# Six points, each marked on the velocity and on the power curve.
[ "${markers:-0}" -eq 12 ] || fail "expected 12 markers (6 points on 2 curves) on the graph, found ${markers:-0}"

app_running || fail "the program ended during the test"
e2e_finish
