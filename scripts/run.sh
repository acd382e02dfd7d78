#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: the desktop game when a display is there,
# the headless run otherwise. Arguments go to the game (see --help); it starts on the build list's
# first scene (the splash, which hands over to the home screen) unless --scene names another scene.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cmake --build "$build" -j"$(nproc)" --target classroom
  exec "$build/app/classroom" --content-dir content "$@"
fi
cmake --build "$build" -j"$(nproc)" --target classroom_headless
exec "$build/app/classroom_headless" --content-dir content "$@"
