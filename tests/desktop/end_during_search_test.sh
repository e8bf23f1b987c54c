#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
# Closing the window, or clicking QUIT, in the middle of a long search ends
# the process at once.
set -euo pipefail
program=$1
source "$(dirname "$0")/x11_lib.sh"
start_xvfb
save_speed full-speed  # the search must be busy at once for the CPU check below

# anti_brute_force: hundreds of millions of steps, so the search is surely still running
puzzle="..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9"
QUIT_XY="484 543"  # in the client area

# Starts the program, sets a search going, then ends it the way $1 says.
search_then() {
  local how=$1
  "$program" &
  local pid=$!
  local window
  window=$(wait_for_sudoku_window)
  CLIENT_TOP=$(client_top "$window")
  type_puzzle "$window" "$puzzle"
  click_at "$window" $VALIDATE_XY
  click_at "$window" $SOLVE_XY
  sleep 0.3
  local before after
  before=$(cpu_ticks "$pid")
  sleep 0.3
  after=$(cpu_ticks "$pid")
  [ "$after" -gt "$before" ] || { echo "no search seems to be running" >&2; return 1; }

  case $how in
    close) close_window "$window" ;;
    quit) click_at "$window" $QUIT_XY ;;
  esac
  expect_exit_within "$pid" 1
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "exit status $status" >&2; return 1; }
  echo "$how: search was running (cpu ticks $before -> $after); process ended with status 0 within 1 s"
}

search_then close
search_then quit
