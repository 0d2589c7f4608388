// The words of the Seams view's inspector and the one sum it shows: which way a room's carpet
// runs and why, how far its seams were moved, and how its narrow fill strips are cut.
#pragma once

#include "job/section.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace layout {
struct Fill;
enum class Why : std::uint8_t;
}  // namespace layout

namespace grimsell::seams {

inline constexpr std::string_view pick_one_words =
    "Pick one room to turn its carpet or move its seams.";
inline constexpr std::string_view stairs_cut_words =
    "Stairs are cut down the steps: no turning, no seams to move. Split them between steps below.";
inline constexpr std::string_view seams_help =
    "Drag a seam on the plan, or use the Layout tab's Seams buttons. Alt+arrows: 1\", with Shift: "
    "1'.";
inline constexpr std::string_view strips_help =
    "A narrow strip can be cut in up to 3 pieces, 5 when it's longer than 24'0. Each piece rounds "
    "up to 3\" and gets the gap on the roll.";
inline constexpr std::string_view strip_list_tip =
    "How many pieces this strip is cut in. Click for the choices";

// "left to right ↔" or "up and down ↕".
std::string runs_words(job::Axis way);
// Why the carpet runs that way; `seams_held`: the job holds a seam shift or a fill edit for it.
std::string why_words(layout::Why why, bool seams_held);
// The tip of the Waste row: the roll's share when the job shows two or more rolls.
std::string waste_tip(bool several_rolls);

// How far the seams were moved: the held shift, or, when the seams were moved from a start
// (`start`), the held shift less the start taken around zero by the usable width (sixteenths;
// under 2 counts as 1), so that a width less an inch reads as minus an inch.
std::int64_t moved_by(std::int64_t held, std::optional<std::int64_t> start, std::int64_t width);

// "{room number}.{strip}".
std::string strip_name(std::size_t number, std::size_t strip);
// "Strip 2.3, 1'6 x 10'3".
std::string strip_label(std::string_view name, const layout::Fill& fill);
// "2 pieces (yours)", "1 piece (Vandrel Pro's)".
std::string strip_note(std::size_t count, bool yours);
// "Cut strip 2.3 in 2 pieces of the same length".
std::string strip_choice_tip(std::string_view name, std::size_t count);
// Whether picking `count` for the fill changes anything: not when the count is already the
// user's and there are no butt seams to put back.
bool strip_choice_asks(const layout::Fill& fill, std::size_t count);

}  // namespace grimsell::seams
