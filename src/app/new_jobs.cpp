/*
 * Names, numbers and creates job files, and changes the customer in one already on disk. A typed
 * form becomes a case of date and tag, which is made free against the folder's listing and then
 * written, with the photo copied first. Jobs of one date and one folded last name are told apart
 * by a day number, worked out from the day names read out of the folder's job files. Nothing is
 * locked between looking and writing, so creation starts over on a clash and a customer change is
 * saved against the bytes it read.
 */
#include "app/new_jobs.hpp"

#include "app/job_files.hpp"
#include "app/listing.hpp"
#include "app/paths.hpp"
#include "app/safe.hpp"
#include "app/sheet.hpp"
#include "app/trash.hpp"
#include "app/words.hpp"

#include "job/day.hpp"

#include "plan/date.hpp"
#include "plan/titles.hpp"

#include "units/text.hpp"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

namespace app::jobs {

namespace {

// These serve both as file stems, in first_start and sample_in, and as the cases jobs carry, in
// sample_rank. Their order here feeds the ranks, so moving an entry changes which sample is
// preferred.
const char* const samples[] = {"2026-06-22_whole-house", "2026-09-22_stairs-hall",
                               "2026-10-02_main-floor", "2026-10-20_bsmt", "2026-10-23_mbr"};

// Expects names already lower-cased, as folder_names gives them, since only n is folded here. A
// case is claimed by its job file or by a listed name that continues it with "." or "_sheet.".
bool claimed(const fs::path& folder, const std::vector<std::string>& names, const std::string& n) {
  const std::string lower = fold(n);
  // Asked of the disk and not of the list, so a job file still counts when the folder couldn't be
  // listed and names is empty.
  if (paths::exists_meta(folder / fs::path(lower + ".json"))) return true;
  for (const std::string& name : names) {
    if (name.size() <= lower.size() || !name.starts_with(lower)) continue;
    // What follows the case decides: for "2026-11-13_smith", the file "2026-11-13_smith.jpg"
    // leaves ".jpg" and claims it, while "2026-11-13_smith-2.json" leaves "-2.json" and doesn't,
    // so a numbered neighbour never blocks the plain name.
    std::string_view rest = std::string_view(name).substr(lower.size());
    if (rest.starts_with(".") || rest.starts_with("_sheet.")) return true;
  }
  return false;
}

// The longest file name this program makes from a case C is the temporary of a recovery copy's
// safe write: "C.json.<desk>.<base>.<n>.recover.<pid>-<clock>-<count>.saving", with a desk id of
// up to 32 characters (desk.txt may hold one that long), a 16-digit base, a copy number up to 999,
// a Linux process id (7 digits at most), nanoseconds since 1970 in hex (16 digits until the year
// 2554) and a count of writes in one run (10 digits). The job file's spare temporary, the keep
// copy "C.format<N>.json", a set-aside copy and the sheet's temporary are all shorter.
constexpr std::size_t longest_past_case = std::string_view(".json").size() + 1 + 32 + 1 + 16 + 4 +
                                          std::string_view(".recover").size() + 1 + 7 + 1 + 16 + 1 +
                                          10 + std::string_view(".saving").size();
// The file system's limit on one name, in bytes.
constexpr std::size_t name_bytes = 255;
// The most bytes of a case that names a file.
constexpr std::size_t case_bytes = name_bytes - longest_past_case;
// The free-name step may add "-" and a count of up to 20 digits.
constexpr std::size_t case_before_free = case_bytes - 21;

// The text cut to at most `most` bytes at a character boundary.
std::string_view cut_at_char(std::string_view s, std::size_t most) {
  // Past this return s is longer than most, which is what makes reading s[most] below valid.
  if (s.size() <= most) return s;
  std::size_t end = most;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  // The byte at end begins a character, or end is 0. With most at 4 and a two-byte letter in bytes
  // 3 and 4, byte 4 is a continuation, so end steps back to 3 and the whole letter is dropped.
  return s.substr(0, end);
}

}  // namespace

// The sum above comes to 110 bytes, so a case may have up to 145. The limit is in bytes, not
// letters, and the ".json" is added before the name check because that is the name the file will
// bear.
bool safe_case(std::string_view case_name) {
  return !case_name.empty() && case_name.size() <= case_bytes &&
         paths::safe_file_name(std::string(case_name) + ".json");
}

// The date takes 10 bytes and the underscore 1, so of the 124 bytes allowed before the free-name
// step the tag may keep 113.
std::optional<std::string> case_for(std::string_view ymd, std::string_view last_name) {
  std::string tag = job::day::name_tag(last_name);
  // case_date looks at the first ten bytes only and would accept a longer string, so the length is
  // checked as well; the subtraction below relies on it too.
  if (tag.empty() || !case_date(ymd) || ymd.size() != 10) return std::nullopt;
  // A long name in a script of several bytes a letter is cut to fit rather than refused; a cut
  // that lands after a hyphen takes the hyphen too, as the tag's own cut does.
  std::string_view fit = cut_at_char(tag, case_before_free - ymd.size() - 1);
  while (fit.ends_with('-')) fit.remove_suffix(1);
  std::string c = fmt::format("{}_{}", ymd, fit);
  if (!safe_case(c)) return std::nullopt;
  return c;
}

// Takes in every entry, not just job files, because a photo or another leftover can claim a case
// too. A folder that can't be listed gives an empty list, the same as an empty folder.
std::vector<std::string> folder_names(const fs::path& folder) {
  std::vector<std::string> out;
  auto entries = paths::list(folder);
  if (!entries) return out;
  for (const auto& e : *entries) out.push_back(fold(paths::name_of(e)));
  return out;
}

// Returns the case itself when free, else the first of "-2", "-3" and so on that nothing claims;
// with the plain case and "-2" taken it gives "-3". The answer holds only for the moment of
// looking: nothing is reserved on disk.
std::string free_case(const fs::path& folder, std::string_view case_name) {
  // Listed once and used for each candidate, so a long run of taken numbers doesn't list the
  // folder again.
  const std::vector<std::string> names = folder_names(folder);
  std::string c(case_name);
  if (!claimed(folder, names, c)) return c;
  for (std::uint64_t n = 2;; ++n) {
    std::string next = fmt::format("{}-{}", case_name, n);
    if (!claimed(folder, names, next)) return next;
  }
}

std::string same_name(std::string_view last_name) {
  // Words split at Unicode white space, joined by one space, lower-cased.
  return fold(units::text::collapse(paths::lossy(last_name)));
}

// Checks the shape alone, digits with dashes at places 4 and 7, and not the calendar: "2026-13-45"
// passes. Anything after the tenth byte is ignored, so a whole case can be handed in.
std::optional<std::string> case_date(std::string_view case_name) {
  if (case_name.size() < 10) return std::nullopt;
  std::string_view d = case_name.substr(0, 10);
  for (std::size_t i = 0; i < 10; ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? d[i] != '-' : (d[i] < '0' || d[i] > '9')) return std::nullopt;
  }
  return std::string(d);
}

