// Moving everything in the jobs folder into another folder: renames where it can, copies (checked
// by size, flushed) where a rename fails, merges into folders that exist on both sides, never
// overwrites a name in the new folder and never deletes what wasn't copied whole. The shop's own
// files at the top, and the folder the shop data store uses, stay. Also the refusals of a picked
// folder.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace app::folders {

namespace fs = std::filesystem;

struct Moved {
  fs::path from;
  fs::path to;
  std::vector<std::string> moved;
  std::vector<std::string> same_name;
  std::vector<std::string> copied_only;
  std::vector<std::pair<std::string, std::string>> not_moved;
  std::vector<std::pair<std::string, std::string>> not_removed;
  std::optional<std::string> failed;
  bool emptied = false;
  std::string words() const;
};

using Done = std::expected<void, std::error_code>;

// The changes a move makes on disk.
class Ops {
public:
  virtual ~Ops() = default;
  virtual Done rename(const fs::path& from, const fs::path& to) = 0;
  virtual std::expected<std::uint64_t, std::error_code> copy(const fs::path& from,
                                                             const fs::path& to) = 0;
  virtual Done remove_file(const fs::path& p) = 0;
  virtual Done remove_dir(const fs::path& p);
  virtual Done sync(const fs::path& p);
};

// The real disk. Its rename never replaces an existing name, and its copy creates the target
// new, never through a link planted there.
class Real : public Ops {
public:
  Done rename(const fs::path& from, const fs::path& to) override;
  std::expected<std::uint64_t, std::error_code> copy(const fs::path& from,
                                                     const fs::path& to) override;
  Done remove_file(const fs::path& p) override;
};

Moved move_folder_keeping(const fs::path& old_folder, const fs::path& new_folder,
                          const std::optional<fs::path>& keep, Ops& ops);
void merge(const fs::path& source, const fs::path& target, const std::string& shown,
           const std::optional<fs::path>& skip, Ops& ops, Moved& moved);
void move_entry(const fs::path& source, const fs::path& target, const std::string& shown,
                bool is_folder, Ops& ops, Moved& moved);
std::expected<bool, std::error_code> remove_if_empty(const fs::path& folder, Ops& ops);

std::optional<std::string> refuse(const fs::path& jobs, const fs::path& picked);
std::optional<std::string> refuse_own(const fs::path& local, const fs::path& picked);
std::optional<std::string> refuse_move(const fs::path& own, const fs::path& picked);
std::optional<std::string> refuse_shared(const fs::path& local, const fs::path& picked);

}  // namespace app::folders
