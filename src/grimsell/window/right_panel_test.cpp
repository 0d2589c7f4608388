// The right panel's three views (the By-wall card while walls are drawn, the picked details with
// the customer at their foot, the job view), the job view of a job that can't be edited, the way
// back to the job, and the room name still pending settled against the selection.
#include "grimsell/panels/right_panel_parts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/ui.hpp"
#include "grimsell/views/layout_words.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "plan/furniture.hpp"
#include "plan/plan.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

struct RightPanel : ::testing::Test, test_samples::WindowFrames {
  std::string first;  // the first room's id
  RightPanel() {
    display_width = 1600;
    display_height = 1000;
    open_sample("2026-10-02_main-floor");
    first = v->editor->plan.groups.front().rooms.front().id;
  }
  std::string name_of(std::string_view id) const {
    for (const plan::Group& g : v->editor->plan.groups)
      for (const plan::RoomShape& r : g.rooms)
        if (r.id == id) return r.name;
    return "no room";
  }
  bool panel(std::string_view id) const { return find(ui::Role::Panel, id) != nullptr; }
};

TEST_F(RightPanel, ItShowsTheByWallCardThePickedDetailsOrTheJobView) {
  struct Case {
    const char* what;
    std::function<void(RightPanel&)> set;
    std::vector<std::string_view> shown;
    std::vector<std::string_view> hidden;
  };
  const Case cases[] = {
      {"nothing picked",
       [](RightPanel&) {},
       {"job view"},
       {"draw walls", "picked details", "customer foot"}},
      {"a room picked",
       [](RightPanel& t) { t.v->selection.set(std::vector<std::string>{t.first}); },
       {"picked details", "customer foot"},
       {"draw walls", "job view"}},
      {"walls drawn by typed lengths",
       [](RightPanel& t) { t.v->start_walls(); },
       {"draw walls"},
       {"job view", "picked details", "customer foot"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    v->walls.reset();
    v->tool = Tool::Select;
    v->unpick();
    c.set(*this);
    frame();
    for (const std::string_view id : c.shown) EXPECT_TRUE(panel(id)) << id;
    for (const std::string_view id : c.hidden) EXPECT_FALSE(panel(id)) << id;
    // The notes block closes the job view, and only the job view.
    EXPECT_EQ(find(ui::Role::Text, "Notes for the installer") != nullptr,
              std::string_view(c.what) == "nothing picked");
    EXPECT_EQ(find(ui::Role::Button, "Job") != nullptr,
              std::string_view(c.what) == "a room picked");
  }
}

// A room's card scrolled to its foot, then a door of it picked (as from the card's Doors list),
// then the room again and another room: each card opened anew shows its top, where the last one
// was scrolled far down.
TEST_F(RightPanel, ACardOpenedForAnotherThingStartsAtItsTop) {
  display_height = 520;
  const plan::Plan& plan = v->editor->plan;
  std::optional<std::pair<std::size_t, std::size_t>> with_door;
  std::string other;
  for (std::size_t g = 0; g < plan.groups.size(); ++g)
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      if (!with_door && !plan.groups[g].rooms[r].openings.empty())
        with_door.emplace(g, r);
      else if (other.empty())
        other = plan.groups[g].rooms[r].id;
    }
  ASSERT_TRUE(with_door);
  ASSERT_FALSE(other.empty());
  const std::string room = plan.groups[with_door->first].rooms[with_door->second].id;

  // How far above the details' top the first thing drawn in them sits (0: at its top).
  const auto hidden_above = [this] {
    const ui::Drawn* area = find(ui::Role::Panel, "picked details");
    if (area == nullptr) return -1.0f;
    float top = 1e9f;
    bool inside = false;
    for (const ui::Drawn& d : drawn)
      if (&d > area && d.role != ui::Role::Panel && d.role != ui::Role::Tip &&
          d.rect.min.x >= area->rect.min.x && d.rect.min.x < area->rect.min.x + area->rect.size.x &&
          d.clip.min.y >= area->rect.min.y - 1.0f) {
        top = std::min(top, d.rect.min.y);
        inside = true;
      }
    return inside ? std::max(area->rect.min.y - top, 0.0f) : -1.0f;
  };
  const auto scroll_down = [this, &hidden_above] {
    ASSERT_TRUE(scroll_area_to("picked details", 100000.0f));
    frame();
    frame();
    ASSERT_GT(hidden_above(), 40.0f) << "the card scrolls";
  };

  const struct {
    const char* what;
    std::function<void()> pick;
  } picks[] = {
      {"a door of the room",
       [&] {
         v->selection.clear();
         v->door_pick = DoorPick::of(plan.groups, with_door->first, with_door->second, 0);
         ASSERT_TRUE(v->door_pick);
       }},
      {"the room again",
       [&] {
         v->unpick();
         v->selection.set(std::vector<std::string>{room});
       }},
      {"another room",
       [&] {
         v->unpick();
         v->selection.set(std::vector<std::string>{other});
       }},
  };
  v->selection.set(std::vector<std::string>{room});
  frame();
  frame();
  for (const auto& p : picks) {
    SCOPED_TRACE(p.what);
    scroll_down();
    p.pick();
    frame();
    EXPECT_LE(hidden_above(), 1.0f);
  }
}

// In the smallest window, at every text size, the customer's fields end inside the panel: beside
// their labels while there is room, else under them.
TEST_F(RightPanel, TheCustomerFieldsEndInsideTheNarrowestPanel) {
  display_width = 760;
  display_height = 520;
  for (const float factor : {1.0f, 1.15f, 1.3f}) {
    SCOPED_TRACE(testing::Message() << "text at " << factor);
    installed = ui::install(look, ui::Zoom{factor});
    v->customer_open = true;
    for (int i = 0; i < 3; ++i) frame();
    for (const std::string_view field :
         {"Last name", "First name", "Address", "City", "Entry code"}) {
      const ui::Drawn* d = find(ui::Role::Field, field);
      ASSERT_NE(d, nullptr) << field;
      EXPECT_FALSE(ui::cut_off(*d)) << field;
    }
  }
  installed = ui::install(look, ui::Zoom{});
}

// The smallest window, with Contents open beside Properties and Properties dragged to its
// narrowest, at every text size: each control of the By-wall card ends inside the card, before
// the start, with a wall drawn (the Length row, the Across and Down rows of an angled wall) and
// with the room one wall from closing, wrapping under its label or onto lines of its own as the
// card needs.
TEST_F(RightPanel, EveryByWallControlEndsInsideTheNarrowestCardAtEveryTextSize) {
  display_width = 760;
  display_height = 520;
  const auto cut = [this] {
    std::string out;
    const ui::Drawn* area = find(ui::Role::Panel, "draw walls");
    if (area == nullptr) return std::string("no card");
    for (const ui::Drawn& d : drawn)
      if (&d > area && d.role != ui::Role::Tip && d.role != ui::Role::Panel &&
          d.rect.min.x >= area->rect.min.x - 1.0f && ui::cut_off(d))
        out += " \"" + d.label + "\"";
    return out;
  };
  // As far as the panel's edge drags: the kept size is held to the least the window allows.
  const auto narrowest = [] { ui::memory().set(ui::Memory::key("panel size", "inspector"), 1.0f); };
  ui::memory().set(remembered::contents, false);
  for (const float factor : ui::zoom_levels) {
    SCOPED_TRACE(testing::Message() << "text at " << factor);
    installed = ui::install(look, ui::Zoom{factor});
    v->walls.reset();
    v->start_walls();
    frame();
    narrowest();
    frame();
    ASSERT_TRUE(find(ui::Role::Button, "Open floor, no wall"));
    EXPECT_EQ(cut(), "") << "before the start";
    ASSERT_TRUE(v->walls_begin({-20 * 192, -20 * 192})) << v->walls->said.value_or("");
    v->walls_put(1920, 0);
    frame();
    frame();
    ASSERT_TRUE(find(ui::Role::Button, "Take back the last wall"));
    ASSERT_TRUE(find(ui::Role::Button, "Down"));
    EXPECT_EQ(cut(), "") << "the Length row";
    v->walls_angled();
    frame();
    frame();
    ASSERT_TRUE(find(ui::Role::Text, "Across"));
    EXPECT_EQ(cut(), "") << "the Across and Down rows";
    v->walls->pair.reset();
    v->walls_put(0, 1920);
    v->walls_put(-1920, 0);
    frame();
    frame();
    EXPECT_EQ(cut(), "") << "a wall from closing";
  }
  installed = ui::install(look, ui::Zoom{});
}

// Every control and every line of words in the side panels, at the least window and the
// panels at their narrowest, ends inside the clip of what it is drawn in at every text size: the
// cards wrap their words, let their rows grow or put a control on a line of its own.
TEST_F(RightPanel, EveryControlOfTheSideCardsEndsInsideItsPanelAtEveryTextSize) {
  display_width = 760;
  display_height = 520;
  const auto cut = [this] {
    std::string out;
    for (const ui::Drawn& d : drawn)
      if (d.role != ui::Role::Tip && d.role != ui::Role::Panel && ui::cut_off(d))
        out += " \"" + d.label + "\"";
    return out;
  };
  const struct {
    const char* sample;
    const char* what;
    std::function<void(RightPanel&)> pick;
  } cases[] = {
      {"2026-10-02_main-floor", "the job", [](RightPanel&) {}},
      {"2026-11-09_two-floors", "the job", [](RightPanel&) {}},
      {"2026-06-22_whole-house", "the job", [](RightPanel&) {}},
      {"2026-09-22_stairs-hall", "the job", [](RightPanel&) {}},
      {"2026-10-20_bsmt", "the job", [](RightPanel&) {}},
      {"2026-10-23_mbr", "the job", [](RightPanel&) {}},
      {"2026-10-02_main-floor", "a room",
       [](RightPanel& t) { t.v->selection.set(std::vector<std::string>{t.first}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << ", " << c.what);
    open_sample(c.sample);
    first = v->editor->plan.groups.front().rooms.front().id;
    ui::memory().set(remembered::contents, false);
    for (const float factor : ui::zoom_levels) {
      SCOPED_TRACE(testing::Message() << "text at " << factor);
      installed = ui::install(look, ui::Zoom{factor});
      c.pick(*this);
      frame();
      ui::memory().set(ui::Memory::key("panel size", "inspector"), 1.0f);
      ui::memory().set(ui::Memory::key("panel size", "contents"), 1.0f);
      frame();
      frame();
      EXPECT_EQ(cut(), "");
    }
  }
  installed = ui::install(look, ui::Zoom{});
}

TEST_F(RightPanel, TheFootTakesTheHeightItMeasuredAndSettles) {
  const ui::Zoom z = installed.zoom;
  v->selection.set(std::vector<std::string>{first});
  v->pane_repaint = false;
  frame();
  // Measured for the first time: laid out with no height, and the next frame asked for.
  const float once = ui::memory().get_or("customer foot", -1.0f);
  EXPECT_GT(once, 0.0f) << "the rule at least";
  const ui::Drawn* foot = find(ui::Role::Panel, "customer foot");
  ASSERT_TRUE(foot);
  EXPECT_LE(foot->rect.size.y, 1.0f) << "no height before it is measured";

  // One frame later the foot stands at its measured height, which holds; that frame asks for
  // one more, in which the toolkit drops the scroll bar the one-pixel area needed.
  const auto asked = [&] { return std::ranges::count(std::exchange(w.repaints, {}), 0.0) > 0; };
  (void)asked();
  frame();
  EXPECT_EQ(ui::memory().get_or("customer foot", -1.0f), once);
  EXPECT_TRUE(asked());
  frame();
  EXPECT_EQ(ui::memory().get_or("customer foot", -1.0f), once);
  EXPECT_FALSE(asked()) << "no repaint asked once the height holds";
  foot = find(ui::Role::Panel, "customer foot");
  const ui::Drawn* details = find(ui::Role::Panel, "picked details");
  ASSERT_TRUE(foot && details);
  EXPECT_GT(foot->rect.size.y, 1.0f);
  EXPECT_LT(details->rect.min.y + details->rect.size.y, foot->rect.min.y);

  // A foot taller than the column: the details keep twice the gap and the back button's height
  // for themselves (less the two gaps around the rule).
  ui::memory().set("customer foot", 100000.0f);
  frame();
  details = find(ui::Role::Panel, "picked details");
  ASSERT_TRUE(details);
  EXPECT_NEAR(details->rect.size.y, z.px(2.0f * (6.0f + 32.0f) - 2.0f * 6.0f), 0.5f);
}

TEST_F(RightPanel, JobGoesBackToTheJobAlsoFromALeftoverWall) {
  plan::leftover::Leftover wall;
  wall.room = first;
  v->leftover_pick = wall;
  frame();
  click("Job");
  frame();
  EXPECT_FALSE(v->leftover_pick);
  EXPECT_FALSE(v->something_picked());
  EXPECT_TRUE(panel("job view"));
}

TEST_F(RightPanel, APendingNameIsDroppedWhileItsRoomStaysPickedAloneElseItGoesIn) {
  struct Case {
    const char* what;
    std::vector<std::string> picked;
    std::string name;  // the first room's name after the frame
  };
  const std::string old = name_of(first);
  const std::string other = v->editor->plan.groups.back().rooms.back().id;
  ASSERT_NE(other, first);
  const Case cases[] = {
      {"its room picked alone: its field writes it again", {first}, old},
      {"nothing picked", {}, "Den"},
      {"another room picked", {other}, "Den"},
      {"its room picked with another", {first, other}, "Den"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (name_of(first) != old) {
      ASSERT_TRUE(v->editor->rename_room(first, old));
    }
    v->selection.set(c.picked);
    frame();
    v->rename_pending = std::pair<std::string, std::string>(first, "Den");
    frame();
    EXPECT_EQ(name_of(first), c.name);
    EXPECT_FALSE(v->rename_pending);
  }
}

TEST(RightPanelRows, HardSurfacesAlwaysShowACarpetWhileTheCarpetIsOnOrAlone) {
  job::Product carpet;
  job::Product hard = job::Product::default_plank();
  using Shown = std::vector<std::size_t>;
  struct Case {
    const char* what;
    std::vector<job::Product> listed;
    bool carpet_on;
    bool none;
    Shown shown;
  };
  const Case cases[] = {
      {"carpet off: the hard surfaces", {carpet, hard, hard}, false, false, {1, 2}},
      {"carpet on: all", {carpet, hard, hard}, true, false, {0, 1, 2}},
      {"carpet off, the carpet alone", {carpet}, false, false, {0}},
      {"no product", {carpet}, true, true, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(panels::product_rows_shown(c.listed, c.carpet_on, c.none), c.shown) << c.what;
}

TEST_F(RightPanel, ALayoutWithNoProductAndNoDefaultSaysWhereToAddOne) {
  for (const bool no_default : {true, false}) {
    SCOPED_TRACE(no_default);
    job::Layout record;
    record.no_default = no_default;
    v->editor->job.layout = record;
    frame();
    EXPECT_EQ(find(ui::Role::Text, "Add one on the Products tab.") != nullptr, no_default);
    EXPECT_TRUE(find(ui::Role::Text, "Product"));
  }
}

// Under the product editor, the words of the edited carpet's own roll while each carpet has its
// roll on the strip, else of the job's one layout.
TEST(RightPanelRollWords, TheEditorNamesTheEditedCarpetsOwnRoll) {
  test_samples::WindowFrames t;
  t.display_width = 1600;
  t.display_height = 1000;
  t.open_sample("2026-11-09_two-floors");
  t.v->layout_threaded = false;
  const auto words_of = [&](std::size_t product) -> std::string {
    for (const strip::RollShown& roll : t.v->rolls_shown)
      if (roll.product == product) return seams::roll_words(roll.layout);
    return "no roll";
  };
  for (const std::size_t product : {0u, 1u}) {
    SCOPED_TRACE(product);
    t.v->show_product_fields(product);
    t.frame();
    t.frame();
    ASSERT_EQ(t.v->rolls_now().size(), 2u) << "one roll for each carpet";
    EXPECT_TRUE(t.find(ui::Role::Text, words_of(product))) << words_of(product);
    EXPECT_FALSE(t.find(ui::Role::Text, words_of(1 - product)));
  }
  EXPECT_TRUE(words_of(1).starts_with("12'0 broadloom")) << "Avondale Lattice's own roll";
  EXPECT_NE(words_of(1), seams::roll_words(*t.v->layout)) << "not the merged layout's";

  // Hard surfaces have no roll of their own: the job's layout speaks for it.
  t.v->show_product_fields(2);
  t.frame();
  EXPECT_TRUE(t.find(ui::Role::Text, seams::roll_words(*t.v->layout)));
}

TEST(RightPanelNoPlan, AJobThatCantBeEditedShowsItsProblemsAndNothingElse) {
  test_samples::WindowFrames t;
  t.display_width = 1600;
  t.display_height = 1000;
  t.v = Viewer::new_in(t.w, t.look, Top{},
                       std::unexpected(std::vector<std::string>{"The kitchen's walls don't add up.",
                                                                "The hall has no width."}),
                       std::nullopt, job::Turn{});
  t.v->installed = &t.installed;
  t.frame();
  EXPECT_TRUE(t.find(ui::Role::Heading, "Needs a look"));
  const ui::Drawn* count =
      t.find(ui::Role::Text, "2 problems stop the plan: the measured numbers don't add up here.");
  const ui::Drawn* problem = t.find(ui::Role::Text, "The hall has no width.");
  ASSERT_TRUE(count && problem);
  EXPECT_FALSE(t.find(ui::Role::Text, "Notes for the installer"));
  EXPECT_FALSE(t.find(ui::Role::Text, "Product"));

  // The count in the strong style and warn-ink, each problem in the body style and warn-text:
  // what the words were painted in, told by the colour and by the face of their first letter.
  const app::theme::Palette& palette = t.look.light;
  const controls::Kit kit{t.look, palette, t.installed.zoom, &t.installed};
  const auto painted = [](const ui::Drawn& d, const app::theme::Rgba& colour,
                          const app::theme::Font& style, const controls::Kit& k, char32_t first) {
    const ImFontGlyph* glyph =
        controls::font_of(k, style).font->FindGlyphNoFallback(static_cast<ImWchar>(first));
    if (glyph == nullptr) return false;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; l < data->CmdListsCount; ++l)
      for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
        if (v.col == ui::colour_u32(colour) && v.uv.x == glyph->U0 && v.uv.y == glyph->V0 &&
            v.pos.x >= d.rect.min.x - 1.0f && v.pos.x <= d.rect.min.x + d.rect.size.x &&
            v.pos.y >= d.rect.min.y - 1.0f && v.pos.y <= d.rect.min.y + d.rect.size.y)
          return true;
    return false;
  };
  const app::theme::Type& type = t.look.type_ramp;
  EXPECT_TRUE(painted(*count, palette.warn_ink, type.strong, kit, U'2'));
  EXPECT_FALSE(painted(*count, palette.warn_ink, type.body, kit, U'2')) << "not in the body face";
  EXPECT_TRUE(painted(*problem, palette.warn_text, type.body, kit, U'T'));
}

// The ring round a field holding the keyboard stands outside the field, and the furniture card's
// fields run to the panel's edge: the panel's scrolling area leaves the ring room at its sides,
// at either text size.
TEST_F(RightPanel, AFocusedFieldsRingIsInsideThePickedDetails) {
  open_sample("2026-11-09_two-floors");
  for (const float size : {1.0f, 1.25f}) {
    installed = ui::install(look, ui::Zoom{size});
    for (const char* row : {"Name", "Width"}) {
      SCOPED_TRACE(::testing::Message() << size << " " << row);
      v->furniture_pick = plan::furniture::FurnitureRef{"LR", 0, true};
      frame();
      frame();
      ASSERT_TRUE(type_over(row, "5"));
      frame();
      const ui::Drawn* field = find(ui::Role::Field, row);
      ASSERT_TRUE(field);
      const float reach = static_cast<float>(look.light.focus_gap + look.light.focus_ring);
      EXPECT_LE(field->rect.min.x + field->rect.size.x + reach,
                field->clip.min.x + field->clip.size.x);
      EXPECT_GE(field->rect.min.x - reach, field->clip.min.x);
      press(ui::Key::Escape);
      frame();
    }
  }
}

}  // namespace
}  // namespace grimsell
