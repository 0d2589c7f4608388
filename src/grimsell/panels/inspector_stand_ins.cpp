// The inspector's floor picker step and measured flight block, as the room card calls them, until
// the inspector's own land: the picker's rows for the one room or flight, and a measured flight's
// facts, rows and carpet panel.
#include "grimsell/panels/inspector.hpp"
#include "grimsell/panels/split_facts.hpp"
#include "grimsell/window/legend.hpp"
#include "grimsell/window/viewer.hpp"
#include "job/job.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"
#include "solve/records.hpp"

#include <array>
#include <string>

namespace grimsell::inspect {

std::optional<CarpetAsk> floor_step(Viewer& viewer, const controls::Kit& kit, std::string_view id,
                                    std::string_view kind, Asks& asks) {
  if (!viewer.editor) return std::nullopt;
  const plan::Editor& editor = *viewer.editor;
  const job::Layout* layout = editor.job.layout ? &*editor.job.layout : nullptr;
  floor::OneFloor one;
  one.noun = std::string(kind);
  if (!editor.plan.hard_of(id) && !(layout && layout->room_unfloored(id))) {
    one.carpeted = editor.plan.carpeted(id);
    one.job_carpet = editor.plan.carpet;
  }
  const std::array<std::string, 1> ids{std::string(id)};
  const floor::Who who = floor::who(editor, ids);
  floor::PickerAnswer picked = floor::picker(kit, layout, ids, who, one, floor::on_counts(editor));
  if (picked.ask) asks.floor = std::move(picked.ask);
  if (std::optional<floor::FloorAsk> pattern = floor::pattern_row(kit, layout, editor, ids))
    asks.floor = std::move(pattern);
  return picked.carpet;
}

void measured_flight_block(Viewer& viewer, const controls::Kit& kit,
                           const solve::SolvedFlight& flight, Asks& asks) {
  if (!viewer.editor) return;
  const plan::Editor& editor = *viewer.editor;
  measured_flight_facts(kit, flight, editor.values(), &editor.job, asks.notes);
  if (std::optional<CarpetAsk> carpet = floor_step(viewer, kit, flight.id, "flight", asks))
    asks.carpet = std::move(carpet);
  viewer.flight_panel(kit, flight.id);
}

}  // namespace grimsell::inspect
