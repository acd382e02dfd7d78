#!/usr/bin/env bash
# The headless game: runs its frames (in any scene) and exits 0, refuses bad arguments with a message and exit 2,
# and takes the quit path on SIGTERM.
set -u
binary="$1"
content="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$binary" --frames 30 --data-dir "$work/data" --seed 7 >"$work/out" 2>&1 || fail "a 30-frame run exited $?"
grep -q "after 30 frames" "$work/out" || fail "the run did not report its 30 frames"

# The game's scenes run headless without an error, and so does a start from the splash scene (the build
# list's first), which goes on to the home screen.
for scene in Gameplay_Phase_1 Gameplay_Phase_2 Home; do
  "$binary" --frames 120 --content-dir "$content" --scene "$scene" --data-dir "$work/data-$scene" --seed 7 >"$work/out" 2>&1 ||
    fail "a run of $scene exited $?"
  if grep -qE "^\[(error|exception)\]" "$work/out"; then cat "$work/out"; fail "a run of $scene logged an error"; fi
done
"$binary" --frames 400 --content-dir "$content" --data-dir "$work/data-start" --seed 7 >"$work/out" 2>&1 ||
  fail "a run from the splash exited $?"
if grep -qE "^\[(error|exception)\]" "$work/out"; then cat "$work/out"; fail "a run from the splash logged an error"; fi
"$binary" --frames 1 --content-dir "$content" --scene Nowhere >"$work/out" 2>&1
[ $? -eq 2 ] || fail "an unknown --scene did not exit 2"
grep -q "no scene 'Nowhere'" "$work/out" || fail "an unknown --scene gave no clear message"

"$binary" --frames nope >"$work/out" 2>&1
[ $? -eq 2 ] || fail "bad --frames did not exit 2"
grep -q -- "--frames takes a whole number" "$work/out" || fail "bad --frames gave no clear message"
"$binary" --bogus >"$work/out" 2>&1
[ $? -eq 2 ] || fail "an unknown option did not exit 2"

"$binary" --data-dir "$work/data" >"$work/out" 2>&1 &
pid=$!
sleep 0.5
kill -TERM "$pid"
wait "$pid"
status=$?
[ $status -eq 0 ] || fail "SIGTERM did not take the quit path (exit $status)"
grep -q "headless run ended" "$work/out" || fail "SIGTERM skipped the quit sequence"
echo "headless run: all checks passed"
