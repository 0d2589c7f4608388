#include "plan/draw/draw_starts.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/draw/draw_golden_util.hpp"

namespace {

using plan::View;
using plan::draw::Item;
using plan::draw::StartDirs;
using plan::draw::Stroke;

// At num 1, den 4 a page unit is 4 sixteenths: ring 20, arrows 96 from 24 out, barbs 18.
constexpr std::int64_t num = 1, draw_starts_den = 4;
constexpr View corner{100, 100};
const StartDirs into{{1, 0}, {0, 1}};
const plan::draw::Arrows whole{{96, 96}};

std::vector<std::string> draw_starts_texts(const std::vector<Item>& items, std::size_t from = 0) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < items.size(); ++i)
    out.push_back(plan::testing::item_text(items[i]));
  return out;
}

Item draw_starts_line(View a, View b, Stroke s) { return Item(Item::Line{a, b, s}); }

Item room_name(View centre, std::int64_t hw, std::int64_t hh) {
  plan::draw::Label label;
  label.subject = plan::draw::Subject::RoomName{0, 0, false};
  label.text = "Den";
  label.centre = centre;
  label.half = {hw, hh};
  return Item(Item::Text{label});
}

const std::vector<std::string> full_mark{
    "circle (100, 100) 20",
    "line start-arrow (124, 100) (196, 100)",
    "line start-arrow (196, 100) (182, 90)",
    "line start-arrow (196, 100) (182, 110)",
    "line start-arrow (100, 124) (100, 196)",
    "line start-arrow (100, 196) (110, 182)",
    "line start-arrow (100, 196) (90, 182)",
};

TEST(StartMark, SwitchOffDrawsTheWholeMarkOnTheCorner) {
  std::vector<Item> items{
      draw_starts_line({0, 0}, {400, 400}, Stroke::Wall)};  // ignored without the switch
  EXPECT_EQ(plan::draw::start_mark(corner, into, num, draw_starts_den, false, std::nullopt, items),
            (plan::draw::StartSpot{corner, 1000}));
  EXPECT_EQ(draw_starts_texts(items, 1), full_mark);
}

TEST(StartMark, SwitchOnStaysOnAClearCornerElseSearches) {
  std::vector<Item> clear;
  EXPECT_EQ(
      plan::draw::start_mark(corner, into, num, draw_starts_den, true, std::nullopt, clear).at,
      corner);
  EXPECT_EQ(draw_starts_texts(clear), full_mark);

  // A wall line through every spot on the diagonal: one search step along it, touching or not.
  std::vector<Item> blocked{draw_starts_line({0, 0}, {400, 400}, Stroke::WallThin)};
  EXPECT_EQ(
      plan::draw::start_mark(corner, into, num, draw_starts_den, true, std::nullopt, blocked).at,
      (View{132, 132}));

  // A wall across the first arrow moves the ring along the diagonal; a doorway bar there
  // blocks only the ring, so it leaves the mark on the corner.
  const struct {
    const char* what;
    Stroke stroke;
    View at;
  } cases[] = {
      {"wall line across the arrow", Stroke::WallThin, {164, 164}},
      {"door bar across the arrow", Stroke::door_bar(true, false), corner},
  };
  for (const auto& c : cases) {
    std::vector<Item> items{draw_starts_line({170, 60}, {170, 140}, c.stroke)};
    EXPECT_EQ(plan::draw::start_spot(corner, into, num, draw_starts_den, whole, 1000, items,
                                     std::nullopt),
              c.at)
        << c.what;
  }
  // A door bar close to the corner keeps the ring off it.
  std::vector<Item> bar{draw_starts_line({60, 120}, {80, 120}, Stroke::door_bar(true, false))};
  EXPECT_NE(plan::draw::start_spot(corner, into, num, draw_starts_den, std::nullopt, 1000, bar,
                                   std::nullopt),
            corner);
}

TEST(StartMark, WithARoomOutlineEveryDiagonalIsTriedInsideTheRoom) {
  // The room lies up and to the left of the corner, though the arrows point down and right.
  const std::vector<View> room{{-400, -400}, {100, -400}, {100, 100}, {-400, 100}};
  std::vector<Item> items{draw_starts_line({90, 90}, {110, 110}, Stroke::WallThin)};
  EXPECT_EQ(plan::draw::start_spot(corner, into, num, draw_starts_den, whole, 1000, items, room),
            (View{68, 68}));
  // Without the outline only the corner's own diagonal is tried.
  EXPECT_EQ(
      plan::draw::start_spot(corner, into, num, draw_starts_den, whole, 1000, items, std::nullopt),
      (View{132, 132}));
}

TEST(StartMark, ANearRoomLabelShrinksTheMarkAndShortArrowsAreDropped) {
  // Behind the corner on both axes still counts as near.
  std::vector<Item> behind{room_name({40, 40}, 20, 10)};
  EXPECT_EQ(
      plan::draw::start_mark(corner, into, num, draw_starts_den, true, std::nullopt, behind).size,
      667);
  EXPECT_EQ(plan::testing::item_text(behind[1]), "circle (100, 100) 13");

  // A name just right of the corner, in the first arrow's corridor: too short an arrow there
  // drops both arrows and leaves the ring.
  std::vector<Item> ahead{room_name({180, 100}, 40, 10)};
  EXPECT_EQ(plan::draw::start_arrows(corner, into, num, draw_starts_den, 1000, ahead),
            std::nullopt);
  // Far enough away, the arrow is cut a margin short of it.
  std::vector<Item> far{room_name({260, 100}, 40, 10)};
  EXPECT_EQ(plan::draw::start_arrows(corner, into, num, draw_starts_den, 1000, far), whole);
  std::vector<Item> near{room_name({220, 100}, 40, 10)};
  EXPECT_EQ(plan::draw::start_arrows(corner, into, num, draw_starts_den, 1000, near),
            (plan::draw::Arrows{{64, 96}}));
}

}  // namespace
