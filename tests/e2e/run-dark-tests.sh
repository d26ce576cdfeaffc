#!/usr/bin/env bash
# Runs the in-process dark-mode tests under Wine in the shared session, in a fresh folder
# with the recording stand-in for uxtheme beside them. Dark mode changes a process for
# good: each call runs the tests of one way of applying it, chosen by a GoogleTest filter.
#   run-dark-tests.sh SESSION_FILE TESTS_EXE RECORDER_DLL FILTER
set -euo pipefail

session=$1
exe=$2
recorder=$3
filter=$4
for file in "$exe" "$recorder"; do
  [ -f "$file" ] || { echo "not built: $file" >&2; exit 1; }
done
while IFS='=' read -r key value; do
  case $key in DISPLAY | WINEPREFIX | WINEARCH | WINEDEBUG | WINEDLLOVERRIDES | WINELOADER | E2E_WORK_DIR) export "$key=$value" ;; esac
done <"$session"
folder=$(mktemp -d "$E2E_WORK_DIR/darktests-XXXXXX")
cp "$exe" "$recorder" "$folder/"
cd "$folder"
exec "$WINELOADER" "$folder/$(basename "$exe")" --gtest_color=no --gtest_filter="$filter" </dev/null
