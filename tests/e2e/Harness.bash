# Shared steps of the end-to-end scripts: source it with the program and an output directory as
# "$1" and "$2". It starts an X server of its own on a free display, with the screen XVFB_SCREEN
# when the script sets it, and gives helpers that wait with a deadline instead of sleeping.
set -euo pipefail

BRISKO=$(realpath "$1")
OUTPUT=$2
rm -rf "$OUTPUT"
mkdir -p "$OUTPUT/work"
WORK=$OUTPUT/work
PROGRAM_PID=
XVFB_PID=
# The program must show on the X server, whatever platform the caller's environment names.
export QT_QPA_PLATFORM=xcb

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Ends a child process and waits until it is gone: a server that is still shutting down when the
# next script's server takes its display number removes that server's socket.
stop() {
  kill "$1" 2>/dev/null || return 0
  wait_until 10 bash -c "! kill -0 $1 2>/dev/null" || kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

cleanup() {
  if [[ -n $PROGRAM_PID ]]; then stop "$PROGRAM_PID"; fi
  if [[ -n $XVFB_PID ]]; then stop "$XVFB_PID"; fi
}
trap cleanup EXIT

# Waits, up to a deadline in seconds, until the command succeeds.
wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

start_x() {
  local displays=$OUTPUT/display
  # -displayfd picks a free display and writes its number once the server is ready. -noreset: a
  # server resets when its last client leaves and drops a client still setting up its connection,
  # so a short xdotool call that ends while the program connects made the program fail to connect.
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$displays" 2>"$OUTPUT/xvfb.log" &
  XVFB_PID=$!
  wait_until 20 test -s "$displays" || fail "Xvfb did not start"
  export DISPLAY=:$(head -n1 "$displays")
  wait_until 20 xdpyinfo_answers || fail "Xvfb on $DISPLAY does not answer"
}

xdpyinfo_answers() {
  xdpyinfo >/dev/null 2>&1
}

# Starts the program in the working directory and waits for its window; sets WINDOW. The program
# gets every signal at its default, as a desktop session starts it: a background job of a script
# would otherwise inherit SIGINT ignored.
start_program() {
  (cd "$WORK" && exec env --default-signal "$BRISKO" >>"$OUTPUT/program.log" 2>&1) &
  PROGRAM_PID=$!
  wait_until 30 find_window "^$1\$" || fail "no window named $1; the program wrote: $(tail -n5 "$OUTPUT/program.log")"
  xdotool windowfocus --sync "$WINDOW"
}

find_window() {
  WINDOW=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
  [[ -n $WINDOW ]]
}

# Sets X, Y, WIDTH and HEIGHT of the window.
window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
}

click_at() {
  xdotool mousemove "$1" "$2" click "$3"
}

keys() {
  xdotool key --clearmodifiers --delay 100 "$@"
}

screenshot() {
  import -window root "$OUTPUT/$1.png"
}

# Waits for the program to end and checks that it ended with exit code 0.
expect_clean_exit() {
  wait_until 20 bash -c "! kill -0 $PROGRAM_PID 2>/dev/null" || fail "the program did not end"
  local status=0
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=
  ((status == 0)) || fail "the program ended with exit code $status"
}

expect_file_bytes() {
  cmp "$1" <(printf '%s' "$2") || fail "$1 holds $(cat "$1"), expected $2"
}

start_x
