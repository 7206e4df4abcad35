#!/usr/bin/env bash
# Runs every GoogleTest binary of a build folder whole, in one process each: ctest runs
# each test case alone, so a case that depends on what an earlier case left behind only
# shows here.  Each binary runs once in its own order, then once shuffled under each seed
# given.  The binaries are those ctest lists, run from ctest's working folder for them.
#   tools/run_whole.sh [build-dir] [seed...]      (build-dir: build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
shift $(( $# > 0 ? 1 : 0 ))
seeds=("$@")

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

# One line per binary: its path, a tab, the folder ctest runs it in.  ctest -N -V prints
# "<n>: Test command: <binary> <arguments>" and "<n>: Working Directory: <folder>".
binaries=$(ctest --test-dir "$build" -N -V | awk -F': ' '
  $2 == "Test command" && index($3, "\"--gtest_filter=") { split($3, words, " "); binary[$1] = words[1] }
  $2 == "Working Directory" { folder[$1] = $3 }
  END { for (n in binary) print binary[n] "\t" folder[n] }' | sort -u)
if [ -z "$binaries" ]; then
  echo "run_whole: no GoogleTest binary listed in $build" >&2
  exit 1
fi

failed=0
run() {
  local binary=$1 folder=$2
  shift 2
  if ! (cd "$folder" && "$binary" --gtest_also_run_disabled_tests --gtest_brief=1 "$@" >"$log" 2>&1); then
    echo "run_whole: FAILED $binary $*" >&2
    grep -E '^\[  FAILED  \]|Sanitizer|Segmentation' "$log" | sort -u | head -20 >&2 || true
    failed=1
  fi
}

log=$(mktemp)
trap 'rm -f "$log"' EXIT
while IFS=$'\t' read -r binary folder; do
  folder=${folder:-$(dirname "$binary")}
  run "$binary" "$folder"
  for seed in "${seeds[@]}"; do run "$binary" "$folder" --gtest_shuffle "--gtest_random_seed=$seed"; done
done <<<"$binaries"
exit $failed
