#!/usr/bin/env bash
# Plays a 100 x 100 board, far larger than its 1920 x 1080 screen, with real X input: the window lies
# wholly on the screen, the face button starts a new game, and the bottom-right cell, reached with
# the wheel and Shift + wheel, takes a click.
XVFB_SCREEN=1920x1080x24
source "$(dirname "$0")/Harness.bash"

printf '%s' '{"Difficulty":3,"Width":100,"Height":100,"Count":10,"LogEnabled":true}' >"$WORK/Brisko.bcfg"
start_program Brisko
window_geometry
((X >= 0 && Y >= 0 && X + WIDTH <= 1920 && Y + HEIGHT <= 1080)) ||
  fail "the window at $X,$Y, $WIDTH x $HEIGHT, leaves the screen"
((WIDTH > 1800 && HEIGHT > 1000)) || fail "the window, $WIDTH x $HEIGHT, does not take the screen"
screenshot opened

log_count() {
  local logs=("$WORK"/save/*.bsave)
  [[ -e ${logs[0]} ]] && ((${#logs[@]} == $1))
}
has_line() {
  grep -q -F -- "$1" "$2"
}

# The face is the one yellow thing in the middle of the status row, below the menu.
face_centre() {
  local left=$((X + WIDTH / 2 - 40))
  import -window root -crop "80x140+$left+$Y" +repage -depth 8 txt:- |
    awk -F'[,: ()]+' -v left="$left" -v top="$Y" '
      NR > 1 && $3 > 200 && $4 > 150 && $5 < 90 { x += $1; y += $2; n++ }
      END { if (n > 20) printf "%d %d\n", left + x / n, top + y / n }'
}

# The middle of the window is on the board; a flag there, then the face: a new game without a question.
TAB=$'\t'
wait_until 10 log_count 1 || fail "no game log at start"
FIRST=$(ls "$WORK"/save/*.bsave)
click_at $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) 3
wait_until 10 has_line "SWITCHFLAG${TAB}" "$FIRST" || fail "the right click made no flag"
read -r FACE_X FACE_Y < <(face_centre) || fail "no face in the status row"
click_at "$FACE_X" "$FACE_Y" 1
wait_until 10 log_count 2 || fail "the face button started no new game"
SECOND=$(ls "$WORK"/save/*.bsave | grep -v -F "$FIRST")

# Down with the wheel, sideways with Shift + wheel, both as far as they go.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
xdotool click --repeat 60 --delay 10 5
xdotool keydown shift click --repeat 60 --delay 10 5 keyup shift
sleep 0.5
screenshot scrolled
# The board ends 7 pixels inside the window, then come the scroll bar (14 pixels in this style) and
# the 1-pixel overhang of the last button: the last cell's middle lies 14 pixels further in.
INSET=$((7 + 14 + 1 + 14))
click_at $((X + WIDTH - INSET)) $((Y + HEIGHT - INSET)) 1
wait_until 10 has_line "FLIP${TAB}9999 " "$SECOND" || fail "the click on the bottom-right cell made no move there: $(cat "$SECOND")"

keys alt+g e
expect_clean_exit
