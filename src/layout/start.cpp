/*
 * Turns a plan, its solved flights and a layout record into the parallel lists of a `Start`.
 * `prepare` settles the settings first, sorts the plan's rooms into measured stairs, drawn stairs
 * and ordinary rooms, lays the ordinary rooms in parallel, then appends the results on the calling
 * thread so that numbering stays fixed. `starts` runs it with grid shifting on and, if an item has
 * its own grid on patterned carpet, again with shifting off, keeping the second result when its
 * lays differ. `alone` and `zero_class` decide whose grid counts as own, and `on_its_own` supplies
 * the ranks by which an edge-aligned variant is judged.
 */
#include "layout/start.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "layout/flights.hpp"
#include "layout/outlines.hpp"
#include "layout/parallel.hpp"
#include "layout/pick.hpp"
#include "layout/tries.hpp"
#include "plan/floors.hpp"

namespace layout {

Free::Free() = default;
Free::Free(const Free&) = default;
Free::Free(Free&&) noexcept = default;
Free& Free::operator=(const Free&) = default;
Free& Free::operator=(Free&&) noexcept = default;
Free::~Free() = default;
// Compares member by member, so a field added to `Free` joins the comparison without a change
// here.
bool operator==(const Free&, const Free&) = default;

Start::Start() = default;
Start::Start(const Start&) = default;
Start::Start(Start&&) noexcept = default;
Start& Start::operator=(const Start&) = default;
Start& Start::operator=(Start&&) noexcept = default;
Start::~Start() = default;
bool operator==(const Start&, const Start&) = default;

namespace {

job::Axis other(job::Axis way) { return way == job::Axis::x ? job::Axis::y : job::Axis::x; }

// The sorted cut signatures of a lay: two lays with equal lists cut the same pieces.
std::vector<std::vector<std::int64_t>> cut_list(const RoomLay& room) {
  // Repeated signatures stay in the list, so a lay with two equal pieces doesn't match one that
  // has a single such piece.
  std::vector<std::vector<std::int64_t>> cuts = cuts_of(room);
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

// Of a room's plain lay measuring `a` alone and its edge-aligned variant measuring `b`, whether
// the variant is the one the seam-pay rule picks: against the fewer-seams one (the shorter roll
// on equal seams, the plain one on a full tie), the shorter roll of those that qualify wins, then
// fewer seams, then the plain lay.
bool variant_wins(Rank a, Rank b, std::uint16_t pay) {
  // Say the plain lay has 2 seams on a roll of 30 and the variant 1 seam on 34. The variant is the
  // reference, having fewer seams. If `pays` accepts the plain lay against it, both qualify and
  // the shorter roll, 30, keeps the plain lay; if not, the variant wins.
  const bool b_ref = b.seams < a.seams || (b.seams == a.seams && b.roll < a.roll);
  const Rank ref = b_ref ? b : a;
  const bool a_ok = a == ref || pays(a, ref, pay);
  const bool b_ok = b == ref || pays(b, ref, pay);
  // A variant that fails here isn't the reference, so the plain lay is, and it qualifies by being
  // equal to itself.
  if (!b_ok) return false;
  if (!a_ok) return true;
  return b.roll < a.roll || (b.roll == a.roll && b.seams < a.seams);
}

// The lines a stair item is split along: the outline's first edge, the steps between, and the
// outline's third edge turned to run the same way; none for an outline of fewer than four points.
std::vector<Seam> stair_lines(const plan::RoomShape& room) {
  std::vector<Seam> lines;
  // Points 0 to 3 are read below, so a shorter outline has to leave here.
  if (room.outline.size() < 4 || !room.flight) return lines;
  lines.push_back({room.outline[0], room.outline[1]});
  for (const auto& [a, b] : room.flight->lines) lines.push_back({a, b});
  // With corners (0,0), (4,0), (4,9), (0,9) the first line runs (0,0) to (4,0). Taking point 3
  // before point 2 gives (0,9) to (4,9), the same direction.
  lines.push_back({room.outline[3], room.outline[2]});
  return lines;
}

// A flight drawn upright runs its strips down the plan.
job::Axis flight_way(const plan::RoomShape& room) {
  // A room without a flight gets y as well.
  return room.flight && !room.flight->vertical ? job::Axis::x : job::Axis::y;
}

std::optional<FlightOutline> stair_floor(const plan::RoomShape& room) {
  std::vector<geom::Shape> floor = plan::merge::room_geom(room);
  // Only the first merged shape becomes the outline; with no shape at all the flight pieces are
  // built without one.
  if (floor.empty()) return std::nullopt;
  return FlightOutline{std::move(floor.front()), room.label_at};
}

// A stair item in its place at the end of the set-up, with nothing to vary.
void append_stair(Start& start, RoomLay item) {
  // Read before the push below, so the number is the item's position counted from 1.
  item.number = start.rooms.size() + 1;
  item.why = Why::Stairs;
  start.rooms.push_back(std::move(item));
  // The per-item lists share one index with `rooms`, so each gets an entry here even though a
  // stair has nothing to put in it. Skipping one would shift the entries of the items after it.
  start.furniture.emplace_back();
  start.aligned_lays.emplace_back();
  start.aligned_ways.emplace_back();
  start.pattern_shift.push_back(false);
}

using Place = std::pair<std::size_t, std::size_t>;

// A plan room set aside for a later pass of `prepare`; `room` points into the caller's plan and is
// used only during that call.
struct Aside {
  Place place;
  const plan::RoomShape* room = nullptr;
};

}  // namespace

Rank on_its_own(const RoomLay& room, const Settings& settings) {
  // The same flag goes into the packing and into `finish`, so the two tries are compared on equal
  // terms.
  const bool share = room.why == Why::Stairs;
  const Packing packing{true, share};
  const std::vector<Try> tries = {
      {packed({room}, settings, packing), packing},
      {finish({room}, settings, true, share, 0, std::nullopt, false), packing},
  };
  const Try* chosen = pick(tries, settings.seam_pay);
  // If neither the plain lay nor its variant gives a try, both get this same rank, and `prepare`
  // doesn't count the variant's way as paying.
  if (!chosen) return {Length{std::numeric_limits<std::int64_t>::max()}, 0};
  return rank_of(chosen->first);
}

Start prepare(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
              const std::optional<job::Layout>& layout, const job::settings::Values& values,
              bool shift_own, std::size_t threads, const Start* before,
              const std::optional<job::Layout>* before_layout) {
  std::vector<const solve::SolvedFlight*> carpeted;
  for (const solve::SolvedFlight& f : flights) {
    if (job::room_carpet(layout, f.id)) carpeted.push_back(&f);
  }

  bool any_room = false;
  // A carpeted solved flight counts as a stair even when the plan has no stair room for it.
  bool any_stair = !carpeted.empty();
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& r : g.rooms) {
      if (!job::room_carpet(layout, r.id)) continue;
      (r.flight ? any_stair : any_room) = true;
    }
  }

