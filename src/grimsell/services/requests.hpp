// The requests the screens leave for the shell, and the shape of the native dialogs they start.
// The job window, the home screen and the library page sit above this folder and the shell above
// them: a screen never calls the shell, it leaves one of these values in its own fields (the job
// window its leave request and its list of `Request`s) and the shell carries it out after the
// screen's frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace grimsell::services {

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

// What a job window asks of the shell besides leaving, listed in the order asked.
struct GuideAsk {  // the getting-started guide, over the job
  friend bool operator==(const GuideAsk&, const GuideAsk&) = default;
};
struct LibraryAsk {  // the product library page, the job parked meanwhile
  friend bool operator==(const LibraryAsk&, const LibraryAsk&) = default;
};
struct AboutAsk {  // the About box
  friend bool operator==(const AboutAsk&, const AboutAsk&) = default;
};
// A folder of Settings > Folders: pick the jobs folder or a shared folder, or stop sharing.
struct FolderAsk {
  enum class Which : std::uint8_t { Jobs, Shared, StopSharing };
  Which which = Which::Jobs;
  friend bool operator==(const FolderAsk&, const FolderAsk&) = default;
};
struct LogoAsk {  // the picker for the shop's logo
  friend bool operator==(const LogoAsk&, const LogoAsk&) = default;
};
// The job's measure-sheet picture: pick one, or take it off the job.
struct SheetAsk {
  enum class Which : std::uint8_t { Choose, Remove };
  Which which = Which::Choose;
  friend bool operator==(const SheetAsk&, const SheetAsk&) = default;
};
// Opening the job again from its recovery copy.
struct Reopen {
  std::optional<std::filesystem::path> sheet;
  bool quote = false;
  friend bool operator==(const Reopen&, const Reopen&) = default;
};
using Request = std::variant<GuideAsk, LibraryAsk, AboutAsk, FolderAsk, LogoAsk, SheetAsk, Reopen>;

// Takes every request of kind `T` out of `list`: the last one asked, none when there was none.
// A kind asked twice in a frame is carried out once, as last asked.
template <class T>
std::optional<T> take(std::vector<Request>& list) {
  std::optional<T> last;
  std::erase_if(list, [&](const Request& r) {
    const T* one = std::get_if<T>(&r);
    if (one) last = *one;
    return one != nullptr;
  });
  return last;
}

// The last request of kind `T` in `list`, left there; none when there is none.
template <class T>
std::optional<T> asked(const std::vector<Request>& list) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (const T* one = std::get_if<T>(&*it)) return *one;
  return std::nullopt;
}

// A native dialog that was started and not yet answered, polled once a frame: none while it is
// open, then the path picked (none when it was cancelled).
using Pending = std::function<std::optional<std::optional<std::filesystem::path>>()>;
// Starts a dialog.
using Picker = std::function<Pending()>;

}  // namespace grimsell::services
