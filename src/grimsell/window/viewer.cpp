// A new job window: everything at its start, the panel states and the By-wall snap as the last
// job window left them in the toolkit's memory.
#include "grimsell/window/viewer.hpp"

#include "grimsell/ui/memory.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/views/work_order.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "report/pattern.hpp"
#include "report/strip.hpp"

#include <memory>
#include <utility>

namespace grimsell {

Viewer::Viewer() : Viewer(std::make_shared<services::ShopData>()) {}
Viewer::Viewer(std::shared_ptr<services::ShopData> shop) : shop_data(std::move(shop)) {}
// The photo's textures are the window's alone; a load still under way is stopped.
Viewer::~Viewer() { sheetpane::let_go(sheet); }

std::unique_ptr<Viewer> Viewer::new_in(
    ui::Window& window, const app::theme::Look& look, Top top,
    std::expected<std::unique_ptr<plan::Editor>, std::vector<std::string>> editor,
    std::optional<std::filesystem::path> photo, job::Turn turn,
    std::shared_ptr<services::ShopData> shop) {
  auto v = shop ? std::make_unique<Viewer>(std::move(shop)) : std::make_unique<Viewer>();
  v->title_sent = top.window_title;
  v->sheet = sheetpane::Sheet::new_({}, std::move(photo), turn);
  v->look = look;
  v->top = std::move(top);
  v->snap = window::snap_of();
  v->ctx = window.waker();
  v->strip_shut = ui::memory().get_or(remembered::strip, false);
  v->contents_shut = ui::memory().get_or(remembered::contents, false);
  v->properties_shut = ui::memory().get_or(remembered::properties, false);
  if (editor) {
    // A room drawn, duplicated or added as stairs in the window starts with no floor product:
    // the user picks one for it, rather than finding the job's first product put in unasked.
    (*editor)->new_rooms_no_product = true;
    v->editor = std::move(*editor);
  } else {
    v->problems = std::move(editor.error());
  }
  return v;
}

}  // namespace grimsell
