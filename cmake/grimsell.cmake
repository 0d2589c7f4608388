# Helpers for the per-namespace libraries under src/: one library, one test executable, tests
# beside the code as name_test.cpp, fixtures in a testdata/ folder beside them. A test binary
# run by hand must be started in its library's folder (ctest does that).
find_package(GTest REQUIRED)
include(GoogleTest)

set(GRIMSELL_WARNINGS -Wall -Wextra -Werror)

# Test executables compile their files in batches (a unity build: one compile per batch of
# files) over a precompiled header, so that GoogleTest, the standard library and a library's
# heaviest headers are parsed and optimised once per batch rather than once per test file. Files
# in one batch share one translation unit: their file-local helpers need distinct names. OFF
# compiles each test file on its own, which also shows a file that misses an include.
option(GRIMSELL_UNITY "Compile test and benchmark files in batches" ON)
set(GRIMSELL_UNITY_BATCH 8 CACHE STRING "Test files per batch when GRIMSELL_UNITY is on")

# grimsell_test_build(<target> [PCH <headers>...]): batches <target>'s files and precompiles
# GoogleTest with <headers>. Give a project header as [["lib/name.hpp"]]: quoted and found on the
# include path, it keeps the precompiled header's text the same in every clone, which ccache
# needs to serve a fresh one.
function(grimsell_test_build target)
  cmake_parse_arguments(ARG "" "" "PCH" ${ARGN})
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> ${ARG_PCH})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${GRIMSELL_UNITY}
    UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${GRIMSELL_UNITY_BATCH})
endfunction()

# grimsell_library(<name> [DEPS <targets>...] [TEST_DEPS <targets>...] [TEST_PCH <headers>...])
# Sources: every .cpp in the folder but the tests; tests: every *_test.cpp, built as
# grimsell_test_build does with TEST_PCH.
function(grimsell_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS;TEST_PCH" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${GRIMSELL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(tests)
    add_executable(${name}_test ${tests})
    target_compile_options(${name}_test PRIVATE ${GRIMSELL_WARNINGS})
    # Tests run in their library's folder and find fixtures by this relative path, so that the
    # compile command is the same in every clone and ccache can serve a fresh one.
    target_compile_definitions(${name}_test PRIVATE GRIMSELL_TESTDATA="testdata")
    target_link_libraries(${name}_test PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gtest_main)
    grimsell_test_build(${name}_test PCH ${ARG_TEST_PCH})
    gtest_discover_tests(${name}_test DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      PROPERTIES LABELS ${name})
  endif()
endfunction()

# grimsell_embed(<out_var> <symbol> <file>): compiles <file>'s bytes into the build as
# `extern const unsigned char <symbol>[]` and `extern const std::size_t <symbol>_size`.
function(grimsell_embed out_var symbol file)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embed_${symbol}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND embed ${file} ${out} ${symbol}
    DEPENDS embed ${file}
    COMMENT "Embedding ${symbol}")
  set(${out_var} ${${out_var}} ${out} PARENT_SCOPE)
endfunction()
