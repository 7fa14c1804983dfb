#!/usr/bin/env bash
# Builds the clip decoder's fuzz target with clang in its own build folder
# and fuzzes it for a bounded time, starting from the damaged clips of the
# tests, the test clips in other encodings and a real clip. A finding is
# kept under <build>/findings/ and makes this script fail.
#
#   scripts/fuzz-clips.sh [build folder] [seconds]
set -euo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$src/build/fuzz}
seconds=${2:-45}

cmake -S "$src/tests/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOVILANE_SOURCE_DIR="$src" >"$build.configure.log" 2>&1 \
  || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j 4 >"$build.build.log" 2>&1 || { cat "$build.build.log"; exit 1; }

corpus=$build/corpus
findings=$build/findings
mkdir -p "$corpus" "$findings"
cp -n "$src"/tests/clip/broken/*.avi "$src"/tests/clip/encodings/*.avi "$src/resources/allSelected.avi" "$corpus"/ 2>/dev/null || true

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
exec "$build/fuzz_clip" "$corpus" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=150000 \
  -artifact_prefix="$findings/" -print_final_stats=1
