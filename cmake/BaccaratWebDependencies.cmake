# Third-party libraries of the browser build: built for Emscripten from
# Debian's source packages by tools/web/libraries.sh into BACCARAT_WEB_PREFIX.
# They get the names the native build's pkg-config targets have, so every
# CMakeLists.txt links them alike.
set(BACCARAT_WEB_PREFIX "$ENV{BACCARAT_WEB_PREFIX}" CACHE PATH
    "Install prefix of the libraries built for Emscripten (tools/web/libraries.sh prints it)")
if(NOT EXISTS "${BACCARAT_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "No Emscripten libraries in '${BACCARAT_WEB_PREFIX}': run tools/web/build.sh")
endif()
find_package(Threads REQUIRED)

# baccarat_web_library(TARGET name LIBRARIES file... [SDL])
# SDL libraries put include/SDL2 on the path as plain -I, so that it wins
# over the SDL 1 headers of Emscripten's own system directories.
function(baccarat_web_library)
    cmake_parse_arguments(ARG "SDL" "TARGET" "LIBRARIES" ${ARGN})
    add_library(${ARG_TARGET} INTERFACE IMPORTED GLOBAL)
    list(TRANSFORM ARG_LIBRARIES PREPEND ${BACCARAT_WEB_PREFIX}/lib/)
    target_link_libraries(${ARG_TARGET} INTERFACE ${ARG_LIBRARIES})
    if(ARG_SDL)
        target_include_directories(${ARG_TARGET} INTERFACE ${BACCARAT_WEB_PREFIX}/include/SDL2)
        set_target_properties(${ARG_TARGET} PROPERTIES SYSTEM OFF)
    else()
        target_include_directories(${ARG_TARGET} SYSTEM INTERFACE ${BACCARAT_WEB_PREFIX}/include)
    endif()
endfunction()

baccarat_web_library(TARGET PkgConfig::JSONCPP LIBRARIES libjsoncpp.a)
baccarat_web_library(TARGET PkgConfig::PUGIXML LIBRARIES libpugixml.a)
baccarat_web_library(TARGET PkgConfig::SDL2 LIBRARIES libSDL2.a SDL)
baccarat_web_library(TARGET PkgConfig::SDL2_IMAGE LIBRARIES libSDL2_image.a SDL)
baccarat_web_library(TARGET PkgConfig::SDL2_TTF LIBRARIES libSDL2_ttf.a libfreetype.a SDL)
baccarat_web_library(TARGET PkgConfig::SDL2_MIXER LIBRARIES libSDL2_mixer.a SDL)
