// The shop's logo, kept as logo.png in the shop's own folder or in the shared one: whatever
// picture the user picks is turned into a PNG of at most 1500 by 600 pixels, and the stored PNG
// is decoded once into the picture the screen and every printed page share. A picked file and a
// logo.png another desk wrote are outside input, so their size is read from the header and
// refused above the picture budget of `app::image` before any pixel is decoded.
#pragma once

#include "app/image.hpp"

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace report {
struct Picture;
}

namespace app::logo {

namespace fs = std::filesystem;

constexpr std::uint32_t most_width = 1500;
constexpr std::uint32_t most_height = 600;

// The one sentence for a picked picture that can't become the logo, whatever the reason.
constexpr std::string_view not_opened = "That picture couldn't be opened. Try a PNG or JPG.";

// The path of "logo.png" in the folder.
fs::path file_in(const fs::path& folder);
// The folder of a file in the shop folder; "." when the path has no parent or an empty one.
fs::path dir_of(const fs::path& file);

// The size a picture is stored at: its own when it fits in 1500 by 600, else shrunk to fit with
// its shape kept (rounded to the nearest pixel, each side at least 1). Never enlarged.
image::Size stored_size(image::Size size);

// The stored PNG of a picked picture's bytes: a PNG or a JPEG by its first bytes (nothing else,
// though a GIF or a BMP might decode), shrunk with Lanczos3 when it is larger than the stored
// size. Every failure is `not_opened`.
std::expected<std::string, std::string> png_of(std::string_view bytes);
// The printable picture of PNG bytes; none when they don't decode as a PNG.
std::optional<report::Picture> picture_of(std::string_view png);
// logo.png of the folder decoded; null when it is missing, unreadable or not a PNG.
std::shared_ptr<const report::Picture> load(const fs::path& folder);
// Writes the PNG bytes as logo.png, making the folder first when it is missing. The error is
// "{path}: {what happened}".
std::expected<void, std::string> write(const fs::path& folder, std::string_view png);
// Deletes logo.png; a missing file counts as removed.
std::expected<void, std::string> remove(const fs::path& folder);

}  // namespace app::logo
