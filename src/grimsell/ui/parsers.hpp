// The readers of every typed value field: what each row's field accepts, the sentence it refuses
// with and the canonical text it would show (which decides whether a preview shows). They are
// pure functions of the untrimmed text; the field (value_field.hpp) and the settings pane call
// them. The value records and their own readers (lengths, thicknesses, north, settings values,
// furniture and vent sizes) are the model's; these add the trimming, the wording and the ranges
// of the rows.
#pragma once

#include "grimsell/ui/field.hpp"
#include "job/furniture.hpp"
#include "job/north.hpp"
#include "job/settings.hpp"
#include "job/thick.hpp"
#include "job/vents.hpp"
#include "units/length.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace grimsell::openings {

// A thickness row (door extras, floor heights, product thickness, stair treads): all blank
// clears it (none, canonical text empty); else the thickness reader's value and its trimmed
// text, or its refusal as it words it.
field::Read<std::optional<job::Thick>> thickness(std::string_view text);

// Optional words: the trimmed words, none when nothing is left; never refused.
field::Read<std::optional<std::string>> words(std::string_view text);

// North in whole degrees, typed with or without trailing degree signs and "deg" (20, -15, 20°,
// 20 deg): brought into -179 to 180, the canonical text that number. Everything else, a number
// past the 64-bit range included, is refused with one sentence.
field::Read<job::North> degrees(std::string_view text);

// A window's width or its distance from the corner: a typed length, a bare number in feet; the
// canonical text is its sheet form.
field::Read<units::Length> window_length(std::string_view text);

}  // namespace grimsell::openings

namespace grimsell::furnish {

// A piece of furniture's name: trimmed; an empty one is refused.
field::Read<std::string> name(std::string_view text);
// A piece's width or depth, as the furniture record reads it; it keeps its text as typed.
field::Read<job::furniture::Size> size(std::string_view text);
// A piece's distance from the left or the top wall: read as the window's lengths are.
field::Read<units::Length> from_wall(std::string_view text);

}  // namespace grimsell::furnish

namespace grimsell::noted {

// A vent's size across by long, as the vent record reads it; it keeps its text as typed.
field::Read<job::details::VentSize> vent_size(std::string_view text);

}  // namespace grimsell::noted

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
