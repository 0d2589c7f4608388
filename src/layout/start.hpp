// The parts of the search's set-up that the cache of recent layouts and the held search share:
// whether a room's pattern grid stands alone, the zero class that decides it, and a layout record
// with one room's held way taken out. Rooms are named by their ids, as the job's stored choices
// name them. (The set-up record itself, `prepare` and `starts` join this file with the search.)
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "job/layout_record.hpp"
#include "plan/plan.hpp"

namespace layout {

// The groups whose pattern grids start from the same zero point share a class: a free-standing
// measured group's class is its section head (the first shown group of the same section and
// origin, else itself); every other group is placed from the plan's origin, whose class is none.
std::optional<std::size_t> zero_class(const plan::Plan& plan, std::size_t group);

// Whether room `name`'s pattern grid stands alone: no other room without a flight in a group of
// the same zero class is carpeted with the same product (two rooms without a product count as
// the same). False for a name the plan doesn't hold.
bool alone(const plan::Plan& plan, const std::optional<job::Layout>& layout, std::string_view name);

// A copy of the record with every entry for `name` losing its held strip way; an empty record
// when there is none.
job::Layout without_lay(const std::optional<job::Layout>& layout, std::string_view name);

}  // namespace layout
