#!/usr/bin/env bash
# Runs the in-process Windows tests (GoogleTest, cross-built) under Wine in the shared session,
# in a fresh folder of their own.
#   run-windows-tests.sh SESSION_FILE TESTS_EXE [GTEST ARGS...]
set -euo pipefail

session=$1
exe=$2
shift 2
[ -f "$exe" ] || { echo "not built: $exe" >&2; exit 1; }
while IFS='=' read -r key value; do
  case $key in DISPLAY | WINEPREFIX | WINEARCH | WINEDEBUG | WINEDLLOVERRIDES | WINELOADER | E2E_WORK_DIR) export "$key=$value" ;; esac
done <"$session"
folder=$(mktemp -d "$E2E_WORK_DIR/wintests-XXXXXX")
cp "$exe" "$folder/"
cd "$folder"
exec "$WINELOADER" "$folder/$(basename "$exe")" --gtest_color=no "$@" </dev/null