// One more than the highest day among the names of this date and last name, or none when there is
// no such name. Days 1 and 3 give 4: a gap isn't filled. The date may be a whole case, as only its
// first ten bytes are compared.
std::optional<std::uint32_t> day_number_for(const std::vector<DayName>& names,
                                            std::string_view date, std::string_view last_name) {
  if (date.size() < 10) return std::nullopt;
  // The first ten bytes must end on a character boundary.
  if (date.size() > 10 && (static_cast<unsigned char>(date[10]) & 0xC0) == 0x80)
    return std::nullopt;
  if (!paths::is_utf8(date.substr(0, 10))) return std::nullopt;
  const std::string_view d = date.substr(0, 10);
  const std::string s = same_name(last_name);
  std::optional<std::uint32_t> most;
  for (const DayName& n : names)
    if (n.date == d && n.same == s) most = std::max(most.value_or(0), n.day);
  if (!most) return std::nullopt;
  // At the type's largest value the number stays put, since adding one would wrap to 0.
  const std::uint32_t next = *most == std::numeric_limits<std::uint32_t>::max() ? *most : *most + 1;
  // A number below 2 is never handed out: if the only match has day 0, next is 1 and the answer is
  // none.
  if (next < 2) return std::nullopt;
  return next;
}

// True only when the settings file is absent and the folder holds no json file besides the
// samples. Other files in the folder don't count against it.
bool first_start(const fs::path& jobs_folder, const fs::path& settings_file) {
  struct stat st {};
  // Only a plain "no such file" counts as absent. Any other failure, such as a refused permission,
  // leaves it unknown whether settings exist and is answered as not a first start.
  if (::stat(settings_file.c_str(), &st) == 0 || errno != ENOENT) return false;
  auto entries = paths::list(jobs_folder);
  // A folder that can't be listed, as when it hasn't been made yet, shows no jobs and so doesn't
  // stop a first start.
  if (!entries) return true;
  for (const auto& e : *entries) {
    if (!paths::is_regular(e) || paths::ext(e) != "json") continue;
    std::string stem = paths::lossy(paths::stem_bytes(e).value_or(""));
    if (std::find(std::begin(samples), std::end(samples), stem) == std::end(samples)) return false;
  }
  return true;
}

