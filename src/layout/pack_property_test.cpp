// Packings of random small layouts and of a hand-made job, checked for what every packing must
// give: each packed piece once, no cut over another's outline, the roll the sum of its drops, the
// same answer from the memos warm or cold, and the same groups every time.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "geom/booleans.hpp"
#include "layout/flight_rolls.hpp"
#include "layout/flights.hpp"
#include "layout/memo.hpp"
#include "layout/outlines.hpp"
#include "layout/pack.hpp"
#include "layout/packing.hpp"
#include "layout/seams.hpp"

namespace layout {
namespace {

struct Random {
  std::mt19937_64 engine;
  std::int64_t operator()(std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine);
  }
};

// A piece whose outline lies at (x, y) on the floor: a rectangle, an L or a shape with a slope.
Piece random_piece(Random& pick, const Settings& s, job::Axis way) {
  const std::int64_t x = pick(-2000, 2000), y = pick(-2000, 2000);
  const std::int64_t w = pick(2, 60) * 8, h = pick(2, 80) * 8;
  geom::Ring ring;
  switch (pick(0, 2)) {
  case 0: ring = {{0, 0}, {w, 0}, {w, h}, {0, h}}; break;
  case 1: ring = {{0, 0}, {w, 0}, {w, h / 2}, {w / 2, h / 2}, {w / 2, h}, {0, h}}; break;
  default: ring = {{0, 0}, {w, 0}, {w, h / 3}, {w / 3, h}, {0, h}}; break;
  }
  for (geom::Point& p : ring) p = {p.x + x, p.y + y};
  Piece piece;
  piece.shape = geom::Shape::simple(ring);
  const bool along_x = way == job::Axis::x;
  piece.length = Length{along_x ? w : h};
  piece.width = Length{along_x ? h : w};
  const std::int64_t r = s.repeat.v;
  piece.offset = Length{r > 0 ? pick(0, r - 1) : 0};
  const std::int64_t need = piece.length.v + piece.offset.v;
  piece.cut = r > 0 ? Length{(need + r - 1) / r * r} : s.values.round_cut(Length{need});
  return piece;
}

Settings random_settings(Random& pick) {
  Settings s;
  s.width = Length{pick(25, 75) * 16 + pick(0, 1) * 5};
  s.values.trim = Length{0};
  s.values.cut_step = Length{pick(1, 48)};
  s.values.min_piece = Length{pick(1, 4) * 16};
  s.gap = pick(0, 1) == 1;
  s.values.gap_size = Length{pick(0, 3) * 16};
  s.values.gap_along = pick(0, 1) == 1;
  s.values.gap_across = pick(0, 1) == 1;
  s.values.flight_share = pick(0, 1) == 1;
  s.repeat = Length{pick(0, 2) == 0 ? pick(1, 3) * 216 : 0};
  return s;
}

std::vector<RoomLay> random_rooms(Random& pick, const Settings& s) {
  std::vector<RoomLay> rooms(static_cast<std::size_t>(pick(1, 4)));
  for (RoomLay& room : rooms) {
    room.way = pick(0, 1) == 1 ? job::Axis::x : job::Axis::y;
    room.why = pick(0, 3) == 0 ? Why::Stairs : Why::Best;
    const auto pieces = pick(0, 5);
    for (std::int64_t k = 0; k < pieces; ++k)
      room.pieces.push_back(random_piece(pick, s, room.way));
  }
  return rooms;
}

// What each slot takes on the roll, as the packing lays it: a nested cut, a stair cut or one
// without an outline its whole rectangle, any other its outline.
geom::Shape taken(const std::vector<RoomLay>& rooms, const Group& g, std::size_t slot) {
  const RoomLay& room = rooms[g.ids[slot].first];
  const Piece& piece = room.pieces[g.ids[slot].second];
  const std::int64_t x = g.across[slot].v, y = g.along[slot].v;
  if (!g.nested[slot] && piece.shape && room.why != Why::Stairs) {
    if (auto rolled = on_roll(*piece.shape, room.way, Length{x}, Length{y + piece.offset.v})) {
      return *rolled;
    }
  }
  const std::int64_t x1 = x + piece.width.v, y1 = y + piece.cut.v;
  return geom::Shape::simple({{x, y}, {x1, y}, {x1, y1}, {x, y1}});
}

void check_packing(const std::vector<RoomLay>& rooms, const Settings& s,
                   const std::vector<Group>& groups, const std::string& what) {
  std::map<PieceKey, int> seen;
  std::int64_t at = 0;
  for (const Group& g : groups) {
    ASSERT_EQ(g.start, Length{at}) << what;
    at += g.length.v;
    ASSERT_EQ(g.across.size(), g.ids.size()) << what;
    ASSERT_EQ(g.along.size(), g.ids.size()) << what;
    ASSERT_EQ(g.nested.size(), g.ids.size()) << what;
    std::vector<geom::Shape> shapes;
    for (std::size_t slot = 0; slot < g.ids.size(); ++slot) {
      ++seen[g.ids[slot]];
      const Piece& piece = rooms[g.ids[slot].first].pieces[g.ids[slot].second];
      EXPECT_LE(g.along[slot].v + piece.cut.v, g.length.v) << what;
      if (g.ids.size() > 1) {
        EXPECT_LE(g.across[slot].v + piece.width.v, s.usable().v) << what;
      }
      shapes.push_back(taken(rooms, g, slot));
    }
    for (std::size_t a = 0; a < shapes.size(); ++a) {
      for (std::size_t b = a + 1; b < shapes.size(); ++b) {
        const geom::Region both = geom::intersection({shapes[a]}, {shapes[b]});
        ASSERT_TRUE(both.has_value());
        __int128 area = 0;
        for (const geom::Shape& part : *both) area += part.twice_area();
        EXPECT_EQ(area, 0) << what << ": slots " << a << " and " << b << " overlap";
      }
    }
  }
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    for (std::size_t p = 0; p < rooms[r].pieces.size(); ++p) {
      const bool packed = rooms[r].pieces[p].width >= s.values.min_piece;
      EXPECT_EQ(seen[PieceKey(r, p)], packed ? 1 : 0) << what << ": piece " << r << "." << p;
    }
  }
}

