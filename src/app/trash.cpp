/*
 * Works out by name which files belong to a job, moves them to the Trash through GIO, and words
 * the question before and the outcome after. delete_job is the centre: it collects the files with
 * job_files, clears old probe files from the folder, hands the whole list to the Bin's move
 * function and then looks at the disk to see what left. Its Moved or NotMoved result is what
 * moved_words, not_moved_words and bin_note put into sentences. Which names count is decided in
 * owned_folded alone, which needs both of its arguments folded beforehand.
 */
#include "app/trash.hpp"

#include "app/home_row.hpp"
#include "app/paths.hpp"
#include "app/recover.hpp"
#include "app/words.hpp"

#include "plan/date.hpp"
#include "units/text.hpp"

#include <algorithm>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>
#include <gio/gio.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace app::jobs {

namespace {

constexpr std::string_view trash_bin_name = "the Trash";

using units::text::all_digits;

bool image_ext(std::string_view e) {
  std::string l = paths::ascii_lower(e);
  return l == "jpg" || l == "jpeg" || l == "png";
}

std::string trash_count_words(std::size_t n, std::string_view one, std::string_view many) {
  if (n == 1) return fmt::format("1 {}", one);
  return fmt::format("{} {}", n, many);
}

// Looks at the disk after a move instead of relying on the bin's answer, so a move that fails part
// way can still be told file by file.
std::vector<fs::path> still_gone(const std::vector<fs::path>& paths) {
  std::vector<fs::path> out;
  for (const fs::path& p : paths) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) out.push_back(p);
  }
  return out;
}

}  // namespace

// Lower-cases by the root locale, so a name folds the same whatever language the user has set;
// under Turkish rules "I" would become a dotless letter.
std::string fold(std::string_view text) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
  u.toLower(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

// The sentences built around `why` add their own full stop. The result is a view into the caller's
// text and must not outlive it.
std::string_view without_stops(std::string_view why) {
  while (why.ends_with('.')) why.remove_suffix(1);
  return why;
}

std::optional<Owned> owned(std::string_view stem, std::string_view name) {
  return owned_folded(fold(stem), fold(name));
}

// A shared prefix isn't enough: with stem "a", the name "ab.json" leaves "b.json", which fits none
// of the forms below. Nothing means the file isn't the job's and must be left alone.
std::optional<Owned> owned_folded(std::string_view stem, std::string_view name) {
  if (!name.starts_with(stem)) return std::nullopt;
  std::string_view rest = name.substr(stem.size());
  if (rest == ".json") return Owned::Job;
  if (rest.starts_with("_sheet.")) {
    std::string_view after = rest.substr(7);
    if (image_ext(after)) return Owned::Sheet;
    // 14 is "_sheet." plus ".saving", so taking 7 off `after` can't wrap below zero.
    // "a_sheet.png.x1.saving" leaves "png.x1", an image ending and a non-empty tag, and is a Temp.
    if (rest.size() >= 14 && name.ends_with(".saving")) {
      std::string_view between = after.substr(0, after.size() - 7);
      std::size_t dot = between.rfind('.');
      if (dot != std::string_view::npos && dot + 1 < between.size() &&
          image_ext(between.substr(0, dot)))
        return Owned::Temp;
    }
    return std::nullopt;
  }
  // 12 is ".format" plus ".json"; what lies between has to be digits, as in "a.format2.json".
  if (rest.starts_with(".format") && rest.size() >= 12 && rest.ends_with(".json"))
    return all_digits(rest.substr(7, rest.size() - 12)) ? std::optional(Owned::KeptOriginal)
                                                        : std::nullopt;
  if (!rest.starts_with(".json.")) return std::nullopt;
  std::string_view tail = rest.substr(6);
  if (tail == "bak") return Owned::Spare;
  // Strips ".saving" and one tag, then asks whether the rest is an owned name:
  // "a.json.bak.x1.saving" comes down to "a.json.bak", a Spare, so it is a Temp. A Temp of a Temp
  // is refused.
  if (name.ends_with(".saving")) {
    std::string_view head = name.substr(0, name.size() - 7);
    std::size_t dot = head.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == head.size()) return std::nullopt;
    auto inner = owned_folded(stem, head.substr(0, dot));
    if (inner && *inner != Owned::Temp) return Owned::Temp;
    return std::nullopt;
  }
  // A set-aside file counts only when removing ".aside" and a number leaves the name of a Recovery
  // file.
  if (name.ends_with(".aside")) {
    std::string_view head = name.substr(0, name.size() - 6);
    std::size_t dot = head.rfind('.');
    if (dot == std::string_view::npos || !all_digits(head.substr(dot + 1))) return std::nullopt;
    auto inner = owned_folded(stem, head.substr(0, dot));
    if (inner == Owned::Recovery) return Owned::Recovery;
    return std::nullopt;
  }
  if (tail.size() >= 8 && tail.ends_with(".recover")) {
    std::string_view core = tail.substr(0, tail.size() - 8);
    // Drops a trailing number of one to three digits, then wants exactly one dot in what is left:
    // "x.12345.2.recover" comes down to "x.12345". recover::is_recovery still has the last word on
    // the full name.
    if (std::size_t dot = core.rfind('.'); dot != std::string_view::npos) {
      std::string_view n = core.substr(dot + 1);
      if (n.size() >= 1 && n.size() <= 3 && all_digits(n)) core = core.substr(0, dot);
    }
    std::size_t first = core.find('.');
    if (first == std::string_view::npos || first == 0) return std::nullopt;
    if (core.substr(first + 1).find('.') != std::string_view::npos) return std::nullopt;
    if (recover::is_recovery(fs::path(std::string(name)))) return Owned::Recovery;
    return std::nullopt;
  }
  return std::nullopt;
}

