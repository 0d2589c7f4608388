/*
 * Runs the check over a whole job, and holds the passes for drawn rooms, the carpet layout and
 * changed numbers. validate joins five lists of findings in a fixed order: sheet, placement,
 * drawn, layout, overrides. The passes read a const Job, push a Problem for what they find and
 * mostly carry on, so one bad entry doesn't hide the findings after it. Sets local to a pass
 * remember the names met so far as views of text, so the job must not change while a pass runs.
 * The two DrawnRoom members give one room's findings alone, and validate_drawn builds on the same
 * pair.
 */
#include <fmt/core.h>

#include <unordered_set>
#include <utility>

#include "job/checks.hpp"
#include "job/overrides.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"
#include "units/length.hpp"
#include "units/text.hpp"

namespace job {

namespace {

using P = Problem;

// Takes the second list by value so its elements can be moved out, which spares copying the texts
// inside each finding. Order is kept: the new findings go behind those already in out.
void append(std::vector<Problem>& out, std::vector<Problem> more) {
  out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

bool has(const std::vector<std::string>& list, std::string_view text) {
  for (const std::string& entry : list) {
    if (entry == text) return true;
  }
  return false;
}

// A drawn corner's two texts in the signed form, each failure kind 36 with "<prefix> x|y".
void drawn_corner(const CornerText& corner, const std::string& prefix, std::vector<Problem>& out) {
  // Both texts are tried even when the first fails, so one corner can add two findings, x before
  // y.
  for (std::size_t k = 0; k < 2; ++k) {
    if (auto read = parse_signed(corner[k]); !read) {
      out.push_back(P{P::DrawnBadLength{fmt::format("{} {}", prefix, k == 0 ? "x" : "y"), corner[k],
                                        read.error()}});
    }
  }
}

// A strict length of a drawn room, kind 36 on failure.
std::optional<units::Length> drawn_length(std::string label, const std::string& text,
                                          std::vector<Problem>& out) {
  // The value goes back for callers that test it further, as drawn_problems does with a tread; the
  // other callers drop it and want just the finding.
  auto read = units::Length::from_str(text);
  if (read) return *read;
  out.push_back(P{P::DrawnBadLength{std::move(label), text, read.error()}});
  return std::nullopt;
}

// The lookup goes by a room's key, which is its id when it has one: a room with id R1 and name
// Living isn't found as Living, but a room with no id and the name Den is found as Den.
bool is_measured_key(const Job& job, std::string_view key) {
  return job.room_index(key).has_value();
}

// A roll width: readable, and from 2'3 to 30'0.
void check_roll(const std::string& label, const std::string& text, std::vector<Problem>& out) {
  auto roll = units::Length::from_str(text);
  // The range is tested on a readable roll alone, so one text gives one finding at most. Both ends
  // are allowed. At 16 units to the inch 2'3 is 432 and passes, while 2'2 15/16 is 431 and is
  // reported.
  if (!roll) {
    out.push_back(P{P::LayoutBadLength{label, text, roll.error()}});
  } else if (roll->v < least_roll || roll->v > most_roll) {
    out.push_back(P{P::RollOutOfRange{*roll}});
  }
}

void check_repeat(const std::string& product, std::string_view which, const std::string& text,
                  std::vector<Problem>& out) {
  auto repeat = parse_repeat(text);
  // Zero is refused, and 2304 is the largest repeat let through, which is 12'0 at 192 units to the
  // foot: 12'0 1/16 reads as 2305 and is reported.
  if (!repeat) {
    out.push_back(
        P{P::LayoutBadLength{fmt::format("{} {} repeat", product, which), text, repeat.error()}});
  } else if (repeat->v <= 0 || repeat->v > 2304) {
    out.push_back(P{P::RepeatOutOfRange{product, std::string(which), *repeat}});
  }
}

// An empty split holds, and so does a single step of 1 or more. Two steps must rise strictly: 2, 5
// holds and 3, 3 doesn't.
bool split_holds(const std::vector<std::uint32_t>& split) {
  if (split.size() > 2) return false;
  for (std::uint32_t step : split) {
    // The top bound is one below the largest uint32_t, so adding 1 to an accepted step can't wrap.
    if (step < 1 || step > 4294967294u) return false;
  }
  // The size test comes first because split[0] and split[1] both exist only when there are two
  // steps.
  return split.size() < 2 || split[0] < split[1];
}

}  // namespace

// Drawn rooms are looked up first, so when a drawn and a measured room share a name the drawn
// one's count is given. A room with no corners gives 0, which callers must keep apart from
// nullopt, the answer for a name that is in neither list.
std::optional<std::size_t> corners_of(const Job& job, std::string_view name) {
  if (auto i = job.drawn_index(name)) return (*job.drawn)[*i].corners.size();
  if (auto at = job.room_index(name))
    return job.sections[at->first].rooms[at->second].corners.size();
  return std::nullopt;
}

std::vector<Problem> drawn_problems(const DrawnRoom& room) {
  std::vector<Problem> out;
  // Too few corners doesn't end the check; the texts of the corners that are there are still read
  // below.
  if (room.corners.size() < 3)
    out.push_back(P{P::TooFewDrawnCorners{room.id, room.corners.size()}});
  for (std::size_t i = 0; i < room.corners.size(); ++i) {
    drawn_corner(room.corners[i], fmt::format("drawn {} corner {}", room.id, i), out);
  }
  if (room.holes) {
    for (std::size_t h = 0; h < room.holes->size(); ++h) {
      const auto& hole = (*room.holes)[h];
      // A hole with an empty corner list is reported here with 0 corners, and the loop after it
      // then has nothing to read.
      if (hole.size() < 3) out.push_back(P{P::TooFewHoleCorners{room.id, h, hole.size()}});
      for (std::size_t i = 0; i < hole.size(); ++i) {
        drawn_corner(hole[i], fmt::format("drawn {} hole {} corner {}", room.id, h, i), out);
      }
    }
  }
  if (room.flight) {
    const DrawnFlight& flight = *room.flight;
    if (flight.steps == 0) out.push_back(P{P::DrawnFlightNoSteps{room.id}});
    if (flight.steps > most_steps)
      out.push_back(P{P::DrawnFlightTooManySteps{room.id, flight.steps}});
    // The tread is kept because its depth is tested further down; the riser lengths just have to
    // be readable.
    const auto tread =
        drawn_length(fmt::format("drawn {} flight tread", room.id), flight.tread, out);
    drawn_length(fmt::format("drawn {} flight riser", room.id), flight.riser, out);
    if (flight.top_riser) {
      drawn_length(fmt::format("drawn {} flight top_riser", room.id), *flight.top_riser, out);
    }
    // An unreadable tread has its finding already, so it gets no second one for depth. As this
    // comes after the riser, a flight with tread 0'0 and riser x lists the riser first and the
    // missing depth second.
    if (tread && tread->v <= 0) out.push_back(P{P::NoTreadDepth{room.id}});
  }
  return out;
}

std::vector<Problem> drawn_door_problems(const DrawnRoom& room) {
  std::vector<Problem> out;
  if (!room.doors) return out;
  const std::size_t n = room.corners.size();
  for (std::size_t d = 0; d < room.doors->size(); ++d) {
    const DrawnDoor& door = (*room.doors)[d];
    // A room has as many walls as corners, counted from 0, so with 2 corners wall 2 is the first
    // that doesn't exist. The door's lengths are read even then.
    if (door.wall >= n) {
      out.push_back(P{P::DoorOnMissingWall{room.id, d, n, static_cast<std::size_t>(door.wall)}});
    }
    drawn_length(fmt::format("drawn {} door {} from_corner", room.id, d), door.from_corner, out);
    drawn_length(fmt::format("drawn {} door {} width", room.id, d), door.width, out);
  }
  return out;
}

// Both members forward to the free functions, so a room asked on its own gives the same findings
// as it does within validate_drawn.
std::vector<Problem> DrawnRoom::problems() const { return drawn_problems(*this); }
std::vector<Problem> DrawnRoom::door_problems() const { return drawn_door_problems(*this); }

// The numbered steps fix the order of the findings, and some depend on earlier ones: the names
// gathered in step 1 are what drawn rooms and merges are compared with. Repeats are found by
// inserting into a set, where a failed insert means the name was there already.
std::vector<Problem> validate_drawn(const Job& job) {
  std::vector<Problem> out;

  // 1. Names in use: every measured room's key.
  std::unordered_set<std::string_view> names;
  for (const Section& section : job.sections) {
    // The insert's result is dropped, so two measured rooms of one name raise nothing here;
    // validate_sections reports repeated room ids.
    for (const Room& room : section.rooms) names.insert(room_key(room));
  }

  // 2. Drawn rooms.
  if (job.drawn) {
    for (const DrawnRoom& room : *job.drawn) {
      // A clash with a measured room, an earlier drawn room or both gives one finding, and the
      // room's own checks still run.
      if (!names.insert(room.id).second) out.push_back(P{P::RoomNamedTwice{room.id}});
      append(out, room.problems());
      append(out, room.door_problems());
    }
  }

  // 3. Merges.
  std::unordered_set<std::string_view> merged;
  if (job.merges) {
    for (const Merge& merge : *job.merges) {
      // Merges share the set with the rooms, so a merge called D1 clashes with a drawn room D1.
      if (!names.insert(merge.id).second) out.push_back(P{P::RoomNamedTwice{merge.id}});
      for (const std::string& part : merge.parts) {
        if (job.drawn_index(part) || is_measured_key(job, part)) {
          // The set spans all merges, so a part counts as repeated whether it comes back in a
          // later merge or within the same one.
          if (!merged.insert(part).second) out.push_back(P{P::PartInTwoMerges{merge.id, part}});
        } else {
          out.push_back(P{P::MissingMergePart{merge.id, part}});
        }
      }
      if (merge.start) {
        const MergeStart& start = *merge.start;
        // A part outside this merge is reported without looking at its corner. A part that is
        // listed but isn't in the job gets no corner finding either, since corners_of gives
        // nullopt and it was reported among the parts above.
        if (!has(merge.parts, start.part)) {
          out.push_back(P{P::MergeStartNotPart{merge.id, start.part}});
        } else if (auto n = corners_of(job, start.part); n && start.corner >= *n) {
          out.push_back(P{P::MergeStartOutOfRange{merge.id, static_cast<std::size_t>(start.corner),
                                                  start.part, *n}});
        }
      }
    }
  }

  // 4. Start corners.
  if (job.starts) {
    std::unordered_set<std::string_view> started;
    for (const Start& start : *job.starts) {
      const auto n = corners_of(job, start.room);
      // Nothing below can be judged without a corner count. Leaving before the insert also means
      // that an unknown room named twice is reported as missing twice, not as set twice.
      if (!n) {
        out.push_back(P{P::MissingStartRoom{start.room}});
        continue;
      }
      if (!started.insert(start.room).second) out.push_back(P{P::StartSetTwice{start.room}});
      // Corners count from 0, so with 4 corners 3 is the last one allowed. A repeated start has
      // its corner tested too.
      if (start.corner >= *n) {
        out.push_back(
            P{P::StartCornerOutOfRange{start.room, static_cast<std::size_t>(start.corner), *n}});
      }
      // What follows concerns starts outside the room. Entries without a box corner, and rooms
      // that belong to a merge, are done here.
      if (!start.box_corner || job.merge_of(start.room) != nullptr) continue;
      if (auto i = job.drawn_index(start.room)) {
        // A drawn room may have an outside start unless it is a flight. The last field tells the
        // two findings apart: false for drawn stairs, true for a measured room.
        if ((*job.drawn)[*i].flight) {
          out.push_back(
              P{P::StartOutsideRoom{start.room, static_cast<std::size_t>(start.corner), false}});
        }
      } else {
        out.push_back(
            P{P::StartOutsideRoom{start.room, static_cast<std::size_t>(start.corner), true}});
      }
    }
  }

  // 5. Locked rooms.
  if (job.locked) {
    std::unordered_set<std::string_view> locked;
    for (const std::string& name : *job.locked) {
      // Existence is tested first, so an unknown name listed twice gives the missing finding
      // twice. Drawn and measured rooms both count; merges aren't looked up.
      if (!corners_of(job, name)) {
        out.push_back(P{P::MissingLockedRoom{name}});
      } else if (!locked.insert(name).second) {
        out.push_back(P{P::LockedTwice{name}});
      }
    }
  }

  // 6. Measured rooms marked as redrawn.
  if (job.baked) {
    std::unordered_set<std::string_view> redrawn;
    for (const std::string& name : *job.baked) {
      // Just measured rooms can be listed here, so the name of a drawn room is reported as missing
      // unless a measured room has that key as well.
      if (!is_measured_key(job, name)) {
        out.push_back(P{P::MissingRedrawnRoom{name}});
      } else if (!redrawn.insert(name).second) {
        out.push_back(P{P::RedrawnTwice{name}});
      }
    }
  }

  // 7. Merge parts that were redrawn or are stairs.
  if (job.merges) {
    for (const Merge& merge : *job.merges) {
      // Repeats aren't filtered in this step: a part that stands twice in one merge gives its
      // finding twice. For each merge the redrawn parts come before the stairs.
      if (job.baked && !job.baked->empty()) {
        for (const std::string& part : merge.parts) {
          if (has(*job.baked, part)) out.push_back(P{P::RedrawnMergePart{merge.id, part}});
        }
      }
      if (job.drawn && !job.drawn->empty()) {
        for (const std::string& part : merge.parts) {
          if (job.is_flight(part)) out.push_back(P{P::StairsMerged{merge.id, part}});
        }
      }
    }
  }

  // 8. Drawn rooms named like a measured flight.
  if (job.drawn) {
    // Flight ids are gathered from every section before any drawn room is compared, so it doesn't
    // matter which section holds the flight.
    std::unordered_set<std::string_view> flights;
    for (const Section& section : job.sections) {
      if (!section.flights) continue;
      for (const Flight& flight : *section.flights) flights.insert(flight.id);
    }
    for (const DrawnRoom& room : *job.drawn) {
      if (flights.contains(room.id)) out.push_back(P{P::RoomAndFlightName{room.id}});
    }
  }
  return out;
}

// Entries in a layout are matched by product name and room name, but the room names aren't looked
// up in the job, so an entry for an unknown room raises nothing for that.
std::vector<Problem> validate_layout(const Job& job) {
  std::vector<Problem> out;
  if (!job.layout) return out;
  const Layout& layout = *job.layout;

  if (layout.roll) check_roll("layout roll", *layout.roll, out);

  for (std::size_t p = 0; p < layout.products.size(); ++p) {
    const Product& product = layout.products[p];
    // A name that is blank once trimmed is no name, as everywhere products are named.
    const std::string label = product.named() ? *product.name : fmt::format("Product {}", p + 1);
    if (product.roll) check_roll(fmt::format("{} roll", label), *product.roll, out);
    if (product.width_repeat) check_repeat(label, "width", *product.width_repeat, out);
    if (product.length_repeat) check_repeat(label, "length", *product.length_repeat, out);
    // This asks whether a length repeat was given, not whether it can be used: one that is out of
    // range has its own finding and doesn't add this one.
    if (product.match && *product.match != Match::none && !product.length_repeat) {
      out.push_back(P{P::MatchWithoutRepeat{label}});
    }
    if (product.box_sf && !parse_box_sf(*product.box_sf)) {
      out.push_back(P{P::BadBoxSf{label, *product.box_sf}});
    }
    if (product.waste) {
      const auto tenths = settings::parse_tenths(*product.waste);
      // The percent is compared in tenths, so 1000 stands for 100: "100" passes and "100.1", which
      // is 1001, is reported.
      if (!tenths || *tenths > 1000) out.push_back(P{P::BadWaste{label, *product.waste}});
    }
  }

  // Room entries naming a product the layout doesn't have; names compared trimmed.
  for (const RoomLayout& entry : layout.rooms) {
    if (!entry.product) continue;
    const std::string_view wanted = units::text::trim(*entry.product);
    // A product of white space counts as none chosen, so there is nothing to look for.
    if (wanted.empty()) continue;
    bool found = false;
    for (const Product& product : layout.products) {
      if (product.name && units::text::trim(*product.name) == wanted) found = true;
    }
    if (!found) out.push_back(P{P::MissingProduct{entry.room, std::string(wanted)}});
  }

  std::unordered_set<std::string_view> rooms;
  for (const RoomLayout& entry : layout.rooms) {
    // A second entry for a room is reported and then checked in full like the first.
    if (!rooms.insert(entry.room).second) out.push_back(P{P::LayoutEntryTwice{entry.room}});
    if (entry.shift) {
      // A shift may be negative, so it takes the signed form. At 16 units to the inch -1'0 is -192
      // and leaves no remainder, while 0'0 1/2 is 8 and is reported.
      auto shift = parse_signed(*entry.shift);
      if (!shift) {
        out.push_back(P{P::LayoutBadLength{fmt::format("layout room {} shift", entry.room),
                                           *entry.shift, shift.error()}});
      } else if (shift->v % 16 != 0) {
        out.push_back(P{P::NotWholeInches{entry.room, *shift}});
      }
    }
    if (entry.split && !split_holds(*entry.split))
      out.push_back(P{P::BadSplit{entry.room, *entry.split}});
    // Made anew for each entry, so the same piece in two entries of one room isn't a repeat.
    std::unordered_set<std::uint64_t> pieces;
    for (const FillEdit& fill : entry.fills) {
      const auto piece = static_cast<std::size_t>(fill.piece);
      if (!pieces.insert(fill.piece).second) out.push_back(P{P::FillSetTwice{entry.room, piece}});
      if (fill.count < 1 || fill.count > 5) {
        out.push_back(P{P::BadFillCount{entry.room, piece, static_cast<std::size_t>(fill.count)}});
      }
      for (const std::string& at : fill.at) {
        // Unlike the shift, a position is read with the strict form.
        auto position = units::Length::from_str(at);
        if (!position) {
          out.push_back(
              P{P::LayoutBadLength{fmt::format("layout room {} fill {} at", entry.room, fill.piece),
                                   at, position.error()}});
        } else if (position->v % 16 != 0) {
          out.push_back(P{P::NotWholeInches{entry.room, *position}});
        }
      }
    }
  }
  return out;
}

std::vector<Problem> validate_overrides(const Job& job) {
  std::vector<Problem> out;
  if (!job.overrides) return out;
  // The standard library has no hash for a pair, so the set needs this one. Multiplying the first
  // half by 31 keeps a pair and its swapped twin from hashing alike as a rule; equality still
  // decides.
  struct PairHash {
    std::size_t operator()(const std::pair<std::string_view, std::string_view>& p) const {
      return std::hash<std::string_view>{}(p.first) * 31 + std::hash<std::string_view>{}(p.second);
    }
  };
  std::unordered_set<std::pair<std::string_view, std::string_view>, PairHash> seen;
  for (const Override& entry : *job.overrides) {
    bool found = false;
    // Sections that share an id are all looked at.
    for (const Section& section : job.sections) {
      if (section.id != entry.section) continue;
      for (const Mark& mark : section.marks) {
        if (mark.id == entry.mark) found = true;
      }
    }
    // The order of the branches matters: an entry gets one finding at most, unknown marks never
    // enter the set, and a repeat's value isn't read. A first entry with a bad value has taken its
    // place in the set, so a later one for the same mark is still a repeat.
    if (!found) {
      out.push_back(P{P::MissingOverrideMark{entry.mark, entry.section}});
    } else if (!seen.emplace(entry.section, entry.mark).second) {
      out.push_back(P{P::OverrideTwice{entry.mark, entry.section}});
    } else if (auto value = units::Length::from_str(entry.value); !value) {
      out.push_back(P{P::OverrideBadLength{entry.mark, entry.value, value.error(), entry.section}});
    }
  }
  return out;
}

std::vector<Problem> validate_sheet(const Job& job) { return validate_sections(job.sections); }

std::vector<Problem> validate(const Job& job) {
  // The order of these calls is the order of the findings, and checks_test.cpp compares whole
  // lists.
  std::vector<Problem> out = validate_sheet(job);
  append(out, validate_placement(job));
  append(out, validate_drawn(job));
  append(out, validate_layout(job));
  append(out, validate_overrides(job));
  return out;
}

}  // namespace job
