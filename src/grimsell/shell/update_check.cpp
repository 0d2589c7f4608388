/*
 * Runs the fetch on a detached thread that shares an UpdateChannel with the caller, and turns the
 * shell's platform into the updater's when an offer is asked for. The thread keeps its own copies
 * of the channel, address and callbacks, so it doesn't depend on the caller's arguments staying
 * alive.
 */
#include "grimsell/shell/update_check.hpp"

#include "app/update.hpp"
#include "grimsell/services/fetch.hpp"

#include <system_error>
#include <thread>

namespace grimsell::shell {

UpdateReceiver start_check(bool allowed, UpdateReceiver held, bool platform_known,
                           const std::optional<std::string>& address, const Fetch& fetch,
                           std::function<void()> wake) {
  // An empty fetch is refused here because calling it on the thread would throw and end the
  // program.
  if (!allowed || held || !platform_known || !address || !fetch) return held;
  auto channel = std::make_shared<UpdateChannel>();
  try {
    std::thread([channel, fetch, url = *address, wake = std::move(wake)] {
      // The answer goes in before the wake, so a frame the wake brings about finds it.
      channel->send(fetch(url));
      if (wake) wake();
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the check is let go, and the next frame drops the receiver.
    channel->hang_up();
  }
  return channel;
}

void Shell::start_update_check() {
  // Calling this again while a receiver is held just stores the same one back.
  update_receiver = start_check(updates_allowed, update_receiver, platform.has_value(),
                                app::update::manifest_url(), fetch, window_->waker());
}

std::optional<std::string> offered(std::string_view manifest, std::string_view version,
                                   std::optional<Platform> platform) {
  if (!platform) return std::nullopt;
  app::update::Platform whose = app::update::Platform::Linux;
  switch (*platform) {
  case Platform::MacOs: whose = app::update::Platform::Mac; break;
  case Platform::Windows: whose = app::update::Platform::Windows; break;
  case Platform::Linux: whose = app::update::Platform::Linux; break;
  }
  return app::update::offered(manifest, version, whose);
}

}  // namespace grimsell::shell
