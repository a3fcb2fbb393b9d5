#!/usr/bin/env bash
# Runs the game headless, then with each kind of bad store or asset root, and checks that each bad
# case gives exactly one error line and a non-zero exit, never a crash.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$game" --headless --frames 120 --fixed-dt 0.016666 --seed 1 --prefs "$work/prefs.db" >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 0 ] || fail "headless run exited $code: $(cat "$work/err")"
grep -q '"frames":120' "$work/out" || fail "headless run did not report 120 frames: $(cat "$work/out")"
[ -s "$work/prefs.db" ] || fail "the store file was not created"

expect_error() {
  local what=$1 pattern=$2
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  local code=$?
  local lines
  # Informational log lines of the scene ("[I] ...") are not errors; everything else counts.
  lines=$(grep -v '^\[[ID]\] ' "$work/err" | grep -c .)
  if [ $code -eq 0 ] || [ $code -ge 128 ]; then
    fail "$what: exit code $code"
  fi
  [ "$lines" -eq 1 ] || fail "$what: expected one error line, got $lines: $(cat "$work/err")"
  grep -q -- "$pattern" "$work/err" || fail "$what: error does not mention '$pattern': $(cat "$work/err")"
}

echo "not a database at all" >"$work/garbage.db"
mkdir "$work/unreadable.db"
expect_error "missing store directory" "does not exist" "$game" --headless --frames 1 --prefs "$work/missing/prefs.db"
expect_error "store that is not a database" "not a SQLite database" "$game" --headless --frames 1 --prefs "$work/garbage.db"
expect_error "store that is a directory" "unreadable.db" "$game" --headless --frames 1 --prefs "$work/unreadable.db"
expect_error "missing asset root" "asset root" "$game" --headless --frames 1 --prefs "$work/prefs.db" --assets "$work/none"
expect_error "unknown scene" "no scene" "$game" --headless --frames 1 --prefs "$work/prefs.db" --scene Nowhere
printf '{"do":"wait_frames","frames":2}\n{"do":"expect_shown","object":"No_Such_Object"}\n' >"$work/bad.jsonl"
expect_error "failing script step" "step 2 (line 2, expect_shown): no object named" \
  "$game" --script "$work/bad.jsonl" --prefs "$work/prefs.db"
expect_error "missing script" "cannot be read" "$game" --script "$work/none.jsonl" --prefs "$work/prefs.db"
expect_error "unknown game mode" "\-\-mode" "$game" --headless --mode banana
expect_error "stage out of range" "\-\-stage" "$game" --headless --mode stage --stage 0
expect_error "bad fixed step" "fixed-dt" "$game" --headless --fixed-dt banana

[ $failures -eq 0 ] && echo "runner: all checks passed"
exit $failures
