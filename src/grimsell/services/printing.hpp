// What printing a job needs from outside the window: the program that shows a PDF and the file
// manager (one launcher, which tests replace), today's date for the pages, where Save as PDF
// writes, and the private folder a printed PDF is written into before it is opened.
#pragma once

#include "grimsell/services/fetch.hpp"

#include <ctime>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace grimsell {

namespace launch {

// An outside program started: how it ends, learnt later; or why it couldn't start, in
// lower-case words.
using Opened = std::expected<services::Ending, std::string>;

// Starts the outside programs; neither call waits for the program to end or runs a shell: the
// ending tells, some frames later, whether it did what was asked. Paths are absolute.
class Launcher {
public:
  virtual ~Launcher() = default;
  // Opens the PDF in the user's PDF viewer.
  virtual Opened open(const std::filesystem::path& file) = 0;
  // Shows the file picked in the file manager, or else opens its folder.
  virtual Opened show_in_folder(const std::filesystem::path& file) = 0;
};

// The launcher in use: the system's, unless a test gave another.
Launcher& used();
// A test's launcher, kept until it is given none again.
void use(Launcher* launcher);

}  // namespace launch

// Today's date for the pages: the local date at `now`, else the date in UTC followed by " UTC".
std::string today_at(std::time_t now);
// The clock `today` reads; tests set a fixed time.
inline std::optional<std::time_t> fixed_now;
// Today's date at the clock's time, for the pages and the new-job form (also declared with the
// form).
std::string today();

// Where Save as PDF writes: the job file with the extension "pdf"; for a job in a testdata folder,
// that name in `jobs_folder` (the default jobs folder when empty).
std::filesystem::path pdf_path(const std::filesystem::path& job_file,
                               const std::filesystem::path& jobs_folder);

// Writes a printed PDF under `name` into this program's private folder (made once, readable by
// this user only) and gives its absolute path; why not.
std::expected<std::filesystem::path, std::string> private_pdf(std::string_view name,
                                                              std::string_view bytes);

}  // namespace grimsell

#include "report/page.hpp"

#include <cstdint>
#include <memory>
#include <mutex>

namespace grimsell {

// The measure-sheet picture's key: the sheet file, its turn, and its modified time and size when
// they could be read.
struct SheetKey {
  std::filesystem::path path;
  std::uint8_t turn = 0;
  std::optional<std::int64_t> mtime_ns;
  std::optional<std::uintmax_t> size;
  // The same picture: both times and sizes known and equal.
  bool same(const SheetKey& other) const {
    return path == other.path && turn == other.turn && mtime_ns && other.mtime_ns &&
           *mtime_ns == *other.mtime_ns && size == other.size && size.has_value();
  }
};

// The last measure-sheet key read, with the UI clock's time it was read at and what it was read
// for (the sheet's turn and path, and which picture the pane had loaded then, by its number), and
// whether the window had the focus last frame: the file's metadata is read again only a second
// later, or at once when the window gains the focus or another picture is loaded.
struct SheetKeyCache {
  struct Read {
    std::optional<SheetKey> key;
    double at = 0.0;
    std::uint8_t turn = 0;
    std::filesystem::path path;
    std::optional<std::uint64_t> loaded;
  };
  std::optional<Read> last;
  bool focused = true;
  std::uint32_t reads = 0;  // keys read, for the tests
};

// The measure-sheet picture prepared for printing, kept under its key so that printing again
// with the sheet unchanged doesn't prepare it again.
struct SheetPicture {
  std::mutex lock;
  std::optional<SheetKey> key;
  std::shared_ptr<const report::Picture> picture;
  bool broken = false;         // a preparation failed part-way while the lock was held
  std::uint32_t prepared = 0;  // pictures prepared, for the tests
};

}  // namespace grimsell
