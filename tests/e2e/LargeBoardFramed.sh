#!/usr/bin/env bash
# A 100 x 100 board under a window manager, which tells the window its frame only once the window
# shows: the window, frame included, still lies wholly on its 1920 x 1080 screen, centred on it.
XVFB_SCREEN=1920x1080x24
source "$(dirname "$0")/Harness.bash"

start_window_manager

printf '%s' '{"Difficulty":3,"Width":100,"Height":100,"Count":10,"LogEnabled":false}' >"$WORK/Brisko.bcfg"
start_program Brisko

framed_window_on_screen() {
  frame_of_window || return 1
  read -r l t r b <<<"$FRAME"
  ((l >= 0 && t >= 0 && r <= 1920 && b <= 1080))
}
wait_until 10 framed_window_on_screen || fail "the framed window ($FRAME) leaves the screen"
read -r l t r b <<<"$FRAME"
((r - l > 1800 && b - t > 1000)) || fail "the framed window ($FRAME) does not take the screen"
# As far from the left as from the right edge, and from the top as from the bottom, give or take a pixel.
(((l - (1920 - r)) ** 2 <= 4 && (t - (1080 - b)) ** 2 <= 4)) || fail "the framed window ($FRAME) is not centred"
screenshot framed

keys alt+g e
expect_clean_exit
