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

# baccarat_library(NAME name [INCLUDE_ROOT dir] [DEPS target...])
# A static library of every .cpp in the current folder. INCLUDE_ROOT (by default
# the folder's parent) goes on the include path, so game sources include
# "cards/TPokerCard.h" and stage sources "stage/base/Log.h".
function(baccarat_library)
    cmake_parse_arguments(ARG "" "NAME;INCLUDE_ROOT" "DEPS" ${ARGN})
    if(NOT ARG_INCLUDE_ROOT)
        get_filename_component(ARG_INCLUDE_ROOT ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(${ARG_NAME} STATIC ${sources})
        target_include_directories(${ARG_NAME} PUBLIC ${ARG_INCLUDE_ROOT})
        target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
    else()
        add_library(${ARG_NAME} INTERFACE)
        target_include_directories(${ARG_NAME} INTERFACE ${ARG_INCLUDE_ROOT})
        target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
    endif()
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
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${ARG_NAME} PRIVATE
        BACCARAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        BACCARAT_BINARY_DIR="${CMAKE_BINARY_DIR}")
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