namespace {

// The samples in the order they are sought: the main floor first, then all five as listed.
std::vector<std::string_view> sample_order() {
  // The main floor thus stands in the order twice, at 0 and again at its listed place, 3. The
  // second is harmless because searches stop at the first match.
  std::vector<std::string_view> order{"2026-10-02_main-floor"};
  order.insert(order.end(), std::begin(samples), std::end(samples));
  return order;
}

}  // namespace

// The main floor has rank 0, "2026-06-22_whole-house" 1 and "2026-10-23_mbr" 5; rank 3 is never
// returned. The match is exact, so a case with "-2" added isn't a sample's.
std::optional<std::size_t> sample_rank(std::string_view case_name) {
  const std::vector<std::string_view> order = sample_order();
  const auto at = std::find(order.begin(), order.end(), case_name);
  if (at == order.end()) return std::nullopt;
  return static_cast<std::size_t>(at - order.begin());
}

// The cheap look by file name comes first and leaves the memo untouched. Only when it finds
// nothing are the folder's jobs gone through, reading those the memo can't answer for.
std::optional<fs::path> sample_in(const fs::path& folder, SampleMemo* memo) {
  for (const std::string_view stem : sample_order()) {
    fs::path p = folder / fs::path(std::string(stem) + ".json");
    if (paths::is_regular(p)) return p;
  }
  SampleMemo fresh;
  SampleMemo& seen = memo ? *memo : fresh;
  // Remembered ranks belong to one folder; asking about another one starts afresh.
  if (seen.folder != folder) seen = SampleMemo{folder, {}};
  std::map<fs::path, SampleMemo::Seen> now;
  std::optional<std::pair<std::size_t, fs::path>> best;
  for (Listed& file : listed_jobs(folder)) {
    SampleMemo::Seen s{file.modified, std::nullopt};
    const auto known = seen.files.find(file.path);
    // A remembered rank is reused only when both times are known and equal. A file without a time
    // is read again on each call.
    if (known != seen.files.end() && file.modified && known->second.modified == file.modified) {
      s.rank = known->second.rank;
    } else if (auto read = read_job(file.path)) {
      // A job that won't read keeps no rank, and that is remembered with its time as well, so a
      // broken file isn't retried until it changes.
      s.rank = sample_rank(read->case_);
    }
    // Pairs compare by rank and then by path, which settles ties the same way whatever order the
    // listing came in.
    if (s.rank && (!best || std::pair{*s.rank, file.path} < *best))
      best = std::pair{*s.rank, file.path};
    // The path is moved away here, so this must stay after the comparison that copies it into
    // best.
    now.emplace(std::move(file.path), s);
  }
  // Replaced rather than added to: files that have gone from the folder drop out of the memo.
  seen.files = std::move(now);
  if (!best) return std::nullopt;
  return best->second;
}

