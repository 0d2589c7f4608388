// Removing from the job's optional lists. The job keeps such a list absent rather than empty, so
// an edit never leaves an empty list in a saved file; every removal that may empty one goes
// through here.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace plan::lists {

// Removes the elements `drop` picks; a list left empty goes.
template <class T, class Drop>
void remove_if(std::optional<std::vector<T>>& list, Drop drop) {
  if (!list) return;
  std::erase_if(*list, drop);
  if (list->empty()) list.reset();
}

// Removes the element at `index`; a list left empty goes. False, and nothing changed, when the
// list has no such element.
template <class T>
bool remove_at(std::optional<std::vector<T>>& list, std::size_t index) {
  if (!list || index >= list->size()) return false;
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
  if (list->empty()) list.reset();
  return true;
}

}  // namespace plan::lists