TEST(PackingProperties, RandomLayouts) {
  Random pick{std::mt19937_64(16107)};
  for (int round = 0; round < 150; ++round) {
    forget_call();
    const Settings s = random_settings(pick);
    const std::vector<RoomLay> rooms = random_rooms(pick, s);
    const bool nest = pick(0, 1) == 1, share = pick(0, 1) == 1;
    const std::string what = "round " + std::to_string(round);

    const std::vector<Group> groups = pack(rooms, s, nest, share);
    check_packing(rooms, s, groups, what);
    std::int64_t sum = 0;
    for (const Group& g : groups) sum += g.length.v;

    // The memos change no answer: warm, emptied, and with a gap setting changed in between.
    EXPECT_EQ(pack(rooms, s, nest, share), groups) << what;
    nest::forget();
    EXPECT_EQ(pack(rooms, s, nest, share), groups) << what;
    EXPECT_EQ(roll_of(rooms, s, nest, share), Length{sum}) << what;
    EXPECT_EQ(roll_of(rooms, s, nest, share), Length{sum}) << what;
    Settings changed = s;
    changed.values.gap_along = !s.values.gap_along;
    std::int64_t changed_sum = 0;
    for (const Group& g : pack(rooms, changed, nest, share)) changed_sum += g.length.v;
    EXPECT_EQ(roll_of(rooms, changed, nest, share), Length{changed_sum}) << what;
    forget_call();
    EXPECT_EQ(roll_of(rooms, s, nest, share), Length{sum}) << what;
  }
}

