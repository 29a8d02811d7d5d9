#!/usr/bin/env bash
# Renders the committed PNG icons again from their SVGs (run after changing one).
set -euo pipefail
cd "$(dirname "$0")"
for icon in *.svg; do
  for size in 16 32 48 64 128 256; do
    mkdir -p "$size"
    rsvg-convert -w "$size" -h "$size" "$icon" -o "$size/${icon%.svg}.png"
  done
done
