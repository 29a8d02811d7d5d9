#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a short while, seeded with the
# test fixtures and the corpus kept in fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-20}

shopt -s nullglob
fuzzers=("$build_dir"/fuzz/*_fuzzer)
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "no fuzz targets found in $build_dir/fuzz" >&2
  exit 1
fi
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  work=$(mktemp -d)
  seeds=(tests/data)
  [ -d "fuzz/corpus/$name" ] && seeds+=("fuzz/corpus/$name")
  echo "-- $name (${seconds}s)"
  "$fuzzer" -max_total_time="$seconds" -max_len=65536 -print_final_stats=0 \
    "$work" "${seeds[@]}" 2>"$work.log" || { tail -n 60 "$work.log"; exit 1; }
  rm -rf "$work" "$work.log"
done
