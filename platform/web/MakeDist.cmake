# Assembles the page's files alone in DIST (no build files beside them): the
# page as index.html, its script and module, the bundle's packages, the
# manifest, the icons and
# the service worker, which names this build by a digest of the files. Every
# file gets a .gz sibling, and a .br one where brotli is installed, for a
# static host to serve to browsers that take them.
# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DICONS_DIR=... -DPACKAGES_DIR=... -DDIST=... -P MakeDist.cmake
file(REMOVE_RECURSE ${DIST})
file(MAKE_DIRECTORY ${DIST}/icons ${DIST}/packages)
configure_file(${BUILD_DIR}/baccarat.html ${DIST}/index.html COPYONLY)
foreach(name baccarat.js baccarat.wasm)
    configure_file(${BUILD_DIR}/${name} ${DIST}/${name} COPYONLY)
endforeach()
file(GLOB packages RELATIVE ${PACKAGES_DIR} ${PACKAGES_DIR}/*.data ${PACKAGES_DIR}/*.js)
foreach(package ${packages})
    configure_file(${PACKAGES_DIR}/${package} ${DIST}/packages/${package} COPYONLY)
endforeach()
configure_file(${SOURCE_DIR}/manifest.webmanifest ${DIST}/manifest.webmanifest COPYONLY)
file(GLOB icons RELATIVE ${ICONS_DIR} ${ICONS_DIR}/*.png)
foreach(icon ${icons})
    configure_file(${ICONS_DIR}/${icon} ${DIST}/icons/${icon} COPYONLY)
endforeach()

set(cached "./")
set(digests "")
file(GLOB_RECURSE files RELATIVE ${DIST} ${DIST}/*)
list(SORT files)
foreach(name ${files})
    file(SHA256 ${DIST}/${name} digest)
    string(APPEND digests "${name} ${digest}\n")
    # The service worker adds the one resolution of pictures the page uses.
    if(NOT name MATCHES "^packages/pictures-")
        list(APPEND cached "${name}")
    endif()
endforeach()
string(SHA256 BUILD_ID "${digests}")
string(SUBSTRING ${BUILD_ID} 0 16 BUILD_ID)
list(JOIN cached "\", \"" FILE_LIST)
set(FILE_LIST "\"${FILE_LIST}\"")
configure_file(${SOURCE_DIR}/service-worker.js.in ${DIST}/service-worker.js @ONLY)

find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli)
# PNG pictures are compressed already.
file(GLOB_RECURSE files ${DIST}/*)
list(FILTER files EXCLUDE REGEX "\\.png$")
foreach(path ${files})
    execute_process(COMMAND ${GZIP} -9 -n -k -f ${path} COMMAND_ERROR_IS_FATAL ANY)
    if(BROTLI)
        execute_process(COMMAND ${BROTLI} -q 9 -k -f ${path} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
