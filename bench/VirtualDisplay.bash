# Shared by the benchmark scripts: source it, then call start_virtual_display with a screen size
# ("1280x1024x24") and a scratch directory. It starts an X server of its own on a free display,
# exports DISPLAY, and ends the server when the script exits.
XVFB_PID=
stop_virtual_display() {
  [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null || true
}

start_virtual_display() {
  local screen=$1 scratch=$2
  # -displayfd picks a free display and writes its number once the server is ready; -noreset keeps
  # the server up between runs, when no client is connected.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 200); do
    [[ -s $scratch/display ]] && break
    sleep 0.05
  done
  [[ -s $scratch/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$scratch/display")
}
