// The window's side of the Seams view's Properties: the record the inspector draws from, the
// rows it leaves to other panels (the Product and Pattern rows, a measured flight's facts, the
// stairs panel), and what was asked carried out only once the panel is drawn: the seams command,
// then the carpet answer, then the floor answer, then the notes, the last of each kind winning.
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/floor_picker.hpp"
#include "grimsell/panels/room_edit.hpp"
#include "grimsell/panels/split_facts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/views/seams_inspector.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"

#include <optional>
#include <string>
#include <vector>

namespace grimsell {

namespace {

// A floor's carpet note, unless it is a hard floor or has no floor product.
floor::OneFloor seams_inspector_hook_one(const plan::Editor& ed, const std::string& id,
                                         std::string_view noun) {
  const bool unfloored = ed.job.layout && ed.job.layout->room_unfloored(id);
  if (ed.plan.hard_of(id) || unfloored) return {};
  return floor::OneFloor{std::string(noun), ed.plan.carpeted(id), ed.plan.carpet};
}

// The other panels' rows, drawn for the inspector; their answers wait until it is done.
class SeamsInspectorRows final : public seams::InspectorRows {
public:
  explicit SeamsInspectorRows(Viewer& v) : v_(v) {}

  void product_row(const controls::Kit& kit, const std::string& id,
                   seams::FloorNote note) override {
    const plan::Editor& ed = *v_.editor;
    floor::OneFloor one;
    switch (note) {
    case seams::FloorNote::LaidRoom: one = floor::OneFloor{"room", true, true}; break;
    case seams::FloorNote::LaidFlight: one = floor::OneFloor{"flight", true, true}; break;
    case seams::FloorNote::Unlaid:
      one = seams_inspector_hook_one(ed, id, floor::is_flight(ed, id) ? "flight" : "room");
      break;
    case seams::FloorNote::Flight: one = seams_inspector_hook_one(ed, id, "flight"); break;
    }
    const job::Layout* record = ed.job.layout ? &*ed.job.layout : nullptr;
    const std::string ids[] = {id};
    const floor::PickerAnswer answer =
        floor::picker(kit, record, ids, floor::who(ed, ids), one, floor::on_counts(ed));
    if (answer.ask) floor_asked = answer.ask;
    if (answer.carpet) carpet_asked = answer.carpet;
  }

  void pattern_row(const controls::Kit& kit, const std::string& id) override {
    const plan::Editor& ed = *v_.editor;
    const job::Layout* record = ed.job.layout ? &*ed.job.layout : nullptr;
    const std::string ids[] = {id};
    if (std::optional<floor::FloorAsk> pattern =
            floor::pattern_row(kit, record, v_.pattern_grids.get(), ids))
      floor_asked = std::move(pattern);
  }

  void measured_flight(const controls::Kit& kit, const solve::SolvedFlight& flight) override {
    measured_flight_facts(kit, flight, v_.editor->values(), &v_.editor->job, notes_asked);
  }

  void flight_panel(const controls::Kit& kit, std::string_view flight) override {
    v_.flight_panel(kit, flight);
  }

  std::optional<CarpetAsk> carpet_asked;
  std::optional<floor::FloorAsk> floor_asked;
  std::vector<noted::NoteAsk> notes_asked;

private:
  Viewer& v_;
};

// The measured flight picked on its own, when its solved flight exists.
const solve::SolvedFlight* seams_inspector_hook_flight(const Viewer& v) {
  if (!v.flight_pick) return nullptr;
  for (const solve::SolvedFlight& f : v.editor->solved.flights)
    if (f.id == *v.flight_pick) return &f;
  return nullptr;
}

}  // namespace

void Viewer::seams_inspector(const app::theme::Palette& palette) {
  if (!editor || !layout) return;
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  seams::InspectorSeen seen{*editor, *layout, rolls_shown, roll_waste, seam_moves};
  seen.picked = selection.rooms(editor->plan);
  if (seen.picked.empty()) seen.flight = seams_inspector_hook_flight(*this);
  SeamsInspectorRows rows(*this);
  const std::optional<SeamsAsk> asked = seams::inspector(kit, seen, rows);

  // Each of these may lay the job out again: nothing read from the layout is held past here.
  if (asked) seams_act(*asked);
  if (rows.carpet_asked) carpet_ask(*rows.carpet_asked);
  if (rows.floor_asked) floor_ask(*rows.floor_asked);
  if (!rows.notes_asked.empty()) note_asks(rows.notes_asked);
}

}  // namespace grimsell
