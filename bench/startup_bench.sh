#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
# How the program's start compares with a bare Qt window's: both started in
# turn N times on a private X server, each time with fresh settings and data
# folders, and the medians of the time to a mapped window and of the resident
# memory 1.5 s after it shows. A figure, not a pass or fail.
#
#   bench/startup_bench.sh [--kept-game] [PROGRAM [N]]
#       PROGRAM: build/app/quilvane, N: 7. --kept-game starts the program
#       with a kept game, statistics and settings to read, as after a game.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kept_game=false
[ "${1:-}" = --kept-game ] && { kept_game=true; shift; }
program=$(realpath "${1:-$here/../build/app/quilvane}")
runs=${2:-7}
settle_ms=1500

tools=$(mktemp -d)
# The bare window as any Qt program is built, and the probe that times both.
g++ -O2 -fPIC -o "$tools/bare_window" "$here/startup/bare_window.cpp" $(pkg-config --cflags --libs Qt6Widgets)
g++ -O2 -o "$tools/startup_probe" "$here/startup/startup_probe.cpp" -lX11

source "$here/../tests/desktop/x11_lib.sh"
start_xvfb
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$tools"' EXIT

# What a player's folders hold after a game: the game kept, best times and settings.
keep_a_game() {
  local data=$1/.local/share/Quilvane/quilvane config=$1/.config/Quilvane
  mkdir -p "$data" "$config"
  printf '%s\n' '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79' \
    '# Quilvane saved game, format 2' '# time 754' '# level hard' '# entry r1c3 4' '# end' >"$data/last-game.txt"
  printf '%s\n' '# Quilvane statistics, format 1' 'easy 12 9 184 2301' 'medium 3 1 600 600' 'hard 0 0 0 0' \
    'expert 1 0 0 0' >"$data/statistics.txt"
  printf '[search]\nspeed=full-speed\n' >"$config/quilvane.conf"
}

# One start in a scratch home, so no kept game, setting or cache of an
# earlier run plays a part unless asked for; prints "MS KB".
probe() {
  local home
  home=$(mktemp -d)
  mkdir -m 700 "$home/run"
  if $kept_game; then keep_a_game "$home"; fi
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
    XDG_RUNTIME_DIR=$home/run "$tools/startup_probe" "$settle_ms" "$@"
  rm -rf "$home"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$tools/quilvane" >"$tools/bare"
for run in $(seq "$runs"); do
  # Interleaved, each going first in turn, so a change in the machine's load touches both alike.
  if ((run % 2)); then
    probe "$program" >>"$tools/quilvane"
    probe "$tools/bare_window" >>"$tools/bare"
  else
    probe "$tools/bare_window" >>"$tools/bare"
    probe "$program" >>"$tools/quilvane"
  fi
done

q_ms=$(cut -d' ' -f1 "$tools/quilvane" | median)
b_ms=$(cut -d' ' -f1 "$tools/bare" | median)
q_kb=$(cut -d' ' -f2 "$tools/quilvane" | median)
b_kb=$(cut -d' ' -f2 "$tools/bare" | median)
awk -v qm="$q_ms" -v bm="$b_ms" -v qk="$q_kb" -v bk="$b_kb" 'BEGIN {
  printf "startup: quilvane %.0f ms, bare Qt %.0f ms, ratio %.2f; memory: quilvane %.1f MB, bare Qt %.1f MB, ratio %.2f\n",
         qm, bm, qm / bm, qk / 1024, bk / 1024, qk / bk
}'
