// The home screen's rules that need no drawing: when the jobs folder is looked at again and
// whether what it holds changed, which job stays picked, why the picked job's menu entries are
// off, and what opening a job that can't be opened says instead.
#pragma once

#include "app/home_row.hpp"
#include "app/listing.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::home {

namespace home_rules {

namespace fs = std::filesystem;

// How often the jobs folder is looked at, in seconds of the toolkit's clock.
inline constexpr double look_every = 1.5;

// Whether the folder is due for a look at `now`, the last look having been at `last`: a clock that
// went back is due at once.
bool look_due(double last, double now);
// Whether the folder's list changed between two looks: both unreadable is no change, one of them
// unreadable is; otherwise every file and its time must match, in order.
bool look_changed(const app::jobs::Look& seen, const app::jobs::Look& now);

// The listed row of the picked job; none when nothing is picked or the job isn't listed.
const app::jobs::JobRow* picked_row(const std::vector<app::jobs::JobRow>& rows,
                                    const std::optional<fs::path>& picked);
// Whether the row's job can't be opened: a newer format saved it, or its file won't read.
bool cant_open(const app::jobs::JobRow& row);
// What opening the row's job says instead of opening it; none when it opens.
std::optional<std::string> open_refusal(const app::jobs::JobRow& row);

// The pick after moving `step` rows along the shown rows: the picked job moved and held to the
// list's ends, or the first shown job when the pick isn't shown. None when no job is shown: the
// pick then stays as it is.
std::optional<fs::path> kept_pick(const std::vector<const app::jobs::JobRow*>& shown,
                                  const std::optional<fs::path>& picked, std::int32_t step);

// Why the menu entries about the picked job are off; none where an entry is on.
struct PickReasons {
  std::optional<std::string> open;      // "Open the job"
  std::optional<std::string> customer;  // "Customer..."
  std::optional<std::string> remove;    // "Delete job..."
  friend bool operator==(const PickReasons&, const PickReasons&) = default;
};
// `customer_job`: the job whose customer form is open on the home screen, if any.
PickReasons pick_reasons(const std::vector<app::jobs::JobRow>& rows,
                         const std::optional<fs::path>& picked,
                         const std::optional<fs::path>& customer_job);

// The preview panel's width (points) beside a list `available` points wide.
float preview_w(float available);

}  // namespace home_rules

}  // namespace grimsell::home