// A cut for the nest in its own frame: no outline, its whole rectangle, a rectangle leaving roll
// free at either end, an L or a slope; many fill the roll's width, as a room laid across gives.
nest::Cut random_cut(Random& pick, Length usable) {
  nest::Cut cut;
  const std::int64_t u = usable.v;
  switch (pick(0, 3)) {
  case 0: cut.width = Length{u}; break;
  case 1: cut.width = Length{u + pick(1, 100)}; break;
  default: cut.width = Length{pick(1, u)}; break;
  }
  cut.length = Length{pick(0, 9) == 0 ? pick(1, 40) : pick(16, 3000)};
  const std::int64_t w = cut.width.v, len = cut.length.v;
  const std::int64_t head = pick(0, 3) == 0 ? pick(0, len / 4) : 0;
  const std::int64_t tail = pick(0, 3) == 0 ? pick(0, len / 4) : 0;
  const std::int64_t tab = pick(1, 64);
  switch (pick(0, 6)) {
  case 0: break;
  case 5:  // a doorway's tab at the end
    if (len > tab + head) {
      cut.outline = geom::Shape::simple({{0, head},
                                         {w, head},
                                         {w, len - tab},
                                         {2 * w / 3, len - tab},
                                         {2 * w / 3, len},
                                         {w / 3, len},
                                         {w / 3, len - tab},
                                         {0, len - tab}});
    }
    break;
  case 6:  // a notch in one side partway along
    if (len > 3 * tab) {
      cut.outline = geom::Shape::simple({{0, 0},
                                         {w, 0},
                                         {w, tab},
                                         {w / 2, tab},
                                         {w / 2, 2 * tab},
                                         {w, 2 * tab},
                                         {w, len},
                                         {0, len}});
    }
    break;
  case 1: cut.outline = geom::Shape::simple({{0, 0}, {w, 0}, {w, len}, {0, len}}); break;
  case 2:
    if (len - tail > head) {
      cut.outline = geom::Shape::simple({{0, head}, {w, head}, {w, len - tail}, {0, len - tail}});
    }
    break;
  case 3:
    cut.outline = geom::Shape::simple(
        {{0, 0}, {w, 0}, {w, len / 2}, {w / 2, len / 2}, {w / 2, len}, {0, len}});
    break;
  default:
    cut.outline = geom::Shape::simple({{0, 0}, {w, 0}, {w, len / 3}, {w / 3, len}, {0, len}});
  }
  cut.apart = pick(0, 5) == 0;
  return cut;
}

TEST(PackingProperties, DropsSummedWithoutBuildingThemMatchTheDropsBuilt) {
  Random pick{std::mt19937_64(16108)};
  std::size_t lone_cuts = 0, sharper_above = 0;
  for (int round = 0; round < 400; ++round) {
    forget_call();
    const Settings s = random_settings(pick);
    std::vector<nest::Cut> cuts;
    for (std::int64_t k = pick(0, 24); k > 0; --k) cuts.push_back(random_cut(pick, s.usable()));
    std::vector<const nest::Cut*> list;
    std::vector<packing::Fact> facts;
    std::vector<CutSize> sizes;
    std::vector<bool> apart;
    for (const nest::Cut& cut : cuts) {
      list.push_back(&cut);
      facts.push_back(packing::fact_of(cut));
      sizes.push_back({cut.length, cut.width});
      apart.push_back(cut.apart);
    }
    const std::vector<bool> alone = packing::lone(facts, s);
    lone_cuts += static_cast<std::size_t>(std::count(alone.begin(), alone.end(), true));
    const Length least = packing::least_roll(facts, alone, s);
    const Length gl = nest::gaps_of(s).along;
    for (const bool by_area : {false, true}) {
      const std::string what = "round " + std::to_string(round) + (by_area ? " by area" : "");
      packing::Sums built;
      for (const nest::Packed& p : nest::pack_nest(cuts, s, by_area, gl)) {
        built.packed.v += p.length.v;
        built.cut.v += packing::drop_of(p.length, s).v;
      }
      EXPECT_EQ(packing::nested(list, facts, s, by_area), built) << what;
      EXPECT_LE(least, built.packed) << what;
      std::vector<unsigned char> early(cuts.size());
      for (unsigned char& e : early) e = pick(0, 3) == 0 ? 1 : 0;
      const Length sharper = packing::least_nested(list, facts, early, s, by_area);
      EXPECT_LE(sharper, built.packed) << what;
      sharper_above += sharper > least ? 1 : 0;
      packing::Sums rows;
      for (const Row& row : pack_cuts_apart(sizes, apart, s, by_area)) {
        rows.packed.v += row.length.v;
        rows.cut.v += packing::drop_of(row.length, s).v;
      }
      EXPECT_EQ(packing::rows(sizes, apart, s, by_area), rows) << what;
      EXPECT_LE(least, rows.packed) << what;
    }
  }
  // The cuts that stand alone are set aside often enough to be tried, and the sharper bound is
  // sharper often enough to be tried too.
  EXPECT_GT(lone_cuts, 200u);
  EXPECT_GT(sharper_above, 100u);
}