  Start start;
  // With nothing carpeted both flags are false, so an empty job isn't a job of stairs. This must
  // be known before the settings are made, because they depend on it.
  start.stairs_only = !any_room && any_stair;
  start.settings = Settings::for_job_with(layout, start.stairs_only, values);
  const Settings& settings = start.settings;
  const bool patterned = settings.repeat.v > 0;

  // Besides answering, this records in `start.own_pattern` that an own grid met patterned carpet.
  // It writes to `start`, so it is called from the calling thread and not from the parallel pass.
  const auto own_grid = [&](const plan::RoomShape& room) {
    const bool own = (layout && layout->room_grid(room.id)) || alone(plan, layout, room.id);
    if (own && patterned) start.own_pattern = true;
    return own;
  };

  std::vector<Aside> measured;
  std::vector<Aside> drawn;
  std::vector<Aside> laid;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const std::vector<plan::RoomShape>& group_rooms = plan.groups[g].rooms;
    for (std::size_t i = 0; i < group_rooms.size(); ++i) {
      const plan::RoomShape& room = group_rooms[i];
      // A flight room with no `measured_by` is the plan's side of a solved flight. It is kept
      // before the carpet test because `carpeted` has already been filtered; here it only lends
      // its place, label and outline, looked up by id.
      if (room.flight && !room.measured_by) {
        measured.push_back({{g, i}, &room});
        continue;
      }
      if (!job::room_carpet(layout, room.id)) continue;
      (room.flight ? drawn : laid).push_back({{g, i}, &room});
    }
  }

  // The rooms are laid side by side, each on its own: its number is its place in the list.
  struct Laid {
    GridStart grid;
    RoomLay main;
    std::optional<RoomLay> other;
    std::vector<RoomLay> aligned_lays;
    // Holds only the ways whose variant wins, so it can be shorter than `aligned_lays` and its
    // positions don't match that list.
    std::vector<job::Axis> aligned_ways;
  };
  // Grids are settled here, before the parallel pass. The pointers lead into `laid`, which must
  // not grow from now on, since a room's number is worked out from its address there.
  std::vector<std::pair<const Aside*, GridStart>> asked;
  asked.reserve(laid.size());
  for (const Aside& a : laid) {
    const std::size_t g = a.place.first;
    asked.emplace_back(
        &a, GridStart{group_zero(plan, g).value_or(plan.origin), own_grid(*a.room), shift_own});
  }
  // What a room was laid as in `before`, found by its number; none when anything it is laid from
  // differs there.
  std::vector<const RoomLay*> other_before;
  // The lists of `before` also hold its stairs, so they may be longer than `laid`; they must not
  // be shorter, because they are indexed by `k`. Different settings rule out reuse for all rooms
  // at once.
  const bool reuse = before != nullptr && before_layout != nullptr &&
                     before->settings == settings && before->rooms.size() >= laid.size() &&
                     before->aligned_lays.size() >= laid.size() &&
                     before->aligned_ways.size() >= laid.size();
  if (reuse) {
    other_before.assign(laid.size(), nullptr);
    for (const Free& f : before->frees)
      if (f.index < laid.size()) other_before[f.index] = &f.laid;
  }
  const auto laid_before = [&](const auto& one, std::size_t k) -> std::optional<Laid> {
    if (!reuse) return std::nullopt;
    const plan::RoomShape& room = *one.first->room;
    const job::RoomLayout* now = layout ? layout->room(room.id) : nullptr;
    const job::RoomLayout* then = *before_layout ? (*before_layout)->room(room.id) : nullptr;
    // An entry that exists in just one of the records counts as a change, even if it holds nothing
    // but defaults.
    if ((now == nullptr) != (then == nullptr) || (now != nullptr && *now != *then))
      return std::nullopt;
    // Ownership is worked out again from the old record because another room can change it. If
    // Hall is the only room sharing Den's class and product, taking Hall's carpet off makes Den's
    // grid its own, though Den's entry is untouched.
    const bool own_then = (*before_layout && (*before_layout)->room_grid(room.id)) ||
                          alone(plan, *before_layout, room.id);
    // The same room must sit at the same position, since the stored lay carries its number. When
    // one room loses its carpet, the rooms after it move up a place and are laid again.
    if (before->rooms[k].room != room.id || own_then != one.second.own) return std::nullopt;
    Laid out{one.second, before->rooms[k], std::nullopt, before->aligned_lays[k],
             before->aligned_ways[k]};
    if (other_before[k] != nullptr) out.other = *other_before[k];
    return out;
  };
  std::vector<Laid> lays = in_parallel(asked, threads, [&](const auto& one) {
    const plan::RoomShape& room = *one.first->room;
    const std::size_t number = static_cast<std::size_t>(one.first - laid.data()) + 1;
    if (std::optional<Laid> same = laid_before(one, number - 1)) return std::move(*same);
    const auto lay = [&](std::optional<job::Axis> way, bool aligned) {
      return lay_room(room, one.first->place, number, settings, layout, one.second, way, aligned);
    };
    Laid out{one.second, lay(std::nullopt, false), std::nullopt, {}, {}};
    std::vector<const RoomLay*> candidates = {&out.main};
    const job::RoomLayout* entry = layout ? layout->room(room.id) : nullptr;
    // A room held the way the program would pick still reports `Why::Best`, so the entry has to be
    // checked too.
    if (out.main.why == Why::Best && !(entry && entry->lay)) {
      out.other = lay(other(out.main.way), false);
      candidates.push_back(&*out.other);
    }
    if (shift_own) {
      for (const RoomLay* c : candidates) {
        RoomLay variant = lay(c->way, true);
        // The variant must have kept the way asked for and really moved the strips, or it adds
        // nothing to the lay it came from.
        if (variant.way != c->way || variant.strips == c->strips) continue;
        // Moved strips can still cut the same pieces, as when a wide and a narrow strip swap
        // sides.
        if (cut_list(variant) == cut_list(*c)) continue;
        const Rank plain = on_its_own(*c, settings);
        const Rank edge = on_its_own(variant, settings);
        // The variant is kept in `aligned_lays` whether it wins or not; winning only adds its way
        // to `aligned_ways`.
        if (plain != edge && variant_wins(plain, edge, settings.seam_pay)) {
          out.aligned_ways.push_back(variant.way);
        }
        out.aligned_lays.push_back(std::move(variant));
      }
    }
    return out;
  });

  for (std::size_t k = 0; k < laid.size(); ++k) {
    const plan::RoomShape& room = *laid[k].room;
    Laid& one = lays[k];
    if (one.other) {
      Free free;
      free.laid = std::move(*one.other);
      free.pattern = one.grid;
      free.room = room;
      // Taken before the main lay is pushed below, so it is the position that lay is about to get.
      free.index = start.rooms.size();
      free.place = laid[k].place;
      start.frees.push_back(std::move(free));
    }
    std::vector<furnish::Box> boxes;
    for (const plan::furniture::FurnitureShape& f : room.furniture) {
      boxes.push_back({f.min, f.max});
    }
    start.rooms.push_back(std::move(one.main));
    start.furniture.push_back(std::move(boxes));
    start.aligned_lays.push_back(std::move(one.aligned_lays));
    start.aligned_ways.push_back(std::move(one.aligned_ways));
    start.pattern_shift.push_back(one.grid.own && shift_own && patterned);
  }

  for (const solve::SolvedFlight* f : carpeted) {
    const auto at = std::find_if(measured.begin(), measured.end(),
                                 [&](const Aside& a) { return a.room->id == f->id; });
    // Without a stair room the flight still becomes an item, with no place, label, lines or
    // outline, and its way falls back to y.
    const plan::RoomShape* room = at != measured.end() ? at->room : nullptr;
    RoomLay item;
    item.room = item.name = f->id;
    if (room) item.at = at->place;
    item.checks = too_wide(f->id, f->width, room ? std::optional(room->label_at) : std::nullopt,
                           settings.width, settings.values.trim);
    item.flight = flight_lay(*f, f->id, layout, room ? stair_lines(*room) : std::vector<Seam>{});
    item.way = item.best = room ? flight_way(*room) : job::Axis::y;
    // `number` and `why` are set before the item goes to `build_flight_pieces`; `append_stair`
    // then sets the same values again.
    item.number = start.rooms.size() + 1;
    item.why = Why::Stairs;
    build_flight_pieces(item, room ? stair_floor(*room) : std::nullopt, f->width, settings);
    append_stair(start, std::move(item));
  }

  for (const Aside& d : drawn) {
    const plan::RoomShape& room = *d.room;
    // Called only for its mark on `start.own_pattern`; the answer isn't needed for a stair.
    own_grid(room);
    const solve::SolvedFlight& f = room.flight->solved;
    RoomLay item;
    item.room = room.id;
    item.name = room.name;
    item.at = d.place;
    item.checks = too_wide(room.name, f.width, room.label_at, settings.width, settings.values.trim);
    item.flight = flight_lay(f, room.id, layout, stair_lines(room));
    item.way = item.best = flight_way(room);
    item.number = start.rooms.size() + 1;
    item.why = Why::Stairs;
    build_flight_pieces(item, stair_floor(room), f.width, settings);
    append_stair(start, std::move(item));
  }
  return start;
}

