/*
 * Lends a job's layout out for editing and puts it back tidied: `LayoutScope` takes the record
 * away for its lifetime, and its destructor drops empty entries before returning what is left.
 */
#include <algorithm>

#include "plan/editor.hpp"

namespace plan {

namespace {

bool entry_empty(const job::RoomLayout& e) {
  return !e.lay && !e.shift && e.fills.empty() && !e.split && !e.carpet && !e.product &&
         !e.pattern && !e.no_product;
}

bool layout_empty(const job::Layout& l) {
  return !l.roll && !l.gap && !l.carpet && !l.no_default && l.rooms.empty() && l.products.empty();
}

}  // namespace

Editor::LayoutScope::LayoutScope(job::Job& working)
    : working_(working), layout_(working.layout ? std::move(*working.layout) : job::Layout{}) {
  // A moved-from optional still holds a value, so it is cleared explicitly.
  working_.layout.reset();
}

// The job never keeps an empty room entry or an empty layout record.
Editor::LayoutScope::~LayoutScope() {
  // Entries go first, because a list of empty ones would make the layout count as non-empty.
  std::erase_if(layout_.rooms, entry_empty);
  if (!layout_empty(layout_)) working_.layout = std::move(layout_);
}

// Adding an entry may reallocate the list and invalidate references returned earlier.
job::RoomLayout& Editor::room_entry(job::Layout& layout, std::string_view room) {
  const auto it = std::ranges::find(layout.rooms, room, &job::RoomLayout::room);
  if (it != layout.rooms.end()) return *it;
  return layout.rooms.emplace_back(job::RoomLayout::make(std::string(room)));
}

}  // namespace plan
