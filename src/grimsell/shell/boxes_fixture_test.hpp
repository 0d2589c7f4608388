// A shell on the home screen with no window, for the tests of its boxes and pages: textures made
// by a fake, and the texts and tips read back through the recorders.
#pragma once

#include "grimsell/shell/shell_test_util.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace grimsell::shell::boxtest {

struct Boxes : testing::ShellFixture {
  std::vector<std::string> made;  // the icon textures made, by name

  Boxes() : ShellFixture("boxes") {
    settles_zoom = false;
    frames_before_click = 0;
    map_keys();
    make_shell();
    shell->make_texture = [this](std::string_view name, const app::image::Image& picture) {
      made.emplace_back(name);
      return ui::Texture{std::string(name), made.size(), picture.width, picture.height};
    };
  }

  // Two frames: a box shows once the toolkit has laid it out.
  void settle() {
    frame();
    frame();
  }
  // The control or text of that label drawn inside the box with that id (the screen under the box
  // may show the same words, as the home screen's word mark does the product's name).
  const ui::Drawn* in_box(std::string_view id, std::string_view label) const {
    const ui::Drawn* box = find(id);
    if (box == nullptr) return nullptr;
    const ui::Rect& b = box->rect;
    for (const ui::Drawn& d : drawn)
      if (d.label == label && d.rect.min.x >= b.min.x && d.rect.min.y >= b.min.y &&
          d.rect.min.x + d.rect.size.x <= b.min.x + b.size.x &&
          d.rect.min.y + d.rect.size.y <= b.min.y + b.size.y)
        return &d;
    return nullptr;
  }
  // The width inside a box's margins, in points.
  float inner_width(std::string_view id, float margin) const {
    const ui::Drawn* box = find(id);
    if (box == nullptr) return 0;
    return box->rect.size.x - 2 * margin;
  }
};

}  // namespace grimsell::shell::boxtest
