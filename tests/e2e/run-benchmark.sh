#!/usr/bin/env bash
# Runs a timed Windows program under Wine in the shared session and keeps its figures in
# OUTPUT, which the test script prints after the run.
#   run-benchmark.sh SESSION_FILE BENCH_EXE OUTPUT
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
"$here/run-windows-tests.sh" "$1" "$2" | tr -d '\r' | tee "$3"
