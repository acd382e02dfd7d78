#!/usr/bin/env bash
# The desktop game under a virtual display: a 30-frame screenshot shows the scene (not a blank
# picture) and the scene dump holds the test-bed's objects where the scene puts them.
# Skips (77) only when Xvfb is not installed.
set -u
binary="$1"
check="$2"
content="$3"
command -v xvfb-run >/dev/null 2>&1 || { echo "SKIP: xvfb-run is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/out" 2>/dev/null; exit 1; }

xvfb-run -a -s "-screen 0 1280x720x24" "$binary" --content-dir "$content" --scene Boot --data-dir "$work/data" --seed 3 \
  --frames 30 --screenshot "$work/out.png" --dump-scene "$work/scene.json" >"$work/out" 2>&1 \
  || fail "the screenshot run exited $?"
grep -q "desktop run ended after 30 frames" "$work/out" || fail "the run did not report its 30 frames"
"$check" png "$work/out.png" || fail "the screenshot is blank"
"$check" object "$work/scene.json" "Main Camera" 0 6.5 -9.5 || fail "camera"
"$check" object "$work/scene.json" "Player" 0 0 -2.6 || fail "player"
"$check" object "$work/scene.json" "Teacher" 0 0 4.4 || fail "teacher"
"$check" object "$work/scene.json" "Desk 5" 0 0.375 0.5 || fail "desk"
"$check" text "$work/scene.json" "Classroom" || fail "title text"

"$binary" --screenshot "$work/x.png" >"$work/out" 2>&1
[ $? -eq 2 ] || fail "--screenshot without --frames did not exit 2"
echo "desktop run: all checks passed"
