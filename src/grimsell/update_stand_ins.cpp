// Stand-ins until the update offer lands: no address is configured in this build, so no check
// starts and nothing is ever on offer.
#include "grimsell/shell.hpp"

namespace grimsell::shell {

void Shell::start_update_check() {}

std::optional<std::string> offered(std::string_view, std::string_view, std::optional<Platform>) {
  return std::nullopt;
}

std::optional<std::string> fetch_text(const std::string&) { return std::nullopt; }

}  // namespace grimsell::shell
