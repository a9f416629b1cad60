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
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/VirtualDisplay.bash"
# The program must show on the X server, whatever platform the caller's environment names.
export QT_QPA_PLATFORM=xcb
# A script runs the program in the C culture, whatever culture the caller's environment names, unless
# it is about a culture and names that one. LC_ALL outranks LANG and every LC_ variable; Qt also takes
# the language from LANGUAGE unless the culture is plain "C", which would leave the C library without
# UTF-8.
export LC_ALL=C.UTF-8
unset LANGUAGE

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cleanup() {
  if [[ -n $PROGRAM_PID ]]; then stop "$PROGRAM_PID"; fi
  if [[ -n $XVFB_PID ]]; then stop "$XVFB_PID"; fi
}
trap cleanup EXIT

start_x() {
  start_virtual_display "${XVFB_SCREEN:-1280x1024x24}" "$OUTPUT" "$OUTPUT/xvfb.log" || fail "no X server"
}

# Starts the program in the working directory and waits for its window; sets WINDOW. The program
# gets every signal at its default, as a desktop session starts it: a background job of a script
# would otherwise inherit SIGINT ignored. Its standard error is the log's unless PROGRAM_STDERR_FD
# names another descriptor.
start_program() {
  (cd "$WORK" && exec env --default-signal "$BRISKO" >>"$OUTPUT/program.log" 2>&"${PROGRAM_STDERR_FD:-1}") &
  PROGRAM_PID=$!
  wait_until 30 find_window "^$1\$" || fail "no window named $1; the program wrote: $(tail -n5 "$OUTPUT/program.log")"
  focus_window "$WINDOW" 10 || fail "the window named $1 did not take the focus"
}

find_window() {
  WINDOW=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
  [[ -n $WINDOW ]]
}

dialog_gone() {
  ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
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
  wait_until 20 ended "$PROGRAM_PID" || fail "the program did not end"
  local status=0
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=
  ((status == 0)) || fail "the program ended with exit code $status"
}

expect_file_bytes() {
  cmp "$1" <(printf '%s' "$2") || fail "$1 holds $(cat "$1"), expected $2"
}

# Starts openbox, for scripts where the window's frame matters, and waits until it manages windows.
start_window_manager() {
  openbox >"$OUTPUT/openbox.log" 2>&1 &
  wait_until 20 wm_ready || fail "the window manager did not start"
}

wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Sets FRAME to the window's outer rectangle, frame included, as "left top right bottom".
frame_of_window() {
  local extents info
  extents=$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' | tr -d ' ')
  [[ $extents == *,*,*,* ]] || return 1
  IFS=, read -r left right top bottom <<<"$extents"
  info=$(xwininfo -id "$WINDOW")
  local x y width height
  x=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  width=$(awk '/^ *Width/ { print $NF }' <<<"$info")
  height=$(awk '/^ *Height/ { print $NF }' <<<"$info")
  FRAME="$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}

start_x
