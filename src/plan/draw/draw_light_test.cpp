/*
 * Checks the light a window throws, the places a callout may take, and the words of exterior door
 * callouts, all against tables of worked cases. The light is compared as text, so a change in
 * corner order or in rounding by a single unit shows up. Callout words are tested at two levels:
 * the threshold's separate parts, and the finished lines in which the sill and the rise may share
 * one. Lengths are sixteenths of an inch, so 192 makes a foot.
 */
#include "plan/draw/draw_light.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "job/threshold.hpp"
#include "plan/draw/draw_golden_util.hpp"
#include "plan/shape.hpp"
#include "plan/test_util.hpp"
#include "plan/windows.hpp"

namespace {

using plan::View;
using plan::draw::Item;

// A window on the top wall (y = 0) of a room, from x0 to x1, looking down into the room.
plan::windows::WindowShape top_window(std::int64_t x0, std::int64_t x1, std::int64_t wall_end) {
  plan::windows::WindowShape w;
  w.wall = {{0, 0}, {wall_end, 0}};
  w.ends = {{x0, 0}, {x1, 0}};
  // Stated apart from the ends, so it has to agree with them; equal ends give the zero width of
  // the row that expects no light.
  w.width = units::Length{x1 - x0};
  // Points straight towards growing y, so the y of a wedge's far corners in the expected texts is
  // its depth.
  w.inward = {0, 1024};
  return w;
}

std::vector<std::string> light(const plan::RoomShape& room,
                               const plan::windows::WindowShape& window) {
  std::vector<Item> items;
  plan::symbols::window_light(room, window, items);
  std::vector<std::string> out;
  for (const Item& item : items) out.push_back(plan::testing::item_text(item));
  return out;
}

// The 4'0 limit: a width of 1536 would allow 1152 and the room 2304, so 768 holds, and a quarter
// of it, 192, moves 1152 to 960 and 2688 to 2880. In the narrow room the sides slope one across
// for four down: the left one meets x = 0 after 100 across, at y = 400, the right one x = 1000
// after 132, at y = 528. For the width of 770, three quarters is 577.5, cut down to 577.
TEST(WindowLight, WedgeDepthAndCut) {
  const struct {
    const char* what;
    plan::RoomShape room;
    plan::windows::WindowShape window;
    std::vector<std::string> drawn;
  } cases[] = {
      // 3 x 768 / 4 = 576 deep against 3 x 3840 / 5: each side splays out by 144.
      {"4'0 window in a 20'0 room",
       plan::testing::rect("A", 0, 0, 3840, 3840),
       top_window(1536, 2304, 3840),
       {"fill window-light (1536, 0) (2304, 0) (2448, 576) (1392, 576)"}},
      {"at most 4'0 deep",
       plan::testing::rect("A", 0, 0, 3840, 3840),
       top_window(1152, 2688, 3840),
       {"fill window-light (1152, 0) (2688, 0) (2880, 768) (960, 768)"}},
      {"no width, no light",
       plan::testing::rect("A", 0, 0, 3840, 3840),
       top_window(8, 8, 3840),
       {}},
      // Both sides of the wedge leave the room: cut along the room's sides.
      {"cut to a narrow room",
       plan::testing::rect("A", 0, 0, 1000, 3840),
       top_window(100, 868, 1000),
       {"fill window-light (100, 0) (868, 0) (1000, 528) (1000, 576) (0, 576) (0, 400)"}},
      // The left side leaves the room at exactly y = 288.5; the clip walks the room's side up
      // from (0, 577), so the offset -288.5 rounds away from zero to -289.
      {"a cut at a half",
       plan::testing::rect("A", 0, 0, 1000, 3840),
       top_window(72, 842, 1000),
       {"fill window-light (72, 0) (842, 0) (986, 577) (0, 577) (0, 288)"}},
      // The window is not on this room's floor: the wedge is drawn whole, its depth taken from
      // the width (3 x 768 / 5 = 460) as the room gives none.
      {"no floor under the probe",
       plan::testing::rect("A", 5000, 5000, 6000, 6000),
       top_window(1536, 2304, 3840),
       {"fill window-light (1536, 0) (2304, 0) (2419, 460) (1421, 460)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(light(c.room, c.window), c.drawn);
  }
}

TEST(CalloutSpot, KeepsSlidesAlongItsWallOrRefuses) {
  // A named vector, since the room below holds only a span of it.
  const std::vector<plan::draw::Bx> placed{{500, 500, 600, 600}};
  // With half extents of 50, a box fits this area when both coordinates of its centre lie from 50
  // to 950.
  const plan::symbols::CalloutRoom room{placed, {0, 0, 1000, 1000}};
  const struct {
    const char* what;
    View centre;
    View along;
    // Empty when refused: at x = 30 the box reaches to -20, and a wall along y can change only y.
    // The box centred at (450, 550) ends at x = 500, where the placed one begins, and sharing that
    // edge is no overlap.
    std::optional<View> spot;
  } cases[] = {
      {"inside and clear", {200, 200}, {1024, 0}, View{200, 200}},
      {"touching the placed box", {450, 550}, {0, 1024}, View{450, 550}},
      {"over the placed box", {540, 540}, {1024, 0}, std::nullopt},
      {"out on the left by a wall along y", {30, 200}, {0, 1024}, std::nullopt},
      {"out on the left by a wall along x", {30, 200}, {1024, 0}, View{50, 200}},
      // 20 x 1024 / 724 rounds up to 29; 29 along the diagonal moves 20 across.
      {"out on the left by a slanted wall", {30, 200}, {724, 724}, View{50, 220}},
      {"out at the bottom", {200, 990}, {0, -1024}, View{200, 950}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(plan::symbols::callout_spot(room, c.centre.x, c.centre.y, 50, 50, c.along), c.spot);
  }
}

// Sets the text alone and leaves the second member empty, so the expected words rest on what was
// typed.
job::Thick typed(std::string text) { return job::Thick{std::move(text), {}}; }

TEST(CalloutLines, HeadLeadsToAndThresholdParts) {
  using job::Sill;
  job::Threshold full;
  // The blanks around the word must be gone in the callout, which reads "to Porch".
  full.leads_to = "  Porch ";
  full.sill = Sill::of(Sill::Kind::wood);
  full.rise = typed("1/2");
  full.door_bottom = typed("3/4");
  job::Threshold rise_only;
  rise_only.rise = typed("1/2");
  job::Threshold threshold_sill;
  // This sill's words begin like "Threshold NOT MEASURED". Its rise is expected on a line of its
  // own, while the aluminum track shares its line even with a rise not measured.
  threshold_sill.sill = Sill::other_words("Threshold strip");
  // Copied once `full` is complete, so the transition is the only difference and adds just one
  // last line.
  job::Threshold transitions = full;
  transitions.transition = " T-molding ";
  // Has the noted rise of `rise_only`, so words made of blanks must give exactly that row's lines.
  job::Threshold blank = rise_only;
  blank.leads_to = "  ";
  blank.transition = "   ";
  job::Threshold other_kinds;
  other_kinds.sill = Sill::of(Sill::Kind::aluminum_track);
  other_kinds.door_bottom = typed("1");

  const struct {
    const char* what;
    job::Threshold threshold;
    bool doorwall;
    std::vector<std::string> lines;
  } cases[] = {
      {"nothing noted",
       {},
       false,
       {"EXT - 3'0", "leads to NOT MEASURED", "Threshold NOT MEASURED"}},
      {"all noted",
       full,
       false,
       {"EXT - to Porch - 3'0", "Wood sill, 1/2 rise", "door bottom 3/4 off subfloor"}},
      {"a doorwall shows no width",
       full,
       true,
       {"EXT - to Porch", "Wood sill, 1/2 rise", "door bottom 3/4 off subfloor"}},
      {"rise alone",
       rise_only,
       false,
       {"EXT - 3'0", "leads to NOT MEASURED", "Sill NOT MEASURED, 1/2 rise",
        "door bottom NOT MEASURED"}},
      {"a sill named Threshold is not joined",
       threshold_sill,
       false,
       {"EXT - 3'0", "leads to NOT MEASURED", "Threshold strip sill", "rise NOT MEASURED",
        "door bottom NOT MEASURED"}},
      {"a transition",
       transitions,
       false,
       {"EXT - to Porch - 3'0", "Wood sill, 1/2 rise", "door bottom 3/4 off subfloor",
        "T-molding"}},
      {"blank words count as none",
       blank,
       false,
       {"EXT - 3'0", "leads to NOT MEASURED", "Sill NOT MEASURED, 1/2 rise",
        "door bottom NOT MEASURED"}},
      {"aluminum track",
       other_kinds,
       false,
       {"EXT - 3'0", "leads to NOT MEASURED", "Aluminum track, rise NOT MEASURED",
        "door bottom 1 off subfloor"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plan::OpeningShape door;
    // 576 sixteenths are 36 inches, the 3'0 of the head line; doorwalls get the same width, so its
    // absence there comes from the kind alone.
    door.width = units::Length{576};
    door.kind = c.doorwall ? job::DoorKind::doorwall : job::DoorKind::door;
    EXPECT_EQ(plan::symbols::callout_lines(door, c.threshold), c.lines);
  }
}

TEST(ThresholdParts, SillWordsAndUntrimmedTypedTexts) {
  using job::Sill;
  // Words given for a sill are trimmed, and blank ones fall back to "Other sill".
  const struct {
    Sill sill;
    const char* part;
  } cases[] = {
      {Sill::of(Sill::Kind::none), "No sill"},
      {Sill::of(Sill::Kind::metal), "Metal sill"},
      {Sill::other_words(" Oak strip "), "Oak strip sill"},
      {Sill::other_words("  "), "Other sill"},
  };
  for (const auto& c : cases) {
    job::Threshold t;
    t.sill = c.sill;
    // Unlike the sill's words, a typed measure keeps its blanks: the trailing one and the joining
    // one make the two spaces before "rise".
    t.rise = typed(" 1/2 ");
    EXPECT_EQ(plan::symbols::threshold_parts(t),
              (std::vector<std::string>{c.part, " 1/2  rise", "door bottom NOT MEASURED"}));
  }
}

}  // namespace
