// The library page's product form in headless frames: the fields of each class in their order,
// the match section, typing committed when the field lets go (Escape keeping the typing), the
// focus asked by the page, and the swatch's picker written once per pick.
#include "grimsell/library/library_form.hpp"
#include "app/library.hpp"
#include "grimsell/library/library_fields.hpp"
#include "grimsell/shell/boxes_fixture_test.hpp"
#include "grimsell/ui/focus.hpp"

#include <imgui.h>

#include <set>

namespace grimsell::shell {
namespace {

using library::library_page::F;
using testing::escape_key;

struct LibraryFormFrames : boxtest::Boxes {
  LibraryFormFrames() {
    shell->library_file = root / "own" / "products.json";
    fs::create_directories(root / "own");
    job::Product carpet;
    carpet.name = "Berber";
    carpet.roll = "12'0";
    job::Product plank = job::Product::default_plank();
    plank.name = "Oak plank";
    shell->products = {carpet, plank};
    shell->open_library();
    shell->library_page.open = 0;
  }
  library::library_page::Page& page() { return shell->library_page; }
  bool written() const { return fs::exists(*shell->library_file); }
  job::Product saved() const {
    return app::library::load(*shell->library_file).library.products.at(0);
  }
  // The fields the last frame drew, top to bottom.
  std::vector<std::string> fields() const {
    std::vector<std::string> out;
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Field && d.label != "Find a product")  // the list's, not the form's
        out.push_back(d.label);
    return out;
  }
};

TEST_F(LibraryFormFrames, EachClassShowsItsFieldsInOrder) {
  settle();
  EXPECT_EQ(fields(), (std::vector<std::string>{"Name", "Manufacturer", "Style number",
                                                "Color name", "Swatch", "Roll width",
                                                "Width repeat", "Length repeat", "Thickness"}));
  EXPECT_TRUE(find("Carpet, cut from the roll."));
  EXPECT_TRUE(find("Match"));
  EXPECT_TRUE(find("Saved as you go. Jobs that picked it keep their own copy."));

  page().open = 1;
  settle();
  EXPECT_EQ(fields(),
            (std::vector<std::string>{"Name", "Manufacturer", "Style number", "Color name",
                                      "Swatch", "Plank width", "Plank length", "SF per carton",
                                      "Pieces per carton", "Waste %", "Thickness"}));
  EXPECT_TRUE(find("Hard surface, sold by the carton."));
  EXPECT_FALSE(find("Match"));
  EXPECT_EQ(tip_of("Delete"), "Delete it from the shop's list\u00A0(asks first)");
}

// The form scrolled to its foot, then another product's form opened: it shows from its top, its
// Name field in sight under the heading, as the first product's is again when it comes back.
TEST_F(LibraryFormFrames, AnotherProductsFormStartsAtItsTop) {
  display_height = 520;
  settle();
  // How far the Name field sits above the top of the form's scrolled area.
  const auto name_hidden = [this] {
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Field && d.label == "Name") return d.clip.min.y - d.rect.min.y;
    return -1000.0f;
  };
  for (const std::size_t next : {std::size_t{1}, std::size_t{0}}) {
    SCOPED_TRACE(::testing::Message() << "to product " << next);
    ASSERT_TRUE(scroll_area_to("card", 100000.0f));
    settle();
    ASSERT_GT(name_hidden(), 20.0f) << "the form scrolls";
    page().open = next;
    settle();
    EXPECT_LE(name_hidden(), 0.0f);
  }
}

TEST_F(LibraryFormFrames, AnUnpickedMatchSaysHowItIsTakenUntilOneIsPicked) {
  settle();
  EXPECT_TRUE(find("Not picked: plain carpet has no match."));
  shell->products[0].length_repeat = "20\"";
  settle();
  EXPECT_TRUE(find("Not picked: a length repeat with no match is taken as straight."));
  click("Straight");
  EXPECT_EQ(shell->products[0].match, job::Match::straight);
  EXPECT_EQ(page().note, "Saved to the library.");
  settle();
  EXPECT_FALSE(find("Not picked: a length repeat with no match is taken as straight."));
  EXPECT_TRUE(find("Saved to the library."));
}

TEST_F(LibraryFormFrames, TypingIsCommittedWhenTheFieldLetsGoAndEscapeKeepsIt) {
  settle();
  ASSERT_TRUE(type_over("Roll width", "13"));
  EXPECT_TRUE(page().edited.contains(F::Roll));
  EXPECT_EQ(shell->products[0].roll, "12'0");  // typing never changes the product
  press(ui::Key::Enter);
  frame();
  EXPECT_EQ(shell->products[0].roll, "13'0");
  EXPECT_EQ(page().texts[F::Roll], "13'0");
  EXPECT_EQ(saved().roll, "13'0");

  ASSERT_TRUE(type_over("Name", "Berber Plus"));
  press_key(escape_key);
  frame();
  EXPECT_EQ(shell->screen, Screen::Library);
  EXPECT_EQ(page().texts[F::Name], "Berber Plus");
  EXPECT_EQ(shell->products[0].name, "Berber Plus");
  EXPECT_EQ(saved().name, "Berber Plus");
}

