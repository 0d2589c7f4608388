// The application object opening jobs, reading the shop's files and entering and leaving the
// product library page: a shell in a toolkit context with no window, over a fake window and a
// temporary jobs folder.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "app/recover.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

namespace grimsell::shell {
namespace {

using testing::Line;
using testing::line_of;
using testing::missing_products;

// A drawn room, 10'0 square: it solves with any settings.
constexpr std::string_view den_job =
    R"({"format": 6, "case": "2026-01-01_ames", "turn": 0, "customer": {"last_name": "Ames"},)"
    R"( "sections": [], "drawn": [{"id": "Den", "name": "Den", "measured_by": "Dana",)"
    R"( "corners": [["0'0", "0'0"],)"
    R"( ["10'0", "0'0"], ["10'0", "10'0"], ["0'0", "10'0"]]}]})";

// Words one expected finding as the opening job words it, with the same index in the R and P
// names: finding(0) speaks of R0 and "P0". The text has to match the checks' wording exactly,
// since whole messages are compared.
std::string finding(int i) {
  return fmt::format("R{}: the job has no product named \"P{}\": it takes the job's first product.",
                     i, i);
}

// A shell on the home screen over a temporary jobs folder, drawing no frames.
struct ShellOpen : testing::ShellFixture {
  // The shell is made here, before a test body writes its files, so its rows start empty even in
  // tests that put a job on disk straight away.
  ShellOpen() : ShellFixture("open") { make_shell(); }

