// Stand-ins until the product library page's own drawing and its field commits land: the top bar
// holds the add button, the list is the tab's products and Starters as buttons, the form is the
// product's fields as plain text fields with its use, copy and delete buttons, and the delete
// box asks with two buttons. A commit reads only the plain words (name, maker, style, colour
// name) into the product; the figures' typing just ends. A write saves the own library file (a
// shared store isn't written).
#include "app/library.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <fmt/core.h>

namespace grimsell::shell {

namespace {

using library_page::F;

const char* field_name(F f) {
  constexpr const char* names[] = {"Name",  "Maker",    "Style",    "Color name",  "Swatch",
                                   "Roll",  "W repeat", "L repeat", "SF a carton", "Waste",
                                   "Width", "Length",   "Pieces"};
  return names[static_cast<std::size_t>(f)];
}

void act(std::optional<LibraryAct>& slot, LibraryAct::Kind kind, std::size_t index = 0) {
  slot = LibraryAct{kind, index};
}

}  // namespace

void Shell::lib_commit(F field) {
  library_page::Page& page = library_page;
  page.edited.erase(field);
  // Only the plain words are read into the product here; the figures wait for their readers.
  std::optional<std::string> job::Product::*slot = nullptr;
  switch (field) {
  case F::Name: slot = &job::Product::name; break;
  case F::Manufacturer: slot = &job::Product::manufacturer; break;
  case F::StyleNumber: slot = &job::Product::style_number; break;
  case F::ColorName: slot = &job::Product::color_name; break;
  default: return;
  }
  if (!page.open || library_locked || *page.open >= products.size()) return;
  const std::string& typed = page.texts[field];
  const auto first = typed.find_first_not_of(" \t\r\n");
  const std::optional<std::string> read =
      first == std::string::npos ? std::nullopt
                                 : std::optional<std::string>(typed.substr(
                                       first, typed.find_last_not_of(" \t\r\n") - first + 1));
  job::Product& product = products[*page.open];
  if (product.*slot == read) return;
  product.*slot = read;
  page.texts[field] = read.value_or("");
  page.held = std::pair{*page.open, product};
  lib_write("Saved to the library.");
}

void Shell::lib_commit_all() {
  const std::set<F> typed = library_page.edited;
  for (const F f : typed) lib_commit(f);
}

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

void Shell::lib_form() {
  library_page::Page& page = library_page;
  const std::size_t open = *page.open;
  const job::Product& product = products[open];
  const std::span<const F> fields = product.is_boxed()
                                        ? std::span<const F>(library_page::hard_fields)
                                        : std::span<const F>(library_page::carpet_fields);
  for (const F f : fields) {
    if (page.focus == f) {
      ImGui::SetKeyboardFocusHere();
      page.focus.reset();
      page.select_all = false;
    }
    if (ImGui::InputText(field_name(f), &page.texts[f])) page.edited.insert(f);
    if (ImGui::IsItemDeactivatedAfterEdit()) page.pending = f;
    if (const auto problem = page.problems.find(f); problem != page.problems.end())
      ui::text(problem->second, true);
  }
  if (ui::button("Use in the job")) act(library_act, LibraryAct::Kind::UseInJob, open);
  if (ui::button("Duplicate")) act(library_act, LibraryAct::Kind::Duplicate);
  if (ui::button("Delete")) act(library_act, LibraryAct::Kind::AskDelete, open);
  if (page.note) ui::text(*page.note, true);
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
