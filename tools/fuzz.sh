#!/usr/bin/env bash
# Builds the fuzz targets (the save-file readers, the remote players' message reader and the
# event-point reader) with clang in build/fuzz and runs each for N seconds (default 30) from a
# freshly written seed corpus; exits non-zero when a target crashes.
set -euo pipefail

seconds=${1:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DGRAVELORN_SANITIZE=address -DGRAVELORN_FUZZ=ON -DGRAVELORN_BENCH=OFF >/dev/null
cmake --build "$build" -j4 --target fuzz_seeds game_file_fuzz floor_file_fuzz channel_fuzz_seeds channel_fuzz \
  event_point_fuzz_seeds event_point_fuzz

corpus=$build/corpus
work=$build/seed-work
rm -rf "$corpus" "$work"
mkdir -p "$corpus/game" "$corpus/floor" "$corpus/channel" "$corpus/event_point" "$work" "$build/artifacts"
(cd "$work" && "$build/tests/fuzz/fuzz_seeds" "$corpus/game" "$corpus/floor")
"$build/tests/fuzz/channel_fuzz_seeds" "$corpus/channel"
"$build/tests/fuzz/event_point_fuzz_seeds" "$corpus/event_point"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
for target in game_file floor_file channel event_point; do
  kind=${target%_file}
  # A message trickling in byte by byte is looked at again from its start for most bytes,
  # so channel inputs are kept to 16 KiB to stay well inside the timeout.
  max_len=65536
  [ "$kind" = channel ] && max_len=16384
  echo "fuzz: ${target}_fuzz for ${seconds}s"
  "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$build/artifacts/${kind}-" "$corpus/$kind"
done
