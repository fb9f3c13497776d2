#!/usr/bin/env bash
# Installs what is missing, checks the layers, the formatting and the co_await captures (a second
# each), builds the dev configuration (ASan + UBSan) and runs every test; then builds only the
# executables whose tests start threads under ThreadSanitizer (preset tsan, target
# isles_threads_tests) and runs those (label threads), then runs every fuzz target for a short, fixed
# time (scripts/fuzz.sh). Arguments go to ctest, and a run given some (a chosen set of tests) leaves
# the thread-sanitizer and fuzz steps out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The compiler cache serves every clone alike (paths below the clone are hashed relative to it, and the
# build folder is left out of the hash, which debug builds would otherwise add), so a run after an
# earlier one, in any folder, compiles only what changed. CMake reads these at configure.
if command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi
bash scripts/check-layers.sh
bash scripts/check-format.sh
bash scripts/check-coroutines.sh
# A sanitizer test process holds up to about 1 GB (the game library's relocated data and the shadow
# memory), so the number of tests run at once is bounded by the memory as well as by the cores.
jobs=$(nproc)
mem_mib=$(awk '/^MemTotal:/ {print int($2 / 1024)}' /proc/meminfo)
if [ $((mem_mib / 1200)) -lt "$jobs" ]; then jobs=$((mem_mib / 1200)); fi
if [ "$jobs" -lt 1 ]; then jobs=1; fi
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
ctest --preset dev -j "$jobs" "$@"
if [ $# -eq 0 ]; then
    cmake --preset tsan >/dev/null
    cmake --build --preset tsan -j "$(nproc)"
    ctest --preset tsan -j "$jobs"
    bash scripts/fuzz.sh
fi
