#!/usr/bin/env bash
# One press, one move: the real program under a window manager, played through the X server with
# a person's timing, against the computer at level 1 (the last scenario: two players). The board
# is read from the window's picture: player 1's balls are pure red, player 2's pure blue, and a
# ball is a round blob of that colour.
# Usage: one_press_e2e.sh path/to/quorvel3d SCENARIO   (run under scripts/with-display.sh)
#   click          one click on a peg (the reading sees one ball and one answer)
#   double-click   two clicks 150 ms apart on a peg
#   double-tap     the space bar tapped twice: presses of 60 ms, 100 ms apart
#   hold           one press of the space bar held 0.15 s
#   win-double-click  two players, one row wins: a double-click on the winning move leaves the
#                  end of the game on show
#   row-double-click, row-double-tap, row-hold  two players, two rows win: while the first row
#                  flashes gold, a double-click, a double tap or a press held 0.15 s plays nothing;
#                  a press of the space bar after the flash plays player 2's ball
set -euo pipefail
program="$1"
scenario="$2"
source "$(dirname "$0")/../support/e2e.sh"

RED='r>0.2 && g<0.45*r && b<0.45*r'
BLUE='b>0.2 && r<0.45*b && g<0.45*b'

shot() { import -window "$main" "$work/$1.png"; }
# The picture's pixels of a colour, white on black.
mask() { convert "$work/$1.png" -alpha off -fx "$2" "$work/$1-$3.png"; }
# The balls of a colour in a picture: one "width height" line per ball-sized blob. Closing first,
# across the width of a peg, joins the halves of a ball that a peg in front of it cuts in two.
balls() {  # picture, RED or BLUE, name
  mask "$1" "$2" "$3"
  convert "$work/$1-$3.png" -morphology Close Rectangle:13x1 -morphology Close Disk:2 -morphology Erode Disk:1.5 \
    -define connected-components:verbose=true -define connected-components:area-threshold=20 \
    -connected-components 8 null: | awk '$NF == "gray(255)" || $NF == "white" {
      split($2, g, /[x+]/); print g[1], g[2] }'
}
# Balls counted from the blobs: a blob much taller than wide is balls stacked on one peg.
count_balls() {
  balls "$@" | awk '{ n += ($2 > 1.4 * $1) ? 2 : 1 } END { print n + 0 }'
}
# The board as "red blue". The pointer rests on a tree, so no peg is lit in a player's colour;
# the turn marker (top left) and the score figures (bottom corners) are left out.
board() {
  xdotool mousemove --window "$main" 22 152
  sleep 0.1
  xdotool mousemove --window "$main" 20 150
  sleep 0.2
  shot "$1"
  convert "$work/$1.png" -fill black -draw 'rectangle 0,0 90,90' -draw 'rectangle 0,320 110,400' \
    -draw 'rectangle 430,320 540,400' "$work/$1.png"
  echo "$(count_balls "$1" "$RED" red) $(count_balls "$1" "$BLUE" blue)"
}
# Waits until the board reads the same twice in a row, half a second apart; prints it.
settled_board() {
  local before now i
  before=$(board settle)
  for ((i = 0; i < 40; i++)); do
    sleep 0.5
    now=$(board settle)
    [ "$now" = "$before" ] && { echo "$now"; return 0; }
    before=$now
  done
  fail "the board did not come to rest"
}

# A key held over a few ticks of the 33 ms main tick, then a pause past the 250 ms key limit.
press() {
  xdotool keydown --window "$main" "$1"; sleep 0.15; xdotool keyup --window "$main" "$1"; sleep 0.4
}
# Where the peg the keyboard's cursor moves to is seen: the pixels that turn red when the cursor
# arrives ($2 keys) after standing elsewhere ($1 keys).
peg_pixel() {  # keys away, keys back
  local k
  for k in $1; do press "$k"; done
  shot away; mask away "$RED" red
  for k in $2; do press "$k"; done
  shot back; mask back "$RED" red
  convert "$work/back-red.png" "$work/away-red.png" -compose minus_src -composite -depth 8 txt:- |
    awk -F'[,: ]+' '/gray\(255\)|white|#FFFFFF/ { x += $1; y += $2; n++ }
      END { if (n < 20) exit 1; printf "%d %d\n", x / n, y / n }'
}

home="$work/home"
mkdir -p "$home/share/Quorvel" "$home/config"
rows=3
case "$scenario" in
  win-double-click) rows=1 ;;
  row-*) rows=2 ;;
