// The choice grids the program shows, each with its name, its title and its choices in order,
// the stored value picked; the unknown or unset choice always comes last.
#pragma once

#include "grimsell/ui/pick_grid.hpp"
#include "job/joists.hpp"
#include "job/north.hpp"
#include "job/section.hpp"
#include "job/subfloor.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::subfloor {

inline constexpr ui::GridHead subfloor_head{"Subfloor"};
inline constexpr ui::GridHead wall_base_head{"Wall base"};
inline constexpr ui::GridHead problem_head{"Problem", "What's wrong with it?"};
inline constexpr ui::GridHead built_in_head{"Built-in", "What is it?"};
inline constexpr ui::GridHead install_head{"Install"};
// A built-in's base grid is named "{} base" after its row's label.
std::string built_in_base_name(std::string_view row_label);

// The subfloor kinds, "Not known" last (none stored); any other words light "Other".
std::vector<ui::Choice<std::optional<job::subfloor::Subfloor>>> subfloor_choices(
    const std::optional<job::subfloor::Subfloor>& stored);
// The wall base kinds, "Not noted" last (none stored); any other words light "Other".
std::vector<ui::Choice<std::optional<job::subfloor::WallBase>>> wall_base_choices(
    const std::optional<job::subfloor::WallBase>& stored);
// A built-in's base, "Not noted" last.
std::vector<ui::Choice<std::optional<job::subfloor::BuiltInBase>>> built_in_base_choices(
    std::optional<job::subfloor::BuiltInBase> stored);
// The kinds a new problem or built-in can be; none picked.
std::vector<ui::Choice<job::subfloor::ProblemKind>> problem_choices();
std::vector<ui::Choice<job::subfloor::BuiltInKind>> built_in_choices();
// How a hard-surface product goes down, "Not set" last.
std::vector<ui::Choice<std::optional<job::joists::Install>>> install_choices(
    std::optional<job::joists::Install> stored);

}  // namespace grimsell::subfloor

namespace grimsell::joists {

inline constexpr ui::GridHead joists_head{"Joists"};
inline constexpr ui::GridHead planks_head{"Planks"};

// The two compass ways under the job's north as (words, plan axis): north-south, then east-west.
std::vector<std::pair<std::string, job::Axis>> ways(job::North north);
// Which way the joists run: the two ways (by the compass with a north, else by the plan), then
// "Don't know yet".
std::vector<ui::Choice<job::joists::Joists>> joists_choices(
    std::optional<job::North> north, std::optional<job::joists::Joists> answer);
// How the planks lie against the joists.
std::vector<ui::Choice<job::joists::Planks>> planks_choices(job::joists::Planks planks);

}  // namespace grimsell::joists
