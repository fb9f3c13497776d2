#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang 14, libFuzzer, ASan and UBSan) and runs each for a
# short, fixed time on its seed corpus (fuzz/corpus/<name>/), a few at a time. Fails on any crash,
# sanitizer report, leak or hang; the inputs that did it are kept in build/fuzz/findings/.
#   bash scripts/fuzz.sh              every target, ISLES_FUZZ_SECONDS each (default 10)
#   bash scripts/fuzz.sh dates xml    only these targets
# ISLES_FUZZ_JOBS targets run side by side (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${ISLES_FUZZ_SECONDS:-10}"
parallel="${ISLES_FUZZ_JOBS:-4}"
cmake --preset fuzz >/dev/null
# Quiet when it builds; the compiler's words when it does not.
build_log=$(mktemp)
if ! cmake --build --preset fuzz -j "$(nproc)" >"$build_log" 2>&1; then
  grep -E 'error|Error' "$build_log" | head -n 40
  echo "fuzz: the fuzz preset (clang) does not build; full log: $build_log"
  exit 1
fi
rm -f "$build_log"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" _fuzz.cpp)"); done
fi
findings=build/fuzz/findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One target: new inputs go to a scratch folder, the seeds in the repo are only read.
run() {
  local target=$1
  mkdir -p "$work/$target"
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
     -artifact_prefix="$findings/$target-" "$work/$target" "fuzz/corpus/$target" >"$work/$target.log" 2>&1; then
    echo ok >"$work/$target.verdict"
  else
    echo failed >"$work/$target.verdict"
  fi
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  run "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
  if [ "$(cat "$work/$target.verdict" 2>/dev/null)" = ok ]; then
    echo "fuzz_$target: $(grep -o 'Done [0-9]* runs' "$work/$target.log" | tail -n 1 || true) in ${seconds} s, no findings"
  else
    echo "fuzz_$target: FAILED"
    tail -n 60 "$work/$target.log"
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz findings in: ${failed[*]} (inputs in $findings/; add each as a unit-test case of its parser)"
  exit 1
fi
