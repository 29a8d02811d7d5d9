#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60),
# one after the other, starting from its seeds (fuzz/corpus/<target>/) and
# the regressions it once found (fuzz/regressions/<target>/).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# FUZZ_BUILD_DIR names the build folder (default build-fuzz). A finding stops
# the run: the input is kept in the build folder's fuzz-findings/<target>/,
# to be fixed and added to fuzz/regressions/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DMORVANE_FUZZ=ON -DMORVANE_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target fuzzers >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for fuzzer in "$build_dir"/fuzz/*_fuzzer; do targets+=("$(basename "$fuzzer")"); done
fi

for name in "${targets[@]}"; do
  fuzzer="$build_dir/fuzz/$name"
  findings="$build_dir/fuzz-findings/$name"
  work=$(mktemp -d)
  scratch=$(mktemp -d)
  mkdir -p "$findings"
  seeds=()
  for folder in "fuzz/corpus/$name" "fuzz/regressions/$name"; do
    [ -d "$folder" ] && seeds+=("$folder")
  done
  # A target's dictionary holds the words its input is made of.
  dictionary=()
  [ -f "fuzz/$name.dict" ] && dictionary=(-dict="fuzz/$name.dict")
  echo "-- $name (${seconds}s)"
  # The play target saves into a scratch folder under TMPDIR; it goes with the run.
  if ! TMPDIR="$scratch" "$fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=20 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
      "${dictionary[@]}" "$work" "${seeds[@]}" >"$work.log" 2>&1; then
    tail -n 60 "$work.log"
    echo "$name: finding kept in $findings/" >&2
    rm -rf "$work" "$work.log" "$scratch"
    exit 1
  fi
  # How far it got: executions and coverage.
  grep -E '^stat::number_of_executed_units|DONE' "$work.log" | tr '\n' ' ' | sed 's/$/\n/'
  rm -rf "$work" "$work.log" "$scratch"
done
