#!/usr/bin/env bash
# Runs a command as an ordinary X client on an Xvfb server of its own, with a private runtime
# folder. The server picks a free display itself and reports it (-displayfd), so servers started
# at the same moment by parallel tests never race for one display number.
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

# Only clients holding this cookie may connect.
cookie=$(mcookie)
export XAUTHORITY="$runtime/Xauthority"
touch "$XAUTHORITY" "$runtime/server-auth"
xauth -q -f "$runtime/server-auth" add :0 . "$cookie"

mkfifo "$runtime/displayfd"
# -noreset: by default the server starts over when its last client leaves and refuses connections
# meanwhile, so a program started right after another client (xdotool, or a program that quit)
# could not connect.
Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$runtime/server-auth" -screen 0 "${QUORVEL_XVFB_SCREEN:-1280x1024x24}" \
  3>"$runtime/displayfd" >"$runtime/xvfb.log" 2>&1 &
server_pid=$!
if ! read -r -t 30 display <"$runtime/displayfd" || [ -z "$display" ]; then
  echo "with-display.sh: Xvfb did not start:" >&2
  cat "$runtime/xvfb.log" >&2
  exit 1
fi
xauth -q -f "$XAUTHORITY" add ":$display" . "$cookie"

export DISPLAY=":$display"
# In a sanitizer build, programs with windows leave the leak check off: the OpenGL driver, the X
# and sound libraries keep memory of their own until the process exits.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export XDG_RUNTIME_DIR="$runtime"
unset QT_QPA_PLATFORM
"$@"
