#!/usr/bin/env bash
# A windowed start from a stored width over 540 ends full screen: without a window manager and
# under openbox, the program's window fills the screen (and openbox holds it full screen), and
# quitting stores full screen with the screen's size, which only a checked Full Screen item and a
# window that really fills the screen both give.
# Runs under scripts/with-display.sh; usage: end_to_end_wide_window.sh path/to/quorvel3d
set -euo pipefail
program=$1
home=$(mktemp -d)
manager=""
cleanup() {
    if [ -n "$manager" ]; then
        kill "$manager" 2>/dev/null || true
        wait "$manager" 2>/dev/null || true
    fi
    rm -rf "$home"
}
trap cleanup EXIT
settings="$home/.local/share/Quorvel/quorvel3d.ini"
mkdir -p "$(dirname "$settings")"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)

main_window() { xdotool search --onlyvisible --name '^Quorvel 3d$' 2>/dev/null | tail -1 || true; }

# "left top width height" of the window's content on the screen.
place_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# start_wide_and_quit CASE SCREEN-KEYS: starts the program on the stored place, waits until its
# window fills the screen (held full screen by the window manager, if one runs), then quits.
start_wide_and_quit() {
    local name=$1
    printf "[Options]\rFullScreen=0\r[Screen]\r$2" >"$settings"
    env HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= "$program" >"$home/out.log" 2>&1 &
    local pid=$!
    local window="" place="" state="" full=no
    for _ in $(seq 1 150); do
        kill -0 "$pid" 2>/dev/null || break
        window=$(main_window)
        if [ -n "$window" ]; then
            place=$(place_of "$window" 2>/dev/null || true)
            state=$(xprop -id "$window" _NET_WM_STATE 2>/dev/null || true)
            if [ "$place" = "0 0 $screen_width $screen_height" ] &&
                { [ -z "$manager" ] || [[ "$state" == *_NET_WM_STATE_FULLSCREEN* ]]; }; then
                full=yes
                break
            fi
        fi
        sleep 0.1
    done
    if [ "$full" != yes ]; then
        kill "$pid" 2>/dev/null || true
        echo "FAIL: $name: the window is not full screen: at $place (left top width height), $state"
        cat "$home/out.log"
        exit 1
    fi
    # The main window's native window can be replaced while it goes full screen: find it again
    # and press Ctrl+Q until the program ends.
    for _ in $(seq 1 150); do
        kill -0 "$pid" 2>/dev/null || break
        window=$(main_window)
        if [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null; then
            xdotool key ctrl+q 2>/dev/null || true
        fi
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        echo "FAIL: $name: the program did not quit"; cat "$home/out.log"; exit 1
    fi
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: $name: exit status $status"; cat "$home/out.log"; exit 1; }
    local expected actual
    expected=$(printf "[Options]\rFullScreen=1\rShowHand=1\rLevel=3\rQuads=3\r[Screen]\rTop=0\rLeft=0\rWidth=%s\rHeight=%s\r" \
        "$screen_width" "$screen_height")
    actual=$(cat "$settings")
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: $name: stored settings"
        echo "expected: $(printf '%s' "$expected" | tr '\r' '|')"
        echo "actual:   $(printf '%s' "$actual" | tr '\r' '|')"
        exit 1
    fi
}

run_cases() {
    start_wide_and_quit "$1: width 700" 'Top=50\rLeft=60\rWidth=700\rHeight=500\r'
    start_wide_and_quit "$1: width 999999999, height -5" 'Top=50\rLeft=60\rWidth=999999999\rHeight=-5\r'
}

run_cases "no window manager"

openbox --sm-disable >"$home/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
run_cases "openbox"
echo "PASS"
