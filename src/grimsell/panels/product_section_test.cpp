// The job view's product rows: what a row says of carpets and hard surfaces, its swatch colour,
// and the rows drawn over the whole house with a carpet and oak planks, asking to edit or change.
#include "grimsell/panels/product_row_words.hpp"
#include "grimsell/panels/right_panel_parts.hpp"

#include "app/progress.hpp"
#include "grimsell/shared/roll_name.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "job/job.hpp"
#include "job/layout_record.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

// Only the kind and the name are set, so plank size, carton and waste are missing until a test
// fills them in.
job::Product product_section_hard(std::optional<std::string> name) {
  job::Product p;
  p.kind = job::ProductKind::boxed;
  p.name = std::move(name);
  return p;
}

TEST(ProductRowWords, HardSurfacesSayWhatTheyAreAndWhatIsMissing) {
  // The products build on one another by copying, so each differs from its source only in the
  // fields set after the copy.
  job::Product bare = product_section_hard(std::nullopt);
  job::Product planks = product_section_hard("Oak");
  planks.plank_width = "7 1/2";
  planks.plank_length = "48";
  planks.box_sf = "22.5";
  planks.pieces = 9;
  planks.waste = "8";
  job::Product diagonal = planks;
  diagonal.laid = job::plank::Laid::diagonal;
  // Without pieces the carton is told by its square feet alone, and without a waste of its own the
  // line has to find one elsewhere.
  diagonal.pieces.reset();
  diagonal.waste.reset();
  job::Product herringbone = bare;
  herringbone.laid = job::plank::Laid::herringbone;
  herringbone.box_sf = "20";
  job::Product shops = bare;
  shops.manufacturer = "Mohawk";

  // The cases refer to the products above instead of copying them, so those have to outlive the
  // table.
  struct Case {
    const job::Product& product;
    std::optional<std::uint16_t> shop_waste;
    std::string name;
    bool muted;
    std::string detail;
    std::vector<std::string> warnings;
  };
  // A shop waste of 70 tenths is 7%, but it shows only for the straight floor. The diagonal one
  // says 15% and the herringbone one leaves it to the floor, and either counts as a waste that is
  // set, so no warning follows.
  const Case cases[] = {
      {bare,
       std::nullopt,
       "Hard surface, no name yet",
       true,
       "Hard surface, straight.",
       {"Waste not set", "Carton size not set"}},
      {planks,
       std::nullopt,
       "Oak",
       false,
       "7 1/2\" x 48\" plank, straight, 22.5 SF and 9 pieces a carton, waste 8% (yours).",
       {}},
      {diagonal,
       70,
       "Oak",
       false,
       "7 1/2\" x 48\" plank, diagonal, 22.5 SF a carton, waste 15%.",
       {}},
      {herringbone,
       70,
       "Hard surface, no name yet",
       true,
       "Hard surface, herringbone, 20 SF a carton, waste by floor (herringbone).",
       {}},
      {shops,
       70,
       "Hard surface, no name yet",
       true,
       "Hard surface, straight, waste 7% (the shop's).",
       {"Carton size not set"}},
  };
  // Every case is looked up at index 1, which has 2 rooms and 1 flight. Reading the entry at index
  // 0 by mistake would give other words for the link.
  const product::FloorCounts counts{{0, 0}, {2, 1}};
  const std::optional<job::Layout> record;
  for (const Case& c : cases) {
    // The facts hold the counts and the record by reference, so both are named variables that live
    // on through the loop.
    const product::RowWords w = product::row_words(
        c.product,
        {1, counts, units::Length{16 * 144}, units::Length{16 * 144}, c.shop_waste, record});
    EXPECT_EQ(w.name, c.name) << c.detail;
    EXPECT_EQ(w.name_muted, c.muted) << c.detail;
    EXPECT_FALSE(w.unpicked);
    EXPECT_EQ(w.detail, c.detail);
    EXPECT_EQ(w.warnings, c.warnings) << c.detail;
    EXPECT_FALSE(w.repeat);
    EXPECT_EQ(w.edit_tip, "Type its name, plank, carton and waste");
    EXPECT_EQ(w.change, product::change_words(2, 1));
    EXPECT_EQ(w.change_tip, product::change_tip(2, 1));
  }
  // The maker is compared with the product's own words, since the row passes them on unchanged.
  EXPECT_EQ(product::row_words(shops, {1, counts, {}, {}, 70, record}).maker, shops.maker_words());
}

