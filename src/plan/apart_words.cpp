/*
 * Builds the sentences shown when picked rooms a wall apart are merged or refused, by filling
 * fixed templates with names, lengths and areas; whether to merge is settled before these are
 * called. No state is kept between calls. door_word makes a door phrase that door_partly_words and
 * doors_differ_words accept as text. After a merge, opened_words groups openings by wall gap,
 * takes the stored sentence of a lone opening and hands larger groups to openings_words. Areas go
 * through area_text, so they are halved and clamped alike.
 */
#include "plan/apart_words.hpp"

#include <cstddef>
#include <cstdint>

#include "geom/exact.hpp"
#include "plan/fill.hpp"
#include "units/area.hpp"

namespace plan::merge {
namespace {

// Kind 1 is a doorwall; every other value reads as a door, which is also how openings_words
// counts.
std::string_view kind_word(std::uint8_t kind) { return kind == 1 ? "doorwall" : "door"; }

// The match needs the trailing space, so "the 2'8 door on Den" becomes "The 2'8 door on Den",
// while "other" and an empty text come back as they are.
std::string capitalised(std::string_view text) {
  if (text.starts_with("the ")) return "The " + std::string(text.substr(4));
  return std::string(text);
}

// Half a doubled area, toward zero, held to the 64-bit range, in its display form.
std::string area_text(__int128 twice) {
  // Halving comes before the clamp, so a doubled area just past the 64-bit range still shows its
  // true half.
  return units::area::Area{geom::exact::clamp64(twice / 2)}.fmt();
}

}  // namespace

std::string door_word(const GapDoor& door, std::string_view room) {
  return words::fill("the {} {} on {}", {door.width.fmt_sheet(), kind_word(door.kind), room});
}

std::string door_linked_words(std::string_view first, std::string_view second) {
  return words::fill(
      "Not merged: there is a door on the wall between {} and {}, and a door only becomes an "
      "opening when every room in the merge is a room you drew. Draw a box across the doorway "
      "instead, then merge.",
      {first, second});
}

std::string door_partly_words(std::string_view door, std::string_view facing) {
  return words::fill(
      "Not merged: {} is only partly on the stretch of wall that faces {}, so it can't become an "
      "opening between them, and it can't stay a door. Move the door or one of the rooms first, "
      "then merge.",
      {capitalised(door), facing});
}

std::string doors_differ_words(std::string_view first_door, std::string_view second_door) {
  return words::fill(
      "Not merged: {} and {} are on the same wall and don't line up, so the opening between the "
      "two rooms could be either. Make them the same place and width, or delete one, then merge.",
      {capitalised(first_door), second_door});
}

std::string opening_over_words(const GapDoor& door, std::string_view first, std::string_view second,
                               std::string_view other) {
  // The first five holes take the arguments in order and {4} names the fifth again, so an argument
  // added before `other` would shift that number.
  return words::fill(
      "Not merged: the opening the {} {} between {} and {} would become runs into {}, which isn't "
      "in the merge. Move {4} out of the way first, then merge.",
      {door.width.fmt_sheet(), kind_word(door.kind), first, second, other});
}

std::string apart_words(std::string_view first, std::string_view second, bool straight,
                        units::Length gap, bool suggest_door, std::string_view key,
                        bool first_locked, bool second_locked) {
  const std::string_view hint =
      suggest_door ? "put a door on that wall" : "draw a box across that wall and pick it too";
  // Stays empty when neither room is locked, so the templates can place it before their advice
  // without a further test.
  std::string unlock;
  if (first_locked && second_locked) {
    unlock = words::fill("unlock {} or {} first, then ", {first, second});
  } else if (first_locked || second_locked) {
    unlock = words::fill("unlock {} first, then ", {first_locked ? first : second});
  }
  if (!straight) {
    // A sentence that already ends "first, then merge" reads badly with a second "first, then".
    std::string once;
    constexpr std::string_view twice = " first, then ";
    std::size_t at = 0;
    // With both rooms locked, "unlock Den or Hall first, then " becomes "unlock Den or Hall, then
    // ". With no lock the search finds nothing and `once` stays empty.
    for (std::size_t hit = unlock.find(twice); hit != std::string::npos;
         hit = unlock.find(twice, at)) {
      once += unlock.substr(at, hit - at);
      once += ", then ";
      at = hit + twice.size();
    }
    once += unlock.substr(at);
    return words::fill(
        "Not merged: {} and {} face each other across slanted walls a wall apart or less. Merge "
        "doesn't move rooms: {}move one against the other first, then merge.",
        {first, second, once});
  }
  const std::string distance = gap.fmt();
  // Lengths count sixteenths of an inch, so this picks out whole-inch gaps: 80 is 5 inches and
  // gets the dragging advice, 72 is 4 1/2 inches and gets the redrawing advice, which uses neither
  // the unlock text nor the key.
  if (gap.v % 16 == 0) {
    return words::fill(
        "Not merged: {} and {} are {} apart across a wall with no door in it. Merge doesn't move "
        "rooms: {}drag one against the other with {} held, or {}, then merge.",
        {first, second, distance, unlock, key, hint});
  }
  return words::fill(
      "Not merged: {} and {} are {} apart across a wall with no door in it. Merge doesn't move "
      "rooms: draw one of them again against the other (the Box tool's corners snap onto a wall), "
      "or {}, then merge.",
      {first, second, distance, hint});
}

std::string opening_words(const GapDoor& door, bool both, std::string_view first,
                          std::string_view second, __int128 twice_area) {
  const std::string width = door.width.fmt_sheet();
  const std::string area = area_text(twice_area);
  if (both) {
    return words::fill(
        "The {} {} between {} and {}, drawn on both rooms, is now one opening in the wall, which "
        "stays: {} added.",
        {width, kind_word(door.kind), first, second, area});
  }
  return words::fill(
      "The {} {} between {} and {} is now an opening in the wall, which stays: {} added.",
      {width, kind_word(door.kind), first, second, area});
}

// Names come from the first opening, so the caller must pass openings of a single wall gap, as
// opened_words does.
std::string openings_words(const std::vector<Opened>& opened) {
  if (opened.empty()) return {};
  std::size_t walls = 0;
  bool all_both = true;
  __int128 twice = 0;
  for (const Opened& o : opened) {
    if (o.kind == 1) ++walls;
    all_both = all_both && o.both;
    // Doubled areas are summed first and halved once at the end, so odd halves aren't dropped per
    // opening: 3 and 3 give 6 / 2 = 3, not 1 + 1.
    twice = geom::exact::add_sat128(twice, o.patch.twice_area());
  }
  const std::string_view kinds = walls == 0               ? "doors"
                                 : walls == opened.size() ? "doorwalls"
                                                          : "doors and doorwalls";
  return words::fill(
      "The {} {} between {} and {}{} are now openings in the wall, which stays: {} added.",
      {std::to_string(opened.size()), kinds, opened.front().first_name, opened.front().second_name,
       all_both ? ", each drawn on both rooms," : "", area_text(twice)});
}

std::optional<std::string> opened_words(const std::vector<Opened>& opened) {
  if (opened.empty()) return std::nullopt;
  // Holds each gap number once, in order of first appearance: openings on gaps 2, 0, 2 leave 2, 0
  // here.
  std::vector<std::size_t> gaps;
  for (const Opened& o : opened) {
    bool seen = false;
    for (const std::size_t g : gaps) seen = seen || g == o.gap;
    if (!seen) gaps.push_back(o.gap);
  }
  std::string out = "Merged.";
  for (const std::size_t g : gaps) {
    std::vector<Opened> on;
    for (const Opened& o : opened) {
      if (o.gap == g) on.push_back(o);
    }
    out += ' ';
    out += on.size() == 1 ? on.front().words : openings_words(on);
  }
  return out;
}

std::optional<std::string> overlap_words(__int128 parts, __int128 merged) {
  const std::string drawn = area_text(parts);
  const std::string one = area_text(merged);
  // Comparing the display texts rather than the numbers hides a difference too small to read:
  // doubled areas 73,728 and 73,729 both show 1.00 SF.
  if (drawn == one) return std::nullopt;
  return words::fill("These rooms overlapped as drawn: {} drawn, {} as one room.", {drawn, one});
}

std::string hole_reached_words(std::string_view room) {
  return words::fill(
      "Not merged: another room's floor reaches the hole in {} (a hearth or other cut-out), and "
      "a hole is kept only when it is left whole. Move that room off the hole first, then merge.",
      {room});
}

}  // namespace plan::merge
