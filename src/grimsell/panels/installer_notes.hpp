// The notes for the installer: the job's notes that print on the installation summary, kept
// apart from the typing notes data entry leaves in the job (they hold a marker text, stay in the
// job file and never print), and the notes block at the foot of the job view that lists and
// edits them as one field, one note a line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {

class Viewer;
namespace controls {
struct Kit;
}

namespace panel {

using Notes = std::optional<std::vector<std::string>>;

// The printing notes, in their order; empty when the job has none.
std::vector<std::string> shown_notes(const Notes& notes);
// The job's typing notes in their order, then the typed lines: the list a commit stores, so a
// note left with a marker can't be lost by editing the printing ones.
std::vector<std::string> notes_with(const Notes& notes, std::vector<std::string> typed);
// The lines of a text, each trimmed of white space, empty ones left out.
std::vector<std::string> typed_lines(std::string_view text);
// How many of the job's notes are typing notes.
std::size_t typing_count(const Notes& notes);
// The line that says typing notes stay off the printout; empty for none.
std::string typing_note_line(std::size_t count);

}  // namespace panel

namespace panels {
// The notes block, the job view's last: the titled row, the field or the list, the typing-note
// line; what its button asks is carried out.
void notes_block(Viewer& v, const controls::Kit& kit);
}  // namespace panels

}  // namespace grimsell
