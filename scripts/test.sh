#!/usr/bin/env bash
# Installs what is missing, builds the dev configuration (ASan + UBSan) and runs every test, then
# runs every fuzz target for a short, fixed time (scripts/fuzz.sh). Arguments go to ctest, and a run
# given some (a chosen set of tests) leaves the fuzz step out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
ctest --preset dev -j "$(nproc)" "$@"
if [ $# -eq 0 ]; then bash scripts/fuzz.sh; fi
