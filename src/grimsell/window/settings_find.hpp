// The settings pane's find box and its "Changed" filter: which setting rows and which shop-side
// rows are listed for a find text. Pure functions of the texts and the shop's state, so the
// pane and its tests agree on one rule.
#pragma once

#include "job/settings.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace grimsell::settings {

// Whether a row with this label and help text is listed for the find text: the text, trimmed
// and lower-cased, is empty or stands in the lower-cased label or help. A plain substring test:
// no word splitting, no accents folded.
bool finds(std::string_view label, std::string_view help, std::string_view query);
// The same test on a setting key's label and help text.
bool matches(job::settings::Key key, std::string_view query);
// A setting key's row is listed when the find text matches it and, with "Changed" on, when the
// side's own settings set the key.
bool key_listed(job::settings::Key key, bool own, std::string_view query, bool changed_only);

// The rows of the "Shop defaults" side that aren't setting keys.
enum class ShopRow : std::uint8_t {
  your_shop,
  quoting_program,
  hard_waste,
  updates,
  dark_mode,
  text_size,
  graphics,
  folders,
};

// What the "Changed" filter asks of the shop, and the line naming the renderer in use: given
// only while the window knows the graphics in use and that line is to be shown, else the
// "Graphics" row is never listed.
struct ShopFacts {
  bool details_or_logo = false;  // the shop details aren't all empty, or a logo is loaded
  bool program = false;          // a quoting program is set
  bool hard_waste = false;       // the shop settings set a hard-surface waste
  bool updates = true;           // the update check is on
  bool text_size_normal = true;  // the text size is Normal
  std::optional<std::string_view> graphics_line;
};

// Whether the shop-side row is listed for the find text and the "Changed" filter.
bool shop_row_listed(ShopRow row, const ShopFacts& facts, std::string_view query,
                     bool changed_only);

// The words of the shop-side rows, shared by the rows and the find box.
inline constexpr std::string_view quoting_program_help =
    "The program your shop types its quotes into. The Quote step names it. Empty: \"your "
    "quote\".";
inline constexpr std::string_view hard_waste_help =
    "The waste on a hard surface product with none of its own and no plank size (a plank size "
    "sets its own: 5%, 7% or 10%). Empty: none, and such a product's cartons say NOT SET.";
inline constexpr std::string_view updates_help =
    "At launch, Vandrel Pro asks its download page for a newer version and says so at the foot "
    "of Jobs. Nothing is downloaded or installed.";
inline constexpr std::string_view dark_mode_words =
    "Use light words on dark panels, until Vandrel Pro closes";
inline constexpr std::string_view text_size_help =
    "Make everything in the window bigger: words, buttons, panels and the plan";
inline constexpr std::string_view jobs_folder_help =
    "Where your jobs are kept. Each person has their own: jobs are never shared.";
inline constexpr std::string_view shop_folder_help =
    "The products, the shop defaults and the quoting program: on this computer, or in a folder "
    "every desk in the shop uses.";

}  // namespace grimsell::settings
