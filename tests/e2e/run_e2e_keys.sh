#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR
. "$here/lib.sh"

e2e_require_tools Xvfb xdotool xclip timeout
e2e_require_built "$program"
# Xvfb and the program end on their own before the test's time limit.
e2e_seconds=110
e2e_begin keys

step "starting Xvfb"
e2e_start_xvfb 1400x700x24

step "starting $program"
e2e_start_program "$program" ""
e2e_main_window

# The text of the control with the keyboard focus ($1 names it) must be $2.
check_focused() {
    local got
    got=$(copy_focused) || got="(nothing copied)"
    [ "$got" = "$2" ] || fail "$1: the focused field holds \"$got\", expected \"$2\""
}

step "Shift+Tab from the first field, Space: the checked radio, nothing changes"
click_control edParamA
xdotool type --delay 15 -- "5"
xdotool key shift+Tab space
click_control edParamA
check_focused edParamA "5"

step "Shift+Tab, Right: Normalized, the digit goes to Constant K"
click_control edParamA
xdotool key shift+Tab Right
xdotool type --delay 15 -- "7"
check_focused "after Right" "7"
click_control edParamK
check_focused edParamK "7"

step "Shift+Tab, Left: back to the full equation, the digit goes to parameter a"
click_control edParamK
xdotool key shift+Tab Left
xdotool type --delay 15 -- "3"
check_focused "after Left" "3"
click_control edParamA
check_focused edParamA "3"

step "Shift+Tab, Down twice: Normalized and back, each change as a click"
click_control edParamA
xdotool key shift+Tab Down
xdotool type --delay 15 -- "4"
check_focused "after Down" "4"
xdotool key shift+Tab Down
xdotool type --delay 15 -- "6"
check_focused "after the second Down" "6"
click_control edParamA
check_focused edParamA "6"

app_running || fail "the program ended during the test"
e2e_finish