// What a drop holds and where, as the packing reads it: all but the indexes of its cuts.
void expect_same_drops(std::span<const nest::Bin> got, const std::vector<nest::Bin>& fresh,
                       const std::string& what) {
  ASSERT_EQ(got.size(), fresh.size()) << what;
  for (std::size_t b = 0; b < got.size(); ++b) {
    EXPECT_EQ(got[b].length, fresh[b].length) << what << ", drop " << b;
    EXPECT_EQ(got[b].used, fresh[b].used) << what << ", drop " << b;
    EXPECT_EQ(got[b].apart, fresh[b].apart) << what << ", drop " << b;
    EXPECT_EQ(got[b].spots, fresh[b].spots) << what << ", drop " << b;
    EXPECT_EQ(got[b].nested, fresh[b].nested) << what << ", drop " << b;
    EXPECT_EQ(got[b].taken, fresh[b].taken) << what << ", drop " << b;
    EXPECT_EQ(got[b].refused, fresh[b].refused) << what << ", drop " << b;
    EXPECT_EQ(got[b].twice_area, fresh[b].twice_area) << what << ", drop " << b;
  }
}

TEST(PackingProperties, DropsTakenFromAnEarlierQuestionAreTheDropsPackedAfresh) {
  // Series of questions each differing from the last in one cut, replaced, dropped or added,
  // weighed both ways, and now and then under other settings: the drops and the rows kept and
  // filled again from the first cut placed otherwise are the ones packed afresh. Most cuts are
  // copies of a few, as the equal rooms of a large job give, so that drops refuse sizes and
  // searches for a size resume. With a table the cuts are told apart by their addresses, which the
  // pool never reuses for another cut.
  Random pick{std::mt19937_64(16109)};
  std::size_t reused = 0;
  for (int series = 0; series < 40; ++series) {
    forget_call();
    const Settings first = random_settings(pick), second = random_settings(pick);
    const std::uint64_t table = series % 2 == 0 ? 0 : 1000 + static_cast<std::uint64_t>(series);
    std::vector<nest::Cut> few;
    for (int k = 0; k < 5; ++k) few.push_back(random_cut(pick, first.usable()));
    std::deque<nest::Cut> pool;
    auto made = [&](const Settings& s) {
      if (pick(0, 2) == 0) return &pool.emplace_back(random_cut(pick, s.usable()));
      return &pool.emplace_back(few[static_cast<std::size_t>(pick(0, 4))]);
    };
    std::vector<const nest::Cut*> list;
    for (std::int64_t k = pick(4, 40); k > 0; --k) list.push_back(made(first));
    for (int step = 0; step < 60; ++step) {
      const Settings& s = pick(0, 9) == 0 ? second : first;
      const std::size_t at =
          static_cast<std::size_t>(pick(0, static_cast<std::int64_t>(list.size()) - 1));
      switch (pick(0, 4)) {
      case 0: list.erase(list.begin() + static_cast<std::ptrdiff_t>(at)); break;
      case 1: list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), made(s)); break;
      case 2:
        list[at] =
            list[static_cast<std::size_t>(pick(0, static_cast<std::int64_t>(list.size()) - 1))];
        break;
      default: list[at] = made(s); break;
      }
      if (list.empty()) list.push_back(made(s));
      for (const bool by_area : {false, true}) {
        const std::string what = "series " + std::to_string(series) + ", step " +
                                 std::to_string(step) + (by_area ? " by area" : "");
        const std::vector<nest::Bin> fresh = nest::bins(list, s, by_area);
        expect_same_drops(nest::bins_kept(list, s, by_area, table), fresh, what);
        // Asked again, nothing is placed and the drops stand.
        expect_same_drops(nest::bins_kept(list, s, by_area, table), fresh, what + ", again");
        reused += fresh.size();
        // And the rows of the same cuts.
        std::vector<CutSize> sizes;
        std::vector<bool> apart;
        for (const nest::Cut* cut : list) {
          sizes.push_back({cut->length, cut->width});
          apart.push_back(cut->apart);
        }
        EXPECT_EQ(packing::rows_kept(sizes, apart, s, by_area),
                  packing::rows(sizes, apart, s, by_area))
            << what;
      }
    }
  }
  EXPECT_GT(reused, 0u);
}

