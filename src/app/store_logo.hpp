// STAND-IN until the shop logo module lands: the two logo file operations the store needs,
// writing logo.png into a folder and removing it, worded as the logo module words them. The
// store's calls move to that module's `write` and `remove` and this file goes.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace app::store::logo_seam {

std::expected<void, std::string> write(const std::filesystem::path& folder, std::string_view png);
// A missing file counts as removed.
std::expected<void, std::string> remove(const std::filesystem::path& folder);

}  // namespace app::store::logo_seam
