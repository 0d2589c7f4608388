// The job window's side of the Work order screen: what the screen is shown, the printed set built
// for it, and what it asked carried out after it is drawn.
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/views/work_order.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace grimsell {

std::optional<std::string> Viewer::sheet_page_off() const {
  if (!editor) return "This job's file didn't open. Go back to Jobs.";
  if (!sheet.path) return "This job has no measure sheet. Add one with Choose, on the View tab.";
  // A sheet that didn't read says why in the pane's own words; a first load still under way may
  // yet read.
  if (!sheet.loaded() && !sheet.loading)
    return fmt::format("{} {}", sheet.photo.error(), "Replace it on the View tab.");
  if (print_pages == report::Pages::RoomPlanOnly) return "Room plan only prints one page.";
  return std::nullopt;
}

std::optional<SheetKey> Viewer::sheet_key_now() const {
  if (!sheet_last || sheet_page_off() || !sheet.path || !editor) return std::nullopt;
  return views::sheet_key_of(*sheet.path, sheet.turn.quarters);
}

void Viewer::work_order_screen(const app::theme::Palette& palette) {
  const controls::Kit kit{look, palette, installed != nullptr ? installed->zoom : ui::Zoom{},
                          installed};
  views::WorkOrderSeen seen;
  seen.editor = editor.get();
  seen.print_pages = print_pages;
  seen.sheet_last = sheet_last;
  seen.wall_lengths = wall_lengths;
  seen.sheet_off = sheet_page_off();
  seen.sheet_path = sheet.path;
  seen.sheet_turn = sheet.turn.quarters;
  if (sheet.loaded()) seen.sheet_loaded = sheet.shown;
  seen.shop = shop;
  seen.logo = logo;
  seen.focused = window_focused;
  seen.wake = ctx;
  if (!work_order_ui.making) work_order_ui.making = std::make_unique<Newest<PrintSaid>>();
  views::PrintSetMaker maker;
  maker.ask = [this](const std::optional<SheetKey>& key) {
    work_order_ui.making->ask([in = print_inputs(key)] { return print_set_of(in); }, ctx);
  };
  maker.take = [this] { return work_order_ui.making->take(); };
  const views::WorkOrderAsked asked = views::work_order_screen(kit, seen, work_order_ui, maker);
  // While the view or its toast holds the keyboard, Tab goes through their controls: the tabs
  // above the view, the header's buttons, then the side cards', then the toast's.
  if (const std::string_view held = ui::keyboard_panel(); held == "views" || held == "toast") {
    static constexpr std::string_view panels[] = {"views", "toast"};
    ui::tab_through(panels);
  }

  // The requests, in their order.
  const quoting::OrderAsks& asks = asked.cards;
  if (asks.pages && *asks.pages != print_pages) {
    print_pages = *asks.pages;
    ui::memory().set(ui::Memory::key(remembered::print_pages, top.path.string()), print_pages);
  }
  if (asks.sheet_last) {
    sheet_last = *asks.sheet_last;
    pane_repaint = true;
  }
  if (asks.save_pdf) save_pdf();
  if (asks.hand_off) mark(MarkOffer::Kind::HandedOff, *asks.hand_off);
  if (asks.page) {
    work_order_ui.scroll_to_page = *asks.page;
    pane_repaint = true;
  }
  if (asked.zoom_to) {
    work_order_ui.page_zoom = std::clamp(*asked.zoom_to, views::least_zoom, views::most_zoom);
    pane_repaint = true;
  }
  if (asked.back) show_view(window::JobView::Plan);
}

}  // namespace grimsell
