#!/usr/bin/env bash
# The render benchmark: 600 frames of the test-bed scene at 1280x720 under a virtual display (Mesa's
# software renderer), then the same run with rendering switched off; prints both median frame times
# and their ratio. BUILD_DIR picks the build (default build-bench, built optimised); NO_BUILD=1 uses
# it as it stands.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-bench}"
frames=600
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "render benchmark skipped: xvfb-run is not installed"
  exit 0
fi
if [ -z "${NO_BUILD:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j"$(nproc)" --target classroom
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Prints the run's median frame time in milliseconds (from --stats).
median() {
  xvfb-run -a -s "-screen 0 1280x720x24" "$build/app/classroom" --content-dir content --data-dir "$work/data" \
    --seed 1 --frames "$frames" --stats "$@" >"$work/out" 2>&1 || { cat "$work/out" >&2; return 1; }
  sed -n 's/^stats: median frame \([0-9.]*\) ms.*/\1/p' "$work/out" | tail -n 1
}

rendered="$(median)"
bare="$(median --no-render)"
[ -n "$rendered" ] && [ -n "$bare" ] || { echo "render benchmark: no median in the output" >&2; exit 1; }
echo "render benchmark: $frames frames of the test-bed scene at 1280x720"
echo "  rendered:     median frame $rendered ms"
echo "  not rendered: median frame $bare ms"
awk -v r="$rendered" -v b="$bare" 'BEGIN { if (b > 0) printf "  ratio rendered / not rendered: %.2f\n", r / b; else print "  ratio: not measurable (no frame time without rendering)" }'
