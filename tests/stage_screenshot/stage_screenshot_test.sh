#!/usr/bin/env bash
# Plays "1_1" for a few seconds in a window under xvfb-run and checks the screenshot of the wave.
set -euo pipefail
game=$1
profile=$2
probe=$3
work=$4
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "skipped: xvfb-run is not installed, so no window can be opened here"
  exit 77
fi
shot="$work/stage_1_1.png"
prefs="$work/played.db"
rm -f "$shot" "$prefs" "$prefs-wal" "$prefs-shm"
# A whole default profile first, as the game writes it, then the tutorial marked as seen.
"$game" --headless --frames 1 --prefs "$prefs" >/dev/null 2>&1
"$profile" "$prefs"
# Mesa's and X's own allocations outlive the process on purpose; the sanitizer build must not
# count them as the game's leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset SDL_VIDEODRIVER
# An authority file of our own: xvfb-run then makes no temporary directory whose clean-up could
# fail under load and replace the exit code with its own (5).
xvfb-run -a -f "$work/xauthority" -s "-screen 0 1280x720x24" "$game" --scene 1_1 --seed 1 --fixed-dt 0.0166667 \
  --frames 420 --prefs "$prefs" --screenshot "$shot"
"$probe" "$shot" 1280 720
