# Adds, in name order, every direct child folder of DIR that has a CMakeLists.txt,
# and DIR itself first when it has one.
function(baccarat_add_subdirectories dir)
    set(base ${CMAKE_SOURCE_DIR}/${dir})
    if(EXISTS ${base}/CMakeLists.txt AND NOT base STREQUAL CMAKE_CURRENT_SOURCE_DIR)
        add_subdirectory(${base})
        return()
    endif()
    file(GLOB children LIST_DIRECTORIES true ${base}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# baccarat_header_tree(OUT var DIR tree ENTRIES entry... [EXCEPT header...])
# Links every header that ENTRIES name (a header, or a folder for each .h in
# it; paths relative to the source root), less the EXCEPT ones, into the
# folder `tree` of the build under the same relative names, and sets `var`
# to `tree`. A header added later joins at the next CMake run.
function(baccarat_header_tree)
    cmake_parse_arguments(ARG "" "OUT;DIR" "ENTRIES;EXCEPT" ${ARGN})
    file(REMOVE_RECURSE ${ARG_DIR})
    file(MAKE_DIRECTORY ${ARG_DIR})
    foreach(entry IN LISTS ARG_ENTRIES)
        if(entry MATCHES "\\.h$")
            set(headers ${entry})
        else()
            file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
                ${CMAKE_SOURCE_DIR}/${entry}/*.h)
        endif()
        foreach(header IN LISTS headers)
            if(header IN_LIST ARG_EXCEPT)
                continue()
            endif()
            get_filename_component(folder ${ARG_DIR}/${header} DIRECTORY)
            file(MAKE_DIRECTORY ${folder})
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${ARG_DIR}/${header} SYMBOLIC)
        endforeach()
    endforeach()
    set(${ARG_OUT} ${ARG_DIR} PARENT_SCOPE)
endfunction()

# baccarat_library(NAME name [SOURCES file...] [INCLUDE_ROOT dir]
#                  [PUBLIC_HEADERS entry... [PRIVATE_HEADERS entry...]]
#                  [PUBLIC target...] [PRIVATE target...])
# A static library of every .cpp in the current folder (or SOURCES).
# PUBLIC targets are those its headers include, so its users get them too;
# PRIVATE ones only its sources use.
# Without PUBLIC_HEADERS, INCLUDE_ROOT (by default the folder's parent) is on
# the include path of the library and of its users, so game sources include
# "cards/TPokerCard.h". With PUBLIC_HEADERS (the stage's libraries), users see
# only those headers (a header, or a folder for each .h in it) under their
# own names, such as "stage/nodes/Node.h"; the PRIVATE_HEADERS (and the
# public ones they leave out) are the library's own, given to its own tests
# by the target name_internals.
function(baccarat_library)
    cmake_parse_arguments(ARG "" "NAME;INCLUDE_ROOT"
        "SOURCES;PUBLIC_HEADERS;PRIVATE_HEADERS;PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    if(NOT ARG_INCLUDE_ROOT)
        get_filename_component(ARG_INCLUDE_ROOT ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
    endif()
    if(ARG_SOURCES)
        add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
        set(users PUBLIC)
        set(own PRIVATE)
    else()
        add_library(${ARG_NAME} INTERFACE)
        set(users INTERFACE)
        set(own INTERFACE)
    endif()
    target_link_libraries(${ARG_NAME} ${users} ${ARG_PUBLIC})
    if(ARG_PRIVATE)
        target_link_libraries(${ARG_NAME} ${own} ${ARG_PRIVATE})
    endif()
    if(NOT ARG_PUBLIC_HEADERS)
        target_include_directories(${ARG_NAME} ${users} ${ARG_INCLUDE_ROOT})
        return()
    endif()
    set(trees ${CMAKE_BINARY_DIR}/headers)
    baccarat_header_tree(OUT public DIR ${trees}/${ARG_NAME}
        ENTRIES ${ARG_PUBLIC_HEADERS} EXCEPT ${ARG_PRIVATE_HEADERS})
    baccarat_header_tree(OUT private DIR ${trees}/${ARG_NAME}_internals
        ENTRIES ${ARG_PRIVATE_HEADERS})
    target_include_directories(${ARG_NAME} ${users} ${public})
    target_include_directories(${ARG_NAME} ${own} ${private})
    add_library(${ARG_NAME}_internals INTERFACE)
    target_include_directories(${ARG_NAME}_internals INTERFACE ${private})
    target_link_libraries(${ARG_NAME}_internals INTERFACE ${ARG_NAME} ${ARG_PRIVATE})
endfunction()

# baccarat_test_program(NAME name DEPS target... [SOURCES file...])
# A GoogleTest program of every test_*.cpp in the current folder (or SOURCES),
# as every test is built; baccarat_test also registers its tests.
function(baccarat_test_program)
    cmake_parse_arguments(ARG "" "NAME" "DEPS;SOURCES" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${ARG_NAME} PRIVATE
        BACCARAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        BACCARAT_BINARY_DIR="${CMAKE_BINARY_DIR}")
endfunction()

# baccarat_test(NAME name DEPS target... [SOURCES file...])
# One GoogleTest program of every test_*.cpp in the current folder (or SOURCES),
# each test registered with CTest.
function(baccarat_test)
    cmake_parse_arguments(ARG "" "NAME" "DEPS;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    if(NOT ARG_SOURCES)
        return()
    endif()
    baccarat_test_program(NAME ${ARG_NAME} DEPS ${ARG_DEPS} SOURCES ${ARG_SOURCES})
    gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60)
endfunction()

# baccarat_benchmark(NAME name DEPS target...)
# One Google Benchmark program of every .cpp in the current folder.
function(baccarat_benchmark)
    cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${ARG_NAME} ${sources})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
