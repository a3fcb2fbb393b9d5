#!/usr/bin/env bash
# Renders Engine_Demo for a few frames in a window under xvfb-run and checks the screenshot.
set -euo pipefail
game=$1
probe=$2
work=$3
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "skipped: xvfb-run is not installed, so no window can be opened here"
  exit 77
fi
shot="$work/engine_demo.png"
rm -f "$shot"
# Mesa's and X's own allocations outlive the process on purpose; the sanitizer build must not
# count them as the game's leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset SDL_VIDEODRIVER
# An authority file of our own: xvfb-run then makes no temporary directory whose clean-up could
# fail under load and replace the exit code with its own (5).
xvfb-run -a -f "$work/xauthority" -s "-screen 0 1280x720x24" "$game" --scene Engine_Demo --seed 1 --fixed-dt 0.0166667 \
  --frames 30 --prefs "$work/prefs.db" --screenshot "$shot"
"$probe" "$shot" 1280 720
