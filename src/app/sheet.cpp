/*
 * Puts a picked image beside a job as its measure sheet, takes a sheet off again, and words each
 * outcome for the user. Attaching keeps a fixed order: the pick is checked by decoding it,
 * compared with the sheets already there and copied to a temporary name, and then the old sheets
 * go to the bin and the copy is renamed into place. A failure before the bin step therefore leaves
 * the old sheet alone. Which sheets left is read from the disk, and that list chooses the sentence
 * shown.
 */
#include "app/sheet.hpp"

#include "app/image.hpp"
#include "app/paths.hpp"
#include "app/words.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

namespace app::jobs {

namespace {

constexpr std::string_view sheet_bin_name = "the Trash";

std::optional<std::string> resolved(const fs::path& p) {
  // With a null buffer realpath allocates its answer, so it must be freed once copied. A path that
  // doesn't resolve gives nullopt.
  char* r = ::realpath(p.c_str(), nullptr);
  if (!r) return std::nullopt;
  std::string out(r);
  std::free(r);
  return out;
}

// Compares whole paths and keeps the order of `sheets`, so the words built from the result list
// the files in the order they were found.
std::vector<fs::path> stayed_of(const std::vector<fs::path>& sheets,
                                const std::vector<fs::path>& gone) {
  std::vector<fs::path> out;
  for (const auto& s : sheets)
    if (std::find(gone.begin(), gone.end(), s) == gone.end()) out.push_back(s);
  return out;
}

}  // namespace

std::expected<void, std::error_code> copy_new(const fs::path& from, const fs::path& to,
                                              bool replace) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return std::unexpected(paths::errno_code());
  struct stat st {};
  if (::fstat(in, &st) != 0) {
    auto ec = paths::errno_code();
    ::close(in);
    return std::unexpected(ec);
  }
  // The result is ignored on purpose: having nothing there is fine, and anything unlink couldn't
  // take away makes the exclusive open below fail.
  if (replace) ::unlink(to.c_str());
  int out =
      ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 07777);
  if (out < 0) {
    auto ec = paths::errno_code();
    ::close(in);
    return std::unexpected(ec);
  }
  std::error_code ec;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ec = paths::errno_code();
      break;
    }
    if (n == 0) break;
    // A write may take fewer bytes than asked. If 65536 were read and 40000 written, the next
    // round asks for the remaining 25536.
    for (ssize_t done = 0; done < n;) {
      ssize_t w = ::write(out, buf + done, static_cast<std::size_t>(n - done));
      if (w < 0) {
        if (errno == EINTR) continue;
        ec = paths::errno_code();
        break;
      }
      done += w;
    }
    // The break inside the write loop leaves that loop alone; this one stops the reading.
    if (ec) break;
  }
  // The mode given to open is cut down by the umask, so the permission bits are set again here in
  // full.
  if (!ec && ::fchmod(out, st.st_mode & 07777) != 0) ec = paths::errno_code();
  ::close(in);
  // Closing can be the first to report a failed write, so it counts as a copy error, but an
  // earlier error is kept.
  if (::close(out) != 0 && !ec) ec = paths::errno_code();
  if (ec) {
    ::unlink(to.c_str());
    return std::unexpected(ec);
  }
  return {};
}

// The photo's extension carries over, so a PNG picked for s.json becomes s_sheet.png even when the
// old sheet was s_sheet.jpg.
fs::path photo_beside(const fs::path& job_file, const fs::path& photo) {
  std::string stem = paths::lossy(paths::stem_bytes(job_file).value_or("job"));
  std::string e = paths::ext(photo);
  if (e.empty()) e = "jpg";
  return job_file.parent_path() / fs::path(fmt::format("{}_sheet.{}", stem, e));
}

// The order of the list decides when several sheets exist: jpg wins over jpeg, and jpeg over png.
std::optional<fs::path> find_sheet(const fs::path& job_file) {
  auto stem = paths::stem_bytes(job_file);
  if (!stem) return std::nullopt;
  for (const char* e : {"jpg", "jpeg", "png"}) {
    fs::path p = paths::folder_of(job_file) / fs::path(*stem + "_sheet." + e);
    if (paths::is_regular(p)) return p;
  }
  return std::nullopt;
}

