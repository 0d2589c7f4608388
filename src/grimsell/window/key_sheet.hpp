// The keyboard sheet: every shortcut of the job window in six groups, one line per key, with the
// legend of the plan's number colours below them. The lines are data (`sheet`), written with the
// same `ui::shown` the menus, tips and toasts use, so a key reads the same everywhere; the
// dialog that shows them is `Viewer::key_sheet` (key_sheet.cpp). Each key is written the way this
// desktop names it: Ctrl is the command key, Alt the option key.
#pragma once

#include "app/look.hpp"
#include "app/palette.hpp"
#include "grimsell/shared/text_styles.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/ui.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace grimsell::keys {

// One line of the sheet: the key or keys as shown ("Ctrl+D", "H / V", "Space+drag") and what
// they do.
struct Line {
  std::string keys;
  std::string words;
  friend bool operator==(const Line&, const Line&) = default;
};

struct Group {
  std::string title;
  std::vector<Line> lines;
  friend bool operator==(const Group&, const Group&) = default;
};

// The groups in the order the sheet shows them: "Tools", "Views", "Work order", "In a field",
// "Rooms picked", "The job".
std::vector<Group> sheet();

// Where the sheet's columns split its groups: the first column holds the groups before `second`,
// the second those from `second` up to `third`, the third the rest (`third` is the end of the
// list in two columns). A title that isn't there puts its split at the end.
struct Split {
  std::size_t second = 0, third = 0;
  friend bool operator==(const Split&, const Split&) = default;
};
Split split(const std::vector<Group>& groups, bool wide);

// The sheet's width in points for a window whose content is `content_width` points wide, and
// whether that is wide enough for three columns.
float sheet_width(float content_width);
inline bool wide(float sheet_w) { return sheet_w >= 900.0f; }

// Draws one group in the current column: its title, then a row per line with the keys in a cell
// as wide as the group's widest keys and the words wrapping in the rest of the row.
void key_group(const app::theme::Look& look, const shared::Styles& styles,
               const app::theme::Palette& palette, std::string_view title,
               const std::vector<Line>& lines, ui::Zoom zoom);

}  // namespace grimsell::keys

namespace grimsell {

// The marks legend: one sample line for each kind of number the plan colours, top to bottom,
// each written as the plan writes such a number. The caller sets the list's item spacing.
void legend(const app::theme::Look& look, const shared::Styles& styles,
            const app::theme::Palette& palette, ui::Zoom zoom);

}  // namespace grimsell
