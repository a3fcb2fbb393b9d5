#!/usr/bin/env bash
# A windowed run asked for a --screenshot it cannot write, played by hand or by the bot, says so in
# one line and exits 1 rather than reporting success.
set -u
game=$1
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "skipped: xvfb-run is not installed, so no window can be opened here"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Mesa's and X's own allocations outlive the process on purpose; the sanitizer build must not
# count them as the game's leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset SDL_VIDEODRIVER

for run in "plain:--scene 1_1" "bot:--bot"; do
  name=${run%%:*}
  # shellcheck disable=SC2086
  # An authority file of our own: xvfb-run then makes no temporary directory whose clean-up
  # could fail and replace the game's exit code with its own (5).
  xvfb-run -a -f "$work/$name.xauth" -s "-screen 0 1280x720x24" "$game" ${run#*:} --seed 1 --fixed-dt 0.0166667 --frames 5 \
    --prefs "$work/$name.db" --screenshot "$work/missing/$name.png" >"$work/out" 2>"$work/err"
  code=$?
  [ $code -eq 1 ] || fail "$name run with an unwritable screenshot exited $code, expected 1"
  # The sound library's own complaints about a machine without a sound card are not the game's.
  lines=$(grep '^hollowrush: ' "$work/err")
  [ "$(echo "$lines" | grep -c .)" -eq 1 ] || fail "$name run: expected one line, got: $lines"
  echo "$lines" | grep -q "^hollowrush: no screenshot: .*missing/$name.png" || fail "$name run: $lines"
done

[ $failures -eq 0 ] && echo "screenshot failure: all checks passed"
exit $failures
