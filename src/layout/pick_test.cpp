/*
 * Runs both ways of choosing a try over one table of cases, so each row states where the two agree
 * and where they part. The tries carry only a roll length and some seam lines, which is all the
 * pay rule reads. Answers are checked as positions or addresses in the test's own list, since both
 * functions return pointers into it.
 */
#include "layout/pick.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace layout {
namespace {

// A try with that roll length and that many seam lines in one room.
Try pick_try(std::int64_t roll, std::size_t seams) {
  Try t;
  t.first.roll_length = Length{roll};
  RoomLay room;
  room.seams.resize(seams);
  t.first.rooms.push_back(std::move(room));
  return t;
}

struct Tried {
  std::int64_t roll;
  std::size_t seams;
};

std::vector<Try> tries_of(std::initializer_list<Tried> list) {
  std::vector<Try> tries;
  for (const Tried t : list) tries.push_back(pick_try(t.roll, t.seams));
  return tries;
}

// Pay counts thousandths of the yardstick's roll. Pay 30 on 4800 asks for 144 saved: 4650 saves
// 150 and wins, 4660 saves 140 and loses. Where the yardstick moves, 900 saves 40 of 940 but needs
// 47, so the step stays at index 1; against 1000 it saves 100 and the single pick takes index 2.
TEST(Pick, SeamPayRulesTable) {
  struct Case {
    const char* what;
    std::vector<Try> tries;
    std::uint16_t pay;
    std::size_t step;    // the index pick_step gives
    std::size_t single;  // the index pick gives
  };
  const Case cases[] = {
      {"one try", tries_of({{700, 3}}), 30, 0, 0},
      {"4650 saves 3 % of 4800", tries_of({{4800, 10}, {4650, 11}}), 30, 1, 1},
      {"4660 doesn't", tries_of({{4800, 10}, {4660, 11}}), 30, 0, 0},
      {"exactly 5 % is enough", tries_of({{1000, 2}, {950, 3}}), 50, 1, 1},
      {"5.1 % is not", tries_of({{1000, 2}, {950, 3}}), 51, 0, 0},
      {"the yardstick moves", tries_of({{1000, 2}, {940, 3}, {900, 4}}), 50, 1, 2},
      {"pay 0: any shorter roll", tries_of({{1000, 1}, {999, 7}}), 0, 1, 1},
      {"pay 500: half the roll", tries_of({{1000, 1}, {500, 2}}), 500, 1, 1},
      {"pay 500: not quite half", tries_of({{1000, 1}, {501, 2}}), 500, 0, 0},
      {"equal seams: the shorter roll", tries_of({{900, 2}, {800, 2}}), 500, 1, 1},
      {"equal tries: the earliest", tries_of({{800, 2}, {900, 1}, {800, 2}}), 0, 0, 0},
      {"fewer seams first in the list or not", tries_of({{950, 3}, {1000, 2}}), 51, 1, 1},
  };
  for (const Case& c : cases) {
    const Try* step = pick_step(c.tries, c.pay);
    const Try* single = pick(c.tries, c.pay);
    // A null must end the test here, because the position checks below subtract pointers.
    ASSERT_NE(step, nullptr) << c.what;
    ASSERT_NE(single, nullptr) << c.what;
    EXPECT_EQ(step - c.tries.data(), static_cast<std::ptrdiff_t>(c.step)) << c.what;
    EXPECT_EQ(single - c.tries.data(), static_cast<std::ptrdiff_t>(c.single)) << c.what;
  }
}

TEST(Pick, NoTriesGiveNothing) {
  EXPECT_EQ(pick_step({}, 30), nullptr);
  EXPECT_EQ(pick({}, 30), nullptr);
}

TEST(Pick, StairFlightsCountNoSeams) {
  // The flight's split lines would make the second try the more seamed one; they don't count.
  std::vector<Try> tries = tries_of({{1000, 1}, {990, 1}});
  RoomLay flight;
  flight.flight.emplace();
  flight.seams.resize(4);
  tries[1].first.rooms.push_back(flight);
  // At pay 500 a try with more seams needs half the roll, so 990 can win only if both tries count
  // one seam.
  EXPECT_EQ(pick_step(tries, 500), &tries[1]);
  EXPECT_EQ(pick(tries, 500), &tries[1]);
}

}  // namespace
}  // namespace layout