esac
printf '[Options]\rQuads=%s\rFullScreen=0\rLevel=1\rShowHand=0\r[Screen]\rTop=60\rLeft=40\rWidth=540\rHeight=400\r[Color]\rColor1=FF0000\rColor2=0000FF\rColor3=00FF00\r' \
  "$rows" >"$home/share/Quorvel/quorvel3d.ini"
start_window_manager
HOME="$home" XDG_DATA_HOME="$home/share" XDG_CONFIG_HOME="$home/config" "$program" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)

ngo=$(wait_window "$game" ' New Game Options$' 90) || fail "no New Game Options window"
main=$(wait_window "$game" ' Quorvel 3d$' 5) || fail "no main window"
tile=45                                   # one player
[ "$rows" = 3 ] || tile=140                 # two players
xdotool mousemove --window "$ngo" "$tile" 36
sleep 0.3
xdotool click 1
sleep 0.5
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
# The first game's camera swoop ends before play is read.
start=$(settled_board)
[ "$start" = "0 0" ] || fail "the board does not start empty: $start"

# Player 1 fills pegs 12, 8 and 4, player 2 pegs 13, 9 and 5; then the pointer stands on peg 0,
# where player 1's ball makes a row.
peg_zero_makes_a_row() {
  press l; press j; press space
  press l; press space
  press j; press i; press space
  press l; press space
  press j; press i; press space
  press l; press space
  read -r x y < <(peg_pixel j i) || fail "peg 0 not found"
  [ "$(settled_board)" = "3 3" ] || fail "the game before the row is not as played"
  xdotool mousemove --window "$main" "$x" "$y"
  sleep 0.3
}

case "$scenario" in
  click | double-click)
    read -r x y < <(peg_pixel l j) || fail "peg 12 not found"
    xdotool mousemove --window "$main" "$x" "$y"
    sleep 0.3
    if [ "$scenario" = click ]; then xdotool click 1; else xdotool click --repeat 2 --delay 150 1; fi
    ;;
  double-tap)
    press l; press j  # the cursor back on peg 12 lights it: the space bar drops there
    for _ in 1 2; do xdotool keydown --window "$main" space; sleep 0.06; xdotool keyup --window "$main" space; sleep 0.04; done
    ;;
  hold)
    press l; press j
    xdotool keydown --window "$main" space; sleep 0.15; xdotool keyup --window "$main" space
    ;;
  win-double-click)
    peg_zero_makes_a_row
    xdotool click --repeat 2 --delay 150 1
    ;;
  row-*)
    peg_zero_makes_a_row
    xdotool click 1
    sleep 0.3  # the ball has fallen; its row flashes for about two seconds
    case "$scenario" in
      row-double-click) xdotool click --repeat 2 --delay 150 1 ;;
      row-double-tap) for _ in 1 2; do xdotool keydown --window "$main" space; sleep 0.06; xdotool keyup --window "$main" space; sleep 0.04; done ;;
      row-hold) xdotool keydown --window "$main" space; sleep 0.15; xdotool keyup --window "$main" space ;;
      *) fail "unknown scenario $scenario" ;;
    esac
    ;;
  *) fail "unknown scenario $scenario" ;;
esac
sleep 3

if [ "${scenario%%-*}" = row ]; then
  # Player 1's row is gold now, so only player 2's balls are counted: still three. Then the space
  # bar, pressed after the flash, plays player 2's ball (the cursor lights a peg again first: the
  # reading's pointer on the tree put every peg out).
  read -r _ blue < <(settled_board)
  [ "$blue" = 3 ] || fail "$scenario: input made during the flash played after it: player 2 has $blue balls"
  press j; press space
  read -r _ blue < <(settled_board)
  [ "$blue" = 4 ] || fail "$scenario: the space bar after the flash did not play: player 2 has $blue balls"
elif [ "$scenario" = win-double-click ]; then
  # The end of the game stands: player 2's three balls are still on the board (player 1's four
  # blink between red and gold), and it stays so for a second more.
  for _ in 1 2; do
    read -r _ blue < <(board end)
    [ "$blue" -ge 2 ] || fail "$scenario: the board was cleared: the double-click ended the end of the game"
    sleep 1
  done
else
  now=$(settled_board)
  [ "$now" = "1 1" ] || fail "$scenario: expected one ball of player 1 and one answer, read (red blue) $now"
fi
echo "PASS $scenario"
