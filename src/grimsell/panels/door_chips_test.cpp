// Chip rows in a toolkit context with no window: the label's box (at least 56 points, so short
// labels line up), chips at least 24 high, wrapping under the first chip as the row narrows, the
// value of the chip clicked and nothing for the picked one, and the sill and door-kind choices.
#include "grimsell/panels/door_chips.hpp"
#include "grimsell/ui/chip_row.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::openings {
namespace {

struct ChipRows : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = *app::theme::Look::load();
  controls::Kit kit{look, look.light};
  float width = 600;  // the row's area
  // Does nothing until a test puts its own row here, so a frame can be drawn before that without
  // calling an empty function.
  std::function<void()> row = [] {};
  float area_right = 0;

  ChipRows() {
    draw = [this] {
      ui::begin_screen("chips");
      ImGui::SetCursorScreenPos({40, 40});
      ImGui::BeginChild("area", {width, 400}, false, ImGuiWindowFlags_NoScrollbar);
      // Taken before the row draws, while the cursor is still at the area's left edge: its x plus
      // the width still free is the right edge that chips are held to.
      area_right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
      row();
      ImGui::EndChild();
      ImGui::End();
    };
  }
  // A chip that wasn't drawn fails the check but is left out of the result, which then has fewer
  // entries than texts. Callers must check the size before they index it.
  std::vector<ui::Rect> chips(const std::vector<std::string>& texts) const {
    std::vector<ui::Rect> out;
    for (const std::string& t : texts) {
      const ui::Drawn* d = find(ui::Role::Button, t);
      EXPECT_NE(d, nullptr) << t;
      if (d != nullptr) out.push_back(d->rect);
    }
    return out;
  }
};

// In the order in which sill_choices gives them. The wrapping test compares each chip with the one
// before it, and the choices test compares by position, so the order matters in both.
const std::vector<std::string> chip_row_test_sills = {"NOT MEASURED", "No sill",        "Wood",
                                                      "Metal",        "Aluminum track", "Other"};

