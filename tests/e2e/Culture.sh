#!/usr/bin/env bash
# The game log follows the player's culture, as the environment names it: started in Turkish, the
# program upper-cases its move names by Turkish rules ("FLİP") and writes the Turkish decimal comma in
# its times.
source "$(dirname "$0")/Harness.bash"
export LC_ALL=tr_TR.UTF-8

W=6
H=5
printf '%s' "{\"Difficulty\":3,\"Width\":$W,\"Height\":$H,\"Count\":3,\"LogEnabled\":true}" >"$WORK/Brisko.bcfg"
start_program Brisko

log_exists() {
  compgen -G "$WORK/save/*.bsave" >/dev/null
}
has_line() {
  grep -q -E -- "$1" "$LOG"
}

wait_until 10 log_exists || fail "no game log at start"
LOG=$(echo "$WORK"/save/*.bsave)
# The board is centred at the bottom of the window, 8 pixels above its edge, 28 pixels per cell: a
# flag on its last cell, then a click on its first.
window_geometry
click_at $((X + (WIDTH + 28 * W) / 2 - 14)) $((Y + HEIGHT - 8 - 14)) 3
click_at $((X + (WIDTH - 28 * W) / 2 + 14)) $((Y + HEIGHT - 8 - 28 * H + 14)) 1
TAB=$'\t'
wait_until 10 has_line "^\[0:00:00:00,0000000\] SWİTCHFLAG${TAB}$((W * H - 1)) success" ||
  fail "no Turkish flag line: $(cat "$LOG")"
wait_until 10 has_line "^\[0:00:00:[0-9]{2},[0-9]{7}\] FLİP${TAB}0 " || fail "no Turkish flip line: $(cat "$LOG")"

keys alt+g e
expect_clean_exit
echo "PASS: $(grep -c -F İ "$LOG") lines in Turkish"
