# How folders of sources become libraries. Files are found by glob, so adding one needs no edit here.

option(UNDERCUT_UNITY "Compile each folder as one unit, which is several times faster from clean" ON)

# undercut_sources(<variable> <folder>...): what to compile for everything in and below the folders.
# A main.cpp belongs to a program and is left out.
function(undercut_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT UNDERCUT_UNITY)
        set(${result} ${sources} PARENT_SCOPE)
        return()
    endif()

    # CMake's own unity files hold absolute paths, which keeps checkouts from sharing a compiler cache.
    set(units "")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH path "${CMAKE_CURRENT_SOURCE_DIR}" "${source}")
        cmake_path(GET path PARENT_PATH folder)
        string(REPLACE "/" "-" unit "${folder}")
        list(APPEND units "${unit}")
        string(APPEND includes_${unit} "#include \"${path}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES units)
    set(files "")
    foreach(unit IN LISTS units)
        file(CONFIGURE OUTPUT "units/${unit}.cpp" CONTENT "${includes_${unit}}" @ONLY)
        list(APPEND files "${CMAKE_CURRENT_BINARY_DIR}/units/${unit}.cpp")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# undercut_layer(<name> [FOLDER <folder>] [USES <layer>...] [LIBRARIES <library>...])
# Makes undercut::<name>. It links as objects, not as an archive, because saved types and behaviours register
# themselves, and because a symbol from a higher layer then fails the link of this layer's tests.
function(undercut_layer name)
    cmake_parse_arguments(layer "" FOLDER "USES;LIBRARIES" ${ARGN})
    if(NOT layer_FOLDER)
        set(layer_FOLDER ${name})
    endif()
    list(TRANSFORM layer_USES PREPEND "undercut::")
    add_library(undercut::${name} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(undercut::${name} INTERFACE ${layer_USES})

    undercut_sources(sources ${layer_FOLDER})
    if(sources)
        add_library(undercut_${name} OBJECT ${sources})
        target_include_directories(undercut_${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
        target_link_libraries(undercut_${name} PUBLIC fmt::fmt PRIVATE ${layer_USES} ${layer_LIBRARIES})
        target_link_libraries(undercut::${name} INTERFACE undercut_${name} $<TARGET_OBJECTS:undercut_${name}>)
    endif()
endfunction()
