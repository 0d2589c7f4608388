// The outside pieces of printing: the launcher, the pages' date, the PDF's places and the private
// folder a printed PDF waits in for the viewer.
#include "grimsell/services/printing.hpp"

#include "app/dates.hpp"
#include "app/folders.hpp"
#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "grimsell/services/fetch.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace fs = std::filesystem;

namespace launch {

namespace {

constexpr const char* xdg_open = "/usr/bin/xdg-open";

std::string uri_of(const fs::path& file) {
  std::string out = "file://";
  for (const unsigned char c : file.native()) {
    if (std::isalnum(c) || std::strchr("/-._~", c) != nullptr) {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

class System final : public Launcher {
public:
  Opened open(const fs::path& file) override {
    if (!fs::exists(file)) return std::unexpected(std::string(std::strerror(ENOENT)));
    if (auto started = services::start_detached(xdg_open, file.native())) return started;
    return std::unexpected(std::string("xdg-open couldn't be started"));
  }
  Opened show_in_folder(const fs::path& file) override {
    if (!fs::exists(file)) return std::unexpected(std::string(std::strerror(ENOENT)));
    // The file manager's own call picks the file; without a file manager that answers it, the
    // folder opens, and how that ends is the ending.
    const fs::path folder = file.parent_path();
    if (auto asked = services::start_watched(
            {"gdbus", "call", "--session", "--dest", "org.freedesktop.FileManager1",
             "--object-path", "/org/freedesktop/FileManager1", "--method",
             "org.freedesktop.FileManager1.ShowItems", fmt::format("['{}']", uri_of(file)), ""},
            services::waker(), [folder] {
              return services::run_well({xdg_open, folder.native()});
            }))
      return asked;
    if (auto started = services::start_detached(xdg_open, folder.native())) return started;
    return std::unexpected(std::string("xdg-open couldn't be started"));
  }
};

Launcher* given = nullptr;

}  // namespace

Launcher& used() {
  static System system;
  return given ? *given : system;
}

void use(Launcher* launcher) { given = launcher; }

}  // namespace launch

std::string today_at(std::time_t now) {
  std::tm local{};
  char text[16] = {};
  if (localtime_r(&now, &local) != nullptr &&
      std::strftime(text, sizeof text, "%Y-%m-%d", &local) == 10 && app::is_date(text))
    return text;
  return fmt::format("{} UTC",
                     app::utc_date(static_cast<std::uint64_t>(std::max<std::time_t>(now, 0))));
}

std::string today() { return today_at(fixed_now.value_or(std::time(nullptr))); }

fs::path pdf_path(const fs::path& job_file, const fs::path& jobs_folder) {
  fs::path pdf = job_file;
  pdf.replace_extension("pdf");
  if (pdf.has_filename() && app::jobs::in_testdata(job_file))
    return (jobs_folder.empty() ? app::jobs::jobs_dir() : jobs_folder) / pdf.filename();
  return pdf;
}

namespace {

// The private folder: made on first use under the user's runtime folder, else the temporary
// folder, readable by this user only, so no one else can plant a file or a link in it.
std::expected<fs::path, std::string> private_folder() {
  static std::mutex lock;
  static std::optional<fs::path> made;
  std::lock_guard held(lock);
  if (made && fs::is_directory(*made)) return *made;
  std::string base;
  for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"})
    if (const char* v = std::getenv(name); v && *v == '/' && fs::is_directory(v)) {
      base = v;
      break;
    }
  if (base.empty()) base = "/tmp";
  std::string pattern = (fs::path(base) / "grimsell-print-XXXXXX").native();
  if (::mkdtemp(pattern.data()) == nullptr) return std::unexpected(std::strerror(errno));
  made = fs::path(pattern);
  return *made;
}

}  // namespace

std::expected<fs::path, std::string> private_pdf(std::string_view name, std::string_view bytes) {
  auto folder = private_folder();
  if (!folder) return std::unexpected(folder.error());
  const fs::path file = *folder / fs::path(std::string(name)).filename();
  // The folder is ours alone: an earlier print of the same job is replaced.
  ::unlink(file.c_str());
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::unexpected(std::strerror(errno));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string why = std::strerror(n < 0 ? errno : EIO);
      ::close(fd);
      ::unlink(file.c_str());
      return std::unexpected(why);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) return std::unexpected(std::strerror(errno));
  return fs::absolute(file);
}

}  // namespace grimsell
