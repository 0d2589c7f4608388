// The picked job's preview from its list row: the lines each kind of row shows (saved by a newer
// program, a file that won't open, no rooms, no carpet, a product), the buttons' states and tips
// and what their presses ask, the thumbnail's fit in its card, and the customer block's Edit,
// off while unsaved work of the job waits, and its form's Done, Cancel and Escape.
#include "grimsell/home/customer_block.hpp"
#include "grimsell/home/home_parts.hpp"
#include "grimsell/home/preview_words.hpp"

#include "app/look.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/views/customer_form.hpp"
#include "job/file.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::home {
namespace {

using app::jobs::JobRow;
using app::jobs::Measured;
using app::progress::Step;

// A job that lays out: a customer, two rooms, carpet figured and a product picked.
JobRow preview_test_row() {
  JobRow r;
  r.path = "/jobs/2026-10-20_bsmt.json";
  // The preview's heading is built by row_name from name, not from title. That is why the cases
  // below look for "Nguyen" and not "Nguyen, Basement".
  r.title = "Nguyen, Basement";
  r.name = "Nguyen";
  r.area = "Basement";
  r.date = "2026-10-20";
  // These words come back in the muted carpet line once the square yards are gone, as in "412 SF.
  // No carpet to cut."
  r.measured = Measured::area("412 SF");
  r.facts.has_rooms = true;
  // The unit is part of the stored text. carpet_lines is expected to give "52.33" alone, and the
  // preview then writes "square yards" after it.
  r.square_yards = "52.33 SY";
  r.cuts = "45'6 off a 12'0 roll, 3 cuts";
  r.product_words = "Harbor Loop. 12'0 wide. Plain, no pattern match.";
  r.outlines = {{{0, 0}, {1920, 0}, {1920, 960}, {0, 960}}, {{1920, 0}, {2880, 0}, {2880, 960}}};
  r.colour = "#3366aa";
  // LayOut is one of the two steps at which "Quote it" is offered, so a case that keeps this step
  // expects the button. A case that wants it gone has to change the step.
  r.step = Step::LayOut;
  r.next_words = "Next: check the seams, then quote it.";
  r.customer.last_name = "Nguyen";
  r.customer.first_name = "Thao";
  r.customer.address = "77 Quarry Road";
  return r;
}

TEST(PreviewWords, TheSubLineHasWhatTheRowHas) {
  struct Case {
    std::optional<std::string> area, date;
    std::optional<std::string> says;
  };
  // Area and date are independent, and each brings its own full stop. The date turns from year
  // first to month first. With neither there is no line at all, rather than an empty one, and the
  // preview then draws nothing under the title.
  const Case cases[] = {
      {"Basement", "2026-10-20", "Basement. Measured 10-20-2026."},
      {"Basement", std::nullopt, "Basement."},
      {std::nullopt, "2026-10-20", "Measured 10-20-2026."},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    JobRow r;
    r.area = c.area;
    r.date = c.date;
    EXPECT_EQ(preview_sub_line(r), c.says) << c.area.value_or("-") << c.date.value_or("-");
  }
}

TEST(PreviewWords, OpenIsOffForANewerFileAndAFileThatWontOpenDeleteWhileTheFormIsOpen) {
  JobRow ok = preview_test_row();
  JobRow newer = ok;
  // A newer file carries both marks, so the order in which open_press looks at them matters: the
  // tip has to be the one about the newer format, not the one about a file that won't open.
  newer.facts.broken = true;
  newer.facts.newer = 9;
  const JobRow broken = app::jobs::broken_row("/jobs/2026-10-20_bsmt.json");
  EXPECT_EQ(open_press(ok), (PreviewPress{true, "Open this job (Enter)"}));
  EXPECT_EQ(open_press(newer), (PreviewPress{false, job::file::newer_words(9)}));
  EXPECT_EQ(open_press(broken),
            (PreviewPress{false,
                          "Something in this job's file stops Vandrel Pro, so it can't "
                          "open it."}));
  EXPECT_EQ(delete_press(false),
            (PreviewPress{true, "Move this job and its files to the Trash (Delete)"}));
  EXPECT_EQ(delete_press(true),
            (PreviewPress{false, "Finish the customer first: Done or Cancel."}));

  // The steps on both sides of the offer are listed, so widening it by one step either way fails
  // here. Only LayOut and Quote get the button.
  const std::pair<Step, bool> quote[] = {{Step::Rooms, false},     {Step::Check, false},
                                         {Step::LayOut, true},     {Step::Quote, true},
                                         {Step::WorkOrder, false}, {Step::HandedOff, false}};
  for (const auto& [step, offered] : quote)
    EXPECT_EQ(quote_offered(step), offered) << static_cast<int>(step);
}

TEST(PreviewWords, CarpetAndProductLinesPerRowState) {
  struct Case {
    const char* what;
    std::function<void(JobRow&)> make;
    CarpetLines carpet;
    std::optional<ProductLine> product;
  };
  // Takes away what a figured carpet leaves on the row but keeps the rooms and the "412 SF". The
  // cases that call it then differ only in the one or two fields they set afterwards, which is
  // what decides their words.
  const auto no_carpet = [](JobRow& r) {
    r.square_yards.reset();
    r.cuts.reset();
    r.product_words.reset();
  };
  // The four carpet values are, in order, the number, the rolls, the note about numbers not placed
  // and the muted line. The preview reads the muted line only when there is no number, so each
  // case fills one side or the other.
  const Case cases[] = {
      {"laid out",
       [](JobRow&) {},
       {"52.33", "45'6 off a 12'0 roll, 3 cuts", std::nullopt, std::nullopt},
       ProductLine{"Harbor Loop. 12'0 wide. Plain, no pattern match.", false}},
      {"rooms not placed yet",
       [](JobRow& r) {
         r.so_far = "From 2 rooms so far: 1 number on the photo isn't in a room yet.";
       },
       {"52.33", "45'6 off a 12'0 roll, 3 cuts",
        "From 2 rooms so far: 1 number on the photo isn't in a room yet.", std::nullopt},
       ProductLine{"Harbor Loop. 12'0 wide. Plain, no pattern match.", false}},
      {"no rooms",
       [&](JobRow& r) {
         no_carpet(r);
         // Without rooms the missing product isn't mentioned. The "won't solve" case has the same
         // carpet line but keeps its rooms, and there the muted "No product picked yet." is
         // expected.
         r.facts.has_rooms = false;
         r.measured = Measured::area("0 SF");
       },
       {std::nullopt, std::nullopt, std::nullopt, "No carpet figured yet."},
       std::nullopt},
      {"won't solve",
       [&](JobRow& r) {
         no_carpet(r);
         r.measured = Measured::failed("won't solve: 2 problems");
       },
       {std::nullopt, std::nullopt, std::nullopt, "No carpet figured yet."},
       ProductLine{"No product picked yet.", true}},
      {"no product",
       [&](JobRow& r) {
         no_carpet(r);
         // The carpet line already ends in "No product yet.", so the product line has to be absent
         // or the preview would say it twice.
         r.no_product = true;
       },
       {std::nullopt, std::nullopt, std::nullopt, "412 SF. No product yet."},
       std::nullopt},
      {"nothing carpeted",
       [&](JobRow& r) {
         no_carpet(r);
         // A product without square yards is one with nothing to cut from a roll: the area stays
         // in the carpet line, and the product's own words show in the normal ink, not muted.
         r.product_words = "Oak Plank. Boxed.";
       },
       {std::nullopt, std::nullopt, std::nullopt, "412 SF. No carpet to cut."},
       ProductLine{"Oak Plank. Boxed.", false}},
  };
  for (const Case& c : cases) {
    JobRow r = preview_test_row();
    c.make(r);
    EXPECT_EQ(carpet_lines(r), c.carpet) << c.what;
    EXPECT_EQ(product_shown(r), c.product) << c.what;
  }
}

TEST(PlanThumb, TheDrawingFitsTheInnerAreaCentredByItsTighterSide) {
  struct Case {
    const char* what;
    std::vector<std::vector<plan::View>> polygons;
    // The origin is where the drawing's lowest x and y land, not the corner of the inner area. The
    // two agree only along the side that sets the scale.
    double scale, origin_x, origin_y;
  };
  // Inner area: 200 wide and 100 high at (10, 20).
  const Case cases[] = {
      {"wide and flat: by the width", {{{0, 0}, {4000, 0}, {4000, 100}}}, 0.05, 10, 67.5},
      {"tall: by the height", {{{-50, -50}, {-50, 950}, {150, 950}}}, 0.1, 100, 20},
      {"one point: an extent of 1", {{{7, 7}}}, 100, 60, 20},
      {"two points still fit", {{{0, 0}, {400, 0}}, {}}, 0.5, 10, 69.75},
  };
  for (const Case& c : cases) {
    // The scale is the smaller of 200 over the width and 100 over the height. For the flat case
    // that is 200 / 4000 = 0.05, so 100 high becomes 5 and the top is 20 + (100 - 5) / 2 = 67.5.
    // The tall case is 200 by 1000: 0.1, 20 wide, left at 10 + (200 - 20) / 2 = 100. A side with
    // no extent counts as 1, which avoids a division by zero: a single point gets 100, and the
    // flat line gets 0.5 and a top of 20 + 99.5 / 2 = 69.75.
    const std::optional<shared::ThumbFit> fit = shared::thumb_fit(c.polygons, 10, 20, 200, 100);
    ASSERT_TRUE(fit) << c.what;
    EXPECT_DOUBLE_EQ(fit->scale, c.scale) << c.what;
    EXPECT_DOUBLE_EQ(fit->origin_x, c.origin_x) << c.what;
    EXPECT_DOUBLE_EQ(fit->origin_y, c.origin_y) << c.what;
  }
  // Polygons without points count the same as no polygons: there is nothing to measure, so no fit
  // comes back.
  const std::vector<std::vector<plan::View>> none{{}, {}};
  EXPECT_FALSE(shared::thumb_fit(none, 10, 20, 200, 100));
  EXPECT_FALSE(shared::thumb_fit({}, 10, 20, 200, 100));

  // Between its bounds the height follows the width: 300 gives 186, which is 0.62 of it. Narrow
  // widths, zero included, stop at 160, and 500 stops at 260.
  const std::pair<float, float> heights[] = {{100, 160}, {300, 186}, {500, 260}, {0, 160}};
  for (const auto& [width, height] : heights) EXPECT_FLOAT_EQ(thumb_height(width), height) << width;
}

// The preview drawn in a panel with the installed look, its outputs kept per frame.
struct Preview : ::testing::Test, ui::testing::Harness {
  // Members are set up in the order they are declared, and each of the next two needs the ones
  // before it: installed is made from look, and kit takes look and the address of installed. Keep
  // this order.
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed = ui::install(look, ui::Zoom{});
  controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
  JobRow row = preview_test_row();
  std::optional<std::string> waiting;
  std::optional<customer::CustomerForm> form;
  // Holds the latest frame only, as draw empties it before each call. A press would be lost if
  // another frame followed, so asked keeps each frame that asked for something.
  PreviewOut out;
  std::vector<PreviewOut> asked;

