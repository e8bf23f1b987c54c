#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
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
import -window "$window" "$shot"
size=$(identify -format '%wx%h' "$shot")
top=$(client_top "$window")
# The client area, 594 x 566, with the menu bar above it and the status line below.
[ "$(identify -format '%w' "$shot")" = 594 ] || { echo "screenshot is $size, expected 594 wide" >&2; exit 1; }
[ -n "$top" ] && [ "$top" -gt 10 ] || { echo "no menu bar above the client area (top: '$top')" >&2; exit 1; }
[ "$(identify -format '%h' "$shot")" -gt $((top + 566 + 10)) ] || { echo "no status line below the client area ($size)" >&2; exit 1; }
colours=$(convert "$shot" -format '%k' info:)
[ "$colours" -gt 4 ] || { echo "screenshot has only $colours colours" >&2; exit 1; }

close_window "$window"
expect_exit_within "$pid" 2
wait "$pid"
echo "window found, screenshot $shot ($size), closed cleanly"
