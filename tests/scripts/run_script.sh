#!/usr/bin/env bash
# Runs one automation script against the scene its first line names ("# scene: NAME"), in a fresh
# store, and passes on the game's exit code and its one failure line.
set -euo pipefail
game=$1
script=$2
scene=$(sed -n '1s/^# scene: *//p' "$script")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(--script "$script" --headless --seed 1 --fixed-dt 0.0166666 --prefs "$work/prefs.db")
if [ -n "$scene" ]; then
  args+=(--scene "$scene")
fi
exec "$game" "${args[@]}"
