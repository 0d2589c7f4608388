// The job window's side of the Quote view: the checklist, the ticks and the open issues it shows,
// and its press of the frame carried out once it is drawn.
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/views/quote_screen.hpp"
#include "grimsell/window/viewer.hpp"

namespace grimsell {

void Viewer::quote_screen(const app::theme::Palette& palette) {
  const controls::Kit kit{look, palette, installed != nullptr ? installed->zoom : ui::Zoom{},
                          installed};
  quoting::QuoteSeen seen;
  seen.editor = editor.get();
  seen.quote = quote_rows();
  seen.updating = quote_updating();
  if (seen.quote && editor) {
    seen.ticks = ticks();
    seen.open = app::progress::open(all_issues());
    seen.program = quoting_program;
  }
  const std::optional<quoting::Act> press = quoting::quote_screen(kit, seen);
  // While the view or its toast holds the keyboard, Tab goes through their controls: the tabs
  // above the view, the checklist's buttons, then the side cards', then the toast's.
  if (const std::string_view held = ui::keyboard_panel(); held == "views" || held == "toast") {
    static constexpr std::string_view panels[] = {"views", "toast"};
    ui::tab_through(panels);
  }
  if (press) quote_press(*press);
}

}  // namespace grimsell
