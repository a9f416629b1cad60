# A virtual X server of a script's own, shared by the end-to-end tests and the benchmarks: source
# it, then start_virtual_display SCREEN SCRATCH_DIR LOG_FILE (SCREEN as in "1280x1024x24"), or
# start_scratch_display SCREEN. It exports DISPLAY once the server answers; stop "$XVFB_PID" ends
# the server and waits for it.
XVFB_PID=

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

ended() {
  ! kill -0 "$1" 2>/dev/null
}

# Ends a child process and waits until it is gone: a server that is still shutting down when the
# next script's server takes its display number removes that server's socket.
stop() {
  kill "$1" 2>/dev/null || return 0
  wait_until 10 ended "$1" || kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Gives the window the input focus and waits, up to a deadline in seconds, until it has it. (xdotool's
# own "windowfocus --sync" gives up after some seconds and reports success all the same.)
focus_window() {
  xdotool windowfocus "$1" 2>/dev/null || return 1
  wait_until "$2" has_focus "$1"
}

has_focus() {
  [[ $(xdotool getwindowfocus -f 2>/dev/null) == "$1" ]]
}

xdpyinfo_answers() {
  xdpyinfo >/dev/null 2>&1
}

# Fails with a message on standard error when the server does not come up.
start_virtual_display() {
  local screen=$1 displays=$2/display log=$3
  # -displayfd picks a free display and writes its number once the server is ready. -noreset: a
  # server resets when its last client leaves and drops a client still setting up its connection,
  # so a short xdotool call that ends while a program connects made that program fail to connect.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$displays" 2>"$log" &
  XVFB_PID=$!
  wait_until 20 test -s "$displays" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$(head -n1 "$displays")
  wait_until 20 xdpyinfo_answers || { echo "Xvfb on $DISPLAY does not answer" >&2; return 1; }
}

# For a script with nothing else to clean up: makes a scratch directory, SCRATCH, starts the server
# there and, on the script's exit, ends the server and removes the directory.
start_scratch_display() {
  SCRATCH=$(mktemp -d)
  trap 'if [[ -n $XVFB_PID ]]; then stop "$XVFB_PID"; fi; rm -rf "$SCRATCH"' EXIT
  start_virtual_display "$1" "$SCRATCH" /dev/null
}