TEST(ProductRowWords, CarpetsTakeTheirRollWidthAndRoundCutsToTheirRepeat) {
  job::Product unnamed;  // the job's plain carpet
  job::Product own;
  own.name = "Berber";
  own.roll = "15'0";
  job::Product unread = own;
  // This text gives no width, so the carpet must fall back just as if it had no roll at all.
  unread.roll = "wide";
  job::Product patterned = own;
  patterned.match = job::Match::straight;
  patterned.length_repeat = "18";
  job::Product too_long = patterned;
  // This carpet is still patterned, but a repeat this long isn't taken as one, so the sentence
  // about rounding must be missing.
  too_long.length_repeat = "145'0";

  // Lengths count sixteenths of an inch: 15 feet are 180 inches, or 16 * 180. The job's roll is 12
  // feet and the shop's 13, so a wrong choice among the three shows in the detail line.
  const units::Length job_roll{16 * 144}, shop_roll{16 * 156}, fifteen{16 * 180};
  struct Case {
    const job::Product& product;
    std::size_t index;
    units::Length width;  // the roll width its line gives
    std::optional<std::string> repeat;
  };
  const Case cases[] = {
      {unnamed, 0, job_roll, std::nullopt},
      {own, 0, fifteen, std::nullopt},      // first in the list, still its own roll
      {unread, 0, job_roll, std::nullopt},  // first without a width that reads: the job's
      {own, 1, fifteen, std::nullopt},
      {unread, 1, shop_roll, std::nullopt},
      {patterned, 1, fifteen, "Every cut rounds up to a whole 18\" repeat."},
      {too_long, 1, fifteen, std::nullopt},
  };
  // Without any counts no product has a floor on it, and the change link then offers the library.
  const product::FloorCounts counts;
  job::Layout stored;
  stored.products = {unnamed, own};
  const std::optional<job::Layout> record = stored;
  for (const Case& c : cases) {
    const product::RowWords w =
        product::row_words(c.product, {c.index, counts, job_roll, shop_roll, 70, record});
    // The expected line comes from the same function that row_words calls, so this checks which
    // width was chosen and not how the line is worded.
    EXPECT_EQ(w.detail, app::progress::product_line(c.product, c.width)) << c.index;
    EXPECT_EQ(w.repeat, c.repeat) << w.detail;
    EXPECT_TRUE(w.warnings.empty());
    EXPECT_EQ(w.edit_tip, "Type its name, roll width and pattern");
    EXPECT_EQ(w.change, "From the library") << "no floor on it";
  }
  // An unnamed carpet takes the roll's name in normal ink, with a line below saying that no
  // product is picked. Only an unnamed hard surface has its name muted.
  const product::RowWords plain =
      product::row_words(unnamed, {0, counts, job_roll, shop_roll, {}, record});
  EXPECT_EQ(plain.name, shared::roll_name(record, 0));
  EXPECT_EQ(plain.unpicked, "No product picked yet");
  EXPECT_FALSE(plain.name_muted);
}

