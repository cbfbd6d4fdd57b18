#!/usr/bin/env bash
# Installs the Debian packages that testing needs on top of building and
# playing (tools/setup-deps.sh): the second compiler and the formatter, the
# test and benchmark libraries, OpenSSL to check the cipher against, the JDK
# for the JNI library and its Java tests, the sanitizers' clang, a virtual
# display, and the checkers of the package and the desktop files.
# Does nothing when they are all present already.
set -euo pipefail
here="$(dirname "$0")"
"$here/setup-deps.sh"

packages=(
    clang-15 clang-format-15
    libgtest-dev libgmock-dev libbenchmark-dev
    libssl-dev
    default-jdk-headless
    clang-19 libclang-rt-19-dev
    time xvfb
    appstream desktop-file-utils dpkg-dev lintian
)

exec "$here/install-debian-packages.sh" "${packages[@]}"
