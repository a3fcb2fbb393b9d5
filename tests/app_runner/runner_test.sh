#!/usr/bin/env bash
# Runs the game headless, starts it as a player would (with a display and without one), then with
# each kind of bad store or asset root, and checks that each bad case gives exactly one error line
# and a non-zero exit, never a crash.
set -u
game=$1
tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$game" --headless --frames 120 --fixed-dt 0.016666 --seed 1 --prefs "$work/prefs.db" >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 0 ] || fail "headless run exited $code: $(cat "$work/err")"
grep -q '"frames":120' "$work/out" || fail "headless run did not report 120 frames: $(cat "$work/out")"
[ -s "$work/prefs.db" ] || fail "the store file was not created"
# A game's run ends with one JSON line of the stage controller's figures (docs/automation.md).
"$game" --headless --mode stage --stage 1 --frames 120 --fixed-dt 0.016666 --seed 1 --prefs "$work/game.db" \
  >"$work/out" 2>"$work/err" || fail "headless stage run exited $?: $(cat "$work/err")"
summary=$(tail -1 "$work/out")
for field in '"scene":"1_1"' '"mode":"stage"' '"state":"GAME_' '"stage":1' '"wave":' '"kills":' '"head_shots":' \
  '"score":' '"rank":' '"player_health":' '"live_zombies":' '"frames":120' '"time":2'; do
  case $summary in *"$field"*) ;; *) fail "the summary line lacks $field: $summary" ;; esac
done

# A plain start is a launch: the first scene, then (a new player's device is not Korean) the main
# menu, on the player's own store; a recording of it starts in the first scene too.
"$game" --headless --frames 5 --fixed-dt 0.016666 --seed 1 --prefs "$work/new.db" --record "$work/new.replay" \
  >"$work/out" 2>"$work/err" || fail "plain start exited $?: $(cat "$work/err")"
grep -q '"scene":"First"' "$work/out" || fail "a plain start does not begin in the first scene: $(cat "$work/out")"
head -1 "$work/new.replay" | grep -q '"scene":"First"' ||
  fail "a plain start's recording does not start in the first scene: $(head -1 "$work/new.replay")"
"$game" --headless --frames 400 --fixed-dt 0.016666 --seed 1 --prefs "$work/new.db" >"$work/out" 2>"$work/err" ||
  fail "plain start exited $?: $(cat "$work/err")"
grep -q '"scene":"0_MainMenu"' "$work/out" || fail "a plain start did not reach the main menu: $(cat "$work/out")"

# Without a display (an empty DISPLAY is none) the plain start says it runs the demo instead, the
# bot plays stage 1 headless and its result is printed; the player's own store is never touched.
mkdir "$work/home"
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY= HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
  "$game" >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 0 ] || fail "the run without a display exited $code: $(cat "$work/err")"
head -1 "$work/out" | grep -q "no display.*running the headless demo instead" ||
  fail "the run without a display does not say it runs the demo: $(head -1 "$work/out")"
grep -Eq '^\{"scene":"1_1",.*"kills":[1-9].*"bot":\{"cleared":(true|false),' "$work/out" ||
  fail "the demo printed no summary with kills and the bot's figures: $(cat "$work/out")"
[ -z "$(find "$work/home" -mindepth 1 -print -quit)" ] ||
  fail "the demo wrote a store of its own: $(find "$work/home" -mindepth 1)"

# The bot plays on a throwaway store without --prefs, and with one it sets only the tutorial
# steps play needs (0 to 4, as the in-game tutorial does); the menu's pages stay as they were.
# It plays stage 1 to its result and says so when that comes before --frames.
mkdir "$work/bothome"
HOME="$work/bothome" XDG_DATA_HOME="$work/bothome/data" "$game" --bot --headless --seed 1 --fixed-dt 0.016666 \
  --frames 20 >"$work/out" 2>"$work/err" || fail "bot run without --prefs exited $?: $(cat "$work/err")"
[ -z "$(find "$work/bothome" -mindepth 1 -print -quit)" ] ||
  fail "the bot run without --prefs wrote a store: $(find "$work/bothome" -mindepth 1)"
