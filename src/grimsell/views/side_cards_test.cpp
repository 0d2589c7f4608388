// The side cards in a toolkit context with no window: the "Done so far" count and its bar, the
// quoted card's two states, which Needs-a-look rows press and what they tip, the plan card's
// Save as PDF, and the Work order's Pages card (none while the preview shows a sentence).
#include "grimsell/views/side_cards.hpp"
#include "grimsell/views/quote_checklist.hpp"

#include "app/look.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace grimsell::quoting {
namespace {

struct SideCards : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed = ui::install(look, ui::Zoom{});
  controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
  QuoteCards given;
  std::optional<Act> press;
  std::optional<OrderCards> order;  // the Work order's cards in place of the Quote view's
  OrderAsks asked;

  SideCards() {
    draw = [this] {
      begin_corner_panel("side", 330.0f, 2000.0f);
      if (order)
        asked = order_cards(kit, *order);
      else
        quote_cards(kit, given, press);
      ImGui::End();
    };
  }
  // The tip given to the control of that role and name; "no control" or "no tip".
  std::string tip_on(ui::Role role, std::string_view name) const {
    const ui::Drawn* d = find(role, name);
    if (d == nullptr) return "no control";
    for (const ui::Drawn& t : tips)
      if (t.rect == d->rect) return t.label;
    return "no tip";
  }
};

TEST(SideCardsBar, SegmentsShareTheWidthAndTheFirstAreDone) {
  EXPECT_TRUE(done_bar(280.0f, 3.0f, 0, 0).empty());
  const std::vector<BarSegment> bar = done_bar(100.0f, 3.0f, 3, 7);
  ASSERT_EQ(bar.size(), 7u);
  const float each = (100.0f - 3.0f * 6.0f) / 7.0f;
  for (std::size_t i = 0; i < bar.size(); ++i) {
    EXPECT_EQ(bar[i].done, i < 3) << i;
    EXPECT_NEAR(bar[i].right - bar[i].left, each, 1e-4f) << i;
    if (i > 0) {
      EXPECT_NEAR(bar[i].left - bar[i - 1].right, 3.0f, 1e-4f) << i;
    }
  }
  EXPECT_EQ(bar.front().left, 0.0f);
  EXPECT_NEAR(bar.back().right, 100.0f, 1e-4f);
  // Every row entered fills the bar.
  for (const BarSegment& s : done_bar(100.0f, 3.0f, 7, 7)) EXPECT_TRUE(s.done);
}

TEST_F(SideCards, DoneSoFarSaysTheCountAndTheTotal) {
  const struct {
    std::size_t entered, total;
    const char* count;
    const char* of;
  } cases[] = {{0, 0, "0", "of 0 entered"}, {3, 7, "3", "of 7 entered"}};
  for (const auto& c : cases) {
    given.entered = c.entered;
    given.total = c.total;
    frame();
    frame();
    const ui::Drawn* count = find(ui::Role::Text, c.count);
    const ui::Drawn* of = find(ui::Role::Text, c.of);
    ASSERT_TRUE(count && of) << c.of;
    EXPECT_GT(of->rect.min.x, count->rect.min.x + count->rect.size.x)
        << "the total follows the count on its line";
    EXPECT_LT(of->rect.min.y, count->rect.min.y + count->rect.size.y);
  }
  // The cards in their order, each under the one before.
  const char* titles[] = {"Done so far", "With the customer", "The plan", "Needs a look"};
  float above = -1.0f;
  for (const char* title : titles) {
    const ui::Drawn* heading = find(ui::Role::Heading, title);
    ASSERT_TRUE(heading) << title;
    EXPECT_GT(heading->rect.min.y, above) << title;
    above = heading->rect.min.y;
  }
}

TEST_F(SideCards, TheQuotedCardInItsTwoStates) {
  const std::string ask =
      "When the customer has the quote, press Mark quoted at the top right. On Jobs, the job "
      "moves on to Work order.";
  ASSERT_EQ(ask.size(), 109u);
  frame();
  EXPECT_TRUE(find(ui::Role::Text, ask));
  EXPECT_FALSE(find(ui::Role::Button, "Take off the quoted mark"));

  given.quoted = "03-04-2026";
  frame();
  EXPECT_FALSE(find(ui::Role::Text, ask));
  EXPECT_TRUE(find(ui::Role::Text, "Marked quoted 03-04-2026. Next: print the work order."));
  EXPECT_EQ(tip_on(ui::Role::Button, "Take off the quoted mark"),
            "Take the quoted mark off this job");
  click("Take off the quoted mark");
  ASSERT_TRUE(press);
  EXPECT_TRUE(std::holds_alternative<Act::TakeOffQuoted>(press->what));

  // Taken off: the instruction again, and no button.
  given.quoted.reset();
  frame();
  EXPECT_TRUE(find(ui::Role::Text, ask));
  EXPECT_FALSE(find(ui::Role::Button, "Take off the quoted mark"));
}

