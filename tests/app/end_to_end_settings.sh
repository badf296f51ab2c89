#!/usr/bin/env bash
# Starts the program with a temporary home folder, waits for the main window, quits through the
# menu shortcut (Ctrl+Q) and compares the settings file with what the closing must write.
# Runs under scripts/with-display.sh; usage: end_to_end_settings.sh path/to/quorvel3d
set -euo pipefail
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
settings="$home/.local/share/Quorvel/quorvel3d.ini"

# The command that runs the program as the player: empty for the user running this script.
player=()

# run_and_quit: starts the program, quits it once its main window shows, checks the exit status.
run_and_quit() {
    "${player[@]}" env HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= "$program" >"$home/out.log" 2>&1 &
    local pid=$!
    # The main window's native window can be replaced while it goes full screen, so a window found
    # a moment ago may be gone: find it, focus it and press Ctrl+Q again until the program ends.
    local window
    for _ in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || break
        window=$(xdotool search --onlyvisible --name '^Quorvel 3d$' 2>/dev/null | tail -1 || true)
        if [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null; then
            xdotool key ctrl+q 2>/dev/null || true
        fi
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        echo "FAIL: the program did not quit"; cat "$home/out.log"; exit 1
    fi
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$home/out.log"; exit 1; }
}

expect_settings() {
    local expected
    expected=$(printf "$1")
    local actual
    actual=$(cat "$settings" 2>/dev/null || true)
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: $2"; echo "expected: $(printf "$1" | tr '\r' '|')"; echo "actual:   $(tr '\r' '|' <"$settings")"
        exit 1
    fi
}

# First start: no settings anywhere; the program opens full screen on the 1280 x 1024 screen.
run_and_quit
expect_settings '[Options]\rShowHand=1\rLevel=3\rQuads=3\rFullScreen=1\r[Screen]\rTop=0\rLeft=0\rWidth=1280\rHeight=1024\r' \
    "first start"

# A windowed start keeps its stored options and place through a run.
stored='[Options]\rShowHand=0\rLevel=5\rQuads=2\rFullScreen=0\r[Screen]\rTop=50\rLeft=60\rWidth=500\rHeight=380\r[Color]\rColor1=FF4000\rColor2=80FF00\rColor3=FF0080\r'
printf "$stored" >"$settings"
run_and_quit
expect_settings "$stored" "windowed round trip"

# A settings file the player may not read keeps what it holds: the run takes the defaults and its
# close stores nothing over the file. Root reads any file, so as root the player is nobody, with
# its own copy of the display's key.
printf "$stored" >"$settings"
chmod 000 "$settings"
if [ "$(id -u)" -eq 0 ]; then
    cp "$XAUTHORITY" "$home/Xauthority"
    mkdir -m 700 "$home/runtime"
    chown -R nobody "$home"
    player=(runuser -u nobody -- env XAUTHORITY="$home/Xauthority" XDG_RUNTIME_DIR="$home/runtime")
fi
run_and_quit
chmod 600 "$settings"
expect_settings "$stored" "settings file the player cannot read"
echo "PASS"
