// Legend words and which floors a sheet shows: the default words of every legend kind, the
// legend of a plan sheet from its rooms, the floor products a plan draws, and how a hard surface
// without a name of its own is called. The page record's marking and taking of swatches is in
// track.hpp; the look's own legend entries are built from these when it loads (look.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "report/track.hpp"
#include "units/length.hpp"

namespace job {
struct Job;
}
namespace plan {
struct Plan;
}

namespace report::draw {

// What a cut list tells the trim-edge and gap words: the roll's width and its usable width, and
// the gaps left between cuts along the roll and between pieces side by side.
struct CutGaps {
  units::Length roll_width{};
  units::Length usable_width{};
  units::Length along{};
  units::Length across{};
  friend bool operator==(const CutGaps&, const CutGaps&) = default;
};

using Entry = std::pair<Swatch, std::string>;

// The default words of a legend kind ("Wall", "Trim edge (2\")", ...).
std::string legend_words(Swatch::Kind kind, std::uint8_t product,
                         const std::optional<CutGaps>& cut = std::nullopt);
// Each swatch with its default words, in the same order.
std::vector<Entry> legend_of(const std::vector<Swatch>& swatches,
                             const std::optional<CutGaps>& cut = std::nullopt);
// The legend entries a plan sheet may show, in the fixed order: the product swatches of `words`
// that some room is laid with, then carpet, no carpet, hard surface, wall, window, doorway,
// exterior door, furniture and joists, each when the plan has one; words from `words` where it
// has an entry of the kind, else the default.
std::vector<Entry> room_legend(const plan::Plan& plan, const std::vector<Entry>& words);
// The product swatches of a list, in its order.
std::vector<Swatch> room_kinds(const std::vector<Swatch>& swatches);

// The carpet products the plan's rooms are laid with, ascending, each once; empty without a
// layout record.
std::vector<std::size_t> carpets_drawn(const job::Job& job, const plan::Plan& plan);
// The hard-surface products of the plan's hard rooms, ascending, each once.
std::vector<std::size_t> hards_drawn(const plan::Plan& plan);
// More than one floor product drawn, counting the flights listed beside the rooms.
bool several_products(const job::Job& job, const plan::Plan& plan);
// The product's own name, else "Hard surface" or "Hard surface {n}" by the unnamed hard
// surfaces before it.
std::string hard_name(const job::Job& job, std::size_t index);

}  // namespace report::draw

namespace report::summary {

// The product's own name, else "Carpet" or "Carpet {n}" by the carpets before it; "Carpet"
// without an index, a layout record or such a product.
std::string roll_name(const job::Job& job, std::optional<std::size_t> index);

}  // namespace report::summary