TEST_F(SideCards, ThePlanCardSavesThePdf) {
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "Attach it to the quote if your program takes a PDF."));
  EXPECT_EQ(tip_on(ui::Role::Button, "Save as PDF"),
            "Save the pages picked under What prints as a PDF file, next to the job's file");
  click("Save as PDF");
  ASSERT_TRUE(press);
  EXPECT_TRUE(std::holds_alternative<Act::SavePdf>(press->what));
}

// A row presses when the quote can show its issue, with the tip saying where; a row about
// nothing the plan or photo shows is only words.
TEST_F(SideCards, NeedsALookRowsPressWhenTheyCanBeShown) {
  app::progress::Issue room{.text = "Den has no floor product.", .target = "r2"};
  app::progress::Issue seams{.text = "A seam runs under the sofa.", .on_layout = true};
  app::progress::Issue photo{.text = "2 marks on the photo aren't in a room yet.",
                             .photo_marks = {"4", "7"}};
  app::progress::Issue nothing{.text = "UNKNOWN: the subfloor"};
  given.open = {room, seams, photo, nothing};
  const struct {
    const app::progress::Issue* issue;
    const char* tip;  // none: not pressable
  } cases[] = {{&room, "Show it on the plan"},
               {&seams, "Show it on the plan"},
               {&photo, "Show it on the sheet photo"},
               {&nothing, nullptr}};
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "You can quote with these open. They print on the work order."));
  EXPECT_FALSE(find(ui::Role::Text, "Nothing to look at."));
  for (const auto& c : cases) {
    const std::string& heading = c.issue->text;
    EXPECT_TRUE(find(ui::Role::Text, heading)) << heading;
    EXPECT_EQ(look_tip(*c.issue), c.tip ? std::optional<std::string_view>(c.tip) : std::nullopt);
    if (c.tip == nullptr) {
      EXPECT_FALSE(find(ui::Role::Button, heading)) << heading;
      press.reset();
      click(heading);
      EXPECT_FALSE(press) << heading;
      continue;
    }
    EXPECT_EQ(tip_on(ui::Role::Button, heading), c.tip) << heading;
    press.reset();
    click(heading);
    ASSERT_TRUE(press) << heading;
    const auto* look_at = std::get_if<Act::LookAt>(&press->what);
    ASSERT_TRUE(look_at) << heading;
    EXPECT_EQ(look_at->issue, *c.issue);
  }

  given.open.clear();
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "Nothing to look at."));
  EXPECT_FALSE(
      find(ui::Role::Text, "You can quote with these open. They print on the work order."));
}

// A Needs-a-look row the arrows reach shows the keyboard's ring round it.
TEST_F(SideCards, ANeedsALookRowHoldingTheKeyboardIsRinged) {
  app::progress::Issue room{.text = "Den has no floor product.", .target = "r2"};
  app::progress::Issue seams{.text = "A seam runs under the sofa.", .on_layout = true};
  given.open = {room, seams};
  frame();
  const auto ringed = [this](std::string_view heading) {
    const ui::Drawn* d = find(ui::Role::Button, heading);
    if (d == nullptr) return false;
    const float reach = static_cast<float>(look.light.focus_gap + look.light.focus_ring) + 1;
    const std::vector<ImU32> colours =
        ui::testing::colours_in({{d->rect.min.x - reach, d->rect.min.y - reach},
                                 {d->rect.size.x + 2 * reach, d->rect.size.y + 2 * reach}});
    return std::ranges::find(colours, ui::colour_u32(look.light.accent)) != colours.end();
  };
  click(room.text);
  frame();
  EXPECT_FALSE(ringed(room.text)) << "a click shows no ring";
  Harness::press(ui::Key::Down);
  frame();
  ASSERT_TRUE(find(ui::Role::Button, seams.text)->state.focused);
  EXPECT_TRUE(ringed(seams.text));
  EXPECT_FALSE(ringed(room.text));
}

// Long words wrap inside the card's right margin, as far in as its title stands from its left
// edge.
TEST_F(SideCards, WordsWrapInsideTheCard) {
  const std::string heading =
      "The hall, the den and the long back bedroom all need their floor product picked before "
      "the quote can say what they cost.";
  given.open = {{.text = heading, .target = "r1"}};
  frame();
  frame();
  const std::optional<ui::Rect> side = ui::window_rect("side");
  ASSERT_TRUE(side);
  const float padding = ImGui::GetStyle().WindowPadding.x;
  const ui::Drawn* title = find(ui::Role::Heading, "Needs a look");
  ASSERT_TRUE(title);
  const float margin = title->rect.min.x - (side->min.x + padding);
  EXPECT_NEAR(margin, 20.0f - std::round(std::clamp(look.light.stroke_rule - 1.0f, 0.0f, 8.0f)),
              0.5f);
  const float inner_right = side->min.x + side->size.x - padding - margin;
  for (const std::string& words :
       {heading, std::string("When the customer has the quote, press Mark quoted at the top "
                             "right. On Jobs, the job moves on to Work order.")}) {
    const ui::Drawn* d = find(ui::Role::Text, words);
    ASSERT_TRUE(d) << words;
    EXPECT_GT(d->rect.size.y, 1.5f * ImGui::GetFontSize()) << "wraps: " << words;
    EXPECT_LE(d->rect.min.x + d->rect.size.x, inner_right + 0.5f) << words;
  }
}

