#!/usr/bin/env bash
# configure-sanitized.sh BUILD_DIR [fuzz]
# Configures a clang build with AddressSanitizer and UndefinedBehaviorSanitizer
# in BUILD_DIR. With "fuzz", every object also gets libFuzzer's coverage
# instrumentation and the fuzz targets link with libFuzzer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"
mode="${2:-}"
# The clang whose sanitizer and libFuzzer runtimes tools/setup-test-deps.sh installs.
version=19
sanitizers="address,undefined"
fuzz=OFF
if [ "$mode" = fuzz ]; then
    sanitizers="fuzzer-no-link,address,undefined"
    fuzz=ON
fi
flags="-fsanitize=$sanitizers -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Warnings are errors here too, but one: this clang reports the C++ library's
# own use of get_temporary_buffer (inside std::stable_sort) as deprecated. It
# stays a warning; the GCC and clang 15 builds still stop on a deprecated call
# in our code.
flags="$flags -Wno-error=deprecated-declarations"
# The JNI library is a shared object: it takes the sanitizers' runtime as a
# shared library, which the programs that load it must then provide.
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER="clang-$version" -DCMAKE_CXX_COMPILER="clang++-$version" \
    "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
    "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined -shared-libasan" \
    -DBACCARAT_BENCH=OFF -DBACCARAT_FUZZ=$fuzz >/dev/null
