#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tensigraph and runs every test, headless.
#
# Every test runs once, chosen by its CTest label. The test classes ("unit"),
# the command line's file checks ("cli") and the fuzzers run in a clang build
# with AddressSanitizer and UndefinedBehaviorSanitizer; the end-to-end tests
# (the real window under Xvfb, "e2e"), the packaging checks ("packaging") and
# the tests at the edges of memory and disk, which the sanitizers cannot run
# ("limits"), run on the optimised build without sanitizers, the program as
# it is installed. Those
# spend most of their time waiting for windows and the accessibility bus, so
# they run in the background while the sanitizer build compiles and tests;
# the fuzzers, built in the sanitizer build, come last.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
jobs="$(nproc)"
# Each phase's time since the start, to see where the minutes go.
phase() { echo "== $1 ($SECONDS s)"; }

# The release build, optimised at -O1 (in some 15 % less compile than -O2;
# the tests look for faults, not speed) with line tables only as debug
# information: enough for a backtrace, and much less for the compiler and
# the linker to write. Ninja
# (here and in the sanitizer build) starts a library's sources while the
# libraries it needs still compile, where make waited for each one.
phase "release build"
cmake -S . -B build-test "$(tools/generator.sh build-test)" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DTENSIGRAPH_UNIT_TESTS=OFF -DTENSIGRAPH_BENCH=OFF
cmake --build build-test -j"$jobs"
system_log=build-test/system-tests.log
ctest --test-dir build-test --output-on-failure -j"$jobs" -L '^(e2e|packaging|limits)$' > "$system_log" 2>&1 &
system_tests=$!
# Whatever ends this script early does not leave the background tests behind.
trap 'kill "$system_tests" 2>/dev/null || true' EXIT

# The sanitizer build (clang; see tools/sanitizer-build.sh): the test
# program, the program itself (which cli_files runs) and the libFuzzer
# targets, all from one compile of the libraries. Every finding (a leak included) ends its test with a failure.
phase "sanitizer build"
tools/sanitizer-build.sh build-asan
phase "test classes under the sanitizers"
symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -L '^(unit|cli)$'

# The number reader, the command line, the CSV and session readers and the
# path from typed texts to the graph under libFuzzer, for a bounded time each,
# each on a processor of its own (a slow input is one over 10 s): 10 s each
# here, longer with TENSI_FUZZ_SECONDS or fuzz/run_fuzzers.sh alone (30 s).
phase "fuzzers"
TENSI_FUZZ_BUILD=build-asan TENSI_FUZZ_SECONDS="${TENSI_FUZZ_SECONDS:-10}" fuzz/run_fuzzers.sh

phase "end-to-end and packaging tests (release build)"
system_status=0
wait "$system_tests" || system_status=$?
trap - EXIT
cat "$system_log"
phase "done"
exit "$system_status"
