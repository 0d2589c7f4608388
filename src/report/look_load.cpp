// Look::load: the paper styles from the design tokens, then the floors and legend entries from
// the job's products and the floors its plan draws.
#include <algorithm>

#include <fmt/core.h>

#include "design/tokens.hpp"
#include "job/job.hpp"
#include "plan/plan.hpp"
#include "report/legend.hpp"
#include "report/look.hpp"
#include "report/styles.hpp"

namespace report::draw {

namespace {

constexpr Floor hard_floor{0, 255, Rgb{0xFF, 0xFF, 0xFF}, Rgb{0x80, 0x80, 0x80}};
// Worn by carpets that no room is laid with, so that they take no place in the palette.
constexpr Floor plain_carpet{1, 255, Rgb{0xF1, 0xF1, 0xF1}, Rgb{0x80, 0x80, 0x80}};

// Gives one floor per product in layout order, because Look::colour indexes the list by product.
// Boxed products need their entry too, or the floors after them would shift.
std::vector<Floor> floors_of(const job::Job& job, const plan::Plan& plan) {
  std::vector<Floor> floors;
  if (!job.layout) return floors;
  const std::vector<std::size_t> drawn = carpets_drawn(job, plan);
  const std::vector<Floor>& palette = carpet_floors();
  const std::vector<job::Product>& products = job.layout->products;
  for (std::size_t i = 0; i < products.size(); ++i) {
    if (products[i].is_boxed()) {
      floors.push_back(hard_floor);
      continue;
    }
    // The look follows the carpet's place among the drawn ones, not its product index, and wraps
    // at the palette's end: with nine looks, the tenth drawn carpet takes the first again.
    const auto k = std::find(drawn.begin(), drawn.end(), i);
    floors.push_back(k == drawn.end()
                         ? plain_carpet
                         : palette[static_cast<std::size_t>(k - drawn.begin()) % palette.size()]);
  }
  return floors;
}

std::string look_load_joined(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += ", ";
    out += parts[i];
  }
  return out;
}

std::vector<std::pair<Swatch, std::string>> legend_for(const job::Job& job,
                                                       const plan::Plan& plan) {
  // Must pick the same product as the fallback in carpets_drawn. If the two differed, the default
  // carpet would get a second entry below.
  std::optional<std::size_t> first;
  if (job.layout) {
    const std::vector<job::Product>& products = job.layout->products;
    for (std::size_t i = 0; i < products.size() && !first; ++i) {
      if (!products[i].is_boxed()) first = i;
    }
  }
  const bool several = several_products(job, plan);
  auto carpet_words = [&](std::optional<std::size_t> index) {
    return several ? summary::roll_name(job, index) : std::string("Carpet");
  };

  std::vector<std::pair<Swatch, std::string>> legend;
  // This entry is added even when no carpet is drawn; without a first carpet its words are
  // "Carpet".
  legend.emplace_back(Swatch::of(Swatch::Kind::Carpet), carpet_words(first));
  for (std::size_t i : carpets_drawn(job, plan)) {
    if (first && i == *first) continue;
    // Capped at 255 in the same way as small_index in legend.cpp, so that room_legend finds the
    // swatch again.
    legend.emplace_back(Swatch::product_at(i > 255 ? 255 : static_cast<std::uint8_t>(i)),
                        carpet_words(i));
  }

  std::string hard_words = "Hard surface (planks shown)";
  const std::vector<std::size_t> hards = hards_drawn(plan);
  if (several && !hards.empty()) {
    std::vector<std::string> names;
    // Starting from whether there is a layout keeps the test in the loop from reading one that is
    // absent; the range test there guards the product lookup in turn.
    bool all_named = job.layout.has_value();
    for (std::size_t i : hards) {
      names.push_back(hard_name(job, i));
      all_named = all_named && i < job.layout->products.size() &&
                  job.layout->products[i].named().has_value();
    }
    // The planks note goes only when all the hard surfaces have names of their own: an unnamed one
    // and "Oak" give "Hard surface, Oak (planks shown)".
    hard_words = all_named ? look_load_joined(names)
                           : fmt::format("{} (planks shown)", look_load_joined(names));
  }
  legend.emplace_back(Swatch::of(Swatch::Kind::HardSurface), std::move(hard_words));
  return legend;
}

}  // namespace

std::expected<Look, std::string> Look::load(const job::Job& job, const plan::Plan& plan) {
  return load_from(design::tokens_json(), job, plan);
}

std::expected<Look, std::string> Look::load_from(std::string_view tokens, const job::Job& job,
                                                 const plan::Plan& plan) {
  std::expected<TokenFile, std::string> file = read_tokens(tokens);
  if (!file) return std::unexpected(std::move(file.error()));

  Look look;
  look.floors = floors_of(job, plan);
  look.legend = legend_for(job, plan);

  // A style that doesn't read is noted in the reader's errors and the next one is still tried, so
  // the check has to follow all nine calls for the message to name them all.
  Reader reader{{}, std::move(*file)};
  look.paper_title = reader.style("paper-title");
  look.paper_small = reader.style("paper-small");
  look.paper_label = reader.style("paper-label");
  look.mark = reader.style("mark");
  look.room_name = reader.style("room-name");
  look.room_sf = reader.style("room-sf");
  look.paper_body = reader.style("paper-body");
  look.dimension = reader.style("dimension");
  look.start = reader.style("start");
  if (!reader.errors.empty()) {
    return std::unexpected("tokens.json: missing or unreadable: " +
                           look_load_joined(reader.errors));
  }
  // Dimensions print larger than the plan's screen style; the spacing stays as the file's.
  look.dimension.size = 15.0f;
  return look;
}

}  // namespace report::draw
