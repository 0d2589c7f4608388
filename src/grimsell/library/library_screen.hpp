// The product library page's drawing: its state, the one action a frame it reports, and the
// record it is drawn from. The shell lays the page out and carries out the action after the frame
// (shell/library_page.cpp); the drawing here fills the panels it laid out from the fields the
// shell lends it for the frame, and reaches the shell and the parked job window only through
// `LibraryAsks`.
#pragma once

#include "app/look.hpp"
#include "app/store.hpp"
#include "grimsell/library/library_fields.hpp"
#include "grimsell/library/library_form.hpp"
#include "grimsell/ui/look.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grimsell::library {

// The product library page's state; the shell makes a fresh one each time the page is entered.
namespace library_page {

struct Page {
  bool hard_surface = false;           // the tab shown; also the kind a new product gets
  std::optional<std::size_t> open;     // the product shown in the form (list index)
  std::optional<std::size_t> starter;  // the Starter product shown (Starter index)
  std::optional<std::size_t> asking;   // the delete box is up for this product
  std::optional<F> focus;              // the field that takes keyboard focus next frame
  bool select_all = false;             // ... with all its text selected
  std::optional<F> pending;            // a field the form asks to commit this frame
  std::map<F, std::string> texts;      // the text shown in each form field
  std::set<F> edited;                  // typed into and not committed
  std::map<F, std::string> problems;   // the notes under fields
  std::optional<std::pair<std::size_t, job::Product>> held;  // the product the texts came from
  std::optional<std::string> note;                           // the sentence of the last write
  std::string search;                                        // the top bar's search text
  friend bool operator==(const Page&, const Page&) = default;
};

}  // namespace library_page

// The one action the library page reports in a frame, carried out by the shell after drawing.
struct LibraryAct {
  enum class Kind : std::uint8_t {
    Leave,
    Tab,
    Add,
    OpenProduct,
    SetMatch,
    Duplicate,
    AskDelete,
    Delete,
    CancelDelete,
    UseInJob,
    UseForRooms,
    OpenStarter,
    UseStarterInJob,
    UseStarterForRooms,
    CopyStarter
  };
  Kind kind = Kind::Leave;
  std::size_t index = 0;                // the list or Starter index of the actions that take one
  bool hard_surface = false;            // Tab
  job::Match match = job::Match::none;  // SetMatch
  // The product the row or box showed: a write in between may have put another desk's list in
  // its place, so the action finds it again by equality and does nothing when it is gone.
  std::optional<job::Product> shown{};
  friend bool operator==(const LibraryAct&, const LibraryAct&) = default;
};

namespace library_page {

// What the page's drawing asks of the shell while it draws: what the parked job window offers for
// a product, and saving the library after a change made in place.
class LibraryAsks {
public:
  // What the page offers for taking the product into the parked job; none without a parked job
  // that can be edited.
  virtual std::optional<UseOffer> use_offer(const job::Product& product) const = 0;
  // Saves the product library and puts the sentence, or why it wasn't saved, on the page.
  virtual void lib_write(std::string_view sentence) = 0;

protected:
  ~LibraryAsks() = default;
};

}  // namespace library_page

// The shell's fields the page is drawn from, lent for one frame. The drawing reports its action
// in `library_act`; only the thickness rows change a product in place, and save at once.
struct LibraryScreen {
  const app::theme::Look& look;
  ui::Installed& installed;
  library_page::Page& library_page;
  std::vector<job::Product>& products;
  const job::settings::Settings& shop_settings;
  const std::optional<app::store::Store>& store;
  const std::optional<std::filesystem::path>& library_file;
  bool library_locked = false;
  std::optional<LibraryAct>& library_act;
  library_page::LibraryAsks& asks;

  // The page's own drawing, each into the panel the shell laid out.
  void lib_top();
  void lib_form();
  void lib_starter();
  void lib_list();
  void lib_delete(const std::string& label);
};

}  // namespace grimsell::library
