// The typed rows of the Properties panels: a door's rise, a window's width, a piece of
// furniture's name, a product's thickness, the north's degrees. Each is one labelled row with
// the typed-value field (value_field.hpp) at its right, words over the field while the stored
// value is empty, the field's tip, and the sentence that refused the last entry under the row.
// A row keeps nothing of its own: the typing and the refusal are the field's record; the row
// lays out, hands back a value committed in this frame, and draws the refusal line.
//
// Two kinds: `typed_row_said` (with `typed_row` and `typed_row_or`) where the layout stands, its
// text from the left; and `field_typed_or` on the Properties row grid, pulled up under the last
// rule, its text hugging the right edge, shown as a plain fact while its room is locked.
#pragma once

#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell {

// One Properties fact: the label at the left and the value at the right, on the row grid.
ui::Response fact_row(const controls::Kit& kit, std::string_view label, std::string_view value);

}  // namespace grimsell

namespace grimsell::controls {

// Widths of a row's label and field boxes, in points.
struct RowWidths {
  float label = 0;
  float field = 0;
};

// For a panel `available` points wide with `gap` points between items: the typed row's field
// takes 0.55 of the width within 120 to 220, the grid row's 0.45 within 110 to 180; the label
// the rest less the gap, at least 40.
RowWidths said_widths(float available, float gap);
RowWidths grid_widths(float available, float gap);

// The texts of a typed row.
struct SaidWords {
  std::string_view label;  // at the left
  std::string_view name;   // the label's accessible name and the field's hint
  std::string_view empty;  // over the field while the stored value is empty
};

// What the rows' fixed words say while a room is locked.
std::string locked_tip(std::string_view room);

namespace detail {

enum class RowKind : unsigned char { Said, Grid };

// A row laid out up to its field: the label drawn, the cursor on the field's box.
struct RowPlace {
  RowKind kind = RowKind::Said;
  float x = 0, y = 0, high = 0;  // the row's top-left corner and height (pixels)
  float width = 0;               // the panel's width left (pixels)
  field::Size field;             // points
};

RowPlace row_open(const controls::Kit& kit, RowKind kind, const field::FieldId& id,
                  std::string_view label, std::string_view name);
// The row after its field: the empty words, the tip, the cursor past the row and the refusal.
void row_close(const controls::Kit& kit, const RowPlace& place, std::string_view empty,
               std::string_view shown, std::string_view tip, const ui::Response& field,
               const std::optional<std::string>& why);

template <class ReadFn>
auto run_row(const controls::Kit& kit, RowKind kind, field::FieldId id, SaidWords words,
             std::string_view shown, std::string_view tip, ReadFn&& read) {
  id.name = std::string(words.name);
  const RowPlace place = row_open(kit, kind, id, words.label, words.name);
  auto out = field::value_field(kit, id, shown, place.field, read);
  row_close(kit, place, words.empty, shown, tip, out.widget, out.why);
  return std::move(out.value);
}

}  // namespace detail

// The basic typed row: the value committed in this frame, or none. `id` is the field's identity
// (its name is replaced by the row's name); `shown` the stored value's text, empty when unset.
template <class ReadFn>
std::optional<field::ReadValue<ReadFn>> typed_row_said(const controls::Kit& kit,
                                                       const field::FieldId& id, SaidWords words,
                                                       std::string_view shown, std::string_view tip,
                                                       ReadFn&& read) {
  return detail::run_row(kit, detail::RowKind::Said, id, words, shown, tip, read);
}

// The typed row named by its label, "NOT MEASURED" over it while empty (the thicknesses).
template <class ReadFn>
std::optional<field::ReadValue<ReadFn>> typed_row(const controls::Kit& kit,
                                                  const field::FieldId& id, std::string_view label,
                                                  std::string_view shown, std::string_view tip,
                                                  ReadFn&& read) {
  return typed_row_said(kit, id, {label, label, "NOT MEASURED"}, shown, tip, read);
}

// The typed row named by its label, with its own empty words (the notes' plain words).
template <class ReadFn>
std::optional<field::ReadValue<ReadFn>> typed_row_or(const controls::Kit& kit,
                                                     const field::FieldId& id,
                                                     std::string_view label, std::string_view empty,
                                                     std::string_view shown, std::string_view tip,
                                                     ReadFn&& read) {
  return typed_row_said(kit, id, {label, label, empty}, shown, tip, read);
}

// The typed row of the Properties grid. While `locked_room` names the room the fact belongs to,
// it is a fact row showing the stored text (or the empty words) with a tip saying how to unlock
// it, and answers nothing.
template <class ReadFn>
std::optional<field::ReadValue<ReadFn>> field_typed_or(
    const controls::Kit& kit, const field::FieldId& id, std::string_view label,
    std::string_view empty, std::optional<std::string_view> locked_room, std::string_view shown,
    std::string_view tip, ReadFn&& read) {
  if (locked_room) {
    fact_row(kit, label, shown.empty() ? empty : shown).tip(locked_tip(*locked_room));
    return std::nullopt;
  }
  return detail::run_row(kit, detail::RowKind::Grid, id, {label, label, empty}, shown, tip, read);
}

// The heading band over a group of rows: the words in `strong` on a `subtle` band across the
// width.
void group_header(const controls::Kit& kit, std::string_view text);

}  // namespace grimsell::controls
