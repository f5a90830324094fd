#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program's files, as a script meets them: under a file-size limit
# (writes come back short, as on a full disk) every format fails with the
# system's reason alone and leaves the old file byte for byte; an output that is
# the data file is refused; file names that are not UTF-8 keep their bytes;
# names in messages are shown escaped; without its module the program says
# what is missing.
# Usage: cli_files.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs the program under a limit of $1 KiB with SIGXFSZ ignored; sets
# `status` and `messages` (the error output).
run_limited() {
    local kib=$1
    shift
    messages=$( (
        trap '' XFSZ
        ulimit -f "$kib"
        exec "$program" "$@"
    ) 2>&1 >/dev/null)
    status=$?
}

printf 'F,V\n0,10\n10,4.5\n20,2.6666666666666665\n30,1.75\n40,1.2\n' >data.csv
for how in model fit; do
    for ext in png svg pdf csv; do
        if [ $how = model ]; then
            what=(hill1 a=10 b=1 c=110)
        else
            what=(--fit data.csv)
        fi
        "$program" -o "full.$ext" "${what[@]}" >/dev/null || {
            fail "$how $ext: no file without a limit"
            continue
        }
        size=$(stat -c %s "full.$ext")
        kib=$((size / 2048)) # half of the file
        if [ "$kib" -lt 1 ]; then
            fail "$how $ext: the file ($size bytes) is too small to cut"
            continue
        fi
        printf 'the old %s file\n' "$ext" >"existing.$ext"
        before=$(sha256sum <"existing.$ext")
        run_limited "$kib" -o "existing.$ext" "${what[@]}"
        [ "$status" -eq 1 ] || fail "$how $ext: status $status under a limit of $kib KiB"
        [[ "$messages" == *'Unable to write file "existing.'$ext'": File too large'* ]] ||
            fail "$how $ext: message \"$messages\""
        # Our messages alone: no library's own report beside them.
        others=$(printf '%s\n' "$messages" | grep -v '^tensigraph: ')
        [ -z "$others" ] || fail "$how $ext: not our message: \"$others\""
        [ "$(sha256sum <"existing.$ext")" = "$before" ] || fail "$how $ext: the old file changed"
        extra=$(ls -A | grep -vxE 'data\.csv|(full|existing)\.(png|svg|pdf|csv)')
        [ -z "$extra" ] || fail "$how $ext: left behind: $extra"
    done
done

# The data file as the output, by its name and through links: status 2,
# nothing read or written.
before=$(sha256sum <data.csv)
ln -s data.csv link.csv
ln data.csv hard.png
for output in data.csv ./data.csv link.csv hard.png; do
    messages=$("$program" --fit data.csv -o "$output" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "output $output: status $status"
    [[ "$messages" == *'is the data file'* ]] || fail "output $output: message \"$messages\""
    [ "$(sha256sum <data.csv)" = "$before" ] || fail "output $output: the data changed"
done

# Names that are not UTF-8 are the same bytes on the disk.
name=$'\xe9t\xe9'
cp data.csv "$name.csv"
"$program" -o "$name.png" hill1 a=10 b=1 c=110 || fail "Latin-1 name: status $?"
[ -s "$name.png" ] || fail "Latin-1 name: no file under its bytes"
"$program" --fit "$name.csv" -o "$name.svg" >/dev/null || fail "Latin-1 data name: status $?"
[ -s "$name.svg" ] || fail "Latin-1 data name: no picture under its bytes"
[ -z "$(ls -A | grep -F $'\xef\xbf\xbd')" ] || fail "a name was changed to U+FFFD"

# A name in a message cannot steer the terminal.
messages=$("$program" -o $'no\x1b[2J/x\xe9.png' hill1 a=10 b=1 c=110 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "escaped name: status $status"
[[ "$messages" == *'Unable to write file "no\x1b[2J/x\xe9.png"'* ]] || fail "escaped name: message \"$messages\""
[[ "$messages" != *$'\x1b'* ]] || fail "escaped name: a raw escape in the message"

messages=$("$program" --fit $'no\x1b]0;x\x07.csv' 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "escaped data name: status $status"
[[ "$messages" == *'Unable to open file "no\x1b]0;x\x07.csv"'* ]] || fail "escaped data name: message \"$messages\""
[[ "$messages" != *$'\x1b'* ]] || fail "escaped data name: a raw escape in the message"

# Without the module that SVG files come from, the program still writes PNG
# and PDF files; an SVG says what is missing and leaves no file.
mkdir alone
cp "$program" alone/tensigraph
alone/tensigraph -o alone.png hill1 a=10 b=1 c=110 || fail "no module: PNG status $?"
alone/tensigraph -o alone.pdf hill1 a=10 b=1 c=110 || fail "no module: PDF status $?"
messages=$(alone/tensigraph -o alone.svg hill1 a=10 b=1 c=110 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "no module: SVG status $status"
[[ "$messages" == *'SVG files and printing are not available: '*'tensigraph-ondemand.so'* ]] ||
    fail "no module: message \"$messages\""
[ ! -e alone.svg ] || fail "no module: an SVG file was left"

[ "$failures" -eq 0 ] && echo "all checks passed"
exit $((failures > 0))
