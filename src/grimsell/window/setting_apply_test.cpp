// The settings pane's rows on a sample job: what each side shows and falls back to, and how a
// typed or picked value reaches the job as one undo step or the shop's defaults, with its
// sentence on the message line or its refusal under the row.
#include "app/look.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/setting_parsers.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/records.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using SettingKey = job::settings::Key;
using job::settings::Value;

Value len(std::int64_t sixteenths) { return Value::length(units::Length{sixteenths}); }

// The sample job open in a window with no shop store.
struct SettingJob {
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();
  SettingJob() {
    v->editor =
        std::make_unique<plan::Editor>(test_samples::sample_editor("2026-06-22_whole-house"));
    v->shop_settings = v->editor->shop;
  }
  plan::Editor& ed() { return *v->editor; }
  std::size_t steps() { return ed().undo_steps.size(); }
  std::string last_step() { return steps() ? ed().undo_steps.back().name : std::string(); }
  settings::Row row(bool shop, SettingKey key) {
    const auto r = v->row(shop, key);
    EXPECT_TRUE(r) << int(key.index);
    return r.value_or(settings::Row{});
  }
  // The shop sets the key, as the store would hand it over.
  void shop_sets(SettingKey key, const Value& value) {
    v->shop_settings.set(key, value);
    ed().set_shop(v->shop_settings);
  }
};

struct SettingRows : ::testing::Test, SettingJob {};

