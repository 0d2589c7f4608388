/*
 * Turns a command line into a usage exit, a one-renderer probe, the graphics check or a launch.
 * The order of steps matters: arguments are parsed before anything touches the disk, files in the
 * old local folder are carried over before the log, the graphics file and the window file are
 * located, and the hook is installed before a probe or launch is called. The title, look, saved
 * placement, renderer plan and notes then go into one Launch, moved into the launch callback,
 * whose result becomes the exit code.
 */
#include "grimsell/shell/entry.hpp"

#include "app/carry.hpp"
#include "app/edition.hpp"
#include "app/folders.hpp"
#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "app/recover_writer.hpp"
#include "app/shop.hpp"
#include "app/start_env.hpp"
#include "app/start_times.hpp"
#include "job/job.hpp"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

namespace grimsell::shell {

std::expected<job::Job, std::string> load_job(const std::filesystem::path& path) {
  auto read = app::jobs::read_job(path);
  if (!read) return std::unexpected(read.error().words());
  // The two expected types differ in their error, so the value is moved across; a plain return of
  // it would copy the whole job.
  return std::move(*read);
}

}  // namespace grimsell::shell

namespace grimsell::entry {

namespace {

constexpr int exit_usage = 2;

// Writes by length, so the view needs no terminating null; the newline is added here and callers
// pass the bare sentence.
void say(std::FILE* err, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), err);
  std::fputc('\n', err);
}

}  // namespace

// Every bound is inclusive: 1440x900 on a 1440x900 screen passes, 800x500 fails on the least
// height of 520. The position isn't looked at, so a window at x = -5 still applies.
bool applies(const winplace::Place& p) {
  return p.width >= min_width && p.height >= min_height && p.height <= p.screen_height &&
         p.width <= p.screen_width;
}

int run(const std::vector<std::string>& argv, const Calls& calls, std::FILE* err) {
  const auto args = app::start::read_args(argv);
  if (!args) {
    say(err, args.error());
    return exit_usage;
  }
  // Before anything in the local app folder is read or written: the files an earlier build kept
  // in the home folder's "Vandrel Pro" move to their place under the state folder.
  std::optional<std::string> carried;
  if (const auto old_local = app::start::old_local_folder_from(app::start::env("HOME"))) {
    app::folders::Real disk;
    carried = app::folders::carried_note(
        app::folders::carry_local(*old_local, app::start::local_folder(), disk));
  }
  const std::filesystem::path log = app::start::log_file();
  if (args->probe_one) {
    calls.install_hook(log, false);
    return calls.probe_one(*args->probe_one);
  }
  calls.install_hook(log, true);
  const app::folders::Places places = app::folders::here();
  const std::filesystem::path graphics = app::start::graphics_file(places.own / "jobs");
  if (args->probe_graphics) return calls.probe(graphics, log);

  // Checked after both probe branches, so a probe returns without its paths being judged. An empty
  // list counts as all text.
  const bool all_text = std::all_of(args->paths.begin(), args->paths.end(),
                                    [](const std::string& p) { return app::paths::is_utf8(p); });
  if (!all_text || args->paths.size() > 1) {
    say(err, "usage: grimsell [--renderer dx12|glow|warp|wgpu] [<job.json>]");
    return exit_usage;
  }
  std::optional<std::string> job_path;
  if (!args->paths.empty()) job_path = args->paths.front();

  std::string title(app::edition::title());
  if (job_path) {
    // Read only for the title: the launch callback opens it again and reports a failure.
    if (const auto job = shell::load_job(*job_path))
      title = fmt::format("{} {}", app::edition::title(), job->case_);
  }

  app::start::step("job read for the title");
  auto look = app::theme::Look::load();
  app::start::step("look read");
  if (!look) {
    // The failures come as a list and are joined into one line: "a" and "b" end as "a; b" after
    // the file's name.
    std::string line = "docs/design/tokens.json: ";
    for (std::size_t i = 0; i < look.error().size(); ++i) {
      if (i > 0) line += "; ";
      line += look.error()[i];
    }
    say(err, line);
    return exit_usage;
  }

  WindowOptions options;
  options.title = title;
  const winplace::WindowFile window_file =
      winplace::window_file(winplace::local_folder(), places.jobs);
  const std::optional<winplace::Place> saved_place = winplace::load(window_file);
  // A placement that fails here leaves the options at their defaults, yet it still travels in
  // StartData with `refused` set, so the application can tell "none saved" from "saved but not
  // used".
  const bool apply = saved_place && applies(*saved_place);
  if (apply) {
    options.position =
        ui::Vec{static_cast<float>(saved_place->x), static_cast<float>(saved_place->y)};
    options.inner =
        ui::Vec{static_cast<float>(saved_place->width), static_cast<float>(saved_place->height)};
    options.maximized = saved_place->maximized;
  }

  // Built ahead of the plan, which reads `files.saved`; the move into Launch comes only after
  // that.
  graphics::Files files{graphics, log, {}, app::start::load_saved(graphics)};
  std::optional<std::vector<app::start::Attempt>> tried;
  if (const auto text = app::start::env_text("VANDREL_TRIED", "GRIMSELL_TRIED"))
    tried = app::start::decode_tried(*text);
  const auto from_env = app::start::env_text_named("VANDREL_RENDERER", "GRIMSELL_RENDERER");
  app::start::Plan plan =
      app::start::plan_named(*calls.build, args->renderer, from_env, tried, files.saved);

  std::optional<std::string> note = places.note;
  if (carried) note = note ? *note + " " + *carried : *carried;
  // Filled by position, so a change in StartData's field order needs the same change here. The
  // neighbouring folders share one type, and swapping two of them would still compile.
  StartData start{
      std::move(*look),
      places.jobs,
      places.own,
      places.own / "jobs",
      window_file,
      places.shared,
      places.source == app::folders::Source::Environment,
      note,
      job_path ? std::optional(std::pair{*job_path, std::optional<std::string>()}) : std::nullopt,
      saved_place,
      saved_place && !apply,
      shell::read_shop_file(app::shop::shop_file(places.own / "jobs"))};
  const int code = calls.launch(
      Launch{std::move(plan), args->paths, std::move(options), std::move(files), std::move(start)});
  // Runs once the launch has returned; its code is held meanwhile so that draining can't change
  // the result.
  app::recover::drain(std::chrono::seconds(3));
  return code;
}

}  // namespace grimsell::entry