TEST(PackingProperties, RollsOfLayoutsChangedARoomAtATimeAreTheRollsTheirPackingsNeed) {
  // A room's pieces laid again, its fill cut again, or the room made like another, one room at
  // a time: every answer is the roll the whole packing needs, as `pack` builds it.
  Random pick{std::mt19937_64(16110)};
  for (int series = 0; series < 30; ++series) {
    forget_call();
    const Settings s = random_settings(pick);
    std::vector<RoomLay> rooms;
    for (std::int64_t k = pick(3, 8); k > 0; --k) {
      for (RoomLay& room : random_rooms(pick, s)) rooms.push_back(std::move(room));
    }
    for (int step = 0; step < 25; ++step) {
      RoomLay& room =
          rooms[static_cast<std::size_t>(pick(0, static_cast<std::int64_t>(rooms.size()) - 1))];
      switch (pick(0, 2)) {
      case 0:
        room =
            rooms[static_cast<std::size_t>(pick(0, static_cast<std::int64_t>(rooms.size()) - 1))];
        break;
      case 1:
        if (!room.pieces.empty()) room.pieces.back() = random_piece(pick, s, room.way);
        break;
      default: room = random_rooms(pick, s).front(); break;
      }
      for (const bool share : {false, true}) {
        const std::string what = "series " + std::to_string(series) + ", step " +
                                 std::to_string(step) + (share ? " sharing" : "");
        std::int64_t sum = 0;
        for (const Group& g : pack(rooms, s, true, share)) sum += g.length.v;
        EXPECT_EQ(roll_of(rooms, s, true, share), Length{sum}) << what;
      }
    }
  }
}

