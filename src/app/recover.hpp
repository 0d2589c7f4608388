// Recovery copies of unsaved work: their file names (job file name, desk id, base tag, optional
// number, ".recover"), this computer's desk id in desk.txt, the registry of copies being removed,
// the searches for this desk's copies, and deleting, setting aside and dating a copy. The writer
// that puts copies on disk is in recover_writer.hpp.
#pragma once

#include "app/paths.hpp"
#include "app/safe.hpp"

#include "job/job.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace app::recover {

namespace fs = std::filesystem;
using paths::Time;

// The names of one job window's recovery copy.
struct Names {
  fs::path file;     // the job file
  std::string desk;  // this computer's desk id
  std::string base;  // the base tag of the file's bytes as last read or written
  friend bool operator==(const Names&, const Names&) = default;
};

// The three texts a copy's name is made of.
struct Parts {
  std::string file;
  std::string desk;
  std::string base;
  friend bool operator==(const Parts&, const Parts&) = default;
};

std::string name_of(const fs::path& p);
fs::path numbered(const fs::path& job_file, std::string_view desk, std::string_view base,
                  std::uint32_t n);
std::optional<Parts> parts(const fs::path& p);
bool is_recovery(const fs::path& p);
std::optional<std::string> base_in(const fs::path& p);
std::string base_of(std::optional<std::string_view> bytes);

// Desk id.
fs::path desk_file();
std::expected<std::string, safe::Failed> desk_id();
std::expected<std::string, safe::Failed> desk_id_at(const fs::path& p);
std::optional<std::string> desk_id_read(std::string_view text);

// Paths and the registry of copies being removed.
bool same_path(const fs::path& a, const fs::path& b);
void leave(const fs::path& p);
bool leaving(const fs::path& p);
// Drops the first registry entry for this path (the removal has run).
void left(const fs::path& p);

// A copy offered for recovery: the job it holds, or why it can't be read.
struct Found {
  fs::path path;
  std::variant<job::Job, std::string> what;
  std::optional<Time> when;
};

// Searches and actions.
std::vector<fs::path> mine(const fs::path& job_file, std::string_view desk);
std::vector<std::pair<fs::path, std::optional<Time>>> waiting_in(const fs::path& folder,
                                                                 std::string_view desk);
// The newest copy of this desk that holds something the saved bytes don't; with `delete_same`,
// copies that hold nothing new are deleted on the way.
std::optional<Found> find(const fs::path& job_file, std::string_view saved, std::string_view desk,
                          bool delete_same);
std::expected<void, std::error_code> remove(safe::Disk& disk, const fs::path& p);
std::expected<fs::path, std::string> set_aside(safe::Disk& disk, const fs::path& p);

// Words for when a copy was written.
std::string when_of(std::optional<Time> time, std::int64_t now, std::optional<std::int32_t> offset);
std::string when_words(std::int64_t time, std::int64_t now, bool offset_known, std::int32_t offset);

}  // namespace app::recover
