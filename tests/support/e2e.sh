# Shared by the end-to-end scripts that drive the real program from outside, as a player does
# (source it; it sets `set -euo pipefail`). A work folder of the run's own, removed at the end
# with every process started into `pids`; the program's windows found by their lines
# "id width height title".
set -euo pipefail
work=$(mktemp -d)
pids=()
e2e_cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap e2e_cleanup EXIT

# Says what failed, with the last lines of every log in the work folder (and a picture of the
# screen in $QUORVEL_E2E_SCREENSHOT, when set), and ends the run.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${QUORVEL_E2E_SCREENSHOT:-}" ]; then import -window root "$QUORVEL_E2E_SCREENSHOT"; fi
  for f in "$work"/*.log; do
    [ -e "$f" ] || continue
    echo "--- $f"
    grep -v '^ALSA\|fluidsynth\|PulseAudio\|audio device' "$f" | tail -5
  done >&2
  exit 1
}

# Visible windows of a process: "id width height name" per line.
windows_of() {
  local id
  for id in $(xdotool search --all --pid "$1" --onlyvisible --name '' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$id $WIDTH $HEIGHT $(xdotool getwindowname "$id")"
  done
}
# Waits (at most $3 seconds) for a visible window of process $1 whose line matches $2; prints its id.
wait_window() {
  local i line
  for ((i = 0; i < $3 * 4; i++)); do
    line=$(windows_of "$1" | grep -E "$2" | head -1 || true)
    if [ -n "$line" ]; then echo "${line%% *}"; return 0; fi
    sleep 0.25
  done
  return 1
}
# Waits (at most $3 seconds) until no visible window of process $1 matches $2.
wait_gone() {
  local i
  for ((i = 0; i < $3 * 4; i++)); do
    windows_of "$1" | grep -qE "$2" || return 0
    sleep 0.25
  done
  return 1
}

# A window manager (openbox) on this display, with a home of its own; returns once it runs.
start_window_manager() {
  local i
  mkdir -p "$work/wm"
  HOME="$work/wm" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for ((i = 0; i < 40; i++)); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.25; done
  fail "openbox did not start"
}
