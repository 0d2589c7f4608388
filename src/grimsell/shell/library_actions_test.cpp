// The library page's actions over a real shared folder (its store) and over this computer's own
// file: the store's list replacing the page's, `open` following its product, a refusal, another
// desk's delete told alone, and the mends: the typed field written before an add, a row's action
// finding its product again after a write brought another desk's list.
#include "app/library.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/shell/boxes_fixture_test.hpp"
#include "grimsell/window/viewer.hpp"

namespace grimsell::shell {
namespace {

using Kind = library::LibraryAct::Kind;
using library::library_page::F;

// Tests call shared first, since it fills the shell->products that typing and row index without a
// bounds check. They then put the shell and the folder out of step with elsewhere, run lib_act or
// lib_write, and compare names(), the list in memory, with on_share(), the list on disk.
struct LibraryShare : boxtest::Boxes {
  fs::path share = root / "share";

  static std::string file_of(std::initializer_list<const char*> names) {
    std::vector<job::Product> products;
    for (const char* name : names) {
      job::Product p;
      p.name = name;
      p.roll = "12'0";
      products.push_back(std::move(p));
    }
    return app::library::text_keeping(std::nullopt, app::library::Library{products});
  }
  // The shop works from the shared folder holding these products, the page open on it.
  void shared(std::initializer_list<const char*> names) {
    write(share / "products.json", file_of(names));
    shell->store = app::store::Store::open(share, std::nullopt);
    shell->take_shared();
    shell->open_library();
  }
  // Another desk writes the shared list meanwhile.
  void elsewhere(std::initializer_list<const char*> names) {
    // This goes past the store and the shell, so shell->products keeps the old list until the next
    // action. Indexes given to typing and row after this call still count in that old list.
    write(share / "products.json", file_of(names));
  }
  static std::vector<std::string> names_in(const std::vector<job::Product>& products) {
    std::vector<std::string> out;
    for (const job::Product& p : products) out.push_back(app::library::label(p));
    return out;
  }
  std::vector<std::string> names() const { return names_in(shell->products); }
  std::vector<std::string> on_share() const {
    // Loaded from disk on each call, so it shows what was really written and not what the shell
    // holds.
    return names_in(app::library::load(share / "products.json").library.products);
  }
  // The form open on product i with its name typed over and not yet committed.
  void typing(std::size_t i, const char* name) {
    auto& page = shell->library_page;
    page.open = i;
    // held keeps the product as it was before the typing. The new name is only in texts, with
    // F::Name marked in edited, and shell->products is left unchanged.
    page.held = std::pair{i, shell->products[i]};
    page.texts[F::Name] = name;
    page.edited = {F::Name};
  }
  library::LibraryAct row(Kind kind, std::size_t i) const {
    library::LibraryAct act{kind, i};
    // The copy is taken when the act is made, so the act can still tell its product after a write
    // has moved the indexes.
    act.shown = shell->products[i];
    return act;
  }
};

TEST_F(LibraryShare, AnAddWithAFieldStillTypedWritesBothChanges) {
  shared({"Berber"});
  typing(0, "Berber Plus");
  shell->lib_act(library::LibraryAct{Kind::Add});
  EXPECT_EQ(on_share(), (std::vector<std::string>{"Berber Plus", "Unnamed carpet"}));
  EXPECT_EQ(names(), on_share());
  // The form moves from the renamed product at 0 to the added one, which goes to the end of the
  // list.
  EXPECT_EQ(shell->library_page.open, 1u);
  EXPECT_EQ(shell->library_page.note, "Added to the library. Type its name.");
}

TEST_F(LibraryShare, ACopiedStarterWithAFieldStillTypedWritesBothChanges) {
  shared({"Berber"});
  typing(0, "Berber Plus");
  shell->lib_act(library::LibraryAct{Kind::CopyStarter, 0});
  ASSERT_EQ(on_share().size(), 2u);
  EXPECT_EQ(on_share()[0], "Berber Plus");
  EXPECT_EQ(shell->library_page.open, 1u);
  EXPECT_EQ(shell->library_page.note, "Copied to your products. Type its name to make it yours.");
}

TEST_F(LibraryShare, OpenFollowsItsProductIntoTheStoresList) {
  shared({"Berber", "Saxony"});
  shell->library_page.open = 0;
  shell->library_page.held = std::pair{std::size_t{0}, shell->products[0]};
  // Frieze goes in front, so Berber moves from 0 to 1 in the file while the page still has it open
  // at 0.
  elsewhere({"Frieze", "Berber", "Saxony"});
  shell->lib_act(library::LibraryAct{Kind::SetMatch, 0, false, job::Match::straight});
  EXPECT_EQ(names(), (std::vector<std::string>{"Frieze", "Berber", "Saxony"}));
  EXPECT_EQ(shell->library_page.open, 1u);
  ASSERT_TRUE(shell->library_page.held);
  EXPECT_EQ(shell->library_page.held->first, 1u);
  // The held copy must be renewed along with the index: it equals the product with its new match,
  // not the one held before the action.
  EXPECT_EQ(shell->library_page.held->second, shell->products[1]);
  EXPECT_EQ(shell->products[1].match, job::Match::straight);
  EXPECT_EQ(shell->library_page.note, "Saved to the library.");
}

TEST_F(LibraryShare, ARowsActionFindsItsProductInTheListAWriteBrought) {
  // The typed name is written first; the store's list then has another desk's product in front.
  shared({"Berber", "Saxony", "Velvet"});
  typing(0, "Berber Plus");
  // Made while Velvet is still at 2. Writing the typed name brings in Frieze at the front, so the
  // act must open 3; index 2 would by then be Saxony.
  const library::LibraryAct open_velvet = row(Kind::OpenProduct, 2);
  elsewhere({"Frieze", "Berber", "Saxony", "Velvet"});
  shell->lib_act(open_velvet);
  EXPECT_EQ(names(), (std::vector<std::string>{"Frieze", "Berber Plus", "Saxony", "Velvet"}));
  EXPECT_EQ(shell->library_page.open, 3u);

  // A product another desk deleted is neither opened nor deleted.
  const library::LibraryAct open_saxony = row(Kind::OpenProduct, 2);
  const library::LibraryAct delete_saxony = row(Kind::Delete, 2);
  elsewhere({"Frieze", "Berber Plus", "Velvet"});
  // The 3 is Velvet's place in the shell's four products. The file already lacks Saxony, so the
  // write moves Velvet to 2, the index both Saxony acts carry.
  typing(3, "Velvet Two");
  shell->lib_act(open_saxony);
  EXPECT_EQ(names(), (std::vector<std::string>{"Frieze", "Berber Plus", "Velvet Two"}));
  EXPECT_EQ(shell->library_page.open, 2u) << "the form stays on the product typed in";
  // Both asking and the act now point at row 2, where Velvet Two stands. A delete going by index
  // alone would remove it in place of Saxony.
  shell->library_page.asking = 2;
  shell->lib_act(delete_saxony);
  EXPECT_EQ(names(), (std::vector<std::string>{"Frieze", "Berber Plus", "Velvet Two"}));
  EXPECT_EQ(on_share(), names());
}

TEST_F(LibraryShare, TheFormsUseTakesItsProductWhereverTheWriteMovedIt) {
  shared({"Berber", "Saxony"});
  // The job waits in parked with an editor of its own, and the action has to end with an editor in
  // shell->viewer.
  shell->parked = std::make_unique<Viewer>();
  shell->parked->editor =
      std::make_unique<plan::Editor>(test_samples::sample_editor("2026-10-02_main-floor"));
  typing(1, "Saxony Plus");
  elsewhere({"Frieze", "Berber", "Saxony"});
  // The write moves Saxony Plus from 1 to 2 and leaves Berber at 1, so a stale index would put
  // Berber in the layout.
  shell->lib_act(library::LibraryAct{Kind::UseInJob, 1});
  ASSERT_TRUE(shell->viewer && shell->viewer->editor);
  const std::optional<job::Layout>& layout = shell->viewer->editor->job.layout;
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->products.size(), 1u);
  EXPECT_EQ(layout->products[0].name, "Saxony Plus");
}

TEST_F(LibraryShare, ARefusedWriteShowsTheStoresListAndDropsTheTyping) {
  shared({"Berber", "Saxony"});
  typing(1, "Saxony Plus");
  // Set beforehand so that the empty problems at the end show that the refusal cleared them.
  shell->library_page.problems[F::Roll] = "A roll is 2'3 to 30'0.";
  // Two changes at once: the store takes neither.
  shell->products[0].name = "Berber Two";
  // Both changes go straight into shell->products and lib_write is called directly, so a single
  // write carries two changed products.
  shell->products[1].match = job::Match::straight;
  shell->lib_write("Saved to the library.");
  EXPECT_EQ(shell->library_page.note, "Not saved: more than one change at once. Make it again.");
  EXPECT_EQ(names(), (std::vector<std::string>{"Berber", "Saxony"}));
  EXPECT_EQ(on_share(), names());
  const auto& page = shell->library_page;
  EXPECT_EQ(page.open, 1u);
  EXPECT_FALSE(page.held);
  EXPECT_TRUE(page.edited.empty());
  EXPECT_TRUE(page.problems.empty());
}

TEST_F(LibraryShare, AnotherDesksDeleteIsToldAlone) {
  shared({"A", "B", "C", "D"});
  // The shell still has B at 1, where the file now has X. The delete must leave X alone and still
  // bring in the file's list.
  elsewhere({"A", "X", "D"});
  shell->library_page.asking = 1;
  shell->lib_act(row(Kind::Delete, 1));
  EXPECT_EQ(shell->library_page.note, "Another desk already deleted it.");
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "X", "D"}));
  EXPECT_FALSE(shell->library_page.asking);
}

