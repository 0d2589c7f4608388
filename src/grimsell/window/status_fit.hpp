// What the status bar fits into its width each frame, apart from drawing it: the closing counts,
// recounted only when the editor's plan changed; the facts, kept from the left while each fits
// whole; the message, stepped down to a shorter wording, or left out, when the longer one
// doesn't fit; and what the facts and notes say.
#pragma once

#include "app/palette.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/ui/window.hpp"
#include "grimsell/window/bar.hpp"
#include "units/length.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plan {
class Editor;
}

namespace grimsell::status {

// The closing counts of one editor revision, kept by the job screen so that the names of every
// drawn room aren't compared with every room's again each frame.
struct ClosingCache {
  std::uint64_t revision = 0;
  planbar::Closing counts{};
  friend bool operator==(const ClosingCache&, const ClosingCache&) = default;
};

// The counts for the editor's current revision: the cache's while it holds that revision, else
// counted again and kept.
planbar::Closing closing_counts(std::optional<ClosingCache>& cache, const plan::Editor& editor);

// A text's width as the bar lays it out.
using Width = std::function<float(std::string_view)>;

// The hidden-numbers note in its long, middle and short wordings.
std::string hidden_long(std::uint64_t n);
std::string hidden_middle(std::uint64_t n);
std::string hidden_short(std::uint64_t n);
// The longest wording of the note no wider than `room`; none when not even the short one is.
std::optional<std::string> hidden_message(std::uint64_t n, float room, const Width& width);
// The first of the autosave wordings (longest first) no wider than `room`; none when none is.
std::optional<std::string> first_fitting(std::span<const std::string> wordings, float room,
                                         const Width& width);

// The message of a frame, before it is fitted into the room left: the tool's hint words, the
// hidden-numbers note, or the failing autosave's wordings (longest first), in its colour.
struct Message {
  enum class Kind : std::uint8_t { Hint, Hidden, Autosave };
  Kind kind = Kind::Hint;
  std::vector<std::string> texts;  // the hint's words, or the autosave's wordings
  std::uint64_t hidden = 0;        // the numbers hidden, for the note
  app::theme::Rgba colour{};
  friend bool operator==(const Message&, const Message&) = default;
};
// The hint's words win; else the note while numbers are hidden on the Plan tab. The wordings of
// a failing autosave (given only while there are unsaved changes) take the note's place, but
// never the hint's.
std::optional<Message> message_of(const std::optional<std::string>& hint, std::uint64_t hidden,
                                  bool plan_tab, std::span<const std::string> autosave,
                                  const app::theme::Palette& palette);
// The message as it shows in `room`: the hint's words as they stand (the bar cuts them), the
// longest wording that fits of the others, or none.
std::optional<std::string> message_fitted(const Message& message, float room, const Width& width);

// One fact's label and value widths.
struct FactWidth {
  float label = 0.0f;
  float value = 0.0f;
};
// Where each fact kept starts, from `x` on: a fact is kept whole while its label, 4 points and
// its value end no further right than `limit`; it and every fact after it go otherwise. Facts
// stand 16 points apart.
std::vector<float> facts_placed(std::span<const FactWidth> facts, float x, float limit);

// ---- The facts' values ----
// The "X" and "Y" values: where the pointer is on the plan, in feet and whole inches, Y growing
// upward on screen; an em dash for both while the pointer is unknown, off the plan pane (its edges
// count as on it) or the plan screen isn't shown.
struct PointerValues {
  std::string x;
  std::string y;
  friend bool operator==(const PointerValues&, const PointerValues&) = default;
};
PointerValues pointer_values(std::optional<ui::Vec> pointer, const ui::Rect& pane, bool plan_shown,
                             const Camera& camera);
// The "Squares" value: the side of the squares the canvas draws under the plan in the pane at the
// camera; none while the Grid layer is hidden, the pane's edges aren't all finite or the canvas
// draws no squares.
std::optional<std::string> squares_value(bool grid_on, const ui::Rect& pane, const Camera& camera,
                                         ui::Zoom zoom = {});

// The "Snap" value: "off (Alt)" while Option is held; else the By-wall tool's snap to the whole
// inch while that tool is on; else one inch.
std::string snap_value(bool option_held, bool by_wall, units::Length snap);
// The "Walls" value: the wall thickness to the whole inch.
std::string walls_value(units::Length wall);

// ---- The notes at the right ----
struct Note {
  std::string text;
  app::theme::Rgba colour{};
  bool area = false;  // the floor area, which copies itself when clicked
  friend bool operator==(const Note&, const Note&) = default;
};
// What the notes say about the job. `load_errors` is set when the job's file didn't open; else
// `counts` and `area` (the plan's total floor-area text) are the plan's. The open issues show
// only where nothing else shows them: on the Quote or Work order screen, or with Properties shut.
struct NotesIn {
  std::optional<std::size_t> load_errors{};
  planbar::Closing counts{};
  std::string area{};
  std::size_t open_issues = 0;
  bool properties_shut = false;
  bool plan_shown = true;
};
std::vector<Note> notes(const NotesIn& in, const app::theme::Palette& palette);

}  // namespace grimsell::status
