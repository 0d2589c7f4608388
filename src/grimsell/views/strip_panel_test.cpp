// The roll strip panel and its rows: the height it takes, its words, and headless frames of the
// whole-house sample on two carpets, hovered and clicked through the recorder.
#include "grimsell/views/cut_pieces.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/layout_runs_test_util.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/views/strip_rows.hpp"
#include "grimsell/views/strip_words.hpp"
#include "grimsell/views/vertices_test_util.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <fmt/core.h>

namespace grimsell {
namespace {

// The full height is 42 for the header and ruler, 128 a roll and 6 between rolls: 438 for three,
// 304 for two, 150 for one or none (whose row takes 108). A smaller offer is cut back to the rows
// that fit whole, and one too small for that is taken as it is.
TEST(StripHeight, WholeRowsOnlyOrTheOffer) {
  struct Case {
    std::size_t rolls;
    float offer;
    float held;
  };
  // Three rolls offered 400 lack the 438 they need, so they get two rows, 42 + 256 + 6 = 304;
  // offered 200 they get one, 42 + 128 = 170. An offer up to half a unit short still counts as
  // enough: 149.5 gives 150 and 303.6 gives 304.
  for (const Case c :
       {Case{3, 500, 438}, Case{3, 438, 438}, Case{3, 400, 304}, Case{3, 200, 170},
        Case{3, 150, 150}, Case{1, 300, 150}, Case{0, 300, 150}, Case{1, 149.5f, 150},
        Case{1, 120, 120}, Case{2, 303.6f, 304}, Case{2, 250, 170}})
    EXPECT_EQ(strip::held_height(c.rolls, c.offer), c.held) << c.rolls << " rolls, " << c.offer;
}

TEST(StripWords, WhatThePanelShows) {
  const auto facts = [](bool editor, bool carpet, bool rooms, bool stale, bool made) {
    strip::ShowFacts f;
    f.editor = editor;
    f.carpet = carpet;
    f.has_rooms = rooms;
    f.stale = stale;
    f.strip_made = made;
    return f;
  };
  struct Case {
    strip::ShowFacts facts;
    std::optional<std::string> message;
    bool updating;
  };
  // The first thing lacking speaks: the plan, then carpet, then rooms, then a strip to draw. The
  // second case has a strip made and still says there is no carpet. `updating` follows `stale`
  // whether or not there is a message, so a stale strip stays on show with no message.
  const Case cases[] = {
      {facts(false, false, false, false, false), "No plan yet, so no roll to cut.", false},
      {facts(true, false, true, true, true), "No carpet on this job: nothing to cut.", true},
      {facts(true, true, false, false, false),
       "Each cut shows here, to scale on the roll, once the plan has rooms.", false},
      {facts(true, true, true, true, false), "Updating: laying out the carpet.", true},
      {facts(true, true, true, true, true), std::nullopt, true},
      {facts(true, true, true, false, true), std::nullopt, false},
  };
  for (const Case& c : cases) {
    const strip::Showing got = strip::showing(c.facts);
    EXPECT_EQ(got.message, c.message);
    EXPECT_EQ(got.updating, c.updating) << c.message.value_or("none");
  }
  // No cuts at all still reads as one roll; the plural starts at two.
  EXPECT_EQ(strip::title(0), "Roll");
  EXPECT_EQ(strip::title(1), "Roll");
  EXPECT_EQ(strip::title(2), "Rolls");
}

TEST(StripWords, WhyTheTallPanelIsEmpty) {
  using E = strip::EmptyWords;
  // Kept in one string because it is both the message passed in and the line expected back. This
  // message gets a title of its own, "No cuts yet".
  const std::string rooms_first =
      "Each cut shows here, to scale on the roll, once the plan has rooms.";
  EXPECT_EQ(strip::empty_words(rooms_first, false, false, false), (E{"No cuts yet", rooms_first}));
  // An update under way replaces the message: the carpet words passed in appear in neither line.
  EXPECT_EQ(strip::empty_words("No carpet on this job: nothing to cut.", true, false, false),
            (E{"Updating", "Laying out the carpet."}));
  // Other messages stay as they are, as the line under a general title.
  EXPECT_EQ(strip::empty_words("No plan yet, so no roll to cut.", false, false, false),
            (E{"Nothing to cut yet", "No plan yet, so no roll to cut."}));
  // Both reasons hold here, and the lack of a carpet product goes first: a room could not be given
  // a product the job doesn't have.
  EXPECT_EQ(strip::empty_words(std::nullopt, false, true, true),
            (E{"No room has carpet",
               "This job has no carpet product. Add one in the panel to lay it out."}));
  EXPECT_EQ(strip::empty_words(std::nullopt, false, false, true),
            (E{"No product yet", "Nothing to cut yet. Click a room, then its Product line."}));
  EXPECT_EQ(strip::empty_words(std::nullopt, false, false, false),
            (E{"No room has carpet", "Carpet on in a room's panel puts its cuts on the roll."}));
  // The one-line form for a short panel ranks the reasons in the same order as the tall one.
  EXPECT_EQ(strip::why_empty(true, true),
            "This job has no carpet product. Add one in the panel to lay it out.");
  EXPECT_EQ(strip::why_empty(false, true), "Nothing to cut yet: no room has a product yet.");
  EXPECT_EQ(strip::why_empty(false, false), "Nothing to cut yet: no room has carpet.");
}

// Two small rolls by hand: the first with two cuts, the second with one.
std::vector<strip::RollShown> strip_panel_rolls() {
  const auto cut = [](std::size_t number, std::string figure, std::vector<std::size_t> rooms,
                      std::vector<std::string> names, std::int64_t start, std::int64_t length) {
    report::strip::StripCut c;
    c.number = number;
    c.figure = std::move(figure);
    c.rooms = std::move(rooms);
    // Copied here and moved from on the next line, so the order matters: the other way round
    // `names` would be left with what the move left behind.
    c.names = names;
    c.labels = std::move(names);
    c.start = units::Length{start};
    c.length = units::Length{length};
    return c;
  };
  std::vector<strip::RollShown> rolls(2);
  // At 192 units to a foot, 2304 is 12 feet and 8736 is 45.5 feet, the 45'6 that the summary test
  // reads back.
  rolls[0].strip.width = units::Length{2304};
  rolls[0].strip.length = units::Length{8736};
  // The second cut starts at 2688, where the first one ends, and 2688 + 6048 = 8736 fills the
  // roll.
  rolls[0].strip.cuts = {cut(1, "14'0", {0}, {"Den"}, 0, 2688),
                         cut(2, "32'6", {1, 2}, {"Hall", "Bath"}, 2688, 6048)};
  // The one piece in either roll. Its room and index keep their defaults, which the summary test
  // reaches as {0, 0, 0}.
  strip::OnRoll den;
  den.room_name = "Den";
  den.piece = "1.1";
  den.size = "12'0 x 14'0";
  den.cut = 0;
  rolls[0].pieces = {den};
  // The first roll's cuts take rooms 0 to 2 of the merged layout, so this roll's rooms count on
  // from 3, as the 3 in its cut does.
  rolls[1].first_room = 3;
  rolls[1].product = 1;
  rolls[1].strip.width = units::Length{2304};
  rolls[1].strip.length = units::Length{2304};
  rolls[1].strip.cuts = {cut(1, "12'0", {3}, {"BR1"}, 0, 2304)};
  return rolls;
}

// The facts are added from the weakest to the strongest: the totals, a hovered room, a lit cut, a
// hovered piece. The weaker ones stay set, so each step also shows which fact wins.
TEST(StripWords, TheSummaryNamesWhatIsUnderThePointerFirst) {
  std::vector<strip::RollShown> rolls = strip_panel_rolls();
  const std::vector<std::string> names{"Carpet", "Berber"};
  using S = strip::Summary;
  strip::SummaryFacts facts;
  facts.rolls = &rolls;
  facts.names = &names;
  facts.sy = "60.67 SY";
  EXPECT_EQ(strip::summary(facts), (S{"60.67 SY", " on 2 rolls, 3 cuts"}));

  // Room cuts are indexes that count from 0 through all the rolls, while the words give the number
  // a cut carries: index 1 is cut 2.
  facts.room = "Hall";
  facts.room_cuts = {1};
  EXPECT_EQ(strip::summary(facts), (S{"Hall", " is on Carpet cut 2"}));
  facts.room_cuts = {0, 1, 2};
  EXPECT_EQ(strip::summary(facts), (S{"Hall", " is on Carpet cuts 1, 2 and 1"}));
  facts.room_cuts = {9};  // past the cuts: no summary of the room
  EXPECT_EQ(strip::summary(facts).main, "60.67 SY");

  // The first roll holds indexes 0 and 1, so 2 is the first cut of the second roll, numbered 1
  // there.
  facts.cut = 2;  // the second roll's cut: its roll named first
  EXPECT_EQ(strip::summary(facts), (S{"Berber cut 1, 12'0", " covers BR1"}));
  facts.cut = 1;
  EXPECT_EQ(strip::summary(facts), (S{"Carpet cut 2, 32'6", " covers Hall and Bath"}));

  // A hovered piece wins over a lit cut.
  facts.piece = std::array<std::size_t, 3>{0, 0, 0};
  EXPECT_EQ(strip::summary(facts), (S{"Den 1.1", ", 12'0 x 14'0"}));
  // The first figure is the roll's first room, so 3 means the second roll. With no pieces there
  // the summary falls back to cut 1, still set from above.
  facts.piece = std::array<std::size_t, 3>{3, 0, 0};  // no such piece on the second roll
  EXPECT_EQ(strip::summary(facts).main, "Carpet cut 2, 32'6");

  // One roll: no roll name, and the roll's length when nothing is lit.
  rolls.resize(1);
  // Fresh facts, so that no room, cut or piece from the steps above carries over.
  strip::SummaryFacts one;
  one.rolls = &rolls;
  one.names = &names;
  one.cut = 0;
  EXPECT_EQ(strip::summary(one), (S{"Cut 1, 14'0", " covers Den"}));
  // Cleared because a lit cut would hide the room that is tested next.
  one.cut.reset();
  one.room = "Den";
  one.room_cuts = {0};
  EXPECT_EQ(strip::summary(one), (S{"Den", " is on cut 1"}));
  one.room.reset();
  EXPECT_EQ(strip::summary(one), (S{"45'6", " off a 12'0 roll, 2 cuts"}));
  // Dropping a cut leaves the strip's length alone: the line still says 45'6, which shows that it
  // reads the roll's length and doesn't add up the cuts.
  rolls[0].strip.cuts.resize(1);
  EXPECT_EQ(strip::summary(one), (S{"45'6", " off a 12'0 roll, 1 cut"}));
  EXPECT_EQ(strip::roll_line(rolls[0].strip, "60.67 SY"),
            "   45'6 off a 12'0 roll, 1 cut, 60.67 SY");
  // Without a name the label starts with a capital "Cut"; with one, the name leads and "cut" is
  // small.
  EXPECT_EQ(strip::cut_label(rolls[0].strip.cuts[0], std::nullopt), "Cut 1");
  EXPECT_EQ(strip::cut_label(rolls[0].strip.cuts[0], "Berber"), "Berber cut 1");
}

TEST(StripWords, ASummaryCutShortEndsInAnEllipsis) {
  // Main words two wide a character, the rest one: as a strong and a body style would differ.
  const auto main_w = [](std::string_view w) { return 2.0f * static_cast<float>(w.size()); };
  // `size()` counts bytes and "…" is three of them in UTF-8, so it is 3 wide here and 6 wide in
  // the main words.
  const auto rest_w = [](std::string_view w) { return static_cast<float>(w.size()); };
  const strip::Summary line{"Cut 3", " covers Den, Hall"};  // 10 and 17 wide
  struct Case {
    float room;
    strip::Summary shown;
  };
  // At 27 both parts fit exactly, 10 + 17. At 26 the rest has 16 left: 13 for " covers Den, " and
  // 3 for the ellipsis. At 13 the ellipsis alone fits after the main words. At 12 "Cut…" takes 2 ×
  // (3 + 3) and loses the space before the ellipsis. At 2 a lone "…" stays although it is 6 wide.
  const Case cases[] = {
      {27.0f, line},
      {26.0f, {"Cut 3", " covers Den, …"}},
      {13.0f, {"Cut 3", "…"}},
      // No room for "…" after the main words: they end in it themselves.
      {12.0f, {"Cut…", ""}},
      {10.0f, {"Cu…", ""}},
      {2.0f, {"…", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    EXPECT_EQ(strip::summary_fit(line, c.room, main_w, rest_w), c.shown);
  }
}

TEST(StripRows, CoversNameOwnPiecesFirstAndDropWhatDoesNotFit) {
  strip::RollShown roll;
  // The names are looked up by a piece's room index, so the layout needs a room for each index
  // used below.
  roll.layout.rooms.resize(3);
  roll.layout.rooms[0].name = "Den";
  roll.layout.rooms[1].name = "Hall";
  roll.layout.rooms[2].name = "Bath";
  const auto piece = [](std::size_t room, bool leftover) {
    strip::OnRoll on;
    on.room = room;
    on.from_leftover = leftover;
    return on;
  };
  // Hall has a piece of its own too, so it isn't muted; Bath only from the leftover.
  roll.pieces = {piece(1, true), piece(2, true), piece(0, false), piece(1, false), piece(0, false)};
  using N = strip::Named;
  // The pieces cut for the rooms themselves go first, in their order, which gives Den and Hall;
  // Bath follows from the leftovers. Den has two own pieces and Hall one of each kind, yet both
  // are named once. The flag marks a room reached through a leftover alone.
  const std::vector<N> names = strip::covers_names(roll, 0);
  EXPECT_EQ(names, (std::vector<N>{{"Den", false}, {"Hall", false}, {"Bath", true}}));
  const auto chars = [](std::string_view words) { return static_cast<float>(words.size()); };
  // All three names are 3 + 2 + 4 + 2 + 4 = 15 wide. They fit in 20, but 18 is too little once the
  // 4 to spare are added, 19.
  EXPECT_EQ(strip::covers_text(strip::covers_fit(names, 20, chars)), "Den, Hall, Bath");
  // The "+" closes the names left in, after a space: "Den, Hall +" is 11 wide and wants 4 to
  // spare.
  EXPECT_EQ(strip::covers_text(strip::covers_fit(names, 18, chars)), "Den, Hall +");
  const strip::Covers some = strip::covers_fit(names, 16, chars);
  EXPECT_TRUE(some.more);
  EXPECT_EQ(strip::covers_text(some), "Den, Hall +");
  // The last width that holds two names, 11 + 4 = 15; at 14 Hall goes too. "Den +" is 5 wide, so
  // it holds down to 9.
  EXPECT_EQ(strip::covers_text(strip::covers_fit(names, 15, chars)), "Den, Hall +");
  EXPECT_EQ(strip::covers_text(strip::covers_fit(names, 14, chars)), "Den +");
  EXPECT_EQ(strip::covers_text(strip::covers_fit(names, 9, chars)), "Den +");
  // Even the first name wants 9, so at 8 nothing is named. `more` is still set, but a "+" with no
  // names before it isn't written.
  const strip::Covers none = strip::covers_fit(names, 8, chars);
  EXPECT_TRUE(none.names.empty());
  EXPECT_EQ(strip::covers_text(none), "");
}

// `room` is the width over the cut itself and `free` what lies open beyond it. Both words need 36,
// their 10 + 20 and 6 between them; at 35 the figure is kept and the number goes. In a room of 12
// the figure shows with 20 free, while with 19 the number takes its place. At 9 the number doesn't
// fit either.
TEST(StripRows, ANarrowCutShowsWhatFitsAboveIt) {
  struct Case {
    float room, free;
    strip::Head shows;
  };
  // Number 10 wide, figure 20 wide.
  for (const Case c : {Case{36, 0, strip::Head::Both}, Case{35, 0, strip::Head::Figure},
                       Case{12, 20, strip::Head::Figure}, Case{12, 19, strip::Head::Number},
                       Case{9, 19, strip::Head::Nothing}})
    EXPECT_EQ(strip::head_shows(c.room, c.free, 10, 20), c.shows) << c.room << " " << c.free;
}

TEST(StripRows, ColoursBlendOutOf255HalvesUp) {
  const app::theme::Rgba a{255, 0, 100, 255}, b{0, 255, 101, 255};
  // The two weights add up to 255, so a full weight gives the colour back unchanged.
  EXPECT_EQ(strip::strip_mix(a, 255, b, 0), a);
  // 100·128 + 101·127 = 25,627: 100.498… rounds down; 255·128 = 32,640: 128.0.
  EXPECT_EQ(strip::strip_mix(a, 128, b, 127), (app::theme::Rgba{128, 127, 100, 255}));
  app::theme::Palette p;
  p.room_fill = {200, 100, 50, 255};
  // Premultiplied by its alpha of 128. Dividing that out gives 10 × 255 / 128 = 19.9, 39.8 and
  // 59.8, which round to the 20, 40 and 60 expected below.
  p.hover = {10, 20, 30, 128};
  const strip::RollColours c = strip::roll_colours(p, 4);  // past the products: the room fill
  EXPECT_EQ(c.c, app::theme::Palette::strip_colour(p, p.room_fill));
  // The hover tint is kept premultiplied; made opaque it is its own colour, not a darker one.
  EXPECT_EQ(c.hover, (app::theme::Rgba{20, 40, 60, 255}));
  // A lit piece is 115 parts of the carpet's strip colour to 140 of the hover tint, 255 together,
  // so the tint outweighs the carpet.
  EXPECT_EQ(c.lit, strip::strip_mix(c.c, 115, c.hover, 140));
}

// The whole house on two carpets, laid out and on show in the Seams view.
struct StripOnShow : ::testing::Test, test_samples::WindowFrames {
  // Tests that want another job call `show` again, which replaces what is set up here.
  StripOnShow() { show(test_views::two_carpets()); }
  void show(job::Job job) {
    // Tall enough for the window to give the strip its two full rows, which the tests of scale and
    // spacing count on.
    display_height = 1200;
    open_job(std::move(job), "/jobs/two-carpets.json");
    // A constructor can't hold a fatal gtest assertion, so a job that fails to open returns
    // quietly and the tests check `v` and its editor themselves.
    if (!v || !v->editor) return;
    const plan::Editor& e = *v->editor;
    // Lays the rolls out directly, so the tests have a finished layout from their first frame.
    layout::rolls::Rolls rolls =
        layout::rolls::lay_out_rolls(e.plan, e.solved.flights, e.job.layout, e.values());
    v->layout = std::make_unique<layout::Layout>(rolls.merged);
    // Ties the layout to the plan's present revision, which makes it current. The stale test moves
    // this number to get the opposite.
    v->layout_at = e.revision;
    v->rolls_shown = strip::rolls_shown(rolls);
    // Reads the rolls set on the line before, so it has to come after it, and needs at least one
    // roll on show.
    v->first_strip = std::make_unique<report::strip::Strip>(v->rolls_shown.front().strip);
    v->view.plan = window::PlanView::Seams;
  }
};

TEST_F(StripOnShow, HeightOfTwoRollsAndOfAFoldedOrCarpetlessStrip) {
  ASSERT_TRUE(v && v->editor);
  // Two rows take 42 + 128 + 6 + 128 = 304 and fit in 500. In 250 one whole row is left, 42 + 128
  // = 170.
  EXPECT_EQ(v->held_strip_h(500), 304);
  EXPECT_EQ(v->held_strip_h(250), 170);
  v->strip_shut = true;
  // The header alone, whatever is offered.
  EXPECT_EQ(v->held_strip_h(500), 20);
  // Opened again, so that the next 20 comes from the carpet being off and not from the fold.
  v->strip_shut = false;
  (void)v->editor->set_carpet(false);
  EXPECT_EQ(v->held_strip_h(500), 20);
}

TEST_F(StripOnShow, HoveringACutLightsItsRoomsAndClickingPicksThem) {
  ASSERT_TRUE(v && v->editor);
  // `find` looks through what a frame recorded, so one has to be drawn before the cut's box can be
  // asked for.
  frame();
  ASSERT_TRUE(find(ui::Role::Text, "Rolls")) << "the header names the rolls";
  const ui::Drawn* cut = find(ui::Role::Button, "Carpet cut 1");
  ASSERT_TRUE(cut);
  // The head strip above the box is the cut's too, and no piece lies there.
  const ui::Vec over{cut->rect.min.x + cut->rect.size.x / 2.0f, cut->rect.min.y - 4.0f};
  move(over);
  // The strip works out its hover while it draws, so the pointer's new place shows after another
  // frame.
  frame();
  EXPECT_EQ(v->strip_hover.cut, std::optional<std::size_t>(0));
  EXPECT_FALSE(v->strip_hover.piece);
  // Runs through the cuts of all the rolls in order, so entry 0 is the first roll's first cut, the
  // one under the pointer.
  const auto cuts = v->all_cuts();
  std::vector<std::string> want, lit;
  // A cut's rooms are indexes into the merged layout. Those that the plan doesn't hold can't be
  // lit, so they are left out of what is wanted.
  for (const std::size_t r : cuts[0].second->rooms)
    if (plan::pick::room_of(v->editor->plan, v->layout->rooms[r].room))
      want.push_back(v->layout->rooms[r].room);
  // The lit rooms come as places in the plan, a group and a room within it, and are turned into
  // ids to compare with the layout's.
  for (const auto& ref : v->strip_lit())
    lit.push_back(v->editor->plan.groups[ref.first].rooms[ref.second].id);
  // Two empty lists would compare equal, so the test first makes sure there is something to light.
  EXPECT_FALSE(want.empty());
  EXPECT_EQ(lit, want);
  const std::string head = fmt::format("Carpet cut 1, {}", cuts[0].second->figure);
  const auto summary =
      std::ranges::find_if(drawn, [&](const ui::Drawn& d) { return d.label.starts_with(head); });
  EXPECT_NE(summary, drawn.end()) << "the summary names the lit cut with its roll";

  // A click on the same spot picks the rooms that the hover lit, in the same order.
  press_at(over);
  EXPECT_EQ(std::vector<std::string>(v->selection.ids().begin(), v->selection.ids().end()), want);
}

// Pointing at one piece of a cut lights that piece alone; pointing at the cut's head above its
// pieces lights all of them.
TEST_F(StripOnShow, APieceUnderThePointerIsLitAloneWithinItsCut) {
  ASSERT_TRUE(v && v->editor);
  frame();
  // The first cut of two pieces or more, none in another's box (a piece's box may hold a piece cut
  // from its leftover), and the boxes the strip drew for them.
  const auto apart = [](const ui::Rect& a, const ui::Rect& b) {
    // Half a pixel of overlap is let through, so boxes that share an edge still count as apart.
    return a.min.x + a.size.x <= b.min.x + 0.5f || b.min.x + b.size.x <= a.min.x + 0.5f ||
           a.min.y + a.size.y <= b.min.y + 0.5f || b.min.y + b.size.y <= a.min.y + 0.5f;
  };
  const ui::Drawn* cut = nullptr;
  std::vector<ui::Rect> pieces;
  std::optional<std::size_t> product;
  // Both loops stop at the first match, since going on would clear the `pieces` that belong to it.
  for (std::size_t k = 0; k < v->rolls_shown.size() && !cut; ++k) {
    const strip::RollShown& roll = v->rolls_shown[k];
    for (std::size_t c = 0; c < roll.strip.cuts.size() && !cut; ++c) {
      const std::string label = strip::cut_label(roll.strip.cuts[c], k == 0 ? "Carpet" : "Berber");
      pieces.clear();
      bool all_apart = true;
      for (const strip::OnRoll* on : strip::pieces_of_cut(roll, c))
        if (const ui::Drawn* d =
                find(ui::Role::Button, fmt::format("{}, {} {}", label, on->room_name, on->piece))) {
          for (const ui::Rect& other : pieces) all_apart = all_apart && apart(other, d->rect);
          pieces.push_back(d->rect);
        }
      // With one piece there would be none to stay unlit, and with overlapping boxes a painted
      // corner couldn't be put down to one piece.
      if (pieces.size() >= 2 && all_apart) {
        cut = find(ui::Role::Button, label);
        product = roll.product;
      }
    }
  }
  ASSERT_TRUE(cut) << "a cut of pieces side by side";

  // The rows' colours in the frame's palette, with the job's products in it.
  app::theme::Palette palette = v->shown_palette();
  const job::Job& job = v->editor->job;
  const auto rgba = [](const job::Rgb& c) { return app::theme::Rgba{c.r, c.g, c.b, 255}; };
  if (const auto c = job.carpet_rgb())
    palette = app::theme::Palette::with_carpet(palette, rgba(*c));
  if (const auto c = job.hard_rgb()) palette = app::theme::Palette::with_hard(palette, rgba(*c));
  palette = app::theme::Palette::with_products(palette, &*job.layout, palette.room_fill_hard);
  const ImU32 lit = ui::colour_u32(strip::roll_colours(palette, product).lit);
  // Whether a point lies in the rectangle, edges included.
  const auto in = [](const ui::Rect& r, ImVec2 at) {
    return at.x >= r.min.x - 0.5f && at.x <= r.min.x + r.size.x + 0.5f && at.y >= r.min.y - 0.5f &&
           at.y <= r.min.y + r.size.y + 0.5f;
  };
  // Which pieces are painted lit: a lit corner of the piece lies in no other piece's box.
  const auto lit_pieces = [&] {
    std::vector<bool> out(pieces.size(), false);
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; l < data->CmdListsCount; ++l)
      for (const ImDrawVert& vert : data->CmdLists[l]->VtxBuffer) {
        // Other things in the window could be painted in the same colour, so a vertex outside the
        // cut's box doesn't count.
        if (vert.col != lit || !in(cut->rect, vert.pos)) continue;
        std::vector<std::size_t> holding;
        for (std::size_t i = 0; i < pieces.size(); ++i)
          if (in(pieces[i], vert.pos)) holding.push_back(i);
        // A vertex on an edge that two pieces share lies in both boxes and says nothing about
        // which is lit. One held by a single box does.
        if (holding.size() == 1) out[holding.front()] = true;
      }
    return out;
  };
  const auto middle = [](const ui::Rect& r) {
    return ui::Vec{r.min.x + r.size.x / 2.0f, r.min.y + r.size.y / 2.0f};
  };
  // The pointer visits the pieces in turn, so each frame must also unlight the piece before.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    move(middle(pieces[i]));
    frame();
    std::vector<bool> alone(pieces.size(), false);
    alone[i] = true;
    EXPECT_EQ(lit_pieces(), alone);
  }
  // Four above the box is the cut's head strip, where no piece lies.
  move({cut->rect.min.x + cut->rect.size.x / 2.0f, cut->rect.min.y - 4.0f});
  frame();
  EXPECT_EQ(lit_pieces(), std::vector<bool>(pieces.size(), true)) << "the cut's head lights all";
}

// Where a piece cut from a leftover lies in another piece's box, the pointer there is on the
// piece a click picks: the first of the cut's pieces.
TEST_F(StripOnShow, WherePiecesBoxesOverlapThePieceUnderThePointerIsTheOneClicked) {
  ASSERT_TRUE(v && v->editor);
  frame();
  for (std::size_t k = 0; k < v->rolls_shown.size(); ++k) {
    const strip::RollShown& roll = v->rolls_shown[k];
    for (std::size_t c = 0; c < roll.strip.cuts.size(); ++c) {
      const std::string label = strip::cut_label(roll.strip.cuts[c], k == 0 ? "Carpet" : "Berber");
      std::vector<const strip::OnRoll*> on = strip::pieces_of_cut(roll, c);
      // False sorts before true, so pieces cut for their own room go ahead of those from a
      // leftover. The sort is stable, which keeps the order within both groups; this is the order
      // in which a click is expected to try them.
      std::ranges::stable_sort(on, {}, [](const strip::OnRoll* p) { return p->from_leftover; });
      std::vector<ui::Rect> boxes;
      for (const strip::OnRoll* p : on) {
        const ui::Drawn* d =
            find(ui::Role::Button, fmt::format("{}, {} {}", label, p->room_name, p->piece));
        // `boxes` and `on` share their indexes, so a piece that wasn't drawn has to stop the test
        // and not be skipped.
        ASSERT_TRUE(d);
        boxes.push_back(d->rect);
      }
      // Starts at 1 because the first piece has none before it to lie under.
      for (std::size_t i = 1; i < boxes.size(); ++i) {
        const ui::Vec at{boxes[i].min.x + boxes[i].size.x / 2.0f,
                         boxes[i].min.y + boxes[i].size.y / 2.0f};
        // The edges are left out, so a box that merely touches the point doesn't hold it.
        const auto holds = [&](const ui::Rect& r) {
          return at.x > r.min.x && at.x < r.min.x + r.size.x && at.y > r.min.y &&
                 at.y < r.min.y + r.size.y;
        };
        const auto first = std::ranges::find_if(boxes, holds);
        // The first box that holds the point is its own, so no earlier piece covers this one and
        // it shows nothing about overlaps.
        if (first == boxes.begin() + static_cast<std::ptrdiff_t>(i)) continue;
        const strip::OnRoll& under = *on[static_cast<std::size_t>(first - boxes.begin())];
        move(at);
        frame();
        // A hovered piece is named by three numbers: its roll's first room in the merged layout,
        // the room within the roll, and the piece's index.
        const std::array<std::size_t, 3> want{roll.first_room, under.room, under.index};
        EXPECT_EQ(v->strip_hover.piece, want);
        press_at(at);
        EXPECT_EQ(std::vector<std::string>(v->selection.ids().begin(), v->selection.ids().end()),
                  std::vector<std::string>{roll.layout.rooms[under.room].room});
        // One overlap is enough. After the click the selection has changed, so the search doesn't
        // go on.
        return;
      }
    }
  }
  // Reached when no overlap was found. Failing here keeps the test from passing without having
  // checked anything.
  ADD_FAILURE() << "no piece lies in another's box";
}

TEST_F(StripOnShow, CutsLieEndToEndToScaleAndRowsStand134Apart) {
  ASSERT_TRUE(v && v->editor);
  frame();
  const std::vector<std::pair<std::size_t, const report::strip::StripCut*>> cuts = v->all_cuts();
  // A lambda that returns a value can't use ASSERT, so a box that isn't found fails the test and
  // comes back as an empty rectangle.
  const auto box = [&](std::size_t roll, std::size_t number) {
    const std::string name = fmt::format("{} cut {}", roll == 0 ? "Carpet" : "Berber", number);
    const ui::Drawn* d = find(ui::Role::Button, name);
    EXPECT_TRUE(d) << name;
    return d ? d->rect : ui::Rect{};
  };
  const strip::RollShown& first = v->rolls_shown[0];
  ASSERT_GE(first.strip.cuts.size(), 2u);
  const ui::Rect one = box(0, first.strip.cuts[0].number);
  const ui::Rect two = box(0, first.strip.cuts[1].number);
  const ui::Rect other = box(1, v->rolls_shown[1].strip.cuts[0].number);
  // A cut's box stands 1 inside its ends, so the next one starts 2 after this one's end.
  EXPECT_NEAR(two.min.x - (one.min.x + one.size.x), 2.0f, 0.01f);
  // Pixels for one unit of length, with the 2 that the box is drawn short added back. The second
  // cut's width must follow from the same scale.
  const float per = (one.size.x + 2.0f) / static_cast<float>(first.strip.cuts[0].length.v);
  EXPECT_NEAR(two.size.x + 2.0f, per * static_cast<float>(first.strip.cuts[1].length.v), 0.05f);
  EXPECT_NEAR(one.size.y, 72.0f, 0.01f);
  // A row of 128 and the gap of 6 below it.
  EXPECT_NEAR(other.min.y - one.min.y, 134.0f, 0.01f);
  EXPECT_NEAR(other.min.x, one.min.x, 0.01f) << "every roll starts at the same edge";
}

// More rolls than the strip's rows show: those scrolled out of view draw nothing, and the strip
// shows what drawing every roll shows, before a scroll and after each.
TEST_F(StripOnShow, RollsOutOfViewDrawNothingAndTheStripShowsTheSame) {
  ASSERT_TRUE(v && v->editor);
  // A copy, because the rolls on show grow below and would otherwise be read while they change.
  const std::vector<strip::RollShown> two = v->rolls_shown;
  ASSERT_EQ(two.size(), 2u);
  while (v->rolls_shown.size() < 6) v->rolls_shown.push_back(two[v->rolls_shown.size() % 2]);
  // The strip now holds six rolls, the two carpets by turns, which need 6 × 128 + 5 × 6 = 798
  // below the ruler.
  frame();
  const ui::Drawn* cut = find(ui::Role::Button, strip::cut_label(two[0].strip.cuts[0], "Carpet"));
  ASSERT_TRUE(cut);
  // Copied out of the record, since more frames are drawn before it is last used.
  const ui::Rect clip = cut->clip;
  // The scrolls add up: the strip is checked unscrolled, then one notch down, then twenty more.
  for (const int notches : {0, -1, -20}) {
    SCOPED_TRACE(notches);
    if (notches != 0) scroll({clip.min.x + clip.size.x / 2.0f, clip.min.y + 30.0f}, 0.0, notches);
    // Draws the strip with all the rolls and again with those in view. What shows must be equal,
    // while the total has to be smaller, or nothing was skipped.
    const auto [every, in_view] = test_views::frames_recorded_and_not(*this, clip);
    EXPECT_EQ(in_view.shown, every.shown);
    EXPECT_LT(in_view.all, every.all);
  }
}

TEST_F(StripOnShow, OneRollIsTitledRollWithItsLengthWidthCutsAndWaste) {
  // Replaces the two carpets of the fixture with a job that lays out on one roll.
  show(test_samples::sample_job("2026-06-22_whole-house").value_or(job::Job{}));
  ASSERT_TRUE(v && v->editor);
  ASSERT_EQ(v->rolls_now().size(), 1u);
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "Roll"));
  const report::strip::Strip& strip = v->rolls_shown[0].strip;
  const std::size_t n = strip.cuts.size();
  // Built from the strip's own figures, in the form "45'6 off a 12'0 roll, 2 cuts".
  const std::string summary = fmt::format("{} off a {} roll, {} cut{}", strip.length.fmt_inch(),
                                          strip.width.fmt_inch(), n, n == 1 ? "" : "s");
  EXPECT_TRUE(find(ui::Role::Text, summary)) << summary;
  const std::optional<std::string> waste = v->rolls_shown[0].layout.waste_text();
  ASSERT_TRUE(waste);
  const ui::Drawn* shown = find(ui::Role::Text, *waste);
  ASSERT_TRUE(shown) << "one roll's waste stands in the header";
  const ui::Drawn* title = find(ui::Role::Text, "Roll");
  // The middles are compared, not the tops, so that texts of different sizes can stand on one
  // line.
  EXPECT_NEAR(shown->rect.min.y + shown->rect.size.y / 2.0f,
              title->rect.min.y + title->rect.size.y / 2.0f, 1.0f);
  EXPECT_TRUE(find(ui::Role::Button, "Cut 1")) << "one roll's cuts carry no roll name";

