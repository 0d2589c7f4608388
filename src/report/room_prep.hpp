// What the room plan pages hold: normally the whole job's plan on one page; two pages when the
// plan prints smaller than 1 inch to 10 feet on one and can be cut between whole groups of rooms
// so that both halves print larger. Groups that share a key (their section and id) always stay
// on the same page. The second page of a split carries the room table of the whole job; the
// first says where to find it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "report/sheet_fit.hpp"

namespace report::draw {

using Key = std::pair<std::string, std::string>;

// The note on page one of a split.
inline constexpr std::string_view table_on_page_two =
    "Rooms, SF and perimeters: on room plan 2 of 2.";

// How many inches of floor an inch of paper holds at a fit: a smaller measure prints larger.
std::int64_t scale_measure(const Fit& fit);

// The plan with only the groups whose key is listed, in the plan's order; the rest as it is.
plan::Plan part(const plan::Plan& plan, std::span<const Key> keys);

// The cuts worth trying between the keys of these areas, best first: cut k puts keys 1 to k on
// page one, valued by the larger side; by (value, k), at most three.
std::vector<std::size_t> balanced_splits(std::span<const __int128> areas);

// One sheet fitted with these notes and rows.
using SheetAt = std::function<RoomPrep(
    const plan::Plan& plan, const std::vector<std::string>& notes, std::optional<RoomTable> rows)>;

// The room plan pages of the plan, one or two, with every sheet fitted by `sheet`.
std::vector<RoomPrep> room_prep_by(const job::Job& job, const plan::Plan& plan,
                                   plan::draw::Mode mode, const SheetAt& sheet);

// The room plan pages of the job, in page order.
std::vector<RoomPrep> room_prep(const Ctx& ctx, const job::Job& job, const plan::Plan& plan,
                                plan::draw::Mode mode,
                                const std::optional<pattern::PatternGrid>& pattern);

// How many pages the prepared room plan pages print as, the pages their room tables go on over
// included.
std::size_t room_page_count(const std::vector<RoomPrep>& pages);

// The title block's note of running numbers the drawing had to leave off; empty when none was.
std::string running_note(const std::array<std::uint64_t, 3>& dropped);
// Its note of the room names set above their rooms that it had to leave off (the room table
// still lists them); empty when it left none off. The seam plan page's title block gives it too.
std::string names_note(std::uint64_t crowded);
// Its note of the wall lengths it had to leave off; empty when it left none off.
std::string lengths_note(std::uint64_t crowded);

// The page boxes the drawing's labels take, grown 1.5 px all round: floor patterns stop at them.
std::vector<Bx> label_boxes(const plan::draw::Drawing& drawing, float x, float y, float scale);

// The page boxes of the posts and columns (holes of the plan's rooms) under the drawing's wall
// lengths, grown as the label boxes are: a wall length's box is joined by the posts it sits on.
std::vector<Bx> post_boxes(const plan::Plan& plan, const plan::draw::Drawing& drawing, float x,
                           float y, float scale);

}  // namespace report::draw
