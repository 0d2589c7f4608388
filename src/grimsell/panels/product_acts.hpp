// The product steps the product views share: changing a product's kind, the install and
// thickness rows, and taking a library product into the job as its first product.
#pragma once

#include "grimsell/panels/product_form.hpp"
#include "job/layout_record.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plan {
class Editor;
}
namespace grimsell::controls {
struct Kit;
}

namespace grimsell::product {

// One step, named `name`, that puts the changed product at the index (`put_product`).
void put_step(plan::Editor& editor, std::string name, std::size_t index,
              const job::Product& product);

// ---- The kind of a product ----
// Makes the product at the index a hard surface (`hard`) or carpet, as one step named "sold by
// the carton" or "sold by the roll".
void put_kind(plan::Editor& editor, std::size_t index, bool hard);
// What the question says will happen to the floors on the product (`off` of them switched off).
std::string kind_body(std::size_t rooms, std::size_t flights, std::size_t off, bool hard);
// The message after a product changed kind.
std::string kind_note(bool hard);

// ---- Install, waste and thickness rows ----
// The Install group: none when nothing was clicked, else the choice (an install or unset).
std::optional<std::optional<job::joists::Install>> install_rows(const controls::Kit& kit,
                                                                const job::Product& product);
// The Thickness group's edits this frame, in the order Floor, PadName, PadThickness,
// Underlayment; `row` keeps the typing of one product's rows apart from another's.
std::vector<ThickEdit> thickness_rows(const controls::Kit& kit, const job::Product& product,
                                      std::size_t row, job::settings::ThicknessUnit unit);
void apply_thickness(job::Product& product, const std::vector<ThickEdit>& edits);
// The label and tip of one underlayment chip; `w` is "pad" or "underlayment".
std::pair<std::string, std::string> pad_pick(
    const std::optional<job::heights::Underlayment>& choice, std::string_view w);
// A waste in tenths of a percent as the field shows it: "7.5", "10".
std::string waste_field(std::uint16_t tenths);

}  // namespace grimsell::product

namespace grimsell::library_pick {

// A pick of this class becomes the job's first product for its floors.
bool first_job(const plan::Editor& editor, job::ProductKind kind);
// The change inside `Viewer::use_for_all`'s step.
void first_product(job::Layout& layout, const job::Product& product);

}  // namespace grimsell::library_pick
