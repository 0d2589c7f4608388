// The Less-doors wrapper's two ends: before a command, the records of every room and the note as
// it was; after it, the sentence for the rooms whose Less doors changed, added to the note.
#include <fmt/core.h>

#include "plan/edit/editor.hpp"
#include "plan/edit/less_doors.hpp"

namespace plan {

struct Editor::LessDoorsBefore {
  std::vector<pick::Stood> rooms;
  std::optional<std::string> note;
};

Editor::LessDoorsWatch::LessDoorsWatch(Editor& editor, std::string_view words)
    : editor_(editor), words_(words), before_(std::make_unique<LessDoorsBefore>()) {
  editor_.busy = true;
  before_->rooms = pick::stood(editor_.plan);
  before_->note = editor_.note;
}

Editor::LessDoorsWatch::~LessDoorsWatch() {
  editor_.busy = false;
  const std::vector<pick::Stood> after = pick::stood(editor_.plan);
  const std::optional<std::string> sentence = pick::less_doors_words(before_->rooms, after);
  if (!sentence) return;
  std::optional<std::string> now = std::move(editor_.note);
  // The command's own note leads when it set one; else the command's default words do. Either
  // is only ever an argument, so braces in a room's name come through as they are.
  const bool own = now && now != before_->note;
  editor_.note = fmt::format("{} {}", own ? *now : std::string{words_}, *sentence);
}

}  // namespace plan
