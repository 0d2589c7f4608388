// The choice lists in order with their tips and the picked choice lit, and the choice grid as
// they fill it: its columns, its chips' names and clicks.
#include "grimsell/panels/choice_lists.hpp"
#include "grimsell/ui/fact_kit_test_util.hpp"
#include "grimsell/ui/pick_grid.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

using ui::testing::FactKit;

// Checks the lists as plain data, with no window drawn. Labels are compared whole and in order, so
// adding, renaming or moving a choice has to be matched here.
TEST(ChoiceLists, EachListHasItsChoicesInOrderTheUnknownLastAndThePickedLit) {
  using job::subfloor::Subfloor;
  // Generic lambdas, since each list has its own value type while all of them have `label` and
  // `picked`.
  const auto labels = [](const auto& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c.label);
    return out;
  };
  // Returns every lit label, not just the first, so a list that lights two choices fails too.
  const auto picked = [](const auto& list) {
    std::vector<std::string> out;
    for (const auto& c : list)
      if (c.picked) out.push_back(c.label);
    return out;
  };
  // Stored words that match no label, to show that "Other" is lit by kind.
  const auto subfloors = subfloor::subfloor_choices(Subfloor::other("sleepers"));
  EXPECT_EQ(labels(subfloors),
            (std::vector<std::string>{"Concrete", "Plywood", "OSB", "Plank boards", "Particleboard",
                                      "Existing floor stays", "Other", "Not known"}));
  EXPECT_EQ(picked(subfloors), std::vector<std::string>{"Other"}) << "any other words light it";
  // Index 2 is "OSB", the label in which lowering changes every letter.
  EXPECT_EQ(subfloors[2].tip, "The floor goes down on osb");
  EXPECT_EQ(subfloors.back().value, std::nullopt);
  // Nothing stored has to light the last entry, not leave the list unlit.
  EXPECT_EQ(picked(subfloor::subfloor_choices(std::nullopt)),
            std::vector<std::string>{"Not known"});

  const auto bases = subfloor::wall_base_choices(std::nullopt);
  EXPECT_EQ(labels(bases), (std::vector<std::string>{"Wood", "Vinyl or rubber cove", "Ceramic tile",
                                                     "None", "Other", "Not noted"}));
  EXPECT_EQ(bases[1].tip, "The base there now: vinyl or rubber cove");
  EXPECT_EQ(picked(bases), std::vector<std::string>{"Not noted"});

  EXPECT_EQ(picked(subfloor::built_in_base_choices(job::subfloor::BuiltInBase::furniture)),
            std::vector<std::string>{"Furniture style"});
  const auto problems = subfloor::problem_choices();
  EXPECT_EQ(problems.size(), 7u);
  EXPECT_EQ(problems[1].tip, "Add a problem: uneven, needs leveling");
  // A list for adding something starts with no choice lit.
  EXPECT_TRUE(picked(problems).empty());
  const auto built_ins = subfloor::built_in_choices();
  EXPECT_EQ(labels(built_ins),
            (std::vector<std::string>{"Vanity", "Kitchen island", "Cabinets", "Other"}));
  EXPECT_EQ(built_ins[2].tip, "Add a cabinets");

  const auto installs = subfloor::install_choices(job::joists::Install::staple_down);
  EXPECT_EQ(labels(installs), (std::vector<std::string>{"Floating", "Nail-down", "Staple-down",
                                                        "Glue-down", "Not set"}));
  EXPECT_EQ(picked(installs), std::vector<std::string>{"Staple-down"});

  using job::joists::Joists;
  // No north given, so the labels are the plan's own and x is the second of them.
  const auto plan_ways = joists::joists_choices(std::nullopt, Joists::x);
  EXPECT_EQ(labels(plan_ways),
            (std::vector<std::string>{"Up-down on the plan", "Across the plan", "Don't know yet"}));
  EXPECT_EQ(picked(plan_ways), std::vector<std::string>{"Across the plan"});
  EXPECT_EQ(plan_ways[1].tip, "The joists run across the plan");
  // North a quarter turn round: north-south runs across the plan.
  const auto compass = joists::joists_choices(job::North::of(90), Joists::x);
  EXPECT_EQ(labels(compass),
            (std::vector<std::string>{"North-south", "East-west", "Don't know yet"}));
  EXPECT_EQ(picked(compass), std::vector<std::string>{"North-south"});
  // A north but no answer: not even "Don't know yet" is lit, since that needs Joists::unknown to
  // be stored.
  EXPECT_TRUE(picked(joists::joists_choices(job::North::of(0), std::nullopt)).empty());
  EXPECT_EQ(picked(joists::planks_choices(job::joists::Planks::along)),
            std::vector<std::string>{"Along the joists"});
}

// ---- The choice grid ----

struct ChoiceGrid : FactKit {
  // Plywood is the stored value, so the grid starts with one lit chip for the click tests to
  // compare against.
  std::vector<ui::Choice<std::optional<job::subfloor::Subfloor>>> choices =
      subfloor::subfloor_choices(
          job::subfloor::Subfloor::named(job::subfloor::Subfloor::Kind::plywood));
  // Two layers: the outer one is empty until a click gives a value, the inner one is that value
  // and is itself empty for "Not known".
  std::optional<std::optional<job::subfloor::Subfloor>> got;
  ui::GridHead head = subfloor::subfloor_head;