bool is_image_name(const fs::path& p) { return image::format_of_ext(paths::ext(p)).has_value(); }

std::expected<void, std::string> sheet_check(const fs::path& picked) {
  std::string name = name_of(picked);
  auto format = image::format_of_ext(paths::ext(picked));
  if (!format)
    return std::unexpected(fmt::format(
        "{} isn't a JPG or PNG, so it can't be the measure sheet. Nothing changed.", name));
  // The smallest size asked: a JPEG then comes out at an eighth of each side, yet every block of
  // its data is still decoded, so a phone photo of any size the caps allow passes or fails on its
  // data alone.
  auto decoded = image::decode_file(picked, *format, {1, 1});
  // A size refusal passes on the decoder's own text, which holds the dimensions; the other
  // failures share one general sentence.
  if (!decoded && decoded.error().too_large)
    return std::unexpected(fmt::format("{} is {}. Nothing changed.", name, decoded.error().text));
  if (!decoded)
    return std::unexpected(
        fmt::format("{} can't be read as a JPG or PNG: it may be damaged. Nothing changed.", name));
  return {};
}

// Succeeds when the bin gave no error and no sheet is left on disk. Otherwise the error carries
// the sheets that did leave, so the caller can tell nothing, part and all apart.
std::expected<void, Stuck> sheet_to_bin(const fs::path& job_file,
                                        const std::vector<fs::path>& sheets, const Bin& bin) {
  bin_takes(paths::folder_of(job_file), bin);
  auto answer = bin.move(sheets);
  std::vector<fs::path> gone;
  // The disk is asked after the move whatever the bin answered, since a bin that fails may already
  // have taken some files.
  for (const auto& s : sheets)
    if (!paths::exists_meta(s)) gone.push_back(s);
  if (!answer) return std::unexpected(Stuck{answer.error(), gone});
  if (gone.size() == sheets.size()) return {};
  // Reached when the bin reported success but files remain, so there is no error text to pass on
  // and a reason is made up here.
  std::string why = gone.empty() ? "it stayed where it was" : "some of it stayed where it was";
  return std::unexpected(Stuck{why, gone});
}

std::expected<SheetMoved, std::string> attach_sheet(const fs::path& job_file,
                                                    const fs::path& picked, const Bin& bin) {
  if (auto c = sheet_check(picked); !c) return std::unexpected(c.error());
  std::vector<fs::path> old = sheet_files(job_file);
  // Resolved paths are compared, so the current sheet is recognised through a link too. Without
  // this, it would be binned and replaced by a copy of itself. A pick that doesn't resolve skips
  // the comparison.
  if (auto me = resolved(picked))
    for (const auto& s : old)
      if (resolved(s) == me)
        return std::unexpected(
            std::string("That image is this job's measure sheet already. Nothing changed."));
  fs::path placed = photo_beside(job_file, picked);
  // The temporary sits in the job's folder so that the rename below stays within one folder and
  // needn't copy any data.
  fs::path temp = placed.parent_path() / fs::path(paths::file_name_bytes(placed) + ".new.saving");
  if (auto copied = copy_new(picked, temp); !copied) {
    ::unlink(temp.c_str());
    return std::unexpected(
        fmt::format("The image didn't copy beside the job ({}). Nothing changed.",
                    paths::error_text(copied.error())));
  }
  // The old sheets must go before the rename: when old and new are both s_sheet.jpg, renaming
  // first would overwrite the old one instead of sending it to the bin.
  if (!old.empty()) {
    if (auto moved = sheet_to_bin(job_file, old, bin); !moved) {
      ::unlink(temp.c_str());
      return std::unexpected(stuck_in_words(name_of(picked), moved.error(), old));
    }
  }
  if (::rename(temp.c_str(), placed.c_str()) != 0) {
    std::string why = paths::error_text(paths::errno_code());
    ::unlink(temp.c_str());
    std::string first =
        fmt::format("The new measure sheet didn't take its place beside the job ({}).", why);
    // With no old sheet the job is as it was; otherwise the old one has already left, and the
    // message has to say where it is.
    if (old.empty()) return std::unexpected(fmt::format("{} Nothing changed.", first));
    return std::unexpected(fmt::format("{} {}", first, old_sheet_words()));
  }
  return SheetMoved{old, placed};
}

