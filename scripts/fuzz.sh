#!/usr/bin/env bash
# Builds the save-file fuzzer with clang and runs it for the given number of seconds (default 60),
# starting from the seeds in fuzz/corpus (left unchanged). BUILD_DIR picks the build folder (default:
# build-fuzz); new inputs and any crash file go there.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${BUILD_DIR:-build-fuzz}"
CXX="${CXX:-clang++}" cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLASSROOM_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target save_file_fuzzer
mkdir -p "$build/fuzz/work-corpus"
"$build/fuzz/save_file_fuzzer" -max_total_time="$seconds" -rss_limit_mb=512 -malloc_limit_mb=256 -timeout=10 \
  -artifact_prefix="$build/fuzz/" "$build/fuzz/work-corpus" fuzz/corpus