std::vector<DayName> day_names_with(const fs::path& folder, const std::optional<fs::path>& except,
                                    const DayNameOf& day_name) {
  std::vector<DayName> out;
  auto entries = paths::list(folder);
  if (!entries) return out;
  const std::optional<std::string> skip =
      except ? std::optional(fold(paths::name_of(*except))) : std::nullopt;
  for (const auto& e : *entries) {
    if (!paths::is_regular(e) || paths::ext(e) != "json" || is_kept_original(e)) continue;
    if (skip && fold(paths::name_of(e)) == *skip) continue;
    // A job that won't read is passed over in silence, so its day number isn't counted.
    auto read = read_job_whole(e);
    if (!read) continue;
    if (auto n = day_name(read->job)) out.push_back(std::move(*n));
  }
  return out;
}

job::Job blank_job(std::string_view case_name, std::string_view last_name) {
  job::Job j;
  j.case_ = std::string(case_name);
  job::Customer c;
  c.last_name = std::string(last_name);
  // A last name that yields nothing leaves the customer unset, rather than set with an empty name.
  if (auto trimmed = job::Customer::last(c)) {
    job::Customer only;
    only.last_name = *trimmed;
    j.customer = only;
  }
  return j;
}

job::Job form_blank_job(std::string_view case_name, std::string_view last_name) {
  job::Job j = blank_job(case_name, last_name);
  j.numbers = job::Numbers::walls;
  return j;
}

std::expected<NewFile, std::string> check_new_case(const fs::path& folder,
                                                   std::string_view case_name,
                                                   const std::optional<fs::path>& photo) {
  // Stricter than safe_case alone: up to 124 bytes here, so that the "-" and count free_case may
  // add still fit within 145.
  if (!safe_case(case_name) || case_name.size() > case_before_free)
    return std::unexpected(std::string("Type a last name with a letter or a number in it."));
  // Made before the free case is sought. A photo refused further down therefore still leaves the
  // folder in place.
  if (auto made = ensure_dir(folder); !made) return std::unexpected(made.error());
  NewFile out;
  out.case_name = free_case(folder, case_name);
  if (!safe_case(out.case_name))
    return std::unexpected(std::string("Type a last name with a letter or a number in it."));
  out.path = folder / fs::path(out.case_name + ".json");
  if (photo) {
    // The photo's extension becomes part of a file name: only the three picture kinds pass.
    if (!is_image_name(*photo))
      return std::unexpected(
          fmt::format("{} isn't a JPG or PNG, so it can't be the measure sheet. Nothing changed.",
                      paths::name_of(*photo)));
    // Built from the free case's path and not the one asked for, so job and photo keep matching
    // names when a "-2" was added.
    out.sheet_path = photo_beside(out.path, *photo);
  }
  return out;
}

// The last name serves only to find the day number; the customer stored in the file is the
// template's, so the caller must have put it there. Case, day number and the named-by-last-name
// mark are overwritten in a copy of the template. Of the failures, only a name taken meanwhile
// starts another of the three rounds; others return at once.
std::expected<Made, std::string> create_job_case(const fs::path& folder, std::string_view case_name,
                                                 std::string_view last_name,
                                                 const std::optional<fs::path>& photo,
                                                 const job::Job& template_job,
                                                 const DayNamesOf& day_names) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    auto checked = check_new_case(folder, case_name, photo);
    if (!checked) return std::unexpected(checked.error());
    job::Job j = template_job;
    j.case_ = checked->case_name;
    j.named_by_last_name = true;
    // Worked out again in each round, since the desk that took the name may also have added a job
    // of this date and customer. Without a day_names function the job gets no number.
    j.day_number = day_number_for(day_names ? day_names(folder) : std::vector<DayName>{},
                                  checked->case_name, last_name);
    auto text = j.to_json();
    if (!text) return std::unexpected(text.error());
    bool copied = false;
    if (checked->sheet_path) {
      // Created new: a sheet another desk put there for its own job of this name is never
      // written over or removed; its name counts as taken, as a job file's would.
      auto c = copy_new(*photo, *checked->sheet_path, false);
      if (!c && c.error() == std::errc::file_exists) continue;
      if (!c)
        return std::unexpected(
            fmt::format("The photo didn't copy: {}", paths::error_text(c.error())));
      copied = true;
    }
    safe::Real real;
    auto w = safe::write_spare_with(real, checked->path, *text, std::nullopt, false, true);
    if (w) return Made{checked->path, copied ? checked->sheet_path : std::nullopt};
    // Only a photo this round copied is removed, and before a retry, so that no sheet stays behind
    // without its job.
    if (copied) ::unlink(checked->sheet_path->c_str());
    if (w.error().stage == safe::Stage::Check) continue;
    return std::unexpected(
        fmt::format("The job wasn't made: {}. {}", w.error().words(), w.error().advice()));
  }
  return std::unexpected(
      std::string("The job wasn't made: jobs of that name were being made at "
                  "another desk just then. Click Create again."));
}

