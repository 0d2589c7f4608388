// The Properties column's card for a picked piece of furniture or leftover wall, until the full
// inspector draws them: each draws its card when that is what is picked and carries out what
// the card asks as one editor command, its refusal on the message line.
#pragma once

namespace grimsell {
class Viewer;
namespace controls {
struct Kit;
}
}  // namespace grimsell

namespace grimsell::panels {

// With no room picked and the picked piece still on the plan: its card, and what it asked
// done. Whether it drew.
bool least_furniture(Viewer& viewer, const controls::Kit& kit);
// With no room picked, no piece of furniture shown, and the picked leftover wall still on the
// plan: its card, and what it asked done. Whether it drew.
bool least_leftover(Viewer& viewer, const controls::Kit& kit);
// With one room picked: its name field at the top of the column, where its card will start, and
// the rename it asked done; the name being typed becomes the window's pending rename, or none.
// Whether it drew.
bool least_room(Viewer& viewer, const controls::Kit& kit);

}  // namespace grimsell::panels
