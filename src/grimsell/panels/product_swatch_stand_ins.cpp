// Stand-in for the job panel's product swatch until it lands: it paints nothing.
#include "grimsell/panels/product_swatch.hpp"

namespace grimsell::jobpanel {

void product_swatch(ImDrawList&, const ui::Rect&, app::theme::Rgba, bool, const app::theme::Look&,
                    float) {}

}  // namespace grimsell::jobpanel