TEST_F(LibraryFormFrames, ARefusedFieldShowsItsSentenceAndKeepsItsText) {
  settle();
  ASSERT_TRUE(type_over("Roll width", "31'0"));
  press(ui::Key::Enter);
  settle();
  EXPECT_TRUE(find("Rolls are at most 30'0 wide."));
  EXPECT_EQ(page().texts[F::Roll], "31'0");
  EXPECT_FALSE(written());
}

// The form's fields are the program's value fields: a text refused by Enter keeps the keyboard,
// so the next keys mend it there, and Tab goes on to the next field as drawn.
TEST_F(LibraryFormFrames, ARefusalByEnterKeepsTheKeyboardAndTabGoesOn) {
  settle();
  ASSERT_TRUE(type_over("Width repeat", "-3"));
  press(ui::Key::Enter);
  settle();
  EXPECT_TRUE(find("A length can't be less than 0."));
  EXPECT_EQ(page().texts[F::WidthRepeat], "-3");
  press(ui::Key::Home);
  press(ui::Key::Delete);
  frame();
  EXPECT_EQ(page().texts[F::WidthRepeat], "3") << "mended in the field still typed in";
  EXPECT_FALSE(find("A length can't be less than 0.")) << "typing takes the sentence away";
  press(ui::Key::Tab);
  settle();
  EXPECT_EQ(shell->products[0].width_repeat, "3\"");
  type("20");
  press(ui::Key::Tab);
  settle();
  EXPECT_EQ(shell->products[0].length_repeat, "20\"") << "Tab went on to Length repeat";
}

TEST_F(LibraryFormFrames, TheHintShowsWhileTheFieldIsEmptyOrTyped) {
  settle();
  EXPECT_FALSE(find("Like 12'0 or 13'6"));  // a roll width is there
  EXPECT_TRUE(find("Pick it, or type a code like #D8CBB1"));
  ASSERT_TRUE(type_over("Roll width", "13"));
  frame();
  EXPECT_TRUE(find("Like 12'0 or 13'6"));
}

// A hint wraps in its label's side of the row, 16 points clear of the field, as the label does.
TEST_F(LibraryFormFrames, AHintWrapsInItsLabelsSideOfTheRow) {
  display_width = 1000;
  settle();
  ASSERT_TRUE(type_over("Name", ""));
  frame();
  const ui::Drawn* hint = find(ui::Role::Text, "Style and color, as you'd say it");
  const ui::Drawn* field = find(ui::Role::Field, "Name");
  ASSERT_TRUE(hint && field);
  EXPECT_LE(hint->rect.min.x + hint->rect.size.x, field->rect.min.x - 16.0f);
}

// The form holds still as a field takes and lets go of the keyboard, its hint coming and going:
// Delete stays where the user aims for it, whatever the window's height (the form scrolling or
// not).
TEST_F(LibraryFormFrames, TheFormHoldsStillAsAFieldLetsGo) {
  std::optional<float> name_x;  // the same whether the form scrolls or fits: the bar's room kept
  for (const float height : {600.0f, 700.0f, 760.0f, 800.0f, 860.0f, 1000.0f}) {
    SCOPED_TRACE(height);
    display_height = height;
    settle();
    const ui::Drawn* name = find(ui::Role::Field, "Name");
    ASSERT_TRUE(name);
    if (!name_x) name_x = name->rect.min.x;
    EXPECT_EQ(name->rect.min.x, *name_x);
    const ui::Drawn* shut = find(ui::Role::Button, "Delete");
    ASSERT_TRUE(shut);
    const ui::Rect before = shut->rect;
    click("Name");
    settle();
    ASSERT_TRUE(find("Style and color, as you'd say it")) << "the hint shows while typed in";
    const ui::Drawn* typing = find(ui::Role::Button, "Delete");
    ASSERT_TRUE(typing);
    EXPECT_EQ(typing->rect, before);
    click("Match");  // the keyboard let go, the name as it was
    settle();
    ASSERT_FALSE(find("Style and color, as you'd say it"));
    const ui::Drawn* left = find(ui::Role::Button, "Delete");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->rect, before);
  }
}

