#!/usr/bin/env bash
# Installs what is missing, builds both builds and runs every test: the native unit tests
# first, then the benchmarks and the bounded fuzz runs, then the end-to-end tests under Wine.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh" native
jobs=$(nproc)

echo "== Native unit tests"
ctest --test-dir "$root/build/native" -L unit --output-on-failure -j"$jobs"

echo "== Benchmarks"
"$root/build/native/bench/tintwell_bench" --benchmark_min_time=0.05

if [ -x "$root/scripts/fuzz.sh" ]; then
  echo "== Fuzzing the file readers"
  "$root/scripts/fuzz.sh" "$root/build/fuzz"
fi

echo "== End-to-end tests under Wine"
ctest --test-dir "$root/build/native" -L e2e --output-on-failure
