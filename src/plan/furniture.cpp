#include "plan/furniture.hpp"

namespace plan::furniture {

std::string FurnitureShape::called() const { return piece.called(); }

void put_in(const job::Job&, std::vector<Group>&, View) {}

job::furniture::Furniture mapped(const job::furniture::Furniture& piece, const Frame&, const Frame&,
                                 const std::function<View(View)>&, bool) {
  return piece;
}

}  // namespace plan::furniture
