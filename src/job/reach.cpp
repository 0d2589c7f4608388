/*
 * Walks a job in the order of its file and collects the lengths and positions that lie past
 * `units::reach`, each with the place where it stands. The public functions differ in how they run
 * one `Walk`: `out_of_reach` stops it at the first find, `every_out_of_reach` sets `every` so that
 * it goes on to the end, and `new_out_of_reach` runs two full walks and compares them. Within a
 * walk, the methods for sections, drawn rooms, windows, vents and furniture hand their values down
 * to `value`, which does the comparing and recording. A true result travels back up through each
 * caller and means stop. The path to a value travels down as nested callables, which turn into
 * text when a value is recorded.
 */
#include "job/reach.hpp"

#include <fmt/core.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <map>
#include <string_view>
#include <utility>
#include <variant>

#include "job/job.hpp"
#include "job/overrides.hpp"
#include "units/length.hpp"
#include "units/text.hpp"

namespace job {

namespace {

// Spells out a place only when it is asked: most values are within reach and need none. Holds
// the callable by reference, for the length of the call it is passed to.
class Place {
public:
  // The constraint keeps a `Place` from being wrapped in another: copying one copies its two
  // pointers. A lambda written in an argument list lives until the full expression ends, so it
  // outlasts the call it is passed to; a `Place` kept any longer would point at a dead callable.
  template <class F>
  requires(!std::same_as<F, Place>)
      Place(const F& f)  // NOLINT(google-explicit-constructor): lambdas pass as places
      : of_(&f), call_([](const void* of) { return (*static_cast<const F*>(of))(); }) {}
  // Runs the callable, which may call the `Place` it captured, and so on outwards: the text is
  // built from the outermost part in.
  std::string operator()() const { return call_(of_); }

private:
  // The callable with its type forgotten. The type lives on in `call_`, whose captureless lambda
  // casts the pointer back, so the two must always be set together.
  const void* of_;
  std::string (*call_)(const void*);
};

// Walks a job in file order and stops at the first value past reach, or with `every` goes on to
// the end. Places are only spelled out for the values found.
class Walk {
public:
  // While false, `found` gets at most one entry, provided callers return as soon as a check gives
  // true.
  bool every = false;
  std::vector<OutOfReach> found;

  // A text in the stored form, no minus sign: walls, doors, windows, stairs, numbers.
  bool length(std::string_view text, const Place& place) {
    return text_at(units::Length::from_str(text), text, false, place);
  }
  // A text with an optional leading minus: seam shifts.
  bool signed_length(std::string_view text, const Place& place) {
    return text_at(parse_signed(text), text, false, place);
  }
  // A coordinate of a point, with an optional leading minus.
  bool position(std::string_view text, const Place& place) {
    return text_at(parse_signed(text), text, true, place);
  }
  // A value read when the file was read, with the text it was read from.
  bool value(units::Length v, std::string_view text, bool position, const Place& place) {
    // False means carry on, not that the value was recorded or refused: the same answer comes back
    // for a value within reach and, with `every`, for one just recorded.
    if (units::in_reach(v)) return false;
    // The place is spelled out and the text copied here, as both the callable and the view may end
    // with the call.
    found.push_back(OutOfReach{place(), std::string(units::text::trim(text)), position, v});
    // With `every` this is false even after a find, so the `||` chains and loops of the callers
    // run on to their next value. Without it, true ends them all at once.
    return !every;
  }

  // Follows a reference down to the walls it is measured through. A list is checked element by
  // element, a `Through` first along its inner reference and then at its own wall, and any other
  // kind holds nothing to check. The recursion extends the place: the wall of a `Through` that
  // stands first in a list for a corner's x reads "sections[0].rooms[1].corners[2].x[0].wall".
  bool ref(const Ref& r, const Place& place) {
    if (const Ref::List* list = r.list()) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        if (ref((*list)[i], [&] { return fmt::format("{}[{}]", place(), i); })) return true;
      }
      return false;
    }
    const Through* through = r.through();
    if (!through) return false;
    if (ref(*through->through, [&] { return place() + ".through"; })) return true;
    return through->wall && length(*through->wall, [&] { return place() + ".wall"; });
  }

