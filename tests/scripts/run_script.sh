#!/usr/bin/env bash
# Runs one automation script against the scene its first line names ("# scene: NAME"), in a fresh
# store, and passes on the game's exit code and its one failure line. Lines "# pref: KEY KIND VALUE"
# start it instead on a complete default profile with those keys changed (made with the tool, the
# third argument), so a script can start where a player has got to.
set -euo pipefail
game=$1
script=$2
tool=${3:-}
scene=$(sed -n '1s/^# scene: *//p' "$script")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefs=$(sed -n 's/^# pref: *//p' "$script")
if [ -n "$prefs" ]; then
  [ -n "$tool" ] || { echo "run_script.sh: $script sets prefs but no tool was given" >&2; exit 2; }
  # A complete default profile first, as the game's first start would make it, then the changes.
  "$tool" prefs init --prefs "$work/prefs.db" >/dev/null
fi
while read -r key kind value; do
  [ -n "$key" ] || continue
  # TODAY is the day of the month now, for records kept by the day (the attendance).
  [ "$value" = TODAY ] && value=$(date +%-d)
  "$tool" prefs set "$key" "$kind" "$value" --prefs "$work/prefs.db" >/dev/null
done <<<"$prefs"
args=(--script "$script" --headless --seed 1 --fixed-dt 0.0166666 --prefs "$work/prefs.db")
if [ -n "$scene" ]; then
  args+=(--scene "$scene")
fi
exec "$game" "${args[@]}"
