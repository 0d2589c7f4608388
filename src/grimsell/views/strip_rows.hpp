// The roll strip's rows as the panel hands them over, the colours a roll is drawn in, and a
// roll's waste with its change since the last edit, which the rows and the panel's header paint.
// The rows draw from what the panel hands them; what the pointer is over they write to the
// strip's hover record, which the window keeps for the plan to light.
#pragma once

#include "app/palette.hpp"
#include "grimsell/ui/controls.hpp"
#include "units/length.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grimsell::seams {
struct RollWaste;
}

namespace grimsell::strip {

struct RollShown;

// What every row shares: the left edge and width the longest roll spans (pixels), whether
// several rolls are drawn, whether the layout is being made anew, and the plan's hovered room by
// id with the job's cuts that cover it; the shown rolls' waste notes, and the cuts list's row
// under the pointer.
struct RowContext {
  float left = 0;
  float width = 1;
  units::Length longest;
  bool several = false;
  bool updating = false;
  std::vector<std::size_t> room_cuts;
  std::optional<std::string> room_id;
  const std::vector<seams::RollWaste>* roll_waste = nullptr;
  std::optional<std::size_t> hovered_cut;
};

// What the frame's click was on: a cut (its index in the job), a piece's room (its index in the
// merged layout), or nothing.
enum class ClickOn : std::uint8_t { Cut, Room, Nothing };
struct Click {
  ClickOn kind = ClickOn::Nothing;
  std::size_t index = 0;
  friend bool operator==(const Click&, const Click&) = default;
};

// The strip's hovers of the frame: the cut under the pointer (its index in the job) and the
// piece (the roll's first room, room, piece). The window keeps them for one frame; the rows set
// them.
struct StripHover {
  std::optional<std::size_t> cut;
  std::optional<std::array<std::size_t, 3>> piece;
  friend bool operator==(const StripHover&, const StripHover&) = default;
};

// The rows of the drawn rolls from `top` (pixels); the frame's click on a cut or a piece, if any.
Click rows(const controls::Kit& kit, const std::vector<RollShown>& rolls,
           const std::vector<std::string>& names, float top, const RowContext& row,
           StripHover& hover);

// A roll's colours: its own, its edge, the hover colour, a lit piece's, and the lit cut's tint
// and hatching.
struct RollColours {
  app::theme::Rgba c, edge, hover, lit, tint, hatch;
};
// Each channel (alpha too) of a·wa + b·wb out of 255, halves up.
app::theme::Rgba strip_mix(app::theme::Rgba a, int wa, app::theme::Rgba b, int wb);
RollColours roll_colours(const app::theme::Palette& palette, std::optional<std::size_t> product);

// The waste with its change, when it changed, from `x` centred on `y` (pixels); its right edge.
float paint_waste(ImDrawList& list, const controls::Kit& kit, std::string_view waste,
                  const std::optional<std::pair<std::string, bool>>& change, float x, float y);
// The width `paint_waste` takes (pixels).
float waste_w(const controls::Kit& kit, std::string_view waste,
              const std::optional<std::pair<std::string, bool>>& change);

// Notes painted words where they lie (pixels), for a reader of the recorder: they are no item of
// the toolkit's.
void note_words(std::string_view words, float x, float y, float w, float h);

}  // namespace grimsell::strip
