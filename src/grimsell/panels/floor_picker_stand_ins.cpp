// Stand in for the floor picker's rows until the product panels land: they draw nothing and
// answer nothing; who the picked floors are is read as the picker will read it.
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/floor_picker.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

namespace grimsell::floor {

Who who(const plan::Editor& editor, std::span<const std::string> ids) {
  Who w;
  for (const std::string& id : ids) {
    w.names.push_back(editor.room_word(id));
    const bool flight = is_flight(editor, id);
    w.is_flight.push_back(flight);
    ++(flight ? w.flights : w.rooms);
  }
  return w;
}

PickerAnswer picker(const controls::Kit&, const job::Layout*, std::span<const std::string>,
                    const Who&, const OneFloor&,
                    std::span<const std::pair<std::size_t, std::size_t>>) {
  return {};
}

std::optional<FloorAsk> pattern_row(const controls::Kit&, const job::Layout*, const plan::Editor&,
                                    std::span<const std::string>) {
  return std::nullopt;
}

}  // namespace grimsell::floor

namespace grimsell {

void Viewer::floor_ask(const floor::FloorAsk&) {}

}  // namespace grimsell
