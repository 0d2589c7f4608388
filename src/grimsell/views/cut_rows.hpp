// The rows of a roll's cuts list, one per cut off the roll, and their words: what the cuts table
// of the Seams and Cuts views shows. No toolkit here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layout {
struct Layout;
}

namespace grimsell::seams {

// One cut of a roll's cut list.
struct CutRow {
  std::string length;                 // whole inches, sheet form: "12'6"
  std::vector<std::string> rooms;     // the rooms it covers, in cutting order, each once
  std::vector<std::string> leftover;  // the rooms whose pieces come out of its leftover
  std::size_t number = 0;             // its number on the cut list
  friend bool operator==(const CutRow&, const CutRow&) = default;
};

// One row per cut of the layout's cut list, in its order.
std::vector<CutRow> cut_rows(const layout::Layout& layout);

// The rooms column: the rooms joined by ", ", "-" for a cut that covers none.
std::string cut_rooms_text(const CutRow& row);
// "{rooms} from the leftover", none when nothing is cut from its leftover.
std::optional<std::string> cut_leftover_text(const CutRow& row);
// "Cut {}, {}" with the number and length; with cuts on several rolls, "{} cut {}, {}" with the
// roll's name first.
std::string cut_label(const CutRow& row, std::string_view roll, bool several_rolls);
// "Pick the rooms this cut covers. {}." with what the cut covers (or its label).
std::string cut_tip(std::string_view covers);

}  // namespace grimsell::seams
