#include "grimsell/panels/product_row_words.hpp"

#include "app/progress.hpp"
#include "grimsell/shared/product_swatch.hpp"
#include "grimsell/shared/roll_name.hpp"
#include "job/buildup.hpp"
#include "job/layout_record.hpp"

#include <fmt/core.h>

namespace grimsell::product {

namespace {

// The hard surface's detail line: what it is and how it is laid, its carton and its waste.
std::string product_row_hard(const job::Product& product, const std::optional<std::string>& waste) {
  const std::string_view laid = job::plank::name(product.laid.value_or(job::plank::Laid::straight));
  std::string line;
  if (const auto plank = product.plank())
    line = fmt::format("{} x {} plank, {}", job::repeat_text(plank->first),
                       job::repeat_text(plank->second), laid);
  else
    line = fmt::format("Hard surface, {}", laid);
  if (const auto sf = product.per_box()) {
    line += ", ";
    if (const auto pieces = product.per_carton())
      line += fmt::format("{} SF and {} pieces a carton", job::hundredths_text(*sf), *pieces);
    else
      line += fmt::format("{} SF a carton", job::hundredths_text(*sf));
  }
  if (waste) line += ", " + *waste;
  line += '.';
  return line;
}

}  // namespace

RowWords row_words(const job::Product& product, const RowFacts& facts) {
  RowWords out;
  const bool hard = product.is_boxed();
  if (const auto name = product.named()) {
    out.name = std::string(*name);
  } else if (hard) {
    out.name = "Hard surface, no name yet";
    out.name_muted = true;
  } else {
    out.name = shared::roll_name(facts.record, facts.index);
    out.unpicked = "No product picked yet";
  }
  out.maker = product.maker_words();
  if (hard) {
    const std::optional<std::string> waste = waste_short(product, facts.hard_waste);
    out.detail = product_row_hard(product, waste);
    if (!waste) out.warnings.emplace_back("Waste not set");
    if (!product.per_box()) out.warnings.emplace_back("Carton size not set");
  } else {
    // A carpet is cut from its own roll width wherever it stands in the list; without one the
    // first carpet takes the job's roll width and a later one the shop's.
    units::Length width = facts.index == 0 ? facts.roll : facts.fallback_roll;
    if (product.roll)
      if (const auto own = job::roll_width(*product.roll)) width = *own;
    out.detail = app::progress::product_line(product, width);
    if (product.patterned())
      if (const auto repeat = product.length_repeat_length())
        out.repeat =
            fmt::format("Every cut rounds up to a whole {} repeat.", job::repeat_text(*repeat));
  }
  out.edit_tip =
      hard ? "Type its name, plank, carton and waste" : "Type its name, roll width and pattern";
  const auto [rooms, flights] = counts_at(facts.counts, facts.index);
  out.change = change_words(rooms, flights);
  out.change_tip = change_tip(rooms, flights);
  return out;
}

app::theme::Rgba row_colour(const app::theme::Palette& palette, const job::Product& product,
                            std::size_t index, const std::optional<job::Layout>& record) {
  if (product.is_boxed()) {
    // The hard-room fill comes from the job's first hard surface, when that has a colour.
    if (record && job::hard_rgb(record)) {
      const auto& list = record->products;
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].is_boxed()) {
          if (i == index) return shared::swatch_colour(palette, index, palette.room_fill_hard);
          break;
        }
    }
    return shared::swatch_colour(palette, index, app::theme::Palette::product_fill(palette, index));
  }
  if (index < palette.products.size()) return palette.products[index];
  return shared::swatch_colour(palette, std::nullopt, palette.room_fill);
}

}  // namespace grimsell::product
