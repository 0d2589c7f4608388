// Stand-ins until the library form and its field commits land: the form is the product's
// fields as plain text fields with its use, copy and delete buttons. A commit reads only the
// plain words (name, maker, style, colour name) into the product; the figures' typing just
// ends. A job window takes a handed product by keeping it.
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

}  // namespace grimsell::shell

namespace grimsell {

void Viewer::use_from_library(const job::Product& product) {
  handed.emplace_back(product, std::vector<std::string>{});
}

void Viewer::use_for_rooms(const job::Product& product, const std::vector<std::string>& rooms) {
  handed.emplace_back(product, rooms);
}

}  // namespace grimsell
