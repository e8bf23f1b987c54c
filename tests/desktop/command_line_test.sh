#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
# The command line of the real program: --help and --version, a puzzle given
# as text, a puzzle file, and a path that cannot be read. What the grid holds
# is read back through the program's own Save, driven by keys.
set -euo pipefail
program=$1
source "$(dirname "$0")/x11_lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "$*" >&2; exit 1; }

QT_QPA_PLATFORM=offscreen "$program" --version | grep -qx 'quilvane [0-9.]*' || fail "--version"
QT_QPA_PLATFORM=offscreen "$program" --help | grep -q 'FILE | PUZZLE' || fail "--help"

# The desktop's language chooses, the first shipped one of LANGUAGE's list;
# English first, or the C locale alone, leaves every text as written.
help_line() { env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE QT_QPA_PLATFORM=offscreen "$@" "$program" --help | sed -n 2p; }
[ "$(help_line LANGUAGE=de)" = "Sudoku-Rätsel (9 × 9) eingeben, prüfen und lösen." ] || fail "--help in German"
[ "$(help_line LANGUAGE=nb:fr LANG=C.UTF-8)" = "Saisir, vérifier et résoudre des grilles de sudoku 9 × 9." ] ||
  fail "--help in French after a language not shipped"
[ "$(help_line LANG=pt_BR.UTF-8)" = "Digite, confira e resolva jogos de sudoku 9 × 9." ] || fail "--help in Portuguese"
[ "$(help_line LANGUAGE=en:de)" = "Enter, check and solve 9 x 9 Sudoku puzzles." ] || fail "--help in English first"
[ "$(help_line LC_ALL=C)" = "Enter, check and solve 9 x 9 Sudoku puzzles." ] || fail "--help in the C locale"

# With no display at all: --help and --version still answer; anything else
# ends at once with a message and a non-zero exit, a pipe included.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" "$@"; }
headless --version | grep -qx 'quilvane [0-9.]*' || fail "--version without a display"
headless --help | grep -q 'FILE | PUZZLE' || fail "--help without a display"
mkfifo "$work/pipe.txt"
status=0
headless "$work/pipe.txt" 2>"$work/pipe.err" || status=$?
[ "$status" -eq 1 ] || fail "a pipe without a display: exit status $status"
grep -q 'pipe.txt.* is a named pipe' "$work/pipe.err" || fail "a pipe without a display: $(cat "$work/pipe.err")"
status=0
headless "$work/missing.txt" 2>"$work/headless.err" || status=$?
[ "$status" -eq 1 ] || fail "a missing file without a display: exit status $status"
grep -q 'missing.txt.* could not be opened' "$work/headless.err" || fail "a missing file without a display"

start_xvfb
trap 'rm -rf "$work"; kill $XVFB_PID 2>/dev/null; rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"' EXIT
# Save dialogs open in the work folder, so a bare file name is enough.
save_folder "$work"

puzzle="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"

# Starts the program with $1, saves the grid as $2 with Ctrl+S, quits; the
# program's standard error goes to $work/$2.err.
run_and_save() {
  "$program" "$1" 2>"$work/$2.err" &
  local pid=$!
  local window
  window=$(wait_for_sudoku_window)
  CLIENT_TOP=$(client_top "$window")
  local box
  box=$(xdotool search --onlyvisible --name '^Quilvane$' 2>/dev/null | head -n 1 || true)
  if [ -n "$box" ]; then  # a message about the argument: read it, then dismiss it
    xdotool windowfocus --sync "$box" key Return
    sleep 0.3
  fi
  click_at "$window" "$(cell_x 80)" "$(cell_y 80)"
  save_grid_as "$work" "$2"
  click_at "$window" $QUIT_XY
  expect_exit_within "$pid" 2
  wait "$pid"
}
QUIT_XY="484 543"

first_line() { head -n 1 "$work/$1"; }

run_and_save "$puzzle" text.txt
[ "$(first_line text.txt)" = "$puzzle" ] || fail "puzzle as text: saved $(first_line text.txt)"

printf '%s\n' "5 3 . | . 7 . | . . ." "6 . . | 1 9 5 | . . ." ". 9 8 | . . . | . 6 ." "------+-------+------" \
  "8 . . | . 6 . | . . 3" "4 . . | 8 . 3 | . . 1" "7 . . | . 2 . | . . 6" "------+-------+------" \
  ". 6 . | . . . | 2 8 ." ". . . | 4 1 9 | . . 5" ". . . | . 8 . | . 7 9" >"$work/grid.txt"
run_and_save "$work/grid.txt" file.txt
[ "$(first_line file.txt)" = "$puzzle" ] || fail "puzzle file: saved $(first_line file.txt)"

run_and_save "$work/missing.txt" missing.txt
[ "$(first_line missing.txt)" = "$(printf '%.0s.' $(seq 81))" ] || fail "unreadable path: the grid is not empty"
grep -q 'missing.txt.* could not be opened' "$work/missing.txt.err" || fail "unreadable path: nothing on standard error"
echo "--help, --version (with and without a display), a puzzle as text, a puzzle file, a pipe and an unreadable path all behaved"
