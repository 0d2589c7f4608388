// Stand-in for the Less-doors report: the wrapper's two ends keep `busy` as the report needs it
// but word nothing yet. The report itself (the rooms' records before and after, the sentence)
// replaces this file.
#include "plan/editor.hpp"

namespace plan {

struct Editor::LessDoorsBefore {
  std::optional<std::string> note;
};

Editor::LessDoorsWatch::LessDoorsWatch(Editor& editor, std::string_view words)
    : editor_(editor), words_(words), before_(std::make_unique<LessDoorsBefore>()) {
  editor_.busy = true;
  before_->note = editor_.note;
}

Editor::LessDoorsWatch::~LessDoorsWatch() { editor_.busy = false; }

}  // namespace plan
