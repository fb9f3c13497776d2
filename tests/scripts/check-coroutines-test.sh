#!/usr/bin/env bash
# scripts/check-coroutines.sh on a small tree: lambdas capturing by reference or `this` inside a
# co_await, named lambdas, subscripts, comments and strings pass; a by-value capture inside a co_await
# expression fails, named with its line.
#
#   bash tests/scripts/check-coroutines-test.sh [path/to/check-coroutines.sh]
set -uo pipefail

check="${1:-$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-coroutines.sh}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src"
cat >"$work/src/Good.cpp" <<'CPP'
Routine Good(std::vector<int> v, int* out) {
    co_await Wait([this, &v] { return v.size() > 0; });
    co_await Wait([&] { return true; });
    auto named = Run([v] { return v[0]; });
    co_await named;
    co_await Delay(v[1]);
    co_await Next(out[0]);  // co_await Run([v] {}) in a comment
    Log("co_await Run([v] {})");
}
CPP
source "$(dirname "$0")/check-support.sh"
expect "references, this, named lambdas and subscripts pass" "$work" 0 "no co_await expression holds"
cat >"$work/src/Bad.cpp" <<'CPP'
Routine Bad(std::shared_ptr<int> keep) {
    co_await Nothing();
    int v = co_await RunOnWorker(
        [keep] { return *keep; });
    co_await WaitUntil{[keep, this] {
        return true;
    }};
}
CPP
expect "a by-value capture in a co_await is named with its line" "$work" 1 "src/Bad.cpp:3: [keep]"
expect "a braced wait's lambda too" "$work" 1 "src/Bad.cpp:5: [keep, this]"
exit $((failures > 0))
