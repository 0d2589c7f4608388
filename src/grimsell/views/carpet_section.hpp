// The pieces the carpet-to-order section is drawn from: a big copyable number with its unit
// spelled out, one hard-surface product's block and a roll's one-line description.
#pragma once

#include "grimsell/ui/controls.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace layout {
struct Layout;
}
namespace report::hard {
struct HardSurface;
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

}  // namespace grimsell::jobpanel
