// The readers of the settings pane's typed value fields: each setting key's label, help text and
// fold group, the typed setting value of the key's kind inside its range, and the shop's
// hard-surface waste, with the sentence each refuses with and the canonical text it would show.
// They are pure functions of the untrimmed text; the pane's rows and the find box call them.
#pragma once

#include "grimsell/ui/field.hpp"
#include "job/settings.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace grimsell::settings {

// The key's label on its row, which the pane's messages and refusals also name it by.
std::string_view label(job::settings::Key key);
// The key's help text: its row's tip, and what the find box searches besides the label.
std::string_view help(job::settings::Key key);

// The fold group a key's row shows in. "Walls & doors" lists keys 0 to 5, then the thickness
// unit; "Layout & roll" keys 6 to 15; "Stairs" keys 16 to 22.
enum class Group : std::uint8_t { Walls, Layout, Stairs };
Group group(job::settings::Key key);
std::string_view group_title(Group group);

// A typed setting value for the key, of the key's kind and inside its range, or the words that
// refuse it. Lengths read a bare number as feet for the door, double door, roll and stair
// widths and as inches for the others; a count is a plain whole number; the seams' share is a
// percent with at most one decimal; the thickness unit is "inches", "millimetres" or "mm" in any
// case. On/off keys are never typed: they are refused with empty words.
std::expected<job::settings::Value, std::string> parse_setting(job::settings::Key key,
                                                               std::string_view text);

// The shop's hard-surface waste: all blank clears it (none); else a percent from 0 to 100 with at
// most one decimal, in tenths, its canonical text as the waste is written (10%, 7.5%).
field::Read<std::optional<std::uint16_t>> hard_waste(std::string_view text);

}  // namespace grimsell::settings
