// A panel of the room notes for their tests: drawn at the screen's corner with no padding, its
// controls found by role and name, and a field typed over as a user does.
#pragma once

#include "app/look.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string_view>

namespace grimsell::test_notes {

struct PanelHarness : ui::testing::Harness {
  app::theme::Look look = *app::theme::Look::load();
  controls::Kit kit{look, look.light};

  const ui::Drawn& must(ui::Role role, std::string_view name) const {
    const ui::Drawn* d = find(role, name);
    EXPECT_NE(d, nullptr) << name;
    static const ui::Drawn none{};
    return d != nullptr ? *d : none;
  }
  // Clicks into the field, selects what it holds and types over it (an empty text clears it),
  // leaving the field with the keyboard.
  void retype(std::string_view field, std::string_view text) {
    EXPECT_TRUE(type_over(field, text)) << field;
  }
};

}  // namespace grimsell::test_notes
