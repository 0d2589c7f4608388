// The page painter's replay: where page points land (turned or not), the clips it keeps, the
// dashes it cuts, the sizes its texts take, and the pictures it hands the graphics.
#include "grimsell/views/page_sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "app/image_rows.hpp"
#include "app/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/text.hpp"
#include "report/rgb.hpp"

namespace grimsell::views {
namespace {

using report::Op;
using report::draw::V;

void expect_at(ImVec2 got, ImVec2 want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
}

TEST(PageSheet, PaperAndScale) {
  struct Case {
    bool landscape;
    float drawn_width;
    float k, height;
  };
  for (const Case c : {Case{true, 1056.0f, 1.0f, 816.0f}, Case{false, 408.0f, 0.5f, 528.0f}}) {
    const Paper paper = paper_of(c.landscape);
    const float k = c.drawn_width / paper.width;
    EXPECT_FLOAT_EQ(k, c.k);
    EXPECT_FLOAT_EQ(k * paper.height, c.height);
  }
}

// After a Turn an offset (dx, dy) from the pivot lands at (dy, -dx) on the screen for fills,
// strokes and texts; clips and pictures stay where they would be unturned.
TEST(PageSheet, QuarterTurnMapping) {
  Replay replay({100.0f, 200.0f}, 0.5f, {100.0f, 200.0f}, {508.0f, 728.0f});
  replay.turn(20.0f, 40.0f);  // pivot on the screen at (110, 220)
  struct Case {
    V page;
    ImVec2 turned, placed;
  };
  for (const Case c : {
           Case{{20.0f, 40.0f}, {110.0f, 220.0f}, {110.0f, 220.0f}},  // the pivot stays
           Case{{30.0f, 40.0f}, {110.0f, 215.0f}, {115.0f, 220.0f}},  // right goes up
           Case{{20.0f, 50.0f}, {115.0f, 220.0f}, {110.0f, 225.0f}},  // down goes right
           Case{{10.0f, 40.0f}, {110.0f, 225.0f}, {105.0f, 220.0f}},  // left goes down
       }) {
    expect_at(replay.mapped(c.page), c.turned);
    expect_at(replay.placed(c.page), c.placed);
  }
  replay.turn(0.0f, 0.0f);  // a second Turn moves the pivot to (100, 200)
  expect_at(replay.mapped({10.0f, 0.0f}), {100.0f, 195.0f});
  replay.end_turn();
  expect_at(replay.mapped({10.0f, 0.0f}), {105.0f, 200.0f});
}

// Clips nest inside one another and inside the page's own; a Restore never drops the page's.
TEST(PageSheet, ClipStackAndRestoreGuard) {
  const ImVec2 page_min{10.0f, 20.0f}, page_max{418.0f, 548.0f};
  Replay replay({10.0f, 20.0f}, 0.5f, page_min, page_max);
  replay.restore();  // nothing clipped yet: changes nothing
  ASSERT_EQ(replay.depth(), 1u);
  expect_at(replay.clip_rect().first, page_min);
  expect_at(replay.clip_rect().second, page_max);

  replay.clip({100.0f, 100.0f, 200.0f, 200.0f});  // (60, 70) to (160, 170)
  replay.clip({-50.0f, 150.0f, 2000.0f, 20.0f});  // reaches far past the outer clip
  ASSERT_EQ(replay.depth(), 3u);
  expect_at(replay.clip_rect().first, {60.0f, 95.0f});
  expect_at(replay.clip_rect().second, {160.0f, 105.0f});
  replay.restore();
  expect_at(replay.clip_rect().first, {60.0f, 70.0f});
  for (int i = 0; i < 3; ++i) replay.restore();
  EXPECT_EQ(replay.depth(), 1u);
  expect_at(replay.clip_rect().second, page_max);
}

// The replay on a real draw list: every text is drawn inside the clip its ops left, the extra
// Unclip included, and the undrawable shapes add nothing.
TEST(PageSheet, ReplayKeepsThePageClip) {
  ui::testing::Toolkit toolkit;
  toolkit.bake_fonts();
  ImGui::GetIO().DisplaySize = {1200.0f, 900.0f};
  ImGui::NewFrame();
  ImDrawList& list = *ImGui::GetForegroundDrawList();

  const auto text = [](float x) { return Op::Text{"Hall", x, 10.0f, 8.0f, 12.0f, 0.0f, 0.0f}; };
  const std::vector<Op> ops{
      Op::Fill{{{0.0f, 0.0f}, {5.0f, 5.0f}}, {}},               // two points: nothing
      Op::Line{{{3.0f, 3.0f}}, std::nullopt, 1.0f, false, {}},  // one point: nothing
      Op::Unclip{},
      text(1.0f),
      Op::Clip{{100.0f, 100.0f, 50.0f, 50.0f}},
      text(2.0f),
      Op::Unclip{},
      Op::Unclip{},
      text(3.0f),
  };
  std::vector<ImVec4> clips;
  std::vector<float> sizes;
  PageHooks hooks;
  hooks.measure = [](const Op::Text&, float size, float) {
    return std::pair<float, std::optional<float>>{0.0f, size};
  };
  hooks.text = [&](ImDrawList& on, const PageText& t) {
    clips.push_back(on._ClipRectStack.back());
    sizes.push_back(t.size);
  };
  const int vertices = list.VtxBuffer.Size;
  Replay replay({0.0f, 0.0f}, 1.0f, {0.0f, 0.0f}, {816.0f, 1056.0f});
  paint_ops(list, replay, ops, hooks);
  EXPECT_EQ(list.VtxBuffer.Size, vertices);
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[0].z, 816.0f);
  EXPECT_EQ(clips[1].x, 100.0f);
  EXPECT_EQ(clips[1].z, 150.0f);
  EXPECT_EQ(clips[2].w, 1056.0f);
  EXPECT_EQ(sizes, (std::vector<float>{12.0f, 12.0f, 12.0f}));
  ImGui::EndFrame();
}

// A closed dashed square dashes all four of its sides, the dash and gap scaled with the page.
TEST(PageSheet, DashesOfAClosedSquare) {
  Replay replay({0.0f, 0.0f}, 2.0f, {0.0f, 0.0f}, {2000.0f, 2000.0f});
  Op::Line square{{{10.0f, 10.0f}, {60.0f, 10.0f}, {60.0f, 60.0f}, {10.0f, 60.0f}},
                  std::pair{5.0f, 5.0f},
                  1.0f,
                  true,
                  {}};
  const auto dashes = line_dashes(replay, square);
  ASSERT_EQ(dashes.size(), 20u);  // 400 points round at 10 a dash and 10 a gap
  int top = 0, right = 0, bottom = 0, left = 0;
  for (const auto& [from, to] : dashes) {
    EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y), 10.0f, 1e-3f);
    top += from.y == 20.0f && to.y == 20.0f;
    right += from.x == 120.0f && to.x == 120.0f;
    bottom += from.y == 120.0f && to.y == 120.0f;
    left += from.x == 20.0f && to.x == 20.0f;
  }
  EXPECT_EQ(top, 5);
  EXPECT_EQ(right, 5);
  EXPECT_EQ(bottom, 5);
  EXPECT_EQ(left, 5);
  square.closed = false;
  EXPECT_EQ(line_dashes(replay, square).size(), 15u);
}

