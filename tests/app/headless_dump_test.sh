#!/usr/bin/env bash
# The headless game writes the scene dump without any display, and replays input from a file.
set -u
binary="$1"
check="$2"
content="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/out" 2>/dev/null; exit 1; }

cat >"$work/input.json" <<'JSON'
{"events": [
  {"frame": 2, "type": "pointer", "phase": "Down", "id": -1, "position": [640, 360]},
  {"frame": 3, "type": "pointer", "phase": "Up", "id": -1, "position": [640, 360]},
  {"frame": 4, "type": "key", "key": "space", "down": true},
  {"frame": 5, "type": "key", "key": "noSuchKey"}]}
JSON
env -u DISPLAY "$binary" --content-dir "$content" --scene Boot --data-dir "$work/data" --seed 3 --frames 10 \
  --input "$work/input.json" --dump-scene "$work/scene.json" >"$work/out" 2>&1 || fail "the run exited $?"
grep -q "events\[3\]" "$work/out" || fail "the bad replay entry was not reported"
"$check" object "$work/scene.json" "Player" 0 0 -2.6 || fail "player"
"$check" object "$work/scene.json" "Head" 0 1.35 -2.6 || fail "the first head"
"$check" text "$work/scene.json" "Classroom" || fail "title text"

"$binary" --dump-scene "$work/x.json" >"$work/out" 2>&1
[ $? -eq 2 ] || fail "--dump-scene without --frames did not exit 2"
"$binary" --input "$work/missing.json" --frames 1 >"$work/out" 2>&1
[ $? -ne 0 ] || fail "a missing input file was not an error"
echo "headless dump: all checks passed"
