#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang into build-fuzz and runs each one
# for a bounded time on a copy of its seed corpus in fuzz/corpus/, so the
# repository is left as it is. Fails on any crash, sanitizer finding, leak or
# input slower than the time limit; the input that did it is kept in
# build-fuzz/run/<target>/artifacts/.
# TENSI_FUZZ_SECONDS sets the time per target (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${TENSI_FUZZ_SECONDS:-30}"

CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$(nproc)"

export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

status=0
for target in fuzz_number fuzz_compute_draw fuzz_cli fuzz_csv; do
  work="build-fuzz/run/$target"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp fuzz/corpus/"$target"/* "$work/corpus/"
  echo "== $target for ${seconds}s"
  if build-fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=512 \
       -dict=fuzz/numbers.dict -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
       "$work/corpus" > "$work/log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || true
  else
    tail -n 80 "$work/log"
    echo "FAILED: $target; the input is in $work/artifacts/ (rerun: build-fuzz/$target <input>)"
    status=1
  fi
done
exit "$status"
