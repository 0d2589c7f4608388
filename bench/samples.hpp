// The program's sample jobs for the benchmarks. They are found beside this file's own path,
// which the compiler gives relative to the build folder (so that ccache serves every clone):
// run the benchmarks from build/.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "job/job.hpp"

namespace bench_samples {

inline std::filesystem::path sample_path(std::string_view stem) {
  return std::filesystem::path(__FILE__).parent_path() /
         ("../src/solve/testdata/samples/" + std::string(stem) + ".json");
}

// The whole text of a file; empty when it can't be read.
inline std::string text_of(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline job::Job sample_job(std::string_view stem) {
  return job::Job::from_json(text_of(sample_path(stem))).value();
}

}  // namespace bench_samples
