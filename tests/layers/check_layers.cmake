# Checks that the code's folders depend one way only: every quoted include and
# every library a folder links must be allowed by the table below (directly or
# through the folders it may use), the table itself must have no cycle, every
# folder with code must be in it, a private folder is included only by the
# folders that name it, SDL only where the table says, no scene or widget
# includes the store, and a class's members are defined in its own folder.
#   cmake -DROOT=<source tree> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_layers.cmake")
endif()

# Folder: the folders it may include and link directly. Game folders are named
# as the game includes them ("cards" for Classes/cards), the others by path.
set(layers
    # The stage: base, drawing, then nodes and actions, application, reader on top.
    "stage/base:"
    "stage/drawing:stage/base"
    "stage/input:stage/drawing"
    "stage/audio:stage/base"
    "stage/internal:stage/drawing"
    "stage/nodes:stage/internal stage/input"
    "stage/actions:stage/nodes"
    "stage/application:stage/actions stage/audio stage/internal"
    "stage/reader:stage/application"
    # The game (Classes/).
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
    "startup:screens table"
    # The programs of each platform.
    "platform/desktop:startup"
    "platform/web:platform/desktop"
    "platform/android:startup"
    # The tools.
    "tools/scratch:"
    "tools/data:storage"
    "tools/odds:control"
    "tools/sim:tools/odds tools/scratch"
    "tools/roads:roads stage/base"
    # The benchmarks; the stage's own may reach its internals.
    "bench/baccarat:baccarat"
    "bench/storage:storage tools/scratch"
    "bench/sim:tools/sim"
    "bench/stage:stage/application stage/internal tools/scratch"
    "bench/startup:platform/desktop"
    "bench/frame:stage/application"
    "bench/session:platform/desktop"
    "bench/table:control"
    "bench/moments:platform/desktop")

# The store, which the scenes and widgets never include: they read and change
# the player's record and settings through the controller.
set(store_header Classes/storage/fileOperation.h)
set(store_refused widgets table screens)
# Folders that only the folders naming them in the table may include.
set(private_folders stage/internal)
# Folders that may include SDL: the stage but its base and reader, the
# platforms' programs, and the benchmarks that measure against bare SDL.
set(sdl_folders
    stage/drawing stage/input stage/audio stage/internal stage/nodes stage/actions
    stage/application platform/desktop platform/web platform/android bench/stage bench/startup
    bench/frame)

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
set(target_stage stage/drawing stage/input stage/audio stage/nodes stage/actions stage/application)
set(target_stage_reader stage/reader)
set(target_stage_internals stage/internal)
set(target_stage_reader_internals stage/reader)
set(target_baccarat_game startup)
set(target_baccarat_desktop platform/desktop)
set(target_baccarat_android_bundle platform/android)
set(target_baccarat_scratch tools/scratch)
set(target_baccarat_odds tools/odds)
set(target_baccarat_simulator tools/sim)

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