  // Writes straight to disk without telling the shell, so the shell's rows don't change until
  // something makes it list the jobs again.
  fs::path job(const std::string& name, std::string_view text) {
    const auto p = jobs() / name;
    write(p, text);
    return p;
  }
};

// ---- Opening a job ------------------------------------------------------------------------

TEST_F(ShellOpen, AFileThatWontOpenLeavesTheScreenAndTheHomeLine) {
  // All three are set away from their resting values so that a failed opening shows what it keeps.
  // The message survives, while the two one-time flags are used up even though no window was made;
  // left set, they would act on the next job opened.
  shell->message = "Earlier note.";
  shell->keep_note = true;
  shell->open_on_quote = true;
  const auto got = shell->open_as(jobs() / "gone.json", std::nullopt, false);
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(got.error(), "The file isn't there any more.");
  EXPECT_EQ(shell->screen, Screen::Home);
  EXPECT_EQ(shell->viewer, nullptr);
  EXPECT_EQ(shell->message, "Earlier note.");
  EXPECT_FALSE(shell->keep_note);
  EXPECT_FALSE(shell->open_on_quote);
}

TEST_F(ShellOpen, TheHomeLineAndTheChecksMakeTheWindowsFirstMessage) {
  // The message names at most three findings and counts the rest: with four entries it gives
  // findings 0 to 2, then 4 - 3 = 1 as "And 1 more."
  const std::string three =
      fmt::format("This job file needs fixing: {} {} {}", finding(0), finding(1), finding(2));
  // The cases cross the number of findings with whether the home line is kept. A kept note goes
  // before the findings; with keep false it is dropped. The flag in the wanted line is true where
  // there are findings and false for a note alone, and no wanted line means the window opens
  // without a message.
  const struct {
    int entries;
    bool keep;
    std::optional<std::string> note;
    std::optional<Line> want;
  } cases[] = {
      {4, true, "1 other file skipped: one at a time.",
       Line{"1 other file skipped: one at a time. " + three + " And 1 more.", true}},
      {3, false, "1 other file skipped: one at a time.", Line{three, true}},
      {3, true, std::nullopt, Line{three, true}},
      {0, true, "A note.", Line{"A note.", false}},
      {0, false, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    const auto p = job(fmt::format("cole{}.json", c.entries), missing_products(c.entries));
    // Set afresh in each pass, because the opening before it emptied the message and cleared the
    // flag.
    shell->message = c.note;
    shell->keep_note = c.keep;
    ASSERT_TRUE(shell->open_as(p, std::nullopt, false).has_value());
    ASSERT_NE(shell->viewer, nullptr);
    EXPECT_EQ(line_of(*shell->viewer), c.want);
    // The home line is emptied in both cases, whether it moved into the window or was dropped.
    EXPECT_EQ(shell->message, std::nullopt);
    EXPECT_FALSE(shell->keep_note);
  }
}

TEST_F(ShellOpen, TheNewWindowTakesTheShellsDataAndReplacesTheFormAndTheOldWindow) {
  const auto p = job("ames.json", den_job);
  shell->products = {job::Product{}};
  shell->products[0].name = "Berber";
  shell->library_locked = true;
  shell->settings_file = root / "settings.json";
  shell->library_file = root / "products.json";
  shell->text_size = app::shop::TextSize::Large;
  shell->ribbon_folded = true;
  shell->quoting_program = "Quotes";
  shell->shop_settings.door = units::Length{600};
  shell->form = Form{};
  shell->open_on_quote = true;
  ASSERT_TRUE(shell->open_as(p, std::nullopt, false).has_value());
  // A borrowed pointer, good until the second opening below replaces the window that the shell
  // owns; it isn't used after that.
  const Viewer* first = shell->viewer.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(shell->screen, Screen::Job);
  EXPECT_EQ(shell->form, std::nullopt);
  EXPECT_FALSE(shell->open_on_quote);
  EXPECT_TRUE(first->quote_view());
  EXPECT_EQ(first->top.path, p);
  EXPECT_EQ(first->opened_bytes, den_job);
  EXPECT_EQ(first->products, shell->products);
  EXPECT_TRUE(first->library_locked);
  EXPECT_EQ(first->own_folder, root);
  EXPECT_EQ(first->library_file, shell->library_file);
  EXPECT_EQ(first->text_size, app::shop::TextSize::Large);
  EXPECT_EQ(first->ribbon_folded, true);
  EXPECT_EQ(first->quoting_program, "Quotes");
  EXPECT_EQ(first->shop_settings, shell->shop_settings);
  ASSERT_NE(first->editor, nullptr);
  // The editor has its own shop settings beside the window's, so both are checked: a window with
  // the right settings could still hold an editor working with the defaults.
  EXPECT_EQ(first->editor->shop, shell->shop_settings);
  EXPECT_TRUE(first->title_sent.empty());

  // The same file opens a second time with nothing set in between, so a quote view here could come
  // only from a flag left over from the first opening.
  ASSERT_TRUE(shell->open_as(p, std::nullopt, false).has_value());
  EXPECT_NE(shell->viewer.get(), nullptr);
  EXPECT_FALSE(shell->viewer->quote_view()) << "the quote view was for one opening";
}

TEST_F(ShellOpen, ARestoredJobIsUnsavedAtOnceAndSaysSo) {
  const auto p = job("ames.json", den_job);
  const std::string desk = "d00d00d00d";
  std::string changed(den_job);
  // The search minds case, so it passes over "ames" in the case name and lands on the last name,
  // the one thing in which the copy differs from the file.
  changed.replace(changed.find("Ames"), 4, "Bell");
  // The copy's name is built from the job's path, the desk id and the bytes the work began from.
  // Here those bytes are the file's present ones, and the desk is the one given to the shell
  // below.
  write(app::recover::numbered(p, desk, app::recover::base_of(den_job), 0), changed);
  shell->desk = desk;
  shell->message = "Hello.";

  ASSERT_TRUE(shell->open_as(p, std::nullopt, true).has_value());
  ASSERT_NE(shell->viewer, nullptr);
  EXPECT_TRUE(shell->viewer->dirty());
  ASSERT_TRUE(shell->viewer->message.has_value());
  EXPECT_TRUE(shell->viewer->message->starts_with("Restored the unsaved work from "))
      << *shell->viewer->message;
  // Just the two ends are compared, leaving the words between them free. The shell's own message
  // follows the restore sentence, although this test never sets keep_note.
  EXPECT_TRUE(shell->viewer->message->ends_with(" It isn't saved yet. Hello."))
      << *shell->viewer->message;
  // The opened bytes stay those of the file on disk, not of the restored copy, which is why the
  // window counts as unsaved.
  EXPECT_EQ(shell->viewer->opened_bytes, den_job);
  EXPECT_EQ(shell->viewer->autosave.snapshot, shell->viewer->editor->job)
      << "nothing is written again until the restored job changes";
  EXPECT_FALSE(shell->viewer->autosave.offer.has_value());
}

TEST_F(ShellOpen, ACopyNotRestoredWaitsInTheWindowsPrompt) {
  const auto p = job("ames.json", den_job);
  const std::string desk = "d00d00d00d";
  std::string changed(den_job);
  changed.replace(changed.find("Ames"), 4, "Bell");
  // The base is taken from bytes other than the file's, so the copy is still found and offered,
  // but marked as begun before the file was last saved.
  const auto copy = app::recover::numbered(p, desk, app::recover::base_of("older bytes"), 0);
  write(copy, changed);
  shell->desk = desk;
  shell->open_on_quote = true;

  ASSERT_TRUE(shell->open_as(p, root / "sheet.png", false).has_value());
  ASSERT_NE(shell->viewer, nullptr);
  // The window shows the file as saved; the copy's job waits in the offer and doesn't touch the
  // editor until it is chosen.
  EXPECT_FALSE(shell->viewer->dirty());
  const auto& offer = shell->viewer->autosave.offer;
  ASSERT_TRUE(offer.has_value());
  EXPECT_EQ(offer->path, copy);
  // The offer's job can hold something other than a read job, so the kind is settled before
  // std::get, which throws on the wrong one.
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<job::Job>>(offer->job));
  EXPECT_EQ(std::get<std::unique_ptr<job::Job>>(offer->job)->customer->last_name, "Bell");
  EXPECT_FALSE(offer->when_words.empty());
  // The offer carries what this opening was asked for, the measure sheet and the quote view, so
  // that a later restore can open the job the same way.
  EXPECT_EQ(offer->restore, (autosave::Restore{root / "sheet.png", true}));
  EXPECT_TRUE(offer->saved_since) << "the copy was begun from other bytes";
}

TEST_F(ShellOpen, TheSharedFolderIsReadAgainEvenWhenTheFileWontOpen) {
  const auto share = root / "share";
  write(share / "products.json", R"({"products":[{"name":"Older"}]})");
  shell->store = app::store::Store::open(share, std::nullopt);
  // Rewritten after the store was opened, so "Newer" can reach the shell only by a fresh read of
  // the folder.
  write(share / "products.json", R"({"products":[{"name":"Newer"}]})");
  ASSERT_FALSE(shell->open_as(jobs() / "gone.json", std::nullopt, false).has_value());
  ASSERT_EQ(shell->products.size(), 1u);
  EXPECT_EQ(shell->products[0].name, "Newer");
  ASSERT_TRUE(shell->store.has_value());
  EXPECT_EQ(shell->store->products, shell->products);
}

// ---- The shop's files ----------------------------------------------------------------------

TEST_F(ShellOpen, ShopSettingsThatChangeNothingDontListTheJobsAgain) {
  job("ames.json", den_job);  // written after the shell's first list read
  // The job is already on disk, so empty rows serve as the sign that no listing has run: any new
  // listing would add one.
  ASSERT_TRUE(shell->rows.empty());
  shell->use_shop_file(root / "settings.json");  // missing: the same empty settings
  EXPECT_TRUE(shell->rows.empty());
  write(root / "empty" / "settings.json", "{}");
  shell->use_shop_file(root / "empty" / "settings.json");  // sets no key
  EXPECT_TRUE(shell->rows.empty());
  // The path is taken over even when the settings in the file change nothing.
  EXPECT_EQ(shell->settings_file, root / "empty" / "settings.json");

  write(root / "settings.json", R"({"door": "3'0"})");
  shell->use_shop_file(root / "settings.json");
  EXPECT_EQ(shell->rows.size(), 1u) << "new defaults change the rows";
  EXPECT_EQ(shell->message, std::nullopt);
}

TEST_F(ShellOpen, BothShopFilesUnreadableLeaveTheLibraryNoteAndALockedLibrary) {
  write(root / "settings.json", "{ nope");
  write(root / "products.json", "{ nope");
  shell->use_shop_file(root / "settings.json");
  EXPECT_TRUE(shell->message->starts_with("The shop settings file couldn't be read"));
  // Read second, so its note replaces the one about the settings; the order of these two calls
  // decides which the user sees.
  shell->use_library_file(root / "products.json");
  EXPECT_EQ(shell->message, "The product library file couldn't be read: it's left as it is.");
  // The lock goes with the note's promise to leave the file as it is: the empty list in memory
  // must not be written over a library that couldn't be read.
  EXPECT_TRUE(shell->library_locked);
  EXPECT_TRUE(shell->products.empty());
  EXPECT_EQ(shell->shop_settings, job::settings::Settings{});
  EXPECT_EQ(shell->library_file, root / "products.json");
}

TEST_F(ShellOpen, AReadableOrMissingLibraryCanBeWritten) {
  // Starts locked so that the missing file has to clear the lock: no file counts as an empty
  // library, not as a failed read.
  shell->library_locked = true;
  shell->use_library_file(root / "products.json");
  EXPECT_FALSE(shell->library_locked);
  EXPECT_TRUE(shell->products.empty());
  write(root / "products.json", R"({"products":[{"name":"Berber"}]})");
  shell->use_library_file(root / "products.json");
  EXPECT_FALSE(shell->library_locked);
  ASSERT_EQ(shell->products.size(), 1u);
  EXPECT_EQ(shell->products[0].name, "Berber");
  EXPECT_EQ(shell->message, std::nullopt);
}

// ---- The library page ----------------------------------------------------------------------

TEST_F(ShellOpen, TheLibraryPageClosesTheFormAndStartsFresh) {
  shell->form = Form{};
  shell->customer_edit.emplace(jobs() / "a.json", customer::CustomerForm{});
  shell->library_page.hard_surface = true;
  shell->last_title = "Vandrel Pro";
  shell->open_library();
  EXPECT_EQ(shell->screen, Screen::Library);
  EXPECT_EQ(shell->form, std::nullopt);
  EXPECT_FALSE(shell->customer_edit.has_value());
  // The whole page is compared with a new one, so anything left from an earlier visit, such as
  // hard_surface set above, fails the test.
  EXPECT_EQ(shell->library_page, library::library_page::Page{});
  EXPECT_TRUE(shell->last_title.empty());
}

TEST_F(ShellOpen, BackToTheJobWithTheLibraryAsItIsNow) {
  // With no job parked there is nothing to go back to: the call returns false and the screen stays
  // as it was.
  EXPECT_FALSE(shell->back_to_job());
  EXPECT_EQ(shell->screen, Screen::Home);

  ASSERT_TRUE(shell->open_as(job("ames.json", den_job), std::nullopt, false).has_value());
  shell->viewer->asked_rooms = {"Den"};
  shell->viewer->picker_replace = 0;
  shell->viewer->title_sent = "ames";
  // Parks the window by hand: ownership moves to parked and leaves viewer null, the state from
  // which back_to_job takes it up again.
  shell->parked = std::move(shell->viewer);
  shell->screen = Screen::Home;
  shell->open_library();
  // The library, lock and text size change while the job is parked, so the window must be given
  // the present values on return, not keep those it was opened with.
  shell->products.emplace_back();
  shell->products.back().name = "Added on the page";
  shell->library_locked = true;
  shell->text_size = app::shop::TextSize::Larger;
  shell->last_title = "Vandrel Pro Products";

  EXPECT_TRUE(shell->back_to_job());
  EXPECT_EQ(shell->screen, Screen::Job);
  ASSERT_NE(shell->viewer, nullptr);
  EXPECT_EQ(shell->parked, nullptr);
  EXPECT_EQ(shell->viewer->products, shell->products);
  EXPECT_TRUE(shell->viewer->library_locked);
  EXPECT_EQ(shell->viewer->text_size, app::shop::TextSize::Larger);
  // What the window had half under way before it was parked is dropped on return, and both
  // remembered titles are emptied.
  EXPECT_TRUE(shell->viewer->asked_rooms.empty());
  EXPECT_FALSE(shell->viewer->picker_replace);
  EXPECT_TRUE(shell->viewer->title_sent.empty());
  EXPECT_TRUE(shell->last_title.empty());
}

}  // namespace
}  // namespace grimsell::shell
