// Stand-in until the job window keeps its autosave state: a restored job is only marked unsaved
// (its recovery writer doesn't adopt the copy yet), and a copy found when the job opens isn't
// offered (the window has no recovery prompt yet), so it stays on disk untouched.
#include "grimsell/open_job.hpp"
#include "grimsell/viewer.hpp"

namespace grimsell {

void restored_into(Viewer& window, const app::recover::Found&, bool) { window.restored = true; }

void offer_into(Viewer&, app::recover::Found, std::string, std::optional<std::filesystem::path>,
                bool, bool) {}

}  // namespace grimsell
