// The program's sample jobs for the benchmarks, read from the source tree the benchmark was built
// from, whatever folder it is run from. A sample that can't be read ends the benchmark with a
// sentence saying which and why.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "job/job.hpp"

namespace bench_samples {

// The samples' folder, an absolute path given by the build.
std::string_view folder();

// The sample's file, which is there.
inline std::filesystem::path sample_path(std::string_view stem) {
  std::filesystem::path path = std::filesystem::path(folder()) / (std::string(stem) + ".json");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    std::fprintf(stderr,
                 "The sample job %s isn't there: the benchmarks read the samples of the source "
                 "tree they were built from.\n",
                 path.c_str());
    std::exit(EXIT_FAILURE);
  }
  return path;
}

// The whole text of a file; empty when it can't be read.
inline std::string text_of(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline job::Job sample_job(std::string_view stem) {
  const std::filesystem::path path = sample_path(stem);
  auto read = job::Job::from_json(text_of(path));
  if (!read) {
    std::fprintf(stderr, "The sample job %s can't be read: %s\n", path.c_str(),
                 read.error().words().c_str());
    std::exit(EXIT_FAILURE);
  }
  return *std::move(read);
}

}  // namespace bench_samples
