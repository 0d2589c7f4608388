# The design tokens (docs/design/tokens.json), embedded once for every reader: the printed set
# reads its paper text styles from them and the screen look the rest. Like the fonts, they sit
# below every library under src/ and are read from memory, never from a file at run time.
set(design_sources "")
grimsell_embed(design_sources design_tokens_json "${PROJECT_SOURCE_DIR}/docs/design/tokens.json")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/design/tokens.hpp" CONTENT "// Generated: the text of the embedded design tokens (docs/design/tokens.json).
#pragma once
#include <cstddef>
#include <string_view>

extern const unsigned char design_tokens_json[];
extern const std::size_t design_tokens_json_size;

namespace design {
inline std::string_view tokens_json() {
  return {reinterpret_cast<const char*>(::design_tokens_json), ::design_tokens_json_size};
}
}  // namespace design
")
add_library(design STATIC ${design_sources})
target_include_directories(design PUBLIC "${CMAKE_BINARY_DIR}/generated")