Starts starts(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
              const std::optional<job::Layout>& layout, const job::settings::Values& values,
              std::size_t threads, const std::optional<LaidBefore>& before) {
  Starts out{prepare(plan, flights, layout, values, true, threads,
                     before ? &before->starts.main : nullptr, before ? &before->layout : nullptr),
             std::nullopt};
  if (!out.main.own_pattern) return out;
  // The second set-up of `before` is kept only where it differs from its main one.
  const bool second_before = before && before->starts.second;
  // If the earlier pair had no second set-up, null is passed and this one is laid from scratch.
  // The earlier main set-up can't stand in, as it was made with the other `shift_own`.
  Start second = prepare(plan, flights, layout, values, false, threads,
                         second_before ? &*before->starts.second : nullptr,
                         second_before ? &before->layout : nullptr);
  // The shorter length keeps `std::equal` inside both lists.
  const std::size_t frees = std::min(out.main.frees.size(), second.frees.size());
  // Only the main and other-way lays are compared. The aligned variants and `pattern_shift` depend
  // on `shift_own` itself, so comparing them would report a difference even where the lays agree.
  const bool same =
      second.rooms == out.main.rooms &&
      std::equal(second.frees.begin(), second.frees.begin() + frees, out.main.frees.begin(),
                 [](const Free& a, const Free& b) { return a.laid == b.laid; });
  if (!same) out.second = std::move(second);
  return out;
}