TEST(ProductRowWords, SwatchColours) {
  // Every colour set here is different, so a result shows which source it was taken from.
  app::theme::Palette p;
  p.products = {{1, 2, 3, 255}, {4, 5, 6, 255}};
  p.room_fill = {7, 7, 7, 255};
  p.room_fill_hard = {9, 9, 9, 255};
  job::Product carpet;
  job::Product coloured = product_section_hard("Oak");
  coloured.color = "#112233";
  job::Product plain = product_section_hard("Ash");
  job::Layout stored;
  // The coloured plank at index 1 is the first hard surface, because the search passes over the
  // carpet at 0. The plain one at 2 therefore keeps its product fill although the record has a
  // hard-room colour.
  stored.products = {carpet, coloured, plain};
  const std::optional<job::Layout> record = stored;
  // Without a record there is no hard-room colour to look for, so even the coloured plank falls
  // back to its product fill.
  const std::optional<job::Layout> none;
  struct Case {
    const job::Product& product;
    std::size_t index;
    const std::optional<job::Layout>& record;
    app::theme::Rgba colour;
  };
  const Case cases[] = {
      {carpet, 0, record, p.products[0]},
      {carpet, 2, record, p.room_fill},         // past the palette's list
      {coloured, 1, record, p.room_fill_hard},  // the hard-room fill was made from it
      {plain, 2, record, app::theme::Palette::product_fill(p, 2)},
      {coloured, 1, none, app::theme::Palette::product_fill(p, 1)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(product::row_colour(p, c.product, c.index, c.record), c.colour) << c.index;
}

// The whole house with its carpet named Saxony and oak planks in the dining room.
struct ProductSection : ::testing::Test, test_samples::WindowFrames {
  // The planks are a member, so the test can work out their expected words from the same product
  // that the constructor puts into the job.
  job::Product oak = product_section_hard("Oak");
  ProductSection() {
    display_width = 1600;
    display_height = 1000;
    // If the sample can't be loaded the fixture goes on with an empty job instead of throwing in
    // the constructor.
    job::Job job = test_samples::sample_job("2026-06-22_whole-house").value_or(job::Job{});
    job::Layout record = job.layout.value_or(job::Layout{});
    job::Product carpet;
    carpet.name = "Saxony";
    carpet.roll = "12'0";
    oak.plank_width = "5";
    oak.plank_length = "48";
    oak.box_sf = "20";
    oak.pieces = 12;
    // The list is replaced, which fixes the indexes that the test relies on: the carpet is 0 and
    // the planks are 1.
    record.products = {carpet, oak};
    // The room takes its product by name, so this text has to match the planks' name. It gives
    // them a floor of their own, and with it a change link worded differently from the carpet's.
    job::RoomLayout dining = job::RoomLayout::make("DR");
    dining.product = "Oak";
    record.rooms.push_back(dining);
    job.layout = record;
    open_job(std::move(job), "/jobs/products.json");
  }
  // The words are worked out again from the editor's present state. The same roll can stand for
  // the job's and the shop's here, because the carpet has a width of its own and hard surfaces use
  // neither.
  product::RowWords words_of(const job::Product& product, std::size_t index) const {
    const product::FloorCounts counts = product::change_counts(*v->editor);
    const job::settings::Values values = v->editor->values();
    return product::row_words(product, {index, counts, values.roll, values.roll,
                                        values.hard_waste_tenths, v->editor->job.layout});
  }
};

TEST_F(ProductSection, EachProductShowsItsLinesAndItsLinksAskTheRightPanel) {
  ASSERT_TRUE(v && v->editor);
  frame();
  const product::RowWords carpet = words_of(v->editor->job.layout->products[0], 0);
  const product::RowWords hard = words_of(oak, 1);
  for (const product::RowWords* w : {&carpet, &hard}) {
    EXPECT_TRUE(find(ui::Role::Text, w->name)) << w->name;
    EXPECT_TRUE(find(ui::Role::Text, w->detail)) << w->detail;
    EXPECT_TRUE(find(ui::Role::Button, w->change)) << w->change;
  }
  // Only the start is compared, since the waste that follows depends on the settings in force.
  EXPECT_TRUE(hard.detail.starts_with("5\" x 48\" plank, straight, 20 SF and 12 pieces a carton"))
      << hard.detail;
  // The click below finds its link by these words, so it could land on the other row if both read
  // the same.
  EXPECT_NE(carpet.change, hard.change) << "the rows are told apart by their floors";
  EXPECT_FALSE(find(ui::Role::Text, "Carton size not set"));

  // Changing the planks opens the picker on hard surfaces to replace them.
  click(hard.change);
  // Index 1 is the planks' place in the list, and the picker's tab follows the kind of the product
  // to be replaced.
  EXPECT_EQ(v->picker_replace, 1u);
  EXPECT_EQ(v->picker_tab, job::ProductKind::boxed);
  EXPECT_FALSE(v->product_open);

  // Edit opens the product editor on the first row's product.
  v->picker_replace.reset();
  v->picker_tab.reset();
  frame();
  // Both rows give their Edit link the same label. The check on the form's index at the end shows
  // that the click went to the carpet's.
  const ui::Drawn* edit = find(ui::Role::Button, "Edit product");
  ASSERT_TRUE(edit);
  // The pointer is put just inside the link's corner and left there for two long frames before the
  // tip is read, as it has to rest on the link for the tip to show.
  move({edit->rect.min.x + 2.0f, edit->rect.min.y + 2.0f});
  frame(1.0f);
  frame(1.0f);
  EXPECT_EQ(tip_of("Edit product"), carpet.edit_tip);
  click("Edit product");
  EXPECT_TRUE(v->product_open);
  EXPECT_EQ(v->product_form.index, 0u);
}

}  // namespace
}  // namespace grimsell
