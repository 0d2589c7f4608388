// Stand-ins until the rest of the product library page's own drawing lands: the top bar holds
// the add button, the list is the tab's products and Starters as buttons, the Starter view its
// use and copy buttons, and the delete box asks with two buttons. A write saves the own library
// file (a shared store isn't written).
#include "app/library.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <fmt/core.h>

namespace grimsell::shell {

namespace {

void act(std::optional<LibraryAct>& slot, LibraryAct::Kind kind, std::size_t index = 0) {
  slot = LibraryAct{kind, index};
}

}  // namespace

void Shell::lib_write(std::string_view sentence) {
  if (library_file && !store) {
    if (auto saved = app::library::save(*library_file, app::library::Library{products}); !saved) {
      library_page.note =
          fmt::format("Not saved: the library file couldn't be written ({}).", saved.error());
      return;
    }
  }
  library_page.note = std::string(sentence);
}

void Shell::lib_top() {
  ImGui::TextUnformatted("Product library");
  ImGui::SameLine();
  if (ui::button(library_page.hard_surface ? "Add hard surface" : "Add carpet"))
    act(library_act, LibraryAct::Kind::Add);
}

void Shell::lib_list() {
  if (ui::button("Carpet") && library_page.hard_surface)
    library_act = LibraryAct{LibraryAct::Kind::Tab, 0, false};
  ImGui::SameLine();
  if (ui::button("Hard surface") && !library_page.hard_surface)
    library_act = LibraryAct{LibraryAct::Kind::Tab, 0, true};
  const job::ProductKind kind =
      library_page.hard_surface ? job::ProductKind::boxed : job::ProductKind::roll;
  // Products' names come from the shop's files: shown as they are, under ids of ours.
  for (const auto& [index, product] : app::library::Library{products}.of_kind(kind))
    if (ui::user_button(app::library::label(product), {"product", index}).clicked)
      act(library_act, LibraryAct::Kind::OpenProduct, index);
  for (const auto& [index, product] : app::library::starters_of_kind(kind))
    if (ui::user_button(app::library::label(product), {"starter", index}).clicked)
      act(library_act, LibraryAct::Kind::OpenStarter, index);
}

void Shell::lib_starter() {
  const std::size_t index = *library_page.starter;
  const std::vector<job::Product> all = app::library::starters();
  if (index < all.size()) ui::text(app::library::label(all[index]), true);
  if (ui::button("Use in the job")) act(library_act, LibraryAct::Kind::UseStarterInJob, index);
  if (ui::button("Copy to my products")) act(library_act, LibraryAct::Kind::CopyStarter, index);
}

void Shell::lib_delete(const std::string& label) {
  ui::text(label, true);
  if (ui::button("Delete it"))
    act(library_act, LibraryAct::Kind::Delete, library_page.asking.value_or(0));
  ImGui::SameLine();
  if (ui::button("Keep it")) act(library_act, LibraryAct::Kind::CancelDelete);
}

}  // namespace grimsell::shell