  ChoiceGrid() {
    // Reads `head` and `choices` through `this` when it runs, so a test can change either and see
    // it in the next frame.
    body = [this] {
      if (auto v = ui::pick_grid<std::optional<job::subfloor::Subfloor>>(kit, head, choices))
        got = v;
    };
  }
  // Chips are found by the grid's name and their label, as in "Subfloor: OSB". The name is used,
  // not the title.
  const ui::Drawn& chip(std::string_view label) const {
    return must(ui::Role::Button, std::string(head.name) + ": " + std::string(label));
  }
  // The chips' left edges, and their rows' tops, as drawn.
  std::pair<std::set<float>, std::set<float>> lefts_and_tops() const {
    // Sets keep one of each position, so their sizes are the numbers of columns and rows.
    std::set<float> lefts, tops;
    for (const auto& c : choices) {
      lefts.insert(chip(c.label).rect.min.x);
      tops.insert(chip(c.label).rect.min.y);
    }
    return {lefts, tops};
  }
};

TEST_F(ChoiceGrid, TwoColumnsWhileEveryLabelFitsOneElseOneColumnFullWidth) {
  struct Case {
    float panel;
    std::size_t count;
    std::size_t columns;
    std::size_t rows;
    float chip_w;
  };
  // A column is floor((panel - 6) / 2) wide: 330 gives 162, and 227 gives 110 from 110.5. At 205
  // it would be 99, one short of the 100 that just fits "Plank boards", so the grid falls back to
  // one column of the full 205.
  const Case cases[] = {
      {330, 8, 2, 4, 162},
      {206, 4, 2, 2, 100},  // columns of floor((206 - 6) / 2); "Plank boards" just fits
      {205, 4, 1, 4, 205},  // ... and now doesn't
      {227, 5, 2, 3, 110},  // the fifth alone at the left
      {300, 8, 1, 8, 300},  // "Existing floor stays" no longer fits a column
  };
  // Kept whole because `choices` is cut down in the loop, and a later case may need more entries
  // than the one before it.
  const auto all = choices;
  for (const Case& c : cases) {
    panel = c.panel;
    choices.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(c.count));
    frame();
    const auto [lefts, tops] = lefts_and_tops();
    EXPECT_EQ(lefts.size(), c.columns) << c.panel << " " << c.count;
    EXPECT_EQ(tops.size(), c.rows) << c.panel << " " << c.count;
    // An even index starts a row of two: with 8 chips the last has index 7 and sits at 162 + 6 =
    // 168, with 5 it has index 4 and sits at 0. With one column the remainder is always 0.
    const float last_left = (c.count - 1) % c.columns == 0 ? 0 : c.chip_w + 6;
    EXPECT_EQ(chip(choices.back().label).rect.min.x, last_left) << "an odd last chip at the left";
    for (const auto& ch : choices) {
      EXPECT_EQ(chip(ch.label).rect.size.x, c.chip_w) << ch.label;
      EXPECT_EQ(chip(ch.label).rect.size.y, 28) << ch.label;
    }
    // Chips 0 and 1 share a row and chip 2 starts the next, 28 + 4 = 32 further down.
    if (c.columns == 2) {
      EXPECT_EQ(chip(choices[1].label).rect.min.x, c.chip_w + 6) << "6 between columns";
      EXPECT_EQ(chip(choices[2].label).rect.min.y, chip(choices[0].label).rect.min.y + 28 + 4);
    }
  }
}

// The first frame is drawn before any click so that the chips' states can be read.
TEST_F(ChoiceGrid, ThePickedChipIsSelectedAndNeverReportsAnotherGivesItsValue) {
  frame();
  EXPECT_TRUE(chip("Plywood").state.selected);
  EXPECT_FALSE(chip("Concrete").state.selected);
  EXPECT_EQ(tip_of("Subfloor: Existing floor stays"),
            "The floor there now stays: the new floor goes over it");
  click("Subfloor: Plywood");
  // Compared with nullopt, `got` is tested on its outer layer: no value was given at all.
  EXPECT_EQ(got, std::nullopt) << "a click on the picked chip asks for nothing";
  click("Subfloor: OSB");
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, job::subfloor::Subfloor::named(job::subfloor::Subfloor::Kind::osb));
  // Emptied so that the next ASSERT_TRUE can only pass on the click that follows.
  got.reset();
  click("Subfloor: Not known");
  ASSERT_TRUE(got);
  // Here the inner layer is tested: a value was given, and it is the empty one.
  EXPECT_EQ(*got, std::nullopt) << "unknown is a value of its own";
}

TEST_F(ChoiceGrid, AnEmptyListDrawsOnlyItsTitleAndTwoGridsOfLikeLabelsStayApart) {
  // The problem grid's head has a title of its own, unlike the subfloor head, so there is text to
  // look for. Only the words change; the choices keep their type.
  head = subfloor::problem_head;
  choices.clear();
  frame();
  EXPECT_NE(find(ui::Role::Text, "What's wrong with it?"), nullptr);
  EXPECT_EQ(got, std::nullopt);

  // "Other" in the subfloor grid and in the wall base grid are two chips.
  std::optional<std::optional<job::subfloor::WallBase>> base;
  // Replaces the fixture's body for the rest of the test. It captures `base` by reference, so no
  // frame may be drawn once the test has returned.
  body = [&] {
    ui::pick_grid<std::optional<job::subfloor::Subfloor>>(kit, subfloor::subfloor_head,
                                                          subfloor::subfloor_choices(std::nullopt));
    if (auto v = ui::pick_grid<std::optional<job::subfloor::WallBase>>(
            kit, subfloor::wall_base_head, subfloor::wall_base_choices(std::nullopt)))
      base = v;
  };
  frame();
  // Both lists have an "Other", so only the grid's name in front tells the two chips apart.
  click("Wall base: Other");
  ASSERT_TRUE(base);
  EXPECT_EQ(*base, job::subfloor::WallBase::other({}));
}

}  // namespace
}  // namespace grimsell
