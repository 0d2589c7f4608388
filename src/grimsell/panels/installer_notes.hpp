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

// The notes block's own state, kept by the job window from frame to frame.
struct NotesUi {
  bool open = false;  // the field shows, rather than the list
  // The field's text, one note a line; the printing notes it was last filled from; and whether it
  // has had the keyboard since the last commit.
  std::string text;
  std::vector<std::string> filled;
  bool typed = false;
};

// What the notes block asks of the job window, at once, while it draws.
class NotesAsks {
public:
  // Puts what was typed in the field on the job (with the other forms' typing).
  virtual void commit_notes() = 0;
  // Lets go of what the plan held open (an edit, a drag, a press), which would otherwise wait
  // under the notes for a key or a release.
  virtual void drop_held() = 0;

protected:
  ~NotesAsks() = default;
};

// The notes block, the job view's last: the titled row, the field or the list of the job's
// `notes`, the typing-note line; `slack` is the points the Properties panel could still grow by.
void notes_block(const controls::Kit& kit, const panel::Notes& notes, float slack, NotesUi& state,
                 NotesAsks& asks);

}  // namespace panels

}  // namespace grimsell
