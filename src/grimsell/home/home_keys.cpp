#include "grimsell/home/home_keys.hpp"

#include "grimsell/home/home_parts.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"

namespace grimsell::home {

bool fresh_press(ui::Key key) {
  ui::Events& events = ui::events();
  bool fresh = false;
  const auto all = events.all();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const ui::Event& e = all[i];
    if (e.consumed || e.kind != ui::Event::Kind::Press || e.key != key || e.mods.ctrl) continue;
    fresh = fresh || !e.repeat;
    events.consume(i);
  }
  return fresh;
}

HomeKeys read_home_keys(const HomeKeyGate& gate) {
  ui::Events& events = ui::events();
  HomeKeys out;
  if (gate.keys_on && events.take(ui::typed('n', ui::ctrl))) out.new_job = true;
  if (gate.keys_on && events.take(ui::typed('q', ui::ctrl))) out.quit = true;
  // Ctrl+O leaves a job window for this list; here it is only taken, so that nothing else acts.
  events.take_all(ui::typed('o', ui::ctrl));
  if (gate.find_on && events.take_all(ui::typed('f', ui::ctrl)) > 0) out.find = true;
  if (gate.keys_on && (gate.keyboard_free || gate.search_typing)) {
    // However many presses an arrow made this frame, the pick moves one row.
    if (events.take_all(ui::key(ui::Key::Down)) > 0) out.step += 1;
    if (events.take_all(ui::key(ui::Key::Up)) > 0) out.step -= 1;
    const std::size_t enters =
        events.take_all(ui::key(ui::Key::Enter)) + events.take_all(ui::key(ui::Key::PadEnter));
    out.open = enters > 0;
  }
  if (gate.keys_on && gate.keyboard_free) {
    // Both are taken, whichever asked.
    const bool del = fresh_press(ui::Key::Delete);
    const bool back = fresh_press(ui::Key::Backspace);
    out.ask_delete = del || back;
  }
  return out;
}

}  // namespace grimsell::home
