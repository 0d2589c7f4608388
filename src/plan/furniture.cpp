#include "plan/furniture.hpp"

namespace plan::furniture {

void put_in(const job::Job&, std::vector<Group>&, View) {}

}  // namespace plan::furniture
