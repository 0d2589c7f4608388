// The Seams view's Properties: the picked room's carpet story read from the layout on show (it
// never waits for a new one), with its seam, turn, fill and floor controls. What the controls
// ask is carried out only once the panel is drawn: the seams command, then the carpet answer,
// then the floor answer, the last of each kind winning.
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/floor_picker.hpp"
#include "grimsell/panels/room_edit.hpp"
#include "grimsell/panels/split_facts.hpp"
#include "grimsell/shared/floor_row.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "grimsell/views/issue_row.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/layout_words.hpp"
#include "grimsell/views/seam_edits.hpp"
#include "grimsell/views/seams_inspector_words.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/views/waste_rows.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/edits.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {

namespace {

// The answers collected while the inspector draws.
struct SeamsInspectorAsks {
  std::optional<SeamsAsk> seams;
  std::optional<CarpetAsk> carpet;
  std::optional<floor::FloorAsk> floor;
  std::vector<noted::NoteAsk> notes;
};

void seams_inspector_note(const controls::Kit& kit, std::string_view words) {
  card_words(kit, kit.look.type_ramp.small, kit.palette.muted, words);
}

void seams_inspector_title(const controls::Kit& kit, std::string_view words) {
  card_words(kit, kit.look.type_ramp.title, kit.palette.ink, words);
}

// The Product row for one floor; `one` tells the picker of its carpet (empty: no carpet note).
void seams_inspector_product(const Viewer& v, const controls::Kit& kit, const std::string& id,
                             const floor::OneFloor& one, SeamsInspectorAsks& asks) {
  const plan::Editor& ed = *v.editor;
  const job::Layout* record = ed.job.layout ? &*ed.job.layout : nullptr;
  const std::string ids[] = {id};
  const floor::PickerAnswer answer =
      floor::picker(kit, record, ids, floor::who(ed, ids), one, floor::on_counts(ed));
  if (answer.ask) asks.floor = answer.ask;
  if (answer.carpet) asks.carpet = answer.carpet;
}

// A floor's carpet note, unless it is a hard floor or has no floor product.
floor::OneFloor seams_inspector_one(const plan::Editor& ed, const std::string& id,
                                    std::string_view noun) {
  const bool unfloored = ed.job.layout && ed.job.layout->room_unfloored(id);
  if (ed.plan.hard_of(id) || unfloored) return {};
  return floor::OneFloor{std::string(noun), ed.plan.carpeted(id), ed.plan.carpet};
}

void seams_inspector_checks(const controls::Kit& kit, const layout::RoomLay& lay) {
  for (std::size_t i = 0; i < lay.checks.size(); ++i)
    jobpanel::issue_row(kit, i, lay.checks[i].text, std::nullopt, kit.palette.ink, {});
}

// One narrow strip's count: a segmented row for up to 4 choices, else a list row and its note.
void seams_inspector_strip(const controls::Kit& kit, const layout::RoomLay& lay,
                           const layout::Fill& fill, SeamsInspectorAsks& asks) {
  const std::string name = seams::strip_name(lay.number, fill.strip);
  const std::string label = seams::strip_label(name, fill);
  const std::string note = seams::strip_note(fill.pieces, fill.held);
  std::vector<std::string> numbers;
  std::vector<std::string> tips;
  for (std::size_t n = 1; n <= fill.most; ++n) {
    numbers.push_back(std::to_string(n));
    tips.push_back(seams::strip_choice_tip(name, n));
  }
  const std::optional<std::size_t> current =
      fill.pieces >= 1 && fill.pieces <= fill.most ? std::optional(fill.pieces - 1) : std::nullopt;
  std::optional<std::size_t> picked;
  if (fill.most <= 4) {
    std::vector<controls::Seg> segs;
    for (std::size_t k = 0; k < numbers.size(); ++k)
      segs.push_back(controls::Seg{numbers[k], numbers[k], tips[k], {}, true});
    picked = controls::seg_row_noted(kit, controls::RowWords{label, note}, segs, current);
  } else {
    std::vector<floor::ListEntry> entries;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      floor::ListEntry entry;
      entry.name = numbers[k];
      entry.tip = tips[k];
      entry.picked = current == k;
      entries.push_back(std::move(entry));
    }
    const std::string value = std::to_string(fill.pieces);
    floor::RowSpec spec;
    spec.value = value;
    spec.label = label;
    spec.tip = seams::strip_list_tip;
    picked = floor::list_row(kit, spec, entries);
    seams_inspector_note(kit, note);
  }
  if (picked && seams::strip_choice_asks(fill, *picked + 1))
    asks.seams = SeamsAsk{SeamsAsk::Fill{fill.strip, *picked + 1}};
}

