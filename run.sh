#!/usr/bin/env bash
# Installs what is missing, builds, and starts Morvane with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The editor only; the help file is copied beside it when configuring.
cmake --build build -j "$(nproc)" --target morvane
exec ./build/morvane "$@"
