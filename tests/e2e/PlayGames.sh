#!/usr/bin/env bash
# Plays three games with real X input: a flag and a new game, a game played to its end, and a game
# left open when the window closes; then checks the settings file and the three game logs.
source "$(dirname "$0")/Harness.bash"

W=6
H=5
printf '%s' "{\"Difficulty\":3,\"Width\":$W,\"Height\":$H,\"Count\":3,\"LogEnabled\":true}" >"$WORK/Brisko.bcfg"
start_program Brisko

# The board is centred at the bottom of the window, 8 pixels above its edge, 28 pixels per cell.
window_geometry
((WIDTH >= 28 * W + 16)) || fail "the window is $WIDTH wide, narrower than its board"
LEFT=$((X + (WIDTH - 28 * W) / 2))
TOP=$((Y + HEIGHT - 8 - 28 * H))
click_cell() {
  click_at $((LEFT + 28 * $1 + 14)) $((TOP + 28 * $2 + 14)) "$3"
}

log_count() {
  local logs=("$WORK"/save/*.bsave)
  [[ -e ${logs[0]} ]] && ((${#logs[@]} == $1))
}
log_with() {
  grep -l -F -- "$1" "$WORK"/save/*.bsave 2>/dev/null | head -n1
}
has_line() {
  grep -q -F -- "$1" "$2"
}
line_count_is() {
  (($(grep -c -F -- "$2" "$3") == $1))
}

TAB=$'\t'
# Game 1: one flag, then "New Game" from the menu; a game without an uncovered cell asks nothing.
wait_until 10 log_count 1 || fail "no game log at start"
FIRST=$(log_with VER)
click_cell 0 0 3
wait_until 10 has_line "SWITCHFLAG${TAB}0 success, Flag = True." "$FIRST" || fail "the right click made no flag"
keys alt+g n
wait_until 10 log_count 2 || fail "no new game"

# Game 2: left clicks, cell by cell, until the game is won or lost.
SECOND=$(grep -L -F SWITCHFLAG "$WORK"/save/*.bsave)
flips=0
for ((cell = 0; cell < W * H; cell++)); do
  has_line RESULT "$SECOND" && break
  click_cell $((cell % W)) $((cell / W)) 1
  flips=$((flips + 1))
  wait_until 10 line_count_is "$flips" "FLIP${TAB}" "$SECOND" || fail "click $flips made no move"
done
has_line RESULT "$SECOND" || fail "the game did not end"
screenshot ended-game

# Game 3: a flag, the log switched off for later games, and the window closed from the menu.
keys alt+g n
wait_until 10 log_count 3 || fail "no third game"
THIRD=$(grep -L -F -e SWITCHFLAG -e RESULT "$WORK"/save/*.bsave)
click_cell $((W - 1)) $((H - 1)) 3
wait_until 10 has_line "SWITCHFLAG${TAB}$((W * H - 1)) success" "$THIRD" || fail "the last right click made no flag"
keys alt+o
sleep 0.5
screenshot option-menu
keys l
keys alt+g e
expect_clean_exit

expect_file_bytes "$WORK/Brisko.bcfg" "{\"Difficulty\":3,\"Width\":$W,\"Height\":$H,\"Count\":3,\"LogEnabled\":false}"
log_count 3 || fail "expected exactly three game logs"

# Checks a log line by line against extended regular expressions: CR LF line ends, and none after
# the closing text.
expect_log() {
  local file=$1
  shift
  [[ -n $(tail -c1 "$file" | tr -d '\r') ]] || fail "$file ends with a line end"
  (($(grep -c $'[^\r]$' "$file") == 1)) || fail "$file has a line that does not end with CR LF"
  local lines
  mapfile -t lines < <(tr -d '\r' <"$file")
  ((${#lines[@]} == $#)) || fail "$file has ${#lines[@]} lines, expected $#: $(cat "$file")"
  local index=0 pattern
  for pattern in "$@"; do
    [[ ${lines[index]} =~ ^$pattern$ ]] || fail "$file line $((index + 1)) is '${lines[index]}', expected '$pattern'"
    index=$((index + 1))
  done
}

ZERO='\[0:00:00:00\.0000000\]'
TIME='\[0:00:00:[0-5][0-9]\.[0-9]{7}\]'
HEAD=("$ZERO VER${TAB}Brisko v2\.2\.0\.307" "$ZERO INIT${TAB}[^${TAB}]+")
expect_log "$FIRST" "${HEAD[@]}" "$ZERO SWITCHFLAG${TAB}0 success, Flag = True\." "$ZERO ABORT${TAB}Create new game\."
FLIPS=()
for ((cell = 0; cell < flips; cell++)); do
  FLIPS+=("$TIME FLIP${TAB}$cell (success|failed, already flipped)\.")
done
expect_log "$SECOND" "${HEAD[@]}" \
  "$ZERO START${TAB}[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}" "${FLIPS[@]}" \
  "$TIME RESULT${TAB}(Win|Doomed)\." "$TIME END${TAB}[A-Za-z0-9+/]{27}"
expect_log "$THIRD" "${HEAD[@]}" "$ZERO SWITCHFLAG${TAB}$((W * H - 1)) success, Flag = True\." \
  "$ZERO ABORT${TAB}Window closed\."
echo "PASS: $flips clicks, $(grep -o -E '(Win|Doomed)\.' "$SECOND")"