  // The ruler labels every ten feet, none past the panel's right edge less 12, where the
  // header's waste ends. (The plan's scale bar above has its own feet.)
  const float last = shown->rect.min.x + shown->rect.size.x;
  std::vector<std::string> labels;
  // Takes texts made of digits and one closing foot mark: "10'" passes, while "45'6" ends in a
  // digit and doesn't.
  for (const ui::Drawn& d : drawn)
    if (d.rect.min.y >= title->rect.min.y && d.label.size() > 1 && d.label.back() == '\'' &&
        std::all_of(d.label.begin(), d.label.end() - 1,
                    [](char c) { return c >= '0' && c <= '9'; })) {
      labels.push_back(d.label);
      EXPECT_LE(d.rect.min.x + d.rect.size.x, last + 0.01f) << d.label;
    }
  std::vector<std::string> want;
  // Whole feet, so a roll of 45'6 would want 10, 20, 30 and 40.
  for (std::int64_t feet = 10; feet <= strip.length.v / 192; feet += 10)
    want.push_back(fmt::format("{}'", feet));
  EXPECT_EQ(labels, want);
}

TEST_F(StripOnShow, ClickingAPiecePicksItsRoomAlone) {
  ASSERT_TRUE(v && v->editor);
  const strip::RollShown& second = v->rolls_shown[1];
  const strip::OnRoll& piece = second.pieces.at(0);
  const std::string id = second.layout.rooms[piece.room].room;
  // The click takes an index into the merged layout, so the roll's first room is added. The id
  // above comes from the roll's own layout, where the piece's room is used as it is.
  v->strip_click(strip::ClickOn::Room, second.first_room + piece.room);
  EXPECT_EQ(std::vector<std::string>(v->selection.ids().begin(), v->selection.ids().end()),
            std::vector<std::string>{id});
  // Past the merged layout nothing is picked.
  v->selection.clear();
  // The number of rooms is the first index past the end.
  v->strip_click(strip::ClickOn::Room, v->layout->rooms.size());
  EXPECT_TRUE(v->selection.ids().empty());
}

