# Checks that the game's folders depend one way only: every quoted include and
# every library a folder links must be allowed by the table below (directly or
# through the folders it may use), the table itself must have no cycle, SDL is
# included by the stage alone, and the stage's internals by nothing outside it.
#   cmake -DROOT=<source tree> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_layers.cmake")
endif()

# Folder: the folders it may include and link directly (the design's arrows).
set(layers
    "stage/base:"
    "stage:stage/base"
    "stage/reader:stage"
    "cards:"
    "baccarat:cards"
    "roads:"
    "storage:stage/base"
    "control:baccarat storage"
    "bridge:control"
    "frame:stage/reader control"
    "audio:stage/reader control"
    "widgets:frame audio"
    "table:widgets roads"
    "screens:widgets bridge"
    "startup:screens table")

# The libraries' names, and the folders a name stands for.
set(target_baccarat_cards cards)
set(target_baccarat_rules baccarat)
set(target_baccarat_roads roads)
set(target_baccarat_storage storage)
set(target_baccarat_control control)
set(target_baccarat_core cards baccarat storage control)
set(target_baccarat_bridge bridge)
set(target_baccarat_frame frame)
set(target_baccarat_audio audio)
set(target_baccarat_widgets widgets)
set(target_baccarat_table table)
set(target_baccarat_screens screens)
set(target_baccarat_startup startup)
set(target_stage_base stage/base)
set(target_stage stage)
set(target_stage_reader stage/reader)

set(names "")
foreach(entry IN LISTS layers)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 name)
    list(LENGTH parts count)
    set(direct "")
    if(count GREATER 1)
        list(GET parts 1 direct)
        separate_arguments(direct UNIX_COMMAND "${direct}")
    endif()
    string(MAKE_C_IDENTIFIER "${name}" id)
    set(direct_${id} ${direct})
    list(APPEND names ${name})
endforeach()

# Everything below a folder, found depth first; a folder met again on its own
# path is a cycle.
function(collect_below name path)
    string(MAKE_C_IDENTIFIER "${name}" id)
    if(DEFINED below_${id})
        return()
    endif()
    set(result "")
    foreach(next IN LISTS direct_${id})
        if(next IN_LIST path OR next STREQUAL name)
            message(FATAL_ERROR "cycle in the layer table: ${path};${name};${next}")
        endif()
        if(NOT next IN_LIST names)
            message(FATAL_ERROR "the layer table names an unknown folder: ${next}")
        endif()
        collect_below(${next} "${path};${name}")
        string(MAKE_C_IDENTIFIER "${next}" next_id)
        list(APPEND result ${next} ${below_${next_id}})
    endforeach()
    list(REMOVE_DUPLICATES result)
    set(below_${id} ${result} PARENT_SCOPE)
endfunction()
foreach(name IN LISTS names)
    collect_below(${name} "")
endforeach()

# The folder of a source file, or of an include path; empty outside the game.
# The stage's internals are part of the stage.
function(folder_of path out)
    if(path MATCHES "^stage/(base|reader)/")
        set(${out} "stage/${CMAKE_MATCH_1}" PARENT_SCOPE)
    elseif(path MATCHES "^stage/")
        set(${out} stage PARENT_SCOPE)
    elseif(path MATCHES "^Classes/([^/]+)/")
        set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    elseif(path MATCHES "^([^/]+)/")
        set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${ROOT}
    ${ROOT}/Classes/*.h ${ROOT}/Classes/*.cpp ${ROOT}/stage/*.h ${ROOT}/stage/*.cpp)
foreach(source IN LISTS sources)
    folder_of(${source} from)
    string(MAKE_C_IDENTIFIER "${from}" from_id)
    if(NOT from IN_LIST names)
        list(APPEND faults "${source}: its folder ${from} is not in the layer table")
        continue()
    endif()
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
        if(line MATCHES "<SDL" AND NOT from STREQUAL "stage")
            list(APPEND faults "${source}: ${from} includes SDL, which only the stage may")
        endif()
        if(NOT line MATCHES "\"([^\"]+)\"")
            continue()
        endif()
        set(included ${CMAKE_MATCH_1})
        if(included MATCHES "^stage/internal/" AND NOT from STREQUAL "stage")
            list(APPEND faults "${source}: ${from} includes the stage's internal \"${included}\"")
        endif()
        folder_of(${included} to)
        if(to STREQUAL "" OR to STREQUAL from)
            continue()
        endif()
        if(NOT to IN_LIST names)
            continue()  # a third-party header such as "json/value.h"
        endif()
        if(NOT to IN_LIST below_${from_id})
            list(APPEND faults "${source}: ${from} includes ${to} (\"${included}\")")
        endif()
    endforeach()
endforeach()

file(GLOB_RECURSE lists RELATIVE ${ROOT} ${ROOT}/Classes/CMakeLists.txt ${ROOT}/stage/CMakeLists.txt)
foreach(list_file IN LISTS lists)
    folder_of(${list_file} from)
    string(MAKE_C_IDENTIFIER "${from}" from_id)
    file(READ ${ROOT}/${list_file} text)
    string(REGEX MATCHALL "baccarat_library\\([^)]*\\)" calls "${text}")
    foreach(call IN LISTS calls)
        if(NOT call MATCHES "DEPS([^)]*)\\)")
            continue()
        endif()
        separate_arguments(deps UNIX_COMMAND "${CMAKE_MATCH_1}")
        foreach(dep IN LISTS deps)
            if(NOT DEFINED target_${dep})
                continue()  # a third-party library
            endif()
            foreach(to IN LISTS target_${dep})
                if(NOT to STREQUAL from AND NOT to IN_LIST below_${from_id})
                    list(APPEND faults "${list_file}: ${from} links ${dep} (${to})")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "dependencies that run against the layers:\n  ${report}")
endif()
list(LENGTH sources checked)
message(STATUS "the layers hold over ${checked} files")
