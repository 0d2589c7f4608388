// Stand-in for what the right panel holds that other work builds: the job view's product rows,
// drawing and answering nothing.
#include "grimsell/panels/right_panel_parts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/properties_parts.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell {

product::RowAsk Viewer::product_section(const controls::Kit&, const job::Product&, std::size_t,
                                        const std::vector<std::pair<std::size_t, std::size_t>>&,
                                        units::Length, const job::settings::Values&,
                                        const std::optional<job::Layout>&) {
  return {};
}

}  // namespace grimsell
