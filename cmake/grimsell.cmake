# Helpers for the per-namespace libraries under src/: one library, one test executable, tests
# beside the code as name_test.cpp, fixtures in a testdata/ folder beside them. A test binary
# run by hand must be started in its library's folder (ctest does that).
find_package(GTest REQUIRED)
include(GoogleTest)

set(GRIMSELL_WARNINGS -Wall -Wextra -Werror)

# Libraries and test executables compile their files in batches (a unity build: one compile per
# batch of files), so that the standard library, GoogleTest and our headers are parsed, and their
# templates instantiated and optimised, once per batch rather than once per file: it costs about
# a third of compiling the files one by one. Files in one batch share one translation unit, so
# their file-local helpers need names of their own. OFF compiles each file on its own, which also
# shows a file that misses an include. (Precompiled headers were measured too and left out: over
# batches they saved nothing, and a library file loading a precompiled header of the headers most
# of its neighbours include often took longer than parsing the few it needs.)
option(GRIMSELL_UNITY "Compile files in batches" ON)
# What a batch costs beyond its files' own code is much the same at any size (each parses much
# the same headers and instantiates, optimises and emits much the same templates), so fewer,
# larger batches cost less: 16 files a batch cost about an eighth less than 8 over the whole
# tree, and 32 a library batch with 48 a test or benchmark batch about a sixth less than 16
# (job and plan with their tests, built side by side at one load: 389 CPU seconds against 327).
# A test batch's share is the larger (GoogleTest's and the fixtures' templates): two window test
# batches took 86 CPU seconds, the same files in one 59; job's library files, heavy on their
# own, gained nothing. A larger batch takes longer to build again after an edit of one of its
# files, and more memory (a 32-file window test batch about 1.7 GB).
set(GRIMSELL_UNITY_BATCH 32 CACHE STRING "Files per library batch when GRIMSELL_UNITY is on")
set(GRIMSELL_TEST_BATCH 48 CACHE STRING
  "Files per batch of a test or benchmark executable when GRIMSELL_UNITY is on")

# grimsell_batches(<target>): compiles <target>'s files in batches, an executable's (the tests
# and benchmarks) in batches of GRIMSELL_TEST_BATCH, a library's of GRIMSELL_UNITY_BATCH.
function(grimsell_batches target)
  get_target_property(type ${target} TYPE)
  set(size ${GRIMSELL_UNITY_BATCH})
  if(type STREQUAL "EXECUTABLE")
    set(size ${GRIMSELL_TEST_BATCH})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${GRIMSELL_UNITY}
    UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${size})
endfunction()

# grimsell_library(<name> [DEPS <targets>...] [TEST_DEPS <targets>...])
# Sources: every .cpp in the folder but the tests; tests: every *_test.cpp; both in batches.
function(grimsell_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${GRIMSELL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  grimsell_batches(${name})
  if(tests)
    add_executable(${name}_test ${tests})
    target_compile_options(${name}_test PRIVATE ${GRIMSELL_WARNINGS})
    # Tests run in their library's folder and find fixtures by this relative path, so that the
    # compile command is the same in every clone and ccache can serve a fresh one.
    target_compile_definitions(${name}_test PRIVATE GRIMSELL_TESTDATA="testdata")
    # A library in a sub-folder (src/plan/draw) tells its tests the way up to src/, where the
    # other libraries' fixtures are (solve/testing.hpp's sample jobs).
    file(RELATIVE_PATH to_src ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
    if(NOT to_src STREQUAL "..")
      target_compile_definitions(${name}_test PRIVATE GRIMSELL_SRC="${to_src}")
    endif()
    target_link_libraries(${name}_test PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gtest_main)
    grimsell_batches(${name}_test)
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
