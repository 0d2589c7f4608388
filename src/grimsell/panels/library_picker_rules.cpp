// The library picker's rules and words, with no toolkit.
#include "grimsell/panels/library_picker_rules.hpp"

#include "grimsell/panels/floor_counts.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace grimsell::picker {

namespace {

// The shop's list is walked in place (no copy a frame): a product of no kind is a carpet, as
// `app::library::Library::of_kind` has it.
bool library_picker_rules_of(const job::Product& product, job::ProductKind tab) {
  return product.is_boxed() == (tab == job::ProductKind::boxed);
}

}  // namespace

// Each row keeps its index in the full list, not its place among the matches: with carpets at 0
// and 2 and a hard surface at 1, the carpet tab gives 0 and 2.
Rows rows_of(std::span<const job::Product> shop, job::ProductKind tab, std::string_view search) {
  Rows rows;
  for (std::size_t i = 0; i < shop.size(); ++i)
    if (library_picker_rules_of(shop[i], tab) && app::library::finds(shop[i], search))
      rows.own.emplace_back(i, shop[i]);
  for (auto& row : app::library::starters_of_kind(tab))
    if (app::library::finds(row.second, search)) rows.starters.push_back(std::move(row));
  return rows;
}

// Makes the same two tests as `rows_of` without building rows. A change to one has to be made in
// the other, or a tab's number won't match its list.
std::size_t tab_count(std::span<const job::Product> shop, job::ProductKind tab,
                      std::string_view search) {
  std::size_t count = 0;
  for (const job::Product& product : shop)
    if (library_picker_rules_of(product, tab) && app::library::finds(product, search)) ++count;
  for (const auto& row : app::library::starters_of_kind(tab))
    if (app::library::finds(row.second, search)) ++count;
  return count;
}

std::optional<job::Product> enter_pick(const Rows& rows,
                                       const std::function<bool(const job::Product&)>& taken) {
  // Own and Starter rows count together, so one of each is two and Enter picks neither.
  if (rows.own.size() + rows.starters.size() != 1) return std::nullopt;
  // A total of one means that if `own` is empty, `starters` has the row, so `front` always has an
  // element.
  const job::Product& only =
      rows.own.empty() ? rows.starters.front().second : rows.own.front().second;
  if (taken(only)) return std::nullopt;
  return only;
}

float list_height(float window_h, float used) {
  // With 250 used, a window of 700 gives 270, one of 900 gives 470 and is cut to 420, and one of
  // 500 gives 70 and is raised to 120. The lower limit wins over the room left, so a small window
  // still gets a list that can be scrolled.
  return std::min(std::max(window_h - used - 180.0f, 120.0f), 420.0f);
}

float text_width(std::optional<float> left_after_swatch, float label_w, float space_3) {
  if (!left_after_swatch) return 344.0f;
  // With 400 left, a label of 80 and a space of 12, the column is 400 - 80 - 24 = 296. With 200
  // left it would be 96, so 120 is used.
  return std::min(std::max(*left_after_swatch - label_w - 2.0f * space_3, 120.0f), 344.0f);
}

std::string tab_words(job::ProductKind tab, std::size_t count) {
  // Any kind other than boxed reads as carpet, in step with how the rows are sorted.
  return fmt::format("{} {}", tab == job::ProductKind::boxed ? "Hard surface" : "Carpet", count);
}

std::string joins_note(job::ProductKind tab, std::string_view chip) {
  return fmt::format("{} picked here joins the job beside the others; it doesn't take {}'s place.",
                     tab == job::ProductKind::boxed ? "A hard surface" : "A carpet", chip);
}

std::string for_only(std::string_view floors) { return fmt::format("For {} only", floors); }

std::optional<std::string> for_on(std::size_t rooms, std::size_t flights, std::string_view chip) {
  // Rooms and flights of stairs count alike: one room and no flight reads "For the", while one
  // room and one flight make two and read "For all".
  const std::size_t floors = rooms + flights;
  if (floors == 0) return std::nullopt;
  return fmt::format("{} {} on {}", floors == 1 ? "For the" : "For all",
                     floor::on_words(rooms, flights), chip);
}

std::string none_of_own(job::ProductKind tab) {
  return fmt::format("No {} of your own yet. The Starter products below work until you add yours.",
                     tab == job::ProductKind::boxed ? "hard surface" : "carpet");
}

std::string nothing_matches(std::string_view search) {
  return fmt::format("Nothing on this tab matches \"{}\". Products, below, adds one.", search);
}

}  // namespace grimsell::picker
