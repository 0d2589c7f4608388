// The system programs the program starts: curl, to fetch the update manifest on the check's own
// thread, and the openers (xdg-open and the file manager's call), which are left running with a
// thread of their own that learns how they ended and wakes the window. All are started with an
// argument vector, never through a shell, so that no address or path can become a command. Only
// HTTPS addresses are fetched.
#pragma once

#include <atomic>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::services {

// The text at an HTTPS address, fetched by `curl` (found on the search path): none when the
// address isn't HTTPS, the program can't start, ends with a failure or writes other than UTF-8.
// Waits for the program; at most 5 s of transfer.
std::optional<std::string> fetch_text(const std::string& address);
// The same with another program standing in for curl, given the same arguments.
std::optional<std::string> fetch_with(const std::string& program, const std::string& address);

// How a program left running ended, as the thread waiting for it learns: none while it runs,
// then whether it ended with the status 0. Made empty, it has ended well (a stand-in's start).
class Ending {
public:
  Ending() = default;
  std::optional<bool> well() const;

  // One still running, and its end as the waiting thread gives it.
  static Ending running();
  void ended(bool well) const;

private:
  std::shared_ptr<std::atomic<std::uint8_t>> state_;
};

// Starts the program (an absolute path, else looked for on the search path) with its arguments,
// reading and writing nothing, and leaves it running: a thread of its own waits for it and, when
// it ended with a status other than 0, runs `instead` (when given), whose answer is then the
// ending's; then it calls `wake` (when given). The system's words for why it couldn't start.
std::expected<Ending, std::string> start_watched(std::vector<std::string> args,
                                                 std::function<void()> wake = {},
                                                 std::function<bool()> instead = {});
// Runs the program and waits for it: whether it started and ended with the status 0.
bool run_well(std::vector<std::string> args);

// The window's waker for the threads that wait for the openers, set once the window is made.
void wake_with(std::function<void()> waker);
// The waker set, or none.
std::function<void()> waker();

// Starts the program with its one argument, as `start_watched` does, waking the window once it
// has ended.
std::expected<Ending, std::string> start_detached(const std::string& program,
                                                  const std::string& argument);

// Shows the address with the system's opener, without waiting for it; when the opener can't be
// started, the sentence that gives the user the address to type.
std::expected<Ending, std::string> open_url(const std::string& address);
// The same with another program, given by its absolute path, standing in for the opener.
std::expected<Ending, std::string> open_with(const std::string& program,
                                             const std::string& address);

}  // namespace grimsell::services