TEST_F(ChipRows, ChipsThatDontFitWrapUnderTheFirstChipAndStayInTheRow) {
  row = [this] { sill_row(kit, std::nullopt); };
  struct Case {
    float width;
    int lines_least, lines_most;
  };
  // At 900 the six chips share one line and at 150 each has its own. At 330 the exact count
  // depends on how wide the font makes the words, so a range is allowed.
  const Case cases[] = {{900, 1, 1}, {330, 2, 5}, {150, 6, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    width = c.width;
    frame();
    const std::vector<ui::Rect> r = chips(chip_row_test_sills);
    ASSERT_EQ(r.size(), 6u);
    int lines = 1;
    for (std::size_t k = 0; k < r.size(); ++k) {
      EXPECT_GE(r[k].size.y, 24.0f);
      if (k == 0) continue;
      // The same top means the same line. The right edge is checked only for a chip that follows a
      // neighbour: one that starts a line has nowhere further to wrap, even if it is wider than
      // the area.
      if (r[k].min.y == r[k - 1].min.y) {
        EXPECT_GT(r[k].min.x, r[k - 1].min.x + r[k - 1].size.x) << "after its neighbour";
        EXPECT_LE(r[k].min.x + r[k].size.x, area_right) << "a chip that fits stays in the row";
      } else {
        ++lines;
        EXPECT_GT(r[k].min.y, r[k - 1].min.y + r[k - 1].size.y) << "the next line is under";
        EXPECT_EQ(r[k].min.x, r[0].min.x) << "a new line starts under the first chip";
      }
    }
    EXPECT_GE(lines, c.lines_least);
    EXPECT_LE(lines, c.lines_most);
  }
}

TEST_F(ChipRows, TheLabelBoxIsItsWordsAnd8PointsButAtLeast56) {
  struct Case {
    const char* label;
    bool short_label;
  };
  const Case cases[] = {{"Kind", true}, {"Door bottom off subfloor, measured", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<controls::Choice<int>> one = {{"Only", 1, false, ""}};
    // Captures c and the local choices by reference, so it may be drawn only within this pass of
    // the loop.
    row = [&] { chip_row(kit, c.label, std::span<const controls::Choice<int>>(one)); };
    frame();
    const ui::Drawn* label = find(ui::Role::Text, c.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect.size.y, 24.0f);
    // Measures the words with the font and size in use and with no wrapping, so the long label's
    // expected box, its words plus 8, holds for whatever font is loaded.
    const float words = ImGui::GetFont()->CalcTextSizeA(ImGui::GetFontSize(), 1e9f, 0, c.label).x;
    EXPECT_EQ(label->rect.size.x, c.short_label ? 56.0f : words + 8.0f);
    const ui::Drawn* chip = find(ui::Role::Button, "Only");
    ASSERT_NE(chip, nullptr);
    EXPECT_GT(chip->rect.min.x, label->rect.min.x + label->rect.size.x) << "the chips follow";
    EXPECT_EQ(chip->rect.min.y, label->rect.min.y) << "aligned to the row's top";
  }
}

TEST_F(ChipRows, AClickGivesTheChipsValueButNothingForThePickedOne) {
  // The row reads these two but nothing writes a pick back, so Wood and Door stay picked and each
  // case starts from the same state.
  std::optional<job::Sill> sill = job::Sill::of(job::Sill::Kind::wood);
  job::DoorKind kind = job::DoorKind::door;
  std::vector<std::optional<std::optional<job::Sill>>> sills;
  std::vector<std::optional<job::DoorKind>> kinds;
  row = [&] {
    // The condition tests the outer optional only. A click on NOT MEASURED gives a filled outer
    // one around an empty sill, and so it is recorded.
    if (auto s = sill_row(kit, sill)) sills.push_back(s);
    if (auto k = kind_row(kit, kind)) kinds.push_back(k);
  };
  struct Case {
    const char* chip;
    std::optional<std::optional<job::Sill>> sill;  // none: nothing asked
    std::optional<job::DoorKind> kind;
  };
  const Case cases[] = {
      {"Wood", std::nullopt, std::nullopt},  // picked already
      {"Door", std::nullopt, std::nullopt},
      {"NOT MEASURED", std::optional<job::Sill>{}, std::nullopt},
      {"Other", job::Sill::other_words(""), std::nullopt},
      {"Aluminum track", job::Sill::of(job::Sill::Kind::aluminum_track), std::nullopt},
      {"Doorwall", std::nullopt, job::DoorKind::doorwall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chip);
    sills.clear();
    kinds.clear();
    click(c.chip);
    // Exactly one ask is allowed over the frames a click takes, so a row that repeated its answer
    // in a second frame would fail here.
    ASSERT_EQ(sills.size(), c.sill ? 1u : 0u);
    if (c.sill) {
      EXPECT_EQ(sills[0], c.sill);
    }
    ASSERT_EQ(kinds.size(), c.kind ? 1u : 0u);
    if (c.kind) {
      EXPECT_EQ(kinds[0], c.kind);
    }
  }
  // With no choices the row is its label alone and asks nothing.
  std::optional<int> none_asked;
  row = [&] { none_asked = chip_row(kit, "Empty", std::span<const controls::Choice<int>>()); };
  frame();
  EXPECT_NE(find(ui::Role::Text, "Empty"), nullptr);
  EXPECT_FALSE(none_asked);
  for (const ui::Drawn& d : drawn) EXPECT_NE(d.role, ui::Role::Button) << d.label;
}

TEST(SillChoices, NotMeasuredComesFirstAndAnOtherSillOfAnyWordsLightsOther) {
  using Kind = job::Sill::Kind;
  struct Case {
    std::optional<job::Sill> sill;
    const char* lit;
  };
  const Case cases[] = {{std::nullopt, "NOT MEASURED"},
                        {job::Sill::of(Kind::none), "No sill"},
                        {job::Sill::of(Kind::metal), "Metal"},
                        {job::Sill::other_words("stone"), "Other"},
                        {job::Sill::other_words(""), "Other"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lit);
    const auto choices = sill_choices(c.sill);
    ASSERT_EQ(choices.size(), chip_row_test_sills.size());
    for (std::size_t k = 0; k < choices.size(); ++k) {
      EXPECT_EQ(choices[k].text, chip_row_test_sills[k]);
      // Compares every chip, not just the expected one, so a second chip lit by mistake also
      // fails.
      EXPECT_EQ(choices[k].picked, choices[k].text == c.lit) << choices[k].text;
    }
  }
  const auto choices = sill_choices(std::nullopt);
  EXPECT_EQ(choices[0].tip, "Nobody has looked at the sill yet");
  EXPECT_EQ(choices[1].tip, "The sill plate: no sill");
  EXPECT_EQ(choices[4].tip, "The sill plate: aluminum track");
  // Picking Other asks for an other sill with empty words, even though a sill that already has
  // words, such as "stone", lights the same chip.
  EXPECT_EQ(choices[5].value, job::Sill::other_words(""));

  const auto kinds = kind_choices(job::DoorKind::doorwall);
  ASSERT_EQ(kinds.size(), 2u);
  EXPECT_EQ(kinds[0].text, "Door");
  EXPECT_FALSE(kinds[0].picked);
  EXPECT_EQ(kinds[1].text, "Doorwall");
  EXPECT_TRUE(kinds[1].picked);
  EXPECT_EQ(kinds[1].tip,
            "A doorwall (a sliding patio door): drawn as two panels. It's a doorway all the same");
}

}  // namespace
}  // namespace grimsell::openings
