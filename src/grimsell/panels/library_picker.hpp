// The library picker: the job window's "From the library" box, where the user finds a product of
// the shop's library (its own products of one class, then the Starter products of that class) and
// takes it into the job with one click. The box draws from what the window hands it as the frame
// began and calls the window's asks once it is drawn, so nothing here changes the job itself.
#pragma once

#include "grimsell/panels/library_pick.hpp"
#include "grimsell/panels/library_picker_rules.hpp"
#include "job/product.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace plan {
class Editor;
}
namespace grimsell::controls {
struct Kit;
}

namespace grimsell::picker {

// The picker's state between frames. The window keeps these as its own fields, which the shell
// and the library page read and set too; the picker works on them in place.
struct PickerState {
  std::optional<job::ProductKind>& tab;  // the tab shown; none while the picker is shut
  std::string& search;                   // the search typed
  bool& focus;                           // the search field takes the keyboard next frame
  std::optional<std::size_t>& replace;   // the job product the pick replaces
};

// What the picker shows: its lines for the tab, the shop's own products, whether the library file
// couldn't be read, and the job (none when it can't be edited) with the window's pick state, which
// say whether a product's name is taken.
struct PickerSeen {
  const Lines& lines;
  std::span<const job::Product> shop;
  bool locked = false;
  const plan::Editor* editor = nullptr;
  library_pick::Pick pick;
};

// What the picker may ask of the window, once it is drawn.
class PickerAsks {
public:
  // Takes the product into the job where the pick goes.
  virtual void use(const job::Product& product) = 0;
  // Puts the floors waiting for a product on it, and only those.
  virtual void use_for_waiting(const job::Product& product) = 0;
  // Closes the picker, forgetting the waiting floors, and opens the product editor on the job
  // product at the index.
  virtual void edit(std::size_t index) = 0;
  // Opens the shop's product library.
  virtual void library() = 0;
  // Closes the picker, forgetting the waiting floors.
  virtual void close() = 0;

protected:
  ~PickerAsks() = default;
};

// The picker's box for one frame while the state has a tab.
void library_picker(const controls::Kit& kit, const PickerSeen& seen, PickerState& state,
                    PickerAsks& asks);

}  // namespace grimsell::picker
