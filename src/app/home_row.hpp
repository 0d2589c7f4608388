// One job file as one row of the home list: its title, customer, date, area, workflow step,
// carpet summary, next thing to do, first thing to look at and the outline drawing of its rooms.
// `row` reads the file and works everything out (it solves, plans and lays out the job, so the
// listing keeps rows and makes new ones on its worker threads); `broken_row` stands in for a file
// whose reading crashed; `found_by` is the home list's search rule.
//
// A row never fails: a file that won't read, measurements that don't solve and a crashed read
// each give a row whose words say so. The file read is the only disk access.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/listing.hpp"
#include "app/new_jobs.hpp"
#include "app/paths.hpp"
#include "app/progress.hpp"
#include "job/customer.hpp"
#include "job/settings.hpp"
#include "layout/rolls.hpp"
#include "plan/view.hpp"

namespace app::jobs {

namespace fs = std::filesystem;

// What the "Measured" column shows: the plan's floor area, or a short failure.
struct Measured {
  enum class Kind : std::uint8_t { Area, Failed };
  Kind kind = Kind::Failed;
  std::string text{};
  static Measured area(std::string text) { return {Kind::Area, std::move(text)}; }
  static Measured failed(std::string text) { return {Kind::Failed, std::move(text)}; }
  friend bool operator==(const Measured&, const Measured&) = default;
};

struct JobRow {
  fs::path path{};
  std::string title{};
  std::optional<std::string> date_words{};
  std::optional<std::string> last_name{};
  std::optional<std::string> customer_line{};
  std::optional<std::string> date{};  // YYYY-MM-DD in shape only
  Measured measured{};
  progress::Facts facts{};
  std::string next_words{};
  std::string name{};
  std::optional<std::string> area{};
  std::optional<std::string> square_yards{};
  std::optional<std::string> cuts{};
  bool no_product = false;  // no carpet summary and a must-fix issue is open
  std::optional<std::string> so_far{};
  std::optional<std::string> product_words{};
  std::optional<std::string> look{};
  std::vector<std::vector<plan::View>> outlines{};
  std::uint64_t rooms = 0;
  std::uint64_t flights = 0;
  std::optional<DayName> day{};
  std::optional<std::string> colour{};
  job::Customer customer{};
  bool crashed = false;
  std::optional<paths::Time> modified{};
  progress::Step step = progress::Step::Check;

  // The search rule: the trimmed, lower-cased needle in the last name, title, date or the date
  // in words; an empty needle finds every row.
  bool found_by(std::string_view search) const;

  friend bool operator==(const JobRow&, const JobRow&) = default;
};

// How the carpet is laid out for a row; the carpet layout search's function in the program.
using LayOut = layout::rolls::Rolls (*)(const plan::Plan&, const std::vector<solve::SolvedFlight>&,
                                        const std::optional<job::Layout>&,
                                        const job::settings::Values&);

JobRow row(const fs::path& path, const job::settings::Settings& shop);
// `row` with the carpet laid out by `lay_out`.
JobRow row_with(const fs::path& path, const job::settings::Settings& shop, LayOut lay_out);
JobRow broken_row(const fs::path& path);

// The first ten bytes when they are shaped YYYY-MM-DD (digits not checked as a calendar date).
std::optional<std::string> date_shape(std::string_view text);

// The home list's rows of a folder through the listing's cache.
using JobRowCache = RowCache<JobRow, job::settings::Settings>;
std::vector<JobRow> list_jobs_kept(const fs::path& folder, const job::settings::Settings& shop,
                                   JobRowCache& cache);
// One row per path, in path order, on up to four threads.
std::vector<JobRow> rows_with(const std::vector<fs::path>& paths,
                              const job::settings::Settings& shop);

}  // namespace app::jobs