TEST_F(LibraryShare, AnUnreadableLibraryIsNeverWritten) {
  const fs::path own = root / "own" / "products.json";
  write(own, "{\"products\": [ not json");
  shell->use_library_file(own);
  ASSERT_TRUE(shell->library_locked);
  const std::string before = read(own);
  const library::LibraryAct acts[] = {
      library::LibraryAct{Kind::Add},
      library::LibraryAct{Kind::CopyStarter, 0},
      library::LibraryAct{Kind::Delete, 0},
      library::LibraryAct{Kind::Duplicate},
      library::LibraryAct{Kind::SetMatch, 0, false, job::Match::straight},
  };
  for (const library::LibraryAct& act : acts) {
    // The page is opened afresh and product 0 set open before each act, so every kind of change
    // starts from the same state and the note checked belongs to that act.
    shell->open_library();
    shell->library_page.open = 0;
    shell->lib_act(act);
    EXPECT_FALSE(shell->library_page.note);
  }
  shell->lib_write("Saved to the library.");
  EXPECT_EQ(read(own), before);

  // Through the store too: its unreadable file stays as it was.
  write(share / "products.json", "{\"products\": [ not json");
  shell->store = app::store::Store::open(share, std::nullopt);
  shell->take_shared();
  ASSERT_TRUE(shell->library_locked);
  shell->open_library();
  shell->lib_act(library::LibraryAct{Kind::Add});
  shell->lib_write("Saved to the library.");
  // Neither the add nor the direct write may replace the broken text, even with a store open.
  EXPECT_EQ(read(share / "products.json"), "{\"products\": [ not json");
}

TEST_F(LibraryShare, WithNoFileKnownAChangeIsToldAndNothingWritten) {
  shell->store.reset();
  shell->library_file.reset();
  // Emptied so that the one product counted below can only be the added one.
  shell->products.clear();
  shell->open_library();
  shell->lib_act(library::LibraryAct{Kind::Add});
  EXPECT_EQ(shell->library_page.note, "Added to the library. Type its name.");
  // The add still happens in memory with its usual note, though there is no store or file to write
  // it to.
  EXPECT_EQ(shell->products.size(), 1u);
  EXPECT_FALSE(fs::exists(root / "home" / "products.json"));
}

}  // namespace
}  // namespace grimsell::shell
