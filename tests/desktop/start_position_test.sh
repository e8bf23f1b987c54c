#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
# Where the real program's window first shows: centred on the screen and
# wholly on it, for each board, at 100% and 150% scale. Prints the sizes.
set -euo pipefail
program=$1
source "$(dirname "$0")/x11_lib.sh"

fail() { echo "$*" >&2; exit 1; }

# Starts the program on a fresh screen of size $1 at scale $2 with board $3,
# and checks that its window is centred (to a logical pixel) and inside the screen.
check_start() {
  local screen=$1 scale=$2 board=$3
  start_xvfb "$screen"
  mkdir -p "$XDG_CONFIG_HOME/Quilvane"
  printf '[view]\nboard=%s\n' "$board" >"$XDG_CONFIG_HOME/Quilvane/quilvane.conf"
  QT_SCALE_FACTOR=$scale "$program" &
  local pid=$!
  local window x y w h
  window=$(wait_for_sudoku_window)
  read -r x y w h < <(window_geometry "$window")
  local sw=${screen%x*} sh=${screen#*x}
  echo "$board board at scale $scale on $screen: window ${w}x${h} at ($x, $y)"
  close_window "$window"
  expect_exit_within "$pid" 2
  wait "$pid"
  kill "$XVFB_PID" 2>/dev/null || true
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] ||
    fail "the window is not wholly on the screen"
  # Qt places windows in logical pixels: at scale 1.5 one of them is two on the screen.
  local slack=1
  [ "$scale" = 1 ] || slack=2
  local dx=$((x - (sw - w) / 2)) dy=$((y - (sh - h) / 2))
  [ "${dx#-}" -le "$slack" ] && [ "${dy#-}" -le "$slack" ] || fail "the window is off centre by ($dx, $dy)"
}

check_start 1280x1024 1 classic
check_start 1280x1024 1.5 classic
check_start 1366x768 1 player
check_start 1366x768 1.5 player
check_start 1280x1024 1.5 player
echo "centred and on the screen in every case"
