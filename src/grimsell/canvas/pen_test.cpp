// The plan painter: each line style's ink, width and dashes, widths that grow with the text size,
// each ink's colour, fills as one untextured mesh of the polygon's own points, and labels centred
// on their point upright and turned, underlined in the changed-mark ink only.
#include "grimsell/canvas/pen.hpp"
#include "grimsell/canvas/caches.hpp"
#include "grimsell/canvas/edit_overlay.hpp"
#include "grimsell/canvas/grid.hpp"
#include "grimsell/canvas/painting_test_util.hpp"

#include "app/look.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace grimsell {
namespace {

using plan::draw::Ink;
using plan::draw::Stroke;
using Role = Ink::Role;

TEST(LineLook, EachStyleHasItsInkWidthAndDashes) {
  struct Case {
    Stroke stroke;
    LineLook want;
  } cases[] = {
      {Stroke::Grid, {false, 0, 0, 10, {Role::Grid, 0}}},
      {Stroke::Wall, {false, 0, 0, 14, {Role::Wall, 0}}},
      {Stroke::door_bar(false, false), {true, 4, 3, 16, {Role::DoorBar, 0}}},
      {Stroke::door_bar(true, false), {false, 0, 0, 16, {Role::DoorBar, 0}}},
      {Stroke::door_bar(true, true), {false, 0, 0, 16, {Role::Filled, 0}}},
      {Stroke::door_bar(false, true), {true, 4, 3, 16, {Role::Filled, 0}}},
      {Stroke{Stroke::Kind::MarkLine, false, false, 0}, {true, 2, 2, 10, {Role::Measured, 0}}},
      {Stroke{Stroke::Kind::MarkLine, false, false, 5}, {true, 2, 2, 10, {Role::Changed, 0}}},
      {Stroke{Stroke::Kind::MarkLine, false, false, 6}, {true, 2, 2, 10, {Role::Muted, 0}}},
      {Stroke{Stroke::Kind::MarkLine, false, false, 7}, {true, 2, 2, 10, {Role::Grid, 0}}},
      {Stroke::Leader, {false, 0, 0, 7, {Role::Muted, 0}}},
      {Stroke::Pattern, {false, 0, 0, 6, {Role::WallHatch, 0}}},
      {Stroke::Threshold, {false, 0, 0, 36, {Role::Wall, 0}}},
      {Stroke::Furniture, {true, 2, 2, 10, {Role::Accent, 0}}},
      {Stroke::Joist, {false, 0, 0, 16, {Role::RoomName, 0}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(line_look(c.stroke), c.want) << int(c.stroke.kind) << " mark " << int(c.stroke.mark);
}

TEST(InkColour, AProductPastTheJobsListTakesTheRoomFill) {
  app::theme::Palette p;
  p.room_fill = {1, 2, 3, 255};
  p.plan = {9, 9, 9, 255};
  p.mark_changed = {7, 0, 0, 255};
  EXPECT_EQ(ink_colour(p, Ink::product_at(0)), p.room_fill);
  EXPECT_EQ(ink_colour(p, Ink::Carpet), p.room_fill);
  EXPECT_EQ(ink_colour(p, Ink::Paper), p.plan);
  EXPECT_EQ(ink_colour(p, Ink::Changed), p.mark_changed);
}

TEST(FillUnder, TheTopmostFloorFillUnderThePolygonElseTheRoomFill) {
  app::theme::Palette p;
  p.room_fill = {1, 0, 0, 255};
  p.room_fill_hard = {2, 0, 0, 255};
  p.furniture = {3, 0, 0, 255};
  p.room_fill_none = {4, 0, 0, 255};
  using Item = plan::draw::Item;
  const auto fill = [](std::vector<plan::View> ring, Ink ink) {
    return Item{Item::Fill{std::move(ring), ink}};
  };
  const std::vector<Item> items{
      fill({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, Ink::NoFloor),
      fill({{0, 0}, {500, 0}, {500, 500}, {0, 500}}, Ink::HardFloor),
      fill({{0, 0}, {300, 0}, {300, 300}, {0, 300}}, Ink::Furniture),
  };
  const std::vector<plan::View> in_hard{{100, 100}, {200, 100}, {200, 200}, {100, 200}};
  const std::vector<plan::View> in_bare{{600, 600}, {700, 600}, {700, 700}, {600, 700}};
  const std::vector<plan::View> outside{{2000, 0}, {2100, 0}, {2100, 100}, {2000, 100}};
  EXPECT_EQ(fill_under(items, p, in_hard), p.room_fill_hard);  // not the piece over it
  EXPECT_EQ(fill_under(items, p, in_bare), p.room_fill_none);
  EXPECT_EQ(fill_under(items, p, outside), p.room_fill);
}

// A pen over the foreground list of a frame with the program's look and fonts.
struct Painting : test_painting::PaintFrame {
  Pen pen(ImDrawList& list, float scale, ui::Zoom zoom = {}) {
    Camera c;
    c.scale = scale;
    c.offset = {100, 50};
    return Pen{c, list, look, look.light, installed.fonts, zoom, {{10, 20}, {700, 500}}};
  }
};

struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Box box_of(const ImDrawList& list, int from) {
  Box b;
  for (int i = from; i < list.VtxBuffer.Size; ++i) {
    const ImVec2 p = list.VtxBuffer[i].pos;
    b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  }
  return b;
}

TEST_F(Painting, AFillIsOneMeshOfItsOwnPointsWithNoSeamsBetweenTriangles) {
  ImDrawList& list = frame();
  const int v = list.VtxBuffer.Size, i = list.IdxBuffer.Size;
  const std::vector<plan::View> l_shape{{0, 0}, {192, 0}, {192, 96}, {96, 96}, {96, 192}, {0, 192}};
  pen(list, 0.5f).fill(l_shape, IM_COL32(200, 100, 50, 255));
  // No fringe of extra points along the triangles' edges: exactly the six corners, four triangles.
  ASSERT_EQ(list.VtxBuffer.Size - v, 6);
  EXPECT_EQ(list.IdxBuffer.Size - i, 12);
  EXPECT_EQ(list.VtxBuffer[v + 2].pos.x, 10.0f + 100.0f + 96.0f);
  EXPECT_EQ(list.VtxBuffer[v + 2].pos.y, 20.0f + 50.0f + 48.0f);
  ImGui::EndFrame();
}

TEST_F(Painting, StrokesGrowWithTheTextSize) {
  ImDrawList& list = frame();
  // A level wall line at each text size: its band is as much thicker as its width grows.
  const LineLook wall = line_look(plan::draw::Stroke::Wall);
  const float width = static_cast<float>(wall.tenths) / 10.0f;
  std::vector<float> bands;
  for (const float size : {1.0f, 1.15f, 1.3f}) {
    const int from = list.VtxBuffer.Size;
    pen(list, 1.0f, ui::Zoom{size}).line({0, 100}, {400, 100}, wall);
    const Box b = box_of(list, from);
    bands.push_back(b.y1 - b.y0);
  }
  EXPECT_NEAR(bands[1] - bands[0], 0.15f * width, 0.01f);
  EXPECT_NEAR(bands[2] - bands[0], 0.3f * width, 0.01f);
  ImGui::EndFrame();
}

TEST_F(Painting, OverlaySizesGrowWithTheTextSize) {
  ImDrawList& list = frame();
  // A picked room's grips: how far they reach past its outline, less the feathering every edge
  // gets whatever the size, grows as the points do (a corner disc of 5 points, edged 1.6).
  const std::vector<plan::View> room{{0, 0}, {400, 0}, {400, 300}, {0, 300}};
  const auto grips_past = [&](float zoom) {
    const int from = list.VtxBuffer.Size;
    edit_overlay(pen(list, 1.0f, ui::Zoom{zoom}), room, nullptr, 0xff0000ff, lit_none, 0, {});
    const Box b = box_of(list, from);
    return (b.x1 - b.x0 - 400.0f) / 2.0f;
  };
  const float normal = grips_past(1.0f);
  EXPECT_NEAR(grips_past(1.3f) - normal, 0.3f * 5.8f, 0.05f);
  EXPECT_NEAR(grips_past(2.0f) - normal, 5.8f, 0.05f);
  // A tag's and a chip's padding round their words: 12 by 6 points, and 16 by 8.
  for (const float zoom : {1.0f, 1.15f, 1.3f}) {
    SCOPED_TRACE(zoom);
    const Pen p = pen(list, 1.0f, ui::Zoom{zoom});
    const ScreenBox t = tag(p, "", 200, 200);
    EXPECT_NEAR(t.max_x - t.min_x, 12.0f * zoom, 1e-3f);
    EXPECT_NEAR(t.max_y - t.min_y, 6.0f * zoom, 1e-3f);
    const std::vector<ChipLine> chip = snap_chip(p, "", std::nullopt, {300, 300}, {});
    ASSERT_EQ(chip.size(), 1u);
    EXPECT_NEAR(chip[0].box.max_x - chip[0].box.min_x, 16.0f * zoom, 1e-3f);
    EXPECT_NEAR(chip[0].box.max_y - chip[0].box.min_y, 8.0f * zoom, 1e-3f);
    // The chip keeps its 14 points from what it labels.
    EXPECT_NEAR(chip[0].box.min_x - 300.0f, 14.0f * zoom, 1e-3f);
  }
  ImGui::EndFrame();
}

TEST_F(Painting, ATurnedLabelIsCentredOnItsPointAsAnUprightOneIs) {
  ImDrawList& list = frame();
  plan::draw::Label label;
  label.text = "Dining";
  label.centre = {400, 200};
  label.ink = Ink::RoomName;
  const Pen p = pen(list, 0.5f);
  const int a = list.VtxBuffer.Size;
  p.label(label);
  const Box upright = box_of(list, a);
  label.turned = true;
  const int b = list.VtxBuffer.Size;
  p.label(label);
  const Box turned = box_of(list, b);
  const float cx = 10 + 100 + 200, cy = 20 + 50 + 100;
  // Glyph quads sit inside the measured box, so centres agree to within a point or two.
  EXPECT_NEAR((upright.x0 + upright.x1) / 2, cx, 2.0f);
  EXPECT_NEAR((upright.y0 + upright.y1) / 2, cy, 2.0f);
  EXPECT_NEAR((turned.x0 + turned.x1) / 2, cx, 2.0f);
  EXPECT_NEAR((turned.y0 + turned.y1) / 2, cy, 2.0f);
  // Turned, its width runs up the screen.
  EXPECT_NEAR(turned.y1 - turned.y0, upright.x1 - upright.x0, 0.01f);
  EXPECT_NEAR(turned.x1 - turned.x0, upright.y1 - upright.y0, 0.01f);
  ImGui::EndFrame();
}

TEST_F(Painting, OnlyTheChangedMarkInkIsUnderlined) {
  ImDrawList& list = frame();
  plan::draw::Label label;
  label.text = "12";
  label.centre = {0, 0};
  const Pen p = pen(list, 1.0f);
  label.ink = Ink::Filled;
  int from = list.VtxBuffer.Size;
  p.label(label);
  const int plain = list.VtxBuffer.Size - from;
  label.ink = Ink::Changed;
  from = list.VtxBuffer.Size;
  p.label(label);
  const int changed = list.VtxBuffer.Size - from;
  EXPECT_GT(changed, plain);  // the same glyphs and a line under them
  ImGui::EndFrame();
}

// ---- The grid paper ----

TEST(Grid, LinesArePhysicalPixelsSnappedToThePixelGridAtEveryZoom) {
  Camera c;
  c.scale = 0.1f;  // a foot is 19.2 points: lines a foot apart
  c.offset = {0, 0};
  const ui::Rect canvas{{0, 0}, {400, 300}};
  const auto paper = paper_of(c, canvas.size);
  ASSERT_TRUE(paper);
  EXPECT_EQ(paper->line_spacing, 192);
  const ImU32 thin = IM_COL32(1, 1, 1, 255), heavy = IM_COL32(5, 5, 5, 255);
  const ui::Mesh m = grid_mesh(c, canvas, *paper, 1.0f, thin, heavy);
  ASSERT_EQ(m.points.size() % 4, 0u);
  EXPECT_EQ(m.triangles.size() * 2, m.points.size());
  // Line 0 is heavy, two pixels wide, down the whole canvas; line 1 at 19.2 snaps down to 19.
  EXPECT_EQ(m.points[0].x, 0.0f);
  EXPECT_EQ(m.points[2].x, 2.0f);
  EXPECT_EQ(m.points[2].y, 300.0f);
  EXPECT_EQ(m.colours[0], heavy);
  EXPECT_EQ(m.points[4].x, 19.0f);
  EXPECT_EQ(m.points[6].x, 20.0f);
  EXPECT_EQ(m.colours[4], thin);
  // Every rectangle touches the canvas.
  for (std::size_t k = 0; k < m.points.size(); k += 4) {
    EXPECT_LT(m.points[k].x, 400.0f);
    EXPECT_LT(m.points[k].y, 300.0f);
    EXPECT_GT(m.points[k + 2].x, 0.0f);
    EXPECT_GT(m.points[k + 2].y, 0.0f);
  }
  // Zoomed in eight times the lines keep their width; at 1.5 pixels a point, a line is two
  // pixels (4/3 of a point) and sits on a pixel.
  c.scale = 0.8f;
  const ui::Mesh in = grid_mesh(c, canvas, *paper_of(c, canvas.size), 1.0f, thin, heavy);
  EXPECT_EQ(in.points[6].x - in.points[4].x, 1.0f);
  const ui::Mesh dense = grid_mesh(c, canvas, *paper_of(c, canvas.size), 1.5f, thin, heavy);
  const float x = dense.points[4].x, w = dense.points[6].x - dense.points[4].x;
  EXPECT_NEAR(w, 2.0f / 1.5f, 1e-4f);
  EXPECT_NEAR(x * 1.5f, std::round(x * 1.5f), 1e-4f);
}

TEST(Grid, NoPaperWithoutAPositiveNormalScale) {
  for (const float scale : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(), 1e-40f}) {
    Camera c;
    c.scale = scale;
    EXPECT_FALSE(paper_of(c, {400, 300})) << scale;
  }
}

TEST(Caches, APanRebuildsTheGridMeshOnlyAndAZoomTheDrawingToo) {
  Caches caches;
  int drawings = 0, meshes = 0;
  Camera c;
  c.scale = 0.1f;
  const ui::Rect canvas{{0, 0}, {400, 300}};
  const auto frame = [&] {
    const BaseKey base{7, zoom_fraction(c), 1.0f, false};
    through(caches.base, base, [&] {
      ++drawings;
      return plan::draw::Drawing{};
    });
    const auto paper = paper_of(c, canvas.size);
    ASSERT_TRUE(paper);
    const GridKey grid{canvas, *paper, c.offset, 1, 2, c.scale, 1.0f};
    through(caches.grid, grid, [&] {
      ++meshes;
      return std::make_shared<const ui::Mesh>(grid_mesh(c, canvas, *paper, 1.0f, 1, 2));
    });
  };
  frame();
  frame();
  EXPECT_EQ(drawings, 1);
  EXPECT_EQ(meshes, 1);
  c.offset.x += 10;  // a pan
  frame();
  EXPECT_EQ(drawings, 1);
  EXPECT_EQ(meshes, 2);
  c.scale = 0.2f;  // a zoom
  frame();
  EXPECT_EQ(drawings, 2);
  EXPECT_EQ(meshes, 3);
}

}  // namespace
}  // namespace grimsell
