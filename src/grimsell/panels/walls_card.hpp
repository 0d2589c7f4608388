// The By-wall card the right panel shows while a room is drawn wall by wall: what to do next, the
// typed entry with its way buttons, the walls so far, how far the outline is from closing, and
// the two choices with no key of their own (wall or open floor between rooms, the snap step).
// It is drawn from what it shows (`CardSeen`) and hands back what the user did (`CardAct`); the
// job window carries that out after the card, so the card never reaches into the window.
// The rows below are its pieces; the words (`way_word`, `closing_words`) need no toolkit.
#pragma once

#include "geom/shape.hpp"
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/shared/plan_state.hpp"
#include "grimsell/ui/widgets.hpp"
#include "plan/edit/by_wall.hpp"
#include "units/length.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::walls {

// What the card shows: the drawing as the frame began, where the next click would go, the plan's
// corners (needed only while the start is offset from one), the job's wall thickness and the
// snap step.
struct CardSeen {
  const shared::WallDraw& draw;
  const std::optional<Aim>& aim;
  const std::vector<std::pair<std::string, geom::Point>>& corners;
  units::Length wall{};
  std::int64_t snap = 16;
};

// The one thing the user did on the card this frame: a way picked, a wall to fix (`index`), a
// snap step (`step`), open floor or a wall between rooms (`open`), or one of the commands.
struct CardAct {
  enum class Kind : std::uint8_t { Angled, TakeBack, Fix, Close, Snap, Way, Stop, OpenFloor };
  Kind kind = Kind::Angled;
  std::size_t index = 0;
  std::int64_t step = 16;
  shared::Way way = shared::Way::Right;
  bool open = false;
  friend bool operator==(const CardAct&, const CardAct&) = default;
};

// The whole card, top to bottom; what the user did, if anything (the last control drawn wins).
std::optional<CardAct> by_wall_card(const controls::Kit& kit, const CardSeen& seen);

// "Left", "Right", "Up" or "Down" for a square run (dy counts downward), else "Angled".
std::string_view way_word(std::int64_t dx, std::int64_t dy);
// How far the outline is from closing, as the card says it.
std::string closing_words(const plan::walls_::ClosingRun& closing);

// The Length row: its label, the typed length (always the box typed into) and the four way
// buttons, Left, Up, Right, Down. The way clicked this frame, if any.
std::optional<shared::Way> length_row(const controls::Kit& kit, std::string_view typed,
                                      std::optional<shared::Way> picked);
// The Across (`across` true) or Down row of an angled entry: the label, the box (typed into when
// `typed_into`) and its two way buttons. The way clicked this frame, if any.
std::optional<shared::Way> pair_row(const controls::Kit& kit, std::string_view label,
                                    std::string_view text, bool typed_into,
                                    std::optional<shared::Way> way, bool across);
// A square button with the way's arrow, filled in the accent while selected; the recorder knows
// it by the way's name.
ui::Response way_button(const controls::Kit& kit, shared::Way way, bool selected, float radius);
// A box showing typed text, with a caret while it is the one typed into.
void typed_box(const controls::Kit& kit, std::string_view text, bool focused);
// One wall of the list (0-based `index`): its number, way and length; a clickable row picks the
// wall to be fixed.
ui::Response wall_row(const controls::Kit& kit, std::size_t index, const plan::walls_::Run& run,
                      bool highlighted, bool clickable);
// The row after the walls so far (0-based `index`), saying what comes next.
void next_row(const controls::Kit& kit, std::size_t index);

}  // namespace grimsell::walls
