// What the roll strip panel says and how tall it stands: its title, why it is empty, its
// one-line summary of what is under the pointer or of the rolls, the words of its rows, and the
// height it takes of what it is offered. No toolkit here: every rule is a function of the
// facts the panel reads.
#pragma once

#include "grimsell/views/strip_model.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::strip {

// The panel's message, if any, and whether it shows a layout still being made.
struct Showing {
  std::optional<std::string> message;
  bool updating = false;
};
struct ShowFacts {
  bool editor = false;
  bool carpet = false;     // carpet is on for the job
  bool has_rooms = false;  // the plan has groups or measured flights
  bool stale = false;      // the layout on show was made for another plan or settings
  bool strip_made = false;
};
Showing showing(const ShowFacts& facts);

// "Roll" with fewer than two rolls that have cuts, else "Rolls".
std::string_view title(std::size_t rolls_with_cuts);

// Why there is nothing to cut, when no message says it.
std::string why_empty(bool products_but_no_carpet, bool rooms_without_product);

// The title and line of the tall empty panel.
struct EmptyWords {
  std::string title;
  std::string line;
  friend bool operator==(const EmptyWords&, const EmptyWords&) = default;
};
EmptyWords empty_words(const std::optional<std::string>& message, bool updating,
                       bool products_but_no_carpet, bool rooms_without_product);

// The header's words while a stale layout stays on show.
inline constexpr std::string_view updating_words = "Updating: the plan just changed";

// The panel's height for the room offered (points): the whole height, or whole rows only, or
// the offer itself when not even the first row fits.
float held_height(std::size_t rolls_with_cuts, float offer);

// The summary line: the main words (strong) and the rest (muted).
struct Summary {
  std::string main;
  std::string rest;
  friend bool operator==(const Summary&, const Summary&) = default;
};
// What the summary reads from the frame: the drawn rolls with their names, the piece and cut
// under the pointer, the plan's hovered room by name with the job's cuts that cover it, and the
// job's square yards as laid.
struct SummaryFacts {
  const std::vector<RollShown>* rolls = nullptr;
  const std::vector<std::string>* names = nullptr;
  std::optional<std::array<std::size_t, 3>> piece;  // first room, room, piece
  std::optional<std::size_t> cut;                   // the strip's hover, else the cuts list's
  std::optional<std::string> room;                  // the plan's hovered room, as named there
  std::vector<std::size_t> room_cuts;
  std::string sy;  // "12.05 SY"
};
Summary summary(const SummaryFacts& facts);
// The summary in `room` (pixels) by the widths of its two parts' styles: whole when it fits,
// else the rest cut short with "…", or, when the main words alone don't fit, those cut short
// and no rest.
Summary summary_fit(Summary line, float room,
                    const std::function<float(std::string_view)>& main_width,
                    const std::function<float(std::string_view)>& rest_width);

// A cut as the strip names it: "Cut 3", or "Berber cut 3" among several rolls.
std::string cut_label(const report::strip::StripCut& cut, std::optional<std::string_view> roll);
// A roll row's heading after its name: "   45'6 off a 12'0 roll, 3 cuts, 60.67 SY".
std::string roll_line(const report::strip::Strip& strip, std::string_view sy);

// The covers line's names: the rooms of the pieces cut from the cut itself, then those whose
// pieces in it all come from its leftover (muted); each once.
struct Named {
  std::string name;
  bool muted = false;
  friend bool operator==(const Named&, const Named&) = default;
};
std::vector<Named> covers_names(const RollShown& roll, std::size_t cut);
// As many names as fit in `room` with 4 to spare, joined by ", ", and whether a muted "+"
// closes the line for those left out; nothing when not one name fits.
struct Covers {
  std::vector<Named> names;
  bool more = false;
  friend bool operator==(const Covers&, const Covers&) = default;
};
Covers covers_fit(std::vector<Named> names, float room,
                  const std::function<float(std::string_view)>& width);
// The covers line as one text: "Den, Hall +".
std::string covers_text(const Covers& covers);

// What a cut's head row shows, from the room inside its box, the free room up to the next cut
// and the widths of its number and figure.
enum class Head : std::uint8_t { Both, Figure, Number, Nothing };
Head head_shows(float room, float free, float number_w, float figure_w);

}  // namespace grimsell::strip