TEST(PackingProperties, RollsOfAHeldListWithARoomStoodInAreTheRollsTheirPackingsNeed) {
  // A list held while rooms are stood in for one at a time, then a room changed where it lies
  // and the list held again, or told which room changed, with questions about another list and
  // the list itself between: every answer is the roll `pack` builds for the rooms asked about,
  // never one of rooms a held list had before it changed or of a room stood in before.
  Random pick{std::mt19937_64(16111)};
  for (int series = 0; series < 20; ++series) {
    forget_call();
    const Settings s = random_settings(pick);
    std::vector<RoomLay> rooms, other;
    for (std::int64_t k = pick(3, 8); k > 0; --k) {
      for (RoomLay& room : random_rooms(pick, s)) rooms.push_back(std::move(room));
    }
    other = rooms;
    other.front() = random_rooms(pick, s).front();
    auto any = [&](const std::vector<RoomLay>& list) {
      return static_cast<std::size_t>(pick(0, static_cast<std::int64_t>(list.size()) - 1));
    };
    auto packed = [&](std::vector<RoomLay> list, std::size_t at, const RoomLay& instead) {
      list[at] = instead;
      std::int64_t sum = 0;
      for (const Group& g : pack(list, s, true, false)) sum += g.length.v;
      return Length{sum};
    };
    RoomsHeld told(rooms);
    for (int step = 0; step < 12; ++step) {
      {
        const RoomsHeld fresh(rooms);
        const RoomsHeld& held = step % 3 == 0 ? fresh : told;
        const RoomsHeld held_other(other);
        for (int ask = 0; ask < 6; ++ask) {
          const std::string what = "series " + std::to_string(series) + ", step " +
                                   std::to_string(step) + ", ask " + std::to_string(ask);
          const std::size_t at = any(rooms);
          RoomLay instead = pick(0, 1) == 0 ? rooms[any(rooms)] : random_rooms(pick, s).front();
          EXPECT_EQ(roll_with(held, at, instead, s, true, false), packed(rooms, at, instead))
              << what;
          const std::size_t there = any(other);
          if (pick(0, 2) == 0) {
            EXPECT_EQ(roll_with(held_other, there, other[there], s, true, false),
                      packed(other, there, other[there]))
                << what << ", the other list";
          }
          if (pick(0, 3) == 0) {
            EXPECT_EQ(roll_with(rooms, at, instead, s, true, false), packed(rooms, at, instead))
                << what << ", not held";
          }
        }
      }
      // Changed where it lies, at the same address.
      const std::size_t changed = any(rooms);
      RoomLay& room = rooms[changed];
      if (pick(0, 1) == 0 && !room.pieces.empty()) {
        room.pieces.back() = random_piece(pick, s, room.way);
      } else {
        room = random_rooms(pick, s).front();
      }
      told.changed(changed);
    }
  }
}

TEST(PackingProperties, CutsKeptFromAnEarlierCallAreTheCutsMadeAfresh) {
  // Rooms changed where they lie one at a time, made like another, the list grown and shrunk,
  // now and then under another least width or sharing: the kept cuts are the ones `pack_items`
  // makes of the same keys, in order, and so are the narrow lengths.
  Random pick{std::mt19937_64(16112)};
  for (int series = 0; series < 20; ++series) {
    const Settings s = random_settings(pick);
    std::vector<RoomLay> rooms;
    for (std::int64_t k = pick(2, 6); k > 0; --k) {
      for (RoomLay& room : random_rooms(pick, s)) rooms.push_back(std::move(room));
    }
    for (int step = 0; step < 30; ++step) {
      const auto any = [&] {
        return static_cast<std::size_t>(pick(0, static_cast<std::int64_t>(rooms.size()) - 1));
      };
      switch (pick(0, 4)) {
      case 0: rooms[any()] = rooms[any()]; break;
      case 1: {
        RoomLay& room = rooms[any()];
        if (!room.pieces.empty()) room.pieces.back() = random_piece(pick, s, room.way);
        break;
      }
      case 2: rooms.push_back(random_rooms(pick, s).front()); break;
      case 3:
        if (rooms.size() > 1) rooms.pop_back();
        break;
      default: rooms[any()].why = pick(0, 1) == 0 ? Why::Stairs : Why::Best; break;
      }
      const Length least{pick(0, 3) == 0 ? pick(1, 8) * 16 : s.values.min_piece.v};
      const bool share = pick(0, 3) == 0;
      const std::size_t room = any();
      const std::size_t odd = static_cast<std::size_t>(pick(0, 1));
      const auto keep = [&](std::size_t p) { return p % 2 != odd; };
      const ItemsKept& got = pack_items_kept(rooms, s, least, share, room, keep);
      const std::vector<PieceKey> keys =
          pack_ids(rooms, least, [&](PieceKey k) { return k.first != room || keep(k.second); });
      const Items fresh = pack_items(rooms, s, keys, share);
      const std::string what =
          "series " + std::to_string(series) + ", step " + std::to_string(step);
      ASSERT_EQ(got.cuts.size(), fresh.cuts.size()) << what;
      for (std::size_t k = 0; k < fresh.cuts.size(); ++k) {
        EXPECT_EQ(*got.cuts[k], fresh.cuts[k]) << what << ", cut " << k;
      }
      EXPECT_EQ(got.narrow, fresh.narrow) << what;
    }
  }
}

