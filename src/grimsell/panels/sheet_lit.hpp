// Numbers lit on the measure-sheet photo: where a number's box stands on the photo's texture (the
// photo as loaded: scaled down, then turned), and the view that zooms the pane to a group of them.
// The Needs-a-look row under the pointer names the numbers; the pane paints their boxes and, when
// an issue is shown, zooms to them. No toolkit here.
#pragma once

#include "app/photo_map.hpp"
#include "grimsell/panels/sheet_rules.hpp"
#include "grimsell/ui/window.hpp"
#include "job/reader.hpp"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace job {
struct Job;
}

namespace grimsell::sheetpane {

// One number to light: (section id, number id); an empty section id names a number the reader
// left unplaced.
using LitNumber = std::pair<std::string, std::string>;

// A number's box on the photo with the number it belongs to.
struct LitBox {
  std::string id;
  job::PhotoBox box{};
  friend bool operator==(const LitBox&, const LitBox&) = default;
};

// The boxes of the numbers that have one, in the order asked; a number the job no longer has, or
// one without a box, is left out.
std::vector<LitBox> lit_boxes(const job::Job& job, std::span<const LitNumber> numbers);

// A box (left, top, width, height in the photo's own pixels) on the loaded texture, in texture
// pixels: scaled as the photo was, then turned with it. Cut to the photo; none when nothing of it
// is on the photo or the map has no size.
std::optional<ui::Rect> box_on_texture(const job::PhotoBox& box,
                                       const app::photo_map::PhotoMap& map);

// The view of a texture in an area (pixels) that centres `boxes` (texture pixels) with room
// around them as wide as the largest box's larger side (one number takes about a third of the
// area), zoomed in no further than the camera's limit. When that shows no more than the whole
// photo's fit `fitted`, the fit. None without a box or a positive area.
std::optional<Fit> zoom_to(std::span<const ui::Rect> boxes, ui::Vec area, const Fit& fitted);

}  // namespace grimsell::sheetpane
