// Which of the job's notes print, and what the notes block stores and says about the rest.
#include "grimsell/panels/installer_notes.hpp"

#include "report/rows.hpp"
#include "units/text.hpp"

#include <fmt/core.h>

namespace grimsell::panel {

std::vector<std::string> shown_notes(const Notes& notes) {
  std::vector<std::string> shown;
  if (!notes) return shown;
  for (const std::string& note : *notes)
    if (report::summary::for_installer(note)) shown.push_back(note);
  return shown;
}

std::vector<std::string> notes_with(const Notes& notes, std::vector<std::string> typed) {
  std::vector<std::string> all;
  if (notes)
    for (const std::string& note : *notes)
      if (!report::summary::for_installer(note)) all.push_back(note);
  all.insert(all.end(), std::make_move_iterator(typed.begin()),
             std::make_move_iterator(typed.end()));
  return all;
}

std::vector<std::string> typed_lines(std::string_view text) {
  std::vector<std::string> lines;
  while (true) {
    const std::size_t cut = text.find('\n');
    // The trim takes a carriage return with the other white space, so pasted CR LF lines read.
    if (const std::string_view line = units::text::trim(text.substr(0, cut)); !line.empty())
      lines.emplace_back(line);
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  return lines;
}

std::size_t typing_count(const Notes& notes) {
  if (!notes) return 0;
  const std::size_t shown = shown_notes(notes).size();
  return notes->size() > shown ? notes->size() - shown : 0;
}

std::string typing_note_line(std::size_t count) {
  if (count == 0) return {};
  return fmt::format(
      "{} typing note{} (UNKNOWN, doc pointers) stay{} in the job file, off the "
      "printout.",
      count, count == 1 ? "" : "s", count == 1 ? "s" : "");
}

}  // namespace grimsell::panel
