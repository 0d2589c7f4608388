#include "app/home_row.hpp"

#include <fmt/core.h>

#include "app/issues.hpp"
#include "app/job_files.hpp"
#include "app/words.hpp"
#include "job/file.hpp"
#include "job/job.hpp"
#include "plan/date.hpp"
#include "plan/edit/editor.hpp"
#include "plan/titles.hpp"
#include "report/summary.hpp"
#include "solve/solve.hpp"
#include "units/text.hpp"

namespace app::jobs {

namespace {

std::string_view home_row_s_unless_one(std::uint64_t n) { return n == 1 ? "" : "s"; }

std::string stem_text(const fs::path& path) {
  return paths::lossy(paths::stem_bytes(path).value_or(std::string{}));
}

// The row's parts that a file which won't read or crashed still has: broken, Check, no counts.
JobRow broken_base(const fs::path& path) {
  JobRow r;
  r.path = path;
  r.facts.broken = true;
  r.modified = paths::mtime(path);
  return r;
}

// Both values are read from facts, so this runs after the last change to them; a fact set later
// would leave the step and the words out of date.
void finish_words(JobRow& r) {
  r.step = r.facts.step();
  r.next_words = progress::next_step(r.facts);
}

JobRow unopened(const fs::path& path, const Unopened& why) {
  JobRow r = broken_base(path);
  r.title = stem_text(path);
  r.name = r.title;
  r.date = date_shape(r.title);
  const std::string words = why.words();
  r.measured = Measured::failed(fmt::format("won't open: {}", words));
  r.look = words;
  if (const auto* error = std::get_if<job::file::FileError>(&why.why)) {
    if (const auto* newer = std::get_if<job::file::Newer>(&error->why)) {
      // A file of a newer format gets no look text; its format number goes into facts, from which
      // next_step takes the words.
      r.look.reset();
      r.facts.newer = newer->format;
    }
  }
  finish_words(r);
  return r;
}

struct Counts {
  std::uint64_t measured_rooms = 0;
  std::uint64_t measured_flights = 0;
  std::uint64_t drawn_rooms = 0;
  std::uint64_t drawn_flights = 0;
};

// Used when solving failed and there is no plan to count from. Each drawn room adds at most one to
// drawn_flights, so drawn_rooms - drawn_flights can't go below zero.
Counts counts_of(const job::Job& job) {
  Counts c;
  for (const job::Section& s : job.sections) {
    c.measured_rooms += s.rooms.size();
    if (s.flights) c.measured_flights += s.flights->size();
  }
  if (job.drawn) {
    c.drawn_rooms = job.drawn->size();
    for (const job::DrawnRoom& d : *job.drawn) c.drawn_flights += d.flight.has_value() ? 1 : 0;
  }
  return c;
}

// The plan, its carpet and its issues, for a job that solved.
void from_plan(JobRow& r, plan::Editor editor, LayOut lay_out) {
  // A reference into editor, which this function owns by value: plan is valid until it returns,
  // and what the row keeps is copied out.
  const plan::Plan& plan = editor.plan;
  r.facts.has_rooms = !plan.groups.empty() || !editor.solved.flights.empty();
  if (progress::every_carpet_off(editor)) r.facts.carpet_off = true;
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& room : g.rooms) {
      // A shape with a flight counts only when measured_by is set; the solved flights are added as
      // a whole after the loop.
      if (!room.flight) {
        ++r.rooms;
      } else if (room.measured_by) {
        ++r.flights;
      }
    }
  }
  r.flights += editor.solved.flights.size();

  // Laid out even with the carpet off, since the issues below are worked out from rolls.merged.
  const layout::rolls::Rolls rolls =
      lay_out(plan, editor.solved.flights, editor.job.layout, editor.values());
  const bool carpet_on = !(editor.job.layout && editor.job.layout->carpet == false);
  if (carpet_on) {
    // From two rolls on, cuts are summed over the rolls: one drop and two drops give "2 rolls, 3
    // cuts". Otherwise the merged layout is used, and one without groups leaves cuts and
    // square_yards unset.
    if (rolls.rolls.size() >= 2) {
      std::uint64_t total = 0;
      for (const layout::rolls::Roll& roll : rolls.rolls)
        total += report::summary::drops(roll.layout).size();
      r.square_yards = rolls.sy_text();
      r.cuts = fmt::format("{} rolls, {} cut{}", rolls.rolls.size(), total,
                           home_row_s_unless_one(total));
    } else if (!rolls.merged.groups.empty()) {
      const std::uint64_t n = report::summary::drops(rolls.merged).size();
      r.square_yards = rolls.merged.sy_text();
      r.cuts = fmt::format("{} off a {} roll, {} cut{}", rolls.merged.roll_length.fmt_inch(),
                           rolls.merged.settings.width.fmt_inch(), n, home_row_s_unless_one(n));
    }
  }
  if (r.cuts) r.so_far = progress::so_far_words(editor);

  const std::vector<progress::Issue> open = progress::open(progress::issues(editor, &rolls.merged));
  r.facts.issues = open.size();
  if (!open.empty()) r.look = open.front().text;
  // Needs cuts to be settled already: a job with a carpet summary isn't marked, however many
  // must-fix issues are open.
  r.no_product = !r.cuts && std::any_of(open.begin(), open.end(),
                                        [](const progress::Issue& i) { return i.must_fix; });

  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& room : g.rooms) {
      r.outlines.push_back(room.outline);
      for (const auto& polygon : room.closets) r.outlines.push_back(polygon);
      for (const auto& polygon : room.connectors) r.outlines.push_back(polygon);
    }
  }
  r.measured = Measured::area(plan.area_total);
}

}  // namespace

