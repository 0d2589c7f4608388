// The overlays after the edit overlay: the start badge's look per kind and its arrows, where its
// badge stands, the dashed ties of a box-corner ghost, where a dragged start mark lands and what
// it says there; the hint beside the size box; what a drag snapped to.
#include "grimsell/canvas/camera.hpp"
#include "grimsell/canvas/snap_feedback.hpp"
#include "grimsell/canvas/start_badge.hpp"
#include "grimsell/canvas/tags.hpp"
#include "grimsell/canvas/words.hpp"

#include "plan/box_start.hpp"
#include "plan/plan.hpp"
#include "plan/split_line.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace grimsell {
namespace {

using app::theme::Rgba;
using job::box_corner::BoxCorner;
using ui::Vec;

// Compares to within 1e-4 because the expected points are worked out by hand while the code uses
// floats. The name goes into the failure message, so a failing table row can be told from its
// neighbours.
void overlay_near(Vec got, Vec want, const std::string& name) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << name;
  EXPECT_NEAR(got.y, want.y, 1e-4) << name;
}

// The palette's accent and panel differ in each channel, so a look that took its dot from the
// wrong colour would fail. The old place is the one kind whose dot isn't filled, and its colour
// there is the panel's.
TEST(StartBadge, EachKindsStrokeWidthAndDot) {
  app::theme::Palette p;
  p.accent = {200, 100, 20, 255};
  p.panel = {1, 2, 3, 255};
  const Rgba pale{70, 35, 7, 89};      // accent at 0.35, each channel + 0.5 truncated
  // Alpha sits right at the rounding edge: 255 * 0.7 is 178.5, and adding 0.5 before truncating
  // gives 179.
  const Rgba faded{140, 70, 14, 179};  // at 0.7
  const struct {
    std::uint8_t kind;
    BadgeLook want;
  } cases[] = {
      {badge_kind::resting, {p.accent, 1.8f, p.accent, true}},
      {badge_kind::hovered, {p.accent, 2.6f, p.accent, true}},
      {badge_kind::old_place, {pale, 1.8f, p.panel, false}},
      {badge_kind::astray, {faded, 1.8f, faded, true}},
      {badge_kind::over_corner, {p.accent, 2.6f, p.accent, true}},
  };
  // The kind is a std::uint8_t, which a stream would print as a character, so it is cast to int
  // for the failure message.
  for (const auto& c : cases) EXPECT_EQ(badge_look(p, c.kind), c.want) << int(c.kind);
}

// The direction is a unit vector and the result is three strokes: the shaft, then two head strokes
// that both start at the tip. Each head stroke ends 5 back along the shaft and 3.5 to one side, so
// a tip at (121, 50) gives (116, 53.5) and (116, 46.5).
TEST(StartBadge, ArrowShaftFrom9To21PointsWithItsHead) {
  const auto arrow = badge_arrow({100, 50}, {1, 0});
  overlay_near(arrow[0].first, {109, 50}, "shaft start");
  overlay_near(arrow[0].second, {121, 50}, "tip");
  overlay_near(arrow[1].first, {121, 50}, "head from the tip");
  overlay_near(arrow[1].second, {116, 53.5f}, "head one side");
  overlay_near(arrow[2].second, {116, 46.5f}, "head other side");
  // Pointing down fixes which side comes first: the direction (x, y) turned to (-y, x). That is
  // +3.5 in y for an arrow to the right, and -3.5 in x for one pointing down.
  const auto down = badge_arrow({0, 0}, {0, 1});
  overlay_near(down[0].second, {0, 21}, "down tip");
  overlay_near(down[1].second, {-3.5f, 16}, "down head");
}

TEST(StartBadge, StandsInsideTheRoomOrOnItsBoxCorner) {
  Camera camera;
  camera.scale = 0.5f;
  camera.offset = {10, 20};
  StartMarkAt mark;
  mark.at = {100, 200};  // (60, 120) on the screen from a canvas at (0, 0)
  mark.x_dir = {1, 0};
  mark.y_dir = {0, -1};
  overlay_near(badge_centre(mark, camera, {0, 0}), {84, 96}, "24 points along both arrows");
  overlay_near(badge_centre(mark, camera, {5, 5}), {89, 101}, "the canvas's corner");
  camera.scale = 4.0f;
  overlay_near(badge_centre(mark, camera, {0, 0}), {434, 796}, "the same 24 points zoomed in");
  // With a box corner set, the arrows no longer push the badge away: it stands on the mark's own
  // screen point, (410, 820).
  mark.box = BoxCorner::upper_left;
  overlay_near(badge_centre(mark, camera, {0, 0}), {410, 820}, "on a box corner");
}

