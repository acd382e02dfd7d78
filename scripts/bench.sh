#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them, then the render benchmark (scripts/bench-render.sh);
# they print figures and ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${BUILD_DIR:-build-bench}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench
"$build/bench/bench" "$@"
BUILD_DIR="$build" bash scripts/bench-render.sh
