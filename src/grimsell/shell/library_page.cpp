// The product library page as the shell drives it: one frame lays out the page's panels around
// the page's own drawing, handles Escape, keeps the form's texts in step with the product shown,
// and carries out the one action the drawing reported. Some actions hand a product to the job
// window parked behind the page.
#include "app/library.hpp"
#include "grimsell/library/library_form.hpp"
#include "grimsell/library/library_screen.hpp"
#include "grimsell/library/library_words.hpp"
#include "grimsell/panels/floor_choices.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <span>
#include <utility>

#include <fmt/core.h>

namespace grimsell::shell {

namespace {

using library::library_page::F;

constexpr ImGuiWindowFlags panel_flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus;

void begin_panel(const char* name, ImVec2 at, ImVec2 size) {
  ImGui::SetNextWindowPos(at);
  ImGui::SetNextWindowSize(size);
  ImGui::Begin(name, nullptr, panel_flags);
}

// What the page offers for taking the product into the parked job window.
std::optional<library::library_page::UseOffer> offer_of(const Viewer* parked,
                                                        const job::Product& product) {
  if (parked == nullptr || !parked->editor) return std::nullopt;
  const Viewer& job = *parked;
  library::library_page::UseOffer offer;
  const auto [label, tip] = job.use_says(product);
  offer.words = library::library_page::UseWords{label, tip, job.use_short(product)};
  if (job.library_taken(product))
    offer.reason = fmt::format("Another product on this job already has the name \"{}\".",
                               product.named().value_or(""));
  if (!job.picker_replace && !job.asked_rooms.empty()) {
    // Offered while the floors' Product row would be a plain button.
    const std::optional<job::Layout>& layout = job.editor->job.layout;
    if (floor::button_only(layout ? &*layout : nullptr, job.asked_rooms))
      offer.only = job.first_only(
          product.is_boxed() ? job::ProductKind::boxed : job::ProductKind::roll, false);
  }
  return offer;
}

// The page's asks as the shell serves them: the parked job window's offer, and the library saved.
class ShellLibraryAsks final : public library::library_page::LibraryAsks {
public:
  explicit ShellLibraryAsks(Shell& shell) : shell_(shell) {}
  std::optional<library::library_page::UseOffer> use_offer(
      const job::Product& product) const override {
    return offer_of(shell_.parked.get(), product);
  }
  void lib_write(std::string_view sentence) override { shell_.lib_write(sentence); }

private:
  Shell& shell_;
};

// The shell's fields the page's drawing is given for one call.
library::LibraryScreen library_screen(Shell& shell, library::library_page::LibraryAsks& asks) {
  return library::LibraryScreen{
      shell.look,  shell.installed,    shell.library_page,   shell.products,    shell.shop_settings,
      shell.store, shell.library_file, shell.library_locked, shell.library_act, asks};
}

}  // namespace

void Shell::lib_top() {
  ShellLibraryAsks asks(*this);
  library_screen(*this, asks).lib_top();
}
void Shell::lib_form() {
  ShellLibraryAsks asks(*this);
  library_screen(*this, asks).lib_form();
}
void Shell::lib_starter() {
  ShellLibraryAsks asks(*this);
  library_screen(*this, asks).lib_starter();
}
void Shell::lib_list() {
  ShellLibraryAsks asks(*this);
  library_screen(*this, asks).lib_list();
}
void Shell::lib_delete(const std::string& label) {
  ShellLibraryAsks asks(*this);
  library_screen(*this, asks).lib_delete(label);
}

void Shell::lib_leave() {
  lib_commit_all();
  const bool had_job = parked != nullptr;
  back_to_job();
  if (!had_job) {
    screen = Screen::Home;
    last_title.clear();
    list();
  }
}

void Shell::library_page_frame() {
  library::library_page::Page& page = library_page;
  const ui::Zoom zoom = installed.zoom;
  const app::theme::Palette& palette = ui::shown_palette(look, installed);

  // Escape belongs to a field being typed in or a control holding the keyboard, to the delete box
  // while it is up, and to a popup of the form (the swatch's picker).
  if (!page.asking && !ui::focused() &&
      !ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel) &&
      ui::take_key(ImGuiKey_Escape)) {
    lib_leave();
    return;
  }

