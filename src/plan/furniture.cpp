#include "plan/furniture.hpp"

namespace plan::furniture {

std::string FurnitureShape::called() const { return piece.called(); }

void put_in(const job::Job&, std::vector<Group>&, View) {}

}  // namespace plan::furniture
