#!/usr/bin/env bash
# Installs what is missing, builds both builds and runs every test: the native unit tests
# first, then the benchmarks and the bounded fuzz runs, then the end-to-end tests under Wine.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# Wine names files in the locale's character set: without UTF-8 (a fresh container runs in
# the POSIX locale) no file name outside ASCII can be made.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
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
rm -f "$root/build/native/winbench.txt"
status=0
# Wine's window and input timing on a busy machine is not fully deterministic: a test that
# fails is run again, up to three times, before the run counts it as failed.
ctest --test-dir "$root/build/native" -L e2e --output-on-failure --repeat until-pass:3 | tee "$root/build/e2e.log" || status=$?
if [ -s "$root/build/native/winbench.txt" ]; then
  echo "== Benchmarks under Wine"
  cat "$root/build/native/winbench.txt"
fi
# A test that passed only on a retry is a flake to be fixed: the runs name them.
echo "== End-to-end tests that passed only on a retry"
awk '
  /Test +#[0-9]+: / {
    line = $0
    sub(/.*Test +#[0-9]+: /, "", line)
    name = line
    sub(/ .*/, "", name)
    rest = substr(line, length(name) + 1)
    if (rest ~ /^[ .]*Passed/) passed[name] = 1
    else if (rest ~ /^[ .]*\*\*\*|Not Run/) failures[name]++
  }
  END {
    for (name in failures)
      if (name in passed) printf "%s (%d failed run%s before it passed)\n", name, failures[name], (failures[name] > 1 ? "s" : "")
  }' "$root/build/e2e.log" | sort >"$root/build/e2e-retried.txt"
if [ -s "$root/build/e2e-retried.txt" ]; then cat "$root/build/e2e-retried.txt"; else echo "none"; fi
# The run's verdict stays the last line.
grep -E 'tests passed|tests failed' "$root/build/e2e.log" | tail -n 1 || true
exit "$status"
