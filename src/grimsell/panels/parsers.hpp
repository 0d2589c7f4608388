// The readers of the panels' typed value fields: what each row's field accepts, the sentence it
// refuses with and the canonical text it would show (which decides whether a preview shows). They
// are pure functions of the untrimmed text; the field (ui/value_field.hpp) calls them. The value
// records and their own readers (lengths, thicknesses, north, furniture and vent sizes) are the
// model's; these add the trimming, the wording and the ranges of the rows. The settings' readers
// are the settings pane's (window/setting_parsers.hpp).
#pragma once

#include "grimsell/ui/field.hpp"
#include "job/furniture.hpp"
#include "job/north.hpp"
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
