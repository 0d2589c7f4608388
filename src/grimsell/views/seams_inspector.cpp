/*
 * Draws the Properties column for one frame and gathers at most one seams command on the way.
 * `inspector` chooses a form by the pick: one room that the layout on show has, one room it lacks,
 * a measured flight with no room picked, or else a note asking for a pick. Words and figures come
 * from the layout on show and from the job's held edits, while `InspectorRows` draws the rows of
 * other panels between them, in call order. Nothing here changes the job: a strip's press only
 * fills `asks`, which is passed down by reference and returned once the drawing is done.
 */
#include "grimsell/views/seams_inspector.hpp"

#include "grimsell/shared/floor_row.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "grimsell/views/issue_row.hpp"
#include "grimsell/views/layout_words.hpp"
#include "grimsell/views/seams_inspector_words.hpp"
#include "grimsell/views/waste_rows.hpp"
#include "layout/edits.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::seams {

namespace {

void seams_inspector_note(const controls::Kit& kit, std::string_view words) {
  card_words(kit, kit.look.type_ramp.small, kit.palette.muted, words);
}

void seams_inspector_title(const controls::Kit& kit, std::string_view words) {
  card_words(kit, kit.look.type_ramp.title, kit.palette.ink, words);
}

// Rooms show these under "Needs a look"; stairs show them under their cutting words, with no
// heading.
void seams_inspector_checks(const controls::Kit& kit, const layout::RoomLay& lay) {
  for (std::size_t i = 0; i < lay.checks.size(); ++i)
    jobpanel::issue_row(kit, i, lay.checks[i].text, std::nullopt, kit.palette.ink, {});
}

// One narrow strip's count: a segmented row for up to 4 choices, else a list row and its note.
void seams_inspector_strip(const controls::Kit& kit, const layout::RoomLay& lay,
                           const layout::Fill& fill, std::optional<SeamsAsk>& asks) {
  const std::string name = seams::strip_name(lay.number, fill.strip);
  const std::string label = seams::strip_label(name, fill);
  const std::string note = seams::strip_note(fill.pieces, fill.held);
  std::vector<std::string> numbers;
  std::vector<std::string> tips;
  // Choice k, counted from 0, stands for k + 1 pieces: with `most` at 3, the names "1", "2", "3"
  // sit at 0, 1 and 2.
  for (std::size_t n = 1; n <= fill.most; ++n) {
    numbers.push_back(std::to_string(n));
    tips.push_back(seams::strip_choice_tip(name, n));
  }
  // Two pieces out of at most 4 mark choice 1; a laid count of 0, or one over `most`, marks none.
  const std::optional<std::size_t> current =
      fill.pieces >= 1 && fill.pieces <= fill.most ? std::optional(fill.pieces - 1) : std::nullopt;
  std::optional<std::size_t> picked;
  if (fill.most <= 4) {
    std::vector<controls::Seg> segs;
    for (std::size_t k = 0; k < numbers.size(); ++k)
      segs.push_back(controls::Seg{numbers[k], numbers[k], tips[k], {}, true});
    picked = controls::seg_row_noted(kit, controls::RowWords{label, note}, segs, current);
  } else {
    std::vector<shared::ListEntry> entries;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      shared::ListEntry entry;
      entry.name = numbers[k];
      entry.tip = tips[k];
      // An empty `current` equals no k, so the list then has no picked entry.
      entry.picked = current == k;
      entries.push_back(std::move(entry));
    }
    // The closed row shows the count as laid, even when it isn't among the choices.
    const std::string value = std::to_string(fill.pieces);
    shared::RowSpec spec;
    spec.value = value;
    spec.label = label;
    spec.tip = seams::strip_list_tip;
    picked = shared::list_row(kit, spec, entries);
    seams_inspector_note(kit, note);
  }
  // The index goes back to a count here. `strip_choice_asks` holds back a press that would change
  // nothing, and a strip drawn later replaces the command of an earlier one.
  if (picked && seams::strip_choice_asks(fill, *picked + 1))
    asks = SeamsAsk{SeamsAsk::Fill{fill.strip, *picked + 1}};
}

