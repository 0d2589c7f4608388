# The six font faces the program embeds (the look and the printed set use the same files).
# scripts/setup fetches them into a cache outside the repository; they are never committed.
# The default is the folder scripts/setup fills, which GRIMSELL_FONT_CACHE moves for both.
# Both the report kit and the program link the fonts; whichever folder comes first defines them.
include_guard(GLOBAL)
if(DEFINED ENV{GRIMSELL_FONT_CACHE})
  set(font_dir "$ENV{GRIMSELL_FONT_CACHE}")
else()
  set(font_dir "$ENV{HOME}/.cache/grimsell/fonts")
endif()
set(GRIMSELL_FONT_DIR "${font_dir}" CACHE PATH "Folder holding the embedded font files")
set(GRIMSELL_FONT_FACES
  SourceSans3-Regular SourceSans3-Semibold SourceSans3-Bold SourceSans3-It SourceSans3-SemiboldIt
  SourceSerif4-Semibold)

set(font_sources "")
set(font_header "${CMAKE_BINARY_DIR}/generated/fonts/embedded.hpp")
set(decls "")
set(accessors "")
foreach(face ${GRIMSELL_FONT_FACES})
  set(file "${GRIMSELL_FONT_DIR}/${face}.ttf")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "Font ${file} is missing: run scripts/setup first.")
  endif()
  string(REGEX REPLACE "[^A-Za-z0-9]" "_" symbol "font_${face}")
  grimsell_embed(font_sources ${symbol} "${file}")
  string(APPEND decls "extern const unsigned char ${symbol}[];\nextern const std::size_t ${symbol}_size;\n")
  string(REGEX REPLACE "[^A-Za-z0-9]" "_" fn "${face}")
  string(APPEND accessors "inline std::span<const unsigned char> ${fn}() { return {::${symbol}, ::${symbol}_size}; }\n")
endforeach()
file(CONFIGURE OUTPUT "${font_header}" CONTENT "// Generated: the bytes of the embedded font faces.
#pragma once
#include <cstddef>
#include <span>

${decls}
namespace fonts {
${accessors}}  // namespace fonts
")

add_library(fonts STATIC ${font_sources})
target_include_directories(fonts PUBLIC "${CMAKE_BINARY_DIR}/generated")