  // Takes x before y at each corner, which decides the one reported first when both are past
  // reach.
  bool corners(const std::vector<Corner>& list, const Place& place) {
    for (std::size_t k = 0; k < list.size(); ++k) {
      const auto at = [&](const char* axis) {
        return fmt::format("{}.corners[{}].{}", place(), k, axis);
      };
      if (ref(list[k].x, [&] { return at("x"); }) || ref(list[k].y, [&] { return at("y"); }))
        return true;
    }
    return false;
  }

  // Both coordinates of a point go through `position`, so they may carry a minus and are recorded
  // as positions. The second index of the place is the axis: "[1][0]" is the first coordinate of
  // the second point.
  bool points(const std::vector<CornerText>& list, const Place& place) {
    for (std::size_t k = 0; k < list.size(); ++k) {
      for (std::size_t a = 0; a < 2; ++a) {
        if (position(list[k][a], [&] { return fmt::format("{}[{}][{}]", place(), k, a); }))
          return true;
      }
    }
    return false;
  }

  bool window(const std::string& from, const std::string& width, const Place& place) {
    return length(from, [&] { return place() + ".from_corner"; }) ||
           length(width, [&] { return place() + ".width"; });
  }

  bool vents(const std::vector<details::Vent>& list, const Place& place) {
    for (std::size_t k = 0; k < list.size(); ++k) {
      const details::VentSize& size = list[k].size;
      const auto at = [&] { return fmt::format("{}.vents[{}].size", place(), k); };
      // Both sides of a vent share one text and one place, so with `every` a vent too big both
      // ways gives two entries that differ at most in value.
      if (value(size.across, size.text, false, at) || value(size.long_, size.text, false, at))
        return true;
    }
    return false;
  }

  bool piece(const furniture::Size& width, const furniture::Size& depth, const furniture::Spot& at,
             const Place& place) {
    if (value(width.length, width.text, false, [&] { return place() + ".width"; }) ||
        value(depth.length, depth.text, false, [&] { return place() + ".depth"; }))
      return true;
    const auto texts = at.texts();
    // The spot is recorded as a position, width and depth above as lengths. The flag picks the
    // wording in `why` and keeps the two kinds apart in `new_out_of_reach`.
    return value(at.x, texts[0], true, [&] { return place() + ".at[0]"; }) ||
           value(at.y, texts[1], true, [&] { return place() + ".at[1]"; });
  }

  bool section(const Section& s, const Place& place) {
    for (std::size_t j = 0; j < s.marks.size(); ++j) {
      if (length(s.marks[j].value, [&] { return fmt::format("{}.marks[{}].value", place(), j); }))
        return true;
    }
    for (std::size_t j = 0; j < s.rooms.size(); ++j) {
      const Room& room = s.rooms[j];
      const auto at = [&] { return fmt::format("{}.rooms[{}]", place(), j); };
      if (corners(room.corners, at)) return true;
      // A missing list is tested in the loop condition, so it is passed over just like an empty
      // one. The other optional lists in this walk are handled the same way.
      for (std::size_t k = 0; room.openings && k < room.openings->size(); ++k) {
        const Opening& o = (*room.openings)[k];
        const auto in = [&] { return fmt::format("{}.openings[{}]", at(), k); };
        if (o.width && length(*o.width, [&] { return in() + ".width"; })) return true;
        if (o.at && ref(*o.at, [&] { return in() + ".at"; })) return true;
        if (o.edge && ref(*o.edge, [&] { return in() + ".edge"; })) return true;
      }
      for (std::size_t k = 0; room.closets && k < room.closets->size(); ++k) {
        const Closet& c = (*room.closets)[k];
        const auto in = [&] { return fmt::format("{}.closets[{}]", at(), k); };
        if (corners(c.corners, in)) return true;
        // The door and each of its ends may be missing, so both are tested before the end is
        // followed.
        if (c.door && c.door->from && ref(*c.door->from, [&] { return in() + ".door.from"; }))
          return true;
        if (c.door && c.door->to && ref(*c.door->to, [&] { return in() + ".door.to"; }))
          return true;
      }
    }
    for (std::size_t k = 0; s.flights && k < s.flights->size(); ++k) {
      const Flight& f = (*s.flights)[k];
      const auto at = [&](const char* key) {
        return fmt::format("{}.flights[{}].{}", place(), k, key);
      };
      if (length(f.width, [&] { return at("width"); }) ||
          length(f.step, [&] { return at("step"); }) ||
          (f.riser && length(*f.riser, [&] { return at("riser"); })) ||
          (f.top_riser && length(*f.top_riser, [&] { return at("top_riser"); })))
        return true;
    }
    return false;
  }

