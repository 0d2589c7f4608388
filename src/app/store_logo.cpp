// STAND-IN until the shop logo module lands (see store_logo.hpp).
#include "app/store_logo.hpp"

#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "app/safe.hpp"

#include <cerrno>
#include <system_error>

#include <unistd.h>

#include <fmt/format.h>

namespace app::store::logo_seam {

// The folder is made before the file that goes inside it. A failure of either step comes back as
// the path, a colon and the reason.
std::expected<void, std::string> write(const std::filesystem::path& folder, std::string_view png) {
  if (auto ec = jobs::make_folders(folder))
    return std::unexpected(
        fmt::format("{}: {}", paths::lossy(folder.native()), paths::error_text(ec)));
  std::filesystem::path file = folder / "logo.png";
  safe::Real real;
  if (auto w = safe::write_spare_with(real, file, png, std::nullopt, false, false); !w)
    return std::unexpected(fmt::format("{}: {}", paths::lossy(file.native()), w.error().words()));
  return {};
}

std::expected<void, std::string> remove(const std::filesystem::path& folder) {
  std::filesystem::path file = folder / "logo.png";
  // ENOENT takes the success path, so removing the logo twice gives the same answer.
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
    // The error number is copied before any text is built, because the calls that build the
    // sentence may change errno.
    std::error_code ec(errno, std::generic_category());
    return std::unexpected(
        fmt::format("{}: {}", paths::lossy(file.native()), paths::error_text(ec)));
  }
  return {};
}

}  // namespace app::store::logo_seam
