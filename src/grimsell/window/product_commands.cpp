// The job window's product commands: adding a carpet or a hard surface, readying the library
// picker to replace the job's first product, and the tip that says what "From the library" would
// change.
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <string_view>
#include <tuple>

#include <fmt/core.h>

namespace grimsell {

// Adding, replacing and describing the job's products all start from editor->job.layout. An add
// runs as one named step, so one undo takes it back, and then aims product_form at the new
// product. Replacing changes nothing by itself: it opens the picker and leaves the index in
// picker_replace for the later pick. The tip takes its wording and its counts from the front of
// the same list.
void Viewer::add_product(bool hard) {
  // Typing still held in the form belongs to the old index, so it is committed, as its own step,
  // before the form is aimed elsewhere and dropped.
  commit_product();
  if (!editor) return;
  std::size_t added = 0;
  editor->step_named(hard ? "add hard surface" : "add carpet", [&](plan::Editor& e) {
    return e.change([&](job::Job& working) {
      plan::Editor::edit_layout(working, [&](job::Layout& record) {
        added = hard ? product::add_hard(record) : product::add_carpet(record);
      });
    });
  });
  message = hard ? "Hard surface added: a 7 1/2\" x 48\" plank, 22.5 SF and 9 pieces a carton. "
                   "Name it, then pick it in a room's Product."
                 : "Carpet added: name it, then pick it in a room's Product. It gets its own roll.";
  product_form.index = added;
  product_form.drop();
  product_open = true;
}

void Viewer::change_product() {
  if (!editor) return;
  const std::optional<job::Layout>& layout = editor->job.layout;
  const job::Product first =
      layout && !layout->products.empty() ? layout->products.front() : product::product_of(layout);
  open_picker(first.is_boxed() ? job::ProductKind::boxed : job::ProductKind::roll);
  picker_replace = 0;
}

std::string Viewer::library_says() const {
  static constexpr std::string_view carpet = "Pick the job's carpet from the shop's products";
  if (!editor) return std::string(carpet);
  const std::optional<job::Layout>& layout = editor->job.layout;
  const bool listed = layout && !layout->products.empty();
  std::size_t rooms = 0;
  std::size_t flights = 0;
  if (listed) {
    // Entry 0 goes with product 0, the same one whose kind picks the lead below.
    std::tie(rooms, flights) = floor::on_counts(*editor).front();
  } else {
    const floor::FirstCounts first = floor::first_counts(*editor, false);
    rooms = first.rooms;
    flights = first.flights;
  }
  const std::string_view lead = listed && layout->products.front().is_boxed()
                                    ? "Pick the job's hard surface from the shop's products"
                                    : carpet;
  // No floors, no sentence about them: a lone room with its carpet switched off gives 0 + 0 and
  // the bare lead.
  if (rooms + flights == 0) return std::string(lead);
  return fmt::format("{}: {}. To change one room, pick the room and use its Product row.", lead,
                     product::all_on(rooms, flights));
}

}  // namespace grimsell
