// Stand-ins until the Trash note and the About box land: neither box shows.
#include "grimsell/shell.hpp"

namespace grimsell::shell {

void Shell::about_box() {}
void Shell::bin_note_box() {}

}  // namespace grimsell::shell
