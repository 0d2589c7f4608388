// The rules of the door card that need no drawing: what the card asks for (`DoorAsk`) and which
// of a frame's asks wins, its title, the far-side code chips with their tips, the From corner and
// Spot on wall values, and the lines of the choice that opens a door into one room.
#pragma once

#include "job/opening.hpp"
#include "job/threshold.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plan {
struct OpeningShape;
}
namespace plan::between {
struct Between;
}

namespace grimsell {

// The door value the job window takes typed keys for.
enum class DoorField : std::uint8_t { Width, FromCorner };

// What the job window is typing for the picked door, shown by its card.
struct DoorTyping {
  DoorField field = DoorField::Width;
  std::string text;
  friend bool operator==(const DoorTyping&, const DoorTyping&) = default;
};

// What the user asked of the door card in a frame; the card itself changes nothing.
struct DoorAsk {
  struct Type {  // start typing this value
    DoorField field = DoorField::Width;
    friend bool operator==(const Type&, const Type&) = default;
  };
  struct Delete {
    friend bool operator==(const Delete&, const Delete&) = default;
  };
  struct PickRoom {  // the room's id
    std::string id;
    friend bool operator==(const PickRoom&, const PickRoom&) = default;
  };
  struct StopTyping {
    friend bool operator==(const StopTyping&, const StopTyping&) = default;
  };
  struct Code {  // none clears the code
    std::optional<std::string> code;
    friend bool operator==(const Code&, const Code&) = default;
  };
  struct UseEdge {  // the offer's mark id
    std::string mark;
    friend bool operator==(const UseEdge&, const UseEdge&) = default;
  };
  struct Open {
    friend bool operator==(const Open&, const Open&) = default;
  };
  std::variant<Type, Delete, PickRoom, StopTyping, Code, UseEdge, Open> ask;
  friend bool operator==(const DoorAsk&, const DoorAsk&) = default;
};

namespace doorcard {

// A frame's asks as the card's rows make them. The rows that type, pick or delete come first,
// then the code chips and the edge offers, then the opening choice; a later row of one kind
// replaces an earlier one.
struct Asked {
  std::optional<DoorAsk> row;   // Type, StopTyping, PickRoom, Delete
  std::optional<DoorAsk> pick;  // Code, UseEdge
  bool open = false;            // the opening choice was clicked
  std::optional<DoorAsk> result() const;
};

// "Door" or "Doorwall".
std::string_view kind_word(job::DoorKind kind);
// The card's title: the between record's when there is one, else the kind word and where it
// leads (the threshold's words, else the far-side code's), else the kind word alone.
std::string title(job::DoorKind kind, const std::optional<std::string>& between_title,
                  const std::optional<job::Threshold>& threshold,
                  const std::optional<std::string>& code);

// The far-side codes in their chip order.
inline constexpr std::string_view codes[] = {"CER", "H/W", "VP", "Lino", "CLR", "CDN", "Carpet"};

// One chip of the "Other side" row: its code (none for "Not set"), words, whether it is on,
// and its tip.
struct CodeChip {
  std::optional<std::string> code;
  std::string text;
  bool on = false;
  std::string tip;
};
// The chips for the door's code: a chip is on when the code is its own in any ASCII letter
// case, "Not set" when there is no code; a code of another floor lights none.
std::vector<CodeChip> code_chips(const std::optional<std::string>& code);
// The ask of a click on a chip: none for the chip already on.
std::optional<DoorAsk> chip_ask(const CodeChip& chip);

// From corner: the door's distance from its wall's corner plus the distance its room adds along
// the wall (saturating), to the whole inch; "?" when it has none.
std::string from_corner_text(const plan::OpeningShape& door);
// Whether From corner can be typed: the spot wasn't measured and a distance is known.
bool from_corner_typed(const plan::OpeningShape& door);
// From corner's tip when it can't be typed.
std::string_view from_corner_fixed(const plan::OpeningShape& door);
// Spot on wall's value.
std::string_view spot_words(const plan::OpeningShape& door);

// A line under a choice and its colour: `muted` unless `ink`.
struct ChoiceLine {
  std::string text;
  bool ink = false;
  friend bool operator==(const ChoiceLine&, const ChoiceLine&) = default;
};
// The opening choice's line: what the opening makes; else why the rooms can't be one; none when
// the merge would go through but says nothing.
std::optional<ChoiceLine> opening_line(const plan::between::Between& between);
// Whether the two rooms can be made one through the door.
bool opens(const plan::between::Between& between);

}  // namespace doorcard
}  // namespace grimsell
