#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tensigraph and starts it in data/, where
# its help files lie.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTENSIGRAPH_BENCH=OFF
cmake --build build -j"$(nproc)"
cd data
exec ../build/src/tensigraph
