// The update check as the application object runs it: once per launch, on a thread of its own,
// the manifest is fetched and sent back through the update channel; the frame reads the answer
// and asks `offered` whether it offers a newer version for this platform.
#pragma once

#include "grimsell/shell/shell.hpp"

#include <functional>
#include <optional>
#include <string>

namespace grimsell::shell {

// Starts the check's thread when checks are allowed, none is held yet, the platform is known and
// the build has a manifest address: gives the receiver to hold. Otherwise gives `held` back and
// starts nothing. The thread fetches, sends the answer, wakes the window and ends.
UpdateReceiver start_check(bool allowed, UpdateReceiver held, bool platform_known,
                           const std::optional<std::string>& address, const Fetch& fetch,
                           std::function<void()> wake);

}  // namespace grimsell::shell
