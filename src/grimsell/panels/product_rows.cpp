// The install and thickness rows of a product's Properties, shared by the job's product editor
// and the library's product form. They draw from the product as it stands and hand back what the
// user did this frame; the caller makes the edit.
#include "grimsell/panels/choice_lists.hpp"
#include "grimsell/panels/door_groups.hpp"
#include "grimsell/panels/parsers.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/ui/chip_row.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "grimsell/ui/widgets.hpp"

#include <string>

#include <fmt/core.h>

namespace grimsell::product {

namespace {

// The typing of one product's row, kept apart from every other product's and row's.
field::FieldId product_rows_id(std::size_t row, std::string_view part) {
  // Row 3 and part "floor" make the key "3:floor", so text still being typed for one product is
  // not found under another row's "4:floor". The colon keeps the number apart from the part's
  // name.
  std::string key = std::to_string(row);
  key += ':';
  key += part;
  return field::FieldId::of("product-thickness", key);
}

// An unset thickness becomes an empty text. A set one gives back its stored text as it was
// written, not a number formatted anew.
std::string product_rows_thick(const std::optional<job::Thick>& thick) {
  return thick ? thick->text : std::string();
}

}  // namespace

// The outer optional says whether a choice was picked this frame and the inner one is the choice
// itself, so a caller has to test the outer one before it reads the inner.
std::optional<std::optional<job::joists::Install>> install_rows(const controls::Kit& kit,
                                                                const job::Product& product) {
  controls::group_header(kit, "Install");
  const std::vector<ui::Choice<std::optional<job::joists::Install>>> choices =
      subfloor::install_choices(product.install);
  // The pick is held rather than returned at once, because the help line still has to be drawn
  // under the grid in the same frame.
  std::optional<std::optional<job::joists::Install>> picked =
      ui::pick_grid<std::optional<job::joists::Install>>(kit, subfloor::install_head, choices);
  help_line(kit, "Nail-down and staple-down: each room asks which way the joists run.");
  return picked;
}

// Nothing here writes to the product. What the user did comes back as a list for apply_thickness,
// and a frame without input gives an empty list.
std::vector<ThickEdit> thickness_rows(const controls::Kit& kit, const job::Product& product,
                                      std::size_t row, job::settings::ThicknessUnit unit) {
  using job::heights::Underlayment;
  const bool hard = product.is_boxed();
  const std::string_view floor_word = hard ? "hard surface" : "carpet";
  const std::string_view w = hard ? "underlayment" : "pad";
  const std::string_view big_w = hard ? "Underlayment" : "Pad";
  // The row number is part of the scope, so the same labels drawn for two products don't share
  // widget ids.
  const ui::IdScope scope(ui::Id{"product-thickness", row});

  controls::group_header(kit, fmt::format("Thickness and {}", w));
  std::optional<ThickEdit> floor;
  // The outer optional is filled when a thickness was committed. A Floor edit may itself hold no
  // value, which clears the product's thickness when it is applied.
  if (auto got = controls::typed_row(
          kit, product_rows_id(row, "floor"), "Thickness", product_rows_thick(product.thickness),
          fmt::format("How thick the {} itself is: 7/16 (carpet pile), 6.5mm (LVP), 3/4\" "
                      "(hardwood)",
                      floor_word),
          openings::thickness))
    floor = ThickEdit{ThickEdit::Floor{*std::move(got)}};

  // This reference and the pad pointer below look into the caller's product. They hold through the
  // whole function because the product stays unchanged until the edits are applied.
  const std::optional<Underlayment>& under = product.underlayment;
  const job::heights::Pad* pad = under ? under->pad() : nullptr;
  std::vector<controls::Choice<std::optional<Underlayment>>> chips;
  // The words are made before the value is moved into the chip, as pad_pick has to read it first.
  const auto chip = [&](std::optional<Underlayment> value, bool picked) {
    auto [label, tip] = pad_pick(value, w);
    chips.push_back({std::move(label), std::move(value), picked, std::move(tip)});
  };
  chip(Underlayment::none(), under && under->is_none());
  chip(Underlayment::attached(), under && under->is_attached());
  // The chip carries an empty pad but lights up for any separate pad, named or not. Picking it
  // again loses nothing, since apply_thickness leaves an existing pad as it is.
  chip(Underlayment::separate({}), pad != nullptr);
  // No value means that nobody has noted the layer, which differs from none(), a noted absence
  // that adds nothing to the height.
  chip(std::nullopt, !under);
  std::optional<ThickEdit> layer;
  if (auto picked = controls::chip_row<std::optional<Underlayment>>(
          kit, big_w, std::span<const controls::Choice<std::optional<Underlayment>>>(chips)))
    layer = ThickEdit{ThickEdit::Underlayment{*std::move(picked)}};

  // These stay empty unless the product already has a separate pad. After a first pick of Separate
  // the two rows appear only once the caller has applied that edit and draws again.
  std::optional<ThickEdit> pad_name;
  std::optional<ThickEdit> pad_thick;
  if (pad != nullptr) {
    const std::string name_label = fmt::format("{} name", big_w);
    if (auto got = controls::typed_row_said(
            kit, product_rows_id(row, "pad-name"), {name_label, name_label, "Not noted"},
            pad->name.value_or(""),
            fmt::format("What the {} is, in words: 8 lb rebond, 2mm foam", w), openings::words))
      pad_name = ThickEdit{ThickEdit::PadName{*std::move(got)}};
    if (auto got = controls::typed_row(
            kit, product_rows_id(row, "pad-thickness"), fmt::format("{} thickness", big_w),
            product_rows_thick(pad->thickness), fmt::format("How thick the {} is: 7/16, 1.5mm", w),
            openings::thickness))
      pad_thick = ThickEdit{ThickEdit::PadThickness{*std::move(got)}};
  }

  // No finished floor gives the plain mark: the row's tip says what it is worked out from.
  const job::heights::Height height = product.floor("");
  fact_row(kit, "Floor height",
           height.known() ? openings::floor_text(height, unit) : std::string("NOT MEASURED"))
      .tip(fmt::format("Its thickness and a separate {}'s, worked out: what a doorway's "
                       "difference is figured from",
                       w));

  // The pad's edits go before the layer's because apply_thickness works in list order and drops
  // pad edits when there is no separate pad. With a name typed and "No pad" picked in one frame,
  // the name reaches the old pad and then the layer replaces it.
  std::vector<ThickEdit> edits;
  for (std::optional<ThickEdit>* e : {&floor, &pad_name, &pad_thick, &layer})
    if (*e) edits.push_back(*std::move(*e));
  return edits;
}

}  // namespace grimsell::product