// A stair flight of random steps and width, laid whole, in front of, amid or after the rooms.
RoomLay random_flight(Random& pick, const Settings& s, std::size_t number) {
  RoomLay flight;
  flight.number = number;
  flight.why = Why::Stairs;
  FlightLay lay;
  lay.steps = static_cast<std::uint32_t>(pick(2, 40));
  lay.most = std::min<std::uint32_t>(lay.steps, 3);
  lay.step = Length{pick(4, 40) * 16};
  lay.riser = Length{pick(0, 1) == 0 ? 0 : pick(1, 10) * 16};
  const std::int64_t width = pick(0, 3) == 0 ? s.usable().v : pick(3, 20) * 16;
  for (std::int64_t k = 0; k <= lay.steps; ++k) {
    const std::int64_t y = k == 0 ? 0 : lay.riser.v + k * lay.step.v;
    lay.lines.push_back({{0, y}, {width, y}});
  }
  flight.flight = lay;
  build_flight_pieces(flight, std::nullopt, Length{width}, s);
  return flight;
}

TEST(PackingProperties, SplitListsWeighedByTheirCutsNeedTheRollTheirPackingNeeds) {
  Random pick{std::mt19937_64(16104)};
  std::size_t weighed = 0, below = 0;
  for (int round = 0; round < 120; ++round) {
    forget_call();
    const Settings s = random_settings(pick);
    std::vector<RoomLay> rooms = random_rooms(pick, s);
    const std::size_t at =
        static_cast<std::size_t>(pick(0, static_cast<std::int64_t>(rooms.size())));
    rooms.insert(rooms.begin() + static_cast<std::ptrdiff_t>(at), random_flight(pick, s, at + 1));
    const bool nest = pick(0, 1) == 1, share = pick(0, 1) == 1;
    RoomLay& flight = rooms[at];
    const Length width = flight.pieces.front().width;
    FlightRolls rolls(rooms, at, width, s, nest, share);
    ASSERT_TRUE(rolls.ready());
    const std::vector<std::vector<std::uint32_t>> lists = split_candidates(*flight.flight);
    for (std::size_t l = 0; l < lists.size() && l < 40; ++l) {
      const std::string what = "round " + std::to_string(round) + " list " + std::to_string(l);
      flight.flight->splits = lists[l];
      build_flight_pieces(flight, std::nullopt, width, s);
      const Length roll = roll_of(rooms, s, nest, share);
      const std::vector<Length> cuts = flight_cuts(*flight.flight, lists[l], s);
      for (const std::int64_t slack :
           {std::int64_t{1}, std::int64_t{0}, -pick(1, 400), pick(1, 4000)}) {
        const Length bound{roll.v + slack};
        const std::optional<Length> got = rolls.below(cuts, bound);
        EXPECT_EQ(got, roll < bound ? std::optional<Length>(roll) : std::nullopt)
            << what << " slack " << slack;
        below += got ? 1 : 0;
      }
      ++weighed;
    }
  }
  EXPECT_GT(weighed, 1500u);
  EXPECT_GT(below, 1500u);
}

