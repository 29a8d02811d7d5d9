#!/usr/bin/env bash
# Installs what is missing, builds what the tests run, and runs every test:
# the normal build, the core tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup.sh

jobs=$(nproc)

echo "== build and test"
# The benchmarks are run by hand, not here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_BENCH=OFF -DMORVANE_EXAMPLES=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== core tests under ASan+UBSan"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON
cmake --build build-sanitize -j "$jobs" --target morvane_core_tests morvane-cli
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L core

echo "== fuzz the readers, parsers and composition"
# A short run of each target; scripts/fuzz.sh 600 is the long one.
./scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
