// The job's quoted and handed-off marks, set to today or taken off: one undo step each, and a
// sentence only when the job changed.
#include "grimsell/services/printing.hpp"
#include "grimsell/window/viewer.hpp"

#include "plan/date.hpp"
#include "plan/edit/editor.hpp"

#include <fmt/core.h>

namespace grimsell {

void Viewer::mark(MarkOffer::Kind kind, bool on) {
  if (!editor) return;
  std::optional<std::string> date;
  if (on) date = today().substr(0, 10);
  const bool quoted = kind == MarkOffer::Kind::Quoted;
  if (!(quoted ? editor->set_quoted(date) : editor->set_handed_off(date))) return;
  if (!on) {
    message = quoted ? "Quoted mark taken off." : "Handed off mark taken off.";
  } else if (quoted) {
    message =
        fmt::format("Marked quoted {}. Next: print the work order.", plan::date::date_text(*date));
  } else {
    message = fmt::format("Marked handed off {}. Jobs lists it under With someone else.",
                          plan::date::date_text(*date));
  }
}

}  // namespace grimsell