// An unusable stem and a folder that can't be listed both give an empty list, which delete_job
// reports as the file being gone.
FileList job_files(const fs::path& job_file) {
  auto stem = paths::stem_bytes(job_file);
  if (!stem) return {};
  std::string folded_stem = fold(paths::lossy(*stem));
  auto entries = paths::list(paths::folder_of(job_file));
  if (!entries) return {};
  FileList out;
  for (const fs::path& e : *entries) {
    if (!paths::is_regular(e)) continue;
    if (auto kind = owned_folded(folded_stem, fold(paths::name_of(e)))) out.emplace_back(e, *kind);
  }
  // The job file comes first and the others follow in path order, so the list doesn't depend on
  // how the folder was listed.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    bool ja = a.second == Owned::Job, jb = b.second == Owned::Job;
    if (ja != jb) return ja;
    return a.first < b.first;
  });
  return out;
}

std::vector<fs::path> sheet_files(const fs::path& job_file) {
  std::vector<fs::path> out;
  for (auto& [p, kind] : job_files(job_file))
    if (kind == Owned::Sheet) out.push_back(p);
  return out;
}

// Goes on after a failure, so one stubborn file doesn't keep the others out of the Trash; only the
// first message is kept. The GFile and any GError are released in every round.
std::expected<void, std::string> to_bin(const std::vector<fs::path>& paths) {
  std::optional<std::string> first_error;
  for (const fs::path& p : paths) {
    GFile* file = g_file_new_for_path(p.c_str());
    GError* error = nullptr;
    if (!g_file_trash(file, nullptr, &error)) {
      if (!first_error)
        first_error = error ? std::string(error->message) : std::string("no reason");
      if (error) g_error_free(error);
    }
    g_object_unref(file);
  }
  if (first_error) return std::unexpected(fmt::format("the system said no ({})", *first_error));
  return {};
}

Bin Bin::system() { return Bin{to_bin}; }

// Takes the wall clock, because the age is measured against file modification times.
void sweep_probes(const fs::path& folder) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  sweep_probes(folder, now);
}