// The outer optional says whether to change, the inner is the number to take. A change comes only
// when another job has the same date, name and day; an unnumbered job counts as day 1. Moving to a
// name whose only holder is day 1 gives 2, while a job already on day 2 keeps its number. The
// names must leave out the job itself, or it could clash with its own entry.
std::optional<std::optional<std::uint32_t>> renumbered(const std::vector<DayName>& names,
                                                       const job::Job& job,
                                                       std::string_view last_name) {
  if (!job.named_by_last_name) return std::nullopt;
  auto date = case_date(job.case_);
  if (!date) return std::nullopt;
  const std::string s = same_name(last_name);
  if (s.empty()) return std::nullopt;
  const std::uint32_t current = job.day().value_or(1);
  for (const DayName& n : names)
    if (n.date == *date && n.same == s && n.day == current)
      return day_number_for(names, job.case_, last_name);
  return std::nullopt;
}

std::expected<std::string, NewJob::Fault> NewJob::case_or_field() const {
  constexpr std::string_view no_name = "Type the customer's last name: the job goes by it.";
  constexpr std::string_view no_tag = "Type a last name with a letter or a number in it.";
  constexpr std::string_view no_date = "Type the date as month, day, year, like 11-13-2026.";
  // The last name is judged before the date, so with both wrong the user hears about the name
  // first.
  if (units::text::trim(last_name).empty())
    return std::unexpected(Fault{Field::LastName, std::string(no_name)});
  if (job::day::name_tag(last_name).empty())
    return std::unexpected(Fault{Field::LastName, std::string(no_tag)});
  auto ymd = plan::date::parse_date(date);
  if (!ymd) return std::unexpected(Fault{Field::Date, std::string(no_date)});
  // Made by the case-tag rules only, so that what the user typed never reaches a file name.
  auto c = case_for(*ymd, last_name);
  if (!c) return std::unexpected(Fault{Field::LastName, std::string(no_tag)});
  return *c;
}

std::expected<std::string, std::string> NewJob::case_() const {
  auto c = case_or_field();
  if (!c) return std::unexpected(std::move(c.error().message));
  return std::move(*c);
}

std::expected<NewFile, std::string> check_new(const fs::path& folder, const NewJob& form,
                                              const std::optional<fs::path>& photo) {
  auto c = form.case_();
  if (!c) return std::unexpected(std::move(c.error()));
  return check_new_case(folder, *c, photo);
}

std::expected<Made, std::string> create_job_kept(const fs::path& folder, const NewJob& form,
                                                 const std::optional<fs::path>& photo,
                                                 const job::Job& template_job) {
  auto c = form.case_();
  if (!c) return std::unexpected(std::move(c.error()));
  return create_job_case(folder, *c, form.last_name, photo, template_job,
                         [](const fs::path& f) { return day_names(f); });
}

// A job with an area in its name yields none and so takes no part in the numbering. A job without
// a stored day is entered as 1, which makes the next one of that name 2.
std::optional<DayName> day_name(const job::Job& job) {
  auto n = plan::name_and_area(job);
  if (!n || n->area) return std::nullopt;
  if (!job.customer) return std::nullopt;
  auto last = job::Customer::last(*job.customer);
  if (!last) return std::nullopt;
  auto date = case_date(job.case_);
  if (!date) return std::nullopt;
  return DayName{*date, same_name(*last), *last, job.day().value_or(1)};
}

