// The small layouts the library pick tests take products into: one carpet, a carpet with two
// hard surfaces, floors waiting for a first product, each over the whole-house sample.
#pragma once

#include "grimsell/panels/layout_fixtures_test_util.hpp"
#include "job/layout_record.hpp"
#include "job/product.hpp"
#include "plan/edit/editor.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::test_library_pick {

inline constexpr job::ProductKind carpet = job::ProductKind::roll;
inline constexpr job::ProductKind hard = job::ProductKind::boxed;

inline job::Product library_pick_product(std::optional<std::string> name, bool boxed) {
  job::Product p = boxed ? job::Product::default_plank() : job::Product{};
  p.name = std::move(name);
  if (!boxed) p.roll = "12'0";
  return p;
}

// ---- The fixtures ----
// One carpet, Berber, on every floor; the Living room names it.
inline job::Layout library_pick_one_carpet() {
  job::Layout layout;
  layout.products = {library_pick_product("Berber", false)};
  layout.rooms = {test_layouts::entry("LR", "Berber")};
  return layout;
}
// A carpet and two hard surfaces: LR on Oak, DR and the stairs on Tile, FR switched off on the
// carpet; BR1, BR2 and UH on the carpet.
inline job::Layout library_pick_mixed() {
  job::Layout layout;
  layout.products = {library_pick_product("Berber", false), library_pick_product("Oak", true),
                     library_pick_product("Tile", true)};
  layout.rooms = {test_layouts::entry("LR", "Oak"), test_layouts::entry("DR", "Tile"),
                  test_layouts::entry("Stairs", "Tile"),
                  test_layouts::entry("FR", std::nullopt, false)};
  return layout;
}
// No products yet, the plain carpet's roll kept, the listed rooms marked no-product.
inline job::Layout library_pick_waiting(const std::vector<std::string>& marked) {
  job::Layout layout;
  layout.roll = "13'2";
  for (const std::string& id : marked)
    layout.rooms.push_back(test_layouts::entry(id, std::nullopt, std::nullopt, true));
  return layout;
}
inline const std::vector<std::string> library_pick_all{"LR",  "DR", "FR",    "BR1",
                                                       "BR2", "UH", "Stairs"};

inline plan::Editor library_pick_on(std::optional<job::Layout> layout) {
  plan::Editor editor = test_layouts::whole_house();
  editor.job.layout = std::move(layout);
  return editor;
}

}  // namespace grimsell::test_library_pick
