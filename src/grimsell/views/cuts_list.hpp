// The cuts off the roll, roll by roll: each roll's head (its swatch, name, square yards and
// waste), its line with how the waste changed, and the table of its cuts, which lights up with the
// plan and the roll strip and picks a cut's rooms when clicked. The Properties panel shows the
// narrow form in the Seams view, the dock under the plan the wide form in the Cuts view. The list
// draws from a record the window makes and hands back what was asked, for the window to carry out.
#pragma once

#include "grimsell/ui/controls.hpp"
#include "grimsell/views/cut_rows.hpp"
#include "grimsell/views/waste_rows.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace job {
struct Layout;
}
namespace layout {
struct Layout;
}
namespace report::strip {
struct Strip;
}

namespace grimsell::strip {
struct RollShown;
}
namespace grimsell::seams {
struct RollWaste;
}

namespace grimsell::jobpanel {

// What a roll's head shows.
struct RollHead {
  bool wide = false;                  // the Cuts view's dock, else the Properties panel
  std::optional<WasteChange> change;  // how the waste changed with the last edit
  std::string name;
  std::string sy;                    // "13.44 SY"
  std::optional<std::string> waste;  // "12.3%"; none when the roll has no area
  app::theme::Rgba swatch;
  app::theme::Rgba text;  // muted while the layout isn't current
};

// The head in one row: the swatch dot, the name, the square yards (copyable) and the waste. In
// the narrow form the waste sits at the row's right end, or on a row of its own when it doesn't
// fit; in the wide form it follows with its change. Whether the square yards were copied.
bool roll_head(const controls::Kit& kit, const RollHead& head);

// The roll's line in its cuts form, muted, narrowed so that the waste's change fits at the right
// end of the same row. The copied roll length, when it was clicked.
std::optional<std::string> line_and_was(const controls::Kit& kit, const layout::Layout& layout,
                                        std::size_t cuts, const WasteChange& change);

// One roll's cuts table and what lights it.
struct CutTableIn {
  const std::vector<seams::CutRow>& rows;
  const report::strip::Strip& strip;          // the roll's strip, for what each cut covers
  std::size_t first = 0;                      // the job index of the roll's first cut
  std::string_view roll;                      // the roll's name
  bool several_rolls = false;                 // more than one roll has cuts
  std::optional<std::size_t> strip_hover;     // the cut under the pointer on the strip
  const std::vector<std::size_t>& room_cuts;  // the cuts covering the room hovered on the plan
};
struct CutTableOut {
  std::optional<std::size_t> hovered;  // the job index of the row under the pointer
  std::optional<std::size_t> clicked;  // the job index of the row clicked
};
// The header and one row per cut, across the available width.
CutTableOut cut_table(const controls::Kit& kit, const CutTableIn& in);

// What the cuts list shows: the rolls on show, the job's layout record for their names and
// colours, their waste notes, and what lights its rows.
struct CutsSeen {
  const std::vector<strip::RollShown>& rolls;
  const std::optional<job::Layout>& record;
  const std::vector<seams::RollWaste>& roll_waste;
  std::vector<std::size_t> room_cuts{};      // the cuts covering the room hovered on the plan
  std::optional<std::size_t> strip_hover{};  // the cut under the pointer on the strip
  bool stale = false;                        // the layout isn't current: the heads are muted
  bool wide = false;                         // the Cuts view's dock, else the Properties panel
  bool seam_rules = false;                   // the link to the seam rules in Settings shows
};
// What the user did in it this frame.
struct CutsAsked {
  std::optional<std::size_t> hovered;  // the job index of the row under the pointer
  std::optional<std::size_t> picked;   // the job index of the row clicked
  std::optional<std::string> copied;   // a figure copied
  bool seam_rules = false;             // the link to the seam rules was clicked
};
// The cuts off the roll, roll by roll.
CutsAsked cuts_list(const controls::Kit& kit, const CutsSeen& seen);

}  // namespace grimsell::jobpanel
