// The words several cards and the plan canvas share: a list joined with "and", the floor words
// of a doorway's far-side code, and the hint lines under a room drag's snap.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plan::line_up {
struct MoveSnap;
}

namespace grimsell {

// "a", "a and b", "a, b and c"; nothing for no words.
std::string and_list(std::span<const std::string> words);
// The words for a floor code typed for the far side of a doorway: "ceramic (CER)", "carpet".
std::string beyond_words(std::string_view code);
// `beyond_words` with its first character in upper case, for a chip.
std::string chip_words(std::string_view code);

// The lines under a room move's snap words, for a move snapped as `kind` (a `plan::SnapKind`, 255
// for none) with its facts: how to get the other kind of join (a further drag, or Ctrl held or let
// go) and the gap left to the next room; none when there is nothing more to say. The canvas shows
// the first.
std::vector<std::string> rooms_hint(std::uint8_t kind, const plan::line_up::MoveSnap& snap);

}  // namespace grimsell
