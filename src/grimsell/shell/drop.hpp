// The cover painted over the window while files are dragged over it: what it says, which
// follows the rules a drop of the same files would.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::shell::drop {

// Where a dragged picture would go.
struct Place {
  bool form_open = false;   // the new-job form is open
  bool job_shown = false;   // a job window is shown
  bool logo_place = false;  // its settings pane shows where the shop's logo is set
};

// The cover's label for the dragged files (none for a file offered without a path).
std::string label(const std::vector<std::optional<std::filesystem::path>>& dragged, Place place);

}  // namespace grimsell::shell::drop
