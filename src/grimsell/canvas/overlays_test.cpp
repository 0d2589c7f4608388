// Over the plan: the label boxes overlays keep clear of, where a lock mark goes, where the typed
// wall's dimension line and tag go, what the handles and the typed wall's tag show, and the
// dragged seam or butt.
#include "grimsell/canvas/overlays.hpp"
#include "grimsell/canvas/edit_overlay.hpp"
#include "grimsell/canvas/emphasis.hpp"
#include "grimsell/canvas/pen.hpp"

#include "app/look.hpp"
#include "grimsell/canvas/painting_test_util.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/text.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/plan.hpp"
#include "report/piece_marks.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace grimsell {
namespace {

TEST(ClearSpot, TheFirstSpotInsideAlongTheDiagonalsThatNoLabelComesNear) {
  const std::vector<ui::Vec> square{{0, 0}, {200, 0}, {200, 200}, {0, 200}};
  const std::vector<ui::Vec> tiny{{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  // An L whose top-left arm is too narrow for a lock: the spot moves down into the wide part.
  const std::vector<ui::Vec> ell{{0, 0}, {20, 0}, {20, 103}, {200, 103}, {200, 200}, {0, 200}};
  struct Case {
    const char* what;
    std::vector<ui::Vec> outline;
    std::vector<ScreenBox> labels;
    ui::Vec want;
  } cases[] = {
      {"nothing near: 10 in from the box's corner", square, {}, {10, 10}},
      // Spots within 4 of the label are passed over; the diagonals are walked top first, so the
      // first spot clear of it is straight below.
      {"a label in the corner", square, {{0, 0, 40, 40}}, {10, 46}},
      {"a label more than 4 away is no matter", square, {{27, 30, 60, 60}}, {10, 10}},
      {"too small for any spot: the box corner + 10", tiny, {}, {10, 10}},
      {"crowded everywhere: the box corner + 10", square, {{0, 0, 200, 200}}, {10, 10}},
      {"the narrow arm is skipped", ell, {}, {10, 112}},
  };
  for (const Case& c : cases) EXPECT_EQ(clear_spot(c.outline, c.labels), c.want) << c.what;
}

TEST(DimensionOffset, FourteenInsideThenFurtherInThenOutsideElseFourteen) {
  // A side from (100, 100) to (300, 100), the room below it.
  const ui::Vec e1{100, 100}, e2{300, 100}, n{0, 1};
  struct Case {
    const char* what;
    std::vector<ScreenBox> boxes;
    float want;
  } cases[] = {
      {"nothing in the way", {}, 14},
      {"a label on the 14 line", {{150, 114, 250, 114}}, 26},
      // The dimension at 14 spans y 109..119 with its margin; the label's margin starts at 119.
      {"touching counts", {{150, 122, 250, 122}}, 32},
      {"the room's inside crowded: 18 out", {{150, 101, 250, 200}}, -18},
      {"inside and the first outs crowded: 30 out", {{150, 80, 250, 200}}, -30},
      {"crowded everywhere: 14", {{0, 0, 1000, 1000}}, 14},
      // Boxes off the middle half of the side don't count.
      {"beside the middle half", {{100, 100, 140, 200}, {260, 100, 300, 200}}, 14},
  };
  for (const Case& c : cases) EXPECT_EQ(dimension_offset(e1, e2, n, c.boxes), c.want) << c.what;
  // Flipping the ends leaves the place of the line alone.
  EXPECT_EQ(dimension_offset(e2, e1, n, cases[1].boxes), 26);
}

TEST(WallTagSpot, BesideTheMiddleIntoTheRoomThenOutElsePushedInside) {
  const ui::Rect view{{0, 0}, {1000, 1000}};
  const ui::Vec e1{100, 100}, e2{300, 100}, n{0, 1}, size{80, 20};
  struct Case {
    const char* what;
    std::vector<ScreenBox> boxes;
    ui::Vec want;
  } cases[] = {
      {"free: 34 in from the middle, less (40, 10)", {}, {160, 124}},
      {"the first two in the way", {{160, 124, 240, 144}}, {160, 156}},
      // Into the room at every fraction crowded: out of it, the tag's height further.
      {"the inside crowded", {{0, 101, 1000, 1000}}, {160, 36}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wall_tag_spot(view, e1, e2, n, size, c.boxes), c.want) << c.what;
  // Nowhere free: the first spot pushed back inside the view less 4.
  const std::vector<ScreenBox> all{{-1000, -1000, 2000, 2000}};
  EXPECT_EQ(wall_tag_spot({{0, 0}, {100, 100}}, {20, 50}, {80, 50}, n, {60, 20}, all),
            (ui::Vec{10, 74}));
  EXPECT_EQ(wall_tag_spot({{0, 0}, {100, 100}}, {0, 90}, {60, 90}, n, {60, 20}, all),
            (ui::Vec{4, 76}));
}

TEST(ColourAt, EveryChannelAlphaTooScaledRoundedHalfUp) {
  EXPECT_EQ(colour_at({200, 100, 15, 255}, 0.1f), (app::theme::Rgba{20, 10, 2, 26}));
  EXPECT_EQ(colour_at({255, 255, 255, 255}, 0.08f), (app::theme::Rgba{20, 20, 20, 20}));
}

// A pen with the program's look and fonts over a frame's foreground list, a recorder and a trace.
struct OverlayPainting : test_painting::PaintFrame {
  std::vector<ui::Drawn> drawn;
  std::vector<std::string> trace;

  OverlayPainting() {
    ui::recorder = &drawn;
    overlay_trace = &trace;
  }
  ~OverlayPainting() override {
    ui::recorder = nullptr;
    overlay_trace = nullptr;
  }
  // One point a sixteenth, the plan's origin at (0, 0) on the screen.
  Pen pen(ImDrawList& list) {
    Camera c;
    c.scale = 1.0f;
    c.offset = {0, 0};
    return Pen{c, list, look, look.light, installed.fonts, ui::Zoom{}, {{0, 0}, {800, 600}}};
  }
};

TEST_F(OverlayPainting, LabelBoxesAreCentredOnTheLabelTurnedOnesOnTheirSideJoistsGrownBy2) {
  ImDrawList& list = frame();
  const Pen p = pen(list);
  using Item = plan::draw::Item;
  plan::draw::Label upright;
  upright.text = "Dining";
  upright.centre = {200, 100};
  plan::draw::Label turned = upright;
  turned.turned = true;
  const std::vector<Item> items{
      Item{Item::Text{upright}},
      Item{Item::Line{{0, 0}, {10, 0}, plan::draw::Stroke::Wall}},
      Item{Item::Text{turned}},
      Item{Item::Line{{300, 40}, {300, 10}, plan::draw::Stroke::Joist}},
  };
  const ImVec2 s = ui::measure(
      installed.fonts,
      app::theme::Look::text_job(look, "Dining", upright.look, ink_colour(look.light, upright.ink)),
      ui::Zoom{});
  const std::vector<ScreenBox> want{
      {200 - s.x / 2, 100 - s.y / 2, 200 + s.x / 2, 100 + s.y / 2},
      {200 - s.y / 2, 100 - s.x / 2, 200 + s.y / 2, 100 + s.x / 2},
      {298, 8, 302, 42},
  };
  EXPECT_EQ(label_boxes(p, items), want);
  const LabelBoxes once(p, items);
  EXPECT_FALSE(once.built()) << "measured only when first asked for";
  EXPECT_EQ(std::vector<ScreenBox>(once.get().begin(), once.get().end()), want);
  EXPECT_TRUE(once.built());
  ImGui::EndFrame();
}

TEST_F(OverlayPainting, TheTypedWallsTagShowsItsLengthOrWhatIsTypedAndHowItReads) {
  ImDrawList& list = frame();
  const Pen p = pen(list);
  // A room 10'0 x 8'0 at (100, 100) on the screen, wound either way.
  const std::vector<plan::View> room{
      {100, 100}, {100 + 1920, 100}, {100 + 1920, 100 + 1536}, {100, 100 + 1536}};
  Camera small = p.camera;
  small.scale = 0.25f;
  const Pen q{small, list, look, look.light, installed.fonts, ui::Zoom{}, p.view};
  struct Case {
    const char* what;
    Editing typed;
    std::string want;
  } cases[] = {
      {"the top wall", {"r", 0, "", true}, "10'0. Type a length, Enter."},
      {"the left wall, moving its start", {"r", 3, "", false}, "8'0. Type a length, Enter."},
      {"typed, read as feet", {"r", 1, "12", true}, "12|   = 12'0"},
      {"typed as it is kept", {"r", 1, "12'0", true}, "12'0|"},
  };
  for (const Case& c : cases) {
    drawn.clear();
    edit_overlay(q, room, &c.typed, ui::colour_u32(look.light.accent), lit_none, 0, {});
    ASSERT_EQ(drawn.size(), 1u) << c.what;
    EXPECT_EQ(drawn[0].label, c.want) << c.what;
  }
  // A wall past the outline, or none typed: handles alone.
  drawn.clear();
  const Editing past{"r", 4, "", true};
  edit_overlay(q, room, &past, ui::colour_u32(look.light.accent), lit_none, 0, {});
  edit_overlay(q, room, nullptr, ui::colour_u32(look.light.accent), lit_none, 0, {});
  const int before = list.VtxBuffer.Size;
  edit_overlay(q, {}, &cases[0].typed, ui::colour_u32(look.light.accent), lit_none, 0, {});
  EXPECT_EQ(list.VtxBuffer.Size, before) << "no corners, nothing painted";
  EXPECT_TRUE(drawn.empty());
  ImGui::EndFrame();
}

TEST_F(OverlayPainting, ARoomAMoveWouldChangeIsTintedAndDashedAndAMissingOneSkipped) {
  ImDrawList& list = frame();
  const Pen p = pen(list);
  plan::Plan plan;
  plan.groups.resize(1);
  plan.groups[0].rooms.resize(1);
  plan.groups[0].rooms[0].outline = {{100, 100}, {300, 100}, {300, 200}, {100, 200}};
  const plan::pick::RoomRef gone[] = {{0, 1}, {1, 0}};
  paint_move_changed(p, plan, gone);
  EXPECT_TRUE(trace.empty());
  const plan::pick::RoomRef changed[] = {{0, 0}};
  const int from = list.VtxBuffer.Size;
  paint_move_changed(p, plan, changed);
  EXPECT_EQ(trace, (std::vector<std::string>{"rooms the move changes"}));
  // The tint: a tenth of the warning ink in every channel.
  const ImU32 tint = ui::colour_u32(colour_at(look.light.warn_ink, 0.1f));
  EXPECT_EQ(list.VtxBuffer[from].col, tint);
  ImGui::EndFrame();
}

TEST_F(OverlayPainting, SeamsArePaintedOverTheirPlacedLabelsFadedWhileTheLayoutIsStale) {
  ImDrawList& list = frame();
  const Pen p = pen(list);
  plan::Plan plan;
  plan.groups.resize(1);
  plan.groups[0].rooms.resize(1);
  plan.groups[0].rooms[0].outline = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
  layout::Layout cuts;
  cuts.rooms.resize(1);
  cuts.rooms[0].at = std::pair<std::size_t, std::size_t>{0, 0};
  cuts.rooms[0].seams = {{{200, 0}, {200, 300}}};
  const FrameDrawing drawing;
  Caches caches;
  const auto measure = [](std::string_view text, const plan::draw::TextLook&) {
    return plan::draw::TextSize{static_cast<std::int64_t>(text.size()) * 8, 12};
  };
  struct Case {
    const char* what;
    const layout::Layout* cuts;
    bool preview;
    std::uint16_t layers;
    bool stale;
    std::vector<std::string> want;
  } cases[] = {
      {"no layout", nullptr, false, 0, false, {}},
      {"a drag's preview", &cuts, true, 0, false, {}},
      {"seams hidden", &cuts, false, layer_bit::seams, false, {}},
      {"current", &cuts, false, 0, false, {"seams"}},
      {"stale", &cuts, false, 0, true, {"seams faded"}},
  };
  for (const Case& c : cases) {
    trace.clear();
    const SeamsAsk ask{.drawn = plan,
                       .cuts = c.cuts,
                       .preview = c.preview,
                       .layers = c.layers,
                       .frame = drawing,
                       .key = {7, 9, {1, 1}, 1.0f},
                       .stale = c.stale,
                       .measure = measure};
    const int from = list.VtxBuffer.Size;
    paint_seams_layers(p, ask, caches);
    EXPECT_EQ(trace, c.want) << c.what;
    if (c.want.empty()) continue;
    // The seam's ink at its strongest: its own alpha, or about a third of it faded.
    ASSERT_GT(list.VtxBuffer.Size, from) << c.what;
    ImU32 alpha = 0;
    for (int i = from; i < list.VtxBuffer.Size; ++i)
      alpha = std::max(alpha, list.VtxBuffer[i].col >> IM_COL32_A_SHIFT);
    if (c.stale) {
      EXPECT_LT(alpha, 100u) << c.what;
    } else {
      EXPECT_GT(alpha, 200u) << c.what;
    }
  }
  // The labels are placed once for their key: panning reuses them, and so does the layout going
  // out of date or current again; a zoom, another plan or another layout places them again.
  ASSERT_TRUE(caches.pieces);
  const auto placed = caches.pieces->value;
  const SeamsAsk again{.drawn = plan,
                       .cuts = &cuts,
                       .layers = 0,
                       .frame = drawing,
                       .key = {7, 9, {1, 1}, 1.0f},
                       .stale = false,
                       .measure = measure};
  paint_seams_layers(p, again, caches);
  EXPECT_EQ(caches.pieces->value, placed);
  for (const auto& change :
       {+[](SeamsAsk& a) {
          a.key.zoom = {1, 2};
        },
        +[](SeamsAsk& a) { a.key.revision = 10; }, +[](SeamsAsk& a) { a.key.layout = 8; }}) {
    SeamsAsk other = again;
    change(other);
    const auto before = caches.pieces->value;
    paint_seams_layers(p, other, caches);
    EXPECT_NE(caches.pieces->value, before);
  }
  ImGui::EndFrame();
}

TEST_F(OverlayPainting, AMeasuredRoomShowsMutedHandlesUnlessLockedOrMergedOrShapeEdited) {
  ImDrawList& list = frame();
  const Pen p = pen(list);
  plan::Editor editor;
  plan::Plan plan;
  plan.groups.resize(1);
  plan.groups[0].rooms.resize(1);
  plan::RoomShape& room = plan.groups[0].rooms[0];
  room.id = "den";
  room.outline = {{100, 100}, {300, 100}, {300, 200}, {100, 200}};
  plan::pick::Selection selection;
  const std::string ids[] = {"den"};
  selection.set(ids);
  std::optional<DoorPick> door;
  std::optional<plan::windows::WindowRef> window;
  std::optional<plan::furniture::FurnitureRef> piece;
  std::optional<plan::leftover::Leftover> leftover;
  std::optional<Editing> editing;
  std::optional<SplitLine> split;
  const std::vector<plan::draw::Item> items;
  const LabelBoxes boxes(p, items);
  const auto painted = [&] {
    const OverlayScene scene{.pen = p,
                             .shown = plan,
                             .editor = editor,
                             .selection = selection,
                             .door = door,
                             .window = window,
                             .piece = piece,
                             .leftover = leftover,
                             .editing = editing,
                             .split = split,
                             .boxes = boxes};
    trace.clear();
    drawn.clear();
    paint_room_edit(scene);
    return trace == std::vector<std::string>{"edit overlay"};
  };
  ASSERT_TRUE(selection.one(plan));
  EXPECT_TRUE(painted()) << "handles, with no typed wall";
  EXPECT_TRUE(drawn.empty()) << "and no tag";
  // Shape editing of this room: its own corners, which the editor doesn't know, so none.
  editing = Editing{"den", 0, "", true};
  EXPECT_TRUE(painted());
  EXPECT_TRUE(drawn.empty());
  editing.reset();
  room.locked = true;
  EXPECT_FALSE(painted()) << "locked";
  room.locked = false;
  room.merged.emplace();
  EXPECT_FALSE(painted()) << "merged";
  ImGui::EndFrame();
}

TEST_F(OverlayPainting, ADraggedSeamMovesItsRoomsSeamsAButtOnlyThatButt) {
  ImDrawList& list = frame();
  const Pen p = pen(list);
  plan::Editor editor;
  plan::pick::Selection selection;
  std::optional<DoorPick> door;
  std::optional<plan::windows::WindowRef> window;
  std::optional<plan::furniture::FurnitureRef> piece;
  std::optional<plan::leftover::Leftover> leftover;
  std::optional<Editing> editing;
  std::optional<SplitLine> split;
  std::vector<layout::RoomLay> lay(1);
  lay[0].seams = {{{100, 100}, {100, 300}}, {{200, 100}, {200, 300}}};
  lay[0].butts = {{{300, 100}, {400, 100}, 0, 0}, {{300, 200}, {400, 200}, 0, 1}};
  const std::vector<plan::draw::Item> items;
  const LabelBoxes boxes(p, items);
  const auto painted = [&](const std::optional<Drag>& drag, std::optional<drag::Seam> mark,
                           bool current) {
    OverlayScene scene{.pen = p,
                       .shown = editor.plan,
                       .editor = editor,
                       .drag = drag ? &*drag : nullptr,
                       .seams_view = true,
                       .layout = &lay,
                       .seam_mark = mark,
                       .layout_current = current,
                       .selection = selection,
                       .door = door,
                       .window = window,
                       .piece = piece,
                       .leftover = leftover,
                       .editing = editing,
                       .split = split,
                       .boxes = boxes};
    trace.clear();
    const int from = list.VtxBuffer.Size;
    paint_dragged_seam(scene);
    ScreenBox b{1e9f, 1e9f, -1e9f, -1e9f};
    for (int i = from; i < list.VtxBuffer.Size; ++i) {
      const ImVec2 v = list.VtxBuffer[i].pos;
      b = {std::min(b.min_x, v.x), std::min(b.min_y, v.y), std::max(b.max_x, v.x),
           std::max(b.max_y, v.y)};
    }
    return b;
  };
  const drag::Seam seams{{SeamKind::Lines, 0, 0, 0}, {}, 30, true};
  const drag::Seam butt{{SeamKind::Butt, 0, 0, 1}, {}, -20, false};
  // Painted lines spread by their half width and the toolkit's smoothing: within 3.5 of the ends.
  const auto near = [](const ScreenBox& b, const ScreenBox& want) {
    return std::abs(b.min_x - want.min_x) <= 3.5f && std::abs(b.min_y - want.min_y) <= 3.5f &&
           std::abs(b.max_x - want.max_x) <= 3.5f && std::abs(b.max_y - want.max_y) <= 3.5f;
  };
  // The room's two seams, 30 to the right.
  ScreenBox b = painted(Drag{seams}, std::nullopt, true);
  EXPECT_TRUE(near(b, {130, 100, 230, 300}));
  EXPECT_EQ(trace, (std::vector<std::string>{"dragged seam"}));
  // Only the second butt, 20 up.
  b = painted(Drag{butt}, std::nullopt, true);
  EXPECT_TRUE(near(b, {300, 180, 400, 180}));
  // Let go: the mark shows until the new layout is in.
  EXPECT_EQ(painted(std::nullopt, butt, false), b);
  EXPECT_TRUE(painted(std::nullopt, butt, true).min_x > 1e8f) << "the layout is in";
  drag::Seam back = seams;
  back.distance = 0;
  EXPECT_TRUE(painted(Drag{back}, std::nullopt, true).min_x > 1e8f) << "dragged back: nothing";
  drag::Seam gone = seams;
  gone.hit.layout_room = 1;
  EXPECT_TRUE(painted(Drag{gone}, std::nullopt, true).min_x > 1e8f) << "no such layout room";
  EXPECT_TRUE(trace.empty());
  ImGui::EndFrame();
}

// The box round the vertices painted since `from`, on a list painted without smoothing.
struct PaintedBox {
  float min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
  int vertices = 0;
};
PaintedBox painted_since(const ImDrawList& list, int from) {
  PaintedBox b;
  for (int i = from; i < list.VtxBuffer.Size; ++i) {
    const ImVec2 p = list.VtxBuffer[i].pos;
    b.min_x = std::min(b.min_x, p.x);
    b.min_y = std::min(b.min_y, p.y);
    b.max_x = std::max(b.max_x, p.x);
    b.max_y = std::max(b.max_y, p.y);
    ++b.vertices;
  }
  return b;
}

TEST_F(OverlayPainting, SeamMarksArrowHeadsAndCheckBadgesTakeTheirSizesInPoints) {
  ImDrawList& list = frame();
  list.Flags &= ~(ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedFill |
                  ImDrawListFlags_AntiAliasedLinesUseTex);
  Pen p = pen(list);
  p.camera.scale = 0.5f;
  p.camera.offset = {10, 20};
  const layout::Layout none;
  const auto painted = [&](const layout::Layout& cuts, const report::seams::PieceMarks& marks) {
    const int from = list.VtxBuffer.Size;
    paint_seams(p, cuts, marks);
    return painted_since(list, from);
  };

  // A seam of a plan room: dashed between its ends, a 5-point square on each; a room laid from
  // no place in the plan paints no seam.
  layout::Layout cuts;
  cuts.rooms.resize(2);
  cuts.rooms[0].at = std::pair<std::size_t, std::size_t>{0, 0};
  cuts.rooms[0].seams = {{{200, 0}, {200, 300}}};
  cuts.rooms[1].butts = {{{0, 500}, {400, 500}}};
  PaintedBox b = painted(cuts, {});
  EXPECT_FLOAT_EQ(b.min_x, 107.5f);
  EXPECT_FLOAT_EQ(b.max_x, 112.5f);
  EXPECT_FLOAT_EQ(b.min_y, 17.5f);
  EXPECT_FLOAT_EQ(b.max_y, 172.5f);

  // Arrows: the head is 0.4 of the screen length held to 4..8 points, its tip on the end, its
  // base 0.6 of the head to each side; an arrow or a distance line of no length paints nothing.
  struct Case {
    const char* what;
    std::int64_t length;  // sixteenths, two a point
    float head;
  } cases[] = {{"5 points", 10, 4.0f}, {"15 points", 30, 6.0f}, {"30 points", 60, 8.0f}};
  for (const Case& c : cases) {
    report::seams::PieceMarks marks;
    marks.arrows = {{{100, 100}, {100 + c.length, 100}}};
    const int from = list.VtxBuffer.Size;
    paint_seams(p, none, marks);
    ASSERT_EQ(list.VtxBuffer.Size - from, 7) << c.what << ": a shaft, then a three-point head";
    const float tip = 60.0f + static_cast<float>(c.length) / 2.0f;
    const ImVec2 shaft_end = list.VtxBuffer[from + 1].pos;  // stroked half a point over
    EXPECT_NEAR(shaft_end.x - 0.5f, tip - c.head / 2.0f, 1e-4f) << c.what;
    const ImDrawVert* head = &list.VtxBuffer[from + 4];
    EXPECT_FLOAT_EQ(head[0].pos.x, tip) << c.what;
    EXPECT_FLOAT_EQ(head[0].pos.y, 70.0f) << c.what;
    EXPECT_FLOAT_EQ(head[1].pos.x, tip - c.head) << c.what;
    EXPECT_NEAR(std::abs(head[1].pos.y - head[2].pos.y), 1.2f * c.head, 1e-4f) << c.what;
    EXPECT_EQ(head[0].col, ui::colour_u32(look.light.ink)) << c.what;
  }
  report::seams::PieceMarks empty;
  empty.arrows = {{{100, 100}, {100, 100}}};
  empty.dims = {{{40, 40}, {40, 40}}};
  EXPECT_EQ(painted(none, empty).vertices, 0);

  // A seam's distance from the wall: ticks across both ends reaching 4 points to each side.
  report::seams::PieceMarks dim;
  dim.dims = {{{0, 100}, {200, 100}}};
  b = painted(none, dim);
  EXPECT_NEAR(b.min_y, 70.0f - 4.0f, 1.0f);
  EXPECT_NEAR(b.max_y, 70.0f + 4.0f, 1.0f);
  EXPECT_NEAR(b.max_x - b.min_x, 100.0f, 1.5f);

  // A check with a place: an 8-point warning disc under its "!"; one without a place: nothing.
  layout::Layout checked;
  checked.rooms.resize(1);
  checked.rooms[0].checks = {{plan::View{100, 100}, "Sliver", layout::CheckKind::Sliver},
                             {std::nullopt, "Unplaced", layout::CheckKind::Sliver}};
  const int from = list.VtxBuffer.Size;
  b = painted(checked, {});
  EXPECT_EQ(list.VtxBuffer[from].col, ui::colour_u32(look.light.warn_ink));
  EXPECT_NEAR(b.min_x, 52.0f, 0.01f);
  EXPECT_NEAR(b.max_x, 68.0f, 0.01f);
  EXPECT_NEAR(b.min_y, 62.0f, 0.01f);
  EXPECT_NEAR(b.max_y, 78.0f, 0.01f);
  EXPECT_EQ(list.VtxBuffer[list.VtxBuffer.Size - 1].col, ui::colour_u32(look.light.plan));
  ImGui::EndFrame();
}

}  // namespace
}  // namespace grimsell
