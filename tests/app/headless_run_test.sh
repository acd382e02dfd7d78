#!/usr/bin/env bash
# The headless game: runs its frames and exits 0, refuses bad arguments with a message and exit 2,
# and takes the quit path on SIGTERM.
set -u
binary="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$binary" --frames 30 --data-dir "$work/data" --seed 7 >"$work/out" 2>&1 || fail "a 30-frame run exited $?"
grep -q "after 30 frames" "$work/out" || fail "the run did not report its 30 frames"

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
