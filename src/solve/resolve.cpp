/*
 * Resolution is one recursive walk over the forms of a reference: an id is looked up in the frame,
 * a list resolves its members and compares them, and a wall step resolves what it steps from and
 * then shifts it. An empty result means no usable length. Disagreeing lists and overflow also
 * leave a problem behind, while an empty list, an unreadable wall text or an unknown start point
 * fail silently. Marks, start points and assumptions are recorded along the way, even when the
 * whole reference then fails.
 */
#include "solve/resolve.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "job/problem.hpp"

namespace solve {

Problem Ctx::overflow() const { return Problem{Problem::TooBig{section, room}}; }

void Resolver::used(std::string_view mark) {
  // The linear search keeps marks in order of first use, without repeats.
  if (frame->filled.contains(mark) &&
      std::find(filled_used.begin(), filled_used.end(), mark) == filled_used.end()) {
    filled_used.push_back(mark);
  }
  if (frame->approx.contains(mark) &&
      std::find(approx_used.begin(), approx_used.end(), mark) == approx_used.end()) {
    approx_used.push_back(mark);
  }
}

// Reads `closet` at the moment of the push, so it must be set before resolving starts.
void Resolver::push(Problem problem) { problems.push_back(in_closet(closet, std::move(problem))); }

std::optional<Resolved> Resolver::resolve(const Target& what, job::Axis axis, const job::Ref& ref) {
  if (const std::string* id = ref.name()) {
    // An id without an entry in `lengths` counts as a start point: "p" gives 0 from "p". The
    // origin then views the reference's own text, which must outlive `origins_used`.
    Resolved number{units::Length{0}, *id};
    if (const auto found = frame->lengths.find(*id); found != frame->lengths.end()) {
      number = Resolved{found->second.length, found->second.origin};
    }
    origins_used.insert(number.origin);
    used(*id);
    return number;
  }

  if (const job::Ref::List* list = ref.list()) {
    std::vector<std::optional<Resolved>> got;
    got.reserve(list->size());
    // Members are all resolved before the first failure returns, so that each one's marks and
    // problems are recorded.
    for (const job::Ref& member : *list) got.push_back(resolve(what, axis, member));
    if (list->empty()) return std::nullopt;
    for (const auto& g : got) {
      if (!g) return std::nullopt;
    }
    // Only lengths are compared. The first member's start point is passed on; the others remain
    // visible in `origins_used`.
    const bool agree = std::all_of(got.begin(), got.end(),
                                   [&](const auto& g) { return g->length == got.front()->length; });
    if (agree) return got.front();
    std::vector<Problem::Value> values;
    for (std::size_t i = 0; i < list->size(); ++i) {
      values.emplace_back(describe((*list)[i]), got[i]->length);
    }
    if (const auto* corner = std::get_if<std::size_t>(&what)) {
      push(Problem{
          Problem::NumbersDontMeet{ctx.section, ctx.room, std::move(values), *corner, axis}});
    } else {
      push(Problem{Problem::DoorSideDoesntMeet{ctx.section, ctx.room,
                                               std::string(std::get<std::string_view>(what)),
                                               std::move(values), axis}});
    }
    return std::nullopt;
  }

  const job::Through& step = *ref.through();
  const auto inner = resolve(what, axis, *step.through);
  if (!inner) return std::nullopt;
  units::Length thickness;
  if (step.wall) {
    const auto read = units::Length::parse(*step.wall);
    if (!read) return std::nullopt;
    thickness = *read;
  } else {
    thickness = frame->values.wall;
    Assumption a = assume::WallThickness{describe(*step.through), thickness, axis};
    // Compares description, thickness and axis together, so stepping through the same wall twice
    // along one axis is noted once.
    if (std::find(assumptions.begin(), assumptions.end(), a) == assumptions.end()) {
      assumptions.push_back(std::move(a));
    }
  }
  const auto origin = frame->origins.find(inner->origin);
  if (origin == frame->origins.end()) return std::nullopt;
  const job::Origin& o = *origin->second;
  bool adds = false;
  // The thickness is added when the step goes the way the numbers grow. With x growing left, 10'0
  // (1920) through a 4" wall (64) gives 1984 to the left and 1856 to the right.
  switch (step.toward) {
  case job::Toward::left: adds = o.grows_x == job::GrowsX::left; break;
  case job::Toward::right: adds = o.grows_x == job::GrowsX::right; break;
  case job::Toward::up: adds = o.grows_y == job::GrowsY::up; break;
  case job::Toward::down: adds = o.grows_y == job::GrowsY::down; break;
  }
  const auto moved = adds ? geom::exact::add_checked64(inner->length.v, thickness.v)
                          : geom::exact::sub_checked64(inner->length.v, thickness.v);
  if (!moved) {
    push(ctx.overflow());
    return std::nullopt;
  }
  return Resolved{units::Length{*moved}, inner->origin};
}

std::vector<std::optional<Point>> Resolver::outline(const std::vector<job::Corner>& corners) {
  std::vector<std::optional<Point>> out;
  out.reserve(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const auto x = resolve(Target{i}, job::Axis::x, corners[i].x);
    const auto y = resolve(Target{i}, job::Axis::y, corners[i].y);
    if (x && y) {
      out.push_back(Point{x->length.v, y->length.v});
    } else {
      // The empty entry keeps each point at its corner's index.
      out.push_back(std::nullopt);
    }
  }
  return out;
}

std::string describe(const job::Ref& ref) {
  if (const std::string* id = ref.name()) return *id;
  if (const job::Ref::List* list = ref.list()) {
    std::string out = "[";
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (i > 0) out += ", ";
      out += describe((*list)[i]);
    }
    return out + "]";
  }
  const job::Through& step = *ref.through();
  std::string out =
      "through " + describe(*step.through) + " " + std::string(job::toward_word(step.toward));
  if (step.wall) out += " (" + *step.wall + " wall)";
  return out;
}

bool names(const job::Ref& ref, std::string_view mark) {
  if (const std::string* id = ref.name()) return *id == mark;
  if (const job::Ref::List* list = ref.list()) {
    return std::any_of(list->begin(), list->end(),
                       [&](const job::Ref& r) { return names(r, mark); });
  }
  return false;
}

std::function<bool(const job::Ref&)> names(std::string_view mark) {
  // Captures the view, not the text, so the mark's text must outlive the returned test.
  return [mark](const job::Ref& ref) { return names(ref, mark); };
}

}  // namespace solve