  // The form shows the product as it is now: another desk may have changed it in a shared
  // library. A field being typed in keeps its text.
  if (page.open && *page.open >= products.size()) page.open.reset();
  if (page.open) {
    const job::Product& product = products[*page.open];
    if (!page.held || page.held->first != *page.open || page.held->second != product) {
      for (const F f : library::library_page::fields_of(product))
        if (!page.edited.contains(f))
          page.texts[f] = library::library_page::value(f, product).value_or("");
      page.held = std::pair{*page.open, product};
    }
  }

  const ImGuiViewport* screen_area = ImGui::GetMainViewport();
  const ImVec2 at = screen_area->WorkPos;
  const ImVec2 size = screen_area->WorkSize;

  const float top_height = zoom.px(2 * look.space_4 + look.control_h_lg);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::colour(palette.page));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(zoom.px(24), zoom.px(look.space_4)));
  begin_panel("library top", at, ImVec2(size.x, top_height));
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  const controls::Kit kit{look, palette, zoom, &installed};
  const bool back = controls::back_button(kit, parked ? "Back to the job" : "Jobs",
                                          look.control_h_lg, palette.accent)
                        .tip_key(parked ? fmt::format("Go back to {}", parked->top.title)
                                        : std::string("Go back to the list of jobs"),
                                 "Esc")
                        .clicked;
  if (back) library_act = library::LibraryAct{library::LibraryAct::Kind::Leave};
  ImGui::SameLine();
  lib_top();
  ImGui::End();

  const float side = zoom.px(440);
  const bool form_shown = page.open.has_value();
  const bool starter_shown = !form_shown && page.starter.has_value();
  const float below = at.y + top_height;
  const float list_width = form_shown || starter_shown ? std::max(0.0f, size.x - side) : size.x;
  if (form_shown || starter_shown) {
    begin_panel("library form", ImVec2(at.x + list_width, below),
                ImVec2(side, std::max(0.0f, size.y - top_height)));
    if (form_shown) {
      lib_form();
    } else {
      lib_starter();
    }
    ImGui::End();
  }
  begin_panel("library list", ImVec2(at.x, below),
              ImVec2(list_width, std::max(0.0f, size.y - top_height)));
  lib_list();
  ImGui::End();

  if (page.asking) {
    const std::string label =
        *page.asking < products.size() ? app::library::label(products[*page.asking]) : "";
    // A long label wraps in the 400 points; the margin is the page's rows' and cards'.
    const float margin = 20.0f - library::library_page::border_take(palette.stroke_rule);
    if (ui::begin_box("library delete", {400.0f, margin}, zoom)) {
      // Tab rings the buttons and Enter presses the ringed one; with none ringed Enter does
      // nothing, as the first button deletes.
      static constexpr const char* buttons[] = {"Delete it", "Keep it"};
      ui::box_row_keys(buttons);
      lib_delete(label);
      if (!library_act && ui::box_dismissed())
        library_act = library::LibraryAct{library::LibraryAct::Kind::CancelDelete};
      // Other actions that close the box (opening another product) leave the toolkit's popup
      // unshown; it is begun afresh when a delete is asked again.
      ui::end_box(library_act && (library_act->kind == library::LibraryAct::Kind::Delete ||
                                  library_act->kind == library::LibraryAct::Kind::CancelDelete));
    }
  }

  // Tab goes through the page's controls, the bar's, the list's, then the form's, once the
  // form's fields have had it (each goes on to the form's next field) and the box has had it.
  if (!page.asking && !ui::list_open()) {
    static constexpr std::string_view panels[] = {"library top", "library list", "library form"};
    ui::tab_through(panels);
  }

  if (const std::optional<F> field = std::exchange(page.pending, std::nullopt)) lib_commit(*field);
  if (const std::optional<library::LibraryAct> act = std::exchange(library_act, std::nullopt))
    lib_act(*act);
}

