// The one field every typed number or word of the side panels goes through. Once a frame it
// draws a one-line text edit, keeps what the user is typing in a record between frames, echoes
// the typing and a preview of how it will be kept, and commits the text only in the frame in
// which the keyboard leaves the field: Escape keeps the stored value, a text equal to the shown
// one (both trimmed) commits nothing, an accepted text is handed to the caller, and a refused
// one stays in the field with its sentence and a `mark-filled` edge until it is mended, escaped,
// overtaken by a change of the stored value while the field is let go, or forgotten. The field
// changes nothing itself: the caller turns a committed value into its own edit.
//
// The record lives in the toolkit's per-id memory under the field's key salted with "typing",
// and only while it says something: a text other than the shown one, or a held sentence. The
// toolkit may see the keyboard leave a field a frame late, so Escape, Enter, Tab and Shift are
// latched while a field is edited. Tab is the field's own (the toolkit's tabbing is off): it
// moves the keyboard on to the next field of the panel (`ui::tab_from`), unless the caller, with
// a list of fields of its own, moves it itself with `focus` in the same frame.
#pragma once

#include "grimsell/ui/field.hpp"
#include "grimsell/ui/widgets.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace app::theme {
struct Font;
}
namespace grimsell::controls {
struct Kit;
}

namespace grimsell::field {

// Which field: a fixed salt of ours and the identity of the thing edited (a row's key, a
// room's id), whatever bytes that holds; never read by the toolkit as a label or an id. `name`
// is what the recorder knows the field by.
struct FieldId {
  std::string key;
  std::string name;
  static FieldId of(std::string_view salt, std::string_view part, std::string_view name = {});
  // A row of one thing in a room (a door, a window, a piece of furniture): the room named by its
  // id, so that two rooms of one name never share what is typed; the id's length first, so that
  // no two ids run together with the index after them.
  static FieldId of_thing(std::string_view salt, std::string_view room, std::size_t index,
                          bool drawn, std::string_view row);
  friend bool operator==(const FieldId&, const FieldId&) = default;
};

// The typing record of one field, kept between frames.
struct Typing {
  std::string typed;               // what stands in the field, as typed
  std::string shown;               // the shown text of the stored value when last written
  std::optional<std::string> why;  // the sentence of the last refused commit
  friend bool operator==(const Typing&, const Typing&) = default;
};

// Where a Tab took the keyboard when it left the field.
enum class Tab : std::uint8_t { None, Forward, Backward };

// The field's answer for one frame.
template <class T>
struct FieldOut {
  std::optional<T> value;              // accepted, in the frame it was committed only
  std::optional<std::string> typed;    // the text while focused and unlike the shown one
  std::optional<std::string> preview;  // "= " and the canonical text, when it differs
  std::optional<std::string> why;      // the held refusal
  ui::Response widget;                 // the text edit's
  Tab tab = Tab::None;  // left by Tab in this frame (backward with Shift); none if it refused
};

// The field's box in points; the text hugs the right edge when `right`.
struct Size {
  float width = 96;
  float height = 30;
  bool right = false;
};

// The refusal line under a row: the sentence as a wrapping label in the text style given and the
// palette's `mark-filled`, drawn as it is (never a format). The rows draw a field's `why` with
// it, and the product and library pages their own refusals.
void why_line(const controls::Kit& kit, const app::theme::Font& style, std::string_view sentence);

// The record under the field's key, if any.
std::optional<Typing> read_typing(const FieldId& id);
// Drops the field's record: it shows its stored value again; nothing when there is none.
void forget(const FieldId& id);
// Puts a record under the field's key, for a form that keeps the typing of its fields itself
// (the library form's texts, committed together before a page action): the field then shows
// that typing, and its sentence with the refusal's edge, as if typed and refused in it.
void hold(const FieldId& id, Typing typing);
// Gives the keyboard to the field as it is drawn next, in this frame or the next; a field not
// drawn by then takes nothing.
void focus(const FieldId& id);
// Whether the field holds the keyboard now.
bool has_keyboard(const FieldId& id);

namespace detail {

// A reader with its value type taken away: the canonical text or the refusal, keeping the
// value aside when `keep` (the frame's commit).
struct Reader {
  void* self = nullptr;
  std::expected<std::string, std::string> (*call)(void* self, std::string_view text,
                                                  bool keep) = nullptr;
};

struct Frame {
  bool committed = false;
  std::optional<std::string> typed, preview, why;
  ui::Response widget;
  Tab tab = Tab::None;
};

Frame run(const controls::Kit& kit, const FieldId& id, std::string_view shown, Size size,
          Reader reader);

}  // namespace detail

// The value type of a reader.
template <class ReadFn>
using ReadValue = typename std::invoke_result_t<ReadFn&, std::string_view>::value_type::value_type;

// One frame of the field. `shown` is the stored value's canonical text (empty for none);
// `read` is the field's reader (field.hpp), called at most twice a frame and only while the
// trimmed text differs from the trimmed shown text.
template <class ReadFn>
FieldOut<ReadValue<ReadFn>> value_field(const controls::Kit& kit, const FieldId& id,
                                        std::string_view shown, Size size, ReadFn&& read) {
  using T = ReadValue<ReadFn>;
  struct Keep {
    ReadFn& read;
    std::optional<T> value;
  } keep{read, std::nullopt};
  const detail::Reader reader{&keep,
                              [](void* self, std::string_view text,
                                 bool keep_it) -> std::expected<std::string, std::string> {
                                Keep& k = *static_cast<Keep*>(self);
                                Read<T> got = k.read(text);
                                if (!got) return std::unexpected(std::move(got.error()));
                                if (keep_it) k.value = std::move(got->value);
                                return std::move(got->text);
                              }};
  detail::Frame frame = detail::run(kit, id, shown, size, reader);
  FieldOut<T> out;
  if (frame.committed) out.value = std::move(keep.value);
  out.typed = std::move(frame.typed);
  out.preview = std::move(frame.preview);
  out.why = std::move(frame.why);
  out.widget = frame.widget;
  out.tab = frame.tab;
  return out;
}

}  // namespace grimsell::field
