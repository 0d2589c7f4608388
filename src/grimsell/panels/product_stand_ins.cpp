// Stand-ins for the product steps and the job window's product commands until they land: they
// change nothing and answer the plain answers.
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/window/viewer.hpp"

namespace grimsell {

namespace product {

// The kind of a product.
void put_kind(plan::Editor&, std::size_t, bool) {}
std::string kind_body(std::size_t, std::size_t, std::size_t, bool) { return {}; }
std::string kind_note(bool) { return {}; }

}  // namespace product

// Product commands.
void Viewer::add_product(bool) {}
void Viewer::change_product() {}
std::string Viewer::library_says() const { return {}; }

}  // namespace grimsell