# The folder of a path from the source root, as the table names it; empty
# outside the checked trees.
function(folder_of path out)
    if(path MATCHES "^Classes/([^/]+)/")
        set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    elseif(path MATCHES "^(stage|platform|tools|bench)/([^/]+)/")
        set(${out} "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

# The file an include of `source` names, from the source root: beside the
# source, else under one of the roots the build puts on include paths. A
# name found nowhere is taken as it is spelled ("table/X.h" as Classes/table);
# empty for a third-party header such as "json/value.h".
function(resolve_include source included out)
    get_filename_component(dir ${source} DIRECTORY)
    foreach(candidate "${dir}/${included}" "Classes/${included}" "tools/${included}" "${included}")
        if(EXISTS ${ROOT}/${candidate} AND NOT IS_DIRECTORY ${ROOT}/${candidate})
            file(RELATIVE_PATH relative ${ROOT} ${ROOT}/${candidate})
            set(${out} ${relative} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    string(REGEX MATCH "^[^/]+" top "${included}")
    if(top MATCHES "^(stage|platform|tools|bench|Classes)$")
        set(${out} ${included} PARENT_SCOPE)
    elseif(top IN_LIST names)
        set(${out} "Classes/${included}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

set(faults "")
set(trees Classes stage platform tools bench)
set(patterns "")
foreach(tree IN LISTS trees)
    list(APPEND patterns ${ROOT}/${tree}/*.h ${ROOT}/${tree}/*.cpp)
endforeach()
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${patterns})

# The classes each folder's headers define, for the check of definitions below.
set(classes_everywhere "")
foreach(source IN LISTS sources)
    folder_of(${source} from)
    if(NOT from IN_LIST names OR NOT source MATCHES "\\.h$")
        continue()
    endif()
    file(STRINGS ${ROOT}/${source} lines
        REGEX "^[ \t]*(class|struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*(final)?[ \t]*([:{].*)?$")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "(class|struct)[ \t]+([A-Za-z_][A-Za-z0-9_]*)" found "${line}")
        set(class ${CMAKE_MATCH_2})
        list(APPEND classes_everywhere ${class})
        list(APPEND class_folders_${class} ${from})
    endforeach()
endforeach()

foreach(source IN LISTS sources)
    folder_of(${source} from)
    string(MAKE_C_IDENTIFIER "${from}" from_id)
    if(NOT from IN_LIST names)
        list(APPEND faults "${source}: its folder ${from} is not in the layer table")
        continue()
    endif()
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
        if(line MATCHES "<SDL" AND NOT from IN_LIST sdl_folders)
            list(APPEND faults "${source}: ${from} includes SDL, which only the stage and the programs may")
        endif()
        if(NOT line MATCHES "\"([^\"]+)\"")
            continue()
        endif()
        set(included ${CMAKE_MATCH_1})
        resolve_include(${source} ${included} target)
        if(target STREQUAL store_header AND from IN_LIST store_refused)
            list(APPEND faults "${source}: ${from} includes the store (\"${included}\")")
        endif()
        folder_of("${target}" to)
        if(to STREQUAL "" OR to STREQUAL from)
            continue()
        endif()
        if(to IN_LIST private_folders AND NOT to IN_LIST direct_${from_id})
            list(APPEND faults "${source}: ${from} includes the stage's internal \"${included}\"")
        elseif(NOT to IN_LIST below_${from_id})
            list(APPEND faults "${source}: ${from} includes ${to} (\"${included}\")")
        endif()
    endforeach()

    # A member defined at the top level ("Type Class::member(") of a class that
    # only another folder's headers define.
    if(NOT source MATCHES "\\.cpp$")
        continue()
    endif()
    file(STRINGS ${ROOT}/${source} own_classes
        REGEX "^[ \t]*(class|struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*(final)?[ \t]*([:{].*)?$")
    file(STRINGS ${ROOT}/${source} definitions
        REGEX "^[A-Za-z_][^=]*[A-Za-z0-9_>]::~?[A-Za-z_][A-Za-z0-9_]*[ \t]*\\(")
    foreach(line IN LISTS definitions)
        if(line MATCHES "^(return|using|namespace|template)[ \t]")
            continue()
        endif()
        string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_]*)::~?[A-Za-z_][A-Za-z0-9_]*[ \t]*\\(" found "${line}")
        set(class ${CMAKE_MATCH_1})
        if(NOT class IN_LIST classes_everywhere OR from IN_LIST class_folders_${class}
           OR own_classes MATCHES "(class|struct)[ \t]+${class}([^A-Za-z0-9_]|$)")
            continue()
        endif()
        list(JOIN class_folders_${class} " " homes)
        list(APPEND faults "${source}: ${from} defines a member of ${class}, whose header is in ${homes}")
    endforeach()
endforeach()

# The libraries each folder's CMake files link: baccarat_library and
# baccarat_benchmark with their lists, target_link_libraries after its target.
set(list_patterns "")
foreach(tree IN LISTS trees)
    list(APPEND list_patterns ${ROOT}/${tree}/CMakeLists.txt)
endforeach()
file(GLOB_RECURSE lists RELATIVE ${ROOT} ${list_patterns})
foreach(list_file IN LISTS lists)
    get_filename_component(list_dir ${list_file} DIRECTORY)
    folder_of("${list_dir}/" from)
    if(list_file STREQUAL "stage/CMakeLists.txt")
        set(from ${target_stage})  # the core engine target: each of its folders
    endif()
    file(READ ${ROOT}/${list_file} text)
    string(REGEX MATCHALL "(baccarat_library|baccarat_benchmark|target_link_libraries)\\([^)]*\\)"
        calls "${text}")
    foreach(call IN LISTS calls)
        string(REGEX REPLACE "^[a-z_]+\\(|\\)$" "" arguments "${call}")
        separate_arguments(tokens UNIX_COMMAND "${arguments}")
        set(linking OFF)
        if(call MATCHES "^target_link_libraries")
            list(POP_FRONT tokens)  # the target itself
            set(linking ON)
        endif()
        foreach(token IN LISTS tokens)
            if(token MATCHES "^(PUBLIC|PRIVATE|INTERFACE|DEPS)$")
                set(linking ON)
            elseif(token MATCHES "^[A-Z_]+$")
                set(linking OFF)
            elseif(linking AND DEFINED target_${token})
                foreach(folder IN LISTS from)
                    string(MAKE_C_IDENTIFIER "${folder}" from_id)
                    foreach(to IN LISTS target_${token})
                        if(NOT to STREQUAL folder AND NOT to IN_LIST below_${from_id})
                            list(APPEND faults "${list_file}: ${folder} links ${token} (${to})")
                        endif()
                    endforeach()
                endforeach()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(REMOVE_DUPLICATES faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "dependencies that run against the layers:\n  ${report}")
endif()
list(LENGTH sources checked)
message(STATUS "the layers hold over ${checked} files")
