// The toolkit's per-id memory: values of any type kept under a key for as long as the toolkit
// context lives (the program's run), so that a panel's state outlives the screen that set it
// and a new job window starts from what the last one left ("contents shut", "walls snap", ...).
// A key is a fixed name of ours, or a name and a part that varies, joined by `key`:
//
//   ui::memory().set(ui::Memory::key("print-pages", job_path), pages);
//   if (const bool* shut = ui::memory().get<bool>("contents shut")) ...
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace grimsell::ui {

class Memory {
public:
  // The value under the key when one of this type is kept there; none otherwise.
  template <class T>
  const T* get(std::string_view key) const {
    const auto at = values_.find(key);
    return at == values_.end() ? nullptr : std::any_cast<T>(&at->second);
  }
  // The value under the key, `otherwise` when none of this type is kept there.
  template <class T>
  T get_or(std::string_view key, T otherwise) const {
    const T* kept = get<T>(key);
    return kept ? *kept : std::move(otherwise);
  }
  // Keeps the value under the key, in place of what was there (of any type).
  template <class T>
  void set(std::string_view key, T value) {
    values_.insert_or_assign(std::string(key), std::any(std::move(value)));
  }
  void forget(std::string_view key) {
    if (const auto at = values_.find(key); at != values_.end()) values_.erase(at);
  }

  // A key made of a fixed name and a part that varies (a job's path): no two pairs give one
  // key, whatever bytes the part holds (the name's length comes first).
  static std::string key(std::string_view name, std::string_view part) {
    std::string joined = std::to_string(name.size());
    joined += ':';
    joined += name;
    joined += part;
    return joined;
  }

private:
  std::map<std::string, std::any, std::less<>> values_;
};

// The current toolkit context's memory.
Memory& memory();

}  // namespace grimsell::ui
