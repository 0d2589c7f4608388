// The roll strip panel across the bottom of the plan area: its header with the fold switch and
// a one-line summary, why it is empty when it is, the ruler in feet and the rows of the rolls.
// It draws from a record the window makes each frame once the layout is refreshed, and hands back
// what the user asked of it; the window carries that out after the panel is drawn.
#pragma once

#include "grimsell/ui/controls.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/views/strip_rows.hpp"
#include "grimsell/views/strip_words.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace job {
struct Layout;
}

namespace grimsell::strip {

// What the strip shows this frame.
struct StripSeen {
  // The rolls drawn: those with a cut, none without carpet on a job that opened.
  const std::vector<RollShown>& rolls;
  // The job's layout record, for the rolls' names (none without an editor).
  const std::optional<job::Layout>& record;
  const std::vector<seams::RollWaste>& roll_waste;
  // The rolls with a cut as the header counts them, before the frame's layout refresh.
  std::size_t title_cuts = 0;
  bool shut = false;  // the user folded the strip
  ShowFacts show{};
  // Why there is nothing to cut, read only while the strip is empty: the job's products hold no
  // carpet; rooms have no product.
  bool no_carpet_product = false;
  bool no_product_rooms = false;
  bool offer_carpet = false;  // a job that opened, with carpet off: "turn carpet on" is offered
  // The plan's hovered room (its name and id) and the job's cuts that cover it.
  std::optional<std::string> room_name{};
  std::optional<std::string> room_id{};
  std::vector<std::size_t> room_cuts{};
  std::optional<std::size_t> hovered_cut{};  // the cuts list's row under the pointer
  std::string sy{};                          // the carpet to order with several rolls on show
};

// What the user asked of the strip this frame.
struct StripAsked {
  bool fold = false;       // the fold switch was clicked
  bool carpet_on = false;  // "turn carpet on"
  Click click;             // a cut or a piece's room clicked
  friend bool operator==(const StripAsked&, const StripAsked&) = default;
};

// The panel in the current child area. The rows write the frame's hovers into `hover`, which the
// summary line then follows.
StripAsked strip_panel(const controls::Kit& kit, const StripSeen& seen, StripHover& hover);

}  // namespace grimsell::strip
