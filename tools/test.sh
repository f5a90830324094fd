#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tensigraph and runs every test, headless.
#
# Every test runs once. The test classes and the command line's file checks
# run in a build with AddressSanitizer and UndefinedBehaviorSanitizer; the
# end-to-end tests (the real window under Xvfb) and the packaging checks run
# on the release build, the program as it is shipped. Those spend most of
# their time waiting for windows and the accessibility bus, so they run in
# the background while the sanitizer build compiles and tests; the fuzzers
# come last.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
jobs="$(nproc)"

# The release build, with line tables only as debug information: enough for
# a backtrace, and much less for the compiler and the linker to write.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DTENSIGRAPH_UNIT_TESTS=OFF -DTENSIGRAPH_BENCH=OFF
cmake --build build-test -j"$jobs"
system_log=build-test/system-tests.log
ctest --test-dir build-test --output-on-failure -j"$jobs" > "$system_log" 2>&1 &
system_tests=$!
# Whatever ends this script early does not leave the background tests behind.
trap 'kill "$system_tests" 2>/dev/null || true' EXIT

# The sanitizer build: the test program, the program itself (which cli_files
# runs) and the benchmarks, built here so that they keep compiling. Every finding (a
# leak included) ends its test with a failure. It stays at -O0: at -O1 the
# instrumented compile of the largest test class took 1.7 times as long.
sanitizers="address,undefined,float-cast-overflow"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fsanitize=$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitizers"
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -E 'e2e|package|desktop|metainfo'

# The number reader and the path from typed texts to the graph under
# libFuzzer, for a bounded time each.
TENSI_FUZZ_SECONDS="${TENSI_FUZZ_SECONDS:-15}" fuzz/run_fuzzers.sh

echo "== End-to-end and packaging tests (release build)"
system_status=0
wait "$system_tests" || system_status=$?
trap - EXIT
cat "$system_log"
exit "$system_status"
