#!/usr/bin/env bash
# Installs, once, every Debian 12 package that building, testing, benchmarking,
# packaging and running Morvane and Ostrane need. Safe to run again: it only installs
# what is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libpixman-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  potrace
  libcli11-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth fonts-dejavu-core
  desktop-file-utils shared-mime-info groff-base dpkg-dev librsvg2-bin
  libgtk-3-dev libsdl2-dev libx11-dev libxext-dev python3-pyqt6
  weston xwayland qt6-wayland
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
