// Taking a picked or dropped picture as the shop's logo: read whole, made the stored PNG (shrunk
// to fit, never enlarged), decoded once for the printed pages, and kept where the shop keeps it.
// The window takes the new picture only once it is kept, so what prints is what the next start
// reads back; every failure leaves the old logo, on disk and in the window.
#include "app/image.hpp"
#include "app/logo.hpp"
#include "grimsell/window/viewer.hpp"
#include "report/picture.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace grimsell {

void Viewer::logo_from(const std::filesystem::path& picture) {
  logo_file = picture;
  // Any file can be dropped here: its size is capped before it is read, and its pixels before
  // they are decoded.
  const auto bytes = app::image::read(picture);
  if (!bytes) {
    fail(std::string(app::logo::not_opened));
    return;
  }
  auto png = app::logo::png_of(*bytes);
  if (!png) {
    fail(std::move(png.error()));
    return;
  }
  auto decoded = app::logo::picture_of(*png);
  if (!decoded) {
    fail(std::string(app::logo::not_opened));
    return;
  }
  if (store) {
    if (auto stored = store->set_logo(*png); !stored) {
      fail(std::move(stored.error()));
      return;
    }
  } else if (own_folder) {
    // A settings file named with no folder of its own would put logo.png wherever the program
    // was started, over whatever lies there.
    const std::filesystem::path folder = app::logo::dir_of(*own_folder / "settings.json");
    if (folder.empty() || folder == ".") {
      fail("The logo wasn't saved: the shop's folder isn't known.");
      return;
    }
    if (auto written = app::logo::write(folder, *png); !written) {
      fail(std::move(written.error()));
      return;
    }
  }
  logo = std::make_shared<const report::Picture>(std::move(*decoded));
}

}  // namespace grimsell
