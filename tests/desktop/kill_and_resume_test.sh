#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
# The real program killed mid-game (kill -9) and started again: it starts
# with an empty grid as always, Ctrl+R brings the game back as it was kept
# after the last edit. Then the same on the player's board, which brings the
# game back at once. The grid is read back through the program's own Save.
set -euo pipefail
program=$1
source "$(dirname "$0")/x11_lib.sh"
start_xvfb
work=$(mktemp -d)
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$work"' EXIT
save_folder "$work"
kept="$XDG_DATA_HOME/Quilvane/quilvane/last-game.txt"

fail() { echo "$*" >&2; exit 1; }

# Waits up to 10 s for the kept game to hold a line.
wait_until_kept() {
  for _ in $(seq 100); do grep -qx -- "$1" "$kept" 2>/dev/null && return 0; sleep 0.1; done
  fail "the kept game never held '$1'"
}

# Starts the program; sets pid and window.
start_program() {
  "$program" &
  pid=$!
  window=$(wait_for_sudoku_window)
}

# Kills the program the moment the kept game holds the line of its last edit.
kill_once_kept() {
  wait_until_kept "$1"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
}

# Checks that a grid saved as $1 holds each of the other arguments' lines.
expect_lines() {
  local file=$work/$1
  shift
  for line in "$@"; do
    grep -qx -- "$line" "$file" || fail "$file lacks '$line': $(cat "$file")"
  done
}

close_program() {
  close_window "$window"
  expect_exit_within "$pid" 2
  wait "$pid"
}

start_program
CLIENT_TOP=$(client_top "$window")
click_at "$window" "$(cell_x 2)" "$(cell_y 2)"
xdotool key 4
click_at "$window" "$(cell_x 80)" "$(cell_y 80)"
xdotool key 9
wait_until_kept "# entry r9c9 9"
click_at "$window" "$(cell_x 40)" "$(cell_y 40)"
xdotool key 5
kill_once_kept "# entry r5c5 5"

start_program
CLIENT_TOP=$(client_top "$window")
click_at "$window" "$(cell_x 0)" "$(cell_y 0)"
save_grid_as "$work" before.txt
[ "$(head -n 1 "$work/before.txt")" = "$(printf '%.0s.' $(seq 81))" ] || fail "the program did not start with an empty grid"
grep -q '^# entry' "$work/before.txt" && fail "the program did not start with an empty grid"
xdotool key ctrl+r
sleep 0.3
save_grid_as "$work" resumed.txt
expect_lines resumed.txt "# entry r1c3 4" "# entry r5c5 5" "# entry r9c9 9"
close_program
echo "killed mid-game, started with an empty grid, Ctrl+R brought the game back"

# The player's board, chosen last time, carries on at once; its selection
# starts in row 1, column 1.
conf="$XDG_CONFIG_HOME/Quilvane/quilvane.conf"
# The board is written only when it changes, so there may be no line to edit yet.
sed -i '/^board=/d' "$conf"
if grep -q '^\[view\]$' "$conf"; then
  sed -i 's/^\[view\]$/[view]\nboard=player/' "$conf"
else
  printf '\n[view]\nboard=player\n' >>"$conf"
fi
grep -qx 'board=player' "$conf" || fail "no board setting to change in $conf"
start_program
xdotool windowfocus --sync "$window"
xdotool key 7
kill_once_kept "# entry r1c1 7"

start_program
xdotool windowfocus --sync "$window"
save_grid_as "$work" player.txt
expect_lines player.txt "# entry r1c1 7" "# entry r1c3 4" "# entry r5c5 5" "# entry r9c9 9"
close_program
echo "killed mid-game on the player's board, started again: the game came back at once"
