// The Product and Pattern rows of Properties for the picked floors (rooms and flights of stairs):
// what they are floored with and the user's choice of another. The rows change nothing: they
// answer a `FloorAsk`, which the job window carries out as one undo step (`Viewer::floor_ask`),
// and, for one picked room, a carpet request.
#pragma once

#include "grimsell/shared/typed.hpp"
#include "job/section.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace job {
struct Layout;
struct Product;
}  // namespace job
namespace plan {
class Editor;
}
namespace report::pattern {
struct PatternGrid;
}
namespace grimsell::controls {
struct Kit;
}

namespace grimsell::floor {

// The picked floors: their names in pick order, which of them are flights, and how many of each.
struct Who {
  std::vector<std::string> names;
  std::vector<bool> is_flight;
  std::size_t rooms = 0;
  std::size_t flights = 0;
};

// What the caller knows of one picked floor's carpet: "room" or "flight", whether the plan
// carpets it and the job-wide carpet flag; none when the floor is off carpet.
struct OneFloor {
  std::string noun;
  bool carpeted = false;
  std::optional<bool> job_carpet;
};

// A floor answer; the rooms are picked ids in pick order.
struct FloorAsk {
  struct OnProduct {
    std::size_t index = 0;
    std::vector<std::string> rooms;
    friend bool operator==(const OnProduct&, const OnProduct&) = default;
  };
  struct PlankWay {
    std::string room;
    std::optional<job::Axis> lay;
    friend bool operator==(const PlankWay&, const PlankWay&) = default;
  };
  struct FromLibrary {
    bool hard = false;
    std::vector<std::string> rooms;
    friend bool operator==(const FromLibrary&, const FromLibrary&) = default;
  };
  struct Pattern {
    bool own = false;
    std::vector<std::string> rooms;
    friend bool operator==(const Pattern&, const Pattern&) = default;
  };
  struct OfKind {
    bool hard = false;
    std::vector<std::string> rooms;
    friend bool operator==(const OfKind&, const OfKind&) = default;
  };
  std::variant<OnProduct, PlankWay, FromLibrary, Pattern, OfKind> what;
  friend bool operator==(const FloorAsk&, const FloorAsk&) = default;
};

// The Product row's answer: a floor answer and, for one room, a carpet request.
struct PickerAnswer {
  std::optional<FloorAsk> ask;
  std::optional<CarpetAsk> carpet;
};

// Who the picked ids are.
Who who(const plan::Editor& editor, std::span<const std::string> ids);

// The Product row (with the planks run row and notes) for the picked ids; `counts` are the
// rooms and flights on each product (`on_counts`).
PickerAnswer picker(const controls::Kit& kit, const job::Layout* layout,
                    std::span<const std::string> ids, const Who& who, const OneFloor& one,
                    std::span<const std::pair<std::size_t, std::size_t>> counts);

// The Pattern row of a patterned carpet for the picked ids: only while every one of them has a
// room grid in the job's pattern grid (none: no row).
std::optional<FloorAsk> pattern_row(const controls::Kit& kit, const job::Layout* layout,
                                    const report::pattern::PatternGrid* grid,
                                    std::span<const std::string> ids);

}  // namespace grimsell::floor
