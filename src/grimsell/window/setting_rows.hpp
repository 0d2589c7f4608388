// What one of the 24 setting rows of the settings pane shows and answers, and what the pane
// asks to apply. Light on purpose: the job window's header holds these in its pane record.
#pragma once

#include "job/settings.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace grimsell::controls {
struct Kit;
}
namespace grimsell::field {
struct FieldId;
template <class T>
struct FieldOut;
}  // namespace grimsell::field

namespace grimsell::settings {

// One row's value on one side of the pane: the job's ("This job") or the shop's ("Shop
// defaults"). Built every frame and never kept.
struct Row {
  job::settings::Value value;     // the value the row shows
  job::settings::Value fallback;  // what Reset goes back to: the shop's, or the built-in one
  bool own = false;               // this side sets the key itself; the "Changed" filter keeps these
  bool shop_set = false;          // the shop's settings set the key

  friend bool operator==(const Row&, const Row&) = default;
};

// The way the keyboard left a row's field with Tab.
enum class TabWay : std::uint8_t { None, Forward, Backward };

// What one row answered in a frame.
struct Got {
  std::optional<std::string> typed;    // the text being typed while the field has the keyboard
  std::optional<std::string> refusal;  // the field's held refusal sentence
  std::optional<std::string> preview;  // how the typed text will be kept, when it differs
  std::optional<job::settings::Value> value;  // a value to apply
  TabWay tab = TabWay::None;

  friend bool operator==(const Got&, const Got&) = default;
};

// One entry of the pane's apply list: set the value, or reset the key (none).
struct Ask {
  std::optional<job::settings::Value> value;

  friend bool operator==(const Ask&, const Ask&) = default;
};

// A text held for one row of one side: the text being typed, or the sentence that refused the
// row's last value.
struct Held {
  bool shop = false;  // "Shop defaults" rather than "This job"
  job::settings::Key key;
  std::string text;

  friend bool operator==(const Held&, const Held&) = default;
};

}  // namespace grimsell::settings
