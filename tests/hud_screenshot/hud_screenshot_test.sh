#!/usr/bin/env bash
# Plays "1_1" by a script in a window under xvfb-run, then checks the frame against the HUD's rects.
set -euo pipefail
game=$1
profile=$2
probe=$3
script=$4
work=$5
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "skipped: xvfb-run is not installed, so no window can be opened here"
  exit 77
fi
cd "$work"
rm -f hud_frame.png rects.txt played.db played.db-wal played.db-shm
# A whole default profile first, as the game writes it, then the tutorial marked as seen.
"$game" --headless --frames 1 --prefs played.db >/dev/null 2>&1
"$profile" played.db
# Mesa's and X's own allocations outlive the process on purpose.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset SDL_VIDEODRIVER
# An authority file of our own: xvfb-run then makes no temporary directory whose clean-up could
# fail under load and replace the exit code with its own (5).
xvfb-run -a -f "$work/xauthority" -s "-screen 0 1280x720x24" "$game" --script "$script" --scene 1_1 --seed 1 \
  --fixed-dt 0.0166667 --prefs played.db | grep -P '^\w+\t' >rects.txt
"$probe" hud_frame.png rects.txt
