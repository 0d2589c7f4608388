#include "app/paths.hpp"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app::paths {

namespace {

// Length of the valid UTF-8 sequence at the start of s, or 0 when it isn't one.
std::size_t utf8_len(std::string_view s) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  if (s.empty()) return 0;
  unsigned char c = b(0);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  std::uint32_t cp = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else
    return 0;
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  if (n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
  if (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
  return n;
}

}  // namespace

bool is_utf8(std::string_view bytes) {
  while (!bytes.empty()) {
    // A job file is almost all ASCII: eight bytes at a time pass at once when none has its top
    // bit set, and only the rest is decoded.
    while (bytes.size() >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data(), 8);
      if ((word & 0x8080808080808080u) != 0) break;
      bytes.remove_prefix(8);
    }
    if (bytes.empty()) break;
    std::size_t n = utf8_len(bytes);
    if (n == 0) return false;
    bytes.remove_prefix(n);
  }
  return true;
}

std::string lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    std::size_t n = utf8_len(bytes);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      bytes.remove_prefix(1);
    } else {
      out.append(bytes.substr(0, n));
      bytes.remove_prefix(n);
    }
  }
  return out;
}

namespace {

// Where the final component ends once trailing separators and "." components are set aside, as
// this program reads a path: "d/x.json/" and "d/x.json/." both end with "x.json".
std::size_t name_end(const std::string& s) {
  std::size_t end = s.size();
  while (end > 0) {
    if (s[end - 1] == '/') {
      --end;
    } else if (end >= 2 && s[end - 1] == '.' && s[end - 2] == '/') {
      --end;
    } else {
      break;
    }
  }
  return end;
}

std::size_t name_start(const std::string& s, std::size_t end) {
  std::size_t slash = end == 0 ? std::string::npos : s.rfind('/', end - 1);
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

std::string file_name_bytes(const fs::path& p) {
  const std::string& s = p.native();
  const std::size_t end = name_end(s);
  const std::size_t start = name_start(s, end);
  std::string name = s.substr(start, end - start);
  if (name == "." || name == "..") return {};
  return name;
}

std::string name_of(const fs::path& p) { return lossy(file_name_bytes(p)); }

std::optional<std::string> stem_bytes(const fs::path& p) {
  std::string name = file_name_bytes(p);
  if (name.empty()) return std::nullopt;
  std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return name;
  return name.substr(0, dot);
}

std::string ext(const fs::path& p) {
  std::string name = file_name_bytes(p);
  std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return {};
  return ascii_lower(name.substr(dot + 1));
}

namespace {

// The folder part in front of the final name, separators after it dropped ("/" stays); empty for
// a bare name. Only for paths that have a final name.
std::string folder_bytes(const std::string& s) {
  std::size_t end = name_start(s, name_end(s));
  if (end == 0) return {};
  while (end > 1 && s[end - 1] == '/') --end;
  return s.substr(0, end);
}

}  // namespace

fs::path folder_of(const fs::path& p) {
  fs::path parent =
      file_name_bytes(p).empty() ? p.parent_path() : fs::path(folder_bytes(p.native()));
  if (parent.empty()) return fs::path(".");
  return parent;
}

fs::path sibling(const fs::path& p, std::string_view name) {
  if (file_name_bytes(p).empty()) return p / fs::path(std::string(name));
  return fs::path(folder_bytes(p.native())) / fs::path(std::string(name));
}

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool iequals_ascii(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ascii_lower(a) == ascii_lower(b);
}

std::expected<std::string, std::error_code> read_file(const fs::path& p) {
  // Non-blocking open and a regular-file check: a named pipe or device planted at a path we
  // read would otherwise stall the window's thread for good.
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::unexpected(std::error_code(errno, std::generic_category()));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    int e = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    return std::unexpected(std::error_code(e, std::generic_category()));
  }
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      return std::unexpected(std::error_code(e, std::generic_category()));
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

std::expected<std::vector<fs::path>, std::error_code> list(const fs::path& folder) {
  DIR* d = ::opendir(folder.c_str());
  if (!d) return std::unexpected(std::error_code(errno, std::generic_category()));
  std::vector<fs::path> out;
  for (;;) {
    errno = 0;
    dirent* e = ::readdir(d);
    if (!e) {
      // A failure part-way must not pass for the end of the folder: a move or a listing would
      // then report success with entries left unseen.
      if (errno != 0) {
        int err = errno;
        ::closedir(d);
        return std::unexpected(std::error_code(err, std::generic_category()));
      }
      break;
    }
    std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    out.push_back(folder / fs::path(std::string(n)));
  }
  ::closedir(d);
  return out;
}

std::optional<Time> mtime(const fs::path& p, bool follow) {
  struct stat st {};
  int r = follow ? ::stat(p.c_str(), &st) : ::lstat(p.c_str(), &st);
  if (r != 0) return std::nullopt;
  return Time{st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

bool is_regular(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_folder(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists_meta(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0;
}

std::string error_text(const std::error_code& ec) {
  // strerror is locale-dependent only in its language; the program runs in the C locale.
  return std::error_code(ec.value(), std::generic_category()).message();
}

bool safe_file_name(std::string_view name) {
  if (name.empty() || name.size() > 200) return false;
  if (name == "." || name == ".." || name.front() == '.') return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  return is_utf8(name);
}

std::optional<fs::path> inside(const fs::path& folder, std::string_view name) {
  if (!safe_file_name(name)) return std::nullopt;
  fs::path n{std::string(name)};
  // Belt and braces: the name must stay one component directly under the folder.
  if (n.has_root_path() || n.has_parent_path() || n.filename().native() != name)
    return std::nullopt;
  return folder / n;
}

}  // namespace app::paths
