// The measure-sheet image beside a job file (<stem>_sheet.jpg, .jpeg or .png): finding it,
// checking a picked image, putting a copy in place and taking it off. Replaced and removed
// sheets go to the Trash, never away for good; every outcome is one sentence for the user.
#pragma once

#include "app/trash.hpp"

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app::jobs {

struct SheetMoved {
  std::vector<fs::path> old;       // sheets that went to the Trash
  std::optional<fs::path> placed;  // the new sheet, none after a removal
  friend bool operator==(const SheetMoved&, const SheetMoved&) = default;
};

struct Stuck {
  std::string why;
  std::vector<fs::path> gone;
  friend bool operator==(const Stuck&, const Stuck&) = default;
};

fs::path photo_beside(const fs::path& job_file, const fs::path& photo);
std::optional<fs::path> find_sheet(const fs::path& job_file);
bool is_image_name(const fs::path& p);
std::expected<void, std::string> sheet_check(const fs::path& picked);
std::expected<SheetMoved, std::string> attach_sheet(const fs::path& job_file,
                                                    const fs::path& picked, const Bin& bin);
std::expected<SheetMoved, std::string> remove_sheet(const fs::path& job_file, const Bin& bin);
std::expected<void, Stuck> sheet_to_bin(const fs::path& job_file,
                                        const std::vector<fs::path>& sheets, const Bin& bin);

std::string sheet_in_words(const std::string& picked_name, const SheetMoved& moved);
std::string sheet_off_words(const SheetMoved& moved);
std::string old_sheet_words();
std::string moved_sheet_words(const std::vector<fs::path>& gone);
std::string stuck_in_words(const std::string& picked_name, const Stuck& stuck,
                           const std::vector<fs::path>& sheets);
std::string stuck_off_words(const Stuck& stuck, const std::vector<fs::path>& sheets);

// Copies a file's bytes and permission bits to `to`, created new and never through a link. With
// `replace`, a file or link already at `to` is taken away first; without, it refuses (EEXIST).
std::expected<void, std::error_code> copy_new(const fs::path& from, const fs::path& to,
                                              bool replace = true);

}  // namespace app::jobs
