#!/usr/bin/env bash
# Chooses a custom board in the difficulty dialog with real keys, closes it, starts a new game and
# checks the board's size and the settings file; opens the about window on the way.
source "$(dirname "$0")/Harness.bash"

start_program Brisko
MAIN=$WINDOW
window_geometry
EASY_WIDTH=$WIDTH
EASY_HEIGHT=$HEIGHT

keys alt+o a
wait_until 10 find_window '^About$' || fail "the about window did not open"
window_geometry
((WIDTH == 360 && HEIGHT == 150)) || fail "the about window is ${WIDTH}x$HEIGHT, expected 360x150"
screenshot about-window
keys Escape
wait_until 10 dialog_gone '^About$' || fail "the about window did not close"

keys alt+o d
wait_until 10 find_window '^Difficulty Setting$' || fail "the difficulty dialog did not open"
# The focus starts on the checked "Easy"; the arrows walk the choices to "Custom", Tab reaches the
# width box, and 2 and 0 replace its 10.
keys Right Right Right Tab ctrl+a 2 0
screenshot difficulty-dialog
keys Escape
wait_until 10 dialog_gone '^Difficulty Setting$' || fail "the difficulty dialog did not close"

# The running game stays as it was until the next new game.
WINDOW=$MAIN
window_geometry
((WIDTH == EASY_WIDTH && HEIGHT == EASY_HEIGHT)) || fail "closing the dialog changed the board"

keys alt+g n
# 20 x 10 cells after 9 x 9: one row more, and a board wide enough to set the window's width
# (28 pixels a cell and 8 on either side).
custom_board() {
  window_geometry
  ((HEIGHT == EASY_HEIGHT + 28 && WIDTH == 28 * 20 + 16))
}
wait_until 10 custom_board || fail "the new game's window is ${WIDTH}x$HEIGHT, not that of a 20 x 10 board"
screenshot custom-board

keys alt+g e
expect_clean_exit
expect_file_bytes "$WORK/Brisko.bcfg" '{"Difficulty":3,"Width":20,"Height":10,"Count":25,"LogEnabled":true}'
echo "PASS: custom board of 20 x 10 cells, ${WIDTH}x$HEIGHT pixels"
