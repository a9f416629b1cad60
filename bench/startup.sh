#!/usr/bin/env bash
# Start-up of the program against a bare Qt window that paints one board of the same size, both
# from process start to their first picture on one X server; and against the same window with one
# line of text above the board, the floor of any window that shows text. They run interleaved, each
# turn starting one further along, so that a machine busy with other work slows all alike; prints
# the medians and ratios per board. Other builds of the program, given after RUNS (the build before
# a change, say), run in the same turns; each gets its median, its ratio to the bare window and the
# median of its turn-by-turn difference from BRISKO, which a busy machine blurs least.
# Usage: startup.sh BRISKO TOOLS_DIR [RUNS [OTHER_BRISKO...]]   (TOOLS_DIR holds FirstFrame and BareWindow)
set -euo pipefail

BRISKO=$(realpath "$1")
TOOLS=$(realpath "$2")
RUNS=${3:-11}
PROGRAMS=("$BRISKO")
for other in "${@:4}"; do
  PROGRAMS+=("$(realpath "$other")")
done
source "$(dirname "$0")/../tools/VirtualDisplay.bash"
start_scratch_display 1280x1024x24
WORK=$SCRATCH
# As in a desktop session, which gives every program a private runtime directory.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One run of entry K of the turn: a build of the program, in its own directory with the board's
# settings file (written back at every run, so laid anew each time), then the two bare windows.
run() {
  local k=$1 dir=$2 settings=$3 width=$4 height=$5
  if ((k < ${#PROGRAMS[@]})); then
    printf '%s' "$settings" >"$dir/Brisko.bcfg"
    (cd "$dir" && "$TOOLS/FirstFrame" "${PROGRAMS[$k]}")
  elif ((k == ${#PROGRAMS[@]})); then
    "$TOOLS/FirstFrame" "$TOOLS/BareWindow" "$width" "$height"
  else
    "$TOOLS/FirstFrame" "$TOOLS/BareWindow" "$width" "$height" "Game  Option"
  fi
}

# One board: its name, its size in cells and the difficulty that gives it.
measure() {
  local name=$1 width=$2 height=$3 difficulty=$4
  local dir=$WORK/$name entries=$((${#PROGRAMS[@]} + 2))
  local settings="{\"Difficulty\":$difficulty,\"Width\":10,\"Height\":10,\"Count\":25,\"LogEnabled\":true}"
  local turn j k
  mkdir -p "$dir"
  rm -f "$WORK"/*.ms
  for ((turn = 0; turn < RUNS; turn++)); do
    for ((j = 0; j < entries; j++)); do
      k=$(((turn + j) % entries))
      run "$k" "$dir" "$settings" "$width" "$height" >>"$WORK/$k.ms"
    done
  done
  local program bare text
  program=$(median <"$WORK/0.ms")
  bare=$(median <"$WORK/$((entries - 2)).ms")
  text=$(median <"$WORK/$((entries - 1)).ms")
  awk -v n="$name" -v p="$program" -v b="$bare" -v t="$text" -v r="$RUNS" 'BEGIN {
    printf "%-6s Brisko %6.1f ms  bare window %6.1f ms  ratio %.2f", n, p, b, p / b
    printf "  | with a text line %6.1f ms  ratio %.2f  (medians of %d runs each)\n", t, t / b, r
  }'
  for ((k = 1; k < ${#PROGRAMS[@]}; k++)); do
    local other difference
    other=$(median <"$WORK/$k.ms")
    difference=$(paste "$WORK/$k.ms" "$WORK/0.ms" | awk '{ print $1 - $2 }' | median)
    awk -v n="$name" -v o="$other" -v b="$bare" -v d="$difference" -v f="${PROGRAMS[$k]}" 'BEGIN {
      printf "%-6s other  %6.1f ms  ratio %.2f  turn by turn %+.1f ms against Brisko  (%s)\n", n, o, o / b, d, f
    }'
  done
}

measure 9x9 9 9 0
measure 30x16 30 16 2
