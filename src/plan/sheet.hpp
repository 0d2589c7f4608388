// Laying the plan's groups out on the sheet. Where the job stores no placement the groups stand
// in rows, and the row width is the one that lets the whole sheet be drawn largest on a page of
// the given proportions. Also the measured group of each start point, made on first use, and the
// filter of the groups a room may be aimed at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "job/placement.hpp"
#include "plan/plan.hpp"
#include "plan/view.hpp"
#include "units/length.hpp"

namespace job {
struct Job;
}

namespace plan {

// Gaps between the groups of a row and between rows.
inline constexpr std::int64_t row_gap = 1152;       // 6 ft
inline constexpr std::int64_t between_rows = 1536;  // 8 ft

// Whether the groups are laid out by the program: not when the job stores a placement, nor when
// any group is placed, drawn or merged.
bool flows(const job::Job& job, std::span<const Group> groups);

// The top-left spot of each item (width, height), in item order, flowed in rows from (x0, y0).
// Every row width some run of consecutive items needs is tried; the one whose extent scores
// smallest against a page of `page_w` by `page_h` wins, the narrowest among equal scores. Cubic
// in the number of items. None for no items.
std::optional<std::vector<View>> best_flow(
    std::span<const std::pair<units::Length, units::Length>> sizes, View start, std::int64_t page_w,
    std::int64_t page_h);

// Lines the groups up in rows for a page of 4 by 3, each group's box at its spot.
void lay_out(std::vector<Group>& groups);

// Flows the plan's units (the groups of one start point move together) in rows for a page of
// `page_w` by `page_h`, keeping openings through walls and the less-doors total current. False,
// with nothing changed, when the layout isn't automatic or there is nothing to lay out.
bool reflow(const job::Job& job, Plan& plan, std::int64_t page_w, std::int64_t page_h);

// Splits each group `accepts` lets in (never a drawn or merged one) into one group per room, in
// place and in order, so that each room can stand where `placed` puts it; a lone room of the
// frame or with a placed record is made to stand alone as it is.
void split_alone(std::vector<Group>& groups, std::span<const job::RoomAt> placed,
                 const std::function<bool(const Group&)>& accepts);

// Makes a one-room group stand alone under `name`: turned about its centre and moved by the
// placed record's offset (y stored upward, turned downward here), and the record of both kept.
void make_alone(Group& group, const std::string& name, const job::RoomAt* placed);

// The index of the first group of `section`'s origin `origin`; a new empty Free group named
// "Start {origin}" is appended when there is none, its axes growing the origin's way (right and
// down when the job has no such origin). An index, since the list grows.
std::size_t group_for(std::vector<Group>& groups, std::span<const job::Section> sections,
                      std::string_view section, std::string_view origin);

// Whether a room may be aimed at group `index`: any group that isn't laid out freely.
bool placed_target(std::size_t index, const Group& group);

}  // namespace plan
