// The requests the screens leave for the shell, and the shape of the native dialogs they start.
// The job window, the home screen and the library page sit above this folder and the shell above
// them: a screen never calls the shell, it leaves one of these values in its own fields and the
// shell carries it out after the screen's frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

namespace grimsell::shell {

// A request to leave the current screen: asked by the job window (`go_out`, or held behind its
// "Save your changes?" prompt as `pending_go`), the guide and the dropped files.
struct Go {
  enum class Kind : std::uint8_t { Quit, Home, Open, NewJob };
  Kind kind = Kind::Home;
  std::filesystem::path path;  // the job file, for Open only

  static Go quit() { return {Kind::Quit, {}}; }
  static Go home() { return {Kind::Home, {}}; }
  static Go open(std::filesystem::path path) { return {Kind::Open, std::move(path)}; }
  static Go new_job() { return {Kind::NewJob, {}}; }
  friend bool operator==(const Go&, const Go&) = default;
};

// A native dialog that was started and not yet answered, polled once a frame: none while it is
// open, then the path picked (none when it was cancelled).
using Pending = std::function<std::optional<std::optional<std::filesystem::path>>()>;
// Starts a dialog.
using Picker = std::function<Pending()>;

}  // namespace grimsell::shell
