// What `Shell::open_as` hands a new job window about this desk's recovery copy: the copy the
// window starts from, or the copy it offers to restore in its prompt.
#pragma once

#include "app/recover.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace grimsell {

class Viewer;

// The window starts from the restored copy: unsaved at once, its later copies written over the
// restored one. `changed` is whether the job file changed since the copy was begun.
void restored_into(Viewer& window, const app::recover::Found& copy, bool changed);

// The copy waits for the prompt's answer, with when it was written, the measure sheet and quote
// view to open with again, and whether the job file changed since the copy was begun.
void offer_into(Viewer& window, app::recover::Found copy, std::string when,
                std::optional<std::filesystem::path> sheet, bool on_quote, bool changed);

}  // namespace grimsell