TEST(PageSheet, HalfPointSizes) {
  struct Case {
    float size, k;
    std::optional<float> want;
  };
  for (const Case c :
       {Case{7.0f, 0.1f, std::nullopt},  // 0.7: not drawn
        Case{7.5f, 0.1f, 1.0f},          // 0.75 rounds to 1
        Case{0.74f, 1.0f, std::nullopt}, Case{1.25f, 1.0f, 1.5f}, Case{10.0f, 0.5f, 5.0f},
        Case{9.0f, 1.0f / 3.0f, 3.0f}, Case{11.0f, 0.25f, 3.0f}}) {
    EXPECT_EQ(screen_text_size(c.size, c.k), c.want) << c.size << " x " << c.k;
  }
}

// Laid out more than 3% off its printed width a text is laid out again at size x target / laid,
// to the half point; one letter, or a target of nothing, never.
TEST(PageSheet, Refit) {
  struct Case {
    const char* text;
    float size, target, laid;
    std::optional<float> want;
  };
  for (const Case c :
       {Case{"Hall", 10.0f, 100.0f, 102.0f, std::nullopt},
        Case{"Hall", 10.0f, 100.0f, 105.0f, 9.5f}, Case{"Hall", 10.0f, 100.0f, 80.0f, 12.5f},
        Case{"H", 10.0f, 100.0f, 150.0f, std::nullopt},
        Case{"\xC3\xA9", 10.0f, 100.0f, 150.0f, std::nullopt},  // one letter
        Case{"Hall", 10.0f, 0.0f, 50.0f, std::nullopt}}) {
    EXPECT_EQ(refit_size(c.text, c.size, c.target, c.laid), c.want) << c.text << " " << c.laid;
  }
}

TEST(PageSheet, TextureSides) {
  struct Case {
    report::PixelSize size;
    std::uint32_t largest;
    report::PixelSize want;
  };
  for (const Case c : {Case{{4000, 1000}, 2048, {2048, 512}}, Case{{1000, 4000}, 2048, {512, 2048}},
                       Case{{1, 5000}, 2048, {1, 2048}}, Case{{3000, 3000}, 2048, {2048, 2048}},
                       Case{{2048, 100}, 2048, {2048, 100}}, Case{{100, 50}, 0, {1, 1}},
                       Case{{0xFFFFFFFF, 3}, 2048, {2048, 1}}}) {
    EXPECT_EQ(texture_size(c.size, c.largest), c.want) << c.size.width << "x" << c.size.height;
  }
}

report::Picture page_sheet_test_picture(report::PixelSize size, std::size_t colour_bytes,
                                        std::optional<std::size_t> alpha_bytes) {
  report::Picture picture;
  picture.size = size;
  picture.pixels = std::make_shared<const std::vector<std::uint8_t>>(colour_bytes, 40);
  if (alpha_bytes)
    picture.alpha = std::make_shared<const std::vector<std::uint8_t>>(*alpha_bytes, 128);
  return picture;
}

// Sides whose byte count passes 64 bits count as too few bytes, and give a blank texture.
TEST(PageSheet, PictureBytes) {
  constexpr std::uint32_t huge = std::numeric_limits<std::uint32_t>::max();
  struct Case {
    report::PixelSize size;
    std::size_t colour;
    std::optional<std::size_t> alpha;
    bool whole;
  };
  for (const Case c :
       {Case{{2, 3}, 18, std::nullopt, true}, Case{{2, 3}, 17, std::nullopt, false},
        Case{{2, 3}, 18, 6, true}, Case{{2, 3}, 18, 5, false},
        Case{{huge, huge}, 12, std::nullopt, false}, Case{{huge, 2}, 12, std::nullopt, false},
        // counted in 64 bits these sides come round to 4,394 bytes
        Case{{1432163965, 4293443238}, 4394, std::nullopt, false}}) {
    EXPECT_EQ(picture_bytes_whole(page_sheet_test_picture(c.size, c.colour, c.alpha)), c.whole)
        << c.size.width << "x" << c.size.height << " " << c.colour;
  }
  const app::image::Image white =
      texture_image(page_sheet_test_picture({huge, huge}, 12, std::nullopt), 64);
  EXPECT_EQ(white.width, 64u);
  EXPECT_EQ(white.height, 64u);
  EXPECT_EQ(white.rgba, std::vector<std::uint8_t>(64 * 64 * 4, 255));
  const app::image::Image wrapped =
      texture_image(page_sheet_test_picture({1432163965, 4293443238}, 4394, std::nullopt), 2048);
  EXPECT_EQ(wrapped.width, 683u);
  EXPECT_EQ(wrapped.height, 2048u);
  EXPECT_EQ(wrapped.rgba, std::vector<std::uint8_t>(683 * 2048 * 4, 255));
  const app::image::Image clear = texture_image(page_sheet_test_picture({4, 2}, 24, 7), 64);
  EXPECT_EQ(clear.rgba, std::vector<std::uint8_t>(4 * 2 * 4, 0));
}

