// The new-job form's words and the measure-sheet row, apart from the shell so that they can be
// tested on their own: the preview sentence, the picture dialogs' makers and the row itself.
#pragma once

#include "app/look.hpp"
#include "app/new_jobs.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/look.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace grimsell {

// Today's date, YYYY-MM-DD, by the local clock; the UTC date followed by " UTC" when the local
// one can't be read (defined with printing, whose pages carry it too).
std::string today();

}  // namespace grimsell

namespace grimsell::shell::newjob {

// The line under the fields: where the job saves, and whether the same customer already has a
// job that day (the job's day number then goes up by one).
std::string preview_words(const app::jobs::NewJob& job,
                          const std::vector<app::jobs::DayName>& days);

}  // namespace grimsell::shell::newjob

namespace grimsell::shell::sheetfile {

// A native dialog picking one existing JPG or PNG, with its title and filter name.
services::Pending image_picker(std::string_view title, std::string_view filter);

struct RowClicks {
  bool choose = false;
  bool remove = false;
};

// The measure-sheet row of the new-job form: the chosen file with "Remove", or "Choose..."
// (greyed out while an image dialog is pending) with the drop hint.
RowClicks sheet_row(const Form& form, const app::theme::Look& look, const ui::Installed& installed,
                    bool dialog_pending);

}  // namespace grimsell::shell::sheetfile
