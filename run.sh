#!/usr/bin/env bash
# Installs what is missing, builds, and starts Morvane with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
# The editor's window comes with its own issue; until then the command-line
# tool stands in.
exec ./build/morvane-cli "${@:---help}"
