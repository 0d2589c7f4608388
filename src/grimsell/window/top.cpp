// The job's top texts: the title line of the top bar, the window title and the measured-by line
// of the title's tip, all made again from the job every frame.
#include "grimsell/window/viewer.hpp"

#include "app/edition.hpp"
#include "app/words.hpp"
#include "plan/date.hpp"
#include "plan/titles.hpp"
#include "units/text.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace grimsell {

void Top::sync(const job::Job& job) {
  const plan::JobTitle named = plan::job_title(job);
  title = app::jobs::ui_title(named.title);
  window_title = named.second
                     ? fmt::format("{}, {} \u2014 {}", title, *named.second, app::edition::title())
                     : fmt::format("{} \u2014 {}", title, app::edition::title());

  // The day the rooms were measured is the one the case name begins with.
  std::optional<std::string> date;
  if (const std::size_t cut = job.case_.find('_'); cut != std::string::npos)
    date = plan::date::date_text(std::string_view(job.case_).substr(0, cut));
  // Each measurer once, in the order of the first room they measured.
  std::vector<std::string> names;
  if (job.drawn)
    for (const job::DrawnRoom& room : *job.drawn) {
      const std::string_view name = units::text::trim(room.measured_by);
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
        names.emplace_back(name);
    }
  if (!names.empty() && date) {
    measured = fmt::format("Measured {} by {}", *date, app::jobs::listed_words(names));
  } else if (!names.empty()) {
    measured = fmt::format("Measured by {}", app::jobs::listed_words(names));
  } else if (date) {
    measured = fmt::format("Measured {}", *date);
  } else {
    measured.reset();
  }
}

}  // namespace grimsell
