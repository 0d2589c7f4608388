// Stand-ins until the home screen's panels land: plain pieces with the final shapes, so that the
// shell and the Quote view's plan card build and run.
#include "grimsell/home/home_parts.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/controls.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell::shell {

void Shell::ask_delete() {}
void Shell::delete_confirm() {}

}  // namespace grimsell::shell
