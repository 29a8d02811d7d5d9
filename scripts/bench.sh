#!/usr/bin/env bash
# Builds the speed benchmarks and runs them all, one after the other. Each
# prints its goals as ratios against a baseline measured in the same run, on
# CPU time, and says which it meets. Extra arguments go to every benchmark
# (e.g. --benchmark_min_time=0.2s for a shorter run).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

build_dir=${BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_BENCH=ON >/dev/null
cmake --build "$build_dir" -j "$(nproc)"

for bench in startup shape_files composition redraw raster_fill trace tracer_window; do
  echo "== ${bench}_bench"
  "$build_dir/bench/${bench}_bench" "$@"
done