TEST(PageSheet, TextureImage) {
  const app::image::Image opaque =
      texture_image(page_sheet_test_picture({2, 1}, 6, std::nullopt), 16);
  EXPECT_EQ(opaque.rgba, (std::vector<std::uint8_t>{40, 40, 40, 255, 40, 40, 40, 255}));
  const app::image::Image masked = texture_image(page_sheet_test_picture({2, 1}, 6, 2), 16);
  EXPECT_EQ(masked.rgba, (std::vector<std::uint8_t>{40, 40, 40, 128, 40, 40, 40, 128}));
  const app::image::Image cut = texture_image(page_sheet_test_picture({40, 10}, 1200, 400), 8);
  EXPECT_EQ(cut.width, 8u);
  EXPECT_EQ(cut.height, 2u);
  EXPECT_EQ(cut.rgba.size(), 8u * 2u * 4u);
  EXPECT_EQ(cut.rgba[3], 128);  // an even picture stays even when cut down
}

// One upload a picture object and name, at the graphics' largest side; another object with the
// same pixels uploads again.
TEST(PageSheet, HeldTexture) {
  ui::testing::Toolkit toolkit;
  std::vector<std::pair<std::string, report::PixelSize>> made;
  const ui::TextureMaker make = [&](std::string_view name, const app::image::Image& image) {
    made.emplace_back(std::string(name), report::PixelSize{image.width, image.height});
    return std::optional<ui::Texture>(
        ui::Texture{std::string(name), made.size(), image.width, image.height});
  };
  const auto wide = std::make_shared<const report::Picture>(
      page_sheet_test_picture({400, 100}, 400 * 100 * 3, std::nullopt));
  const auto same_pixels = std::make_shared<const report::Picture>(*wide);
  const auto tall = std::make_shared<const report::Picture>(
      page_sheet_test_picture({100, 400}, 100 * 400 * 3, std::nullopt));

  const auto first = held_texture(make, 200, "work order measure sheet", wide);
  const auto again = held_texture(make, 200, "work order measure sheet", wide);
  ASSERT_TRUE(first && again);
  EXPECT_EQ(*first, *again);
  EXPECT_EQ(made.size(), 1u);
  EXPECT_EQ(held_texture(make, 200, "work order measure sheet", same_pixels)->id, 2u);
  EXPECT_EQ(held_texture(make, 200, "work order shop logo", tall)->id, 3u);
  EXPECT_EQ(held_texture(make, 200, "work order measure sheet", same_pixels)->id, 2u);
  const std::vector<std::pair<std::string, report::PixelSize>> want{
      {"work order measure sheet", {200, 50}},
      {"work order measure sheet", {200, 50}},
      {"work order shop logo", {50, 200}}};
  EXPECT_EQ(made, want);
}

// A texture maker that numbers the textures it makes from one past `next` on.
ui::TextureMaker page_sheet_counting_maker(std::uintptr_t& next) {
  return [&next](std::string_view name, const app::image::Image& image) {
    return std::optional<ui::Texture>(
        ui::Texture{std::string(name), ++next, image.width, image.height});
  };
}

// A texture replaced under its name is given up, once; one still held, or under another name, not.
TEST(PageSheet, HeldTextureGivesUpTheOld) {
  ui::testing::Toolkit toolkit;
  ui::memory() = ui::Memory{};
  std::uintptr_t next = 500;
  const ui::TextureMaker make = page_sheet_counting_maker(next);
  const auto picture = [] {
    return std::make_shared<const report::Picture>(
        page_sheet_test_picture({2, 2}, 12, std::nullopt));
  };
  const auto first = picture(), second = picture(), logo = picture();
  const std::size_t before = ui::given_up().size();
  const auto given_since = [&] {
    const std::vector<std::uintptr_t> all = ui::given_up();
    return std::vector<std::uintptr_t>(all.begin() + static_cast<std::ptrdiff_t>(before),
                                       all.end());
  };
  EXPECT_EQ(held_texture(make, 64, "work order measure sheet", first)->id, 501u);
  EXPECT_EQ(held_texture(make, 64, "work order shop logo", logo)->id, 502u);
  EXPECT_EQ(held_texture(make, 64, "work order measure sheet", first)->id, 501u);
  EXPECT_TRUE(given_since().empty());
  EXPECT_EQ(held_texture(make, 64, "work order measure sheet", second)->id, 503u);
  EXPECT_EQ(held_texture(make, 64, "work order measure sheet", second)->id, 503u);
  EXPECT_EQ(given_since(), (std::vector<std::uintptr_t>{501}));
  // With no maker the old one still goes, and nothing takes its place.
  EXPECT_FALSE(held_texture({}, 64, "work order shop logo", second));
  EXPECT_EQ(given_since(), (std::vector<std::uintptr_t>{501, 502}));
}

