// The job window's side of the library picker: opening it on a class's tab, and each frame the
// box drawn from the window's pick state, with what it asks carried out by the window.
#include "grimsell/window/library_picker_hook.hpp"

#include "grimsell/panels/library_picker.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <string>
#include <utility>
#include <vector>

namespace grimsell {

namespace {

// The picker's asks, carried out on the window.
class LibraryPickerHook final : public picker::PickerAsks {
public:
  explicit LibraryPickerHook(Viewer& viewer) : v_(viewer) {}
  void use(const job::Product& product) override { v_.use_from_library(product); }
  void use_for_waiting(const job::Product& product) override {
    const std::vector<std::string> rooms = std::exchange(v_.asked_rooms, {});
    v_.use_for_rooms(product, rooms);
  }
  void edit(std::size_t index) override {
    v_.picker_tab.reset();
    v_.asked_rooms.clear();
    v_.show_product_fields(index);
  }
  void library() override { v_.requests.emplace_back(services::LibraryAsk{}); }
  void close() override {
    v_.picker_tab.reset();
    v_.asked_rooms.clear();
  }

private:
  Viewer& v_;
};

}  // namespace

picker::Lines window::lines_of(const Viewer& viewer, job::ProductKind tab) {
  if (!viewer.editor) return {};
  return picker::lines_of(*viewer.editor, window::pick_of(viewer), tab);
}

void Viewer::open_picker(job::ProductKind kind) {
  commit_product();
  picker_tab = kind;
  asked_rooms.clear();
  picker_search.clear();
  picker_focus = true;
  picker_replace.reset();
}

void Viewer::library_picker(const app::theme::Palette& palette) {
  if (!picker_tab) return;
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  const picker::Lines lines = window::lines_of(*this, *picker_tab);
  const picker::PickerSeen seen{lines, products, library_locked, editor.get(),
                                window::pick_of(*this)};
  picker::PickerState state{picker_tab, picker_search, picker_focus, picker_replace};
  LibraryPickerHook asks(*this);
  picker::library_picker(kit, seen, state, asks);
}

}  // namespace grimsell
