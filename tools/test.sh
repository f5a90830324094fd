#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tensigraph and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
jobs="$(nproc)"

# The released build, benchmarks included so that they keep compiling, with
# line tables only as debug information: enough for a backtrace, and much
# less for the compiler and the linker to write.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"

# The same tests once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; every finding (a leak included) ends its test
# with a failure. The end-to-end tests under Xvfb (e2e_*) and the packaging
# checks (desktop_entry_valid, metainfo_valid, debian_package) test the
# release build and are left to the run above, so only the test program and
# the program itself (which cli_files runs) are built here. It stays at -O0: at -O1 the instrumented compile of the
# largest test class took 1.7 times as long (53 s of processor time
# against 30 s), and the builds are most of the command's time.
sanitizers="address,undefined,float-cast-overflow"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTENSIGRAPH_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitizers"
cmake --build build-asan -j"$jobs" --target tensi_tests tensigraph
ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -E 'e2e|package|desktop|metainfo'

# The number reader and the path from typed texts to the graph under
# libFuzzer, for a bounded time each.
fuzz/run_fuzzers.sh
