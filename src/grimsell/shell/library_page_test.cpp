// The product library page as the shell drives it, with the page's drawing a stand-in: each
// action the drawing can report carried out from a table, and the frame's Escape rules, the
// form's texts kept in step with the product shown, the top bar and the delete box.
#include "app/library.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/shell/boxes_fixture_test.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

namespace grimsell::shell {
namespace {

using testing::escape_key;
using Kind = library::LibraryAct::Kind;
using library::library_page::F;

// Checks what the shell does with the page's actions and frames, starting from three products:
// carpet, plank, carpet. The table tests pass an action straight to lib_act(), while the others
// set the page's state, draw frames, press keys and look at what was drawn. A job waiting behind
// the page sits in shell->parked, and going back moves it to shell->viewer, so where a test finds
// the job shows whether the shell left the page. names() gives the list in memory and saved() the
// list on disk, both as labels, so the two can be compared.
struct Library : boxtest::Boxes {
  Library() {
    shell->library_file = root / "own" / "products.json";
    fs::create_directories(root / "own");
    shell->products = {named("Berber", false), named("Oak plank", true), named("Saxony", false)};
  }
  // A boxed product gets no roll width and a carpet gets 12'0, so the kind and the roll agree.
  static job::Product named(std::string name, bool hard) {
    job::Product p;
    p.name = std::move(name);
    p.kind = hard ? job::ProductKind::boxed : job::ProductKind::roll;
    p.roll = hard ? std::nullopt : std::optional<std::string>("12'0");
    return p;
  }
  // The window has no editor, so the page makes no offer for it. That is enough for tests that
  // need just a title and a way back.
  Viewer& park() {
    shell->parked = std::make_unique<Viewer>();
    shell->parked->top.title = "Smith";
    shell->parked->asked_rooms = {"Hall", "Den"};
    return *shell->parked;
  }
  // Parked on a job it can edit, the main-floor sample (Living, Dining, Den and Coat, no
  // products yet), asking a product for two of its rooms.
  Viewer& park_job() {
    Viewer& v = park();
    v.editor = std::make_unique<plan::Editor>(test_samples::sample_editor("2026-10-02_main-floor"));
    // Replaces the rooms set by park() with two that the sample plan has, so that a product can be
    // given to them.
    v.asked_rooms = {"Dining", "Den"};
    return v;
  }
  // The products of the job window back on the screen, by name.
  std::vector<std::string> job_products() const {
    // Stays empty when there is no window, editor or layout, so an empty result doesn't tell these
    // apart from a layout without products.
    std::vector<std::string> out;
    if (shell->viewer && shell->viewer->editor && shell->viewer->editor->job.layout)
      for (const job::Product& p : shell->viewer->editor->job.layout->products)
        out.emplace_back(p.named().value_or(""));
    return out;
  }
  // The product the room's entry names in that job.
  std::optional<std::string> job_room(std::string_view room) const {
    // Dereferences the viewer and its editor unchecked, so a test asserts the viewer first. The
    // result is nullopt both for a room without an entry and for an entry that names no product.
    const auto& layout = shell->viewer->editor->job.layout;
    const job::RoomLayout* entry = layout ? layout->room(room) : nullptr;
    return entry ? entry->product : std::nullopt;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const job::Product& p : shell->products) out.push_back(app::library::label(p));
    return out;
  }
  // The products as the library file now holds them.
  std::vector<std::string> saved() const {
    std::vector<std::string> out;
    for (const job::Product& p : app::library::load(*shell->library_file).library.products)
      out.push_back(app::library::label(p));
    return out;
  }
};

TEST_F(Library, EachActionIsCarriedOutAsTheTableSays) {
  const std::vector<job::Product> starters = app::library::starters();
  // The first boxed Starter is wanted because copying it from the carpet tab has to switch the
  // tab.
  std::size_t hard_starter = 0;
  while (!starters[hard_starter].is_boxed()) ++hard_starter;
  // Worked out from the three products as they are now. It holds for the later case too, as the
  // loop puts the same three back before each one.
  const std::string copy_name =
      app::library::copy_name(app::library::Library{shell->products}, starters[hard_starter]);

  // An action with the state it starts from and the result it must leave. `before` may be null,
  // for a case that starts from the page as just opened.
  struct Case {
    const char* name;
    std::function<void(Library&)> before;
    library::LibraryAct act;
    std::function<void(Library&)> check;
  };
  const std::vector<std::string> three = {"Berber", "Oak plank", "Saxony"};
  const Case cases[] = {
      {"a tab closes the form, the Starter and the delete box",
       [](Library& t) {
         auto& page = t.shell->library_page;
         page.open = 0;
         page.starter = 2;
         page.asking = 0;
         page.problems[F::Roll] = "A roll is 2'3 to 30'0.";
         // Filled by hand, as no frame runs here to fill it, so that the check can see it emptied.
         page.held = std::pair{std::size_t{0}, t.shell->products[0]};
       },
       library::LibraryAct{Kind::Tab, 0, true},
       [](Library& t) {
         const auto& page = t.shell->library_page;
         EXPECT_TRUE(page.hard_surface);
         EXPECT_FALSE(page.open || page.starter || page.asking || page.held);
         EXPECT_TRUE(page.problems.empty());
       }},
      {"adding on the hard-surface tab opens a plank with its name focused",
       [](Library& t) { t.shell->library_page.hard_surface = true; },
       library::LibraryAct{Kind::Add},
       [&](Library& t) {
         const auto& page = t.shell->library_page;
         // Asserted, as the next line indexes the fourth product. The new one goes to the end of
         // the three, at index 3.
         ASSERT_EQ(t.shell->products.size(), 4u);
         EXPECT_TRUE(t.shell->products[3].is_boxed());
         EXPECT_EQ(page.open, 3u);
         EXPECT_EQ(page.focus, F::Name);
         EXPECT_EQ(page.note, "Added to the library. Type its name.");
         EXPECT_EQ(t.saved().size(), 4u);
       }},
      {"nothing is added to a library that can't be written",
       [](Library& t) { t.shell->library_locked = true; }, library::LibraryAct{Kind::Add},
       [&](Library& t) {
         EXPECT_EQ(t.names(), three);
         EXPECT_FALSE(t.shell->library_page.note);
         // The loop removed the file before the case, so its absence shows that the locked library
         // was left before any write.
         EXPECT_FALSE(fs::exists(*t.shell->library_file));
       }},
      {"opening a product closes the Starter and the delete box",
       [](Library& t) {
         t.shell->library_page.starter = 1;
         t.shell->library_page.asking = 0;
       },
       library::LibraryAct{Kind::OpenProduct, 2},
       [](Library& t) {
         const auto& page = t.shell->library_page;
         EXPECT_EQ(page.open, 2u);
         EXPECT_FALSE(page.starter || page.asking);
       }},
      {"a new pattern match is saved", [](Library& t) { t.shell->library_page.open = 0; },
       library::LibraryAct{Kind::SetMatch, 0, false, job::Match::half_drop},
       [](Library& t) {
         // The action changes the product that is open; its own index plays no part.
         EXPECT_EQ(t.shell->products[0].match, job::Match::half_drop);
         EXPECT_EQ(t.shell->library_page.note, "Saved to the library.");
       }},
      {"the same pattern match writes nothing",
       [](Library& t) {
         t.shell->library_page.open = 0;
         // Given the same match as the action, so lib_act() returns before the write and the note
         // stays unset.
         t.shell->products[0].match = job::Match::straight;
       },
       library::LibraryAct{Kind::SetMatch, 0, false, job::Match::straight},
       [](Library& t) { EXPECT_FALSE(t.shell->library_page.note); }},
      {"a duplicate opens right after its original",
       [](Library& t) { t.shell->library_page.open = 0; }, library::LibraryAct{Kind::Duplicate},
       [](Library& t) {
         // The copy goes in at index 1 and moves the later products down by one. The page then
         // opens the index that duplicate() returned, so the form shows the copy and not the
         // original at 0.
         EXPECT_EQ(t.names(),
                   (std::vector<std::string>{"Berber", "Berber (copy)", "Oak plank", "Saxony"}));
         EXPECT_EQ(t.shell->library_page.open, 1u);
         EXPECT_EQ(t.shell->library_page.note, "Copied. Jobs aren't changed.");
       }},
      {"asking to delete opens the box", nullptr, library::LibraryAct{Kind::AskDelete, 1},
       [](Library& t) { EXPECT_EQ(t.shell->library_page.asking, 1u); }},
      {"deleting the open product closes the form",
       [](Library& t) {
         auto& page = t.shell->library_page;
         page.open = 1;
         page.asking = 1;
         // Delete drops the typed fields and doesn't commit them. A mark left in the set would be
         // picked up by the next lib_commit_all() and put into whichever product is open then.
         page.edited = {F::Name};
       },
       library::LibraryAct{Kind::Delete, 1},
       [](Library& t) {
         const auto& page = t.shell->library_page;
         EXPECT_EQ(t.names(), (std::vector<std::string>{"Berber", "Saxony"}));
         EXPECT_EQ(t.saved(), (std::vector<std::string>{"Berber", "Saxony"}));
         EXPECT_FALSE(page.open || page.asking);
         EXPECT_TRUE(page.edited.empty());
         EXPECT_EQ(page.note, "Deleted from the library. Jobs that use it keep their copy.");
       }},
      {"deleting past the list does nothing and says nothing",
       [](Library& t) { t.shell->library_page.asking = 7; }, library::LibraryAct{Kind::Delete, 7},
       [&](Library& t) {
         EXPECT_EQ(t.names(), three);
         // The lookup fails for index 7 and the action returns before it changes anything, the
         // delete question included.
         EXPECT_EQ(t.shell->library_page.asking, 7u);
         EXPECT_FALSE(t.shell->library_page.note);
       }},
      {"keeping it closes the box", [](Library& t) { t.shell->library_page.asking = 0; },
       library::LibraryAct{Kind::CancelDelete},
       [&](Library& t) {
         EXPECT_FALSE(t.shell->library_page.asking);
         EXPECT_EQ(t.names(), three);
       }},
      {"a product used in the parked job goes back to it", [](Library& t) { t.park_job(); },
       library::LibraryAct{Kind::UseInJob, 2},
       [](Library& t) {
         // With no product open in the form, the action's index 2 decides, which is Saxony. Were
         // one open, the form's product would be taken instead.
         EXPECT_EQ(t.shell->screen, Screen::Job);
         ASSERT_TRUE(t.shell->viewer);
         // A job with no products yet: the product goes to every room, none named apart.
         EXPECT_EQ(t.job_products(), (std::vector<std::string>{"Saxony"}));
         EXPECT_TRUE(t.shell->viewer->editor->job.layout->rooms.empty());
         EXPECT_EQ(t.shell->viewer->editor->undo_steps.back().name, "Saxony from the library");
       }},
      {"the job gets the product as typed in the form",
       [](Library& t) {
         t.park_job();
         auto& page = t.shell->library_page;
         page.open = 0;
         // Typed but not yet committed. UseInJob commits the typed fields before it looks the
         // product up, so the job gets the new name, with its blanks trimmed, and the library
         // keeps it too.
         page.texts[F::Name] = "  Berber Plus ";
         page.edited = {F::Name};
       },
       library::LibraryAct{Kind::UseInJob, 0},
       [](Library& t) {
         ASSERT_TRUE(t.shell->viewer);
         EXPECT_EQ(t.job_products(), (std::vector<std::string>{"Berber Plus"}));
         EXPECT_EQ(t.shell->products[0].name, "Berber Plus");
       }},
      {"with no parked job nothing is handed over", nullptr, library::LibraryAct{Kind::UseInJob, 0},
       [](Library& t) { EXPECT_EQ(t.shell->screen, Screen::Library); }},
      {"an index past the list hands nothing over", [](Library& t) { t.park_job(); },
       library::LibraryAct{Kind::UseInJob, 3},
       [](Library& t) {
         EXPECT_EQ(t.shell->screen, Screen::Library);
         // Read through `parked`, since a hand-over without a product returns before back_to_job()
         // and the job stays behind the page.
         EXPECT_FALSE(t.shell->parked->editor->job.layout);
         EXPECT_TRUE(t.shell->parked->editor->undo_steps.empty());
       }},
      {"a product for the rooms takes the rooms the job asked about",
       [](Library& t) { t.park_job(); }, library::LibraryAct{Kind::UseForRooms, 0},
       [](Library& t) {
         ASSERT_TRUE(t.shell->viewer);
         // The other rooms keep the job's plain carpet as its first product.
         EXPECT_EQ(t.job_products(), (std::vector<std::string>{"", "Berber"}));
         EXPECT_EQ(t.job_room("Dining"), "Berber");
         EXPECT_EQ(t.job_room("Den"), "Berber");
         // Living wasn't among the rooms asked about, so the job has no product named for it.
         EXPECT_EQ(t.job_room("Living"), std::nullopt);
         // The rooms are taken out of the window before the product is used, so the request is
         // served once.
         EXPECT_TRUE(t.shell->viewer->asked_rooms.empty());
       }},
      {"opening a Starter closes the open product",
       [](Library& t) { t.shell->library_page.open = 0; },
       library::LibraryAct{Kind::OpenStarter, 4},
       [](Library& t) {
         EXPECT_EQ(t.shell->library_page.starter, 4u);
         EXPECT_FALSE(t.shell->library_page.open);
       }},
      {"a Starter used in the job is a copy of it", [](Library& t) { t.park_job(); },
       library::LibraryAct{Kind::UseStarterForRooms, 1},
       [&](Library& t) {
         ASSERT_TRUE(t.shell->viewer);
         const auto& layout = t.shell->viewer->editor->job.layout;
         ASSERT_TRUE(layout);
         ASSERT_EQ(layout->products.size(), 2u);
         // Compares the whole product, not just its name: the job's copy has to match the Starter
         // in every compared value. It comes second, after the plain carpet that the other rooms
         // keep.
         EXPECT_EQ(layout->products[1], starters[1]);
         const auto name = starters[1].named();
         ASSERT_TRUE(name);
         EXPECT_EQ(t.job_room("Dining"), std::string(*name));
         EXPECT_EQ(t.job_room("Den"), std::string(*name));
       }},
      {"copying a hard-surface Starter from the carpet tab switches the tab", nullptr,
       library::LibraryAct{Kind::CopyStarter, hard_starter},
       [&](Library& t) {
         const auto& page = t.shell->library_page;
         // The page was opened afresh on the carpet side. The action sets the tab from the
         // Starter's kind, so that the list shows the tab the copy belongs to.
         EXPECT_TRUE(page.hard_surface);
         ASSERT_EQ(t.shell->products.size(), 4u);
         EXPECT_EQ(t.shell->products[3].name, copy_name);
         EXPECT_EQ(page.open, 3u);
         EXPECT_EQ(page.focus, F::Name);
         EXPECT_TRUE(page.select_all);
         EXPECT_EQ(page.note, "Copied to your products. Type its name to make it yours.");
       }},
      {"a Starter past the list isn't copied", nullptr,
       library::LibraryAct{Kind::CopyStarter, starters.size()},
       [&](Library& t) {
         // starters.size() is the first index past the Starters. The lookup gives nothing, and the
         // action returns before it commits, copies or switches the tab.
         EXPECT_EQ(t.names(), three);
         EXPECT_FALSE(t.shell->library_page.hard_surface);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->products = {named("Berber", false), named("Oak plank", true), named("Saxony", false)};
    shell->library_locked = false;
    shell->viewer.reset();
    shell->parked.reset();
    fs::remove(*shell->library_file);
    // Puts in a fresh Page and the Library screen, so it has to run before `before`, whose
    // settings it would wipe out.
    shell->open_library();
    if (c.before) c.before(*this);
    shell->lib_act(c.act);
    c.check(*this);
  }
}

// A product added, duplicated or copied from a Starter opens in place of the Starter view, which
// doesn't come back when that product is deleted.
TEST_F(Library, AddDuplicateAndCopyCloseTheStarterView) {
  struct Case {
    const char* name;
    std::optional<std::size_t> open;  // the product open before, besides Starter 1
    library::LibraryAct act;
  };
  const Case cases[] = {
      {"add", std::nullopt, library::LibraryAct{Kind::Add}},
      {"duplicate", 0, library::LibraryAct{Kind::Duplicate}},
      {"copy the Starter shown", std::nullopt, library::LibraryAct{Kind::CopyStarter, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->products = {named("Berber", false), named("Oak plank", true), named("Saxony", false)};
    shell->open_library();
    library::library_page::Page& page = shell->library_page;
    // The Starter is set beside an open product on purpose. The form is drawn in preference to the
    // Starter view, so a Starter left behind would stay hidden until the product is deleted.
    page.starter = 1;
    page.open = c.open;
    shell->lib_act(c.act);
    ASSERT_TRUE(page.open);
    EXPECT_FALSE(page.starter);
    // Delete goes by the action's index and not by the product open in the form, so the open index
    // is passed along.
    shell->lib_act(library::LibraryAct{Kind::Delete, *page.open});
    EXPECT_FALSE(page.open || page.starter) << "no side panel";
  }
}

TEST_F(Library, EscapeLeavesThePageUnlessTheDeleteBoxOrAFieldHasIt) {
  shell->open_library();
  settle();
  // The delete box up: Escape closes it only.
  shell->library_page.asking = 0;
  settle();
  // Makes sure the box is up, so that the Escape below really meets it.
  ASSERT_TRUE(find("library delete"));
  press_key(escape_key);
  EXPECT_EQ(shell->screen, Screen::Library);
  EXPECT_FALSE(shell->library_page.asking);

  // Typing in the form's name field: Escape is the field's.
  shell->library_page.open = 0;
  shell->library_page.focus = F::Name;
  settle();
  settle();
  // Shows that the name field holds the keyboard. Without it the next check could pass for another
  // reason.
  ASSERT_TRUE(ImGui::GetIO().WantTextInput);
  press_key(escape_key);
  EXPECT_EQ(shell->screen, Screen::Library);

  // Nothing has the keys: Escape goes back to the jobs.
  ui::release_focus();
  settle();
  press_key(escape_key);
  // With no job parked, leaving the page ends at the home list.
  EXPECT_EQ(shell->screen, Screen::Home);
}

// The delete box's words wrap in 400 points inside a margin of 20 less what the rows' border
// takes beyond a point, at either border width.
TEST_F(Library, TheDeleteBoxIs400WideInsideTheRowsMargin) {
  // Long enough that the heading can't fit on one line of the box.
  shell->products[0].name = "Brightwater Carpets Avondale Lattice in Pewter Trellis";
  shell->open_library();
  shell->library_page.asking = 0;
  for (const std::uint8_t rule : {std::uint8_t{1}, std::uint8_t{4}}) {
    SCOPED_TRACE(rule);
    // Set in both palettes, so the result doesn't depend on which one is shown.
    shell->look.light.stroke_rule = shell->look.dark.stroke_rule = rule;
    settle();
    // A border of 1 takes nothing and leaves 20; a border of 4 takes 3 and leaves 17. The inside
    // stays 400 wide either way.
    const float margin = 20.0f - static_cast<float>(rule - 1);
    EXPECT_FLOAT_EQ(inner_width("library delete", margin), 400.0f);
    const ui::Drawn* box = find("library delete");
    const ui::Drawn* heading =
        in_box("library delete", "Delete Brightwater Carpets Avondale Lattice in Pewter Trellis?");
    ASSERT_TRUE(box && heading);
    EXPECT_FLOAT_EQ(heading->rect.min.x - box->rect.min.x, margin);
    EXPECT_FLOAT_EQ(heading->rect.min.y - box->rect.min.y, margin);
  }
}

TEST_F(Library, TheFormFollowsAChangeFromElsewhereButKeepsWhatIsBeingTyped) {
  shell->open_library();
  shell->library_page.open = 0;
  // The page was just opened and holds no product yet, so this first frame fills the texts. A
  // value that isn't set, like the color, becomes an empty text.
  frame();
  EXPECT_EQ(shell->library_page.texts[F::Name], "Berber");
  EXPECT_EQ(shell->library_page.texts[F::Roll], "12'0");
  EXPECT_EQ(shell->library_page.texts[F::Color], "");

  shell->library_page.texts[F::Name] = "Berb";
  // The mark is what protects the typing. The changed product no longer equals the one held, so
  // the frame refills each field that isn't marked: the roll becomes 15'0 while the name stays
  // Berb.
  shell->library_page.edited.insert(F::Name);
  shell->products[0].roll = "15'0";
  shell->products[0].name = "Berber II";
  frame();
  EXPECT_EQ(shell->library_page.texts[F::Roll], "15'0");
  EXPECT_EQ(shell->library_page.texts[F::Name], "Berb");

  // The product went: the form closes.
  shell->products.clear();
  // Index 0 is now past the empty list. The frame drops it before it reads the product for the
  // form.
  frame();
  EXPECT_FALSE(shell->library_page.open);
}

TEST_F(Library, TheTopBarGoesBackToTheJobOrToTheJobs) {
  shell->open_library();
  settle();
  EXPECT_EQ(tip_of("Jobs"), "Go back to the list of jobs\u00A0(Esc)");
  ASSERT_TRUE(ui::window_rect("library top"));
  // The height is two space_4 margins and one large control, scaled by the zoom, which comes to 72
  // here.
  EXPECT_FLOAT_EQ(ui::window_rect("library top")->size.y, 72);
  park();
  settle();
  EXPECT_EQ(tip_of("Back to the job"), "Go back to Smith\u00A0(Esc)");
  click("Back to the job");
  // lib_leave() notes whether a job was parked before it moves the window back. With one it stays
  // on the job and doesn't go on to the home list.
  EXPECT_EQ(shell->screen, Screen::Job);
}

// The way back is the controls kit's back link, as tall as the bar's large controls, and the
// keyboard alone reaches and presses it: an arrow in the bar gives it the ring, the first Escape
// lets go of the ring and leaves the page where it is, Space presses the link.
TEST_F(Library, TheBackLinkIsTheKitsAndTheKeyboardReachesIt) {
  shell->open_library();
  settle();
  const ui::Drawn* back = find(ui::Role::Button, "Jobs");
  ASSERT_NE(back, nullptr);
  EXPECT_FLOAT_EQ(back->rect.size.y, testing::embedded().control_h_lg);
  // The bar's row is centred on it.
  const auto middle = [](const ui::Drawn& d) { return d.rect.min.y + d.rect.size.y / 2; };
  for (const char* other : {"Find a product", "Add carpet"}) {
    const ui::Drawn* d = find(other);
    ASSERT_NE(d, nullptr) << other;
    EXPECT_NEAR(middle(*d), middle(*back), 1.0f) << other;
  }

  // The arrows in the bar bring the ring to the link; Space presses it.
  const std::optional<ui::Rect> bar = ui::window_rect("library top");
  ASSERT_TRUE(bar);
  // A spot 60% along the bar and 4 below its top edge, clear of the controls, so that the press
  // starts the arrows in this bar without pressing anything.
  const ui::Vec empty{bar->min.x + bar->size.x * 0.6f, bar->min.y + 4};
  press_at(empty);
  press(ui::Key::Down);
  settle();
  ASSERT_TRUE(ui::keyboard_shown());
  press(ui::Key::Left);
  settle();
  ASSERT_TRUE(find(ui::Role::Button, "Jobs")->state.focused);
  press(ui::Key::Space);
  settle();
  EXPECT_EQ(shell->screen, Screen::Home);

  // With a control holding the keyboard, the first Escape lets go of it, the second leaves.
  shell->open_library();
  settle();
  press_at(empty);
  press(ui::Key::Down);
  settle();
  ASSERT_TRUE(ui::keyboard_shown());
  // While a control holds the keyboard the page doesn't take Escape for itself, so this press ends
  // at the ring.
  press_key(escape_key);
  settle();
  EXPECT_FALSE(ui::keyboard_shown());
  EXPECT_EQ(shell->screen, Screen::Library);
  press_key(escape_key);
  settle();
  EXPECT_EQ(shell->screen, Screen::Home);
}

TEST_F(Library, TheDeleteBoxClosedFromOutsideKeepsTheProduct) {
  shell->open_library();
  shell->library_page.asking = 2;
  settle();
  ASSERT_TRUE(find("Delete Saxony?"));  // the box names the product
  // Outside the box. The frame sees the box dismissed and reports CancelDelete, which is carried
  // out at the end of that same frame.
  press_at({3, 790});
  EXPECT_FALSE(shell->library_page.asking);
  EXPECT_EQ(names(), (std::vector<std::string>{"Berber", "Oak plank", "Saxony"}));

  // Asks again for the same product. Cancelling has to close the toolkit's popup as well as clear
  // the question, so that the box can come up a second time.
  shell->library_page.asking = 2;
  settle();
  click("Delete it");

  EXPECT_EQ(names(), (std::vector<std::string>{"Berber", "Oak plank"}));
}

TEST_F(Library, AnActionReportedInTheFrameIsCarriedOutAfterTheCommitItAsked) {
  shell->open_library();
  shell->library_page.open = 0;
  shell->library_page.edited = {F::Name};
  // The order matters, as lib_commit() writes into whichever product is open. With the action
  // first, product 2 would be open by then and would take the name meant for product 0.
  shell->library_page.pending = F::Name;
  shell->library_act = library::LibraryAct{Kind::OpenProduct, 2};
  frame();
  // Both are emptied as they are taken, so the next frame doesn't carry them out again.
  EXPECT_FALSE(shell->library_act);
  EXPECT_FALSE(shell->library_page.pending);
  EXPECT_EQ(shell->library_page.open, 2u);
}

}  // namespace
}  // namespace grimsell::shell
