#!/usr/bin/env bash
# The program at its title, under a window manager (openbox), driven as a player would: with
# "New Game Options" open, Ctrl+Q ends the program, and so does the main window's close box
# (the window manager's WM_DELETE_WINDOW), each with the window's place stored; "New Game
# Options", minimised by the window manager, is back in front after a click on the main window.
# Usage: quit_at_title_e2e.sh path/to/quorvel3d   (run under scripts/with-display.sh)
set -euo pipefail
program="$1"
source "$(dirname "$0")/../support/e2e.sh"
# Waits (at most $2 seconds) for process $1 to end; false if it still runs.
wait_end() {
  local i
  for ((i = 0; i < $2 * 4; i++)); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.25
  done
  return 1
}

start_window_manager

# Starts the program windowed with a settings file of its own ($1 names the run) and waits for
# "New Game Options" at the end of the opening; sets pid, home, main and ngo.
start_at_title() {
  home="$work/$1"
  mkdir -p "$home/share/Quorvel" "$home/config"
  printf '[Options]\rFullScreen=0\r' >"$home/share/Quorvel/quorvel3d.ini"
  HOME="$home" XDG_DATA_HOME="$home/share" XDG_CONFIG_HOME="$home/config" \
    "$program" >"$work/$1.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  ngo=$(wait_window "$pid" 'New Game Options' 90) || fail "$1: no New Game Options window"
  main=$(wait_window "$pid" ' Quorvel 3d$' 5) || fail "$1: no main window"
}

# Moves the main window to ($1, $2) and prints where its content now stands: "left top". (Under
# a window manager xdotool's own reading of a window's place is off by the frame's offsets.)
move_main() {
  xdotool windowmove "$main" "$1" "$2"
  sleep 1
  xwininfo -id "$main" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'
}

# The program has ended with status 0 and stored its window's place ($1: "left top").
expect_ended_with_place() {  # run name, "left top"
  wait_end "$pid" 10 || fail "$1: the program did not end"
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
  local ini="$home/share/Quorvel/quorvel3d.ini" left top
  left=$(tr '\r' '\n' <"$ini" | sed -n 's/^Left=//p')
  top=$(tr '\r' '\n' <"$ini" | sed -n 's/^Top=//p')
  [ "$left $top" = "$2" ] || fail "$1: stored place Left=$left Top=$top, the window stood at $2"
  tr '\r' '\n' <"$ini" | grep -qx 'FullScreen=0' || fail "$1: FullScreen=0 not stored"
  echo "$1: ended with the place stored"
}

# (a) Ctrl+Q, pressed in "New Game Options".
start_at_title ctrl_q
place=$(move_main 100 80)
[ "$place" != "370 307" ] || fail "ctrl_q: the main window did not move"
xdotool windowactivate --sync "$ngo" 2>/dev/null || xdotool windowfocus "$ngo"
xdotool key --clearmodifiers ctrl+q
expect_ended_with_place ctrl_q "$place"

# (b) The main window's close box: openbox passes wmctrl's close on as WM_DELETE_WINDOW.
start_at_title close_box
place=$(move_main 200 150)
wmctrl -i -c "$main"
expect_ended_with_place close_box "$place"

# "New Game Options" is back: mapped again, not iconic, the active window, and above the main
# window in the window manager's stacking.
expect_options_back() {  # how it was minimised
  windows_of "$pid" | grep -q "^$ngo " || fail "$1: New Game Options is not shown after the click"
  xprop -id "$ngo" WM_STATE | grep -q 'window state: Normal' || fail "$1: New Game Options is still iconic"
  [ "$(xdotool getactivewindow)" = "$ngo" ] || fail "$1: New Game Options is not the active window"
  local stacking order="" id
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*')  # bottom to top
  for id in $stacking; do
    case $((id)) in
      "$main") order+="main " ;;
      "$ngo") order+="options " ;;
    esac
  done
  [ "$order" = "main options " ] || fail "$1: stacking from the bottom is '$order', not 'main options'"
  echo "$1: New Game Options is back"
}
click_main() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove --window "$main" $((WIDTH / 2)) $((HEIGHT / 4)) click 1
  sleep 1
}

# (c) "New Game Options" minimised, then a click on the main window. Minimised while it has the
# keyboard, openbox hands the keyboard to the main window at once; minimised while another
# program has the keyboard, it stays minimised until the click.
start_at_title minimised
xdotool windowminimize "$ngo"
sleep 1
click_main
expect_options_back "minimised with the keyboard"

xmessage -geometry +900+700 'another program' >"$work/xmessage.log" 2>&1 &
pids+=($!)
other=""
for ((i = 0; i < 40; i++)); do  # xmessage names no process on its window
  other=$(xdotool search --onlyvisible --classname '^xmessage$' 2>/dev/null | head -1 || true)
  [ -n "$other" ] && break
  sleep 0.25
done
[ -n "$other" ] || fail "no other program's window"
xdotool windowactivate --sync "$other" 2>/dev/null || xdotool windowfocus "$other"
xdotool windowminimize "$ngo"
sleep 1
xprop -id "$ngo" WM_STATE | grep -q 'window state: Iconic' || fail "New Game Options was not minimised"
click_main
expect_options_back "minimised from another program"

# Still the window the game waits for: its keys reach it, Ctrl+Q ends the program.
xdotool key --clearmodifiers ctrl+q
wait_end "$pid" 10 || fail "minimised: Ctrl+Q did not end the program after New Game Options came back"
echo "PASS"
