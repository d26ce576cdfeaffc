#!/usr/bin/env bash
# Runs the layout test of every form (tests/windows/layout) once per screen resolution, each
# in a process of its own: Wine takes the resolution from the registry when a process starts.
#   run-layout-tests.sh SESSION_FILE TESTS_EXE
set -euo pipefail

session=$1
exe=$2
here=$(cd "$(dirname "$0")" && pwd)
while IFS='=' read -r key value; do
  case $key in WINEPREFIX | WINEARCH | WINEDEBUG | WINEDLLOVERRIDES | WINELOADER) export "$key=$value" ;; esac
done <"$session"

set_dpi() {
  "$WINELOADER" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null
}
# The other tests of the session run at the default resolution.
trap 'set_dpi 96' EXIT

status=0
for dpi in 96 120 144; do
  echo "== $dpi pixels per inch"
  set_dpi "$dpi"
  TINTWELL_LAYOUT_DPI=$dpi "$here/run-windows-tests.sh" "$session" "$exe" '--gtest_filter=*FormLayout*' || status=1
done
exit $status
