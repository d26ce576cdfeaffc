#!/usr/bin/env bash
# Builds the fuzz targets of the file readers (the three colour-list formats and the
# settings) with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into
# BUILD_DIR and runs each for a bounded time, seeded from the test fixtures. Exits non-zero
# when a reader crashes or breaks its round trip.
#   fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]   (default 15; needs clang and libclang-rt-14-dev)
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [SECONDS_PER_TARGET]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
build=$(cd "$1" && pwd)
seconds=${2:-15}
cxx=${CXX_FUZZ:-clang++}
flags=(-std=c++20 -O1 -g -Wall -Wextra -ffp-contract=off -I"$root/src" -I"$root/tests/fuzz"
  -fno-sanitize-recover=all)

# The readers and what they use, compiled once for all targets.
mkdir -p "$build/obj"
objects=()
for src in "$root"/src/files/*.cpp "$root"/src/files/posix/*.cpp "$root"/src/colour/*.cpp "$root"/src/toolkit/IniFile.cpp \
    "$root"/src/app/model/Settings.cpp; do
  obj="$build/obj/$(basename "$(dirname "$src")")_$(basename "${src%.cpp}").o"
  objects+=("$obj")
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find "$(dirname "$src")" \( -name '*.h' -o -name '*.inc' \) -newer "$obj")" ]; then
    "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link,address,undefined -c "$src" -o "$obj" &
  fi
done
wait

status=0
for target in Txt Aco Gpl Ini; do
  exe="$build/Fuzz$target"
  "$cxx" "${flags[@]}" -fsanitize=fuzzer,address,undefined "$root/tests/fuzz/Fuzz$target.cpp" \
    "${objects[@]}" -o "$exe"

  ending=$(echo "$target" | tr '[:upper:]' '[:lower:]')
  corpus="$build/corpus/$ending"
  mkdir -p "$corpus" "$build/artifacts"
  cp "$root"/tests/files/data/*."$ending" "$corpus/" 2>/dev/null || true
  [ "$ending" = txt ] && cp "$root"/tests/files/data/*.htm "$corpus/"

  echo "Fuzzing the $target reader for ${seconds}s..."
  if ! "$exe" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/artifacts/$ending-" -print_final_stats=1 "$corpus" \
      >"$build/fuzz-$ending.log" 2>&1; then
    echo "The $target reader failed; see $build/fuzz-$ending.log and $build/artifacts/" >&2
    tail -n 30 "$build/fuzz-$ending.log" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units' "$build/fuzz-$ending.log" || true
  fi
done
exit $status
