#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need.
# Does nothing when they are all present already.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    clang-15 clang-format-15
    libgtest-dev libgmock-dev libbenchmark-dev
    libjsoncpp-dev libpugixml-dev libssl-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    fonts-wqy-microhei
    default-jdk-headless
    clang-19 libclang-rt-19-dev
    time xvfb
    appstream desktop-file-utils dpkg-dev
)

exec "$(dirname "$0")/install-debian-packages.sh" "${packages[@]}"
