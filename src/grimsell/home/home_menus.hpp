// The home screen's menu bar as values, built afresh every frame with the picked job's reasons,
// the text size in use and the theme shown; `shared::menu_bar` draws it.
#pragma once

#include "app/view.hpp"
#include "grimsell/home/home_act.hpp"
#include "grimsell/home/home_rules.hpp"
#include "grimsell/shared/menu_model.hpp"

#include <vector>

namespace grimsell::home {

struct HomeMenuState {
  home_rules::PickReasons reasons;
  app::shop::TextSize size = app::shop::TextSize::Normal;
  bool dark = false;
};

std::vector<shared::Menu<HomeAct>> home_menus(const HomeMenuState& state);

}  // namespace grimsell::home
