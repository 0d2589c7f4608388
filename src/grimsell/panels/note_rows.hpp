// The rows the room notes are made of: counted things shown as uniform rows (a Remove link, a
// count stepper, then the thing's name or a compact field for its name or size), an add button,
// the fold heading of each notes group, and the stairs' tread thickness row. None of them changes
// the job: each hands back what the user did, and the caller turns it into room edits
// (room_edit.hpp).
#pragma once

#include "grimsell/panels/room_edit.hpp"
#include "grimsell/ui/value_field.hpp"

#include "app/palette.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <imgui.h>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::noted {

// Runs `content` with no vertical gap between items, so that consecutive rows touch; gives
// back what it gives.
template <class Content>
auto flush(Content&& content) {
  const float across = ImGui::GetStyle().ItemSpacing.x;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(across, 0.0f));
  struct Restore {
    ~Restore() { ImGui::PopStyleVar(); }
  } restore;
  return std::forward<Content>(content)();
}

// A row's Remove link: what the recorder knows it by, and its tip.
struct RemoveLink {
  std::string name;
  std::string_view tip;
};

// The Remove link's slot, the width of "Remove" in `small` and 16 more, 28 high. Without a link
// the slot stays blank (so that the steppers of fixed and removable rows line up). Whether the
// link was clicked.
bool remove_slot(const controls::Kit& kit, const std::optional<RemoveLink>& remove);

// The count stepper: one fewer, the count, one more, in a box 90 by 28; the buttons keep the
// count from `minimum` to 99. `label` names the row. The new count when a button was clicked.
std::optional<std::uint32_t> stepper(const controls::Kit& kit, std::string_view label,
                                     std::uint32_t count, std::uint32_t minimum);

// A fixed name in the rest of the row (at least 40 wide), `small`, in `colour`.
void row_label(const controls::Kit& kit, app::theme::Rgba colour, std::string_view text);

// What a row gave back in a frame.
struct RowOut {
  std::optional<std::uint32_t> count;  // the stepper's new count
  bool removed = false;                // the Remove link was clicked
  friend bool operator==(const RowOut&, const RowOut&) = default;
};

namespace detail {
// Opens the row (the full width, 28 high) and draws the link and the stepper.
RowOut row_open(const controls::Kit& kit, std::string_view label, std::uint32_t count,
                std::uint32_t minimum, const std::optional<RemoveLink>& remove);
void row_close();
}  // namespace detail

// One row: the Remove link, the stepper, then `content` (a name or a field) in the rest of it.
// The stepper's count and the link's click; `content`'s own answer is the caller's to keep.
template <class Content>
RowOut row(const controls::Kit& kit, std::string_view label, std::uint32_t count,
           std::uint32_t minimum, const std::optional<RemoveLink>& remove, Content&& content) {
  RowOut out = detail::row_open(kit, label, count, minimum, remove);
  std::forward<Content>(content)();
  detail::row_close();
  return out;
}

// The compact field's identity: "room-noted" with the room's id, the item's key and the row's
// index; `name` is what the recorder knows it by.
field::FieldId row_field_id(std::string_view room, std::string_view key, std::size_t index,
                            std::string_view name = {});
// Forgets the typing of the rows from `from` up to `count` of the key: a row removed takes its
// own typing away, and the rows after it move up one index.
void forget_rows(std::string_view room, std::string_view key, std::size_t from, std::size_t count);

// What a compact field gave back in a frame.
template <class T>
struct FieldAnswer {
  std::optional<T> value;          // committed in this frame
  std::optional<std::string> why;  // the refusal held now, for the caller to show
};

namespace detail {
// The field's size; the cursor set to centre it in the row.
field::Size row_field_open(const controls::Kit& kit);
// The placeholder, the tip and the cursor past the field.
void row_field_close(const controls::Kit& kit, const field::FieldId& id, const ui::Response& field,
                     std::string_view shown, bool refused, std::string_view placeholder,
                     std::string_view hint);
}  // namespace detail

// The compact field of a row: the value field, with no preview and no refusal line of its own,
// in the rest of the row (at least 56 wide) and 26 high. `placeholder` is painted while the
// field is let go, empty and holds no refusal; `hint` is its tip.
template <class ReadFn>
FieldAnswer<field::ReadValue<ReadFn>> row_field(const controls::Kit& kit, std::string_view room,
                                                std::string_view key, std::size_t index,
                                                std::string_view shown, ReadFn&& read,
                                                std::string_view placeholder, std::string_view hint,
                                                std::string_view name) {
  const field::FieldId id = row_field_id(room, key, index, name);
  auto out = field::value_field(kit, id, shown, detail::row_field_open(kit), read);
  detail::row_field_close(kit, id, out.widget, shown, out.why.has_value(), placeholder, hint);
  return {std::move(out.value), std::move(out.why)};
}

// A plain button after a gap of `space-1`: the label (our words), its tip and the name the
// recorder knows it by. Whether it was clicked.
bool add_button(const controls::Kit& kit, const char* label, std::string_view name,
                std::string_view tip);

// A notes group's fold heading: "{title}: {words}" and the tail, if any.
struct Heading {
  std::string_view title;
  std::string_view words;
  std::string_view tail;
};

// The fold heading under the last row's rule; its open state is kept per room and title, the
// `open_by_default` until first clicked. Whether the group is open (a click flips it at once).
bool heading_tail(const controls::Kit& kit, std::string_view room, const Heading& heading,
                  bool open_by_default);

// The stairs' "Tread thickness" row under the last rule: `current` is the measured thickness's
// text (none: not measured); `needed` whether the stairs' floor needs it. A committed value as
// the ask for the room.
std::optional<NoteAsk> tread_row(const controls::Kit& kit, std::string_view room,
                                 std::optional<std::string_view> current, bool needed);

}  // namespace grimsell::noted
