// The frames around the plan screen's side panels: the head row of a panel with its hide button,
// the narrow strip that stands in place of a hidden panel (drawn by `Viewer::shut_strip`), and
// the job summary's head at the foot of the Properties column with its one-line summary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::chrome {

// The kinds of panel head: the two side panels offer a hide button, a plain head none.
inline constexpr std::uint8_t head_contents = 0;
inline constexpr std::uint8_t head_properties = 1;
inline constexpr std::uint8_t head_plain = 2;

// The head row of a panel at the cursor: the full available width, 32 points high, the title (as
// it is, never read as an id) and, for Contents and Properties, the hide button at the right.
// Whether the hide button was clicked this frame.
bool panel_head(const controls::Kit& kit, std::string_view title, std::uint8_t kind);

// The folded job summary's line: what to order (or the floor area), the open issues' count words
// when there are any, and whether the carpet is being laid out again.
struct SummaryLine {
  std::string main;
  std::optional<std::string> issues;
  bool updating = false;
  friend bool operator==(const SummaryLine&, const SummaryLine&) = default;
};

// The job summary's head at the cursor: the full available width, 32 points high, its chevron
// and name, and the line's texts at the right when a line is given. Whether it was clicked.
bool summary_head(const controls::Kit& kit, bool open, const std::optional<SummaryLine>& line);

}  // namespace grimsell::chrome
