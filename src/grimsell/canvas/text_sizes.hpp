// The plan texts' sizes the canvas measured, kept from frame to frame. A wheel step draws the
// plan again at a new zoom, and every room's name and area is measured again, several times over
// (each size a room's label tries): the same texts in the same looks, whose sizes are in points
// whatever the plan's zoom. What is kept holds for the fonts, the look and the text zoom it was
// measured with, and the measurer starts it over when any of them changes.
#pragma once

#include "app/look.hpp"
#include "grimsell/ui/look.hpp"
#include "plan/draw/draw_items.hpp"

#include <imgui.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace grimsell {

// The sizes kept, with what they were measured with. Only looked up, never walked: no order of
// the map reaches the drawing.
struct TextSizes {
  struct Key {
    std::string text;
    plan::draw::TextLook look;
  };
  struct Asked {
    std::string_view text;
    const plan::draw::TextLook& look;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const Key& k) const { return of(k.text, k.look); }
    std::size_t operator()(const Asked& a) const { return of(a.text, a.look); }
    static std::size_t of(std::string_view text, const plan::draw::TextLook& look);
  };
  struct Same {
    using is_transparent = void;
    bool operator()(const Key& a, const Key& b) const {
      return a.text == b.text && a.look == b.look;
    }
    bool operator()(const Asked& a, const Key& b) const {
      return a.text == b.text && a.look == b.look;
    }
    bool operator()(const Key& a, const Asked& b) const {
      return a.text == b.text && a.look == b.look;
    }
  };

  std::vector<const ImFont*> fonts;  // the baked fonts, then the monospace
  std::optional<app::theme::Look> look;
  ui::Zoom zoom;
  std::unordered_map<Key, plan::draw::TextSize, Hash, Same> sizes;
};

// The canvas's measurer (`CanvasMeasurer`) through the sizes kept: a text is measured once while
// the fonts, the look and the text zoom stay those the sizes were measured with, and the sizes
// are dropped when any of them changes (or when they grow past a bound, as texts typed over a
// long session would make them).
class KeptMeasurer {
public:
  KeptMeasurer(const ui::Fonts& fonts, const app::theme::Look& look, ui::Zoom zoom,
               TextSizes& kept);
  plan::draw::TextSize operator()(std::string_view text, const plan::draw::TextLook& how);

private:
  const ui::Fonts& fonts_;
  const app::theme::Look& look_;
  ui::Zoom zoom_;
  TextSizes& kept_;
};

}  // namespace grimsell
