#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the sanitizer build in DIR (default build-asan):
# clang, AddressSanitizer and UndefinedBehaviorSanitizer on every source,
# every finding fatal, and libFuzzer's coverage instrumentation on the
# libraries the fuzzers reach (see CMakeLists.txt), so that one build serves
# the test program, the program itself (which cli_files runs) and the
# libFuzzer targets. The end-to-end tests run on the release build and are
# left out here; the benchmarks are left to tools/bench.sh, which builds them
# optimised, as they are measured.
# Further arguments go to the build (for example --target fuzz_number).
#
# clang rather than g++: at -O0 with the sanitizers it compiles a test class
# in about 60 % of g++'s processor time. The build stays at -O0 with line
# tables only; optimised, the instrumented compile took far longer. lld links
# the instrumented programs (the test program is some 140 MB) in a fraction
# of the time of the default linker.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-asan}"
shift || true
sanitizers="address,undefined,float-cast-overflow"
CC=clang CXX=clang++ cmake -S . -B "$dir" "$(tools/generator.sh "$dir")" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS="-fsanitize=$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitizers -fuse-ld=lld" \
  -DTENSIGRAPH_FUZZ=ON -DTENSIGRAPH_BENCH=OFF -DTENSIGRAPH_E2E=OFF
cmake --build "$dir" -j"$(nproc)" "$@"
