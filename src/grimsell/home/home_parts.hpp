// The pieces of the home screen that its panels share: the key press taken whole, the step bar
// of a job, the plan thumbnail (the Quote view's plan card draws it too) and the job preview.
#pragma once

#include "app/home_row.hpp"
#include "app/progress.hpp"
#include "app/theme.hpp"
#include "grimsell/ui/events.hpp"
#include "plan/view.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct ImDrawList;

namespace grimsell::controls {
struct Kit;
}
namespace grimsell::customer {
struct CustomerForm;
}

namespace grimsell::home {

// Takes every press of the key made without Ctrl out of this frame's events; whether one of them
// was not a repeat.
bool fresh_press(ui::Key key);

// The job's five-step bar with its label, its top-left corner at (x, y) (pixels), in its picked
// colours when `picked`.
void progress(ImDrawList& painter, const controls::Kit& kit, app::progress::Step step, bool picked,
              float x, float y);

// What the preview's customer block asks of the home screen.
enum class CustomerAction : std::uint8_t { Edit, Done, Cancel };

// What the preview of the picked job is given, and what it asks for.
struct PreviewIn {
  const app::jobs::JobRow& row;
  const std::string* waiting = nullptr;    // its recovery copy's sentence
  customer::CustomerForm* form = nullptr;  // the customer form open for it
};
struct PreviewOut {
  enum class Ask : std::uint8_t { Open, Quote, Delete };
  std::optional<Ask> ask;
  std::optional<CustomerAction> customer;
};
// The picked job top-down in the panel's width.
void preview(const controls::Kit& kit, const PreviewIn& in, PreviewOut& out);

}  // namespace grimsell::home
