#!/usr/bin/env bash
# Builds Tintwell.exe (cross build in build/win) and, with "native", the native tests too.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake -S "$root" -B "$root/build/win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$root/build/win" -j"$jobs"
if [ "${1:-}" = native ]; then
  cmake -S "$root" -B "$root/build/native" -DTINTWELL_WIN_BUILD_DIR="$root/build/win" >/dev/null
  cmake --build "$root/build/native" -j"$jobs"
fi
