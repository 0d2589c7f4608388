// The Quote view: the checklist in a card at the left (the header, the bands and their rows, the
// Rooms band folded by default) and the side column's cards at the right. It is drawn from what
// the window shows it and hands back the one press of the frame, which the window carries out
// after both columns are drawn.
#pragma once

#include "app/issues.hpp"
#include "app/quote.hpp"
#include "grimsell/views/quote_act.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::controls {
struct Kit;
}
namespace plan {
class Editor;
}

namespace grimsell::quoting {

// What the window shows the Quote view this frame.
struct QuoteSeen {
  const plan::Editor* editor = nullptr;            // none when the job's file didn't open
  std::shared_ptr<const app::quote::Quote> quote;  // the checklist; none without an editor
  app::quote::Ticks ticks;                         // the rows copied so far in this run
  std::vector<app::progress::Issue> open;          // the issues not looked at yet
  std::optional<std::string> program;              // the shop's quoting program, when named
  bool updating = false;  // the checklist is the last one built: the job's is being made
};

// The screen for one frame, or why there is nothing to quote; the press of the frame, if any.
std::optional<Act> quote_screen(const controls::Kit& kit, const QuoteSeen& seen);

}  // namespace grimsell::quoting