  Preview() {
    display_height = 1400;
    // The fields are read again at each frame, so a test changes row, waiting or form and calls
    // frame() to see the result. An empty waiting or form is passed as null, which the preview
    // takes as no unsaved work and no open form.
    draw = [this] {
      ui::begin_screen("preview");
      out = {};
      preview(kit, {row, waiting ? &*waiting : nullptr, form ? &*form : nullptr}, out);
      if (out.ask || out.customer) asked.push_back(out);
      ImGui::End();
    };
  }
  // The words must match a whole label. The "won't read" case depends on it: "2026-10-20_bsmt"
  // must be absent while "2026-10-20_bsmt.json. Measured 10-20-2026." is on screen.
  bool shows(std::string_view words) const { return find(ui::Role::Text, words) != nullptr; }
  // Three answers: none when the button isn't drawn, false when it is drawn but off, true when it
  // can be pressed. A missing "Quote it" is therefore not mistaken for a disabled one.
  std::optional<bool> enabled(std::string_view button) const {
    const ui::Drawn* b = find(ui::Role::Button, button);
    if (b == nullptr) return std::nullopt;
    return !b->state.disabled;
  }
};

TEST_F(Preview, EachRowStateShowsItsLinesAndButtons) {
  struct Case {
    const char* what;
    std::function<void(JobRow&)> make;
    std::vector<std::string> shown;
    std::vector<std::string> not_shown;
    std::optional<bool> quote;  // none: no "Quote it"
    bool open = true;
    bool step_bar = true;
    // Stands for the thumbnail as well as the "Edit customer" button: the preview draws both in
    // the branch it skips for a broken row, so they come and go together.
    bool customer = true;
  };
  const Case cases[] = {
      {"laid out",
       [](JobRow&) {},
       {"Nguyen", "Basement. Measured 10-20-2026.", "Customer", "Thao Nguyen", "52.33 square yards",
        "45'6 off a 12'0 roll, 3 cuts", "Harbor Loop. 12'0 wide. Plain, no pattern match.",
        "Next: check the seams, then quote it."},
       {"No rooms yet", "No customer yet."},
       true},
      {"newer format",
       [](JobRow& r) {
         // Starts from an empty row, so nothing of the laid-out job can leak into the lines. The
         // newer mark keeps the row's own name as heading and removes the step bar; the broken
         // mark removes the customer, the plan and the carpet.
         r = JobRow{};
         r.name = r.title = "2026-10-20_bsmt";
         r.date = "2026-10-20";
         r.facts.broken = true;
         r.facts.newer = 9;
         r.step = Step::Check;
         r.next_words = "Update Vandrel Pro to open it.";
       },
       {"2026-10-20_bsmt", "Measured 10-20-2026.", "Update Vandrel Pro to open it."},
       {"Customer", "No rooms yet"},
       std::nullopt,
       false,
       false,
       false},
      {"won't open",
       [](JobRow& r) {
         r = app::jobs::broken_row("/jobs/2026-10-20_bsmt.json");
         // Product words are the one body line a broken row still shows, so they are added here to
         // prove it. The step bar stays too, since only the newer mark hides it.
         r.product_words = "Harbor Loop. 12'0 wide.";
       },
       {"Can't open this job", "2026-10-20_bsmt.json. Measured 10-20-2026.",
        "Harbor Loop. 12'0 wide.",
        "Something in 2026-10-20_bsmt.json stops Vandrel Pro, so it can't open it. Your other "
        "jobs are fine. Ask for a new copy of this one."},
       {"Customer", "No rooms yet", "No carpet figured yet."},
       std::nullopt,
       false,
       true,
       false},
      {"won't read: the row keeps its stem, the preview says it can't open",
       [](JobRow& r) {
         r = JobRow{};
         r.path = "/jobs/2026-10-20_bsmt.json";
         // The stem is put in name on purpose: the heading must be replaced by "Can't open this
         // job", with the file name taken from the path, and the stem alone must appear nowhere.
         r.name = r.title = "2026-10-20_bsmt";
         r.date = "2026-10-20";
         r.facts.broken = true;
         r.step = Step::Check;
         r.next_words = "Next: ask for a new copy of the job file.";
       },
       {"Can't open this job", "2026-10-20_bsmt.json. Measured 10-20-2026."},
       {"2026-10-20_bsmt", "Customer", "No rooms yet"},
       std::nullopt,
       false,
       true,
       false},
      {"no rooms",
       [](JobRow& r) {
         // With no outlines the thumbnail's card is still drawn and holds "No rooms yet". The
         // emptied customer likewise leaves its block in place, with "No customer yet." and a
         // working Edit button.
         r.outlines.clear();
         r.square_yards.reset();
         r.cuts.reset();
         r.product_words.reset();
         r.facts.has_rooms = false;
         r.customer = {};
         r.step = Step::Rooms;
       },
       {"No rooms yet", "No carpet figured yet.", "No customer yet."},
       {"No product picked yet."},
       std::nullopt},
      {"no carpet",
       [](JobRow& r) {
         r.square_yards.reset();
         r.cuts.reset();
         r.product_words.reset();
         r.step = Step::Quote;
         // The only case with something to look at: its words are drawn last, as an issue row
         // under the next step.
         r.look = "Pick the carpet for Basement";
       },
       {"412 SF. No carpet to cut.", "No product picked yet.", "Pick the carpet for Basement"},
       {"No rooms yet"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes a fresh row, so what one removes can't hide a fault in the next.
    row = preview_test_row();
    c.make(row);
    frame();
    for (const std::string& s : c.shown) EXPECT_TRUE(shows(s)) << s;
    for (const std::string& s : c.not_shown) EXPECT_FALSE(shows(s)) << s;
    EXPECT_EQ(enabled("Quote it"), c.quote);
    EXPECT_EQ(enabled("Open the job"), c.open);
    EXPECT_EQ(enabled("Delete job"), true);
    EXPECT_EQ(find(ui::Role::Box, "step bar") != nullptr, c.step_bar);
    EXPECT_EQ(find(ui::Role::Box, "plan thumbnail") != nullptr, c.customer);
    EXPECT_EQ(enabled("Edit customer"), c.customer ? std::optional(true) : std::nullopt);
    const PreviewPress open = open_press(row);
    // The preview gives the button the same words for both of its states, so this holds whether it
    // is on or off.
    EXPECT_EQ(tip_of("Open the job"), hover::glued(open.tip));
  }
}

TEST_F(Preview, ATitleTooLongForThePanelIsOneLineEndingInAnEllipsis) {
  display_width = 320;
  row.name = "Featherstonehaugh-Cholmondeley of Upper Wickham, Basement and Stairs";
  frame();
  // The title is looked up by its beginning because the recorded label is the shortened text, not
  // the row's name.
  const auto title = std::ranges::find_if(drawn, [](const ui::Drawn& d) {
    return d.role == ui::Role::Text && d.label.starts_with("Featherstonehaugh");
  });
  ASSERT_NE(title, drawn.end());
  EXPECT_TRUE(title->label.ends_with("\u2026")) << title->label;
  // Sizes are in bytes and the ellipsis takes three in UTF-8, so the cut has to remove more than
  // the ellipsis adds.
  EXPECT_LT(title->label.size(), row.name.size());
  const float line = controls::font_of(kit, look.type_ramp.title).size;
  // One line's height shows that the title was shortened rather than wrapped; the half pixel
  // allows for rounding.
  EXPECT_LE(title->rect.size.y, line + 0.5f);
  EXPECT_LE(title->rect.min.x + title->rect.size.x, display_width);
  EXPECT_FALSE(ui::cut_off(*title));
  // A title that fits is shown whole.
  row.name = "Nguyen";
  frame();
  EXPECT_TRUE(shows("Nguyen"));
}

TEST(PlanThumb, TheFillIsTheCarpetColourLaidOrTheRoomFill) {
  const app::theme::Look look = app::theme::Look::load().value();
  const app::theme::Palette& p = look.light;
  // The expected fill goes through carpet_fill, as the job's colour isn't painted raw. Hex digits
  // count in either case, while a colour name or a code one digit short falls back to the room
  // fill.
  const app::theme::Rgba blue = app::theme::Palette::carpet_fill(p, {0x33, 0x66, 0xaa, 255});
  const std::pair<std::optional<std::string>, app::theme::Rgba> cases[] = {
      {"#3366aa", blue},     {"#3366AA", blue},       {std::nullopt, p.room_fill},
      {"blue", p.room_fill}, {"#3366a", p.room_fill}, {"", p.room_fill}};
  for (const auto& [colour, fill] : cases)
    EXPECT_EQ(thumb_fill(p, colour), fill) << colour.value_or("none");
}

TEST_F(Preview, TheThumbnailFillsEachPolygonOfThreePointsCentredInItsCard) {
  const app::theme::Rgba fill{1, 2, 3, 255};
  std::vector<std::vector<plan::View>> polygons;
  std::vector<ImVec2> filled;
  ImVec2 card_min, card_max;
  // Replaces the fixture's draw, so only the thumbnail is on screen. It holds the locals above by
  // reference and reads polygons at each frame.
  draw = [&] {
    ui::begin_screen("thumb");
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // Marks the end of the vertices already in the list, so that the loop below looks only at
    // those the thumbnail adds.
    const int from = list.VtxBuffer.Size;
    card_min = ImGui::GetCursorScreenPos();
    shared::plan_thumb(kit, polygons, fill, 200);
    // The width is that of the last item, so it must be read straight after plan_thumb, before
    // anything else is placed.
    card_max = {card_min.x + ImGui::GetItemRectSize().x, card_min.y + 200};
    filled.clear();
    // The thumbnail's fill is told from the card and its lines by colour alone, which works
    // because this near-black is given to nothing else here.
    for (int k = from; k < list.VtxBuffer.Size; ++k)
      if (list.VtxBuffer[k].col == ui::colour_u32(fill)) filled.push_back(list.VtxBuffer[k].pos);
    ImGui::End();
  };
  struct Case {
    const char* what;
    std::vector<std::vector<plan::View>> polygons;
    std::size_t vertices;  // one a point of each polygon filled
  };
  const Case cases[] = {
      {"a square and a triangle",
       {{{0, 0}, {960, 0}, {960, 960}, {0, 960}}, {{960, 0}, {1440, 0}, {960, 480}}},
       7},
      {"a two-point polygon draws nothing beside a room",
       {{{0, 0}, {5000, 0}}, {{0, 0}, {960, 0}, {960, 960}}},
       3},
      {"only two points", {{{0, 0}, {960, 0}}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    polygons = c.polygons;
    frame();
    EXPECT_FALSE(shows("No rooms yet"));
    // Stops the test on a wrong count, since the bounds below would mean nothing then.
    ASSERT_EQ(filled.size(), c.vertices);
    if (filled.empty()) continue;
    float lo_x = 1e9f, lo_y = 1e9f, hi_x = -1e9f, hi_y = -1e9f;
    for (const ImVec2& v : filled) {
      lo_x = std::min(lo_x, v.x), lo_y = std::min(lo_y, v.y);
      hi_x = std::max(hi_x, v.x), hi_y = std::max(hi_y, v.y);
    }
    EXPECT_GE(lo_x, card_min.x + 16 - 0.01f);
    EXPECT_GE(lo_y, card_min.y + 16 - 0.01f);
    EXPECT_LE(hi_x, card_max.x - 16 + 0.01f);
    EXPECT_LE(hi_y, card_max.y - 16 + 0.01f);
    // Seven is the square's four points plus the triangle's three. Together they span 1440 by 960,
    // so a height of 200 - 2 * 16 = 168 gives a width of 252 and the ratio 1.5 checked below.
    if (c.vertices == 7) {
      // A card far wider than the plan: the height fills the inner area, the width is centred.
      EXPECT_NEAR(lo_y, card_min.y + 16, 0.01f);
      EXPECT_NEAR(hi_y, card_max.y - 16, 0.01f);
      EXPECT_NEAR((lo_x + hi_x) / 2, (card_min.x + card_max.x) / 2, 0.01f);
      EXPECT_NEAR((hi_x - lo_x) / (hi_y - lo_y), 1.5f, 0.001f) << "the plan keeps its proportions";
    }
  }
  polygons.clear();
  frame();
  EXPECT_TRUE(shows("No rooms yet"));
  EXPECT_TRUE(filled.empty());
}

TEST_F(Preview, PressesAskAndTheStepBarTipsItsStep) {
  frame();
  EXPECT_EQ(tip_of("step bar"), app::progress::bar_says(Step::LayOut));
  EXPECT_EQ(tip_of("Quote it"), "Open the job's numbers to type into your quote");
  EXPECT_EQ(tip_of("Delete job"),
            hover::glued("Move this job and its files to the Trash (Delete)"));
  EXPECT_EQ(tip_of("Edit customer"), "Change the customer's name, address or entry code");
  using Ask = PreviewOut::Ask;
  const std::pair<const char*, Ask> presses[] = {
      {"Open the job", Ask::Open}, {"Quote it", Ask::Quote}, {"Delete job", Ask::Delete}};
  for (const auto& [button, ask] : presses) {
    // Emptied before each click, so a size of one means that this press asked in exactly one
    // frame.
    asked.clear();
    click(button);
    ASSERT_EQ(asked.size(), 1u) << button;
    EXPECT_EQ(asked[0].ask, ask) << button;
    EXPECT_FALSE(asked[0].customer);
  }
  asked.clear();
  click("Edit customer");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].customer, CustomerAction::Edit);

  // Saved by a newer program: nothing opens.
  row.facts.broken = true;
  row.facts.newer = 9;
  asked.clear();
  // The button is still drawn, only off, so the click lands on it and must leave no trace.
  click("Open the job");
  EXPECT_TRUE(asked.empty());
}

TEST_F(Preview, WhileTheFormIsOpenDeleteWaitsAndWhileUnsavedWorkWaitsEditIsOff) {
  form.emplace();
  form->fill(row.customer);
  frame();
  frame();
  EXPECT_EQ(enabled("Delete job"), false);
  EXPECT_EQ(tip_of("Delete job"), "Finish the customer first: Done or Cancel.");
  // An open form holds back Delete only. Open stays usable, though the preview then draws it plain
  // instead of primary.
  EXPECT_EQ(enabled("Open the job"), true);
  EXPECT_FALSE(find(ui::Role::Button, "Edit customer")) << "the form is open instead";
  EXPECT_TRUE(find(ui::Role::Field, "Last name"));
  EXPECT_TRUE(shows("Saved to the job file when you press Done."));
  EXPECT_EQ(tip_of("Done with the customer"), "Save the customer to the job file");
  EXPECT_EQ(tip_of("Cancel"), hover::glued("Close the form without saving (Esc)"));
  asked.clear();
  click("Delete job");
  EXPECT_TRUE(asked.empty());

  // The form has to go first: while it is open there is no "Edit customer" button whose state
  // could be checked.
  form.reset();
  waiting = "Unsaved work from 3:10 PM is waiting. Open the job to restore or discard it.";
  frame();
  EXPECT_TRUE(shows(*waiting));
  EXPECT_EQ(enabled("Edit customer"), false);
  EXPECT_EQ(tip_of("Edit customer"), "Open the job to restore or discard its unsaved work first.");
  asked.clear();
  click("Edit customer");
  EXPECT_TRUE(asked.empty());

  // A newer program's job shows no waiting note.
  row.facts.broken = true;
  // It is the newer mark that hides the note; the preview would still show it for a row that is
  // only broken.
  row.facts.newer = 9;
  frame();
  EXPECT_FALSE(shows(*waiting));
}

TEST_F(Preview, TheFormGivesDoneCancelAndEscapeFromAField) {
  ui::testing::map_keys();
  form.emplace();
  form->fill(row.customer);
  frame();
  struct Case {
    const char* what;
    std::function<void()> act;
    std::optional<CustomerAction> action;
  };
  const Case cases[] = {
      {"Done", [&] { click("Done with the customer"); }, CustomerAction::Done},
      {"Cancel", [&] { click("Cancel"); }, CustomerAction::Cancel},
      {"Escape in a field",
       [&] {
         // A failed ASSERT leaves only this lambda, not the test, so the loop still goes on to
         // compare the action and to run the next case.
         ASSERT_TRUE(type_over("Last name", "Ngu"));
         press(ui::Key::Escape);
       },
       CustomerAction::Cancel},
      {"Escape with no field", [&] { press(ui::Key::Escape); }, std::nullopt},
  };
  for (const Case& c : cases) {
    asked.clear();
    // The fixture records an action but never carries it out, so the form stays open after Done or
    // Cancel and the next case can use it again.
    c.act();
    std::optional<CustomerAction> got;
    // An act may take several frames; the last customer action among them counts, and none at all
    // is what Escape outside a field must give.
    for (const PreviewOut& o : asked)
      if (o.customer) got = o.customer;
    EXPECT_EQ(got, c.action) << c.what;
  }
}

}  // namespace
}  // namespace grimsell::home