TEST_F(SettingRows, EachSideShowsItsValueFallbackAndWhetherItSetsTheKey) {
  shop_sets(SettingKey::door, len(40 * 16));
  ASSERT_TRUE(ed().set_setting(SettingKey::wall, len(6 * 16)));

  struct Case {
    bool shop;
    SettingKey key;
    settings::Row want;
  };
  const Case cases[] = {
      // The shop's side falls back to the built-in value.
      {true, SettingKey::door, {len(40 * 16), len(36 * 16), true, true}},
      {true, SettingKey::wall, {len(4 * 16), len(4 * 16), false, false}},
      // The job's side falls back to the shop's value.
      {false, SettingKey::wall, {len(6 * 16), len(4 * 16), true, false}},
      {false, SettingKey::door, {len(40 * 16), len(40 * 16), false, true}},
      {false, SettingKey::stair_steps, {Value::count(13), Value::count(13), false, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(row(c.shop, c.key), c.want) << c.shop << " key " << int(c.key.index);
}

TEST_F(SettingRows, RollWidthIsTheJobsOwnOnlyWhenItsLayoutRecordNamesARoll) {
  // A roll width in the job's settings alone doesn't count: the job keeps its roll with its
  // carpet.
  ASSERT_TRUE(ed().set_setting(SettingKey::roll, len(13 * 12 * 16)));
  EXPECT_FALSE(row(false, SettingKey::roll).own);

  v->apply_setting(false, SettingKey::roll, len(13 * 12 * 16 + 6 * 16));
  EXPECT_TRUE(row(false, SettingKey::roll).own);
  ASSERT_TRUE(ed().job.layout);
  EXPECT_EQ(ed().job.layout->roll_text(), "13'6");
  EXPECT_EQ(last_step(), "roll width");

  // Reset takes the roll out, and the record with it when nothing else is left in it.
  v->apply_setting(false, SettingKey::roll, std::nullopt);
  EXPECT_FALSE(row(false, SettingKey::roll).own);
  EXPECT_FALSE(ed().job.layout);
  EXPECT_EQ(last_step(), "roll width");
}

TEST_F(SettingRows, AJobThatDidntOpenHasNoRowsAndHeldTextForItDoesNothing) {
  v->editor.reset();
  EXPECT_FALSE(v->row(false, SettingKey::wall));
  EXPECT_TRUE(v->row(true, SettingKey::wall));
  v->apply_typed(false, SettingKey::wall, "6");
  v->apply_typed(false, SettingKey::wall, "nonsense");
  EXPECT_FALSE(v->message);
  EXPECT_FALSE(v->settings.refusal);
}

// Each typed text on the job's side: the undo steps it records, the sentence it leaves, and the
// refusal held under the row.
TEST_F(SettingRows, ATypedTextAppliesOnceOrIsRefusedUnderItsRow) {
  struct Case {
    SettingKey key;
    std::string text;
    std::size_t new_steps;
    std::optional<std::string> message;
    std::optional<std::string> refusal;
  };
  const Case cases[] = {
      {SettingKey::wall, "6", 1, "Wall thickness 0'6 for this job", std::nullopt},
      {SettingKey::door, "2'8", 1, "Door width, none typed 2'8 for this job", std::nullopt},
      {SettingKey::seam_pay_tenths, "7.5", 1, "Extra seams must save 7.5% for this job",
       std::nullopt},
      // The value already shown, in another form: nothing happens.
      {SettingKey::wall, "0'4", 0, std::nullopt, std::nullopt},
      {SettingKey::stair_steps, " 13 ", 0, std::nullopt, std::nullopt},
      {SettingKey::stair_steps, "0", 0, std::nullopt, "New stairs: steps takes 1 to 99."},
      {SettingKey::roll, "2'2", 0, std::nullopt, "Roll width takes 2'3 to 30'0."},
      // A value the rooms don't solve with leaves the job as it was.
      {SettingKey::wall, "0", 0, std::nullopt,
       "Not changed: the rooms don't solve with it. UH, door 1: the carpet edge is inside the "
       "room; it must be on the wall or past it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SettingJob fresh;
    fresh.v->apply_typed(false, c.key, c.text);
    EXPECT_EQ(fresh.steps(), c.new_steps);
    EXPECT_EQ(fresh.v->message, c.message);
    if (c.refusal)
      EXPECT_EQ(fresh.v->settings.refusal, (settings::Held{false, c.key, *c.refusal}));
    else
      EXPECT_FALSE(fresh.v->settings.refusal);
  }
}

TEST_F(SettingRows, AnAcceptedOrEqualTextDropsTheRowsRefusal) {
  v->apply_typed(false, SettingKey::wall, "3 feet");
  ASSERT_TRUE(v->settings.refusal);
  v->apply_typed(false, SettingKey::wall, "4");
  EXPECT_FALSE(v->settings.refusal);
  EXPECT_EQ(steps(), 0u);
}

TEST_F(SettingRows, EachAppliedSettingIsOneUndoStepAndUndoBringsTheOldValueBack) {
  v->apply_typed(false, SettingKey::wall, "6");
  v->apply_typed(false, SettingKey::stair_steps, "14");
  ASSERT_EQ(steps(), 2u);
  v->undo();
  EXPECT_EQ(row(false, SettingKey::stair_steps).value, Value::count(13));
  EXPECT_EQ(row(false, SettingKey::wall).value, len(6 * 16));
  v->undo();
  EXPECT_EQ(row(false, SettingKey::wall).value, len(4 * 16));
  EXPECT_FALSE(row(false, SettingKey::wall).own);
}

TEST_F(SettingRows, ResetSaysWhatEachSideGoesBackTo) {
  shop_sets(SettingKey::door, len(40 * 16));
  v->apply_setting(false, SettingKey::door, len(30 * 16));
  ASSERT_TRUE(row(false, SettingKey::door).own);

  v->apply_setting(false, SettingKey::door, std::nullopt);
  EXPECT_EQ(v->message, "Door width, none typed back to the shop's 3'4");
  EXPECT_FALSE(row(false, SettingKey::door).own);
  EXPECT_EQ(steps(), 2u);

  v->apply_setting(true, SettingKey::roll, len(15 * 12 * 16));
  EXPECT_EQ(v->message, "Shop default: Roll width 15'0");
  EXPECT_TRUE(row(true, SettingKey::roll).own);
  v->apply_setting(true, SettingKey::roll, std::nullopt);
  EXPECT_EQ(v->message, "Shop default: Roll width back to 12'0");
  EXPECT_FALSE(row(true, SettingKey::roll).own);
  // Shop defaults aren't undo steps of the job.
  EXPECT_EQ(steps(), 2u);
}

// The roll width and the cut gap, changed while a layout is on show: the layout is worked out
// again afterwards, and the sentence and the row give what the job now uses, never the figure of
// the layout still on show.
TEST(SettingLayout, ARollOrGapChangeSaysWhatTheJobNowUsesWhileItsLayoutIsWorkedOut) {
  struct Case {
    SettingKey key;
    std::optional<Value> before;  // the job's own value, laid out and on show
    std::optional<Value> set;     // none: reset
    std::string message;
    std::string row;  // the row's value, as it reads
  };
  const Case cases[] = {
      {SettingKey::roll, len(13 * 12 * 16), std::nullopt, "Roll width back to the shop's 12'0",
       "12'0"},
      {SettingKey::roll, std::nullopt, len(13 * 12 * 16 + 6 * 16), "Roll width 13'6 for this job",
       "13'6"},
      {SettingKey::gap, std::nullopt, Value::flag(false), "Cut gap on the roll Off for this job",
       "Off"},
      {SettingKey::gap, Value::flag(false), std::nullopt,
       "Cut gap on the roll back to the shop's On", "On"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SettingJob j;
    Viewer& v = *j.v;
    // The layout on show, made for the job as it is.
    const auto lay_out = [&] {
      layout::rolls::Rolls rolls = layout::rolls::lay_out_rolls(j.ed().plan, j.ed().solved.flights,
                                                                j.ed().job.layout, j.ed().values());
      v.layout = std::make_unique<layout::Layout>(std::move(rolls.merged));
      v.layout_at = j.ed().revision;
    };
    if (c.before) v.apply_setting(false, c.key, *c.before);
    lay_out();
    ASSERT_TRUE(v.layout_current());
    if (c.before) {
      ASSERT_EQ(j.row(false, c.key).value, *c.before);
    }
    v.apply_setting(false, c.key, c.set);
    EXPECT_FALSE(v.layout_current()) << "the next layout is still being worked out";
    EXPECT_EQ(v.message, c.message);
    EXPECT_EQ(j.row(false, c.key).value.words(), c.row);
    // The layout made afterwards uses the same figure.
    lay_out();
    EXPECT_EQ(j.row(false, c.key).value.words(), c.row);
  }
}

TEST_F(SettingRows, AShopDefaultEqualToTheBuiltInOneIsStoredAsNotSet) {
  v->apply_typed(true, SettingKey::gap_size, "5");
  EXPECT_EQ(v->message, "Shop default: Cut gap size 0'5");
  EXPECT_EQ(ed().shop_value(SettingKey::gap_size), len(5 * 16));
  v->apply_typed(true, SettingKey::gap_size, "3");
  EXPECT_FALSE(v->shop_settings.get(SettingKey::gap_size));
  EXPECT_FALSE(row(true, SettingKey::gap_size).own);
}

TEST_F(SettingRows, AnOutcomeNeverOverwritesAFailure) {
  // No store, and a file where the shop's folder should be: the shop default holds but isn't
  // saved.
  const std::filesystem::path nowhere =
      std::filesystem::temp_directory_path() /
      ("grimsell-not-a-folder-" +
       std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::ofstream(nowhere) << "x";
  v->own_folder = nowhere;
  v->apply_typed(true, SettingKey::stair_steps, "12");
  EXPECT_TRUE(v->message_failed);
  ASSERT_TRUE(v->message);
  EXPECT_NE(v->message->find("wasn't saved"), std::string::npos) << *v->message;

  // A later outcome in the same frame leaves it too.
  v->own_folder.reset();
  v->apply_typed(false, SettingKey::wall, "6");
  EXPECT_EQ(steps(), 1u);
  EXPECT_NE(v->message->find("wasn't saved"), std::string::npos) << *v->message;
  std::filesystem::remove(nowhere);
}

TEST_F(SettingRows, ACutGapEqualToWhatTheJobFollowsClearsItsOwnChoice) {
  v->apply_setting(false, SettingKey::gap, Value::flag(false));
  ASSERT_TRUE(ed().job.layout);
  EXPECT_EQ(ed().job.layout->gap, false);
  EXPECT_TRUE(row(false, SettingKey::gap).own);
  EXPECT_EQ(last_step(), "cut gap on the roll");

  v->apply_setting(false, SettingKey::gap, Value::flag(true));
  EXPECT_FALSE(ed().job.layout && ed().job.layout->gap);
  EXPECT_FALSE(row(false, SettingKey::gap).own);
  EXPECT_EQ(steps(), 2u);
}

TEST_F(SettingRows, ClosingThePaneAppliesTheHeldTextAndOpeningDropsAnyRefusal) {
  v->settings.open = true;
  v->settings.typed = settings::Held{false, SettingKey::door, "2'8"};
  v->toggle_settings();
  EXPECT_FALSE(v->settings.open);
  EXPECT_FALSE(v->settings.typed);
  EXPECT_EQ(row(false, SettingKey::door).value, len(32 * 16));
  EXPECT_EQ(steps(), 1u);

  v->toggle_settings();
  v->settings.typed = settings::Held{false, SettingKey::door, "99'0"};
  v->toggle_settings();
  EXPECT_EQ(row(false, SettingKey::door).value, len(32 * 16));
  EXPECT_EQ(steps(), 1u);
  ASSERT_TRUE(v->settings.refusal);
  v->toggle_settings();
  EXPECT_FALSE(v->settings.refusal);
}

// Rows drawn in a screen with no window, each frame; what they ask is applied as the pane would
// apply it.
struct SettingRowDraw : ::testing::Test, ui::testing::Harness, SettingJob {
  app::theme::Look look = app::theme::Look::load().value();
  controls::Kit kit{look, look.light};
  bool shop = false;
  std::vector<SettingKey> keys{SettingKey::wall};
  std::optional<SettingKey> focused;  // the row told its field holds the keyboard
  std::vector<settings::Got> gots;    // the answers that said something, all frames

  SettingRowDraw() {
    draw = [this] {
      ui::begin_screen("rows");
      for (const SettingKey key : keys) {
        const std::optional<settings::Row> r = v->row(shop, key);
        if (!r) continue;
        const std::string_view label = settings::label(key);
        const field::FieldId id =
            field::FieldId::of("setting", std::string(1, char(shop)) + std::string(label), label);
        const auto [got, reset] = v->settings_row(kit, shop, key, *r, id, focused == key);
        if (got != settings::Got{}) gots.push_back(got);
        if (got.value) v->apply_setting(shop, key, got.value);
        if (reset) v->apply_setting(shop, key, std::nullopt);
      }
      ImGui::End();
      v->message_failed = false;
    };
    frame();
  }
  void retype(std::string_view name, std::string_view text) {
    click(name);
    press(ui::Key::A, ui::ctrl);
    type(text);
  }
};

TEST_F(SettingRowDraw, TheOriginLineTagsWhoSetsTheValueAndOffersResetOnlyForOwnValues) {
  struct Case {
    bool shop;
    bool job_sets;
    bool shop_sets;
    const char* tag;  // none: no tag
    std::string tag_tip;
    std::string reset_tip;  // empty: no Reset
  };
  const Case cases[] = {
      {false, true, true, "This job", "This job's own. The shop's default is 0'5.",
       "Go back to the shop's 0'5: this job follows it again"},
      {false, false, true, "Shop",
       "The shop's default (built in: 0'4). Change it on Shop defaults.", ""},
      {false, false, false, nullptr, "", ""},
      {true, true, true, "Shop", "The shop's default. Built in: 0'4.",
       "Go back to the built-in 0'4"},
      {true, true, false, nullptr, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shop << c.job_sets << c.shop_sets);
    SettingJob fresh;
    v = std::move(fresh.v);
    shop = c.shop;
    if (c.shop_sets) shop_sets(SettingKey::wall, len(5 * 16));
    if (c.job_sets) {
      ASSERT_TRUE(ed().set_setting(SettingKey::wall, len(6 * 16)).value_or(false));
    }
    frame();
    frame();
    for (const char* tag : {"This job", "Shop"})
      EXPECT_EQ(find(ui::Role::Text, tag) != nullptr, c.tag && std::string_view(c.tag) == tag)
          << tag;
    if (c.tag) {
      EXPECT_EQ(tip_of(c.tag), c.tag_tip);
    }
    ASSERT_EQ(find(ui::Role::Button, "Reset") != nullptr, !c.reset_tip.empty());
    if (!c.reset_tip.empty()) {
      EXPECT_EQ(tip_of("Reset"), c.reset_tip);
    }
  }
}

TEST_F(SettingRowDraw, ResetTakesTheJobsOwnValueAwayInOneUndoStep) {
  ASSERT_TRUE(ed().set_setting(SettingKey::wall, len(6 * 16)).value_or(false));
  frame();
  click("Reset");
  EXPECT_EQ(row(false, SettingKey::wall).value, len(4 * 16));
  EXPECT_EQ(v->message, "Wall thickness back to the shop's 0'4");
  EXPECT_EQ(steps(), 2u);
  frame();
  EXPECT_FALSE(find(ui::Role::Button, "Reset"));
}

TEST_F(SettingRowDraw, ATypedValueAppliesOnceAndTheShownValueAgainAppliesNothing) {
  retype("Wall thickness", "6");
  EXPECT_EQ(steps(), 0u);  // not while typing
  ASSERT_FALSE(gots.empty());
  EXPECT_EQ(gots.back().typed, "6");
  EXPECT_EQ(gots.back().preview, "= 0'6");
  EXPECT_FALSE(find(ui::Role::Text, "Shop"));
  press(ui::Key::Enter);
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(v->message, "Wall thickness 0'6 for this job");
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "This job"));

  v->message.reset();
  retype("Wall thickness", "0'6.0");
  press(ui::Key::Enter);
  EXPECT_EQ(steps(), 1u);
  EXPECT_FALSE(v->message);
}

TEST_F(SettingRowDraw, ARefusedTextStaysWithItsSentenceAndTabIsHandedOn) {
  keys = {SettingKey::wall, SettingKey::stair_steps};
  retype("New stairs: steps", "0");
  press(ui::Key::Enter);
  ASSERT_FALSE(gots.empty());
  EXPECT_EQ(gots.back().refusal, "New stairs: steps takes 1 to 99.");
  EXPECT_EQ(steps(), 0u);

  gots.clear();
  retype("Wall thickness", "5");
  press(ui::Key::Tab);
  EXPECT_EQ(steps(), 1u);
  const bool forward = std::ranges::any_of(
      gots, [](const settings::Got& g) { return g.tab == settings::TabWay::Forward; });
  EXPECT_TRUE(forward);
}

TEST_F(SettingRowDraw, TheHelpTextShowsUnderATypedRowOnlyWhileItsFieldHasTheKeyboard) {
  keys = {SettingKey::wall, SettingKey::flush};
  const std::string wall_help(settings::help(SettingKey::wall));
  EXPECT_FALSE(find(ui::Role::Text, wall_help));
  focused = SettingKey::wall;
  frame();
  EXPECT_TRUE(find(ui::Role::Text, wall_help));
  focused = SettingKey::flush;
  frame();
  EXPECT_FALSE(find(ui::Role::Text, settings::help(SettingKey::flush)));
}

TEST_F(SettingRowDraw, ATickBoxOrTheOtherUnitAppliesAndThePickedUnitDoesNothing) {
  keys = {SettingKey::flush, SettingKey::thickness_unit};
  frame();
  ASSERT_TRUE(find(ui::Role::Check, "On"));
  click("On");
  EXPECT_EQ(row(false, SettingKey::flush).value, Value::flag(false));
  EXPECT_EQ(v->message, "Carpet stops at other floors Off for this job");
  frame();
  EXPECT_TRUE(find(ui::Role::Check, "Off"));

  click("Inches");
  EXPECT_EQ(steps(), 1u);
  click("mm");
  EXPECT_EQ(row(false, SettingKey::thickness_unit).value,
            Value::unit(job::settings::ThicknessUnit::mm));
  EXPECT_EQ(v->message, "Thickness shown in Millimetres for this job");
  EXPECT_EQ(steps(), 2u);
}

TEST(SettingTable, EveryKeyHasAHelpTextAndItsGroup) {
  std::size_t walls = 0, layout = 0, stairs = 0;
  for (const SettingKey key : SettingKey::all()) {
    EXPECT_FALSE(settings::help(key).empty()) << int(key.index);
    switch (settings::group(key)) {
    case settings::Group::Walls: ++walls; break;
    case settings::Group::Layout: ++layout; break;
    case settings::Group::Stairs: ++stairs; break;
    }
  }
  EXPECT_EQ(walls, 7u);
  EXPECT_EQ(layout, 10u);
  EXPECT_EQ(stairs, 7u);
  EXPECT_EQ(settings::group(SettingKey::thickness_unit), settings::Group::Walls);
  EXPECT_EQ(settings::group(SettingKey::seam_pay_tenths), settings::Group::Layout);
  EXPECT_EQ(settings::group(SettingKey::step_cut), settings::Group::Stairs);
  EXPECT_EQ(settings::group_title(settings::Group::Layout), "Layout & roll");
  EXPECT_EQ(settings::help(SettingKey::gap),
            "Leave a gap around each cut on the roll. Turns off by "
            "itself on a job of only stairs.");
}

}  // namespace
}  // namespace grimsell