TEST_F(LibraryFormFrames, TheAskedFocusSelectsTheWholeName) {
  settle();
  page().focus = F::Name;
  page().select_all = true;
  frame();
  EXPECT_FALSE(page().focus);
  EXPECT_FALSE(page().select_all);
  settle();
  ASSERT_TRUE(ImGui::GetIO().WantTextInput);
  type("Sisal");
  frame();
  EXPECT_EQ(page().texts[F::Name], "Sisal");
}

TEST_F(LibraryFormFrames, APickOfTheSwatchIsWrittenOnceWhenLetGo) {
  settle();
  click("Swatch color");
  settle();
  const ui::Drawn* picker = find(ui::Role::Field, "Swatch picker");
  ASSERT_TRUE(picker);
  const ui::Rect area = picker->rect;
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = {area.min.x + 10, area.min.y + 10};
  frame();
  io.MouseDown[ImGuiMouseButton_Left] = true;
  std::set<std::string> seen;
  for (int step = 1; step <= 4; ++step) {
    io.MousePos = {area.min.x + 10 + 15.0f * step, area.min.y + 10 + 12.0f * step};
    frame();
    seen.insert(page().texts[F::Color]);
    EXPECT_FALSE(written()) << step;
    EXPECT_FALSE(shell->products[0].color) << step;
  }
  EXPECT_GE(seen.size(), 2u);  // the field followed the drag
  io.MouseDown[ImGuiMouseButton_Left] = false;
  frame();
  const std::string picked = page().texts[F::Color];
  ASSERT_EQ(picked.size(), 7u);
  EXPECT_EQ(picked[0], '#');
  EXPECT_EQ(picked, [&] {
    std::string upper = picked;
    for (char& c : upper)
      if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return upper;
  }());
  EXPECT_EQ(shell->products[0].color, picked);
  ASSERT_TRUE(written());
  EXPECT_EQ(saved().color, picked);
  EXPECT_FALSE(page().edited.contains(F::Color));

  // Nothing more is written while the picker stays up, nor when it closes.
  fs::remove(*shell->library_file);
  settle();
  press_key(escape_key);
  settle();
  EXPECT_FALSE(find(ui::Role::Field, "Swatch picker"));
  EXPECT_EQ(shell->screen, Screen::Library);
  EXPECT_FALSE(written());
}

TEST_F(LibraryFormFrames, AnUnreadableLibraryTakesNoPickAndNoTyping) {
  shell->library_locked = true;
  settle();
  ASSERT_TRUE(type_over("Swatch", "#d8cbb1"));
  press(ui::Key::Enter);
  settle();
  EXPECT_EQ(page().texts[F::Color], "#d8cbb1");
  EXPECT_FALSE(shell->products[0].color);
  click("Straight");
  EXPECT_FALSE(shell->products[0].match);
  EXPECT_FALSE(written());
}

TEST_F(LibraryFormFrames, TheUseButtonTakesItsShortWordsWhenTheLongOnesDoNotFit) {
  struct Case {
    const char* name;
    library::library_page::UseWords words;
    float budget;  // pixels
    std::optional<std::string> reason;
    std::string label, tip;
  };
  const std::string long_words = "Use for the 3 rooms with no carpet";
  const Case cases[] = {
      {"the long words fit",
       {long_words, "Puts it on them", "Use it"},
       1000,
       {},
       long_words,
       "Puts it on them"},
      {"too long: the short words",
       {long_words, "Puts it on them", "Use it"},
       40,
       {},
       "Use it",
       "Puts it on them"},
      {"too long, shortened to the plain words: the tip says the long ones",
       {long_words, "Puts it on them", "Use in this job"},
       40,
       {},
       "Use in this job",
       long_words + ". Puts it on them"},
      {"the plain words are never shortened",
       {"Use in this job", "Adds it", "Use"},
       10,
       {},
       "Use in this job",
       "Adds it"},
      {"one wording only",
       {long_words, "Puts it on them", long_words},
       10,
       {},
       long_words,
       "Puts it on them"},
      {"off, with its reason",
       {"Use in this job", "Adds it", "Use"},
       1000,
       "Another product on this job already has the name \"Berber\".",
       "Use in this job",
       "Another product on this job already has the name \"Berber\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool clicked = false;
    draw = [&] {
      begin_corner_panel("use", 600, 200);
      const controls::Kit kit{shell->look, shell->look.light, ui::Zoom{}, &shell->installed};
      clicked |= library::library_page::use_button(kit, c.words, c.reason, c.budget);
      ImGui::End();
    };
    settle();
    const ui::Drawn* button = find(ui::Role::Button, c.label);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->state.disabled, c.reason.has_value());
    EXPECT_EQ(tip_of(c.label), c.tip);
    click(c.label);
    EXPECT_EQ(clicked, !c.reason);
  }
}

}  // namespace
}  // namespace grimsell::shell