  // Checks the outline and holes first, then doors, stairs, windows, vents and furniture. The
  // vents sit one level deeper than those of a measured room: "drawn[0].details.vents[1].size"
  // here, "details[0].vents[1].size" there.
  bool drawn(const DrawnRoom& room, const Place& place) {
    if (points(room.corners, [&] { return place() + ".corners"; })) return true;
    for (std::size_t h = 0; room.holes && h < room.holes->size(); ++h) {
      if (points((*room.holes)[h], [&] { return fmt::format("{}.holes[{}]", place(), h); }))
        return true;
    }
    for (std::size_t d = 0; room.doors && d < room.doors->size(); ++d) {
      const DrawnDoor& door = (*room.doors)[d];
      const auto at = [&](const char* key) {
        return fmt::format("{}.doors[{}].{}", place(), d, key);
      };
      if (length(door.from_corner, [&] { return at("from_corner"); }) ||
          length(door.width, [&] { return at("width"); }) ||
          (door.into && length(*door.into, [&] { return at("into"); })))
        return true;
    }
    if (room.flight) {
      const DrawnFlight& f = *room.flight;
      const auto at = [&](const char* key) { return fmt::format("{}.flight.{}", place(), key); };
      if (length(f.tread, [&] { return at("tread"); }) ||
          length(f.riser, [&] { return at("riser"); }) ||
          (f.top_riser && length(*f.top_riser, [&] { return at("top_riser"); })))
        return true;
    }
    for (std::size_t w = 0; room.windows && w < room.windows->size(); ++w) {
      const Window& window = (*room.windows)[w];
      // `this->` is needed because the local `window` hides the method of that name.
      if (this->window(window.from_corner, window.width,
                       [&] { return fmt::format("{}.windows[{}]", place(), w); }))
        return true;
    }
    if (room.details && vents(room.details->vents, [&] { return place() + ".details"; }))
      return true;
    for (std::size_t f = 0; room.furniture && f < room.furniture->size(); ++f) {
      const furniture::Furniture& p = (*room.furniture)[f];
      if (piece(p.width, p.depth, p.at,
                [&] { return fmt::format("{}.furniture[{}]", place(), f); }))
        return true;
    }
    return false;
  }

