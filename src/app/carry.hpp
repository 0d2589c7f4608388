// The local app folder's move to its Linux place. Earlier builds kept this computer's own files
// (the start log, the desk id, folders.json, the window places, the shared folder's last copy) in
// "Vandrel Pro" in the home folder; they now live under the XDG state folder
// (`app::start::local_folder`). At start, before any of them is read or written, the ones the old
// folder still holds are moved across once, with the jobs-folder move's care: a rename where it
// can, else a whole, flushed copy before the old file goes, and never over a name the new folder
// holds already (the newer file stays; the old one is left where it was). The old folder can also
// be the user's own folder, with jobs and shop files: nothing else in it is touched, and it is
// taken away only when the move left it empty.
#pragma once

#include "app/move.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app::folders {

// Whether a name in the local app folder is one of the files this computer keeps there:
// start.log, desk.txt, folders.json, "window-{8 characters}.json" and the folder "shared-copy".
bool local_file(std::string_view name);

// Moves the local app folder's files from `old_folder` into `new_folder` (made when missing),
// in name order. Nothing happens when the old folder holds none of them or is the new folder.
Moved carry_local(const fs::path& old_folder, const fs::path& new_folder, Ops& ops);

// The home screen's note when some file couldn't be moved (it is still in the old folder); none
// when every file went, had a newer one in the new folder, or was copied but its old copy stayed.
std::optional<std::string> carried_note(const Moved& moved);

}  // namespace app::folders
