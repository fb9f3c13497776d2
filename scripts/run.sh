#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and runs the game headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target isles
exec build/release/app/isles "$@"
