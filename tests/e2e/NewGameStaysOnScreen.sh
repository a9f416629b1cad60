#!/usr/bin/env bash
# The Easy window, moved near the bottom-right corner of its 1920 x 1080 screen, grows for a Hard
# game: the window manager's frame included, it is moved back onto the screen, no further than it
# must be, so that it lies against the right and bottom edges.
XVFB_SCREEN=1920x1080x24
source "$(dirname "$0")/Harness.bash"

start_window_manager

printf '%s' '{"Difficulty":0,"Width":10,"Height":10,"Count":25,"LogEnabled":false}' >"$WORK/Brisko.bcfg"
start_program Brisko
MAIN=$WINDOW

xdotool windowmove "$WINDOW" 1500 600
moved() {
  frame_of_window && [[ $FRAME == "1500 600 "* ]]
}
wait_until 10 moved || fail "the window's frame ($FRAME) did not move to 1500,600"

keys alt+o d
wait_until 10 find_window '^Difficulty Setting$' || fail "the difficulty dialog did not open"
# The focus starts on the checked "Easy"; two steps right reach "Hard".
keys Right Right Escape
wait_until 10 dialog_gone '^Difficulty Setting$' || fail "the difficulty dialog did not close"
WINDOW=$MAIN
keys alt+g n

against_corner() {
  frame_of_window || return 1
  read -r l t r b <<<"$FRAME"
  ((r - l > 856 && r == 1920 && b == 1080))
}
wait_until 10 against_corner || fail "the Hard window's frame ($FRAME) is not against the bottom-right corner"
screenshot hard-in-corner

keys alt+g e
expect_clean_exit
echo "PASS: the Hard window's frame is $FRAME"