// Form A: the one picked room as the shown layout lays it.
void seams_inspector_laid(const InspectorSeen& seen, InspectorRows& rows, const controls::Kit& kit,
                          const std::string& id, const layout::RoomLay& lay,
                          std::optional<SeamsAsk>& asks) {
  const plan::Editor& ed = seen.editor;
  const bool stairs = lay.why == layout::Why::Stairs;
  seams_inspector_title(kit, lay.name);
  rows.product_row(kit, id, stairs ? FloorNote::LaidFlight : FloorNote::LaidRoom);
  if (!stairs && !lay.checks.empty()) {
    section(kit, "Needs a look");
    seams_inspector_checks(kit, lay);
  }
  rows.pattern_row(kit, id);
  const job::Layout* record = ed.job.layout ? &*ed.job.layout : nullptr;

  section(kit, "Carpet direction");
  // A held direction wins over the one laid, so a carpet laid along x but held along y already
  // reads "up and down" while the old layout is still on show.
  const auto [held_way, held_shift] = layout::edits_for(ed.job.layout, id);
  fact_row(kit, "The carpet runs", seams::runs_words(held_way.value_or(lay.way)));
  const job::RoomLayout* entry = record ? record->room(id) : nullptr;
  // Tells the two held cases apart: a turn alone reads "You flipped it.", while a held shift or
  // fill count reads as held for its seams.
  const bool seams_held = entry && (entry->shift || !entry->fills.empty());
  seams_inspector_note(kit, seams::why_words(lay.why, seams_held));

  // Stairs end here, before the seam, piece and strip rows; the stairs panel brings its own
  // "Pieces" heading.
  if (stairs) {
    seams_inspector_note(kit, seams::stairs_cut_words);
    seams_inspector_checks(kit, lay);
    rows.flight_panel(kit, id);
    return;
  }

  const auto holder = std::ranges::find_if(
      seen.rolls, [&](const strip::RollShown& roll) { return roll.layout.room(id) != nullptr; });
  // The Waste row is left out when no roll holds the room or the roll has no waste text.
  if (holder != seen.rolls.end())
    if (const std::optional<std::string> waste = holder->layout.waste_text())
      jobpanel::waste_row(kit, seams::waste_pct(*waste),
                          seams::waste_change(seen.roll_waste, holder->product),
                          seams::waste_tip(seen.rolls.size() >= 2));

  section_help(kit, "Seams", seams::seams_help);
  // A start counts only while the room still holds a shift, so one left in `seam_moves` after the
  // shift is gone has no effect.
  std::optional<std::int64_t> start;
  if (entry && entry->shift) {
    const auto moved =
        std::ranges::find(seen.seam_moves, id, [](const auto& p) { return p.first; });
    if (moved != seen.seam_moves.end()) start = moved->second;
  }
  const layout::Layout* roll = strip::roll_of_room(seen.rolls, id);
  // The move is taken around zero by this width, so it must be the room's own roll's: 2288
  // sixteenths from a start of 0 read as -16 on a width of 2304, but as -112 on 2400.
  const std::int64_t width = (roll ? roll : &seen.layout)->settings.usable().v;
  fact_row(kit, "Seams moved", seams::shift_words(seams::moved_by(held_shift.v, start, width)));

  section(kit, "Pieces");
  for (std::size_t i = 0; i < lay.pieces.size(); ++i) {
    const ui::IdScope scope(ui::Id{"seams piece", i});
    fact_row(kit, lay.pieces[i].name, lay.pieces[i].size());
  }

  // Leaves before the heading, which would otherwise stand with nothing under it.
  if (lay.fills.empty()) return;
  section_help(kit, "Narrow strips", seams::strips_help);
  for (std::size_t i = 0; i < lay.fills.size(); ++i) {
    const ui::IdScope scope(ui::Id{"seams strip", i});
    seams_inspector_strip(kit, lay, lay.fills[i], asks);
  }
}

}  // namespace

std::optional<SeamsAsk> inspector(const controls::Kit& kit, const InspectorSeen& seen,
                                  InspectorRows& rows) {
  std::optional<SeamsAsk> asks;
  const plan::Plan& plan = seen.editor.plan;
  const std::vector<plan::pick::RoomRef>& picked = seen.picked;
  if (picked.size() == 1) {
    // A pick is a pair of indexes, group then room, used without a bounds check, so it must belong
    // to the plan as it is this frame.
    const std::string id = plan.groups[picked[0].first].rooms[picked[0].second].id;
    if (const layout::RoomLay* lay = seen.layout.room(id)) {
      seams_inspector_laid(seen, rows, kit, id, *lay, asks);
    } else {
      seams_inspector_title(kit, plan.groups[picked[0].first].rooms[picked[0].second].name);
      rows.product_row(kit, id, FloorNote::Unlaid);
    }
  } else if (const solve::SolvedFlight* flight = picked.empty() ? seen.flight : nullptr) {
    // Reached only with no room picked: two picked rooms hide the flight and get the note instead.
    const std::string id = flight->id;
    rows.measured_flight(kit, *flight);
    rows.product_row(kit, id, FloorNote::Flight);
    rows.flight_panel(kit, id);
  } else {
    seams_inspector_note(kit, seams::pick_one_words);
  }
  return asks;
}

}  // namespace grimsell::seams
