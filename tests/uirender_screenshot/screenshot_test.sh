#!/usr/bin/env bash
# Draws the five-language canvas in a window under xvfb-run and checks that every text has ink.
set -euo pipefail
probe=$1
work=$2
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "skipped: xvfb-run is not installed, so no window can be opened here"
  exit 77
fi
# Mesa's and X's own allocations outlive the process on purpose.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset SDL_VIDEODRIVER
# An authority file of our own: xvfb-run then makes no temporary directory whose clean-up could
# fail under load and replace the exit code with its own (5).
xvfb-run -a -f "$work/xauthority" -s "-screen 0 1280x720x24" "$probe" "$work/ui_languages.png"
