#!/usr/bin/env bash
# Ends the program with termination signals, as a logout, Ctrl+C or a closed terminal do, after the
# log switch was flipped in the menu with real keys: it must close as its close button does, saving
# the settings and closing the open game log, and exit with 0.
source "$(dirname "$0")/Harness.bash"

W=6
H=5
TAB=$'\t'
ABORTED="\[0:00:00:00\.0000000\] ABORT${TAB}Window closed\."

# One run: $1 names it, $2 is "flag" to give the game a move or "none" to leave it untouched, $3 is
# "dialog" to have the difficulty dialog open at the end or "plain", the rest are the signals sent.
run() {
  local name=$1 move=$2 dialog=$3
  shift 3
  WORK=$OUTPUT/$name
  mkdir -p "$WORK"
  printf '%s' "{\"Difficulty\":3,\"Width\":$W,\"Height\":$H,\"Count\":3,\"LogEnabled\":true}" >"$WORK/Brisko.bcfg"
  start_program Brisko
  wait_until 10 log_exists || fail "$name: no game log at start"
  LOG=$(echo "$WORK"/save/*.bsave)

  if [[ $move == flag ]]; then
    # The board's last cell: the board is centred at the bottom of the window, 8 pixels above its
    # edge, 28 pixels per cell.
    window_geometry
    click_at $((X + (WIDTH + 28 * W) / 2 - 14)) $((Y + HEIGHT - 8 - 14)) 3
    wait_until 10 grep -q -F "SWITCHFLAG${TAB}$((W * H - 1)) success" "$LOG" || fail "$name: the right click made no flag"
  fi
  keys alt+o l
  if [[ $dialog == dialog ]]; then
    keys alt+o d
    wait_until 10 find_window '^Difficulty Setting$' || fail "$name: the difficulty dialog did not open"
  fi

  local signal
  for signal in "$@"; do
    kill -s "$signal" "$PROGRAM_PID"
  done
  expect_clean_exit
  expect_file_bytes "$WORK/Brisko.bcfg" "{\"Difficulty\":3,\"Width\":$W,\"Height\":$H,\"Count\":3,\"LogEnabled\":false}"
}

log_exists() {
  compgen -G "$WORK/save/*.bsave" >/dev/null
}

expect_aborted_log() {
  local last
  last=$(tail -n1 "$LOG")
  [[ $last =~ ^$ABORTED$ ]] || fail "$LOG ends with '$last', expected the window's abort line"
  (($(grep -c ABORT "$LOG") == 1)) || fail "$LOG has more than one abort line: $(cat "$LOG")"
}

for signal in TERM INT HUP; do
  run "$signal" flag plain "$signal"
  expect_aborted_log
done

# A second signal while the window closes is ignored: one close, one abort line, exit code 0.
run twice flag plain TERM INT
expect_aborted_log

# A game without a move leaves no log.
run untouched none plain HUP
[[ ! -e $LOG ]] || fail "the untouched game's log was kept: $(cat "$LOG")"

# A modal dialog open over the window does not hold the program.
run dialog flag dialog TERM
expect_aborted_log

# Standard error a pipe whose reader has gone, as when the terminal or the pipeline that read it has
# closed. Without XDG_RUNTIME_DIR Qt writes a warning there as the program starts.
unset XDG_RUNTIME_DIR
exec {closed_stderr}> >(exit 0)
wait_until 10 ended $! || fail "the reader of standard error did not end"
PROGRAM_STDERR_FD=$closed_stderr run closed-stderr flag plain TERM
expect_aborted_log

echo "PASS: TERM, INT, HUP, two signals, an untouched game, an open dialog and a closed standard error all closed in order"
