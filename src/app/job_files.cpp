/*
 * Reads job files and writes them back, checking what is on disk before it is replaced. Reading
 * returns the exact text along with the parsed job, and a save given the bytes as they were read
 * can tell whether the file has changed since. A save looks at the present file first, turns down
 * a newer format or changed bytes, keeps a copy of an older format, and only then writes. The
 * remaining functions choose names for such copies and make folders.
 */
#include "app/job_files.hpp"

#include <fmt/core.h>

#include "job/file.hpp"

namespace app::jobs {

namespace {

using job::file::written_format;

// The keep copy goes in through the entry that only makes a new file (a flushed temporary, then a
// hard link), so a crash leaves it holding the old bytes exactly or not there at all. One already
// there is left alone: it is made once.
std::expected<bool, std::string> keep_once(const fs::path& p, std::string_view bytes) {
  // True means the copy was made by this call, false that one was there already.
  safe::Real real;
  auto made = safe::write_new_with(real, p, bytes);
  if (!made) return std::unexpected(made.error().words());
  return *made;
}

}  // namespace

// `why` holds either a finished sentence or a FileError that words itself.
std::string Unopened::words() const {
  if (const auto* s = std::get_if<std::string>(&why)) return *s;
  return std::get<job::file::FileError>(why).words();
}

// The text is parsed before it is moved into the result, so the caller gets the job together with
// the very bytes it came from.
std::expected<ReadJob, Unopened> read_job_whole(const fs::path& path) {
  auto text = read_text(path);
  if (!text) return std::unexpected(text.error());
  auto job = job::Job::from_json(*text);
  // Made in place: g++ 12 at -O1 takes the moved-from temporary's string for uninitialised.
  if (!job) return std::expected<ReadJob, Unopened>(std::unexpect, std::move(job.error()));
  return ReadJob{std::move(*job), std::move(*text)};
}

std::expected<job::Job, Unopened> read_job(const fs::path& path) {
  auto whole = read_job_whole(path);
  if (!whole) return std::unexpected(whole.error());
  return std::move(whole->job);
}

// The job is turned into text first, so one that can't be written out fails before the file is
// touched.
std::expected<Saved, NotSaved> save_job(const fs::path& path, const job::Job& job,
                                        const SaveCheck& check) {
  auto text = job.to_json();
  if (!text) return std::unexpected(NotSaved::said(text.error()));
  return save_text(path, *text, check, job::file::format_of);
}

std::expected<std::string, Unopened> read_text(const fs::path& path) {
  auto bytes = paths::read_file(path);
  if (!bytes) {
    if (bytes.error() == std::errc::no_such_file_or_directory)
      return std::unexpected(Unopened{std::string("The file isn't there any more.")});
    if (bytes.error() == std::errc::permission_denied)
      return std::unexpected(Unopened{std::string("Vandrel Pro isn't allowed to read the file.")});
    return std::unexpected(Unopened{std::string("The file can't be read.")});
  }
  // Tested before the text goes to the JSON reader, so a binary file is called not a text file
  // rather than bad JSON.
  if (!paths::is_utf8(*bytes))
    return std::unexpected(Unopened{std::string("The file isn't a text file.")});
  return std::move(*bytes);
}

std::string NotSaved::words() const {
  switch (kind) {
  case Kind::Newer:
    return fmt::format("{} (format {})", "a newer Vandrel Pro saved this job since you opened it",
                       format);
  case Kind::Changed: return "the job was saved somewhere else since it was read here";
  case Kind::Unreadable: return "the file can't be read just now";
  case Kind::NotWritten: return failed.words();
  case Kind::Message: return message;
  }
  // Reached only by a value outside the listed kinds. Having no default lets a compiler point out
  // a new kind that has no words yet.
  return message;
}

// A missing file doesn't stop a save; it sets `gone` unless the check is Unchecked. A file that is
// there but can't be read stops AsRead and Over, while Unchecked goes on without the earlier
// bytes.
std::expected<Saved, NotSaved> save_text(const fs::path& path, const std::string& text,
                                         const SaveCheck& check, const FormatOf& format_of) {
  const bool unchecked = std::holds_alternative<Unchecked>(check);
  const bool over = std::holds_alternative<Over>(check);
  Saved saved;
  saved.text = text;
  std::optional<std::string> earlier;
  auto now = paths::read_file(path);
  if (!now) {
    if (now.error() == std::errc::no_such_file_or_directory) {
      if (!unchecked) saved.gone = true;
    } else if (std::holds_alternative<AsRead>(check)) {
      return std::unexpected(NotSaved::unreadable());
    } else if (over) {
      return std::unexpected(
          NotSaved::not_written(safe::Failed{safe::Stage::Spare, safe::Reason::Other}));
    }
  } else {
    earlier = std::move(*now);
    std::optional<std::uint32_t> format;
    // Text that isn't UTF-8, or a caller without a format_of, leaves the format unset. The two
    // format steps are then skipped, but the comparison of bytes still applies.
    if (paths::is_utf8(*earlier) && format_of) format = format_of(*earlier);
    // Comes before the comparison of bytes, so a newer file is reported as newer and not merely as
    // changed. It holds for Over and Unchecked too.
    if (format && *format > written_format) return std::unexpected(NotSaved::newer(*format));
    if (auto* read = std::get_if<AsRead>(&check); read && read->bytes != *earlier)
      return std::unexpected(NotSaved::changed());
    if (format && *format < written_format) {
      // The copy must exist before the write replaces the older file, so failing to make it ends
      // the save. Were written_format 7, a file of format 5 would be copied first and one of
      // format 7 would not.
      fs::path keep = kept_original(path, *format);
      auto made = keep_once(keep, *earlier);
      if (!made) {
        return std::unexpected(
            NotSaved::said(fmt::format("the file as the older {} saved it couldn't be kept ({})",
                                       "Vandrel Pro", made.error())));
      }
      if (*made) saved.kept = keep;
    }
  }
  safe::Real real;
  // `before` only views the bytes in `earlier`, which must stay unchanged until the write is done.
  std::optional<std::string_view> before;
  if (earlier) before = *earlier;
  auto w = safe::write_spare_with(real, path, text, before, over, !unchecked);
  if (!w) {
    // A failure at this stage is told in the same words as one found by the read above: Busy as
    // unreadable, another reason as changed.
    if (w.error().stage == safe::Stage::Check)
      return std::unexpected(w.error().reason == safe::Reason::Busy ? NotSaved::unreadable()
                                                                    : NotSaved::changed());
    return std::unexpected(NotSaved::not_written(w.error()));
  }
  saved.spare = w->spare;
  return saved;
}

// "hall.json" at format 3 becomes "hall.format3.json" in the same folder. is_kept_original
// recognises this pattern, so the two must change together.
fs::path kept_original(const fs::path& path, std::uint32_t format) {
  std::string stem = paths::lossy(paths::stem_bytes(path).value_or(""));
  return path.parent_path() / fs::path(fmt::format("{}.format{}.json", stem, format));
}

// Takes the last ".format", 7 characters long, and wants nothing but digits after it, at least
// one. "hall.format3.json" passes; "hall.format.json" and "hall.format3b.json" don't.
bool is_kept_original(const fs::path& path) {
  if (ext(path) != "json") return false;
  auto stem = paths::stem_bytes(path);
  if (!stem || !paths::is_utf8(*stem)) return false;
  std::size_t at = stem->rfind(".format");
  if (at == std::string::npos) return false;
  std::string_view rest = std::string_view(*stem).substr(at + 7);
  if (rest.empty()) return false;
  for (char c : rest)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string kept_words(const fs::path& kept) {
  return fmt::format("Saved. The file as the older {} saved it is kept beside it: {}.",
                     "Vandrel Pro", paths::name_of(kept));
}

// Tries "hall.json", then "hall-2.json", "hall-3.json" and so on, and returns the first name not
// in use. It creates nothing.
fs::path copy_target(const fs::path& folder, const fs::path& path) {
  std::string stem = paths::lossy(paths::stem_bytes(path).value_or("job"));
  fs::path first = folder / fs::path(stem + ".json");
  if (!paths::exists_meta(first)) return first;
  for (std::uint64_t n = 2;; ++n) {
    fs::path p = folder / fs::path(fmt::format("{}-{}.json", stem, n));
    if (!paths::exists_meta(p)) return p;
  }
}

std::string ext(const fs::path& path) { return paths::ext(path); }

// Compares whole path parts without regard to ASCII case: "TestData/a.json" counts,
// "testdata2/a.json" doesn't.
bool in_testdata(const fs::path& path) {
  for (const auto& c : path)
    if (paths::ascii_lower(c.native()) == "testdata") return true;
  return false;
}

std::error_code make_folders(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // An error is dropped when the folder is there after all, since that is what the caller needs.
  if (ec && paths::is_folder(folder)) ec.clear();
  return ec;
}

std::expected<void, std::string> ensure_dir(const fs::path& folder) {
  // An error_code is true when it holds an error, so this branch is the failure.
  if (auto ec = make_folders(folder))
    return std::unexpected(fmt::format("{}: {}", folder.string(), paths::error_text(ec)));
  return {};
}

}  // namespace app::jobs
