// The home screen's commands: what its menus, its top bar and its status line ask for. One byte,
// copied freely; at most one is carried out a frame, after the bars are drawn.
#pragma once

#include "app/view.hpp"

#include <cstdint>
#include <optional>

namespace grimsell::home {

enum class HomeAct : std::uint8_t {
  NewJob,
  Open,
  OpenPicked,
  Library,
  ShowFolder,
  Find,
  Customer,
  Delete,
  TextNormal,
  TextLarge,
  TextLarger,
  Dark,
  Guide,
  About,
  Quit,  // leave the program
};

// The text size a command asks for; none for the other commands.
constexpr std::optional<app::shop::TextSize> size_of(HomeAct act) {
  switch (act) {
  case HomeAct::TextNormal: return app::shop::TextSize::Normal;
  case HomeAct::TextLarge: return app::shop::TextSize::Large;
  case HomeAct::TextLarger: return app::shop::TextSize::Larger;
  default: return std::nullopt;
  }
}

}  // namespace grimsell::home
