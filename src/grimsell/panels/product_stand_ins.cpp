// Stand-ins for the product steps and the job window's product commands until they land: they
// change nothing and answer the plain answers.
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/window/viewer.hpp"

namespace grimsell {

namespace product {

// Install, waste and thickness rows.
std::optional<std::optional<job::joists::Install>> install_rows(const controls::Kit&,
                                                                const job::Product&) {
  return std::nullopt;
}
std::vector<ThickEdit> thickness_rows(const controls::Kit&, const job::Product&, std::size_t,
                                      job::settings::ThicknessUnit) {
  return {};
}
void apply_thickness(job::Product&, const std::vector<ThickEdit>&) {}
std::pair<std::string, std::string> pad_pick(const std::optional<job::heights::Underlayment>&,
                                             std::string_view) {
  return {};
}
std::string waste_field(std::uint16_t) { return {}; }

}  // namespace product

namespace library_pick {
bool first_job(const plan::Editor&, job::ProductKind) { return false; }
void first_product(job::Layout&, const job::Product&) {}
}  // namespace library_pick

// The editor's opener, its thickness edits and the library picker's opener.
void Viewer::show_product_fields(std::size_t) {}
void Viewer::apply_thickness_edits(std::size_t, const std::vector<product::ThickEdit>&) {}
void Viewer::open_picker(job::ProductKind) {}

// Taking a library product into the job (use_from_library and use_for_rooms stand in with the
// library page).
std::pair<bool, std::size_t> Viewer::library_place(job::ProductKind) const { return {false, 0}; }
bool Viewer::library_taken(const job::Product&) const { return false; }
std::pair<std::size_t, std::size_t> Viewer::use_on(job::ProductKind) const { return {0, 0}; }
std::optional<std::pair<std::string, std::string>> Viewer::first_only(job::ProductKind,
                                                                      bool) const {
  return std::nullopt;
}
std::string Viewer::use_short(const job::Product&) const { return {}; }
std::pair<std::string, std::string> Viewer::use_says(const job::Product&) const { return {}; }
void Viewer::use_for_all(const job::Product&) {}

}  // namespace grimsell