// Form A: the one picked room as the shown layout lays it.
void seams_inspector_laid(Viewer& v, const controls::Kit& kit, const std::string& id,
                          const layout::RoomLay& lay, SeamsInspectorAsks& asks) {
  const plan::Editor& ed = *v.editor;
  const bool stairs = lay.why == layout::Why::Stairs;
  seams_inspector_title(kit, lay.name);
  seams_inspector_product(v, kit, id, floor::OneFloor{stairs ? "flight" : "room", true, true},
                          asks);
  if (!stairs && !lay.checks.empty()) {
    section(kit, "Needs a look");
    seams_inspector_checks(kit, lay);
  }
  const job::Layout* record = ed.job.layout ? &*ed.job.layout : nullptr;
  const std::string ids[] = {id};
  if (std::optional<floor::FloorAsk> pattern =
          floor::pattern_row(kit, record, v.pattern_grids.get(), ids))
    asks.floor = std::move(pattern);

  section(kit, "Carpet direction");
  const auto [held_way, held_shift] = layout::edits_for(ed.job.layout, id);
  fact_row(kit, "The carpet runs", seams::runs_words(held_way.value_or(lay.way)));
  const job::RoomLayout* entry = record ? record->room(id) : nullptr;
  const bool seams_held = entry && (entry->shift || !entry->fills.empty());
  seams_inspector_note(kit, seams::why_words(lay.why, seams_held));

  if (stairs) {
    seams_inspector_note(kit, seams::stairs_cut_words);
    seams_inspector_checks(kit, lay);
    v.flight_panel(kit, id);
    return;
  }

  const auto holder = std::ranges::find_if(
      v.rolls_shown, [&](const strip::RollShown& roll) { return roll.layout.room(id) != nullptr; });
  if (holder != v.rolls_shown.end())
    if (const std::optional<std::string> waste = holder->layout.waste_text())
      jobpanel::waste_row(kit, seams::waste_pct(*waste),
                          seams::waste_change(v.roll_waste, holder->product),
                          seams::waste_tip(v.rolls_shown.size() >= 2));

  section_help(kit, "Seams", seams::seams_help);
  std::optional<std::int64_t> start;
  if (entry && entry->shift) {
    const auto moved = std::ranges::find(v.seam_moves, id, [](const auto& p) { return p.first; });
    if (moved != v.seam_moves.end()) start = moved->second;
  }
  const layout::Layout* roll = v.seam_roll(id);
  const std::int64_t width = (roll ? roll : v.layout.get())->settings.usable().v;
  fact_row(kit, "Seams moved", seams::shift_words(seams::moved_by(held_shift.v, start, width)));

  section(kit, "Pieces");
  for (std::size_t i = 0; i < lay.pieces.size(); ++i) {
    const ui::IdScope scope(ui::Id{"seams piece", i});
    fact_row(kit, lay.pieces[i].name, lay.pieces[i].size());
  }

  if (lay.fills.empty()) return;
  section_help(kit, "Narrow strips", seams::strips_help);
  for (std::size_t i = 0; i < lay.fills.size(); ++i) {
    const ui::IdScope scope(ui::Id{"seams strip", i});
    seams_inspector_strip(kit, lay, lay.fills[i], asks);
  }
}

// The measured flight picked on its own, when its solved flight exists.
const solve::SolvedFlight* seams_inspector_flight(const Viewer& v) {
  if (!v.flight_pick) return nullptr;
  for (const solve::SolvedFlight& f : v.editor->solved.flights)
    if (f.id == *v.flight_pick) return &f;
  return nullptr;
}

}  // namespace

void Viewer::seams_inspector(const app::theme::Palette& palette) {
  if (!editor || !layout) return;
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  SeamsInspectorAsks asks;
  const plan::Plan& plan = editor->plan;
  const std::vector<plan::pick::RoomRef> picked = selection.rooms(plan);
  if (picked.size() == 1) {
    const std::string id = plan.groups[picked[0].first].rooms[picked[0].second].id;
    if (const layout::RoomLay* lay = layout->room(id)) {
      seams_inspector_laid(*this, kit, id, *lay, asks);
    } else {
      seams_inspector_title(kit, plan.groups[picked[0].first].rooms[picked[0].second].name);
      seams_inspector_product(
          *this, kit, id,
          seams_inspector_one(*editor, id, floor::is_flight(*editor, id) ? "flight" : "room"),
          asks);
    }
  } else if (const solve::SolvedFlight* flight =
                 picked.empty() ? seams_inspector_flight(*this) : nullptr) {
    const std::string id = flight->id;
    measured_flight_facts(kit, *flight, editor->values(), &editor->job, asks.notes);
    seams_inspector_product(*this, kit, id, seams_inspector_one(*editor, id, "flight"), asks);
    flight_panel(kit, id);
  } else {
    seams_inspector_note(kit, seams::pick_one_words);
  }

  // Each of these may lay the job out again: nothing read from the layout is held past here.
  if (asks.seams) seams_act(*asks.seams);
  if (asks.carpet) carpet_ask(*asks.carpet);
  if (asks.floor) floor_ask(*asks.floor);
  if (!asks.notes.empty()) note_asks(asks.notes);
}

}  // namespace grimsell
