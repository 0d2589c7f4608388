#include "grimsell/ui/memory.hpp"

namespace grimsell::ui {

void Memory::forget(std::string_view key) {
  if (const auto at = values_.find(key); at != values_.end()) values_.erase(at);
}

std::string Memory::key(std::string_view name, std::string_view part) {
  // The name's length first: a name and a part never run into one another.
  std::string joined = std::to_string(name.size());
  joined += ':';
  joined += name;
  joined += part;
  return joined;
}

}  // namespace grimsell::ui
