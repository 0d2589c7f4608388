// The product editor's commit without the window: which product the waiting typing applies to,
// what its twelve texts make of that product (each read in a fixed order, trimmed, parsed and
// either stored in its canonical form or refused with a sentence), and the one sentence the
// message line says about the change. `Viewer::commit_product` runs these and applies the result
// as one step (panels/product_commit_step.cpp). No toolkit here.
#pragma once

#include "grimsell/panels/product_form.hpp"
#include "job/layout_record.hpp"
#include "job/product.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace grimsell::product {

// What the texts make of the product being edited.
struct FormRead {
  job::Product product;              // the product with every field that read put in
  std::array<bool, 8> bad{};         // in `ProductForm::Bad` order
  std::optional<std::string> taken;  // a typed name another product of the job already has
  std::optional<std::string> why;    // the refusal sentences, joined by one blank

  friend bool operator==(const FormRead&, const FormRead&) = default;
};

// The product the form's typing applies to: the one at the form's index, else (no layout, or an
// empty list) the job's carpet. None when the typing is to be dropped: the product changed since
// the texts were filled, or the list shrank below the index (applying the typing there would put
// a second copy of the product at the end of the list).
std::optional<job::Product> form_current(const ProductForm& form,
                                         const std::optional<job::Layout>& layout);

// Reads the form's texts over `current`, the product at `index` of the job's `products`. A
// carpet ignores the carton fields; a hard surface keeps its roll and repeats, though what was
// typed into them is still refused when it doesn't read.
FormRead read_form(const ProductForm& form, const job::Product& current,
                   std::span<const job::Product> products, std::size_t index);

// The message line's sentence for a product changed from `before` to `now`: the first changed
// field of carton size, waste, plank, pieces, roll, repeats, name, then the maker's words.
std::string commit_words(const job::Product& before, const job::Product& now);

// Pieces in a carton as typed: a leading plus sign is allowed ("+9" is 9), then 1 to 999.
std::optional<std::uint32_t> typed_pieces(std::string_view text);

}  // namespace grimsell::product