std::optional<std::string> date_shape(std::string_view text) {
  // Guards both the indexing below and substr. "2026-13-40_x" passes and gives "2026-13-40"; a
  // slash or letter in any of the first ten places gives none.
  if (text.size() < 10) return std::nullopt;
  for (std::size_t i = 0; i < 10; ++i) {
    const bool dash = i == 4 || i == 7;
    const char c = text[i];
    if (dash ? c != '-' : (c < '0' || c > '9')) return std::nullopt;
  }
  return std::string(text.substr(0, 10));
}

JobRow row(const fs::path& path, const job::settings::Settings& shop) {
  return row_with(path, shop, layout::rolls::lay_out_rolls);
}

JobRow row_with(const fs::path& path, const job::settings::Settings& shop, LayOut lay_out) {
  auto read = read_job_whole(path);
  if (!read) return unopened(path, read.error());
  const job::Job& job = read->job;

  JobRow r;
  r.path = path;
  r.modified = paths::mtime(path);
  r.facts = progress::Facts::of_job(job);
  const job::settings::Values values = job.values(shop);
  auto solved = solve::solve_with(job, values);
  if (!solved) {
    const Counts c = counts_of(job);
    const std::size_t n = solved.error().size();
    r.facts.problems = n;
    r.measured = Measured::failed(n == 1 ? std::string("won't solve: 1 problem")
                                         : fmt::format("won't solve: {} problems", n));
    if (n > 0) r.look = solved.error().front().words();
    r.rooms = c.measured_rooms + c.drawn_rooms - c.drawn_flights;
    r.flights = c.measured_flights + c.drawn_flights;
  } else {
    // The solution is moved out and not used again; the job isn't, because the title, customer and
    // product words below still read it.
    from_plan(r, plan::Editor::with_shop(job, *std::move(solved), shop), lay_out);
  }

  if (job.layout) {
    if (const job::Product* product = job.layout->product()) {
      r.colour = product->color;
      // A view into the stored name, which outlives it (not into a temporary copy).
      const std::string_view name =
          product->name ? units::text::trim(*product->name) : std::string_view{};
      if (!name.empty()) {
        // A product without a roll of its own is described with the width in values.roll.
        std::optional<units::Length> width;
        if (product->roll) width = job::roll_width(*product->roll);
        r.product_words = fmt::format(
            "{}. {}", name, progress::product_line(*product, width.value_or(values.roll)));
      }
    }
  }

  const plan::JobTitle title = plan::job_title(job);
  r.title = ui_title(title.title);
  r.date_words = title.second;
  if (job.customer) r.last_name = job::Customer::last(*job.customer);
  if (const std::optional<plan::NameArea> named = plan::name_and_area(job)) {
    r.name = named->name;
    r.area = named->area;
  } else {
    // Without a separate name, the part after the first comma and blank is used: "Ames, Main
    // floor" gives "Main floor", and a title without a comma is used whole.
    const std::size_t comma = r.title.find(", ");
    r.name = comma == std::string::npos ? r.title : r.title.substr(comma + 2);
  }
  if (const std::optional<std::string> line = plan::customer_line(job)) {
    r.customer_line = ui_title(*line);
  }
  r.date = date_shape(job.case_);
  // The name is the second choice for the date, so r.name must be filled before this.
  if (!r.date) r.date = date_shape(r.name);
  finish_words(r);
  r.day = day_name(job);
  r.customer = job.customer.value_or(job::Customer{});
  return r;
}

// Works from the path and the modification time and doesn't read the job again, because making its
// row has already failed. The crashed flag tells it from a file that merely won't open.
JobRow broken_row(const fs::path& path) {
  JobRow r = broken_base(path);
  const std::string file = paths::name_of(path);
  r.title = file;
  r.name = "Can't open this job";
  r.area = file;
  r.date = date_shape(stem_text(path));
  const std::string_view product = job::file::edition_name;
  r.measured = Measured::failed(fmt::format("won't open: something in {} stops {}", file, product));
  r.look = fmt::format(
      "Something in {} stops {}, so it can't open it. Your other jobs are fine. Ask for a new "
      "copy of this one.",
      file, product);
  r.crashed = true;
  finish_words(r);
  return r;
}

bool JobRow::found_by(std::string_view search) const {
  const std::string needle = units::text::lower(units::text::trim(search));
  if (needle.empty()) return true;
  auto has = [&](std::string_view hay) {
    return units::text::lower(hay).find(needle) != std::string::npos;
  };
  if (last_name && has(*last_name)) return true;
  if (has(title)) return true;
  // The date is matched in both spellings: 2026-10-02 is found by "2026-10" and by "10-02-2026".
  if (date && (has(*date) || has(plan::date::date_text(*date)))) return true;
  return false;
}

std::vector<JobRow> list_jobs_kept(const fs::path& folder, const job::settings::Settings& shop,
                                   JobRowCache& cache) {
  return list_kept_with<JobRow>(
      folder, shop, cache,
      [](const fs::path& p, const job::settings::Settings& s) { return row(p, s); }, broken_row);
}

std::vector<JobRow> rows_with(const std::vector<fs::path>& paths,
                              const job::settings::Settings& shop) {
  return rows_with_fn<JobRow>(
      paths, [&](const fs::path& p) { return row(p, shop); }, broken_row);
}

}  // namespace app::jobs