"$game" --bot --headless --seed 1 --fixed-dt 0.016666 --frames 100000 --prefs "$work/bot.db" \
  >"$work/out" 2>"$work/err" || fail "bot run on stage 1 exited $?: $(cat "$work/err")"
grep -q '^hollowrush: the bot left the game after [0-9]* frames, before the 100000 of --frames$' "$work/err" ||
  fail "a bot run shorter than --frames does not say so: $(cat "$work/err")"
flags=$("$tool" prefs dump --prefs "$work/bot.db" | grep '^Tutorial_Check' | sort -V | cut -f3 | tr -d '\n')
[ "$flags" = "111110000000000" ] || fail "the bot's tutorial flags 0-14 are $flags, expected 111110000000000"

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
expect_error "safe area of three insets" "safe-area" "$game" --headless --safe-area 10,0,10
expect_error "negative safe-area inset" "safe-area" "$game" --headless --safe-area 10,-1,10,0

# A notched screen's insets go into a recording, so its replay lays the screen out the same way.
"$game" --headless --frames 5 --fixed-dt 0.016666 --seed 1 --mode stage --stage 1 --safe-area 80,0,80,24 \
  --prefs "$work/notch.db" --record "$work/notch.replay" >"$work/out" 2>"$work/err" ||
  fail "a run with --safe-area exited $?: $(cat "$work/err")"
head -1 "$work/notch.replay" | grep -q '"safe_area":"80,0,80,24"' ||
  fail "the recording does not keep the safe area: $(head -1 "$work/notch.replay")"
"$game" --replay "$work/notch.replay" >"$work/out" 2>"$work/err" ||
  fail "the replay of a run with --safe-area exited $?: $(cat "$work/err")"
# A trial's weapon goes into its recording too; the replay plays that gun, not the fallback a start
# without --weapon would choose (which would diverge at the first hash: the gun is hashed).
"$game" --headless --frames 70 --fixed-dt 0.016666 --seed 1 --mode trial --weapon 15100 \
  --prefs "$work/trial.db" --record "$work/trial.replay" >"$work/out" 2>"$work/err" ||
  fail "a trial run with --weapon exited $?: $(cat "$work/err")"
head -1 "$work/trial.replay" | grep -q '"weapon":"15100"' ||
  fail "the recording does not keep the trial weapon: $(head -1 "$work/trial.replay")"
"$game" --replay "$work/trial.replay" >"$work/out" 2>"$work/err" ||
  fail "the replay of a trial run with --weapon exited $?: $(cat "$work/err")"
expect_error "no frames" "\-\-frames needs a count of frames from 1" "$game" --headless --frames 0
expect_error "script that is a directory" "is a directory" "$game" --script "$work" --prefs "$work/prefs.db"
printf '{"do":"wait_frames","frames":-5}\n' >"$work/negative.jsonl"
expect_error "negative wait" "must be a whole number from 0" \
  "$game" --script "$work/negative.jsonl" --headless --prefs "$work/prefs.db"
expect_error "headless screenshot" "\-\-screenshot needs a window" \
  "$game" --headless --frames 5 --screenshot "$work/shot.png" --prefs "$work/prefs.db"
expect_error "bot with a script" "\-\-bot and \-\-script" "$game" --bot --script "$work/bad.jsonl" --headless

# The tool: no command is its usage and exit 2; options go before or after the command; a
# read-only command on a missing store says so, exits 1 and makes no file.
"$tool" >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 2 ] || fail "the tool without a command exited $code, expected 2"
grep -q "^usage: hollowrush-tool" "$work/err" || fail "the tool without a command printed no usage: $(cat "$work/err")"
"$tool" --prefs "$work/absent.db" prefs dump >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 1 ] || fail "prefs dump of a missing store exited $code, expected 1"
[ "$(cat "$work/err")" = "no store at $work/absent.db" ] || fail "prefs dump of a missing store said: $(cat "$work/err")"
[ ! -e "$work/absent.db" ] || fail "prefs dump made a store at $work/absent.db"
"$tool" --prefs "$work/bot.db" prefs dump | grep -q '^Player_Data_Check	int	1$' ||
  fail "prefs dump with --prefs before the command did not read the store"

[ $failures -eq 0 ] && echo "runner: all checks passed"
exit $failures
