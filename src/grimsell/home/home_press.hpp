// The home screen's buttons: the words in a text style, filled in the accent (the one button a
// panel leads with), framed plain, or bare in the accent like a link; at least `control-h` high,
// greyed and unpressable while off, with the pointing hand while they can be pressed and a ring
// while they hold the keyboard. Each is known to the recorder by its own name, which may say
// more than its words ("Edit customer" for "Edit").
#pragma once

#include "grimsell/ui/widgets.hpp"

#include <cstdint>
#include <string_view>

struct ImVec2;

namespace app::theme {
struct Font;
}
namespace grimsell::controls {
struct Kit;
}

namespace grimsell::home {

enum class PressLook : std::uint8_t { Primary, Plain, Bare };

struct HomePress {
  std::string_view words;
  std::string_view name;
  const app::theme::Font* style = nullptr;  // none: `body`
  PressLook look = PressLook::Plain;
  bool enabled = true;
};

// The button at the cursor; `clicked` only while it is on. The caller gives the tip.
ui::Response home_press(const controls::Kit& kit, const HomePress& press);
// Its size in pixels.
ImVec2 home_press_size(const controls::Kit& kit, const HomePress& press);

}  // namespace grimsell::home
