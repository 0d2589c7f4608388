/*
 * Turns the solver's problems and assumptions into the sentences people read. Both are variants,
 * and a visitor with one overload per kind picks the sentence; a problem inside a closet wraps
 * another problem, so its sentence is built by calling words() again on the inner one. Marks are
 * looked up in the job so that the sheet's own writing appears instead of an id. The copying,
 * comparing and wrapping of Problem are defined here too.
 */
#include "solve/words.hpp"

#include <fmt/format.h>

#include "solve/problem.hpp"
#include "units/text.hpp"

namespace solve {

namespace words {

// Compares the lengths, not the texts beside them, so two marks that measure the same appear once.
// Lengths of 64, 64 and 72 sixteenths give `4" vs 4 1/2"`. The separator depends on `seen` still
// being empty for the first length, so it has to be written before the push.
std::string values(const std::vector<Problem::Value>& list) {
  std::vector<units::Length> seen;
  std::string out;
  for (const auto& [text, length] : list) {
    bool again = false;
    for (units::Length s : seen) again = again || s == length;
    if (again) continue;
    if (!seen.empty()) out += " vs ";
    seen.push_back(length);
    out += short_form(length);
  }
  return out;
}

std::string_view axis_word(job::Axis axis) {
  return axis == job::Axis::x ? "left-right" : "up-down";
}

namespace {

// The first section with the id settles the search: if the mark isn't in it, later sections are
// not tried. It reads job.sections as they stand, without applying overrides. The pointer leads
// into the job and is good only while the job's sections are left unchanged; null means the
// section or the mark wasn't found.
const job::Mark* find_mark(const job::Job& job, std::string_view section, std::string_view mark) {
  for (const job::Section& s : job.sections) {
    if (s.id != section) continue;
    for (const job::Mark& m : s.marks) {
      if (m.id == mark) return &m;
    }
    return nullptr;
  }
  return nullptr;
}

std::string shown(const job::Job& job, std::string_view section, std::string_view text) {
  if (const job::Mark* m = find_mark(job, section, text)) return m->value;
  return std::string(text);
}

}  // namespace

std::string assumption_words(const job::Job& job, std::string_view section,
                             const Assumption& assumption) {
  // Holds a reference and a view, which is enough because it lives only for the visit below.
  // std::visit needs an overload for every alternative, so a new kind of assumption won't compile
  // until it has a sentence here.
  struct Say {
    const job::Job& job;
    std::string_view section;
    std::string operator()(const assume::WallThickness& a) const {
      return fmt::format("Wall behind {}: {} thick, assumed", shown(job, section, a.through),
                         short_form(a.thickness));
    }
    std::string operator()(const assume::DoorWidth& a) const {
      return fmt::format("Door {}: {} wide, assumed ({})", a.door + 1, short_form(a.width),
                         "no width measured");
    }
    std::string operator()(const assume::DoorShrunk& a) const {
      return fmt::format("Door {}: {} made {} to fit its wall", a.door + 1, short_form(a.from),
                         short_form(a.to));
    }
    std::string operator()(const assume::CarpetInto& a) const {
      return fmt::format("Door {}: carpet runs {} into the doorway (no edge written)", a.door + 1,
                         short_form(a.depth));
    }
    std::string operator()(const assume::FlushAtWall& a) const {
      return fmt::format("Door {} ({}): carpet stops flush at the wall (one number on that wall)",
                         a.door + 1, a.code);
    }
    std::string operator()(const assume::ClosetDoor& a) const {
      if (a.whole_wall) {
        return fmt::format("Closet {}: door {} wide, all of its wall, assumed ({})", a.closet + 1,
                           short_form(a.width), "no door numbers measured");
      }
      return fmt::format("Closet {}: door {} wide, centred, assumed ({})", a.closet + 1,
                         short_form(a.width), "no door numbers measured");
    }
    std::string operator()(const assume::FilledIn& a) const {
      const job::Mark* m = find_mark(job, section, a.mark);
      const std::string name = m ? m->value : a.mark;
      // A note of nothing but white space counts as no note, which avoids a sentence ending in a
      // bare colon. The trimming is only for this test; the note is printed as written.
      if (m && m->filled && !units::text::trim(*m->filled).empty()) {
        return fmt::format("{} filled in by you, not measured: {}", name, *m->filled);
      }
      return fmt::format("{} filled in by you, not measured", name);
    }
    std::string operator()(const assume::Estimate& a) const {
      return fmt::format("{} is {} (ISH): check it on site", shown(job, section, a.mark),
                         "an estimate");
    }
  };
  return std::visit(Say{job, section}, assumption);
}

}  // namespace words

Problem::Problem(std::size_t index, void* k) : kind(job::take_kind<Kind>(index, k)) {}
Problem::Problem(const Problem&) = default;
// The noexcept matters to std::vector: when a list of problems grows, it moves the elements if
// their move can't throw, and would otherwise copy them.
Problem::Problem(Problem&&) noexcept = default;
Problem& Problem::operator=(const Problem&) = default;
Problem& Problem::operator=(Problem&&) noexcept = default;
Problem::~Problem() = default;
bool operator==(const Problem&, const Problem&) = default;

// Dereferences both boxes so that the inner problems are compared by content. This and the
// comparison of Problem call each other for closets within closets, and end at a problem that
// isn't wrapped.
bool operator==(const Problem::InCloset& a, const Problem::InCloset& b) {
  return a.closet == b.closet && *a.problem == *b.problem;
}

// Without a closet the problem passes through unchanged, so callers can use this for rooms and
// closets alike. The closet index counts from 0: index 0 is shown as "Closet 1".
Problem in_closet(std::optional<std::size_t> closet, Problem problem) {
  if (!closet) return problem;
  return Problem{Problem::InCloset{job::Box<Problem>(std::move(problem)), *closet}};
}

std::vector<std::string> sentences(const std::vector<Problem>& problems) {
  std::vector<std::string> out;
  out.reserve(problems.size());
  for (const Problem& p : problems) out.push_back(p.words());
  return out;
}

namespace {

using words::short_form;

// Corners are stored from 0 and shown from 1: the pair 0 and 1 reads "the wall from corner 1 to
// 2".
std::string wall_text(const Problem::Wall& wall) {
  return fmt::format("the wall from corner {} to {}", wall.first + 1, wall.second + 1);
}

// The visitor behind Problem::words(). Door, closet and corner indices are stored from 0, hence
// the + 1 wherever one is shown; a new overload must do the same. A kind without an overload stops
// the build at the std::visit call.
struct Say {
  using P = Problem;
  std::string operator()(const P::Job& v) const { return v.problem.words(); }
  std::string operator()(const P::NumbersDontMeet& v) const {
    return fmt::format("{}, corner {}: the measured numbers don't meet {}: {}.", v.room,
                       v.corner + 1, words::axis_word(v.axis), words::values(v.values));
  }
  std::string operator()(const P::SeveralStartPoints& v) const {
    return fmt::format("{}: its numbers count from more than one start point ({}).", v.room,
                       fmt::join(v.starts, ", "));
  }
  std::string operator()(const P::WallsCross& v) const {
    return fmt::format("{}: two walls cross ({} and {}).", v.room, wall_text(v.first),
                       wall_text(v.second));
  }
  std::string operator()(const P::NoFloorArea& v) const {
    return fmt::format("{}: it has no floor area.", v.room);
  }
  std::string operator()(const P::DoorTooWide& v) const {
    return fmt::format("{}, door {}: {} wide on a {} wall.", v.room, v.door + 1,
                       short_form(v.width), short_form(v.wall));
  }
  std::string operator()(const P::DoorsOverfillWall& v) const {
    return fmt::format("{}: the doors on {} add up to {}, more than the wall's {}.", v.room,
                       wall_text(v.wall), short_form(v.total), short_form(v.length));
  }
  // The inner sentence brings its own opening and full stop, so none is added here. Closet index 1
  // around a NoFloorArea for "Den" gives "Closet 2: Den: it has no floor area."
  std::string operator()(const P::InCloset& v) const {
    return fmt::format("Closet {}: {}", v.closet + 1, v.problem->words());
  }
  std::string operator()(const P::ClosetNoThickness& v) const {
    return fmt::format("{}, closet {}: no wall thickness written where it opens.", v.room,
                       v.closet + 1);
  }
  std::string operator()(const P::ClosetThicknessDiffers& v) const {
    std::string list;
    // Unlike words::values, this lists the thicknesses as they come, repeats included. For 72 and
    // 80 sixteenths it writes `4 1/2" or 5"`.
    for (std::size_t i = 0; i < v.thicknesses.size(); ++i) {
      if (i > 0) list += " or ";
      list += short_form(v.thicknesses[i]);
    }
    return fmt::format(
        "{}, closet {}: the wall it opens through is {} thick, depending on which number you "
        "take.",
        v.room, v.closet + 1, list);
  }
  std::string operator()(const P::ClosetAngledWall& v) const {
    return fmt::format(
        "{}, closet {}: it opens through an angled wall; only square walls are worked out.", v.room,
        v.closet + 1);
  }
  std::string operator()(const P::ClosetOverlapsRoom& v) const {
    return fmt::format("{}, closet {}: it overlaps the room.", v.room, v.closet + 1);
  }
  std::string operator()(const P::ClosetsOverlap& v) const {
    return fmt::format("{}, closets {} and {}: they overlap, so their floor would count twice.",
                       v.room, v.first + 1, v.second + 1);
  }
  std::string operator()(const P::ClosetSideMismatch& v) const {
    return fmt::format("{}, closet {}: its near side is at {}, but the wall puts it at {}.", v.room,
                       v.closet + 1, short_form(v.side_at), short_form(v.wall_at));
  }
  std::string operator()(const P::ClosetPastWall& v) const {
    return fmt::format("{}, closet {}: its opening runs past the end of the room's wall.", v.room,
                       v.closet + 1);
  }
  std::string operator()(const P::ClosetDoorPastCloset& v) const {
    return fmt::format("{}, closet {}: its door runs past the closet.", v.room, v.closet + 1);
  }
  std::string operator()(const P::DoorSideWrongAxis& v) const {
    return fmt::format("{}, closet {}: the door's {} side uses a number on the wrong axis.", v.room,
                       v.closet + 1, v.side);
  }
  std::string operator()(const P::DoorSideDoesntMeet& v) const {
    return fmt::format("{}: the door's {} side doesn't meet {}: {}.", v.room, v.side,
                       words::axis_word(v.axis), words::values(v.values));
  }
  std::string operator()(const P::EdgeOnAngledWall& v) const {
    return fmt::format("{}, door {}: a carpet edge on an angled wall isn't worked out yet.", v.room,
                       v.door + 1);
  }
  std::string operator()(const P::EdgeAlongWall& v) const {
    return fmt::format("{}, door {}: the carpet edge number runs along the wall, not across it.",
                       v.room, v.door + 1);
  }
  std::string operator()(const P::EdgeInsideRoom& v) const {
    return fmt::format(
        "{}, door {}: the carpet edge is inside the room; it must be on the wall or past it.",
        v.room, v.door + 1);
  }
  std::string operator()(const P::OnMarkNotOnWall& v) const {
    return fmt::format("{}: the on mark {} isn't on a whole wall.", v.room, v.mark);
  }
  std::string operator()(const P::ClosetKindNotRuled& v) const {
    return fmt::format(
        "{}, closet {}: neither bifold nor a door closet; how to draw it isn't ruled yet.", v.room,
        v.closet + 1);
  }
  // solve_with makes this kind for flights as well, with the flight's id where a room's key would
  // be, so the wording must suit both.
  std::string operator()(const P::TooBig& v) const {
    return fmt::format("{}: too big to work out.", v.room);
  }
};

}  // namespace

std::string Problem::words() const { return std::visit(Say{}, kind); }

std::string SolvedFlight::steps_words() const {
  // A top riser of zero or less is left out. The riser is written in the sheet form, not the short
  // one: 12 steps and 104 sixteenths give "12 steps + top riser 0'6 1/2".
  if (top_riser.v > 0) return fmt::format("{} steps + top riser {}", steps, top_riser.fmt_sheet());
  return fmt::format("{} steps", steps);
}

}  // namespace solve
