# The kinds of target that Korvane is made of. Each function takes
#   SOURCES pattern...   files of the current folder; the default is every .cpp in and below it but main.cpp
#   LINK target...       what it needs
#   QT                   it uses Qt: links Qt Widgets, runs moc, compiles .qrc files

macro(_korvane_parse)
    cmake_parse_arguments(arg "QT" "" "SOURCES;LINK;EXPORTS" ${ARGN})
    if(arg_SOURCES)
        file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.qrc)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    endif()
endmacro()

macro(_korvane_link target)
    target_link_libraries(${target} PUBLIC ${arg_LINK})
    if(arg_QT)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    endif()
endmacro()

# Everything that users run, with the libraries that it loads at run time, and no tests.
add_custom_target(product)
function(_korvane_ship target)
    add_dependencies(product ${target})
    install(TARGETS ${target})
endfunction()

# A shared library with a C++ interface.
function(korvane_library name)
    _korvane_parse(${ARGN})
    add_library(${name} SHARED ${sources})
    _korvane_link(${name})
    _korvane_ship(${name})
endfunction()

# Code that is linked into its users: the body of a program, test support.
function(korvane_static_library name)
    _korvane_parse(${ARGN})
    add_library(${name} STATIC ${sources})
    _korvane_link(${name})
endfunction()

# A shared library with a flat interface. It exports the names that match EXPORTS and nothing else, and
# its own calls to them stay inside it. Tests of its insides link <name>_objects instead.
function(korvane_flat_library name)
    _korvane_parse(${ARGN})
    add_library(${name}_objects OBJECT ${sources})
    _korvane_link(${name}_objects)

    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    file(CONFIGURE OUTPUT ${script} CONTENT "${name} { global: ${arg_EXPORTS}; local: *; };\n")
    add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
    target_link_libraries(${name} PRIVATE ${name}_objects)
    target_link_options(${name} PRIVATE LINKER:--version-script=${script} LINKER:-Bsymbolic-functions)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${script})
    _korvane_ship(${name})
endfunction()

# A program made of the folder's main.cpp.
function(korvane_program name)
    _korvane_parse(SOURCES main.cpp ${ARGN})
    add_executable(${name} ${sources})
    _korvane_link(${name})
    _korvane_ship(${name})
endfunction()

# Files that programs read at run time from share/korvane/<folder>.
function(korvane_data folder)
    file(MAKE_DIRECTORY ${KORVANE_DATA_DIR})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data/${folder} ${KORVANE_DATA_DIR}/${folder} SYMBOLIC)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/${folder} DESTINATION share/korvane)
endfunction()

# One test program. With QT, LINK names the library that brings main().
function(korvane_test name)
    _korvane_parse(${ARGN})
    add_executable(${name} ${sources})
    _korvane_link(${name})
    target_link_libraries(${name} PRIVATE GTest::gmock $<$<NOT:$<BOOL:${arg_QT}>>:GTest::gtest_main>)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
endfunction()

add_custom_target(benchmarks)
function(korvane_benchmark name)
    _korvane_parse(${ARGN})
    add_executable(${name} ${sources})
    add_dependencies(benchmarks ${name})
    _korvane_link(${name})
    target_link_libraries(${name} PRIVATE benchsupport)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

# A libFuzzer target. Other presets than "fuzz" only compile it, which keeps it from rotting.
add_custom_target(fuzzers)
function(korvane_fuzzer name)
    _korvane_parse(${ARGN})
    if(KORVANE_SANITIZERS MATCHES fuzzer)
        add_executable(${name} ${sources})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzzers)
        add_dependencies(fuzzers ${name})
    else()
        add_library(${name} OBJECT ${sources})
    endif()
    _korvane_link(${name})
endfunction()
