// The data folders: the jobs folder, the own folder (the shop's files), an optional shared folder,
// and the per-computer local app folder holding folders.json, where the user's choices are kept.
// Resolved once at start from the environment or folders.json, with defaults under HOME. Also the
// small path helpers the folder dialogs, the jobs-folder move and the shop data store share.
#pragma once

#include "json/value.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace app::folders {

namespace fs = std::filesystem;

struct Choice {
  std::optional<fs::path> jobs_folder;
  std::optional<fs::path> shared_folder;
  std::optional<fs::path> own_folder;
  json::Object others;  // every other key of the file, carried through rewrites
  // The other keys compare in their order, as they would be written.
  friend bool operator==(const Choice& a, const Choice& b);
};

enum class Source : std::uint8_t { Environment = 0, File = 1, Own = 2, Documents = 3 };

struct Places {
  fs::path jobs;
  fs::path own;
  std::optional<fs::path> shared;
  Source source = Source::Documents;
  std::optional<std::string> note;
  friend bool operator==(const Places&, const Places&) = default;
};

Places here();
Places resolve(const std::optional<std::string>& env_jobs, const std::optional<std::string>& home,
               const Choice& choice);
std::expected<Choice, std::string> load_choice(const fs::path& file);
std::expected<void, std::string> save_choice(const fs::path& file, const Choice& choice);
fs::path choice_file(const fs::path& folder);
fs::path local_folder();
bool kept_here(const fs::path& folder);
// The canonical form of a path, also of one that doesn't exist yet: the part that exists as the
// system resolves it, the rest by its text, with no "." or ".." parts and no final separator.
fs::path real(const fs::path& p);
std::string why(const std::error_code& ec);
std::string listed(const std::vector<std::string>& names);

}  // namespace app::folders

namespace app::jobs {

std::filesystem::path jobs_dir();
std::filesystem::path jobs_dir_from(const std::optional<std::string>& env_jobs,
                                    const std::optional<std::string>& home);

}  // namespace app::jobs
