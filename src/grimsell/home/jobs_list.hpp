// What the home screen's central column draws: a group of jobs as a table (its heading with the
// legend, the column headings and one row a job), the folder warning card's body, the empty
// list's drop zone, the line for a search that shows nothing and the foot line. Each draws at the
// cursor across the room left and hands back what was pressed; none changes the shell.
#pragma once

#include "app/home_row.hpp"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::home {

// The jobs with a waiting recovery copy, each with its sentence.
using WaitingCopies = std::span<const std::pair<std::filesystem::path, std::string>>;
// The sentence of the job's waiting recovery copy; none when no copy of it waits.
const std::string* waiting_sentence(WaitingCopies waiting, const std::filesystem::path& path);

// What the list's clicks ask for, written during the frame: a job to pick and a job to open.
struct ListAsks {
  std::optional<std::filesystem::path> pick;
  std::optional<std::filesystem::path> open;
};

// What a row is drawn with besides its job.
struct RowState {
  bool picked = false;
  const std::string* waiting = nullptr;  // its recovery copy's sentence
  bool scroll = false;                   // bring the row into view when it is the picked one
};

// One job as a row across the room left.
void job_row(const controls::Kit& kit, const app::jobs::JobRow& row, const RowState& state,
             ListAsks& asks);

// The three legend items right-aligned at `right`, centred on `middle` (pixels); left out when
// they would start less than 24 points right of `heading_end`. Whether they were drawn.
bool legend(const controls::Kit& kit, float heading_end, float right, float middle);

// One group of jobs.
struct GroupTable {
  std::string_view heading;
  std::span<const app::jobs::JobRow* const> rows;
  const std::optional<std::filesystem::path>* picked = nullptr;
  WaitingCopies waiting;
  bool legend = false;
  bool scroll = false;
};
void group_table(const controls::Kit& kit, const GroupTable& table, ListAsks& asks);

// The folder warning card: up to two sentences and Change folder, shown after the first one (or
// after the second when the folder is missing and there is no first). Whether Change folder was
// pressed.
bool folder_card(const controls::Kit& kit, const std::optional<std::string>& first,
                 const std::optional<std::string>& second, bool folder_missing);

// The card of something done on the home screen: its sentence in the done look.
void done_note(const controls::Kit& kit, std::string_view words);

// The drop zone of a folder with no jobs, with New job only when `new_job` is allowed. Whether
// New job was pressed.
bool empty_list(const controls::Kit& kit, bool new_job);

// The line for a search that shows no job.
void no_match(const controls::Kit& kit, std::string_view search);

// The drop hint under the last group.
void foot_line(const controls::Kit& kit);

}  // namespace grimsell::home