// A page takes the strip its paper needs at the width given, named for its place in the set; one
// scrolled out of view takes the same space and paints nothing.
TEST(PageSheet, PagesTakeTheirPaper) {
  ui::testing::Toolkit toolkit;
  toolkit.bake_fonts();
  ImGui::GetIO().DisplaySize = {1400.0f, 900.0f};
  std::vector<ui::Drawn> drawn;
  ui::recorder = &drawn;
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0.0f, 0.0f});
  ImGui::SetNextWindowSize({1400.0f, 900.0f});
  ImGui::Begin("preview");
  report::Page plan, order;
  plan.landscape = true;
  plan.title = "Room plan";
  plan.ops = {Op::Fill{{{0.0f, 0.0f}, {100.0f, 0.0f}, {0.0f, 100.0f}}, {}}};
  order.title = "Work order 100%";
  order.ops = plan.ops;
  const ImU32 border = IM_COL32(0, 0, 0, 255);
  const ui::Response first = page_sheet(plan, 0, 1200.0f, 24.0f, 1056.0f, border, 1.0f, {});
  const ui::Response second = page_sheet(order, 1, 1200.0f, 24.0f, 408.0f, border, 1.0f, {});
  const int vertices = ImGui::GetWindowDrawList()->VtxBuffer.Size;
  const ui::Response third = page_sheet(order, 2, 1200.0f, 24.0f, 408.0f, border, 1.0f, {});
  const int after = ImGui::GetWindowDrawList()->VtxBuffer.Size;
  ImGui::End();
  ImGui::EndFrame();
  ui::recorder = nullptr;

  EXPECT_FLOAT_EQ(first.rect.size.x, 1200.0f);
  EXPECT_FLOAT_EQ(first.rect.size.y, 816.0f);
  EXPECT_FLOAT_EQ(second.rect.size.y, 528.0f);
  EXPECT_FLOAT_EQ(third.rect.size.y, 528.0f);
  EXPECT_GT(third.rect.min.y, 900.0f);
  EXPECT_GT(vertices, 0);
  EXPECT_EQ(after, vertices);  // out of view: nothing painted
  EXPECT_NE(first.id, second.id);
  std::vector<std::string> names;
  for (const ui::Drawn& d : drawn)
    if (d.role == ui::Role::Box) names.push_back(d.label);
  EXPECT_EQ(names, (std::vector<std::string>{"Page 1: Room plan", "Page 2: Work order 100%",
                                             "Page 3: Work order 100%"}));
}

// A caption takes the whole content width and its text's height plus 6 points, and its text
// starts the inset in from the strip's left, on the strip's top, in one unwrapped line.
TEST(PageSheet, CaptionLines) {
  ui::testing::Toolkit toolkit;
  const app::theme::Look look = app::theme::Look::load().value();
  struct Case {
    const app::theme::Font* font;
    float zoom;
    std::string text;
  };
  const std::vector<Case> cases{
      {&look.type_ramp.body, 1.0f, "Page 1 of 3 \u00b7 Room plan"},
      {&look.type_ramp.title, 1.0f,
       "Work order, a caption far wider than its content width at one line"},
      {&look.type_ramp.small, 2.0f, "Measure sheet"},
  };
  for (const Case& c : cases) {
    const ui::Zoom zoom{c.zoom};
    const ui::Installed installed = ui::install(look, zoom);
    ImGui::GetIO().DisplaySize = {1400.0f, 900.0f};
    std::vector<ui::Drawn> drawn;
    ui::recorder = &drawn;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize({1400.0f, 900.0f});
    ImGui::Begin("preview");
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int before = list.VtxBuffer.Size;
    const ui::Rect strip =
        painted_line(installed.fonts, zoom, 300.0f, 24.0f, c.text, *c.font, look.light.ink);
    const int after = list.VtxBuffer.Size;
    const ImVec2 next = ImGui::GetCursorScreenPos();
    ImGui::End();
    ImGui::EndFrame();
    ui::recorder = nullptr;

    const ImVec2 size =
        ui::measure(installed.fonts, app::theme::Font::job(*c.font, c.text, look.light.ink), zoom);
    EXPECT_FLOAT_EQ(strip.size.x, 300.0f) << c.text;
    EXPECT_FLOAT_EQ(strip.size.y, std::ceil(size.y + 6.0f * c.zoom)) << c.text;
    EXPECT_GE(next.y, strip.min.y + strip.size.y) << c.text;
    ASSERT_GT(after, before) << c.text;
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (int i = before; i < after; ++i) {
      const ImVec2 at = list.VtxBuffer[i].pos;
      left = std::min(left, at.x), right = std::max(right, at.x);
      top = std::min(top, at.y), bottom = std::max(bottom, at.y);
    }
    EXPECT_GE(left, strip.min.x + 24.0f - 1.0f) << c.text;  // a glyph's soft edge may lean out
    EXPECT_LT(left, strip.min.x + 24.0f + 4.0f * c.zoom) << c.text;
    EXPECT_GE(top, strip.min.y) << c.text;
    EXPECT_LE(bottom, strip.min.y + size.y + 0.5f) << c.text;  // one line, never wrapped
    EXPECT_GT(right - left, size.x * 0.8f) << c.text;
    ASSERT_EQ(drawn.size(), 1u) << c.text;
    EXPECT_EQ(drawn[0].role, ui::Role::Text);
    EXPECT_EQ(drawn[0].label, c.text);
  }
}

