#!/usr/bin/env bash
# Installs what is missing, builds Tintwell.exe and starts it under Wine. Without a
# display it starts a virtual one (Xvfb with a small window manager) and says where to look.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# Wine names files in the locale's character set: without UTF-8 (a fresh container runs in
# the POSIX locale) no file name outside ASCII can be made.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
"$root/scripts/install-deps.sh" run
"$root/scripts/build.sh"

export PATH="/usr/lib/wine:$PATH"
export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  mkdir -p "$root/build"
  numberfile="$root/build/xvfb.display"
  : >"$numberfile"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$numberfile" >"$root/build/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
  number=$(tr -dc 0-9 <"$numberfile")
  [ -n "$number" ] || { echo "Xvfb did not start; see $root/build/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$number"
  openbox >/dev/null 2>&1 &
  pids+=($!)
  echo "No display was set: Tintwell runs on the virtual display $DISPLAY."
  echo "Look at it with: DISPLAY=$DISPLAY import -window root shot.png (or attach a VNC server to it)."
fi

if [ ! -d "$WINEPREFIX" ]; then
  echo "Preparing the Wine prefix $WINEPREFIX (once)..."
  WINEARCH=win64 wine64 wineboot -i >/dev/null 2>&1 || true
  wine64 winecfg /v win10 >/dev/null 2>&1 || true
fi
# Also for a prefix made before the program needed more than Wine's own fonts.
[ -f "$WINEPREFIX/drive_c/windows/Fonts/wqy-microhei.ttc" ] || "$root/scripts/wine-fonts.sh"

# The program keeps its settings and stored list beside the exe: run a copy in build/run.
mkdir -p "$root/build/run"
cp "$root/build/win/src/app/Tintwell.exe" "$root/build/run/Tintwell.exe"
echo "Starting Tintwell ($root/build/run/Tintwell.exe)..."
wine64 "$root/build/run/Tintwell.exe"
wineserver -w || true
