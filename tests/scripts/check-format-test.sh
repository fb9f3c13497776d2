#!/usr/bin/env bash
# scripts/check-format.sh on a small tree with the project's .clang-format: formatted files pass; a
# file that disagrees fails, named.
#
#   bash tests/scripts/check-format-test.sh [path/to/check-format.sh]
set -uo pipefail

check="${1:-$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-format.sh}"
style="$(dirname "$check")/../.clang-format"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/engine/core"
cp "$style" "$work/.clang-format"
printf '#pragma once\n\nnamespace Engine {\n\nint Answer();\n\n}  // namespace Engine\n' >"$work/engine/core/Good.h"
printf '#include "engine/core/Good.h"\n\nnamespace Engine {\n\nint Answer() { return 42; }\n\n}  // namespace Engine\n' \
    >"$work/engine/core/Good.cpp"

source "$(dirname "$0")/check-support.sh"
expect "formatted files pass" "$work" 0 "every file agrees with .clang-format"
printf 'namespace Engine {\nint   Twice(int x){return 2*x;}\n}\n' >"$work/engine/core/Bad.cpp"
expect "a file that disagrees is named" "$work" 1 "  engine/core/Bad.cpp"
exit $((failures > 0))
