# Checks that every C++ file of the tree is laid out as .clang-format says,
# with the clang-format that tools/setup-deps.sh installs; names the files
# that are not.   cmake -DROOT=<source tree> -P check_format.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_format.cmake")
endif()
find_program(CLANG_FORMAT NAMES clang-format-15)
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format-15 is missing: run tools/setup-deps.sh")
endif()

set(folders Classes stage platform tools tests bench)
set(files "")
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
    list(APPEND files ${found})
endforeach()
# Inputs of the fuzz targets are data, whatever their names.
list(FILTER files EXCLUDE REGEX "/tests/fuzz/corpus/")
list(SORT files)

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
    WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE failed ERROR_VARIABLE report)
if(failed)
    string(REGEX MATCHALL "[^\n]+: error:" places "${report}")
    set(named "")
    foreach(place IN LISTS places)
        string(REGEX REPLACE ":[0-9]+:[0-9]+: error:$" "" place "${place}")
        file(RELATIVE_PATH place ${ROOT} ${place})
        list(APPEND named ${place})
    endforeach()
    list(REMOVE_DUPLICATES named)
    list(JOIN named "\n  " text)
    message(FATAL_ERROR "not laid out as .clang-format says (clang-format-15 -i FILE mends it):\n  ${text}")
endif()
list(LENGTH files checked)
message(STATUS "${checked} files laid out as .clang-format says")
