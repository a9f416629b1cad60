#!/usr/bin/env bash
# Runs the real program on a hand-edited square board of each given side, on a 1920 x 1080 virtual
# X server, and prints how long it took from its start until its window was painted, and its peak
# resident memory. The window is closed from the keyboard once it has painted; with --new-game, once
# it has started one new game too, whose board is built while the first one is still held: the peak
# that the program's memory check guards.
#   bash bench/ProgramRun.sh [--new-game] path/to/Brisko 100 300 1000
set -euo pipefail

NEW_GAME=
if [[ $1 == --new-game ]]; then
  NEW_GAME=1
  shift
fi
BRISKO=$(realpath "$1")
shift
source "$(dirname "$0")/../tools/VirtualDisplay.bash"
start_scratch_display 1920x1080x24
OUTPUT=$SCRATCH

# A deadline far beyond what the largest board takes to paint or to end, so that a stuck run says
# where it stuck.
DEADLINE_SECONDS=300
fail() {
  echo "ProgramRun: $*" >&2
  exit 1
}

# The screen is black until the window draws: the window's middle turns grey once it has painted.
painted() {
  local window=$1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local pixel
  pixel=$(import -window root -crop "1x1+$((X + WIDTH / 2))+$((Y + HEIGHT / 2))" -depth 8 txt:- | tail -n1)
  [[ $pixel != *"#000000"* ]]
}

printf '%-6s %14s %12s\n' side first_paint_s peak_rss_mb
for side in "$@"; do
  work=$OUTPUT/work-$side
  mkdir -p "$work"
  printf '{"Difficulty":3,"Width":%d,"Height":%d,"Count":%d,"LogEnabled":false}' \
    "$side" "$side" $((side * side / 5)) >"$work/Brisko.bcfg"
  start=$(date +%s.%N)
  (cd "$work" && exec /usr/bin/time -f '%M' -o "$work/rss" "$BRISKO" >/dev/null 2>&1) &
  program=$!
  window=
  deadline=$((SECONDS + DEADLINE_SECONDS))
  until [[ -n $window ]] && painted "$window"; do
    ended "$program" && fail "side $side: the program ended before it painted"
    ((SECONDS < deadline)) || fail "side $side: no painted window in $DEADLINE_SECONDS s"
    window=$(xdotool search --onlyvisible --name '^Brisko$' 2>/dev/null | head -n1 || true)
    sleep 0.02
  done
  end=$(date +%s.%N)
  if [[ -n $NEW_GAME ]]; then
    focus_window "$window" 30 || fail "side $side: the window did not take the focus"
    xdotool key --clearmodifiers alt+g n
  fi
  focus_window "$window" 30 || fail "side $side: the window did not take the focus"
  xdotool key --clearmodifiers alt+g e
  wait_until "$DEADLINE_SECONDS" ended "$program" || fail "side $side: the program did not end"
  wait "$program"
  printf '%-6s %14.2f %12d\n' "$side" "$(awk "BEGIN { print $end - $start }")" $(($(cat "$work/rss") / 1024))
done
