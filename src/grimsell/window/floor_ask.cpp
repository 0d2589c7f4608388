// Carrying out the floor picker's answer: one named undo step and its sentence, or the library
// picker opened for the picked floors. The sentence replaces the message line even when the step
// changed nothing (putting rooms on the product they're on records no step).
#include "grimsell/panels/floor_choices.hpp"
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/floor_picker.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <type_traits>

namespace grimsell {

namespace {

// "Kitchen is", "2 rooms and 1 flight are": who the sentence is about.
std::string floor_ask_now_on(const plan::Editor& editor, const std::vector<std::string>& rooms,
                             std::string_view name) {
  if (rooms.size() == 1) return floor::now_on(editor.room_word(rooms[0]), false, name);
  std::size_t flights = 0;
  for (const std::string& id : rooms)
    if (floor::is_flight(editor, id)) ++flights;
  return floor::now_on(floor::picked_words(rooms.size() - flights, flights), true, name);
}

// The index the rooms go on for "floor with this kind": the job's first of the kind, added when
// the list has none.
std::size_t floor_ask_kind_index(job::Layout& layout, bool hard) {
  const std::vector<job::Product>& products = layout.products;
  if (!hard && products.empty()) return 0;
  const auto found = std::find_if(products.begin(), products.end(),
                                  [&](const job::Product& p) { return p.is_boxed() == hard; });
  if (found != products.end()) return static_cast<std::size_t>(found - products.begin());
  return hard ? product::add_hard(layout) : product::add_carpet(layout);
}

}  // namespace

void Viewer::floor_ask(const floor::FloorAsk& answer) {
  if (const auto* library = std::get_if<floor::FloorAsk::FromLibrary>(&answer.what)) {
    // Opening the library picker, as every opener does, then for these floors only.
    commit_product();
    picker_tab = library->hard ? job::ProductKind::boxed : job::ProductKind::roll;
    picker_search.clear();
    picker_focus = true;
    picker_replace.reset();
    asked_rooms = library->rooms;
    return;
  }
  if (!editor) return;
  plan::Editor& ed = *editor;
  std::visit(
      [&](const auto& ask) {
        using Ask = std::decay_t<decltype(ask)>;
        if constexpr (std::is_same_v<Ask, floor::FloorAsk::OnProduct> ||
                      std::is_same_v<Ask, floor::FloorAsk::OfKind>) {
          std::string name;
          ed.step_named(fmt::format("product in {}", ed.rooms_word(ask.rooms)),
                        [&](plan::Editor& e) {
                          return e.change([&](job::Job& working) {
                            plan::Editor::edit_layout(working, [&](job::Layout& layout) {
                              std::size_t index = 0;
                              if constexpr (std::is_same_v<Ask, floor::FloorAsk::OnProduct>)
                                index = ask.index;
                              else
                                index = floor_ask_kind_index(layout, ask.hard);
                              name = floor::floor_with(layout, ask.rooms, index);
                            });
                          });
                        });
          message = floor_ask_now_on(ed, ask.rooms, name);
        } else if constexpr (std::is_same_v<Ask, floor::FloorAsk::PlankWay>) {
          ed.set_plank_direction(ask.room, ask.lay);
          message = std::string(floor::plank_words(ask.lay));
        } else if constexpr (std::is_same_v<Ask, floor::FloorAsk::Pattern>) {
          ed.set_pattern_start(ask.rooms, ask.own);
          message = std::string(floor::pattern_words(ask.own));
        }
      },
      answer.what);
}

}  // namespace grimsell
