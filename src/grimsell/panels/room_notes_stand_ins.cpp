// Until the subfloor, wall base and built-ins groups are drawn, the room notes end after the
// plumbing fixtures: these groups draw nothing and ask nothing.
#include "grimsell/panels/subfloor_groups.hpp"

namespace grimsell::subfloor {

void groups(const controls::Kit&, std::string_view, const job::details::RoomDetails&, bool,
            std::vector<noted::RoomEdit>&, std::vector<noted::RoomEdit>&) {}

}  // namespace grimsell::subfloor
