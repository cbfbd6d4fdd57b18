#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_image, SDL2_ttf with
# FreeType, SDL2_mixer, jsoncpp, pugixml) for Emscripten from Debian's source
# packages, into a cache outside the clone that later builds and CI runs on
# the same machine reuse. A library is rebuilt only when its Debian version,
# the compiler or its recipe here changed.
#
# Prints the install prefix (include/, lib/) on its last line.
set -euo pipefail

cache="${BACCARAT_WEB_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/baccarat-web}"
jobs="${BACCARAT_WEB_JOBS:-$(nproc)}"
# emcc's optimiser needs acorn, which Debian keeps here for its own node.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

emcc_version="$(emcc -dumpversion)"
prefix="$cache/emscripten-$emcc_version"
sources="$cache/sources"
mkdir -p "$prefix" "$sources"

# The common CMake settings: static, optimised, found by each other.
cmake_flags=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_FIND_ROOT_PATH="$prefix"
    -DCMAKE_PREFIX_PATH="$prefix"
)

# Each library: Debian source package, then its own CMake options.
declare -A package options
package[SDL2]=libsdl2
options[SDL2]="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF"
package[freetype]=freetype
options[freetype]="-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
package[SDL2_image]=libsdl2-image
options[SDL2_image]="-DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF
    -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG_SAVE=OFF"
package[SDL2_ttf]=libsdl2-ttf
options[SDL2_ttf]="-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF"
package[SDL2_mixer]=libsdl2-mixer
options[SDL2_mixer]="-DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF
    -DSDL2MIXER_CMD=OFF"
package[jsoncpp]=libjsoncpp
options[jsoncpp]="-DJSONCPP_WITH_TESTS=OFF -DJSONCPP_WITH_POST_BUILD_UNITTEST=OFF -DJSONCPP_WITH_EXAMPLE=OFF
    -DBUILD_STATIC_LIBS=ON -DBUILD_OBJECT_LIBS=OFF"
package[pugixml]=pugixml
options[pugixml]="-DPUGIXML_BUILD_TESTS=OFF"
# In build order: SDL2 and FreeType before what links them.
order=(SDL2 freetype SDL2_image SDL2_ttf SDL2_mixer jsoncpp pugixml)

# The Debian version apt would give, e.g. 2.26.5+dfsg-1.
debian_version() {
    apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'
}

# Unpacks the source package into a fresh folder and prints the folder.
unpack() {
    local name="$1" version="$2" tree="$sources/$1-$2"
    if [ ! -f "$tree/.unpacked" ]; then
        rm -rf "$tree"
        if ! (cd "$sources" && apt-get source --download-only "$name=$version") \
            >"$sources/$name.download.log" 2>&1; then
            cat "$sources/$name.download.log" >&2
            echo "libraries: cannot download the source package $name $version" >&2
            return 1
        fi
        # apt checked the files against the archive's signed index; the maintainer's
        # key is in no keyring here, so dpkg-source's own check would only warn.
        dpkg-source --no-check -x "$sources/${name}_${version#*:}.dsc" "$tree" >/dev/null
        touch "$tree/.unpacked"
    fi
    echo "$tree"
}

build_one() {
    local lib="$1" name="${package[$1]}" version stamp tree
    version="$(debian_version "$name")"
    if [ -z "$version" ]; then
        echo "libraries: apt knows no source package $name (run add-deb-src.sh)" >&2
        return 1
    fi
    # The stamp names everything that decides the result.
    stamp="$prefix/stamps/$lib-$version-$(echo "${options[$lib]}" | md5sum | cut -c1-12)"
    [ -f "$stamp" ] && return 0
    echo "Building $lib $version for Emscripten"
    tree="$(unpack "$name" "$version")"
    rm -rf "$tree/build-web"
    # shellcheck disable=SC2086  # the options are words
    emcmake cmake -S "$tree" -B "$tree/build-web" "${cmake_flags[@]}" ${options[$lib]} >"$tree/build-web.log" 2>&1 &&
        cmake --build "$tree/build-web" -j"$jobs" >>"$tree/build-web.log" 2>&1 &&
        cmake --install "$tree/build-web" >>"$tree/build-web.log" 2>&1 || {
        tail -n 30 "$tree/build-web.log" >&2
        echo "libraries: building $lib failed; the whole log is $tree/build-web.log" >&2
        return 1
    }
    mkdir -p "$prefix/stamps"
    touch "$stamp"
}

for lib in "${order[@]}"; do build_one "$lib"; done
echo "$prefix"
