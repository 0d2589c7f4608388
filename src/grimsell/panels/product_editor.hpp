// The product editor in the job view's "Product" card: one product of the job, its typed fields
// (kept in the window's product form and committed all at once), the chips and buttons that
// change it, and the way to another product, to the library picker, to the other kind and to the
// shop's library. It draws from the job as the frame began and gives back what was clicked; the
// window carries that out once the editor is drawn, so nothing here changes the job.
#pragma once

#include "grimsell/panels/product_form.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "job/layout_record.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"
#include "units/length.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::product {

// What the editor paints, as the frame began: the job's stored choices, the settings in force
// and the floor counts per product that the change button says.
struct EditorSeen {
  const std::optional<job::Layout>& record;
  const job::settings::Values& values;
  const FloorCounts& changes;
};

// What one frame of the editor asked for.
struct EditorAsk {
  std::size_t index = 0;            // the product shown
  bool hard = false;                // it is a hard surface
  std::string chip;                 // its chip name, when Remove was clicked
  std::optional<std::string> goes;  // where its rooms go once it is taken off
  std::optional<std::size_t> switch_to;
  bool change = false;              // replace it from the library
  std::optional<bool> hard_wanted;  // the kind asked for
  bool other = false;               // type another roll width
  std::optional<units::Length> roll;
  std::optional<job::Match> match;
  std::optional<std::optional<job::plank::Laid>> laid;  // straight is kept as unset
  std::optional<std::optional<job::joists::Install>> install;
  std::vector<ThickEdit> thick;
  bool save = false;
  bool remove = false;
  bool escaped = false;  // Escape let go of a field: every field's typing is dropped
  bool lost = false;     // a field let go of the keyboard
};

// Draws the editor for the product the form shows (its index kept inside the list), filling the
// form's texts from the product when they aren't typed, and answers what was asked. A refusal
// the rows didn't show goes under the editor unless the change or save button was clicked.
EditorAsk editor_box(const controls::Kit& kit, const EditorSeen& seen, ProductForm& form);

}  // namespace grimsell::product
