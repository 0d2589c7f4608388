// Small path and file helpers shared by the file-handling modules of the app library: file names as
// text, stems and extensions by this program's rules (not std::filesystem's), whole-file reads and
// folder listings that report failures as values.
#pragma once

#include <cerrno>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace app::paths {

namespace fs = std::filesystem;

// Bytes as UTF-8 text, each invalid sequence replaced by U+FFFD.
std::string lossy(std::string_view bytes);
bool is_utf8(std::string_view bytes);

// Trailing separators and "." components are set aside before a path's final component is taken,
// so "d/x.json/" names x.json in d; a path ending in "..", or made of "." or the root alone, has
// no file name.

// The final component's bytes; empty when there is none.
std::string file_name_bytes(const fs::path& p);
// The final component as text (lossy); empty when there is none.
std::string name_of(const fs::path& p);
// The file name without its last extension (a leading dot is not an extension); bytes.
std::optional<std::string> stem_bytes(const fs::path& p);
// The extension after the last dot of the file name, ASCII lower-cased; empty when none.
std::string ext(const fs::path& p);
// The parent folder, or "." when the path has none or an empty one.
fs::path folder_of(const fs::path& p);
// The path of `name` beside the final component: "d/x.json/" and "x.json.bak" give
// "d/x.json.bak"; a bare name gives `name` alone. A path without a file name gets `name` inside.
fs::path sibling(const fs::path& p, std::string_view name);

std::string ascii_lower(std::string_view s);
bool iequals_ascii(std::string_view a, std::string_view b);

// Reads a whole file; the error keeps its system code so callers can tell "not found" apart.
std::expected<std::string, std::error_code> read_file(const fs::path& p);

// The entries of a folder (full paths), in the order the system gives them; unreadable entries
// are skipped. An unreadable folder gives an error.
std::expected<std::vector<fs::path>, std::error_code> list(const fs::path& folder);

// Modification time as nanoseconds since 1970 split into seconds and nanoseconds.
struct Time {
  std::int64_t sec = 0;
  std::int64_t nsec = 0;
  friend auto operator<=>(const Time&, const Time&) = default;
};
std::optional<Time> mtime(const fs::path& p, bool follow = true);
bool is_regular(const fs::path& p);   // links followed
bool is_folder(const fs::path& p);    // links followed
bool exists_meta(const fs::path& p);  // metadata readable (links followed)

// The system's text for an error (locale-independent English).
std::string error_text(const std::error_code& ec);
// The error the last failed system call left in errno.
inline std::error_code errno_code() { return {errno, std::generic_category()}; }

// Whether a single file name is safe to create inside a folder: no separators, no "." or "..",
// no leading dot, no control characters, not empty and not over-long.
bool safe_file_name(std::string_view name);
// `folder` joined with `name`, only when the name is safe.
std::optional<fs::path> inside(const fs::path& folder, std::string_view name);

}  // namespace app::paths