// The line starts 7 points from the ghost and ends at the tie's length or 40, whichever is less.
// The slanted row has length 50 and direction (-0.6, -0.8), so it runs from (-4.2, -5.6) to (-24,
// -32). At exactly 7 nothing would be left to draw, hence no line.
TEST(GhostTie, DashedFrom7PointsOutToAtMost40) {
  using Line = std::optional<std::pair<Vec, Vec>>;
  const struct {
    const char* name;
    Vec tie;
    Line want;
  } cases[] = {
      {"within 7 points: none", {5, 0}, {}},
      {"exactly 7 points: none", {0, 7}, {}},
      {"20 points right", {20, 0}, Line{{{7, 0}, {20, 0}}}},
      {"100 points down: 40 at most", {0, 100}, Line{{{0, 7}, {0, 40}}}},
      {"up and left", {-30, -40}, Line{{{-4.2f, -5.6f}, {-24, -32}}}},
  };
  for (const auto& c : cases) {
    const Line got = ghost_tie_line({0, 0}, c.tie);
    // An assert, not an expect: the lines below dereference both optionals, so they must agree on
    // whether there is a line.
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.name;
    if (!got) continue;
    overlay_near(got->first, c.want->first, c.name);
    overlay_near(got->second, c.want->second, c.name);
  }
}

// Spots hold corner indexes counted from 0 while the words count from 1, so index 3 reads as
// "Corner 4". The outline has six corners, which makes index 6 the first one out of range, and it
// must give no target.
TEST(StartTarget, TheSpotUnderADraggedStartAndItsWords) {
  // An L: (0,0) (400,0) (400,200) (200,200) (200,400) (0,400); its box's lower right corner
  // (400, 400) lies outside it.
  const std::vector<plan::View> outline{{0, 0},     {400, 0},   {400, 200},
                                        {200, 200}, {200, 400}, {0, 400}};
  StartMarkAt mark;
  mark.corner = 0;
  const drag::StartSpot from = drag::OutlineCorner{0};
  using Spot = std::optional<drag::StartSpot>;
  const BoxCorner lower_right = BoxCorner::lower_right;
  // The expected point comes from the same helper the plan uses, and dereferencing it relies on
  // this outline having a box.
  const auto box_at = *plan::box_start::box_point(outline, lower_right);
  const struct {
    const char* name;
    Spot now;
    std::optional<StartTarget> want;
  } cases[] = {
      {"no spot", {}, {}},
      {"back over its own corner", drag::StartSpot{drag::OutlineCorner{0}},
       StartTarget{{0, 0}, 0, {}, "The numbers count from here now"}},
      {"another corner, counted from 1", drag::StartSpot{drag::OutlineCorner{3}},
       StartTarget{{200, 200}, 3, {}, "Corner 4: let go to count from here"}},
      {"a corner past the outline", drag::StartSpot{drag::OutlineCorner{6}}, {}},
      {"a box corner keeps the mark's own corner", drag::StartSpot{lower_right},
       StartTarget{box_at, 0, lower_right, ghost_lands_words(std::nullopt, lower_right)}},
  };
  for (const auto& c : cases) EXPECT_EQ(start_target(outline, mark, from, c.now), c.want) << c.name;
  // Here the drag begins on the box corner and returns to it, so the words must be those for an
  // unchanged start, not those for a new landing.
  EXPECT_EQ(start_target(outline, mark, drag::StartSpot{lower_right}, drag::StartSpot{lower_right})
                ->words,
            "The numbers count from here now");
}

// Two groups share the id "Box 1", and the size must come from the drawn one, not the merged one
// that stands first. Its 2400 by 2688 units are 12'6 by 14'0, at 192 units to the foot. An id that
// matches nothing leaves the size blank, and text that can't be read as a size is echoed with no
// "=" part.
TEST(SizeHint, EachStateWordsItsOwn) {
  plan::Plan plan;
  plan.groups.resize(2);
  plan.groups[0].kind.tag = plan::GroupKind::Tag::Merged;
  plan.groups[0].id = "Box 1";
  plan.groups[1].kind.tag = plan::GroupKind::Tag::Drawn;
  plan.groups[1].id = "Box 1";
  plan.groups[1].bounds = {{100, 50}, {100 + 2400, 50 + 2688}};  // 12'6 x 14'0
  const auto sizing = [](std::string typed, std::string pending) {
    Sizing s;
    s.typed = std::move(typed);
    s.pending = std::move(pending);
    return s;
  };
  const struct {
    const char* name;
    Sizing sizing;
    const char* want;
  } cases[] = {
      {"nothing yet", sizing("", ""),
       "W x L: type the room's size, like 12'6 x 14', then Enter. Esc cancels."},
      {"a drawn box", sizing("", "Box 1"),
       "W x L  12'6 x 14'0. Type W x L, Enter. Enter alone keeps it, Esc takes it back."},
      {"a box no longer there", sizing("", "Box 9"),
       "W x L  . Type W x L, Enter. Enter alone keeps it, Esc takes it back."},
      {"a size typed", sizing("12 x 14'6", "Box 1"), "W x L  12 x 14'6|   = 12'0 x 14'6"},
      {"text that isn't a size", sizing("12 by", ""), "W x L  12 by|"},
  };
  for (const auto& c : cases) EXPECT_EQ(size_hint(plan, c.sizing), c.want) << c.name;
}

