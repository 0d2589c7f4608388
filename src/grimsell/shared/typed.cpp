// Taking the frame's keys for a typed entry on the plan, and putting a typed wall length into the
// editor: shared by the plan's typed entries and the panels that type into a picked room's walls.
#include "grimsell/shared/typed.hpp"

#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/events.hpp"
#include "plan/edit/editor.hpp"
#include "units/length.hpp"
#include "units/text.hpp"

namespace grimsell {

TypedKeys take_typed_keys() {
  ui::Events& events = ui::events();
  TypedKeys taken;
  std::vector<std::size_t> out;
  const auto all = events.all();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const ui::Event& e = all[i];
    if (e.consumed) continue;
    // Ctrl+A in an entry is the entry's, never Select all on the plan behind it.
    if (e.kind == ui::Event::Kind::Press && ui::matches(ui::typed('a', ui::ctrl), e)) {
      taken.text.clear();
      taken.emptied = true;
      out.push_back(i);
      continue;
    }
    if (e.mods.ctrl || e.mods.super) continue;
    if (e.kind == ui::Event::Kind::Text) {
      taken.text += e.typed;
    } else {
      taken.keys.emplace_back(e.key, e.mods.shift);
    }
    out.push_back(i);
  }
  for (const std::size_t i : out) events.consume(i);
  return taken;
}

void empty_typed(std::string& text, const TypedKeys& taken) {
  if (taken.emptied) text.clear();
}

bool kept_typed(char32_t c) { return !(c < 32 || (c >= 127 && c <= 159)); }

void pop_typed(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

std::pair<std::optional<std::string>, bool> put_typed_wall(plan::Editor& editor,
                                                           const Editing& editing) {
  if (!editing.wall) return {std::nullopt, false};
  const std::string text(units::text::trim(editing.typed));
  if (text.empty()) return {std::nullopt, false};
  const auto length = units::Length::parse_typed(text, false);
  if (!length) return {length.error(), false};
  std::optional<std::string> said =
      refusal(editor.set_wall(editing.room, *editing.wall, *length, editing.moves_end));
  const bool put = !said;
  return {std::move(said), put};
}

}  // namespace grimsell