// The screen's texts: laid out in the face of their code with their letter spacing, set so the
// first glyph's baseline lies where the page put it, and read upward when turned.
TEST(PageSheet, ScreenTexts) {
  ui::testing::Toolkit toolkit;
  const app::theme::Look look = app::theme::Look::load().value();
  const ui::Installed installed = ui::install(look, ui::Zoom{});
  const PageHooks hooks = screen_hooks(installed.fonts, {}, 2048);
  ImGui::GetIO().DisplaySize = {1400.0f, 900.0f};
  ImGui::NewFrame();
  ImDrawList& list = *ImGui::GetForegroundDrawList();

  const auto text = [](std::uint8_t face) {
    return Op::Text{"Hallway", 100.0f, 50.0f, 30.0f, 12.0f, 0.0f, 0.0f, face, {}};
  };
  const auto [plain, baseline] = hooks.measure(text(0), 12.0f, 0.0f);
  ASSERT_TRUE(baseline);
  // The ascent of a 12-pixel em: the sans faces rise a little above their em.
  EXPECT_GT(*baseline, 6.0f);
  EXPECT_LT(*baseline, 12.0f * 1.1f);
  EXPECT_NEAR(hooks.measure(text(0), 12.0f, 2.0f).first, plain + 7 * 2.0f, 1e-3f);
  EXPECT_NE(hooks.measure(text(2), 12.0f, 0.0f).first, plain);    // bold is wider
  EXPECT_EQ(hooks.measure(text(200), 12.0f, 0.0f).first, plain);  // no such face: regular

  const auto painted = [&](const std::vector<Op>& ops) {
    const int from = list.VtxBuffer.Size;
    Replay replay({10.0f, 20.0f}, 1.0f, {0.0f, 0.0f}, {1400.0f, 900.0f});
    paint_ops(list, replay, ops, hooks);
    ImVec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    for (int i = from; i < list.VtxBuffer.Size; ++i) {
      const ImVec2 at = list.VtxBuffer[i].pos;
      min = {std::min(min.x, at.x), std::min(min.y, at.y)};
      max = {std::max(max.x, at.x), std::max(max.y, at.y)};
    }
    EXPECT_GT(list.VtxBuffer.Size, from);
    return std::pair{min, max};
  };
  // Not turned: the line starts at the text's left, its baseline at 20 + 50 + 30 = 100.
  const auto [flat_min, flat_max] = painted({text(0)});
  EXPECT_NEAR(flat_min.x, 110.0f, 2.0f);
  EXPECT_GE(flat_min.y, 100.0f - *baseline - 0.5f);
  EXPECT_LE(flat_min.y, 100.0f - 4.0f);
  EXPECT_NEAR(flat_max.x - flat_min.x, plain, 3.0f);
  // Turned about the text's left on its line's top: its top-left corner goes to
  // (110 + 30 - baseline, 70) and it reads upward from there, as wide as it was long.
  const auto [up_min, up_max] = painted({Op::Turn{100.0f, 50.0f}, text(0), Op::Unturn{}});
  EXPECT_NEAR(up_max.y - up_min.y, flat_max.x - flat_min.x, 0.5f);
  EXPECT_NEAR(up_max.x - up_min.x, flat_max.y - flat_min.y, 0.5f);
  EXPECT_LE(up_max.y, 70.0f + 2.0f);
  const float corner = 110.0f + 30.0f - *baseline;
  EXPECT_GE(up_min.x, corner - 0.5f);
  EXPECT_LE(up_max.x, corner + ui::toolkit_size(report::fonts::Face::regular, 12.0f) + 0.5f);
  ImGui::EndFrame();
}

// The screen's pictures: each held under the name of its kind, uploaded once over two frames,
// and stretched over its place unturned with a white tint.
TEST(PageSheet, ScreenPictures) {
  ui::testing::Toolkit toolkit;
  toolkit.bake_fonts();
  ui::memory() = ui::Memory{};
  std::vector<std::string> made;
  const PageHooks hooks = screen_hooks(
      ui::Fonts{},
      [&](std::string_view name, const app::image::Image& image) {
        made.emplace_back(name);
        return std::optional<ui::Texture>(
            ui::Texture{std::string(name), 100 + made.size(), image.width, image.height});
      },
      2048);
  const auto sheet = std::make_shared<const report::Picture>(
      page_sheet_test_picture({4, 2}, 4 * 2 * 3, std::nullopt));
  const auto logo = std::make_shared<const report::Picture>(page_sheet_test_picture({2, 2}, 12, 4));
  const std::vector<Op> ops{
      Op::Turn{0.0f, 0.0f},
      Op::Picture{sheet, 10.0f, 20.0f, 40.0f, 20.0f},
      Op::Unturn{},
      Op::Picture{logo, 100.0f, 0.0f, 8.0f, 8.0f},
  };
  ImGui::GetIO().DisplaySize = {1400.0f, 900.0f};
  for (int frame = 0; frame < 2; ++frame) {
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    const int from = list.VtxBuffer.Size;
    Replay replay({10.0f, 20.0f}, 0.5f, {0.0f, 0.0f}, {1400.0f, 900.0f});
    paint_ops(list, replay, ops, hooks);
    ASSERT_EQ(list.VtxBuffer.Size - from, 8);
    const ImDrawVert* v = &list.VtxBuffer[from];
    expect_at(v[0].pos, {15.0f, 30.0f});
    expect_at(v[2].pos, {35.0f, 40.0f});
    expect_at(v[0].uv, {0.0f, 0.0f});
    expect_at(v[2].uv, {1.0f, 1.0f});
    EXPECT_EQ(v[0].col, IM_COL32(255, 255, 255, 255));
    expect_at(v[4].pos, {60.0f, 20.0f});
    expect_at(v[6].pos, {64.0f, 24.0f});
    std::vector<std::uintptr_t> textures;
    for (const ImDrawCmd& cmd : list.CmdBuffer)
      if (cmd.ElemCount > 0) textures.push_back(reinterpret_cast<std::uintptr_t>(cmd.TextureId));
    EXPECT_EQ(textures, (std::vector<std::uintptr_t>{101, 102})) << frame;
    ImGui::EndFrame();
  }
  EXPECT_EQ(made, (std::vector<std::string>{"work order measure sheet", "work order shop logo"}));
}

}  // namespace
}  // namespace grimsell::views

