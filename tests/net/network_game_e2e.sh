#!/usr/bin/env bash
# Two copies of the game on one X display, one hosting and one joining over 127.0.0.1: a whole
# game played by real key presses and clicks, the end-of-game handshake, the next game, then the
# joining side quits and the host tells its player and goes back to the title; then a later
# connection, after which the host's view shows the new game.
# Usage: network_game_e2e.sh path/to/quorvel3d   (run under scripts/with-display.sh)
set -euo pipefail
program="$1"
source "$(dirname "$0")/../support/e2e.sh"
# Message boxes carry the program's name as their title; a box is told apart from the rest by it.
BOX=' quorvel3d$'
# Presses Return in each message box of process $1 until none is left; false if one stays.
dismiss_boxes() {
  local i id
  for ((i = 0; i < 20; i++)); do
    ids=$(windows_of "$1" | grep -E "$BOX" | cut -d' ' -f1)
    [ -z "$ids" ] && return 0
    for id in $ids; do
      xdotool windowfocus "$id" 2>/dev/null || true
      xdotool key --window "$id" Return 2>/dev/null || true
    done
    sleep 0.5
  done
  return 1
}
alive() { kill -0 "$1" 2>/dev/null || fail "$2 has ended"; }

start_side() {  # name, Sockets file text
  local home="$work/$1"
  mkdir -p "$home/share/Quorvel" "$home/config"
  printf '[Options]\rQuads=1\rFullScreen=0\r' >"$home/share/Quorvel/quorvel3d.ini"
  printf '%b' "$2" >"$home/share/Quorvel/Sockets"
  HOME="$home" XDG_DATA_HOME="$home/share" XDG_CONFIG_HOME="$home/config" \
    "$program" >"$work/$1.log" 2>&1 &
  pids+=($!)
}

# A key held over a few ticks of the 33 ms main tick, then a pause past the 250 ms key limit.
press() {  # window, key
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  xdotool keydown --window "$1" "$2"; sleep 0.15; xdotool keyup --window "$1" "$2"; sleep 0.4
}
# Number of pixels that differ between the window now and the picture $2.
pixels_changed() {
  import -window "$1" "$work/now.png"
  local n
  n=$(compare -metric AE "$2" "$work/now.png" null: 2>&1 || true)
  echo "${n%% *}"
}
# One move: the keys on the mover's window; done when the other side's view has changed (its copy
# of the ball has fallen), at most 15 seconds later.
move() {  # mover window, other window, keys...
  local mover="$1" other="$2" i
  shift 2
  sleep 0.5  # the other side's own last ball has landed
  import -window "$other" "$work/other.png"
  for key in "$@"; do press "$mover" "$key"; done
  for ((i = 0; i < 30; i++)); do
    [ "$(pixels_changed "$other" "$work/other.png")" -gt 50 ] && return 0
    sleep 0.5
  done
  fail "a drop did not reach the other side"
}
click() {  # window, x, y
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.3  # the pointer's arrival is an event of its own (the tiles light up)
  xdotool click 1
  sleep 0.3
  xdotool mousemove 1279 1023  # off both windows, so hovering changes no peg
}

start_side host '\n1\n'
host=${pids[0]}
start_side join '127.0.0.1\n0\n'
join=${pids[1]}

# The opening ends in the New Game Options window on both sides. The two copies open in the same
# place: each side's windows are moved apart first (there is no window manager to do it), then
# network play (the third tile) is chosen and Connect pressed.
x=40
for side in "$host" "$join"; do
  ngo=$(wait_window "$side" 'New Game Options' 60) || fail "no New Game Options window"
  main=$(wait_window "$side" ' Quorvel 3d$' 5) || fail "no main window"
  xdotool windowmove "$main" "$x" 40
  xdotool windowmove "$ngo" $((x + 129)) 214
  sleep 0.5
  click "$ngo" 236 36
  net=$(wait_window "$side" 'Network Configuration' 10) || fail "no Network Configuration window"
  click "$net" 207 124  # Connect
  x=660
done
host_main=$(wait_window "$host" ' Quorvel 3d$' 5)
join_main=$(wait_window "$join" ' Quorvel 3d$' 5)

