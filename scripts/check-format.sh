#!/usr/bin/env bash
# Fails when a C++ file disagrees with .clang-format.
#
#   bash scripts/check-format.sh [ROOT]     ROOT: the tree to check (default: this repository)
#
# The whole tree is formatted, so every file is checked: the files git tracks (and the untracked ones
# it does not ignore) in a checkout, every file elsewhere. That needs no other branch to compare with
# and takes about a second. The style is settled with clang-format 14 (Debian 12's); another major
# version may format some lines differently. Mend a finding with `clang-format -i FILE`.
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
source "$(dirname "${BASH_SOURCE[0]}")/list-sources.sh"
cd "$root"

format=""
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null; then
        format="$candidate"
        break
    fi
done
if [ -z "$format" ]; then
    echo "check-format: clang-format is not installed (bash scripts/install-deps.sh installs it)" >&2
    exit 1
fi
[ -f .clang-format ] || { echo "check-format: no .clang-format in $root" >&2; exit 1; }


# --dry-run --Werror reports "file:line:col: error: code should be clang-formatted"; keep the names.
report="$(list_files | xargs -0 -r -n 40 -P 8 "$format" --style=file --dry-run --Werror 2>&1 || true)"
bad="$(grep -E '^[^ ]+:[0-9]+:[0-9]+: error:' <<<"$report" | cut -d: -f1 | sed 's|^\./||' | sort -u || true)"
other="$(grep -E '^(error|clang-format)' <<<"$report" || true)"
if [ -n "$other" ]; then
    echo "$other" >&2
    echo "check-format: $format could not read every file" >&2
    exit 1
fi
if [ -n "$bad" ]; then
    echo "check-format: these files disagree with .clang-format ($format); run clang-format -i on them:"
    sed 's/^/  /' <<<"$bad"
    exit 1
fi
echo "check-format: every file agrees with .clang-format ($format)"
