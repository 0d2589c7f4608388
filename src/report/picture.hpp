// Raster pictures for printed pages (the photographed measure sheet, the shop logo) and the
// integer box fitting that sizes and places them. A picture is immutable once made and its bytes
// are shared, so the job window, the print preview and every page that shows it hold one copy.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace report {

using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

struct PixelSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct Picture {
  Bytes pixels;    // red, green, blue a pixel, rows from the top: width × height × 3 bytes
  PixelSize size;  // each side at least 1
  Bytes jpeg;      // the picture's own JPEG file, embedded unchanged; null when there is none
  Bytes alpha;     // one opacity byte a pixel; null when there is none

  // None when the size holds no pixel or the byte count isn't width × height × 3. The bytes are
  // consumed either way.
  static std::optional<Picture> rgb(PixelSize size, std::vector<std::uint8_t>&& bytes);
  // RGBA bytes split into the pixels and the alpha (kept even when every pixel is opaque); none
  // when the byte count is 0 or isn't width × height × 4.
  static std::optional<Picture> rgba(PixelSize size, std::vector<std::uint8_t>&& bytes);
  // The same picture carrying these JPEG bytes (the caller encodes the same pixels); JPEG bytes
  // it carried before are let go. Never fails.
  static Picture with_jpeg(Picture picture, std::vector<std::uint8_t> jpeg);
};

// An integer box on the page, in px (96 an inch).
struct Area {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
  friend bool operator==(const Area&, const Area&) = default;
};

// The largest box of the aspect's proportions inside the area (rounded half up, at least 1),
// centred along the side that has room to spare. A side of the aspect that is 0 counts as 1.
Area fit_in(Area area, PixelSize aspect);

// The pixel size a measure-sheet picture of this size is worth printing at: its proportions
// fitted into the larger of the Letter page's upright and sideways photo boxes, at 200 pixels an
// inch. A picture is never enlarged.
PixelSize sheet_most(PixelSize size);

}  // namespace report