  // The order of these blocks is the order of the results, so moving one changes which value
  // `out_of_reach` reports.
  bool job(const Job& j) {
    for (std::size_t i = 0; i < j.sections.size(); ++i) {
      if (section(j.sections[i], [&] { return fmt::format("sections[{}]", i); })) return true;
    }
    if (j.placement) {
      const Placement& p = *j.placement;
      for (std::size_t i = 0; i < p.origins.size(); ++i) {
        const auto at = [&](const char* key) {
          return fmt::format("placement.origins[{}].{}", i, key);
        };
        if (position(p.origins[i].x, [&] { return at("x"); }) ||
            position(p.origins[i].y, [&] { return at("y"); }))
          return true;
      }
      for (std::size_t i = 0; i < p.doors.size(); ++i) {
        if (length(p.doors[i].from_corner,
                   [&] { return fmt::format("placement.doors[{}].from_corner", i); }))
          return true;
      }
      for (std::size_t i = 0; i < p.rooms.size(); ++i) {
        const auto at = [&](const char* key) {
          return fmt::format("placement.rooms[{}].{}", i, key);
        };
        if (position(p.rooms[i].x, [&] { return at("x"); }) ||
            position(p.rooms[i].y, [&] { return at("y"); }))
          return true;
      }
    }
    for (std::size_t i = 0; j.drawn && i < j.drawn->size(); ++i) {
      if (drawn((*j.drawn)[i], [&] { return fmt::format("drawn[{}]", i); })) return true;
    }
    if (j.layout) {
      for (std::size_t i = 0; i < j.layout->rooms.size(); ++i) {
        const RoomLayout& room = j.layout->rooms[i];
        const auto at = [&] { return fmt::format("layout.rooms[{}]", i); };
        // The shift may be negative, so it is read as signed; the cuts of the fills below are read
        // without a sign.
        if (room.shift && signed_length(*room.shift, [&] { return at() + ".shift"; })) return true;
        for (std::size_t k = 0; k < room.fills.size(); ++k) {
          for (std::size_t m = 0; m < room.fills[k].at.size(); ++m) {
            if (length(room.fills[k].at[m],
                       [&] { return fmt::format("{}.fills[{}].at[{}]", at(), k, m); }))
              return true;
          }
        }
      }
    }
    for (std::size_t i = 0; j.overrides && i < j.overrides->size(); ++i) {
      if (length((*j.overrides)[i].value, [&] { return fmt::format("overrides[{}].value", i); }))
        return true;
    }
    if (j.settings) {
      for (const settings::Key key : settings::Key::all()) {
        const auto v = j.settings->get(key);
        if (!v) continue;
        // Settings of other types give a null pointer here and are passed over.
        const auto* l = std::get_if<units::Length>(&v->v);
        // A setting comes with no text of its own here, so its value is formatted to serve as one.
        // The temporary string lives until the condition is decided, and `value` copies it before
        // that.
        if (l && value(*l, l->fmt_sheet(), false,
                       [&] { return fmt::format("settings.{}", key.name()); }))
          return true;
      }
    }
    for (std::size_t i = 0; j.windows && i < j.windows->size(); ++i) {
      const PlacedWindow& w = (*j.windows)[i];
      if (window(w.from_corner, w.width, [&] { return fmt::format("windows[{}]", i); }))
        return true;
    }
    for (std::size_t i = 0; j.details && i < j.details->size(); ++i) {
      if (vents((*j.details)[i].vents, [&] { return fmt::format("details[{}]", i); })) return true;
    }
    for (std::size_t i = 0; j.furniture && i < j.furniture->size(); ++i) {
      const furniture::PlacedFurniture& p = (*j.furniture)[i];
      if (piece(p.width, p.depth, p.at, [&] { return fmt::format("furniture[{}]", i); }))
        return true;
    }
    return false;
  }

private:
  bool text_at(const std::expected<units::Length, units::parse::ParseError>& read,
               std::string_view text, bool position, const Place& place) {
    // A text that doesn't read as a length counts as nothing found, and the walk goes on. For a
    // length, "1500'0" reads, is past 1000'0 and is recorded.
    return read && value(*read, text, position, place);
  }
};

std::string reach_text() { return units::Length{units::reach}.fmt_sheet(); }

}  // namespace

std::string OutOfReach::why() const {
  if (position) return fmt::format("{} is over {} from the start", text, reach_text());
  return fmt::format("{} is over {}", text, reach_text());
}

std::optional<OutOfReach> out_of_reach(const Job& job) {
  Walk walk;
  // The result can be ignored, since `found` tells whether anything was met.
  walk.job(job);
  if (walk.found.empty()) return std::nullopt;
  return std::move(walk.found.front());
}

std::vector<OutOfReach> every_out_of_reach(const Job& job) {
  Walk walk;
  walk.every = true;
  walk.job(job);
  // A member of a local isn't moved by a plain `return`; without `std::move` the list would be
  // copied.
  return std::move(walk.found);
}

// Compares the two jobs as bags of values. If `before` holds one length of 1500'0 and `after` two,
// the first uses up the count and the second is returned. The same value as a position would be
// new, while one merely moved or written differently is not.
std::optional<OutOfReach> new_out_of_reach(const Job& before, const Job& after) {
  std::vector<OutOfReach> now = every_out_of_reach(after);
  if (now.empty()) return std::nullopt;
  // Matched by value and kind, not by place: deleting a room moves the places of those after it.
  std::map<std::pair<std::int64_t, bool>, std::size_t> had;
  // A key seen for the first time starts at zero, so this counts how often each value and kind
  // occurs.
  for (const OutOfReach& far : every_out_of_reach(before)) ++had[{far.value.v, far.position}];
  for (OutOfReach& far : now) {
    const auto same = had.find({far.value.v, far.position});
    // The zero test also guards the decrement below: the count is unsigned and would wrap round,
    // letting further copies through.
    if (same == had.end() || same->second == 0) return std::move(far);
    --same->second;
  }
  return std::nullopt;
}

std::string reach_refusal(bool position) {
  if (position)
    return fmt::format("Not done: nothing on the plan can be over {} from its start.",
                       reach_text());
  return fmt::format("Not done: a length can't be over {}.", reach_text());
}

}  // namespace job