namespace grimsell::views {
namespace {

// What a page paints, kept and copied, lands where replaying it afresh would: the same vertices
// at the same places, once made and then only copied while its scale holds; a new scale makes it
// again, and a page with a picture is never kept.
TEST(PageSheet, KeptReplayPaintsTheSame) {
  ui::testing::Toolkit toolkit;
  const app::theme::Look look = app::theme::Look::load().value();
  const ui::Installed installed = ui::install(look, ui::Zoom{});
  const PageHooks hooks = screen_hooks(installed.fonts, {}, 2048);
  ImGui::GetIO().DisplaySize = {1400.0f, 900.0f};
  report::Page page;
  page.title = "Room plan";
  page.ops = {Op::Fill{{{0.0f, 0.0f}, {300.0f, 0.0f}, {0.0f, 200.0f}}, {}},
              Op::Clip{{50.0f, 50.0f, 400.0f, 300.0f}},
              Op::Text{"Hallway", 100.0f, 50.0f, 30.0f, 12.0f, 0.0f, 0.0f, 0, {}}, Op::Unclip{}};
  // One frame's page at a scroll offset: the vertices painted inside the page and the commands'
  // clips, relative to the page's corner.
  const auto painted = [&](PageDrawn* kept, float width, float y) {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize({1400.0f, 900.0f});
    ImGui::Begin("preview");
    ImDrawList& list = *ImGui::GetWindowDrawList();
    ImGui::SetCursorScreenPos({0.0f, y});
    const int from = list.VtxBuffer.Size;
    page_sheet(page, 0, 1200.0f, 24.0f, width, IM_COL32(0, 0, 0, 255), 1.0f, hooks, kept);
    std::vector<std::pair<float, float>> at;
    for (int i = from; i < list.VtxBuffer.Size; ++i)
      at.emplace_back(list.VtxBuffer[i].pos.x - 24.0f, list.VtxBuffer[i].pos.y - y);
    ImGui::End();
    ImGui::EndFrame();
    return at;
  };
  const auto same = [](const std::vector<std::pair<float, float>>& got,
                       const std::vector<std::pair<float, float>>& want) {
    EXPECT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
      EXPECT_NEAR(got[i].first, want[i].first, 1e-3f) << "vertex " << i;
      EXPECT_NEAR(got[i].second, want[i].second, 1e-3f) << "vertex " << i;
      if (std::abs(got[i].first - want[i].first) > 1e-3f) break;
    }
  };
  const auto fresh = painted(nullptr, 816.0f, 10.0f);
  PageDrawn kept;
  same(painted(&kept, 816.0f, 10.0f), fresh);
  same(painted(&kept, 816.0f, -100.0f), fresh);  // scrolled: copied, moved
  EXPECT_EQ(kept.made, 1u);
  const auto wider = painted(&kept, 1020.0f, 10.0f);
  EXPECT_EQ(kept.made, 2u);
  same(wider, painted(nullptr, 1020.0f, 10.0f));
  EXPECT_NE(wider, fresh);

  report::Picture picture;
  picture.size = {1, 1};
  picture.pixels = std::make_shared<const std::vector<std::uint8_t>>(3, std::uint8_t{0});
  page.ops.push_back(
      Op::Picture{std::make_shared<const report::Picture>(picture), 0.0f, 0.0f, 10.0f, 10.0f});
  PageDrawn never;
  painted(&never, 816.0f, 10.0f);
  EXPECT_EQ(never.made, 0u);
  EXPECT_TRUE(never.parts.empty());
}

// A heading larger than every bake of its face (the serif is baked at the body's size only) is
// set on its own at its size and drawn as a picture one texel a pixel, not magnified from the
// atlas and blurred; it is made once, and a kept replay holds it. A text its bake covers stays
// with the atlas.
TEST(PageSheet, ALargeHeadingIsSetAtItsOwnSize) {
  ui::testing::Toolkit toolkit;
  const app::theme::Look look = app::theme::Look::load().value();
  const ui::Installed installed = ui::install(look, ui::Zoom{});
  std::uintptr_t next = 900;
  const PageHooks hooks = screen_hooks(installed.fonts, page_sheet_counting_maker(next), 2048);
  ImGui::GetIO().DisplaySize = {1400.0f, 900.0f};
  const report::draw::Rgb ink{20, 30, 40};
  const auto serif = [&](float size) {
    return Op::Text{"Haverford, two floors", 40.0f, 40.0f, 0.9f * size, size, 0.0f, 0.0f, 5, ink};
  };
  const ImTextureID atlas = ImGui::GetIO().Fonts->TexID;
  // What a replay of the ops at scale k draws: the textures of its commands and the corners of
  // all it drew.
  struct Drawn {
    std::vector<ImTextureID> textures;
    ImVec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  };
  const auto drawn = [&](const std::vector<Op>& ops, float k) {
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    const int from = list.VtxBuffer.Size;
    Replay replay({10.25f, 20.5f}, k, {0.0f, 0.0f}, {1400.0f, 900.0f});
    paint_ops(list, replay, ops, hooks);
    Drawn out;
    for (const ImDrawCmd& cmd : list.CmdBuffer)
      if (cmd.ElemCount > 0) out.textures.push_back(cmd.TextureId);
    for (int i = from; i < list.VtxBuffer.Size; ++i) {
      const ImVec2 at = list.VtxBuffer[i].pos;
      out.min = {std::min(out.min.x, at.x), std::min(out.min.y, at.y)};
      out.max = {std::max(out.max.x, at.x), std::max(out.max.y, at.y)};
    }
    ImGui::EndFrame();
    return out;
  };

  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    const Drawn heading = drawn({serif(32.0f)}, 2.0f);
    ASSERT_EQ(heading.textures.size(), 1u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(heading.textures[0]), 901u) << "made once";
    // On whole pixels, as wide as the line is laid out, where the line starts.
    EXPECT_EQ(heading.min.x, std::floor(heading.min.x));
    EXPECT_EQ(heading.min.y, std::floor(heading.min.y));
    const float laid = hooks.measure(serif(32.0f), 64.0f, 0.0f).first;
    EXPECT_NEAR(heading.max.x - heading.min.x, laid, 4.0f);
    EXPECT_NEAR(heading.min.x, 10.25f + 80.0f, 4.0f);
  }
  const Drawn small = drawn({serif(9.0f)}, 1.0f);
  ASSERT_EQ(small.textures.size(), 1u);
  EXPECT_EQ(small.textures[0], atlas) << "the body-sized bake covers it";

