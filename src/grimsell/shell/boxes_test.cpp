// The shell's boxes drawn over the home screen with no window: the Trash note and the About box.
#include "grimsell/shell/boxes_fixture_test.hpp"
#include "grimsell/ui/modal.hpp"

namespace grimsell::shell {
namespace {

using boxtest::Boxes;
using testing::embedded;
using testing::enter_key;
using testing::escape_key;
using testing::pad_key;

// ---- The Trash note ---------------------------------------------------------------------------

const BinNote left_behind{"This folder's Trash is off or missing",
                          {"2026-11-02_smith.json", "2026-11-02_smith.sheet.jpg", "notes.txt"}};

TEST_F(Boxes, TheTrashNoteIsTheWindowLess72PointsWideWithin300To420) {
  struct Case {
    float display, inner;
  };
  // The window less 72 is held within 300 and 420: 1200 gives 1128, cut to 420; 360 gives 288,
  // raised to 300; and 450 gives 378, which is within the limits and stays.
  for (const Case c : {Case{1200, 420}, Case{360, 300}, Case{450, 378}}) {
    display_width = c.display;
    shell->bin_note = left_behind;
    settle();
    EXPECT_FLOAT_EQ(inner_width("bin note", ImGui::GetStyle().WindowPadding.x), c.inner)
        << c.display;
    // The note is dropped and a frame drawn without it, so the next width is measured on a newly
    // opened box.
    shell->bin_note.reset();
    frame();
  }
}

TEST_F(Boxes, TheTrashNoteListsEachFileOnItsOwnLineUnderItsHeading) {
  shell->bin_note = left_behind;
  settle();
  const ui::Drawn* heading = find(left_behind.heading);
  ASSERT_TRUE(heading);
  // This holds the bottom edge of the last text seen. Each file name must start below it and then
  // moves it down, so two names sharing a line, or names out of order, fail.
  float below = heading->rect.min.y + heading->rect.size.y;
  for (const std::string& name : left_behind.lines) {
    const ui::Drawn* line = find(name);
    ASSERT_TRUE(line) << name;
    EXPECT_GT(line->rect.min.y, below) << name;
    below = line->rect.min.y + line->rect.size.y;
  }
  EXPECT_GT(find("OK")->rect.min.y, below);
  // The gap before the key names is a no-break space, so an ordinary space here would not match.
  EXPECT_EQ(tip_of("OK"), "Close this\u00A0(Enter or Esc)");
  // The OK button is the look's 32 points tall.
  EXPECT_FLOAT_EQ(find("OK")->rect.size.y, 32);
}

TEST_F(Boxes, AFullyMovedDeleteShowsNoTrashNote) {
  // One file was moved and nothing was left over, so the maker of the note is expected to give
  // none, and the shell then has no box to draw.
  shell->bin_note = app::jobs::bin_note("Moved to the Trash.", app::jobs::Moved{{"/a/b.json"}}, {});
  settle();
  EXPECT_FALSE(find("bin note"));
  EXPECT_FALSE(find("OK"));
}

TEST_F(Boxes, TheTrashNoteClosesOnOkEnterEscapeOrAClickOutsideOnly) {
  struct Case {
    const char* name;
    std::function<void(Boxes&)> act;
    bool closes;
  };
  const Case cases[] = {
      {"OK", [](Boxes& b) { b.click("OK"); }, true},
      {"Enter", [](Boxes& b) { b.press_key(enter_key); }, true},
      {"keypad Enter", [](Boxes& b) { b.press_key(pad_key); }, true},
      {"Escape", [](Boxes& b) { b.press_key(escape_key); }, true},
      {"click outside",
       [](Boxes& b) {
         // A point near the window's left edge, well clear of the box.
         b.press_at({3, 790});
       },
       true},
      {"click on its heading", [](Boxes& b) { b.click(left_behind.heading); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->bin_note = left_behind;
    settle();
    c.act(*this);
    // The shell's state is checked straight after the act, and the drawing only after one more
    // frame, since the frame that takes the answer may still have drawn the box.
    EXPECT_EQ(!shell->bin_note, c.closes);
    frame();
    EXPECT_EQ(!find("bin note"), c.closes);
    // The heading case leaves the note up on purpose, so it is cleared here before the next case.
    shell->bin_note.reset();
    frame();
  }
}

// ---- The About box ----------------------------------------------------------------------------

constexpr float about_margin = 19;  // 20 points less the embedded edge stroke's width beyond 1

TEST_F(Boxes, TheAboutBoxSaysWhatTheProgramIsAndWhoMadeIt) {
  // A fixed date makes the year of the maker line known. Without it the box would take the year
  // from the clock.
  shell->today = "2031-05-04";
  shell->about_open = true;
  settle();
  for (const char* words :
       {"Vandrel Pro", "© 2031 Vandrel, LLC",
        "From a blank page to the work order, for flooring salespeople and estimators. Check "
        "every measurement and cut before it's ordered or installed.",
        "Built with open-source software and fonts, each used under its own license.",
        "Third-party licenses", "Close"})
    EXPECT_TRUE(find(words)) << words;
  bool version = false;
  // Only the start of the version line is compared, so what stands in the brackets may differ from
  // build to build.
  for (const ui::Drawn& d : drawn) version = version || d.label.starts_with("Version 1.0.0 (");
  EXPECT_TRUE(version);
  EXPECT_EQ(tip_of("Third-party licenses"),
            "Show the licenses of the free software inside Vandrel Pro");
  EXPECT_EQ(tip_of("Close"), "Close this\u00A0(Esc)");
  // The 440 points are the width inside the margins, so the box itself measures 440 + 2 * 19 =
  // 478.
  EXPECT_FLOAT_EQ(inner_width("about", about_margin), 440);
}

TEST_F(Boxes, TheLicencesWidenTheBoxAndItReopensWithThemHidden) {
  shell->about_open = true;
  settle();
  click("Third-party licenses");
  EXPECT_TRUE(shell->about_licenses);
  // The click changes only the flag. The wider box and the new button label need a further frame
  // to show.
  settle();
  EXPECT_FLOAT_EQ(inner_width("about", about_margin), 640);
  EXPECT_FALSE(find("Third-party licenses"));
  EXPECT_EQ(tip_of("Hide the licenses"), "Hide the list of licenses");
  click("Close");
  EXPECT_FALSE(shell->about_open);
  EXPECT_FALSE(shell->about_licenses);
  frame();
  EXPECT_FALSE(find("about"));

  // Opening sets just the one flag, so the narrow box seen here depends on Close having cleared
  // the licenses flag above.
  shell->about_open = true;
  settle();
  EXPECT_FLOAT_EQ(inner_width("about", about_margin), 440);
  EXPECT_TRUE(find("Third-party licenses"));
}

TEST_F(Boxes, EscapeOrAClickOutsideClosesTheAboutBoxAndAClickInsideDoesNot) {
  struct Case {
    const char* name;
    std::function<void(Boxes&)> act;
    bool closes;
  };
  const Case cases[] = {
      {"Escape", [](Boxes& b) { b.press_key(escape_key); }, true},
      {"click outside",
       [](Boxes& b) {
         b.press_at({3, 790});
       },
       true},
      {"click on its title",
       [](Boxes& b) {
         // The title is looked up inside the box, because a click on the same words on the home
         // screen would count as a click outside and close it.
         const ui::Drawn* title = b.in_box("about", "Vandrel Pro");
         ASSERT_TRUE(title);
         b.press_at({title->rect.min.x + title->rect.size.x / 2,
                     title->rect.min.y + title->rect.size.y / 2});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->about_open = true;
    // The licenses are shown from the start, so that the check below proves closing hides them.
    // Had the flag begun as false, that check would prove nothing.
    shell->about_licenses = true;
    settle();
    c.act(*this);
    EXPECT_EQ(!shell->about_open, c.closes);
    EXPECT_EQ(!shell->about_licenses, c.closes);
    shell->about_open = false;
    frame();
  }
}

TEST_F(Boxes, TheIconsAreMadeOnceAndSitBesideTheTitle) {
  shell->about_open = true;
  settle();
  ASSERT_TRUE(shell->about_icons);
  EXPECT_EQ(made, (std::vector<std::string>{"icon-small", "icon-full"}));
  EXPECT_EQ(shell->about_icons->first.width, 64u);
  EXPECT_EQ(shell->about_icons->second.width, 256u);
  ASSERT_TRUE(in_box("about", "Vandrel Pro"));
  // Kept for the last check, which compares it with the title's place once the icons are gone.
  // Both openings are 440 points wide, so the box's left edge is the same.
  const float with_icon = in_box("about", "Vandrel Pro")->rect.min.x;
  click("Close");
  shell->about_open = true;
  settle();
  // Still the two from the first opening: the kept pair is used again.
  EXPECT_EQ(made.size(), 2u);

  // Without icons the title starts at the box's margin, and the icons are tried again next frame.
  shell->about_icons.reset();
  // A texture maker that notes each request and then fails it.
  shell->make_texture = [this](std::string_view name, const app::image::Image&) {
    made.emplace_back(name);
    return std::optional<ui::Texture>();
  };
  settle();
  EXPECT_FALSE(shell->about_icons);
  // Two were made before, and each of settle's two frames asks for both icons again: 2 + 2 * 2 =
  // 6. The second icon is asked for even though the first has failed.
  EXPECT_EQ(made.size(), 6u);
  const ui::Drawn* box = find("about");
  ASSERT_TRUE(box);
  ASSERT_TRUE(in_box("about", "Vandrel Pro"));
  EXPECT_FLOAT_EQ(in_box("about", "Vandrel Pro")->rect.min.x, box->rect.min.x + about_margin);
  // With the icon, the title moves right by the icon's 64 points and a gap of 12, so it starts 19
  // + 64 + 12 = 95 points from the box's edge.
  EXPECT_FLOAT_EQ(with_icon, box->rect.min.x + about_margin + 64 + 12);
}

// The colour of the text drawn inside a rectangle: the vertices there that aren't the box's fill.
std::vector<ImU32> colours_in(const ui::Rect& r, ImU32 fill) {
  // Each colour is listed once, and the list stays empty if nothing but the fill is there, so text
  // that wasn't drawn can't pass for text in the right colour.
  std::vector<ImU32> out;
  // ImGui's draw data describes the last rendered frame and holds only until the next one begins,
  // so this must be called between frames.
  const ImDrawData* data = ImGui::GetDrawData();
  for (int l = 0; l < data->CmdListsCount; ++l)
    for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
      if (v.pos.x > r.min.x && v.pos.x < r.min.x + r.size.x && v.pos.y > r.min.y &&
          v.pos.y < r.min.y + r.size.y && v.col != fill &&
          std::find(out.begin(), out.end(), v.col) == out.end())
        out.push_back(v.col);
  return out;
}

TEST_F(Boxes, InTheDarkThemeTheTitleAndMakerLineUseTheDarkInk) {
  for (const bool light : {true, false}) {
    SCOPED_TRACE(light ? "light" : "dark");
    ui::use_theme(shell->installed, light);
    // The expected colours come from the embedded look and not from the shell, so a shell that
    // kept the other theme's palette would fail.
    const app::theme::Palette& p = light ? embedded().light : embedded().dark;
    shell->today = "2031-05-04";
    shell->about_open = true;
    settle();
    for (const char* words : {"Vandrel Pro", "© 2031 Vandrel, LLC"}) {
      const ui::Drawn* d = in_box("about", words);
      ASSERT_TRUE(d) << words;
      // The list must be exactly the ink. A single vertex in a second colour inside the words
      // fails it too.
      EXPECT_EQ(colours_in(d->rect, ui::colour_u32(p.panel)),
                std::vector<ImU32>{ui::colour_u32(p.ink)})
          << words;
    }
    // The box is closed and a frame drawn before the theme changes, so the dark pass opens its own
    // box.
    shell->about_open = false;
    frame();
  }
}

}  // namespace
}  // namespace grimsell::shell
