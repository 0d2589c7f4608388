#include "report/fonts.hpp"

namespace report::fonts {

std::string_view file_name(Face face) {
  static constexpr std::string_view names[face_count] = {
      "SourceSans3-Regular.ttf", "SourceSans3-Semibold.ttf",   "SourceSans3-Bold.ttf",
      "SourceSans3-It.ttf",      "SourceSans3-SemiboldIt.ttf", "SourceSerif4-Semibold.ttf"};
  return names[static_cast<std::size_t>(face)];
}

}  // namespace report::fonts
