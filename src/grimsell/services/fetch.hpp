// The two system programs the update offer starts: curl, to fetch the update manifest on the
// check's own thread, and xdg-open, to show the download page in the web browser. Both are
// started with an argument vector, never through a shell, so that no address can become a
// command. Only HTTPS addresses are fetched.
#pragma once

#include <expected>
#include <optional>
#include <string>

namespace grimsell::shell {

// The text at an HTTPS address, fetched by `curl` (found on the search path): none when the
// address isn't HTTPS, the program can't start, ends with a failure or writes other than UTF-8.
// Waits for the program; at most 5 s of transfer.
std::optional<std::string> fetch_text(const std::string& address);
// The same with another program standing in for curl, given the same arguments.
std::optional<std::string> fetch_with(const std::string& program, const std::string& address);

// Starts the program (an absolute path) with its one argument, detached, and reaps it whenever it
// ends; the system's words for why it couldn't start.
std::expected<void, std::string> start_detached(const std::string& program,
                                                const std::string& argument);

// Shows the address with the system's opener, without waiting for it; when the opener can't be
// started, the sentence that gives the user the address to type.
std::expected<void, std::string> open_url(const std::string& address);
// The same with another program, given by its absolute path, standing in for the opener.
std::expected<void, std::string> open_with(const std::string& program, const std::string& address);

}  // namespace grimsell::shell
