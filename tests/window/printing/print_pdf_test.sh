#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
# quilvane --print-pdf with no display at all: a booklet of new puzzles, the
# puzzles of a file, and bad arguments refused with a message and status 1,
# the PDF not written.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$program" "$@"; }
pages() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }

headless --help | grep -q -- '--print-pdf <OUT>' || fail "--help does not tell of --print-pdf"

headless --print-pdf "$work/new.pdf" --count 3 --level easy --per-page 2 --solutions >"$work/new.out"
grep -qx "Wrote 3 puzzles with solutions on 3 pages to $work/new.pdf." "$work/new.out" || fail "new: $(cat "$work/new.out")"
[ "$(pages "$work/new.pdf")" = 3 ] || fail "new puzzles: $(pages "$work/new.pdf") pages"
pdftotext "$work/new.pdf" - | grep -q 'Solution 3 · Easy' || fail "new puzzles: no title of the third solution"

printf '%s\n' '# three puzzles' \
  '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79' \
  '..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..' \
  '9.6.7.4.3...4..2...7..23.1.5.....1...4.2.8.6...3.....5.3.7...5...7..5...4.5.1.7.8' >"$work/three.txt"
headless --print-pdf "$work/file.pdf" --per-page 4 --solutions "$work/three.txt" >"$work/file.out" 2>"$work/file.err"
[ "$(pages "$work/file.pdf")" = 2 ] || fail "file: $(pages "$work/file.pdf") pages"
grep -q 'puzzle 3 has no single solution' "$work/file.err" || fail "file: the puzzle of two solutions passed over in silence"
headless --print-pdf "$work/first.pdf" --count 1 --per-page 1 "$work/three.txt" >/dev/null
[ "$(pages "$work/first.pdf")" = 1 ] || fail "--count 1 of a file: $(pages "$work/first.pdf") pages"

# Each bad command: status 1, its message, no PDF.
refused() {
  local message=$1
  shift
  local status=0
  headless "$@" >/dev/null 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$*: exit status $status"
  grep -qF -- "$message" "$work/err" || fail "$*: said $(cat "$work/err")"
  [ ! -e "$work/bad.pdf" ] || fail "$*: wrote the PDF"
}
refused "Missing value after '--print-pdf'" --print-pdf
refused '--count takes a number from 1 to 100, not “0”' --print-pdf "$work/bad.pdf" --count 0
refused '--per-page takes 1, 2, 4 or 6' --print-pdf "$work/bad.pdf" --per-page 5
refused '--level takes easy, medium, hard or expert' --print-pdf "$work/bad.pdf" --level diabolical
refused '--count goes with --print-pdf OUT.pdf' --count 4
refused 'missing.txt” could not be opened' --print-pdf "$work/bad.pdf" "$work/missing.txt"
refused 'could not be written' --print-pdf "$work/no/such/folder/bad.pdf" --count 1
echo "--print-pdf wrote new puzzles and a file's puzzles without a display, and refused every bad command"
