#!/usr/bin/env bash
# Runs a timed Windows program under Wine in the shared session and adds its figures to
# OUTPUT (other measuring tests add theirs too), which the test script prints after the run.
#   run-benchmark.sh SESSION_FILE BENCH_EXE OUTPUT
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
"$here/run-windows-tests.sh" "$1" "$2" | tr -d '\r' | tee -a "$3"