# Both sides play; the joiner is told the host's rows to win and dismisses the message.
wait_gone "$host" 'Network Configuration' 15 || fail "the host did not connect"
wait_gone "$join" 'Network Configuration' 15 || fail "the joiner did not connect"
wait_window "$join" "$BOX" 10 >/dev/null || fail "the joiner was not told the host's rows to win"
dismiss_boxes "$join" || fail "the rows message stays"
windows_of "$host" | grep -qE "$BOX" && fail "the host shows a message on connecting"
echo "connected"

# Rows to win is 1: the host fills pegs 12, 8, 4, 0 on the bottom level, the joiner 13, 14, 15.
move "$host_main" "$join_main" space
move "$join_main" "$host_main" l space
move "$host_main" "$join_main" i space
move "$join_main" "$host_main" l space
move "$host_main" "$join_main" i space
move "$join_main" "$host_main" l space
move "$host_main" "$join_main" i space
alive "$host" "the host"; alive "$join" "the joiner"
echo "played"

# The handshake: the host clicks first and waits; the joiner's click ends the wait.
click "$host_main" 270 200
wait_window "$host" '^[0-9]+ 334 118 ' 10 >/dev/null || fail "the host does not wait for the joiner"
click "$join_main" 270 200
wait_gone "$host" '^[0-9]+ 334 118 ' 10 || fail "the host's wait did not end"
windows_of "$join" | grep -qE '^[0-9]+ 334 118 ' && fail "the joiner waits although the host clicked first"

echo "handshake done"

# The next game runs: the host (last winner) opens it, and its ball appears on the joiner's board.
# No peg is lit after the reset, so the cursor moves first.
move "$host_main" "$join_main" l space
alive "$host" "the host"; alive "$join" "the joiner"

# The joiner quits: the host says so, and after the message goes back to the title and its opening.
xdotool windowfocus "$join_main" 2>/dev/null || true
xdotool key --window "$join_main" ctrl+q 2>/dev/null || true  # the window goes as the key is taken
for ((i = 0; i < 40; i++)); do kill -0 "$join" 2>/dev/null || break; sleep 0.25; done
kill -0 "$join" 2>/dev/null && fail "the joiner did not quit"
wait_window "$host" "$BOX" 10 >/dev/null || fail "the host did not tell its player the connection closed"
dismiss_boxes "$host" || fail "the closed message stays"
ngo=$(wait_window "$host" 'New Game Options' 60) || fail "the host did not return to the title"
alive "$host" "the host"
echo "back at the title"

# A later connection: a new joiner starts joining first (it retries every second), then the host
# hosts again. Nothing in the game redraws the host's view then, so what it shows is what it
# showed when the network window over it went away: that must be the new game (no title), which
# a redraw leaves as it is. The redraw: comma and period, tapped once each, turn the scene there
# and back.
start_side join2 '127.0.0.1\n0\n'
join=${pids[2]}
join_ngo=$(wait_window "$join" 'New Game Options' 60) || fail "no New Game Options window on the new joiner"
main=$(wait_window "$join" ' Quorvel 3d$' 5) || fail "no main window on the new joiner"
xdotool windowmove "$main" 660 40
xdotool windowmove "$join_ngo" 789 214
sleep 0.5
click "$join_ngo" 236 36
net=$(wait_window "$join" 'Network Configuration' 10) || fail "no Network Configuration window on the new joiner"
click "$net" 207 124
click "$ngo" 236 36
net=$(wait_window "$host" 'Network Configuration' 10) || fail "no Network Configuration window on the host"
click "$net" 207 124
wait_gone "$host" 'Network Configuration' 15 || fail "the host did not connect again"
wait_gone "$join" 'Network Configuration' 15 || fail "the new joiner did not connect"
# No message of the new joiner may lie over the host's window in the pictures.
if wait_window "$join" "$BOX" 5 >/dev/null; then dismiss_boxes "$join" || fail "a message stays on the new joiner"; fi
sleep 1
import -window "$host_main" "$work/reconnected.png"
xdotool windowfocus --sync "$host_main" 2>/dev/null || xdotool windowfocus "$host_main"
xdotool key --window "$host_main" comma
sleep 0.5
[ "$(pixels_changed "$host_main" "$work/reconnected.png")" -gt 1000 ] || fail "the host's scene did not turn"
xdotool key --window "$host_main" period
sleep 0.5
changed=$(pixels_changed "$host_main" "$work/reconnected.png")
[ "$changed" -lt 300 ] || fail "the host's view showed an old picture after the later connection ($changed pixels changed on a redraw)"
echo "PASS"
