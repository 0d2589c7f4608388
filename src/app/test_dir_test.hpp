// A fresh folder under the system's temporary folder for one test, removed afterwards, and small
// helpers that write, read and date files in it.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace app::test {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "grimsell-app-XXXXXX").string();
    char* made = ::mkdtemp(tmpl.data());
    path = made ? std::filesystem::path(made) : std::filesystem::path();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path operator/(const std::string& name) const { return path / name; }
};

// Writes a file, making its folder first.
inline void put_file(const std::filesystem::path& p, const std::string& bytes) {
  std::error_code ec;
  if (!p.parent_path().empty()) std::filesystem::create_directories(p.parent_path(), ec);
  std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string get_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets a file's access and modification times to `sec` seconds and `nsec` after the epoch.
inline void set_time(const std::filesystem::path& p, std::int64_t sec, long nsec = 0) {
  timespec t[2] = {{sec, nsec}, {sec, nsec}};
  ::utimensat(AT_FDCWD, p.c_str(), t, 0);
}

// Dates a file `seconds` before now.
inline void set_age(const std::filesystem::path& p, int seconds) {
  timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  set_time(p, now.tv_sec - seconds, now.tv_nsec);
}

}  // namespace app::test