std::expected<SheetMoved, std::string> remove_sheet(const fs::path& job_file, const Bin& bin) {
  std::vector<fs::path> sheets = sheet_files(job_file);
  if (sheets.empty())
    return std::unexpected(std::string("This job has no measure sheet to remove."));
  if (auto moved = sheet_to_bin(job_file, sheets, bin); !moved)
    return std::unexpected(stuck_off_words(moved.error(), sheets));
  return SheetMoved{sheets, std::nullopt};
}

std::string old_sheet_words() {
  return fmt::format("{} is in {}.", "The one it had", sheet_bin_name);
}

std::string sheet_in_words(const std::string& picked_name, const SheetMoved& moved) {
  if (!moved.old.empty())
    return fmt::format("{} is this job's measure sheet now. {}", picked_name, old_sheet_words());
  return fmt::format("{} is this job's measure sheet now (a copy, beside the job).", picked_name);
}

std::string sheet_off_words(const SheetMoved&) {
  return fmt::format(
      "The measure sheet is off this job. It's in {}: you can put it back from there.",
      sheet_bin_name);
}

std::string moved_sheet_words(const std::vector<fs::path>& gone) {
  return fmt::format("{} {} in {}.", names_of(gone), gone.size() == 1 ? "is" : "are",
                     sheet_bin_name);
}

// Three outcomes, told apart by `gone`: none left, some left, or all left although the bin
// reported an error. attach_sheet gives up in each case, so the picked image is not put in.
std::string stuck_in_words(const std::string& picked_name, const Stuck& stuck,
                           const std::vector<fs::path>& sheets) {
  // The reason lands inside brackets in mid-sentence, so its closing full stop is dropped: "busy."
  // reads as (busy).
  std::string_view why = without_stops(stuck.why);
  std::vector<fs::path> stayed = stayed_of(sheets, stuck.gone);
  if (stuck.gone.empty())
    return fmt::format(
        "The measure sheet it has couldn't go to {} ({}), so it stays. Nothing changed.",
        sheet_bin_name, why);
  if (!stayed.empty())
    return fmt::format(
        "{} wasn't put in: the measure sheet it has went to {} only part way ({}). "
        "{} {} stayed beside the job: {} this job's measure sheet now.",
        picked_name, sheet_bin_name, why, moved_sheet_words(stuck.gone), names_of(stayed),
        stayed.size() == 1 ? "it's" : "one of them is");
  return fmt::format(
      "{} wasn't put in: {} took the measure sheet it had, then said no ({}). {} "
      "This job has no measure sheet now: choose one again.",
      picked_name, sheet_bin_name, why, moved_sheet_words(stuck.gone));
}

// The same three outcomes for a removal. When all the sheets left, the removal did what was asked,
// yet the bin's complaint is still passed on.
std::string stuck_off_words(const Stuck& stuck, const std::vector<fs::path>& sheets) {
  std::string_view why = without_stops(stuck.why);
  std::vector<fs::path> stayed = stayed_of(sheets, stuck.gone);
  if (stuck.gone.empty())
    return fmt::format("The measure sheet couldn't go to {} ({}), so it stays. Nothing changed.",
                       sheet_bin_name, why);
  if (!stayed.empty())
    return fmt::format(
        "The measure sheet is only partly off this job: {} couldn't go to {} ({}), "
        "so {} beside the job as its measure sheet. {}",
        names_of(stayed), sheet_bin_name, why, stayed.size() == 1 ? "it stays" : "they stay",
        moved_sheet_words(stuck.gone));
  return fmt::format(
      "The measure sheet is off this job, though {} said no after taking it ({}). {}",
      sheet_bin_name, why, moved_sheet_words(stuck.gone));
}

}  // namespace app::jobs
