// Mark resolution: a measured corner's coordinates are references to the sheet's numbers (a
// mark or start point id, a list that must agree, or a step through a wall), and the resolver
// turns them into lengths from the start point they count from. While it works it records what
// the room solver needs: the start points used, the filled-in and estimated marks read, the wall
// thicknesses assumed and the problems met. One resolver serves one measured room, its closets
// and its closet doors; it views the section's texts through the frame and must not outlive it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "job/ref.hpp"
#include "job/section.hpp"
#include "job/settings.hpp"
#include "solve/problem.hpp"
#include "solve/records.hpp"

namespace solve {

// The room a problem is about: its section, its label (id, else name) and the settings.
struct Ctx {
  std::string section;
  std::string room;
  job::settings::Values values;

  // "{room}: too big to work out."
  Problem overflow() const;
};

// A number read from the sheet: a length from a start point, along the axis asked for.
struct Resolved {
  units::Length length;
  std::string_view origin;
  friend bool operator==(const Resolved&, const Resolved&) = default;
};

// What is being resolved, for the problem it may raise: a corner, or a closet door's side
// ("from" or "to").
using Target = std::variant<std::size_t, std::string_view>;

struct Resolver {
  std::optional<std::size_t> closet;  // set while a closet's corners or door are resolved
  Ctx ctx;
  std::vector<Assumption> assumptions;  // wall thicknesses assumed, no repeats
  std::vector<std::string_view> filled_used;
  std::vector<std::string_view> approx_used;
  std::vector<Problem> problems;
  const Frame* frame = nullptr;
  std::set<std::string_view> origins_used;  // byte order

  Resolver(const Frame& f, Ctx c) : ctx(std::move(c)), frame(&f) {}

  std::optional<Resolved> resolve(const Target& what, job::Axis axis, const job::Ref& ref);
  // One point per corner, present when both of its coordinates resolve; every coordinate of
  // every corner is tried, so that all problems are recorded.
  std::vector<std::optional<Point>> outline(const std::vector<job::Corner>& corners);
  // Records a mark read directly (a carpet edge) as filled in or estimated.
  void used(std::string_view mark);
  // Appends a problem, wrapped for the closet being worked on.
  void push(Problem problem);
};

// The text that names a reference inside a problem: "m1", "[m1, m2]", "through m3 left (4\"
// wall)" with the wall text as written.
std::string describe(const job::Ref& ref);

// A test on references: the id itself, or a list holding it at any depth; never a through step.
std::function<bool(const job::Ref&)> names(std::string_view mark);
bool names(const job::Ref& ref, std::string_view mark);

}  // namespace solve
