#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing
# (clang-14 and its runtime libclang-rt-14-dev, which brings libFuzzer, for the fuzz step; ccache, which
# the test script puts in front of the compilers).
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libsqlite3-dev libwebp-dev nlohmann-json3-dev libpugixml-dev
          libbullet-dev librecast-dev libfmt-dev libstb-dev googletest libgtest-dev libgmock-dev
          libbenchmark-dev libfreetype-dev fonts-dejavu-core sqlite3 clang-format clang-14 libclang-rt-14-dev ccache)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
