// Numbers lit on the measure-sheet photo: the boxes of the numbers asked for, a box on the photo as
// loaded (scaled, turned), the zoom that centres them; and in the job window, the numbers of the
// Needs-a-look row under the pointer lit on the photo, and its photo button zooming to them.
#include "grimsell/panels/sheet_lit.hpp"

#include "app/image.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/window/view_tabs.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "job/job.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace grimsell {
namespace {

namespace fs = std::filesystem;
using sheetpane::Fit;
using sheetpane::LitBox;
using sheetpane::LitNumber;

TEST(SheetLit, TheBoxesOfTheNumbersAskedForInTheirOrder) {
  job::Job job;
  job.sections.push_back({.id = "Main",
                          .marks = {job::Mark{.id = "a1", .photo = job::PhotoBox{1, 2, 3, 4}},
                                    job::Mark{.id = "a2"}}});
  job.sections.push_back(
      {.id = "Up", .marks = {job::Mark{.id = "a1", .photo = job::PhotoBox{50, 60, 7, 8}}}});
  job.reader.emplace();
  job.reader->unplaced.push_back({.id = "u1", .photo = {9, 10, 11, 12}});
  const struct Case {
    const char* name;
    std::vector<LitNumber> asked;
    std::vector<LitBox> boxes;
  } cases[] = {
      {"a number of each section",
       {{"Up", "a1"}, {"Main", "a1"}},
       {{"a1", {50, 60, 7, 8}}, {"a1", {1, 2, 3, 4}}}},
      {"unplaced: no section", {{"", "u1"}}, {{"u1", {9, 10, 11, 12}}}},
      {"a number without a box", {{"Main", "a2"}}, {}},
      {"gone: no such number, section or unplaced one",
       {{"Main", "a9"}, {"Down", "a1"}, {"", "a1"}, {"Main", "u1"}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sheetpane::lit_boxes(job, c.asked), c.boxes);
  }
  job.reader.reset();
  EXPECT_TRUE(sheetpane::lit_boxes(job, std::vector<LitNumber>{{"", "u1"}}).empty());
}

TEST(SheetLit, ABoxIsScaledAndTurnedAsThePhotoWas) {
  constexpr std::uint32_t most = std::numeric_limits<std::uint32_t>::max();
  // A 200 by 100 photo loaded at 100 by 50: a box 20, 10, 40 by 20 stands at 10, 5, 20 by 10
  // before the turn.
  const struct Case {
    const char* name;
    job::PhotoBox box;
    std::uint8_t turn;
    std::optional<ui::Rect> want;
  } cases[] = {
      {"no turn", {20, 10, 40, 20}, 0, ui::Rect{{10, 5}, {20, 10}}},
      {"a quarter clockwise: the top goes to the right",
       {20, 10, 40, 20},
       1,
       ui::Rect{{35, 10}, {10, 20}}},
      {"a half", {20, 10, 40, 20}, 2, ui::Rect{{70, 35}, {20, 10}}},
      {"three quarters: the top goes to the left",
       {20, 10, 40, 20},
       3,
       ui::Rect{{5, 70}, {10, 20}}},
      {"cut to the photo", {190, 90, 100, 100}, 0, ui::Rect{{95, 45}, {5, 5}}},
      {"as far as 32 bits go", {0, 0, most, most}, 0, ui::Rect{{0, 0}, {100, 50}}},
      {"off the photo", {250, 0, 10, 10}, 0, std::nullopt},
      {"no width", {20, 10, 0, 20}, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const app::photo_map::PhotoMap map{{200, 100}, {100, 50}, c.turn};
    EXPECT_EQ(sheetpane::box_on_texture(c.box, map), c.want);
  }
  EXPECT_EQ(sheetpane::box_on_texture({0, 0, 1, 1}, app::photo_map::PhotoMap{}), std::nullopt)
      << "a map without a size";
}

TEST(SheetLit, TheZoomCentresTheNumbersWithRoomAroundThem) {
  const Fit whole{0.25f, {0, 0}};
  const ui::Vec area{300, 400};
  const struct Case {
    const char* name;
    std::vector<ui::Rect> boxes;
    std::optional<Fit> want;
  } cases[] = {
      // 20 by 10 with 20 of room each side: 60 by 50 in 300 by 400, so 5 points a pixel.
      {"one number", {ui::Rect{{100, 100}, {20, 10}}}, Fit{5, {150 - 110 * 5, 200 - 105 * 5}}},
      // 20 by 10 round both with 10 of room, a number's size: 40 by 30, so 7.5 points a pixel.
      {"two: the box round both",
       {ui::Rect{{100, 100}, {10, 10}}, ui::Rect{{110, 100}, {10, 10}}},
       Fit{7.5f, {150 - 110 * 7.5f, 200 - 105 * 7.5f}}},
      // Far apart: 710 by 210 with 10 of room, 730 by 230 in 300 by 400.
      {"far apart: both in view",
       {ui::Rect{{0, 0}, {10, 10}}, ui::Rect{{700, 200}, {10, 10}}},
       Fit{300.0f / 730, {150 - 355 * (300.0f / 730), 200 - 105 * (300.0f / 730)}}},
      {"no closer than the camera goes",
       {ui::Rect{{0, 0}, {1, 1}}},
       Fit{64, {150 - 0.5f * 64, 200 - 0.5f * 64}}},
      {"no further out than the whole photo", {ui::Rect{{0, 0}, {1000, 1000}}}, whole},
      {"nothing to zoom to", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sheetpane::zoom_to(c.boxes, area, whole), c.want);
  }
  EXPECT_EQ(sheetpane::zoom_to(cases[0].boxes, {0, 400}, whole), std::nullopt) << "no area";
}

// The job window with a sheet photo 200 by 100 beside the plan, a measured number of the job
// boxed on it, and one issue about that number kept as the job's list.
struct SheetLitWindow : ::testing::Test, test_samples::WindowFrames {
  fs::path root = fs::temp_directory_path() /
                  ("grimsell-sheet-lit-" + std::to_string(static_cast<long long>(::getpid())));
  std::uintptr_t next = 1;
  LitNumber number;

  void SetUp() override {
    display_width = 1600;
    display_height = 900;
    fs::create_directories(root);
    const fs::path png = root / "2026-10-23_mbr_sheet.png";
    const app::image::Image img{200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255)};
    std::ofstream(png, std::ios::binary) << *app::image::png(img);
    open_sample("2026-10-23_mbr");
    v->sheet.uploads.make = [this](std::string_view name, const app::image::Image& picture) {
      return std::optional<ui::Texture>(
          ui::Texture{std::string(name), next++, picture.width, picture.height});
    };
    v->sheet.uploads.largest = [] { return std::uint32_t{4096}; };
    v->sheet.uploads.runs = app::photo_map::Loads::Runs::AtOnce;
    v->load_sheet(png);
    ASSERT_FALSE(v->editor->job.sections.empty());
    job::Section& section = v->editor->job.sections.front();
    ASSERT_FALSE(section.marks.empty());
    section.marks.front().photo = job::PhotoBox{150, 20, 20, 10};
    number = {section.id, section.marks.front().id};
    app::progress::Issue issue;
    issue.text = "A number not in a room";
    issue.photo_marks = {number.second};
    issue.photo_lit = {number};
    v->layout.reset();
    v->issues_kept = Viewer::IssuesKept{v->editor->revision, std::nullopt, {issue}};
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::string lit_name() const { return "Lit on the photo: " + number.second; }
  const ui::Rect& area() const { return *v->sheet.fitted_area; }
};

TEST_F(SheetLitWindow, TheRowUnderThePointerLightsItsNumbersOnThePhoto) {
  frame();
  frame();
  ASSERT_TRUE(v->sheet.loaded());
  ASSERT_TRUE(v->sheet.fitted_area);
  const ui::Drawn* row = find(ui::Role::Button, "A number not in a room");
  ASSERT_TRUE(row);
  EXPECT_FALSE(find(ui::Role::Box, lit_name())) << "nothing lit before the pointer comes";
  move({row->rect.min.x + 30, row->rect.min.y + 6});
  frame();
  frame();
  const ui::Drawn* lit = find(ui::Role::Box, lit_name());
  ASSERT_TRUE(lit);
  // The whole photo fitted: its box stands where the fit puts pixels 150, 20 to 170, 30.
  const float s = v->sheet.camera.scale;
  EXPECT_NEAR(lit->rect.min.x, area().min.x + v->sheet.camera.offset.x + 150 * s, 0.01f);
  EXPECT_NEAR(lit->rect.min.y, area().min.y + v->sheet.camera.offset.y + 20 * s, 0.01f);
  EXPECT_NEAR(lit->rect.size.x, 20 * s, 0.01f);
  EXPECT_NEAR(lit->rect.size.y, 10 * s, 0.01f);

  move({row->rect.min.x + row->rect.size.x / 2, row->rect.min.y - 200});
  frame();
  frame();
  EXPECT_FALSE(find(ui::Role::Box, lit_name())) << "the light goes with the pointer";
}

TEST_F(SheetLitWindow, ShowItOnThePhotoShowsTheHiddenPaneAndZoomsToTheNumber) {
  frame();
  frame();
  const float fitted = v->sheet.camera.scale;
  v->toggle_sheet();
  ASSERT_TRUE(v->sheet.collapsed);
  frame();
  ASSERT_TRUE(find(ui::Role::Button, "Show it on the photo"));
  EXPECT_EQ(tip_of("Show it on the photo"),
            "Light these numbers on the sheet photo and zoom to them");
  click("Show it on the photo");
  frame();
  frame();
  EXPECT_FALSE(v->sheet.collapsed);
  EXPECT_EQ(ui::memory().get_or("sheet collapsed", true), false);
  EXPECT_GT(v->sheet.camera.scale, fitted);
  // The number's box, 150, 20 to 170, 30, has its middle in the middle of the area.
  const ui::Vec at = v->sheet.camera.offset;
  const float s = v->sheet.camera.scale;
  EXPECT_NEAR(at.x + 160 * s, area().size.x / 2, 0.01f);
  EXPECT_NEAR(at.y + 25 * s, area().size.y / 2, 0.01f);
  EXPECT_TRUE(v->sheet.zoom_asked.empty()) << "asked once";
  EXPECT_TRUE(v->selection.ids().empty()) << "nothing on the plan to pick";
}

TEST_F(SheetLitWindow, TheTypedEntriesCloseWhenAnIssuePicksARoomAndAtTheCheckStep) {
  frame();
  const std::string room = v->editor->plan.groups.front().rooms.front().id;
  for (const bool has_room : {false, true}) {
    SCOPED_TRACE(has_room);
    v->door_typed = "30";
    v->door_from = true;
    v->flight_field = FlightField{room, "12", FlightFieldKind::Steps};
    app::progress::Issue issue;
    issue.text = "Look here";
    if (has_room) issue.target = room;
    v->look_at(issue);
    EXPECT_EQ(v->door_typed.has_value(), !has_room);
    EXPECT_EQ(v->door_from, !has_room);
    EXPECT_EQ(v->flight_field.has_value(), !has_room);
  }
  // The Check step clears them before it shows the first open issue, which here has no room.
  v->door_typed = "30";
  v->flight_field = FlightField{room, "12", FlightFieldKind::Steps};
  v->primary_act(chrome::NextStep::Check);
  EXPECT_FALSE(v->door_typed);
  EXPECT_FALSE(v->flight_field);
}

}  // namespace
}  // namespace grimsell
