// Stand-ins for the products pages' short names and floor counts and the job panel's swatch dot,
// as the plan legend uses them, until those land.
#include "grimsell/window/legend.hpp"

#include "app/palette.hpp"
#include "grimsell/ui/look.hpp"
#include "job/layout_record.hpp"
#include "job/product.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>

#include <fmt/core.h>

namespace grimsell {

namespace product {

std::string chip_name_in(std::span<const job::Product> products, std::size_t index) {
  if (index >= products.size()) return {};
  if (const auto named = products[index].named()) return std::string(*named);
  const bool hard = products[index].is_boxed();
  const auto before =
      std::count_if(products.begin(), products.begin() + static_cast<std::ptrdiff_t>(index),
                    [&](const job::Product& p) { return p.is_boxed() == hard; });
  std::string name = hard ? "Hard surface" : "Carpet";
  if (before > 0) name = fmt::format("{} {}", name, before + 1);
  const auto taken = [&](std::string_view n) {
    return std::any_of(products.begin(), products.end(),
                       [&](const job::Product& p) { return p.named() == n; });
  };
  if (!taken(name)) return name;
  for (int n = 2;; ++n) {
    std::string other = fmt::format("{} ({})", name, n);
    if (!taken(other)) return other;
  }
}

}  // namespace product

namespace floor {

namespace {

// The product the floor is on, by the counting rule: none when it has none, or when it is
// switched off on a carpet.
std::optional<std::size_t> legend_floor_on(const job::Layout& layout, std::string_view id) {
  const auto index = layout.room_product_index(id);
  if (!index || *index >= layout.products.size()) return std::nullopt;
  const job::RoomLayout* entry = layout.room(id);
  const bool off = entry && entry->carpet == false;
  if (off && !layout.products[*index].is_boxed()) return std::nullopt;
  return index;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> on_counts(const plan::Editor& editor) {
  const auto& layout = editor.job.layout;
  std::vector<std::pair<std::size_t, std::size_t>> counts(
      layout ? std::max<std::size_t>(layout->products.size(), 1) : 1);
  for (const plan::Group& g : editor.plan.groups)
    for (const plan::RoomShape& r : g.rooms) {
      std::optional<std::size_t> on = 0;
      if (layout && !layout->products.empty()) {
        on = legend_floor_on(*layout, r.id);
      } else if (layout) {
        const job::RoomLayout* entry = layout->room(r.id);
        if (layout->room_no_product(r.id) || (entry && entry->carpet == false)) on.reset();
      }
      if (!on) continue;
      (r.flight ? counts[*on].second : counts[*on].first) += 1;
    }
  return counts;
}

std::vector<std::string> keys_on(const plan::Editor& editor, std::size_t index) {
  const auto& layout = editor.job.layout;
  std::vector<std::string> ids;
  for (const plan::Group& g : editor.plan.groups)
    for (const plan::RoomShape& r : g.rooms) {
      bool on = index == 0;
      if (layout && !layout->products.empty()) {
        on = legend_floor_on(*layout, r.id) == index;
      } else if (layout && on) {
        const job::RoomLayout* entry = layout->room(r.id);
        on = !layout->room_no_product(r.id) && !(entry && entry->carpet == false);
      }
      if (on) ids.push_back(r.id);
    }
  return ids;
}

std::string on_words(std::size_t rooms, std::size_t flights) {
  const auto count = [](std::size_t n, const char* one, const char* many) {
    return fmt::format("{} {}", n, n == 1 ? one : many);
  };
  if (flights == 0) return count(rooms, "room", "rooms");
  if (rooms == 0) return count(flights, "flight", "flights");
  return fmt::format("{}, {}", count(rooms, "room", "rooms"), count(flights, "flight", "flights"));
}

}  // namespace floor

namespace jobpanel {

void paint_swatch_dot(ImDrawList& list, const app::theme::Palette& palette, ImVec2 centre,
                      app::theme::Rgba colour, float zoom) {
  const float r = 7.0f * zoom;
  list.AddCircleFilled(centre, r,
                       ui::colour_u32(app::theme::Palette::strip_colour(palette, colour)), 24);
  list.AddCircle(centre, r, ui::colour_u32(palette.border), 24, zoom);
}

}  // namespace jobpanel

}  // namespace grimsell
