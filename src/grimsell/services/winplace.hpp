// Window placement: the program remembers where its window was, per jobs folder, puts it back at
// the next start, and once after start brings a window that ended up off screen back into view.
// Everything stored or sent to the window system is in the screen's points; the window reports
// in the toolkit's zoomed units, so the keeper converts with the current zoom both ways.
#pragma once

#include "app/palette.hpp"
#include "grimsell/ui/window.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace grimsell::winplace {

// The placement file of one jobs folder and the folder's absolute path as text, which the file
// holds and which must match for the file to be used.
struct WindowFile {
  std::filesystem::path file;
  std::string jobs_folder;
  friend bool operator==(const WindowFile&, const WindowFile&) = default;
};

struct Place {
  std::int32_t x = 0, y = 0;            // outer top-left corner
  std::uint32_t width = 1, height = 1;  // inner size
  std::uint32_t screen_width = 1, screen_height = 1;
  bool maximized = false;
  friend bool operator==(const Place&, const Place&) = default;
};

// The start log's folder, or an empty path.
std::filesystem::path local_folder();
// "window-" and the first 8 digits of the jobs folder's tag, ".json", in the local folder.
WindowFile window_file(const std::filesystem::path& local, const std::filesystem::path& jobs);
// The saved placement, or none when the file is missing, malformed, another folder's or out of
// range: positions within ±100,000 points, sizes from 1 to 100,000.
std::optional<Place> load(const WindowFile& file);

// Notes the window's place each frame, saves it when it changed (about once a second while it
// moves, at once on close, every 30 s while the same placement fails to save) and, once per run,
// centres a window that is off screen or whose saved placement wasn't applied.
struct Keeper {
  std::optional<double> last_save;
  std::optional<WindowFile> window_file;
  std::optional<Place> saved;
  std::optional<Place> current;
  std::optional<Place> retry;
  bool seen_frame = false;
  bool on_screen_done = false;
  bool refused = false;

  // Once a frame, last in the shell's frame.
  void frame(ui::Window& window);
};

// A thin line just inside the window's edge while it is framed, above every panel and popup, so
// that a light window stands apart from a light desktop. Once a frame, before `Keeper::frame`.
void paint_edge(const ui::Window& window, const app::theme::Palette& palette);

// The resize grip in the status bar's right corner (`rect` in the toolkit's pixels). The window
// system offers no resize that follows the pointer, so a drag sets the window's size itself.
void grip(ui::Window& window, const app::theme::Palette& palette, ui::Rect rect);

}  // namespace grimsell::winplace
