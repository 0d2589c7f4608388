// The settings pane's finding and its shop-wide groups, as the pane's frame calls them: which rows
// a find text finds, whether any shop-wide row shows, and the drawing of those groups.
#pragma once

#include "job/settings.hpp"

#include <string_view>

namespace grimsell {
class Viewer;
namespace controls {
struct Kit;
}
}  // namespace grimsell

namespace grimsell::settings {

// Whether the find text (trimmed and lower-cased; empty finds everything) stands in the lower-cased
// label or help text.
bool finds(std::string_view find, std::string_view label, std::string_view help);
// The same over a setting key's label and help text.
bool matches(job::settings::Key key, std::string_view find);

// What the frame asks of the shop-wide groups ("Shop defaults" only).
struct ShopWide {
  std::string_view find;
  bool changed_only = false;
  bool filtering = false;  // every group is drawn unfolded and its chevron does nothing
};
// Whether any shop-wide row but the quoting program, the hard surface waste and the update check
// ("Dark mode", "Text size", the folders, "Your shop") shows under the find text and the filter.
bool shop_wide_shown(const Viewer& viewer, const ShopWide& ask);
// Whether "Hard surface waste" shows, and its row, drawn in "Quotes & hard surface" after the
// quoting program (`after_program`: with the gap between them).
bool hard_waste_shown(const Viewer& viewer, const ShopWide& ask);
void hard_waste_in_group(Viewer& viewer, const controls::Kit& kit, bool after_program);
// The update check's on/off control: whether the user changed `on` this frame.
bool updates_control(const controls::Kit& kit, bool& on);
// Draws the groups "Look" and "Folders", above the job's rows, and those after the lengths note
// (the graphics line and "Your shop").
void shop_wide_top(Viewer& viewer, const controls::Kit& kit, const ShopWide& ask);
void shop_wide_bottom(Viewer& viewer, const controls::Kit& kit, const ShopWide& ask);

// The quoting program's words and tip, which finding reads too.
inline constexpr std::string_view program_label = "Quoting program";
inline constexpr std::string_view program_tip =
    "The program your shop types its quotes into. The Quote step names it. Empty: \"your "
    "quote\".";
// Whether the quoting program's row shows in "Shop defaults".
bool program_shown(const Viewer& viewer, const ShopWide& ask);
// Takes a committed quoting program (trimmed; empty takes it off): saved through the shop store
// in a shared folder or into the shop's own settings file, then said on the message line. The
// same program again does nothing.
void set_program(Viewer& viewer, std::string_view text);

// The update check's words, which finding reads too.
inline constexpr std::string_view updates_label = "Check for updates";
inline constexpr std::string_view updates_help =
    "At launch, Vandrel Pro asks its download page for a newer version and says so at the foot of "
    "Jobs. Nothing is downloaded or installed.";
// Whether the update check's row shows in "Shop defaults": under "Changed" only while it is off.
bool updates_shown(const Viewer& viewer, const ShopWide& ask);
// Takes the update check the user set: written straight into the shop's own settings file, then
// said on the message line. The option already in force does nothing.
void set_updates(Viewer& viewer, bool on);

}  // namespace grimsell::settings
