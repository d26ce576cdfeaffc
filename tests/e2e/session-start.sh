#!/usr/bin/env bash
# Starts what the Wine tests share: a virtual X display, a window manager, a fresh Wine
# prefix with its persistent server. Writes RUN_DIR/env (KEY=VALUE lines: the variables a
# test needs and the ids of the started processes, which session-stop.sh stops).
#   session-start.sh RUN_DIR DRIVER_EXE [two-monitors]
# two-monitors: a 1024x768 monitor left of a 1280x1024 primary, on one X screen.
set -euo pipefail

run=$1
driver=$2
layout=${3:-one-monitor}
case $layout in one-monitor | two-monitors) ;; *) echo "unknown layout: $layout" >&2; exit 1 ;; esac
here=$(cd "$(dirname "$0")" && pwd)
wine_dir=/usr/lib/wine

for tool in Xvfb openbox xprop xdotool xsetroot xwininfo xrandr import xclip "$wine_dir/wine64" "$wine_dir/wineserver"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh test)" >&2; exit 1; }
done
[ -f "$driver" ] || { echo "the driver is not built: $driver" >&2; exit 1; }

# Leftovers of a run that was not cleaned up.
if [ -f "$run/env" ]; then "$here/session-stop.sh" "$run" || true; fi
# A read-only folder test that was killed may have left its folder immutable.
[ -d "$run/work" ] && chattr -R -i "$run/work" 2>/dev/null || true
rm -rf "$run"
mkdir -p "$run/logs"
env_file=$run/env
: >"$env_file.partial"
record() { echo "$1=$2" >>"$env_file.partial"; }

# Polls a command until it succeeds or SECONDS pass.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    if [ $SECONDS -ge $deadline ]; then echo "timed out waiting for $what" >&2; return 1; fi
    sleep 0.1
  done
}

# Xvfb picks a free display number and writes it to the file once it accepts clients.
screen=1280x1024
[ "$layout" = two-monitors ] && screen=2304x1024
setsid Xvfb -displayfd 3 -screen 0 ${screen}x24 -nolisten tcp -noreset 3>"$run/display" \
  </dev/null >"$run/logs/xvfb.log" 2>&1 &
record E2E_XVFB_PID $!
display_ready() { grep -q '^[0-9][0-9]*$' "$run/display"; }
wait_for 20 Xvfb display_ready
export DISPLAY=:$(head -n1 "$run/display")
record DISPLAY "$DISPLAY"
if [ "$layout" = two-monitors ]; then
  # A leading '*' marks the primary; taking the screen's output, it replaces the monitor
  # that X makes for that output, which would cover the whole screen.
  xrandr --setmonitor L 1024/271x768/203+0+0 none
  xrandr --setmonitor '*P' 1280/338x1024/270+1024+0 screen
fi

setsid openbox --sm-disable </dev/null >"$run/logs/openbox.log" 2>&1 &
record E2E_OPENBOX_PID $!
wait_for 20 openbox sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

export WINEPREFIX=$run/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export PATH=$wine_dir:$PATH
for name in WINEPREFIX WINEARCH WINEDEBUG WINEDLLOVERRIDES; do record "$name" "${!name}"; done
record WINELOADER "$wine_dir/wine64"
record WINESERVER "$wine_dir/wineserver"
mkdir -p "$WINEPREFIX"

# The server stays (-p) until session-stop.sh, so each test's start does not pay for it;
# -f keeps it in the foreground so that its id is the one recorded.
setsid "$wine_dir/wineserver" -f -p </dev/null >"$run/logs/wineserver.log" 2>&1 &
server_pid=$!
record E2E_WINESERVER_PID $server_pid
cp "$env_file.partial" "$env_file"

"$wine_dir/wine64" wineboot -i </dev/null >"$run/logs/wineboot.log" 2>&1
"$wine_dir/wine64" winecfg /v win10 </dev/null >>"$run/logs/wineboot.log" 2>&1
"$here/../../scripts/wine-fonts.sh" </dev/null >>"$run/logs/wineboot.log"
if [ "$layout" = two-monitors ]; then
  # Wine then reads the monitors through Xinerama, which reports the ones set above. Its
  # processes take the setting when they start, so the server and wineboot's programs are
  # ended and the server is started again.
  "$wine_dir/wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /d N /f \
    </dev/null >>"$run/logs/wineboot.log" 2>&1
  "$wine_dir/wineserver" -k
  timeout 20 "$wine_dir/wineserver" -w || kill -9 "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  setsid "$wine_dir/wineserver" -f -p </dev/null >>"$run/logs/wineserver.log" 2>&1 &
  server_pid=$!
  record E2E_WINESERVER_PID $server_pid  # the later line counts
  cp "$env_file.partial" "$env_file"
fi
# Wine ends its desktop process a moment after the last program that used it, and starts
# it again (seconds) with the next one; a process that stays keeps it for the whole run.
setsid "$wine_dir/wine64" "$driver" idle </dev/null >"$run/logs/keeper.log" 2>&1 &
record E2E_KEEPER_PID $!
wait_for 60 "the Wine desktop" grep -q '^desktop=' "$run/logs/keeper.log"
record E2E_DRIVER "$driver"
mkdir -p "$run/work"
record E2E_WORK_DIR "$run/work"
mv "$env_file.partial" "$env_file"
echo "session ready on $DISPLAY with prefix $WINEPREFIX"