  // A kept replay holds the picture it drew.
  report::Page page;
  page.ops = {serif(32.0f)};
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0.0f, 0.0f});
  ImGui::SetNextWindowSize({1400.0f, 900.0f});
  ImGui::Begin("preview");
  PageDrawn kept;
  page_sheet(page, 0, 1300.0f, 24.0f, 1200.0f, IM_COL32(0, 0, 0, 255), 1.0f, hooks, &kept);
  ImGui::End();
  ImGui::EndFrame();
  ASSERT_EQ(kept.held.size(), 1u);
  EXPECT_GT(kept.held[0]->width, 0u);
}

// Letting go of a held texture gives it up once and forgets it, so the next ask makes it anew;
// a name with nothing held gives nothing up.
TEST(PageSheet, ForgetHeldTexture) {
  ui::testing::Toolkit toolkit;
  ui::memory() = ui::Memory{};
  std::uintptr_t next = 700;
  const ui::TextureMaker make = page_sheet_counting_maker(next);
  const auto picture =
      std::make_shared<const report::Picture>(page_sheet_test_picture({2, 2}, 12, std::nullopt));
  const std::size_t before = ui::given_up().size();
  EXPECT_EQ(held_texture(make, 64, "work order measure sheet", picture)->id, 701u);
  forget_held_texture("work order measure sheet");
  forget_held_texture("work order measure sheet");
  forget_held_texture("work order shop logo");
  const std::vector<std::uintptr_t> all = ui::given_up();
  EXPECT_EQ(
      std::vector<std::uintptr_t>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
      (std::vector<std::uintptr_t>{701}));
  EXPECT_EQ(held_texture(make, 64, "work order measure sheet", picture)->id, 702u);
}

}  // namespace
}  // namespace grimsell::views