std::optional<std::size_t> zero_class(const plan::Plan& plan, std::size_t group) {
  if (group >= plan.groups.size()) return std::nullopt;
  const plan::Group& own = plan.groups[group];
  if (own.kind.tag != plan::GroupKind::Tag::Free) return std::nullopt;
  // If groups 0, 1 and 2 share a section and id and group 0 has its zero hidden, all three get
  // class 1. If all were hidden, each would fall through to its own index.
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const plan::Group& other = plan.groups[g];
    if (other.section == own.section && other.id == own.id && !other.zero_hidden) return g;
  }
  return group;
}

bool alone(const plan::Plan& plan, const std::optional<job::Layout>& layout,
           std::string_view name) {
  std::optional<std::size_t> at;
  for (std::size_t g = 0; g < plan.groups.size() && !at; ++g) {
    const auto& rooms = plan.groups[g].rooms;
    if (std::any_of(rooms.begin(), rooms.end(),
                    [&](const plan::RoomShape& r) { return r.id == name; })) {
      at = g;
    }
  }
  if (!at) return false;
  const std::optional<std::size_t> cls = zero_class(plan, *at);
  const auto product = [&](std::string_view id) -> std::optional<std::size_t> {
    return layout ? layout->room_product_index(id) : std::nullopt;
  };
  const std::optional<std::size_t> own = product(name);
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    // Two empty classes compare equal, so groups placed from the plan's origin count as sharing
    // one.
    if (zero_class(plan, g) != cls) continue;
    for (const plan::RoomShape& r : plan.groups[g].rooms) {
      // Stairs never stop a room from being alone, but the named item may itself be a stair, as it
      // is when `prepare` asks about drawn ones.
      if (r.id == name || r.flight) continue;
      if (job::room_carpet(layout, r.id) && product(r.id) == own) return false;
    }
  }
  return true;
}

job::Layout without_lay(const std::optional<job::Layout>& layout, std::string_view name) {
  job::Layout out = layout.value_or(job::Layout{});
  for (job::RoomLayout& entry : out.rooms) {
    // Just the way is cleared; the entry and its other choices, such as shift or carpet, stay.
    if (entry.room == name) entry.lay.reset();
  }
  return out;
}

}  // namespace layout
