// New jobs and day numbers: the case name a new job's file takes (date, underscore, tag of the
// last name, then -2, -3 … while a file claims it), the day names of a folder's jobs that tell two
// jobs of one customer on one date apart, the checks around a first start and the sample jobs,
// the day number of a saved copy, and the customer of a job changed on disk.
#pragma once

#include "app/paths.hpp"
#include "job/job.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::jobs {

namespace fs = std::filesystem;

struct DayName {
  std::string date;  // YYYY-MM-DD, the first ten characters of the job's case
  std::string same;  // same_name of the last name
  std::string last;  // the last name, trimmed
  std::uint32_t day = 1;
  friend bool operator==(const DayName&, const DayName&) = default;
};

// The case name from a date already in YYYY-MM-DD form and a typed last name, or none when the
// name has no letter or digit. Only what the case tags allow reaches a file name.
std::optional<std::string> case_for(std::string_view ymd, std::string_view last_name);
// Whether a case name may name a file in the jobs folder: one safe component, ".json" added.
bool safe_case(std::string_view case_name);

std::string free_case(const fs::path& folder, std::string_view case_name);
std::vector<std::string> folder_names(const fs::path& folder);
std::string same_name(std::string_view last_name);
std::optional<std::uint32_t> day_number_for(const std::vector<DayName>& names,
                                            std::string_view date, std::string_view last_name);
bool first_start(const fs::path& jobs_folder, const fs::path& settings_file);

// A practice job that came with the program is known by the case it carries, whatever its file
// is called: a copy of one under another name is still a sample. `sample_in` seeks the samples'
// own file names first, in its order, and only when none is there reads the folder's job files;
// what it read is kept here, so that asking again each frame reads only a file that changed.
struct SampleMemo {
  struct Seen {
    std::optional<paths::Time> modified;
    std::optional<std::size_t> rank;  // the sample's place in the order sought, none for others
  };
  fs::path folder;
  std::map<fs::path, Seen> files;
};
// The rank among the samples of a job with this case, in the order `sample_in` seeks them; none
// when it isn't a sample's.
std::optional<std::size_t> sample_rank(std::string_view case_name);
// A sample job in the folder: the first of the samples' own file names that is a regular file;
// else, among the job files whose job reads and carries a sample's case, the one first in that
// order (ties by file name); none when there is none.
std::optional<fs::path> sample_in(const fs::path& folder, SampleMemo* memo = nullptr);

// The new-job form as typed.
struct NewJob {
  std::string date;
  std::string last_name;

  enum class Field : std::uint8_t { LastName, Date };
  struct Fault {
    Field field = Field::LastName;
    std::string message;
    friend bool operator==(const Fault&, const Fault&) = default;
  };

  // The case name before the free-name step, or the field at fault with its sentence.
  std::expected<std::string, Fault> case_or_field() const;
  // The same, with only the sentence on failure.
  std::expected<std::string, std::string> case_() const;
};

struct NewFile {
  std::string case_name;
  fs::path path;
  std::optional<fs::path> sheet_path;
};

struct Made {
  fs::path path;
  std::optional<fs::path> sheet_path;
};

job::Job blank_job(std::string_view case_name, std::string_view last_name);
// The template of a job made from the new-job form: wall numbers shown.
job::Job form_blank_job(std::string_view case_name, std::string_view last_name);

// The steps of checking a new job after its case name is known: the jobs folder made, the free
// case, the job file's path and the photo's place.
std::expected<NewFile, std::string> check_new_case(const fs::path& folder,
                                                   std::string_view case_name,
                                                   const std::optional<fs::path>& photo);

// The form checked: its case made free in the jobs folder, the job file's path, the photo's place.
std::expected<NewFile, std::string> check_new(const fs::path& folder, const NewJob& form,
                                              const std::optional<fs::path>& photo);

using DayNamesOf = std::function<std::vector<DayName>(const fs::path&)>;
using DayNameOf = std::function<std::optional<DayName>(const job::Job&)>;

// The day names of the job files of a folder, in listing order, leaving out the file named like
// `except` (names compared lower-cased): regular json files that aren't kept originals and open.
std::vector<DayName> day_names_with(const fs::path& folder, const std::optional<fs::path>& except,
                                    const DayNameOf& day_name);

// Creates the job file (and the photo beside it) for a checked case name, retrying with the next
// free name when another desk makes one of the same name meanwhile.
std::expected<Made, std::string> create_job_case(const fs::path& folder, std::string_view case_name,
                                                 std::string_view last_name,
                                                 const std::optional<fs::path>& photo,
                                                 const job::Job& template_job,
                                                 const DayNamesOf& day_names);

// Creates the job file from the form over the template job (and the photo beside it), with the
// day number among the folder's jobs of that date and name.
std::expected<Made, std::string> create_job_kept(const fs::path& folder, const NewJob& form,
                                                 const std::optional<fs::path>& photo,
                                                 const job::Job& template_job);

// The job's day name, when it is known by its customer's last name alone on a stored date.
std::optional<DayName> day_name(const job::Job& job);
// The day names of a folder's job files, in listing order.
std::vector<DayName> day_names(const fs::path& folder);
// The same without the file named like `except` (names compared lower-cased).
std::vector<DayName> day_names_except(const fs::path& folder,
                                      const std::optional<fs::path>& except);

// The day number a copy of the job saved into `folder` takes.
std::optional<std::uint32_t> copy_number(const fs::path& folder, const job::Job& job);
// The sentence after saving a copy, naming the copy and the file the window was on.
std::string copy_words(const job::Job& job, std::string_view was_on);

// Whether a new last name moves the job to another day number: none to keep it, else the new
// number (which may be none).
std::optional<std::optional<std::uint32_t>> renumbered(const std::vector<DayName>& names,
                                                       const job::Job& job,
                                                       std::string_view last_name);

// The job renamed by a new day number: its name now and the name taken with the old number.
std::string renamed_words(const job::Job& job, std::optional<std::uint32_t> old_day);

// What changing the customer on disk did: nothing (the same customer), or saved, with the
// sentence when the job took a new day number.
struct CustomerSaid {
  bool saved = false;
  std::optional<std::string> renamed;
  friend bool operator==(const CustomerSaid&, const CustomerSaid&) = default;
};

// Puts a new customer into the job file at `path` without opening the job, saving over the bytes
// read only; a refusal is a sentence and leaves the file as it was.
std::expected<CustomerSaid, std::string> set_customer_said(const fs::path& path,
                                                           const job::Customer& customer);

// A case's first ten bytes when they are a date written YYYY-MM-DD.
std::optional<std::string> case_date(std::string_view case_name);

}  // namespace app::jobs
