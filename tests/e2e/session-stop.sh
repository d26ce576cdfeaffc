#!/usr/bin/env bash
# Stops what session-start.sh started, by the ids it recorded: the Wine prefix's server and
# its programs, then the window manager and the X display; removes the prefix.
#   session-stop.sh RUN_DIR
set -uo pipefail

run=$1
# A start that failed halfway left only the partial file, which holds every id recorded.
env_file=$run/env.partial
[ -f "$env_file" ] || env_file=$run/env
[ -f "$env_file" ] || exit 0
declare -A recorded
while IFS='=' read -r key value; do recorded[$key]=$value; done <"$env_file"

# Stops PID when it is still the program NAME (the id may have been reused since).
stop_pid() {
  local pid=$1 name=$2
  [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ] || return 0
  tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q "$name" || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do [ -e "/proc/$pid" ] || return 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
}

if [ -n "${recorded[WINEPREFIX]:-}" ] && [ -d "${recorded[WINEPREFIX]}" ]; then
  export WINEPREFIX=${recorded[WINEPREFIX]}
  server=${recorded[WINESERVER]:-/usr/lib/wine/wineserver}
  "$server" -k >/dev/null 2>&1 || true
  timeout 20 "$server" -w >/dev/null 2>&1 || true
fi
stop_pid "${recorded[E2E_KEEPER_PID]:-}" twdriver
stop_pid "${recorded[E2E_WINESERVER_PID]:-}" wineserver
stop_pid "${recorded[E2E_OPENBOX_PID]:-}" openbox
stop_pid "${recorded[E2E_XVFB_PID]:-}" Xvfb
if [ -n "${recorded[WINEPREFIX]:-}" ]; then rm -rf "${recorded[WINEPREFIX]}"; fi
rm -f "$run/env" "$run/env.partial"
exit 0
