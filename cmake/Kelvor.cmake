# kelvor_sources(<variable> <folder>...): the C++ files directly inside the folders.
function(kelvor_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# kelvor_library(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
function(kelvor_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
    kelvor_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# kelvor_tests(<name> FOLDERS <folder>... LINK <library>...): one test program, each of its tests known to CTest.
function(kelvor_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINK")
    kelvor_sources(sources ${arg_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    # Optimising test bodies costs more build time than it saves run time.
    target_compile_options(${name} PRIVATE -O0)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# kelvor_markup(<target> <folder>): embeds the folder's .xaml files in the target under "Views/", and generates for each
# the View.g.h and View.g.hpp that the view's header and source file include as if they lay beside them.
function(kelvor_markup target folder)
    file(GLOB views CONFIGURE_DEPENDS ${folder}/*.xaml)
    qt_add_resources(${target} ${target}_markup PREFIX /Views BASE ${folder} FILES ${views})

    set(generated_root ${PROJECT_BINARY_DIR}/generated)
    file(RELATIVE_PATH relative_folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(MAKE_DIRECTORY ${generated_root}/${relative_folder})
    target_include_directories(${target} PUBLIC ${generated_root})
    foreach(view IN LISTS views)
        cmake_path(GET view STEM name)
        set(outputs ${generated_root}/${relative_folder}/${name}.g.h ${generated_root}/${relative_folder}/${name}.g.hpp)
        add_custom_command(OUTPUT ${outputs} COMMAND markup_compiler ${view} ${outputs} DEPENDS markup_compiler ${view})
        target_sources(${target} PRIVATE ${outputs})
    endforeach()
endfunction()
