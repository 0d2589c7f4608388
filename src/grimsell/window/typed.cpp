// Typed entry on the plan. A salesperson types lengths far more than they drag, so an open entry
// (the typed wall of the picked room, the size box of a new box or hole, a door's width or
// distance, a flight's values) takes the frame's keys itself, once a frame, while the pointer
// stays on the plan. None of them is a text field with keyboard focus of its own: the keys are
// taken out of the frame's event list (those with Ctrl stay, so the shortcuts still work) and
// the finished value goes to one plan-editor command.
//
// Within a frame the text comes before the keys, so that "12" then Backspace leaves "1".
#include "grimsell/shared/typed.hpp"

#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/outline.hpp"
#include "solve/doorway.hpp"
#include "units/length.hpp"
#include "units/text.hpp"
#include "units/typed.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

namespace grimsell {

namespace {

bool typed_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// What a typed size can start with: a digit, or the "-" or "." of a negative or a decimal one,
// which are the reader's to refuse or take.
bool typed_size_start(char32_t c) { return typed_digit(c) || c == U'-' || c == U'.'; }

bool typed_enter(ui::Key k) { return k == ui::Key::Enter || k == ui::Key::PadEnter; }

bool typed_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Whether the size box keeps a character typed after `typed`: what a size is written with (the
// digits, the foot and inch marks, space, "/", ".", "-" and the "x" between the sides) and, once
// a side's number is begun, the letters of a unit word after it ("12 ft x 10 ft"). Any other
// letter is no part of a size: on the empty box, or after anything but a number, it is dropped,
// not kept for Enter to refuse.
bool size_box_keeps(std::string_view typed, char32_t c) {
  if (typed_digit(c) || c == U' ' || c == U'/' || c == U'.' || c == U'-' || c == U'x' || c == U'X')
    return true;
  // A typographic foot or inch mark is the reader's ' or ".
  const char32_t mark = units::typed::normal(c);
  if (mark == U'\'' || mark == U'"') return true;
  if (!typed_letter(c)) return false;
  // The letters already typed of the word this one goes on ("x" is the sides' mark, never a
  // word's), and what stands before them past any blanks: a digit, or the letter is no unit's.
  std::size_t start = typed.size();
  while (start > 0 && typed_letter(static_cast<unsigned char>(typed[start - 1])) &&
         typed[start - 1] != 'x' && typed[start - 1] != 'X')
    --start;
  std::string word(typed.substr(start));
  word += static_cast<char>(c);
  if (!units::typed::unit_word_begun(word)) return false;
  std::size_t before = start;
  while (before > 0 && typed[before - 1] == ' ') --before;
  return before > 0 && typed_digit(static_cast<unsigned char>(typed[before - 1]));
}

std::string typed_trimmed(std::string_view text) { return std::string(units::text::trim(text)); }

// A drawn room's wall given a length typed or stepped. The editor refuses one over 1000'0 or not
// over 0 and says why, so the user who typed it learns why nothing moved.
std::optional<plan::Refused> typed_set_wall(plan::Editor& editor, const Editing& editing,
                                            std::size_t wall, units::Length length) {
  return editor.set_wall(editing.room, wall, length, editing.moves_end);
}

// The size box: its characters, then Backspace, Escape and Enter, the later of the last two in
// the frame ending it.
void typed_size_box(Viewer& v, const TypedKeys& taken) {
  empty_typed(v.sizing->typed, taken);
  for (const char32_t c : taken.text)
    if (size_box_keeps(v.sizing->typed, c)) ui::append_utf8(v.sizing->typed, c);
  std::optional<bool> enter;  // the frame's ending: Enter, else Escape
  for (const auto& [k, shift] : taken.keys) {
    if (k == ui::Key::Backspace) {
      pop_typed(v.sizing->typed);
    } else if (typed_enter(k)) {
      enter = true;
    } else if (k == ui::Key::Escape) {
      enter = false;
    }
  }
  if (!enter) return;
  if (*enter) {
    v.size_done();
    return;
  }
  bool taken_back = false;
  if (!v.sizing->pending.empty() && v.editor) {
    taken_back = v.editor->drop_last();
    v.selection.prune(v.editor->plan);
  }
  v.sizing.reset();
  if (taken_back) {
    v.message = "Room not drawn.";
  } else {
    v.message.reset();
  }
}

// The typed wall of the picked room while a wall is typed.
void typed_wall(Viewer& v, const TypedKeys& taken) {
  if (!v.editor) return;
  plan::Editor& ed = *v.editor;
  Editing& e = *v.editing;
  const auto corners = ed.shape_corners(e.room);
  if (!corners) {
    v.editing.reset();
    return;
  }
  const std::size_t n = corners->size();
  if (n == 0 || *e.wall >= n) {
    e.wall.reset();
    return;
  }
  bool corner_asked = false;
  empty_typed(e.typed, taken);
  for (const char32_t c : taken.text) {
    // F and P are commands only before a length is begun: after it they are its text, so that
    // "12 ft" reads as 12 feet and never flips the wall's end on the way.
    if (e.typed.empty() && (c == U'f' || c == U'F')) {
      e.moves_end = !e.moves_end;
    } else if (e.typed.empty() && (c == U'p' || c == U'P')) {
      corner_asked = true;
    } else if (kept_typed(c)) {
      ui::append_utf8(e.typed, c);
    }
  }
  std::optional<std::optional<plan::Refused>> outcome;  // the frame's last editor answer
  bool delete_wall = false;
  for (const auto& [k, shift] : taken.keys) {
    const std::size_t wall = *e.wall;
    if (k == ui::Key::Escape) {
      e.wall.reset();
      e.typed.clear();
      return;
    }
    if (k == ui::Key::Tab) {
      const auto [said, put] = put_typed_wall(ed, e);
      if (said) {
        v.message = said;
        return;
      }
      if (put) v.message.reset();
      e.wall = shift ? (wall + n - 1) % n : (wall + 1) % n;
      e.typed.clear();
    } else if (k == ui::Key::Backspace) {
      pop_typed(e.typed);
    } else if (typed_enter(k)) {
      const std::string text = typed_trimmed(e.typed);
      if (text.empty()) continue;
      const auto length = units::Length::parse_typed(text, false);
      if (!length) {
        v.message = length.error();
        return;
      }
      outcome = typed_set_wall(ed, e, wall, *length);
      e.typed.clear();
    } else if (k == ui::Key::Up || k == ui::Key::Down) {
      units::Length now{};
      if (const auto at = ed.shape_corners(e.room); at && wall < at->size()) {
        const auto [a, b] = plan::edit::wall_ends(wall, at->size());
        now = solve::wall_length((*at)[a].x, (*at)[a].y, (*at)[b].x, (*at)[b].y)
                  .value_or(units::Length{});
      }
      std::int64_t to = 0;
      if (__builtin_add_overflow(now.v, k == ui::Key::Up ? 16 : -16, &to))
        to = k == ui::Key::Up ? std::numeric_limits<std::int64_t>::max()
                              : std::numeric_limits<std::int64_t>::min();
      outcome = typed_set_wall(ed, e, wall, units::Length{to});
    } else if (k == ui::Key::Delete) {
      if (e.typed.empty()) delete_wall = true;
    }
  }
  if (corner_asked && v.editing && v.editing->wall) {
    v.message = refusal(ed.add_point(v.editing->room, *v.editing->wall));
  } else if (outcome) {
    v.message = refusal(*outcome);
  }
  if (delete_wall && !v.delete_picked_wall())
    v.message =
        "This wall is the room's own: it can't be deleted. Delete point takes out a corner.";
}

}  // namespace

void Viewer::door_keys(const TypedKeys& taken) {
  empty_typed(*door_typed, taken);
  for (const char32_t c : taken.text)
    if (kept_typed(c)) ui::append_utf8(*door_typed, c);
  bool commit = false;
  for (const auto& [k, shift] : taken.keys) {
    if (k == ui::Key::Backspace) {
      pop_typed(*door_typed);
    } else if (typed_enter(k)) {
      commit = true;
    } else if (k == ui::Key::Escape) {
      door_typed.reset();
      return;
    }
  }
  if (!commit) return;
  const std::string text = typed_trimmed(*door_typed);
  if (text.empty()) {
    door_typed.reset();
    return;
  }
  const auto length = units::Length::parse_typed(text, false);
  if (!length) {
    message = length.error();
    return;
  }
  if (!editor || !door_pick) {
    door_typed.reset();
    return;
  }
  // The editor refuses a width of nothing as a door that doesn't fit its wall, which sends the
  // user looking at the wall instead of at the 0 typed.
  if (!door_from && length->v < 1) {
    message = "A door can't be 0 wide.";
    return;
  }
  const DoorPick& door = *door_pick;
  const auto index = static_cast<std::size_t>(door.index);
  std::optional<plan::Refused> outcome;
  if (door_from && door.drawn) {
    outcome = editor->set_door_from(door.record, index, *length);
  } else if (door_from) {
    outcome = plan::Refused::NotMovable;  // gone from the plan: nothing to say
    if (const auto found = door.find(editor->plan)) {
      std::int64_t spot = 0;
      if (__builtin_sub_overflow(length->v, door.corner_offset, &spot))
        spot = door.corner_offset > 0 ? std::numeric_limits<std::int64_t>::min()
                                      : std::numeric_limits<std::int64_t>::max();
      outcome = editor->place_door(found->first.first, found->first.second, found->second, spot);
    }
  } else if (door.drawn) {
    outcome = editor->set_door_width(door.record, index, *length);
  } else {
    outcome = editor->set_opening_width(door.record, index, *length);
  }
  message = outcome == plan::Refused::DoorSpotMeasured
                ? std::optional<std::string>("A measured door: its width is the one measured.")
                : refusal(outcome);
  if (!message) door_typed.reset();
}

void Viewer::flight_keys(const TypedKeys& taken) {
  FlightField& f = *flight_field;
  empty_typed(f.typed, taken);
  for (const char32_t c : taken.text)
    if (kept_typed(c)) ui::append_utf8(f.typed, c);
  bool commit = false;
  for (const auto& [k, shift] : taken.keys) {
    if (k == ui::Key::Backspace) {
      pop_typed(f.typed);
    } else if (typed_enter(k)) {
      commit = true;
    } else if (k == ui::Key::Escape) {
      flight_field.reset();
      return;
    }
  }
  if (!commit) return;
  const std::string text = typed_trimmed(f.typed);
  if (text.empty() || !editor) {
    flight_field.reset();
    return;
  }
  using namespace plan::stairs;
  std::optional<plan::Refused> outcome;
  if (f.kind == FlightFieldKind::Steps) {
    std::uint32_t count = 0;
    bool reads = true;
    for (const char c : text)
      if (c < '0' || c > '9' || __builtin_mul_overflow(count, 10u, &count) ||
          __builtin_add_overflow(count, static_cast<std::uint32_t>(c - '0'), &count))
        reads = false;
    if (!reads) {
      message = fmt::format("{}: type how many steps, like 13", text);
      return;
    }
    outcome = editor->set_flight(f.room, FlightEdit{flight_edit::Steps{count}});
  } else if (f.kind == FlightFieldKind::Name) {
    outcome = editor->set_flight(f.room, FlightEdit{flight_edit::Rename{text}});
  } else {
    // A width is typed in feet, the heights and the tread in inches.
    const auto length = units::Length::parse_typed(text, bare_inches(f.kind));
    if (!length) {
      message = length.error();
      return;
    }
    switch (f.kind) {
    case FlightFieldKind::Width:
      outcome = editor->set_flight(f.room, FlightEdit{flight_edit::Width{*length}});
      break;
    case FlightFieldKind::Tread:
      outcome = editor->set_flight(f.room, FlightEdit{flight_edit::Tread{*length}});
      break;
    case FlightFieldKind::Riser:
      outcome = editor->set_flight(f.room, FlightEdit{flight_edit::Riser{*length}});
      break;
    default:  // the top riser
      outcome = editor->set_riser(f.room, TopRiser{top_riser::Height{*length}});
      break;
    }
  }
  message = refusal(outcome);
  if (!message) flight_field.reset();
}

void Viewer::draw_typed() {
  if (door_typed || flight_field || sizing || (editing && editing->wall)) return;
  if (tool != Tool::Box || !editor || drag || modal_open() || quote_view() || order_view() ||
      ui::focused() || keyboard_in_panel())
    return;
  bool size = false;
  for (const ui::Event& e : ui::events().all())
    if (!e.consumed && e.kind == ui::Event::Kind::Text && !e.mods.ctrl && !e.mods.super &&
        typed_size_start(e.typed))
      size = true;
  if (!size) return;
  Sizing box;
  if (pane_rect)
    box.at = {pane_rect->min.x + pane_rect->size.x / 2 - 120,
              pane_rect->min.y + pane_rect->size.y / 2 - 30};
  box.undo_len = editor->undo_steps.size();
  box.redo_len = editor->redo_steps.size();
  sizing = std::move(box);
}

bool Viewer::fields() {
  if (modal_open()) {
    // The keyboard sheet's own key ("?") has to reach the shortcuts to close it again; every
    // other shortcut is held back while the sheet is open anyway.
    return covered_but_sheet();
  }
  // An open list or menu holds the keyboard: no entry typed on the plan takes its keys, nor lets
  // go of the entry the list's keys have ringed, until it shuts.
  if (ui::list_open()) return false;
  // The By-wall keys run every frame: they also drop a drawing left over from the tool.
  const bool by_wall = walls_keys();
  if (tool == Tool::ByWall) return by_wall;
  // A box waiting for its size was undone, redone over or followed by another change.
  if (sizing && !sizing->pending.empty() && editor &&
      (editor->undo_steps.size() != sizing->undo_len ||
       editor->redo_steps.size() != sizing->redo_len))
    sizing.reset();
  const bool wall_typed = editing && editing->wall;
  // A field being typed in, or one the keyboard is on its way to, keeps the keys.
  if ((door_typed || flight_field || wall_typed) && (ui::typing() || ui::keyboard_waits()))
    return true;
  if (door_typed || flight_field) {
    ui::release_keyboard();
    const TypedKeys taken = take_typed_keys();
    if (door_typed) {
      door_keys(taken);
    } else {
      flight_keys(taken);
    }
    return true;
  }
  draw_typed();
  if (sizing || wall_typed) {
    ui::release_keyboard();
    const TypedKeys taken = take_typed_keys();
    if (sizing) {
      typed_size_box(*this, taken);
    } else {
      typed_wall(*this, taken);
    }
    return true;
  }
  // Tab goes on to a field of the side panel holding the keyboard; on the plan it starts typing
  // the picked room's first wall, Shift+Tab its last.
  if (panel_clicked() && !ui::focused()) {
    ui::Events& events = ui::events();
    if (events.take(ui::key(ui::Key::Tab, ui::shift))) {
      ui::tab_on(true);
    } else if (events.take(ui::key(ui::Key::Tab))) {
      ui::tab_on(false);
    }
  } else if (editing && editor && !ui::focused()) {
    const auto corners = editor->shape_corners(editing->room);
    if (corners && !corners->empty()) {
      ui::Events& events = ui::events();
      if (events.take(ui::key(ui::Key::Tab, ui::shift))) {
        editing->wall = corners->size() - 1;
        editing->typed.clear();
      } else if (events.take(ui::key(ui::Key::Tab))) {
        editing->wall = 0;
        editing->typed.clear();
      }
    }
  }
  return false;
}

}  // namespace grimsell
