// The job summary's "Needs a look" section: the warning card of open issues with its fold, or
// the words that say none is open, then the folded list of those looked at.
#pragma once

#include "grimsell/views/needs_look.hpp"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::jobpanel {

// What the section was asked this frame, and the numbers on the sheet photo the row under the
// pointer lights.
struct LookDrawn {
  LookAsks asks;
  std::vector<std::pair<std::string, std::string>> lit;  // (section id, number id)
};

// Draws the section at the cursor; `show_all` (the card shows every open issue) and `unfolded`
// (the looked-at list is open) flip when their fold line is clicked.
LookDrawn needs_look(const controls::Kit& kit, std::span<const app::progress::Issue> open,
                     std::span<const app::progress::Issue> looked, bool& show_all, bool& unfolded);

}  // namespace grimsell::jobpanel
