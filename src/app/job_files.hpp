// Job files on disk: reading a job file's text with the reasons it can't be opened, saving new
// text over a job file with the refusals that protect work done elsewhere (a newer format, a file
// saved meanwhile, a file that can't be read to tell), keeping a file last saved by an older
// format once beside it, and the small path helpers that saving needs.
//
// Reading into and writing from the job record sit on top of `read_text` and `save_text`.
#pragma once

#include "app/paths.hpp"
#include "app/safe.hpp"

#include "job/file.hpp"
#include "job/job.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace app::jobs {

namespace fs = std::filesystem;

// Why a job file couldn't be opened: a fixed sentence, or the job reader's own failure.
struct Unopened {
  std::variant<std::string, job::file::FileError> why;
  std::string words() const;
  friend bool operator==(const Unopened&, const Unopened&) = default;
};

// The file's whole text, or why it can't be had.
std::expected<std::string, Unopened> read_text(const fs::path& path);

struct ReadJob {
  job::Job job;
  std::string bytes;
};
std::expected<ReadJob, Unopened> read_job_whole(const fs::path& path);
std::expected<job::Job, Unopened> read_job(const fs::path& path);

// How a save treats the file on disk now.
struct Unchecked {
  friend bool operator==(const Unchecked&, const Unchecked&) = default;
};
struct AsRead {
  std::string bytes;
  friend bool operator==(const AsRead&, const AsRead&) = default;
};
struct Over {
  friend bool operator==(const Over&, const Over&) = default;
};
using SaveCheck = std::variant<Unchecked, AsRead, Over>;

struct Saved {
  std::string text;
  std::optional<fs::path> kept;
  bool gone = false;
  bool spare = false;
  friend bool operator==(const Saved&, const Saved&) = default;
};

struct NotSaved {
  enum class Kind : std::uint8_t { Newer, Changed, Unreadable, NotWritten, Message };
  Kind kind = Kind::Message;
  std::uint32_t format = 0;  // Newer
  safe::Failed failed;       // NotWritten
  std::string message;       // Message
  std::string words() const;
  static NotSaved newer(std::uint32_t f) { return make(Kind::Newer, f, {}, {}); }
  static NotSaved changed() { return make(Kind::Changed, 0, {}, {}); }
  static NotSaved unreadable() { return make(Kind::Unreadable, 0, {}, {}); }
  static NotSaved not_written(safe::Failed f) { return make(Kind::NotWritten, 0, f, {}); }
  static NotSaved said(std::string m) { return make(Kind::Message, 0, {}, std::move(m)); }
  friend bool operator==(const NotSaved&, const NotSaved&) = default;

private:
  static NotSaved make(Kind k, std::uint32_t f, safe::Failed failed, std::string m) {
    NotSaved n;
    n.kind = k;
    n.format = f;
    n.failed = failed;
    n.message = std::move(m);
    return n;
  }
};

// The format number written in a job file's text, when there is a usable one.
using FormatOf = std::function<std::optional<std::uint32_t>(std::string_view)>;

// Saves `text` over the job file at `path`.
std::expected<Saved, NotSaved> save_text(const fs::path& path, const std::string& text,
                                         const SaveCheck& check, const FormatOf& format_of);
// Saves the job over its file: its text, the job file's format check, then `save_text`.
std::expected<Saved, NotSaved> save_job(const fs::path& path, const job::Job& job,
                                        const SaveCheck& check);

fs::path kept_original(const fs::path& path, std::uint32_t format);
bool is_kept_original(const fs::path& path);
std::string kept_words(const fs::path& kept);
fs::path copy_target(const fs::path& folder, const fs::path& path);
std::string ext(const fs::path& path);
bool in_testdata(const fs::path& path);
std::expected<void, std::string> ensure_dir(const fs::path& folder);

// Creates folders with all missing parents (0777 before the umask); an existing folder is fine.
std::error_code make_folders(const fs::path& folder);

}  // namespace app::jobs