void Shell::lib_act(const library::LibraryAct& act) {
  using Kind = library::LibraryAct::Kind;
  library::library_page::Page& page = library_page;
  // What every move to another product, or to none, does first: the side panel closes, the form
  // and the Starter view alike, its texts to come afresh, and the delete box with it.
  const auto close_panel = [&page] {
    page.open.reset();
    page.starter.reset();
    page.held.reset();
    page.problems.clear();
    page.asking.reset();
  };
  // The own product an action is about, looked up after the frame's commits: a row's product
  // found again by equality (a write may have brought another desk's list), the form's own the
  // one open now (a write re-points `open`).
  const auto own_index = [this, &page, &act](bool form) -> std::optional<std::size_t> {
    if (act.shown) return library::library_page::find_shown(products, act.index, *act.shown);
    const std::size_t i = form && page.open ? *page.open : act.index;
    if (i >= products.size()) return std::nullopt;
    return i;
  };
  const auto own = [this, &own_index]() -> std::optional<job::Product> {
    const std::optional<std::size_t> i = own_index(true);
    if (!i) return std::nullopt;
    return products[*i];
  };
  const auto starter = [](std::size_t i) -> std::optional<job::Product> {
    std::vector<job::Product> all = app::library::starters();
    if (i >= all.size()) return std::nullopt;
    return std::move(all[i]);
  };
  // Gives the parked job window a copy of the product; nothing when there is no product or no
  // parked job.
  const auto hand_over = [this](const std::optional<job::Product>& product, bool for_rooms) {
    if (!product || !parked) return;
    if (for_rooms) {
      const std::vector<std::string> rooms = std::exchange(parked->asked_rooms, {});
      parked->use_for_rooms(*product, rooms);
    } else {
      parked->use_from_library(*product);
    }
    back_to_job();
  };

  switch (act.kind) {
  case Kind::Leave: lib_leave(); return;
  case Kind::Tab:
    lib_commit_all();
    close_panel();
    page.hard_surface = act.hard_surface;
    return;
  case Kind::Add: {
    if (library_locked) return;
    // The typed fields are written first: one write carries one change, and a store refuses two.
    lib_commit_all();
    app::library::Library library{products};
    const std::size_t added = library.add(page.hard_surface);
    products = std::move(library.products);
    close_panel();
    page.open = added;
    page.focus = F::Name;
    lib_write("Added to the library. Type its name.");
    return;
  }
  case Kind::OpenProduct: {
    lib_commit_all();
    const std::optional<std::size_t> found = own_index(false);
    if (!found) return;
    close_panel();
    page.open = *found;
    return;
  }
  case Kind::SetMatch:
    if (!page.open || *page.open >= products.size() || library_locked) return;
    if (products[*page.open].match == act.match) return;
    products[*page.open].match = act.match;
    lib_write("Saved to the library.");
    return;
  case Kind::Duplicate: {
    if (!page.open || library_locked) return;
    lib_commit_all();
    app::library::Library library{products};
    const std::optional<std::size_t> copy = library.duplicate(*page.open);
    if (!copy) return;
    products = std::move(library.products);
    lib_commit_all();
    close_panel();
    page.open = *copy;
    lib_write("Copied. Jobs aren't changed.");
    return;
  }
  case Kind::AskDelete: {
    if (const std::optional<std::size_t> found = own_index(true)) page.asking = *found;
    return;
  }
  case Kind::Delete: {
    if (library_locked) return;
    const std::optional<std::size_t> found = own_index(false);
    if (!found) return;
    app::library::Library library{products};
    if (!library.remove(*found)) return;
    products = std::move(library.products);
    page.open.reset();
    page.held.reset();
    page.asking.reset();
    page.edited.clear();
    page.problems.clear();
    lib_write("Deleted from the library. Jobs that use it keep their copy.");
    return;
  }
  case Kind::CancelDelete: page.asking.reset(); return;
  // An own product is taken after the typed fields are committed, so that the job gets what the
  // form shows (a Starter has no form).
  case Kind::UseInJob:
    lib_commit_all();
    hand_over(own(), false);
    return;
  case Kind::UseForRooms:
    lib_commit_all();
    hand_over(own(), true);
    return;
  case Kind::OpenStarter:
    lib_commit_all();
    close_panel();
    page.starter = act.index;
    return;
  case Kind::UseStarterInJob: hand_over(starter(act.index), false); return;
  case Kind::UseStarterForRooms: hand_over(starter(act.index), true); return;
  case Kind::CopyStarter: {
    const std::optional<job::Product> from = starter(act.index);
    if (library_locked || !from) return;
    lib_commit_all();
    app::library::Library library{products};
    const std::size_t copied = library.copy_starter(*from);
    products = std::move(library.products);
    page.hard_surface = from->is_boxed();
    close_panel();
    page.open = copied;
    page.focus = F::Name;
    page.select_all = true;
    lib_write("Copied to your products. Type its name to make it yours.");
    return;
  }
  }
}

}  // namespace grimsell::shell
