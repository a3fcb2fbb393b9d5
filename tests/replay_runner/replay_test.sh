#!/usr/bin/env bash
# Records a scripted stage game through the game binary and replays it: the replay must match
# every hash. Then the recording without its first shot must be reported diverged in one line, a
# damaged file refused in one line, the save service's token kept out of the recording (which
# still replays without it), a bot's survival game chosen with --mode replays too, and
# --replay refuses a second source of the run's settings.
set -u
game=$1
tool=$2
script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Lines other than the game's informational and warning log lines.
problems() { grep -v '^\[[IDW]\] ' "$1"; }

# A profile past the in-game tutorial, made the way the game makes one.
"$game" --headless --frames 1 --prefs "$work/prefs.db" >/dev/null 2>&1 || fail "could not make a store"
for step in 0 1 2 3 4; do
  "$tool" prefs set "Tutorial_Check$step" int 1 --prefs "$work/prefs.db" >/dev/null || fail "prefs set"
done
token=device-token-that-opens-the-account
"$tool" prefs set Cloud_Token string "$token" --prefs "$work/prefs.db" >/dev/null || fail "prefs set token"

"$game" --script "$script" --scene 1_1 --seed 5 --fixed-dt 0.0166666 --prefs "$work/prefs.db" \
  --record "$work/run.replay" >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 0 ] || fail "recorded run exited $code: $(problems "$work/err")"
tail -n 1 "$work/run.replay" | grep -q '^{"end":[0-9]*}$' || fail "the recording has no end line"
hashes=$(grep -c '"hash":' "$work/run.replay")
[ "$hashes" -ge 20 ] || fail "expected a hash every 60 frames of a 20 s run, found $hashes"
cp "$work/prefs.db" "$work/prefs-before.db"
grep -q -e "$token" -e Cloud_Token "$work/run.replay" && fail "the recording holds the save service's token"

"$game" --replay "$work/run.replay" >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 0 ] || fail "replay exited $code: $(problems "$work/err")"
[ -z "$(problems "$work/err")" ] || fail "replay printed: $(problems "$work/err")"
grep -q '"scene":"1_1"' "$work/out" || fail "replay did not run scene 1_1: $(cat "$work/out")"
cmp -s "$work/prefs.db" "$work/prefs-before.db" || fail "the replay changed the recording's store file"

# The first press on the fire button (the right half of the 1280-pixel screen) taken out.
press=$(grep -n '"type":"down","finger":0' "$work/run.replay" | head -n 1 | cut -d: -f1)
press_frame=$(sed -n "${press}s/^{\"frame\":\([0-9]*\).*/\1/p" "$work/run.replay")
sed "${press}d" "$work/run.replay" >"$work/changed.replay"
"$game" --replay "$work/changed.replay" >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 1 ] || fail "changed replay exited $code, expected 1"
lines=$(problems "$work/err")
[ "$(echo "$lines" | grep -c .)" -eq 1 ] || fail "changed replay: expected one line, got: $lines"
frame=$(echo "$lines" | sed -n 's/^hollowrush: replay diverged at frame \([0-9]*\): expected [0-9a-f]\{16\}, got [0-9a-f]\{16\}$/\1/p')
if [ -z "$frame" ]; then
  fail "changed replay: unexpected line: $lines"
elif [ "$frame" -lt "$press_frame" ]; then
  fail "changed replay diverged at frame $frame, before the removed press at frame $press_frame"
fi

# A game chosen with --mode and --stage is kept in the recording and chosen again by the replay:
# a bot's survival game, where the bot's own touches are what is recorded.
"$game" --bot --headless --mode survival --frames 900 --seed 9 --prefs "$work/prefs.db" \
  --record "$work/survival.replay" >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 0 ] || fail "recorded bot run exited $code: $(problems "$work/err")"
grep -q '"start":{"mode":"survival","bot":"true"}' "$work/survival.replay" ||
  fail "the recording does not keep the mode: $(head -c 300 "$work/survival.replay" | tail -c 120)"
grep -q '"events"' "$work/survival.replay" || fail "the bot's touches were not recorded"
"$game" --replay "$work/survival.replay" >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 0 ] || fail "survival replay exited $code: $(problems "$work/err")"
grep -q '"scene":"Survival"' "$work/out" || fail "survival replay ran: $(cat "$work/out")"

head -n 3 "$work/run.replay" >"$work/cut.replay"
"$game" --replay "$work/cut.replay" >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 2 ] || fail "cut replay exited $code, expected 2"
grep -q "has no end line" "$work/err" || fail "cut replay: $(cat "$work/err")"
[ "$(problems "$work/err" | grep -c .)" -eq 1 ] || fail "cut replay: expected one line: $(cat "$work/err")"

for option in "--seed 3" "--weapon 15100"; do
  # shellcheck disable=SC2086 # the option and its value
  "$game" --replay "$work/run.replay" $option >"$work/out" 2>"$work/err"
  code=$?
  [ $code -eq 2 ] || fail "--replay with $option exited $code, expected 2"
  grep -q -- "--replay takes the scene" "$work/err" || fail "--replay with $option: $(cat "$work/err")"
done

[ $failures -eq 0 ] && echo "replay: all checks passed"
exit $failures