TEST_F(SideCards, WorkOrderPagesCardOnlyWithPages) {
  order.emplace();
  order->titles.reset();  // the preview shows a sentence
  frame();
  EXPECT_TRUE(find(ui::Role::Heading, "What prints"));
  EXPECT_TRUE(find(ui::Role::Heading, "With the installer"));
  EXPECT_FALSE(find(ui::Role::Heading, "Pages"));

  order->titles = std::vector<std::string>{"Work order", "Room plan", "Seam plan 100%"};
  frame();
  EXPECT_TRUE(find(ui::Role::Heading, "Pages"));
  const std::string third = "3  Seam plan 100%";
  EXPECT_EQ(tip_on(ui::Role::Button, third), "Scroll to this page");
  click(third);
  EXPECT_EQ(asked.page, 2u);
}

// One checklist row drawn alone in a list of its own width: its button, the lines under its
// value and its height, for each state of its tick.
struct QuoteRowDrawn : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed = ui::install(look, ui::Zoom{});
  controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
  app::quote::Row row;
  app::quote::Tick tick;
  float list_w = 900.0f;
  float high = 0.0f;
  std::optional<Act> pressed;

  QuoteRowDrawn() {
    row.key = "hard cartons";
    row.label = "Cartons";
    row.shown = "14";
    row.value = "14";
    draw = [this] {
      begin_corner_panel("list", list_w, 600.0f);
      if (std::optional<Act> act = quote_row(kit, row, tick, true, false)) pressed = act;
      high = ImGui::GetItemRectSize().y;
      ImGui::End();
    };
  }
};

TEST_F(QuoteRowDrawn, EachTickStateHasItsButtonAndItsLine) {
  using Kind = app::quote::Tick::Kind;
  const struct {
    const char* what;
    std::optional<std::string> value;
    app::quote::Tick tick;
    const char* button;  // none: no button
    const char* line;    // the line under the value, none without one
  } cases[] = {
      {"not copied", "14", {}, "Copy Cartons", nullptr},
      {"copied", "14", {Kind::Current, {}}, "Copied Cartons", nullptr},
      {"changed since",
       "16",
       {Kind::Changed, "14"},
       "Copy Cartons",
       "Changed since you copied 14. Copy it again."},
      {"gone since",
       std::nullopt,
       {Kind::Changed, "14"},
       nullptr,
       "Changed since you copied 14. Nothing to copy now."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    row.value = c.value;
    row.shown = c.value.value_or("Not set");
    tick = c.tick;
    frame();
    for (const char* name : {"Copy Cartons", "Copied Cartons"}) {
      EXPECT_EQ(find(ui::Role::Button, name) != nullptr, c.button && std::string(c.button) == name)
          << name;
    }
    if (c.line) {
      EXPECT_TRUE(find(ui::Role::Text, c.line)) << c.line;
    }
    // A row with nothing to copy is read out as its label and value.
    EXPECT_EQ(find(ui::Role::Text, "Cartons: " + row.shown) != nullptr, c.button == nullptr);
    if (!c.button) continue;
    pressed.reset();
    click(c.button);
    ASSERT_TRUE(pressed);
    const auto* copy = std::get_if<Act::Copy>(&pressed->what);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->row, row);
    EXPECT_EQ(std::string(ImGui::GetClipboardText()), *c.value) << "pressing Copied copies again";
  }
}

// A row is 58 points high at least, however narrow the list; a note and a warning stack under
// the value, note first, and the row grows to hold them.
TEST_F(QuoteRowDrawn, ItsHeightAndTheLinesUnderTheValue) {
  for (const float w : {900.0f, 120.0f}) {
    list_w = w;
    frame();
    EXPECT_FLOAT_EQ(high, 58.0f) << w;
  }
  list_w = 900.0f;
  row.note = "3 boxes left over from the hall.";
  row.warning = "The carton size isn't set.";
  frame();
  const ui::Drawn* note = find(ui::Role::Text, *row.note);
  const ui::Drawn* warning = find(ui::Role::Text, *row.warning);
  ASSERT_TRUE(note && warning);
  EXPECT_NEAR(warning->rect.min.y, note->rect.min.y + note->rect.size.y + 2.0f, 0.5f);
  EXPECT_FLOAT_EQ(warning->rect.min.x, note->rect.min.x);
  EXPECT_GT(high, 58.0f);
}

}  // namespace
}  // namespace grimsell::quoting