void sweep_probes(const fs::path& folder, const timespec& now) {
  auto entries = paths::list(folder);
  if (!entries) return;
  constexpr std::string_view probe_head = ".vandrel-bin-check-";
  for (const fs::path& e : *entries) {
    std::string name = paths::name_of(e);
    // 39 is the 19 characters of the head, 16 lower-case hex digits and ".tmp". A name that
    // differs at all is left alone.
    if (name.size() != 39 || !name.starts_with(probe_head) || !name.ends_with(".tmp")) continue;
    std::string_view hex = std::string_view(name).substr(19, 16);
    if (!std::all_of(hex.begin(), hex.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
      continue;
    struct stat st {};
    // lstat doesn't follow links, so a symbolic link with such a name isn't a regular file and
    // stays.
    if (::lstat(e.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // Counted in nanoseconds, in 128 bits so that far-apart times can't overflow. A file dated in
    // the future gets a negative age and is kept, as is one exactly 600 seconds old.
    __int128 age = (static_cast<__int128>(now.tv_sec) - st.st_mtim.tv_sec) * 1000000000 +
                   (now.tv_nsec - st.st_mtim.tv_nsec);
    if (age > static_cast<__int128>(600) * 1000000000) ::unlink(e.c_str());
  }
}

void bin_takes(const fs::path& folder, const Bin&) { sweep_probes(folder); }

std::expected<Moved, NotMoved> delete_job(const fs::path& job_file, const Bin& bin) {
  std::vector<fs::path> all;
  for (auto& [p, kind] : job_files(job_file)) all.push_back(p);
  if (all.empty()) return std::unexpected(NotMoved{"its file isn't there any more", {}});
  bin_takes(paths::folder_of(job_file), bin);
  auto answer = bin.move(all);
  // Has to come after the move and before the answer is judged, since both kinds of failure carry
  // the list of files that did leave.
  std::vector<fs::path> gone = still_gone(all);
  if (!answer) return std::unexpected(NotMoved{answer.error(), gone});
  if (gone.size() == all.size()) return Moved{gone};
  return std::unexpected(NotMoved{"some of its files stayed where they were", gone});
}

std::string delete_ask(std::string_view title) { return fmt::format("Delete {}?", title); }

std::string delete_holds(const JobRow& row) {
  // A broken row returns first, so its counts and dates are never shown.
  if (row.facts.broken) return "Its file won't open, so what it holds isn't known.";
  std::vector<std::string> parts;
  if (row.rooms > 0) parts.push_back(trash_count_words(row.rooms, "room", "rooms"));
  if (row.flights > 0)
    parts.push_back(trash_count_words(row.flights, "flight of stairs", "flights of stairs"));
  if (parts.empty()) {
    parts.emplace_back("No rooms yet");
  } else if (row.measured.kind == Measured::Kind::Area && !row.measured.text.empty()) {
    // A job that won't solve has a note there, not words about its rooms.
    parts.push_back(row.measured.text);
  }
  if (row.facts.quoted)
    parts.push_back(fmt::format("quoted {}", plan::date::date_text(*row.facts.quoted)));
  if (row.facts.handed_off)
    parts.push_back(fmt::format("handed off {}", plan::date::date_text(*row.facts.handed_off)));
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined += ", ";
    joined += part;
  }
  return fmt::format("{}.", joined);
}

// The job file itself adds nothing to the list, because the sentence is already about it.
std::string delete_says(const FileList& files) {
  std::size_t sheets = 0, older = 0, recovery = 0, temps = 0;
  for (auto& [p, kind] : files) {
    switch (kind) {
    case Owned::Job: break;
    case Owned::Sheet: ++sheets; break;
    case Owned::KeptOriginal:
    case Owned::Spare: ++older; break;
    case Owned::Recovery: ++recovery; break;
    case Owned::Temp: ++temps; break;
    }
  }
  std::vector<std::string> parts;
  if (sheets > 0) parts.emplace_back("its measure sheet");
  if (older > 0) parts.push_back(trash_count_words(older, "older copy", "older copies"));
  if (recovery > 0) parts.emplace_back("its unsaved work");
  // Only the first sheet is "its measure sheet"; further ones are counted here. Three sheets and
  // one Temp make "3 other files".
  std::size_t others = temps + (sheets > 0 ? sheets - 1 : 0);
  if (others > 0) parts.push_back(trash_count_words(others, "other file", "other files"));
  if (parts.empty())
    return fmt::format("It goes to {}. You can put it back from there.", trash_bin_name);
  return fmt::format("It goes to {}, with {}. You can put it back from there.", trash_bin_name,
                     listed_words(parts));
}

std::string moved_words(std::string_view title, const Moved&) {
  return fmt::format("{} moved to {}.", title, trash_bin_name);
}

std::string not_moved_words(std::string_view title, const NotMoved& n) {
  std::string_view why = without_stops(n.why);
  // "Nothing was deleted" is said only when no file left its place. Otherwise the sentence counts
  // those that did, as in "2 of its files are there already: put them back from there."
  if (n.gone.empty())
    return fmt::format("Couldn't move {} to {}: {}. Nothing was deleted.", title, trash_bin_name,
                       why);
  std::size_t k = n.gone.size();
  std::string first = fmt::format("Couldn't move {} to {}: {}.", title, trash_bin_name, why);
  std::string second =
      fmt::format("{} there{}: put {} back from there.",
                  k == 1 ? std::string("1 of its files is") : fmt::format("{} of its files are", k),
                  " already", k == 1 ? "it" : "them");
  return fmt::format("{} {} Nothing was deleted for good.", first, second);
}

std::optional<BinNote> bin_note(std::string_view sentence,
                                const std::expected<Moved, NotMoved>& outcome,
                                const std::vector<std::string>& names) {
  // Any names take precedence, even over a failed outcome. With no names and a successful move
  // there is no note.
  if (!names.empty()) return BinNote{"This folder's Trash is off or missing", names};
  if (!outcome) return BinNote{"Not every file is in the Trash", {std::string(sentence)}};
  return std::nullopt;
}

}  // namespace app::jobs
