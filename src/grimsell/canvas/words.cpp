/*
 * Turns the canvas's state into the words and cursor shapes shown to the user. The functions keep
 * no state: each picks its text from its arguments, and most return an empty optional when there
 * is nothing to say. Values arriving as plain numbers are checked against a table or a marker
 * value first, and ghost_lands_words builds on start_from_words, so the wording of the two is
 * tied.
 */
#include "grimsell/canvas/words.hpp"

#include "job/problem.hpp"
#include "plan/other_walls.hpp"
#include "units/length.hpp"

namespace grimsell {

// Only two cases look past the tag: Furniture puts the piece's name in front, and LockedRoom names
// the menu route in the seams view and the L key elsewhere. The result owns its text, so the
// piece's name need not outlive the call.
std::optional<std::string> grab_tip(const plan::pick::Grab& grab, std::string_view piece,
                                    bool seams_view) {
  using Tag = plan::pick::Grab::Tag;
  switch (grab.tag) {
  case Tag::Opening: return "Drag the door along its wall, or click it to pick it. Alt drags free.";
  case Tag::Corner:
    return "Drag the corner, or click: this room's numbers count from here. Alt drags free.";
  case Tag::Side: return "Drag the wall, or click it and type its length. Alt drags free.";
  case Tag::Window:
    return "Drag the window along its wall, or click it to pick it. Alt drags free.";
  case Tag::OpeningEnd:
  case Tag::WindowEnd: return "Drag the end to make it wider or narrower. Alt drags free.";
  case Tag::Furniture:
    return std::string(piece) + ": drag it to move it, or click it to pick it. Alt drags free.";
  case Tag::FurnitureCorner: return "Drag the corner to size the piece. Alt drags free.";
  case Tag::StartMark:
    return "Start mark: drag it to another corner, and this room's numbers count from there.";
  case Tag::BoxCorner:
    return "A corner of the room's box, outside the room: click, and this room's numbers count "
           "from here.";
  case Tag::LockedRoom:
    return seams_view ? "Locked: unlock it with Edit > Lock or unlock."
                      : "Locked: press L to unlock it.";
  default: return std::nullopt;
  }
}

// A set bit in layers means that layer is hidden. Each case tests it before giving the usual hint,
// since the user must show the layer before putting something in it. Tools without a case give no
// tip.
std::optional<std::string_view> tool_tip(Tool tool, std::uint16_t layers) {
  switch (tool) {
  case Tool::Furniture:
    if (layers & layer::furniture)
      return "The furniture is hidden: tick Furniture in Contents to put a piece in.";
    return "Click in a room to put furniture there, then drag it or its corners. Esc: back to "
           "Select.";
  case Tool::Window:
    if (layers & layer::windows)
      return "The windows are hidden: tick Windows and doorwalls in Contents to put one in.";
    return "Click a wall to put a window there, then drag its ends or type its width. Esc: back "
           "to Select.";
  case Tool::Door:
  case Tool::Doorwall:
    // Doors and doorwalls share this one bit, so hiding the doors layer gives both tools the same
    // words.
    if (layers & layer::doors) return "The doors are hidden: tick Doors in Contents to put one in.";
    if (tool == Tool::Doorwall)
      return "Click a wall to put a doorwall there, then drag its ends or type its width. Esc: "
             "back to Select.";
    return "Click a wall to put a doorway there. Esc: back to Select.";
  default: return std::nullopt;
  }
}

// The kind is an index into the table, so the order of the words is part of the meaning: 0 gives
// the first entry, 6 the last, and 7 or more gives nothing. The views point at string literals and
// stay valid after the call.
std::optional<std::string_view> mark_kind_words(std::uint8_t kind) {
  static constexpr std::string_view words[] = {
      "Measured number",
      "Doorway number, with its floor code",
      "On (over nose), says on",
      "An estimate (ISH)",
      "Filled in by you, not measured",
      "Measured number you changed",
      "Counted from your start corner",
  };
  if (kind >= std::size(words)) return std::nullopt;
  return words[kind];
}

std::string locked_dragged_words(std::string_view room, bool seams_view) {
  return std::string(room) + (seams_view ? " is locked: click it, then Edit > Lock or unlock."
                                         : " is locked: click it, then press L to unlock it.");
}

// 255 stands for no snap. Any other number is cast without a range check, and snap_words returns
// nothing for one that matches none of its cases.
std::optional<plan::SnapKind> snap_kind(std::uint8_t held) {
  if (held == 255) return std::nullopt;
  return static_cast<plan::SnapKind>(held);
}

// An empty kind gives no words. The other room's name, when there is one, replaces the general
// wording in the cases that use it. The wall length is read only for a shared wall with no name to
// show.
std::optional<std::string> snap_words(std::optional<plan::SnapKind> kind,
                                      const std::optional<std::string>& other, std::int64_t wall) {
  if (!kind) return std::nullopt;
  using K = plan::SnapKind;
  // A closet corner, a wall end and a square line never name a room, so they say the same with
  // a name or without.
  switch (*kind) {
  case K::DoorFacingDoor:
    return other ? "Door to door with " + *other : std::string("Snapped: door to door");
  case K::ClosetCorner: return std::string("Snapped: closet corner");
  case K::SharedWall:
    return other ? "Wall shared with " + *other
                 : "Snapped: " + plan::walls_::gap_len(units::Length{wall}) + " wall";
  case K::OffWallEnd:
    return "Snapped: " + plan::walls_::gap_len(units::Length{64}) + " off the wall end";
  case K::Corner:
    return other ? "On " + job::possessive(*other) + " corner" : "Snapped: on a corner";
  case K::OnWall: return other ? "On " + job::possessive(*other) + " wall" : "Snapped: on the wall";
  case K::Square: return std::string("Snapped: square or 45\u00B0");
  case K::LinedUp: return other ? "Lined up with " + *other : std::string("Lined up");
  case K::NoWall:
    return other ? "No wall: floor to floor with " + *other
                 : std::string("No wall: floor to floor");
  }
  return std::nullopt;  // a kind past the table
}

// The box corner wins when both are given, and with neither the words fall back to the measured
// start.
std::string start_from_words(std::optional<std::size_t> corner,
                             std::optional<job::box_corner::BoxCorner> box) {
  if (box) {
    using job::box_corner::BoxCorner;
    // Indexed by the BoxCorner value, so the entries must stay in the enum's order. A value past
    // the table falls through to the choices below.
    static constexpr std::string_view words[] = {"Lower left", "Lower right", "Upper right",
                                                 "Upper left"};
    const auto k = static_cast<std::size_t>(*box);
    if (k < std::size(words)) return std::string(words[k]) + " of its box (outside the room)";
  }
  // Corners are indexed from zero but shown from one: index 0 reads "Corner 1".
  if (corner) return "Corner " + std::to_string(*corner + 1);
  return "Measured start";
}

std::string ghost_lands_words(std::optional<std::size_t> corner,
                              std::optional<job::box_corner::BoxCorner> box) {
  std::string where = start_from_words(corner, box);
  // Drops the bracketed note, so "Lower left of its box (outside the room)" becomes "Lower left of
  // its box: let go to count from here". This relies on start_from_words opening its note with a
  // space and a bracket; words without one pass unchanged.
  if (const std::size_t cut = where.find(" ("); cut != std::string::npos) where.resize(cut);
  return where + ": let go to count from here";
}

ui::Cursor shape_of(plan::pick::Cursor cursor) {
  using C = plan::pick::Cursor;
  switch (cursor) {
  case C::Grab: return ui::Cursor::Grab;
  case C::Grabbing: return ui::Cursor::Grabbing;
  case C::Move: return ui::Cursor::Move;
  case C::ResizeHorizontal: return ui::Cursor::ResizeHorizontal;
  case C::ResizeVertical: return ui::Cursor::ResizeVertical;
  case C::ResizeNeSw: return ui::Cursor::ResizeNeSw;
  case C::ResizeNwSe: return ui::Cursor::ResizeNwSe;
  case C::Crosshair: return ui::Cursor::Crosshair;
  case C::Default: return ui::Cursor::Default;
  case C::NotAllowed: return ui::Cursor::NotAllowed;
  case C::PointingHand: return ui::Cursor::PointingHand;
  }
  // Reached only by a value that matches no case. With no default in the switch, a compiler that
  // warns about unhandled enumerators can point out a new cursor here.
  return ui::Cursor::Default;
}

}  // namespace grimsell
