// The Product, Planks run and Pattern rows of the picked floors. They change nothing: the
// calling panel keeps the frame's last answer and hands it to the job window after drawing.
#include "grimsell/panels/floor_picker.hpp"

#include "grimsell/panels/floor_choices.hpp"
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/shared/floor_row.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/value_field.hpp"
#include "job/layout_record.hpp"
#include "plan/edit/editor.hpp"
#include "report/pattern.hpp"

#include <algorithm>

namespace grimsell::floor {

// Each pass adds one entry to both lists, so names[i] and is_flight[i] describe ids[i]; the two
// totals add up to the number of ids.
Who who(const plan::Editor& editor, std::span<const std::string> ids) {
  Who w;
  for (const std::string& id : ids) {
    w.names.push_back(editor.room_word(id));
    const bool flight = is_flight(editor, id);
    w.is_flight.push_back(flight);
    ++(flight ? w.flights : w.rooms);
  }
  return w;
}

// Works out one Choices value and uses it both to draw the row and to answer its click, so the
// clicked position refers to the very list that was drawn. The planks row and the notes follow
// from the same value.
PickerAnswer picker(const controls::Kit& kit, const job::Layout* layout,
                    std::span<const std::string> ids, const Who& who, const OneFloor& one,
                    std::span<const std::pair<std::size_t, std::size_t>> counts) {
  PickerAnswer answer;
  // With nothing picked, no row is drawn and the answer stays empty.
  if (ids.empty()) return answer;
  const ui::IdScope scope(ui::Id{"floor picker", 0});
  const Choices c = choices(kit.palette, layout, ids, who, one, counts);
  const shared::RowSpec spec{c.swatch, c.value, c.muted, "Product", c.tip, c.inline_list, c.button};
  // A button row is given no entries, and its click goes to button_clicked, which needs no entry
  // position.
  const std::span<const shared::ListEntry> entries =
      c.button ? std::span<const shared::ListEntry>()
               : std::span<const shared::ListEntry>(c.entries);
  if (const std::optional<std::size_t> k = shared::list_row(kit, spec, entries))
    answer = c.button ? button_clicked(ids) : entry_clicked(c, layout, ids, *k);

  if (c.planks) {
    const controls::Seg segments[] = {
        {"Across", "Across", "Run the planks left to right on the plan", "", true},
        {"Up and down", "Up and down", "Run the planks top to bottom on the plan", "", true},
        {"Not set", "Not set", "Leave the plank direction open: the plan shows a grid", "", true},
    };
    // An ask from this row replaces the whole answer, including any carpet request from the
    // Product row. A click on the current segment yields no ask, so the earlier answer stands.
    if (const std::optional<std::size_t> s =
            controls::seg_row_noted(kit, {"Planks run", ""}, segments, c.plank_current))
      if (std::optional<FloorAsk> ask = planks_clicked(c, ids, *s)) answer = {std::move(ask), {}};
  }
  const app::theme::Type& type = kit.look.type_ramp;
  if (!c.hard_note.empty()) controls::words(kit, type.small, kit.palette.muted, c.hard_note);
  if (c.unfloored) field::why_line(kit, type.small, "No product yet. Pick one above.");
  if (c.carpet_off)
    controls::words(kit, type.small, kit.palette.muted, "Left off the roll. Its SF still counts.");
  return answer;
}

std::optional<FloorAsk> pattern_row(const controls::Kit& kit, const job::Layout* layout,
                                    const report::pattern::PatternGrid* grid,
                                    std::span<const std::string> ids) {
  if (!layout || !grid || ids.empty()) return std::nullopt;
  std::size_t alone = 0;
  for (const std::string& id : ids) {
    const report::pattern::RoomGrid* g = grid->room(id);
    // One id without a room grid hides the row for the whole pick. All such returns come before
    // the first control is drawn.
    if (!g) return std::nullopt;
    if (g->alone) ++alone;
  }
  // ids[0] exists because an empty pick has already returned; the other rooms are compared with
  // its setting.
  const bool first = layout->room_grid(ids[0]);
  const bool mixed = std::any_of(ids.begin(), ids.end(), [&](const std::string& id) {
    return layout->room_grid(id) != first;
  });
  // Rooms that differ leave the choice empty: settings true and false give no current segment,
  // while true and true give segment 1.
  const std::optional<bool> choice = mixed ? std::nullopt : std::optional(first);
  const job::Product* product = layout->room_product(ids[0]);
  // The product words come from the first picked room alone, even when the others are on another
  // product.
  const std::string note =
      pattern_note(product ? product->pattern_words() : std::nullopt, choice, alone, ids.size());
  const controls::Seg segments[] = {
      {"Lined up with its group", "Lined up with its group", lined_up_tip(alone == ids.size()), "",
       true},
      {"On its own", "On its own", "Start the pattern where this room uses the least carpet", "",
       true},
  };
  const ui::IdScope scope(ui::Id{"floor pattern", 0});
  const std::optional<std::size_t> current =
      choice ? std::optional<std::size_t>(*choice ? 1 : 0) : std::nullopt;
  const std::optional<std::size_t> s =
      controls::seg_row_noted(kit, {"Pattern", ""}, segments, current);
  // The note runs to several lines: the row would hold it as one, cut at the panel's edge.
  controls::words(kit, kit.look.type_ramp.small, kit.palette.muted, note);
  // When the rooms differ `current` is empty, so a click on either segment asks; otherwise only a
  // click on the other segment does.
  if (!s || (current && *s == *current)) return std::nullopt;
  // The ask names every picked id, including rooms that already have the chosen setting, so one
  // click brings a mixed pick to the same start.
  return FloorAsk{FloorAsk::Pattern{*s == 1, {ids.begin(), ids.end()}}};
}

}  // namespace grimsell::floor
