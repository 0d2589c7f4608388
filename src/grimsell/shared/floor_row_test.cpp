// The floor list row's open list in a toolkit context with no window: under its row where it fits
// there, above it where it fits only there, and held inside the window and scrolling, with the
// current choice in view, where it fits neither way; in each, every entry that shows lies inside
// the window and a click held as a hand holds it takes the last entry. The keyboard's Down keeps
// the entry it holds in view there, and Enter takes it.
#include "grimsell/shared/floor_row.hpp"

#include "app/look.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace grimsell::shared {
namespace {

// Where the list should stand against its row.
enum class Opens { Below, Above, Held };

struct FloorRowList : ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed;
  ui::Zoom zoom;
  float row_at = 0;  // the row's top (pixels)
  std::vector<ListEntry> entries;
  std::vector<std::size_t> answers;

  FloorRowList(float zoom_factor, float height, float at, std::size_t count)
      : installed(ui::install(look, ui::Zoom{zoom_factor})), zoom{zoom_factor}, row_at(at) {
    display_height = height;
    for (std::size_t k = 0; k < count; ++k) {
      ListEntry e;
      e.name = fmt::format("Choice {}", k + 1);
      e.picked = k + 1 == count;
      e.rule_above = k + 1 == count && count > 2;
      entries.push_back(std::move(e));
    }
    draw = [this] {
      begin_corner_panel("properties", 340, display_height);
      ImGui::SetCursorScreenPos({ImGui::GetCursorScreenPos().x, row_at});
      const controls::Kit kit{look, look.light, zoom, &installed};
      RowSpec spec;
      spec.value = "Choice";
      spec.label = "Strip 1.2";
      if (const std::optional<std::size_t> k = list_row(kit, spec, entries)) answers.push_back(*k);
      ImGui::End();
    };
  }
  const ui::Drawn* entry(std::size_t k) const { return find(ui::Role::Button, entries[k].name); }
};

TEST(FloorRowList, OpensWhereItFitsAndKeepsInsideTheWindow) {
  struct Case {
    const char* what;
    float zoom, height, row_at;
    std::size_t count;
    Opens opens;
  };
  const Case cases[] = {
      {"near the top", 1.0f, 800, 40, 6, Opens::Below},
      {"near the top, Large", 1.15f, 800, 40, 6, Opens::Below},
      {"near the bottom", 1.0f, 800, 700, 6, Opens::Above},
      {"near the bottom, Large", 1.15f, 800, 700, 6, Opens::Above},
      {"the smallest window's bottom", 1.0f, 520, 440, 5, Opens::Above},
      {"fits neither way", 1.0f, 520, 200, 24, Opens::Held},
      {"fits neither way, Large", 1.15f, 520, 300, 24, Opens::Held},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FloorRowList h(c.zoom, c.height, c.row_at, c.count);
    h.frame();
    const ui::Drawn* row = h.find(ui::Role::Button, "Strip 1.2: Choice");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(h.entry(0), nullptr) << "the list is shut";
    h.click("Strip 1.2: Choice");
    h.frame();
    const float row_top = row->rect.min.y, row_bottom = row_top + row->rect.size.y;
    bool scrolled = false;
    for (std::size_t k = 0; k < c.count; ++k) {
      SCOPED_TRACE(h.entries[k].name);
      const ui::Drawn* e = h.entry(k);
      ASSERT_NE(e, nullptr);
      const float top = e->rect.min.y, bottom = top + e->rect.size.y;
      // What of the entry shows: its rectangle within the list's.
      const float shown_top = std::max(top, e->clip.min.y);
      const float shown_bottom = std::min(bottom, e->clip.min.y + e->clip.size.y);
      if (shown_bottom <= shown_top) {
        scrolled = true;
        continue;
      }
      EXPECT_GE(shown_top, 0.0f);
      EXPECT_LE(shown_bottom, c.height);
      if (c.opens == Opens::Below) {
        EXPECT_GE(top, row_bottom);
      }
      if (c.opens == Opens::Above) {
        EXPECT_LE(bottom, row_top);
      }
      if (c.opens != Opens::Held) {
        EXPECT_GE(top, 0.0f);
        EXPECT_LE(bottom, c.height);
      }
    }
    EXPECT_EQ(scrolled, c.opens == Opens::Held) << "only a list too tall for either side scrolls";
    // The current choice, the last, shows whole, its list scrolled to it where it scrolls.
    const ui::Drawn* last = h.entry(c.count - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_GE(last->rect.min.y, last->clip.min.y);
    EXPECT_LE(last->rect.min.y + last->rect.size.y, last->clip.min.y + last->clip.size.y);
    EXPECT_GE(last->clip.min.y, 0.0f);
    EXPECT_LE(last->clip.min.y + last->clip.size.y, c.height);
    h.click(h.entries[c.count - 1].name);
    EXPECT_EQ(h.answers, std::vector<std::size_t>{c.count - 1});
    h.frame();
    EXPECT_EQ(h.entry(0), nullptr) << "closed by the pick";
  }
}

// The keyboard in a list too tall for either side: Down goes from entry to entry, the list
// scrolling to keep the one it holds in view inside the window, and Enter takes it.
TEST(FloorRowList, TheKeyboardMovesThroughAListHeldInsideTheWindow) {
  FloorRowList h(1.0f, 520, 200, 24);
  h.frame();
  h.click("Strip 1.2: Choice");
  h.frame();
  for (int i = 0; i < 16; ++i) h.press(ui::Key::Down);
  h.frame();
  const ui::Drawn* keyed = nullptr;
  std::size_t at = 0;
  for (std::size_t k = 0; k < h.entries.size(); ++k)
    if (const ui::Drawn* e = h.entry(k); e && e->state.focused) {
      keyed = e;
      at = k;
    }
  ASSERT_NE(keyed, nullptr);
  EXPECT_EQ(at, 16u);
  EXPECT_TRUE(ui::keyboard_shown());
  EXPECT_GE(keyed->rect.min.y, keyed->clip.min.y);
  EXPECT_LE(keyed->rect.min.y + keyed->rect.size.y, keyed->clip.min.y + keyed->clip.size.y);
  EXPECT_LE(keyed->clip.min.y + keyed->clip.size.y, h.display_height);
  h.press(ui::Key::Enter);
  EXPECT_EQ(h.answers, std::vector<std::size_t>{16});
}

}  // namespace
}  // namespace grimsell::shared
