#!/usr/bin/env bash
# Start-up of the program against a bare Qt window that paints one board of the same size, both
# from process start to their first picture on one X server; and against the same window with one
# line of text above the board, the floor of any window that shows text. They run interleaved, so
# that a machine busy with other work slows all alike; prints the medians and ratios per board.
# Usage: startup.sh BRISKO TOOLS_DIR [RUNS]   (TOOLS_DIR holds FirstFrame and BareWindow)
set -euo pipefail

BRISKO=$(realpath "$1")
TOOLS=$(realpath "$2")
RUNS=${3:-11}
source "$(dirname "$0")/../tools/VirtualDisplay.bash"
start_scratch_display 1280x1024x24
WORK=$SCRATCH
# As in a desktop session, which gives every program a private runtime directory.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One board: its name, its size in cells and the difficulty that gives it.
measure() {
  local name=$1 width=$2 height=$3 difficulty=$4
  local dir=$WORK/$name
  mkdir -p "$dir"
  # The settings file picks the board; it is written back at every run, so it is laid anew each time.
  local settings="{\"Difficulty\":$difficulty,\"Width\":10,\"Height\":10,\"Count\":25,\"LogEnabled\":true}"
  : >"$WORK/brisko.ms"
  : >"$WORK/bare.ms"
  : >"$WORK/text.ms"
  for _ in $(seq "$RUNS"); do
    printf '%s' "$settings" >"$dir/Brisko.bcfg"
    (cd "$dir" && "$TOOLS/FirstFrame" "$BRISKO") >>"$WORK/brisko.ms"
    "$TOOLS/FirstFrame" "$TOOLS/BareWindow" "$width" "$height" >>"$WORK/bare.ms"
    "$TOOLS/FirstFrame" "$TOOLS/BareWindow" "$width" "$height" "Game  Option" >>"$WORK/text.ms"
  done
  local program bare text
  program=$(median <"$WORK/brisko.ms")
  bare=$(median <"$WORK/bare.ms")
  text=$(median <"$WORK/text.ms")
  awk -v n="$name" -v p="$program" -v b="$bare" -v t="$text" -v r="$RUNS" 'BEGIN {
    printf "%-6s Brisko %6.1f ms  bare window %6.1f ms  ratio %.2f", n, p, b, p / b
    printf "  | with a text line %6.1f ms  ratio %.2f  (medians of %d runs each)\n", t, t / b, r
  }'
}

measure 9x9 9 9 0
measure 30x16 30 16 2
