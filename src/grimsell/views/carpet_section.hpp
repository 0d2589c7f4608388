// The job panel's carpet to order and the pieces it is drawn from: a big copyable number with its
// unit spelled out, one hard-surface product's block and a roll's one-line description. The
// section is drawn from what the window shows it and the total last seen, and hands back what the
// window does after it: a repaint for the total's flash, and the words copied.
#pragma once

#include "grimsell/ui/controls.hpp"
#include "grimsell/views/carpet_words.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layout {
struct Layout;
}
namespace plan {
class Editor;
}
namespace report::hard {
struct HardSurface;
}
namespace grimsell::strip {
struct RollShown;
}

namespace grimsell::jobpanel {

// "60.67 square yards" with the number in the big style: a click on the number copies the whole
// text. `highlight` (0 to 1) fades a soft accent behind the row; `updating` adds "Updating".
// Whether the number was copied.
bool big_number(const controls::Kit& kit, std::string_view text, app::theme::Rgba colour,
                float highlight, bool updating);
// One hard-surface product: its heading, cartons and order line, or why there's none yet. The
// cartons text to put in "Copied {}" when the count was clicked.
std::optional<std::string> hard_block(const controls::Kit& kit,
                                      const report::hard::HardSurface& surface);
// "45'6 off a 12'0 roll, waste 9.1%" (the summary form) or the cuts form with `cuts`; the length
// copies itself. The copied length, when it was clicked.
std::optional<std::string> roll_line(const controls::Kit& kit, const layout::Layout& layout,
                                     bool in_summary, std::size_t cuts, app::theme::Rgba colour);

// What the window shows the carpet to order this frame.
struct CarpetSeen {
  const plan::Editor& editor;
  const layout::Layout* layout = nullptr;      // the layout on show; none while nothing is laid
  const std::vector<strip::RollShown>& rolls;  // the rolls of the layout on show
  std::string total;     // the square yards to order; empty unless carpet is cut
  bool stale = false;    // the layout isn't made from the plan and settings as they are now
  bool carpet = false;   // the job has carpet on
  bool details = false;  // the rolls' lengths show under the total
  double now = 0;        // the input time, for the total's flash
};
// What the section asks of the window: a frame to follow for the flash, and the words a click
// copied, for "Copied {}".
struct CarpetAsked {
  bool repaint = false;
  std::optional<std::string> copied;
};
// The summary's carpet to order: the total or the floor's area, the rolls, the hard surfaces and
// the rooms with no product. `shown` is the total last seen, for the flash when it changes.
CarpetAsked carpet_to_order(const controls::Kit& kit, const CarpetSeen& seen, SyShown& shown);
// The Properties panel's "Carpet: off for this job" with its Turn on link; whether it was
// clicked.
bool carpet_off_row(const controls::Kit& kit);

}  // namespace grimsell::jobpanel
