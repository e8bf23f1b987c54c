# Helpers for driving the real program on a private X server. Source it.

# Starts Xvfb on a free display and exports DISPLAY; the server ends with the shell.
start_xvfb() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  XVFB_PID=$!
  local number
  read -r number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$number"
  unset QT_QPA_PLATFORM
  trap 'kill $XVFB_PID 2>/dev/null' EXIT
}

# Prints the id of the window titled SUDOKU once it is mapped (gives up after 20 s).
wait_for_sudoku_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name '^SUDOKU$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window titled SUDOKU appeared" >&2
  return 1
}

# Clicks at a point given in the window's own pixels.
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Cell centres and button centres in window pixels.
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