std::vector<DayName> day_names(const fs::path& folder) {
  return day_names_with(folder, std::nullopt, day_name);
}

std::vector<DayName> day_names_except(const fs::path& folder,
                                      const std::optional<fs::path>& except) {
  return day_names_with(folder, except, day_name);
}

// A job known by its last name is numbered afresh against the target folder. The job copied from
// isn't left out, so copying a lone day 1 job within its folder gives 2. Other jobs keep the
// number they have.
std::optional<std::uint32_t> copy_number(const fs::path& folder, const job::Job& job) {
  if (job.customer && job.named_by_last_name) {
    if (auto last = job::Customer::last(*job.customer))
      return day_number_for(day_names(folder), job.case_, *last);
  }
  return job.day_number;
}

std::string copy_words(const job::Job& job, std::string_view was_on) {
  return fmt::format(
      "Saved a copy as {}. This window is on the copy now; {} is as the other desk left it.",
      ui_title(plan::job_title(job).title), was_on);
}

std::string renamed_words(const job::Job& job, std::optional<std::uint32_t> old_day) {
  // A job without a last name has no name of its own: its title stands in.
  auto name = [](const job::Job& j) {
    if (auto n = plan::name_and_area(j)) return n->name;
    return plan::job_title(j).title;
  };
  job::Job before = job;
  // Expects a job that already has the new customer and number; putting the old number back gives
  // the name that was taken. A 0 or 1 is shown as no number, since numbering starts at 2.
  before.day_number = old_day && *old_day >= 2 ? old_day : std::nullopt;
  return fmt::format("Renamed to {}: there's already a {} that day.", name(job), name(before));
}

std::expected<CustomerSaid, std::string> set_customer_said(const fs::path& path,
                                                           const job::Customer& customer) {
  if (in_testdata(path))
    return std::unexpected(
        std::string("This job is a test case: open it and save it as a copy first."));
  auto read = read_job_whole(path);
  if (!read)
    return std::unexpected(fmt::format("the job file won't open ({})", read.error().words()));
  job::Job& j = read->job;
  // An empty customer is stored as none, so clearing a job that has no customer compares equal
  // below and writes nothing.
  const std::optional<job::Customer> next =
      job::Customer::is_empty(customer) ? std::nullopt : std::optional(customer);
  if (j.customer == next) return CustomerSaid{false, std::nullopt};

  std::optional<std::string> renamed;
  if (next) {
    auto new_last = job::Customer::last(*next);
    auto old_last = j.customer ? job::Customer::last(*j.customer) : std::nullopt;
    // Other changes to the customer, or removing the last name, leave the day number alone.
    if (new_last && new_last != old_last) {
      // A bare file name has no parent path, and an empty path wouldn't list the current folder.
      const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
      const auto names = day_names_except(parent, path);
      if (auto day = renumbered(names, j, *new_last)) {
        // Taken before the number is overwritten, because the sentence needs both. The customer is
        // also set before renamed_words, which builds both names from the job it is given.
        const std::optional<std::uint32_t> old_day = j.day();
        j.day_number = *day;
        j.customer = next;
        renamed = renamed_words(j, old_day);
      }
    }
  }
  j.customer = next;

  // The bytes read at the start go along so that a file changed since then is refused and not
  // overwritten. That refusal isn't retried here; the sentence asks the user to try again.
  auto saved = save_job(path, j, AsRead{read->bytes});
  if (saved) return CustomerSaid{true, std::move(renamed)};
  const NotSaved& no = saved.error();
  switch (no.kind) {
  case NotSaved::Kind::Changed:
  case NotSaved::Kind::Unreadable: return std::unexpected(fmt::format("{}: try again", no.words()));
  case NotSaved::Kind::NotWritten:
    return std::unexpected(fmt::format("the job file couldn't be written ({}). {}",
                                       no.failed.words(), no.failed.advice()));
  case NotSaved::Kind::Newer:
  case NotSaved::Kind::Message: break;
  }
  return std::unexpected(fmt::format("the job file couldn't be written ({})", no.words()));
}

}  // namespace app::jobs
