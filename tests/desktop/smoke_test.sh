#!/usr/bin/env bash
# Starts the real program on a private X server, finds its window, takes a
# screenshot, and closes it as a window manager would.
set -euo pipefail
program=$1
shot=${2:-$(mktemp --suffix=.png)}
source "$(dirname "$0")/x11_lib.sh"
start_xvfb

"$program" &
pid=$!
window=$(wait_for_sudoku_window)
sleep 0.5  # first paint
import -window "$window" "$shot"
size=$(identify -format '%wx%h' "$shot")
[ "$size" = "594x566" ] || { echo "screenshot is $size, expected 594x566" >&2; exit 1; }
colours=$(convert "$shot" -format '%k' info:)
[ "$colours" -gt 4 ] || { echo "screenshot has only $colours colours" >&2; exit 1; }

close_window "$window"
expect_exit_within "$pid" 2
wait "$pid"
echo "window found, screenshot $shot ($size), closed cleanly"
