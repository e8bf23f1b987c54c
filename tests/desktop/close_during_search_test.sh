#!/usr/bin/env bash
# Closing the window in the middle of a long search ends the process at once.
set -euo pipefail
program=$1
source "$(dirname "$0")/x11_lib.sh"
start_xvfb

# anti_brute_force: hundreds of millions of steps, so the search is surely still running
puzzle="..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9"
"$program" &
pid=$!
window=$(wait_for_sudoku_window)
type_puzzle "$window" "$puzzle"
click_at "$window" $VALIDATE_XY
click_at "$window" $SOLVE_XY
sleep 0.3
before=$(cpu_ticks "$pid")
sleep 0.3
after=$(cpu_ticks "$pid")
[ "$after" -gt "$before" ] || { echo "no search seems to be running" >&2; exit 1; }

close_window "$window"
expect_exit_within "$pid" 1
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit status $status" >&2; exit 1; }
echo "search was running (cpu ticks $before -> $after); window closed; process ended with status 0"
