# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers

# Helpers for driving the real program on a private X server. Source it.

# Starts Xvfb on a free display and exports DISPLAY; the server ends with the
# shell. The program's settings and data (the kept game, the statistics) go
# to scratch folders that end with it too. $1: the screen's size, 1024x768
# unless given.
start_xvfb() {
  local size=${1:-1024x768}
  XDG_CONFIG_HOME=$(mktemp -d)
  XDG_DATA_HOME=$(mktemp -d)
  export XDG_CONFIG_HOME XDG_DATA_HOME
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  # -noreset: a server that resets when its last client goes refuses the
  # next program started straight after.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
  XVFB_PID=$!
  local number
  read -r number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$number"
  unset QT_QPA_PLATFORM
  trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"' EXIT
}

# Saves a choice of "Search" > "Speed" (watch-every-try, gradual, full-speed)
# for the program's next start.
save_speed() {
  mkdir -p "$XDG_CONFIG_HOME/Quilvane"
  printf '[search]\nspeed=%s\n' "$1" >"$XDG_CONFIG_HOME/Quilvane/quilvane.conf"
}

# Prints "x y width height" of window $1 on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                            /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# Prints the id of the window titled $1 once it is mapped and painted
# (gives up after 20 s).
wait_for_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      sleep 0.3  # first paint
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "no window titled $1 appeared" >&2
  return 1
}

wait_for_sudoku_window() { wait_for_window SUDOKU; }

# Draws a 9 x 9 grid holding an 81-character puzzle ('.' for empty) into
# picture file $1, as a screenshot of another program would show it.
draw_grid_picture() {
  local file=$1 puzzle=$2 i at
  local args=(-size 408x408 xc:white -fill none -stroke black)
  for i in $(seq 0 9); do
    at=$((24 + 40 * i))
    args+=(-strokewidth $((i % 3 == 0 ? 3 : 1)) -draw "line $at,24 $at,384" -draw "line 24,$at 384,$at")
  done
  args+=(-stroke none -fill black -font DejaVu-Sans -pointsize 26)
  for i in $(seq 0 80); do
    [ "${puzzle:i:1}" = . ] && continue
    args+=(-annotate "+$((36 + 40 * (i % 9)))+$((54 + 40 * (i / 9)))" "${puzzle:i:1}")
  done
  convert "${args[@]}" "$file"
}

# The first row of the window, from the top, in the client area's background
# colour: where the client area begins, below the menu bar. click_at needs it
# in CLIENT_TOP:  CLIENT_TOP=$(client_top "$window")
client_top() {
  import -window "$1" png:- | convert - -crop 1x200+2+0 txt:- | awk -F'[,:]' '/#C0FFFF/ && !found { print $2; found = 1 }'
}

# Clicks at a point given in the client area's pixels.
click_at() { xdotool mousemove --window "$1" "$2" $(($3 + CLIENT_TOP)) click 1; }

# Cell centres and button centres in client-area pixels.
cell_x() { echo $((104 + 48 * ($1 % 9))); }
cell_y() { echo $((108 + 40 * ($1 / 9))); }
VALIDATE_XY="408 479"
SOLVE_XY="408 511"

# Types an 81-character puzzle ('.' for empty) into the cells, clicking each given's cell.
type_puzzle() {
  local window=$1 puzzle=$2 index
  for index in $(seq 0 80); do
    local c=${puzzle:$index:1}
    [ "$c" = "." ] && continue
    click_at "$window" "$(cell_x "$index")" "$(cell_y "$index")"
    xdotool key "$c"
  done
}

# Saves the grid with Ctrl+S under a bare file name (the save dialog must
# open in the folder wanted: see save_folder) and waits for the file.
save_grid_as() {
  local folder=$1 name=$2
  xdotool key ctrl+s
  sleep 0.8
  xdotool type --delay 30 "$name"
  xdotool key Return
  for _ in $(seq 50); do [ -s "$folder/$name" ] && return 0; sleep 0.1; done
  echo "the grid was not saved as $folder/$name" >&2
  return 1
}

# Makes the program's open and save dialogs start in folder $1.
save_folder() {
  mkdir -p "$XDG_CONFIG_HOME/Quilvane"
  printf '[files]\nfolder=%s\n' "$1" >>"$XDG_CONFIG_HOME/Quilvane/quilvane.conf"
}

# Asks the window to close, as a window manager's close button does.
close_window() { python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$1"; }

# Waits up to $2 seconds for process $1 to end; fails if it is still there.
expect_exit_within() {
  local pid=$1 limit=$2 waited=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.05
    waited=$((waited + 1))
    if [ $waited -ge $((limit * 20)) ]; then
      echo "process $pid still running after ${limit}s" >&2
      return 1
    fi
  done
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