// A hand-made job: an L-shaped living room laid along x, a hall along y with a hole for a
// column, a bedroom with a sliver, and a stair flight; gaps on, plain carpet, nesting and
// sharing allowed. Its drops are fixed in testdata/packing_golden.txt.
std::vector<RoomLay> sample_job() {
  auto piece = [](geom::Shape shape, job::Axis way) {
    Piece p;
    const geom::Box box = *geom::bounds({shape});
    const bool along_x = way == job::Axis::x;
    p.length = Length{along_x ? box.greatest.x - box.least.x : box.greatest.y - box.least.y};
    p.width = Length{along_x ? box.greatest.y - box.least.y : box.greatest.x - box.least.x};
    p.cut = job::settings::Values{}.round_cut(p.length);
    p.shape = std::move(shape);
    return p;
  };
  auto rect = [](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    return geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  };
  std::vector<RoomLay> rooms(4);
  rooms[0].way = job::Axis::x;  // living room, 22 ft by 18 ft with a corner taken out
  rooms[0].pieces = {
      piece(geom::Shape::simple(
                {{0, 0}, {4224, 0}, {4224, 1200}, {2880, 1200}, {2880, 2256}, {0, 2256}}),
            job::Axis::x),
      piece(rect(0, 2256, 2880, 3456), job::Axis::x)};
  rooms[1].way = job::Axis::y;  // hall, 4 ft wide, a column in it
  rooms[1].pieces = {
      piece(geom::Shape::with_holes({{5000, 0}, {5768, 0}, {5768, 2880}, {5000, 2880}},
                                    {{{5300, 1200}, {5460, 1200}, {5460, 1360}, {5300, 1360}}}),
            job::Axis::y)};
  rooms[2].way = job::Axis::x;  // bedroom, 12 ft 3 in across: a 3 in sliver
  rooms[2].pieces = {piece(rect(0, 4000, 2400, 6256), job::Axis::x),
                     piece(rect(0, 6256, 2400, 6296), job::Axis::x),
                     piece(rect(2400, 4000, 3072, 5200), job::Axis::x)};
  rooms[3].way = job::Axis::y;  // stairs, 3 ft wide, cut in two runs
  rooms[3].why = Why::Stairs;
  for (const std::int64_t run : {1488, 1152}) {
    Piece p;
    p.length = p.cut = Length{run};
    p.width = Length{576};
    rooms[3].pieces.push_back(p);
  }
  return rooms;
}

std::string describe(const std::vector<Group>& groups) {
  std::ostringstream out;
  for (const Group& g : groups) {
    out << "drop at " << g.start.v << " length " << g.length.v << ":";
    for (std::size_t s = 0; s < g.ids.size(); ++s) {
      out << " " << g.ids[s].first << "." << g.ids[s].second << "@" << g.across[s].v << ","
          << g.along[s].v << (g.nested[s] ? " nested" : "");
    }
    out << "\n";
  }
  return out.str();
}

TEST(PackingProperties, HandMadeJobPacksIntoItsGoldenDrops) {
  forget_call();
  Settings s;
  s.width = Length{2304};  // 12 ft, trimmed 3 in: 2256 usable
  s.gap = true;            // 3 in gaps, cuts rounded up to 3 in
  const std::vector<RoomLay> rooms = sample_job();
  std::string text;
  for (const bool nest : {false, true}) {
    for (const bool share : {false, true}) {
      const std::vector<Group> groups = pack(rooms, s, nest, share);
      check_packing(rooms, s, groups, "golden");
      EXPECT_EQ(pack(rooms, s, nest, share), groups);
      text += std::string("nest ") + (nest ? "on" : "off") + ", share " + (share ? "on" : "off") +
              "\n" + describe(groups);
    }
  }
  std::ifstream file(std::string(GRIMSELL_TESTDATA) + "/packing_golden.txt");
  ASSERT_TRUE(file) << "no golden file; the packing gives:\n" << text;
  std::stringstream golden;
  golden << file.rdbuf();
  EXPECT_EQ(text, golden.str());
}

}  // namespace
}  // namespace layout