namespace grimsell::views {
namespace {

// A picture of varied pixels, so that a tile laid in the wrong place shows.
report::Picture page_sheet_varied_picture(report::PixelSize size, bool masked) {
  const std::size_t pixels = std::size_t{size.width} * size.height;
  std::vector<std::uint8_t> rgb(pixels * 3);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
  report::Picture picture;
  picture.size = size;
  picture.pixels = std::make_shared<const std::vector<std::uint8_t>>(std::move(rgb));
  if (masked) {
    std::vector<std::uint8_t> alpha(pixels);
    for (std::size_t i = 0; i < pixels; ++i) alpha[i] = static_cast<std::uint8_t>(i * 13);
    picture.alpha = std::make_shared<const std::vector<std::uint8_t>>(std::move(alpha));
  }
  return picture;
}

// The tiles laid back together are `texture_image`'s pixels, whether the picture is cut down or
// not, masked or not, or short of bytes; no tile passes the side; a stop ends the work.
TEST(PageSheet, TextureTilesAreTheTextureImageInPieces) {
  const struct {
    const char* name;
    report::Picture picture;
    std::uint32_t largest, side;
    std::size_t tiles;
  } cases[] = {
      {"cut down", page_sheet_varied_picture({40, 30}, false), 16, 5, 4 * 3},
      {"cut down, masked", page_sheet_varied_picture({30, 40}, true), 20, 8, 2 * 3},
      {"as it is", page_sheet_varied_picture({21, 10}, false), 64, 8, 3 * 2},
      {"as it is, masked", page_sheet_varied_picture({9, 9}, true), 9, 4, 3 * 3},
      {"side 0 counts as 1", page_sheet_varied_picture({9, 9}, false), 64, 0, 9 * 9},
      {"short of bytes", page_sheet_test_picture({40, 10}, 11, std::nullopt), 20, 7, 3 * 1},
      {"short of bytes, masked", page_sheet_test_picture({4, 2}, 24, 7), 64, 3, 2 * 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto tiled = texture_tiles(c.picture, c.largest, c.side);
    ASSERT_TRUE(tiled) << tiled.error();
    EXPECT_EQ(tiled->pieces.pieces.size(), c.tiles);
    for (const app::image::Piece& piece : tiled->pieces.pieces) {
      EXPECT_LE(piece.image.width, std::max(c.side, 1u));
      EXPECT_LE(piece.image.height, std::max(c.side, 1u));
    }
    EXPECT_EQ(app::image::joined(tiled->pieces), texture_image(c.picture, c.largest));
    EXPECT_EQ(tiled->map.full, (app::photo_map::Size{c.picture.size.width, c.picture.size.height}));
  }
  std::stop_source stop;
  stop.request_stop();
  for (const std::uint32_t largest : {16u, 64u}) {
    const auto stopped =
        texture_tiles(page_sheet_varied_picture({40, 30}, false), largest, 8, stop.get_token());
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error(), "stopped");
  }
}

// The Work order's sheet textures with held loads and one tile made a frame: nothing is made on
// the asking frame; the picture shown stays until every tile of the new one is made, then gives
// way whole, its textures given up; a newer picture asked for while one is half made stops it,
// and the half made are given up, never shown; asking for the picture shown, or the one loading,
// starts nothing; with no graphics a picture is unmade at once, so the page can show without it.
TEST(PageSheet, SheetTexturesSwapWholePictures) {
  ui::testing::Toolkit toolkit;
  ui::memory() = ui::Memory{};
  std::uintptr_t next = 800;
  SheetTextures& sheet = sheet_textures();
  EXPECT_EQ(&sheet, &sheet_textures());
  sheet.uploads.make = page_sheet_counting_maker(next);
  sheet.uploads.largest = [] { return 1024u; };  // tiles of 512
  sheet.uploads.runs = app::photo_map::Loads::Runs::Held;
  sheet.uploads.tiles_a_frame = 1;
  sheet.uploads.upload_ms = 0.0;
  const auto picture = [](std::uint32_t w) {
    return std::make_shared<const report::Picture>(page_sheet_varied_picture({w, 10}, false));
  };
  const auto ids = [&sheet] {
    std::vector<std::uintptr_t> out;
    for (const photo_tiles::Tile& t : sheet.shown) out.push_back(t.texture.id);
    return out;
  };
  const std::size_t before = ui::given_up().size();
  const auto given_since = [&] {
    const std::vector<std::uintptr_t> all = ui::given_up();
    return std::vector<std::uintptr_t>(all.begin() + static_cast<std::ptrdiff_t>(before),
                                       all.end());
  };

  const auto first = picture(600);  // two tiles across
  want_sheet(sheet, first);
  EXPECT_EQ(next, 800u);
  EXPECT_FALSE(sheet_ready(sheet, first.get()));
  EXPECT_TRUE(sheet_ready(sheet, nullptr));
  ASSERT_EQ(sheet.loads->held(), 1u);
  sheet.loads->run_held(0);
  EXPECT_TRUE(settle_sheet(sheet)) << "a tile still to make";
  EXPECT_FALSE(sheet_ready(sheet, first.get()));
  EXPECT_FALSE(settle_sheet(sheet));
  ASSERT_TRUE(sheet_ready(sheet, first.get()));
  EXPECT_EQ(ids(), (std::vector<std::uintptr_t>{801, 802}));
  EXPECT_EQ(sheet.width, 600u);
  EXPECT_EQ(sheet.height, 10u);
  want_sheet(sheet, first);
  EXPECT_EQ(sheet.loads->held(), 0u) << "the picture shown is asked for again";

  // A second picture half made, then a third asked for: the second's tile is given up unshown.
  const auto second = picture(1100), third = picture(2000);
  want_sheet(sheet, second);
  want_sheet(sheet, second);
  ASSERT_EQ(sheet.loads->held(), 1u) << "the picture loading is asked for again";
  sheet.loads->run_held(0);
  EXPECT_TRUE(settle_sheet(sheet));
  ASSERT_TRUE(sheet.arriving);
  const std::uintptr_t half = sheet.arriving->made.at(0).texture.id;
  want_sheet(sheet, third);
  EXPECT_EQ(given_since(), (std::vector<std::uintptr_t>{half}));
  EXPECT_EQ(ids(), (std::vector<std::uintptr_t>{801, 802})) << "the first stays on show";
  EXPECT_FALSE(sheet_ready(sheet, second.get()));
  sheet.loads->run_held(0);
  while (settle_sheet(sheet)) {}
  EXPECT_TRUE(sheet_ready(sheet, third.get()));
  EXPECT_EQ(sheet.width, 1024u) << "cut to the largest side";
  EXPECT_EQ(ids(), (std::vector<std::uintptr_t>{804, 805}));
  EXPECT_EQ(given_since(), (std::vector<std::uintptr_t>{half, 801, 802}));

  // Painted over its place only while the page's picture is the one shown.
  ImDrawList list(ImGui::GetDrawListSharedData());
  list._ResetForNewFrame();
  list.PushClipRect({0.0f, 0.0f}, {400.0f, 300.0f});
  const int from = list.VtxBuffer.Size;
  paint_sheet(list, sheet, second.get(), {10.0f, 10.0f}, {170.0f, 110.0f});
  EXPECT_EQ(list.VtxBuffer.Size, from);
  paint_sheet(list, sheet, third.get(), {10.0f, 10.0f}, {170.0f, 110.0f});
  ASSERT_EQ(list.VtxBuffer.Size, from + 8);  // two tiles, meeting where 512 of 1024 falls
  EXPECT_EQ(list.VtxBuffer[from].pos.x, 10.0f);
  EXPECT_EQ(list.VtxBuffer[from + 2].pos.x, 90.0f);
  EXPECT_EQ(list.VtxBuffer[from + 4].pos.x, 90.0f);
  EXPECT_EQ(list.VtxBuffer[from + 6].pos.x, 170.0f);
  EXPECT_EQ(list.VtxBuffer[from + 6].pos.y, 110.0f);

  // No graphics: unmade at once, the last picture kept; dropping it all gives the rest up.
  sheet.uploads.largest = [] { return 0u; };
  const auto fourth = picture(80);
  want_sheet(sheet, fourth);
  EXPECT_TRUE(sheet_ready(sheet, fourth.get()));
  const std::vector<std::uintptr_t> last = ids();
  ASSERT_FALSE(last.empty());
  forget_sheet_textures();
  const std::vector<std::uintptr_t> given = given_since();
  EXPECT_EQ(std::vector<std::uintptr_t>(given.end() - static_cast<std::ptrdiff_t>(last.size()),
                                        given.end()),
            last);
  EXPECT_TRUE(sheet_textures().shown.empty());
}

}  // namespace
}  // namespace grimsell::views