TEST_F(StripOnShow, AStaleLayoutStaysOnShowWithUpdating) {
  ASSERT_TRUE(v && v->editor);
  // A revision other than the plan's own makes the layout stale without an edit, so the rolls
  // already on show stay there.
  v->layout_at = v->editor->revision + 1;
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "Updating: the plan just changed"));
  EXPECT_TRUE(find(ui::Role::Button, "Carpet cut 1")) << "the rows stay";
  // With two rolls the summary ends like " on 2 rolls, 3 cuts", so a text with that ending would
  // mean it was drawn.
  const auto summary =
      std::ranges::find_if(drawn, [](const ui::Drawn& d) { return d.label.ends_with(" cuts"); });
  EXPECT_EQ(summary, drawn.end()) << "no summary until the new layout is in";
}

TEST_F(StripOnShow, CarpetOffSaysSoAndOffersToTurnItOn) {
  ASSERT_TRUE(v && v->editor);
  (void)v->editor->set_carpet(false);
  v->view.plan = window::PlanView::Plan;
  frame();
  // With carpet off the strip is held at 20, its short form, so the message and the link stand on
  // the header line.
  EXPECT_TRUE(find(ui::Role::Text, "No carpet on this job: nothing to cut."));
  ASSERT_TRUE(find(ui::Role::Button, "Turn carpet on"));
  // The panel only hands back the request; that the job then has carpet shows that the window
  // carried it out.
  click("Turn carpet on");
  EXPECT_TRUE(v->has_carpet());
}

}  // namespace
}  // namespace grimsell
