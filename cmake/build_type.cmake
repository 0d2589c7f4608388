# How the code is compiled. The default build type, Checked, is the one scripts/test and
# scripts/run make and CI tests: optimised, with asserts on (NDEBUG stays undefined, so a broken
# invariant stops a test instead of passing unseen) and without debug information, which would
# double the compile time; GRIMSELL_DEBUG_INFO adds it back. Debug, Release and RelWithDebInfo
# keep CMake's meaning (the last two define NDEBUG and so turn the asserts off).
#
# GRIMSELL_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer; any
# finding stops the program. Meant for a Debug build in a folder of its own:
#   cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRIMSELL_SANITIZE=ON
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Checked)
endif()
set(CMAKE_CXX_FLAGS_CHECKED "-O2" CACHE STRING "Compiler flags of the Checked build type")

option(GRIMSELL_DEBUG_INFO "Compile with debug information (-g)" OFF)
if(GRIMSELL_DEBUG_INFO)
  # Paths in the debug information stay as the compiler sees them; ccache does not hash the
  # build folder (CCACHE_NOHASHDIR), so a fresh clone elsewhere still hits the cache.
  add_compile_options(-g)
endif()

option(GRIMSELL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(GRIMSELL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# grimsell_tests_optimised_lightly(<folder>): in the Checked build, the test executables under the
# folder compile with -Og. Their own code is assertions and fixtures, not what they measure (the
# libraries under test keep -O2); optimising it fully cost about two fifths of each test batch's
# compile and a quarter of the whole tree's, for no test that runs noticeably faster.
set(GRIMSELL_TEST_OPT "-Og" CACHE STRING "Optimisation of the test executables in the Checked build")
function(grimsell_tests_optimised_lightly folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" AND target MATCHES "_test$")
      target_compile_options(${target} PRIVATE $<$<CONFIG:Checked>:${GRIMSELL_TEST_OPT}>)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS folders)
    grimsell_tests_optimised_lightly(${sub})
  endforeach()
endfunction()

# Links take lld where it is installed (scripts/setup installs it): each test executable links
# most of the program, and lld links one in about a quarter of the default linker's CPU time.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld GRIMSELL_HAS_LLD)
if(GRIMSELL_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()