// The result is compared whole, so a field filled for the wrong kind of drag fails too: just the
// room move may set edges, areas, the other room's name and the rooms flag.
TEST(SnapShown, ARoomMoveMarksItsEdgesAndAreasAndNamesTheOtherRoom) {
  using Seg = std::pair<plan::View, plan::View>;
  drag::Rooms rooms;
  // A room move keeps its snap kind as a plain number, and 4 has to come out as SnapKind::Corner.
  rooms.snap.kind = 4;
  rooms.snap.lines = {Seg{{0, 0}, {0, 500}}};
  rooms.snap.moved = {Seg{{0, 10}, {0, 90}}};
  rooms.snap.shared = {Seg{{-4, 10}, {4, 90}}};
  rooms.snap.name = "Den";
  const Drag moving{rooms};
  SnapShown want;
  want.kind = plan::SnapKind::Corner;
  want.guides = rooms.snap.lines;
  want.edges = rooms.snap.moved;
  want.areas = rooms.snap.shared;
  want.other = "Den";
  want.rooms = true;
  EXPECT_EQ(snap_shown(&moving, nullptr), want);

  drag::NewBox box;
  box.now.kind = plan::SnapKind::Square;
  box.now.guides = {Seg{{1, 1}, {2, 2}}};
  const Drag boxing{box};
  SnapShown boxed;
  boxed.kind = plan::SnapKind::Square;
  boxed.guides = box.now.guides;
  EXPECT_EQ(snap_shown(&boxing, nullptr), boxed);

  drag::DoorSlide slide;
  // A door slide holds one segment where the others hold a list, so it becomes a list of one
  // guide.
  slide.last = plan::DoorDrag{Seg{{5, 0}, {5, 8}}, 0, plan::SnapKind::OffWallEnd};
  const Drag sliding{slide};
  SnapShown slid;
  slid.kind = plan::SnapKind::OffWallEnd;
  slid.guides = {Seg{{5, 0}, {5, 8}}};
  EXPECT_EQ(snap_shown(&sliding, nullptr), slid);

  plan::merge::SplitSnap split;
  split.kind = plan::SnapKind::Corner;
  split.segments = {Seg{{7, 7}, {9, 9}}};
  SnapShown split_shown;
  split_shown.kind = plan::SnapKind::Corner;
  split_shown.guides = split.segments;
  EXPECT_EQ(snap_shown(nullptr, &split), split_shown);
  // A drag in progress takes precedence over the split tool's snap, even a drag that never snaps.
  const Drag pan{drag::Pan{}};
  EXPECT_EQ(snap_shown(&pan, &split), SnapShown{}) << "another drag snaps to nothing";
  EXPECT_EQ(snap_shown(nullptr, nullptr), SnapShown{});
}

TEST(CompassBox, TheCanvassTopRight68PointSquareTheChipKeepsOffWhenItCan) {
  // The second pair is a size, not a far corner: the right edge is 100 + 800 = 900, and the
  // compass begins 68 to the left of it, at 832.
  const ui::Rect view{{100, 50}, {800, 600}};
  const ScreenBox compass = compass_box(view);
  EXPECT_EQ(compass, (ScreenBox{832, 50, 900, 118}));
  // A pointer under the compass: the chip's first spot would cover it, so it takes another.
  const std::vector<ScreenBox> boxes{compass};
  const ui::Vec at = chip_spot(view, boxes, {850, 70}, 60, 20);
  // The chip is 60 by 20 and must clear the compass by 8 points on at least one side, which is
  // enough for the two to lie apart.
  const bool apart = at.x + 60 + 8 <= compass.min_x || at.x - 8 >= compass.max_x ||
                     at.y + 20 + 8 <= compass.min_y || at.y - 8 >= compass.max_y;
  EXPECT_TRUE(apart) << at.x << ", " << at.y;
}

}  // namespace
}  // namespace grimsell
