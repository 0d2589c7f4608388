/*
 * Decides where the jobs, the shop's own files and the shared data live, and reads and rewrites
 * the file of the user's choices. `here` gathers the environment and, when that gives no jobs
 * folder, the choice file; `resolve` then applies the order of precedence without reading the
 * environment itself. A choice file that can't be understood gives a note and the defaults, and
 * `save_choice` refuses to write over it. `real` compares paths by where they lead, even if their
 * last parts don't exist yet.
 */
#include "app/folders.hpp"

#include "app/job_files.hpp"
#include "app/keys.hpp"
#include "app/paths.hpp"
#include "app/safe.hpp"
#include "app/start_env.hpp"

#include "json/parse.hpp"
#include "json/write.hpp"

#include <cerrno>
#include <cstdlib>

#include <fmt/core.h>

namespace app::folders {

namespace {

// The order must match the `fields` arrays in `load_choice` and `save_choice`, which pair key and
// field by index; it is also the order in which the keys are written.
const char* const choice_keys[] = {"jobs_folder", "shared_folder", "own_folder"};

std::string note_for(const fs::path& file) {
  return fmt::format(
      "The folders file couldn't be read, so the usual folders are used. Fix it or "
      "take it away ({}).",
      file.string());
}

// An empty variable counts as one that isn't set, so an empty HOME never becomes the base of a
// path.
bool set(const std::optional<std::string>& v) { return v && !v->empty(); }

}  // namespace

bool operator==(const Choice& a, const Choice& b) {
  return a.jobs_folder == b.jobs_folder && a.shared_folder == b.shared_folder &&
         a.own_folder == b.own_folder &&
         json::identical(json::Value(a.others), json::Value(b.others));
}

fs::path choice_file(const fs::path& folder) { return folder / "folders.json"; }

fs::path local_folder() { return start::local_folder(); }

// Looks for signs that the folder is already in use. A folder with nothing but a start log doesn't
// count, so the log alone can't keep the own folder out of Documents.
bool kept_here(const fs::path& folder) {
  if (paths::is_folder(folder / "jobs")) return true;
  for (const char* f : {"settings.json", "products.json", "view.json", "graphics.txt"})
    if (paths::is_regular(folder / f)) return true;
  return false;
}

Places resolve(const std::optional<std::string>& env_jobs, const std::optional<std::string>& home,
               const Choice& choice) {
  Places out;
  if (set(env_jobs)) {
    out.jobs = fs::path(*env_jobs);
    // The parent folder, none for a bare name or the root (trailing slashes don't count).
    std::string trimmed = out.jobs.native();
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    // With its slash left on, "/x/jobs/" would have "/x/jobs" as its parent; trimmed, it gives
    // "/x". The root keeps its one slash.
    fs::path jobs(trimmed);
    // The root is its own parent, so without this test the own folder would be "/".
    out.own = jobs.has_relative_path() ? jobs.parent_path() : fs::path();
    out.source = Source::Environment;
    return out;
  }
  const bool has_home = set(home);
  // Describes the own folder, and becomes the reported source only when the jobs folder is the
  // default one inside it.
  Source own_source = Source::Own;
  if (choice.own_folder) {
    out.own = *choice.own_folder;
  } else if (has_home && kept_here(fs::path(*home) / "Vandrel Pro")) {
    out.own = fs::path(*home) / "Vandrel Pro";
  } else if (has_home) {
    out.own = fs::path(*home) / "Documents" / "Vandrel Pro";
    own_source = Source::Documents;
  } else {
    out.own = fs::path("Vandrel Pro");
  }
  // A chosen jobs folder moves the jobs alone; the own folder stays where the steps above put it.
  if (choice.jobs_folder) {
    out.jobs = *choice.jobs_folder;
    out.source = Source::File;
  } else {
    out.jobs = out.own / "jobs";
    out.source = own_source;
  }
  // The early return above skips this, so with the jobs folder taken from the environment there is
  // no shared folder.
  out.shared = choice.shared_folder;
  return out;
}

Places here() {
  auto env_jobs = start::env_new_or_old("VANDREL_JOBS", "GRIMSELL_JOBS");
  auto home = start::env("HOME");
  // The choice file isn't opened here, so a broken one causes no note while the variable is in
  // force.
  if (env_jobs) return resolve(env_jobs, home, Choice{});
  auto choice = load_choice(choice_file(local_folder()));
  std::optional<std::string> note;
  if (!choice) note = choice.error();
  Places out = resolve(std::nullopt, home, choice ? *choice : Choice{});
  out.note = note;
  return out;
}

std::expected<Choice, std::string> load_choice(const fs::path& file) {
  auto bytes = paths::read_file(file);
  if (!bytes) {
    // No file is the ordinary state before the first save, not an error. Any other read failure
    // must be one, or a later save would replace choices that are still there.
    if (bytes.error() == std::errc::no_such_file_or_directory) return Choice{};
    return std::unexpected(note_for(file));
  }
  if (!paths::is_utf8(*bytes)) return std::unexpected(note_for(file));
  auto value = json::parse(*bytes);
  if (!value || !value->is_object()) return std::unexpected(note_for(file));
  json::Object object = std::move(value->as_object());
  Choice choice;
  std::optional<fs::path>* fields[] = {&choice.jobs_folder, &choice.shared_folder,
                                       &choice.own_folder};
  for (int i = 0; i < 3; ++i) {
    // Taking a key out moves the last member into its place, so the remaining keys can change
    // order: a, jobs_folder, b, c, own_folder leaves a, c, b.
    auto v = keys::take_swapping(object, choice_keys[i]);
    // The key has already been taken out, so a null, like an empty string below, is gone from the
    // file after the next save.
    if (!v || v->is_null()) continue;
    if (!v->is_string()) return std::unexpected(note_for(file));
    if (!v->as_string().empty()) *fields[i] = fs::path(v->as_string());
  }
  choice.others = std::move(object);
  return choice;
}

std::expected<void, std::string> save_choice(const fs::path& file, const Choice& choice) {
  // Loaded only to see that the file is absent or can be understood; what gets written comes from
  // `choice` alone.
  if (auto now = load_choice(file); !now) return std::unexpected(now.error());
  json::Object object;
  const std::optional<fs::path>* fields[] = {&choice.jobs_folder, &choice.shared_folder,
                                             &choice.own_folder};
  for (int i = 0; i < 3; ++i)
    if (*fields[i])
      object.push_back(choice_keys[i], json::Value(paths::lossy((*fields[i])->native())));
  for (const auto& m : choice.others) object.set(m.key, m.value);
  fs::path parent = file.parent_path();
  // A bare file name has no parent, and so no folder to make.
  if (!parent.empty()) {
    if (auto ec = jobs::make_folders(parent))
      return std::unexpected(fmt::format("{}: {}", parent.string(), paths::error_text(ec)));
  }
  std::string text = json::write_pretty(json::Value(std::move(object))) + "\n";
  safe::Real real;
  if (auto w = safe::write_spare_with(real, file, text, std::nullopt, false, false); !w)
    return std::unexpected(fmt::format("{}: {}", file.string(), w.error().words()));
  return {};
}

namespace {

// Gives nothing if any part of the path is missing. With a null buffer `realpath` allocates the
// result, which is freed here once the path has copied it.
std::optional<fs::path> system_real(const fs::path& p) {
  char* r = ::realpath(p.c_str(), nullptr);
  if (!r) return std::nullopt;
  fs::path out(r);
  std::free(r);
  return out;
}

}  // namespace

fs::path real(const fs::path& p) {
  if (auto whole = system_real(p)) return *whole;
  // An empty path has no parts, so the steps below would turn it into the current folder.
  if (p.empty()) return p;
  // Part of the path doesn't exist yet. Its components are taken one at a time: while they exist
  // the system resolves them (links included), past that only their text counts. A "." part or a
  // final separator never reaches a comparison, and a ".." part steps back out of a canonical
  // folder, where the text's parent is the real one: "<link>/jobs/new/" must compare as inside
  // the jobs folder that the link leads to.
  std::optional<fs::path> out = system_real(p.is_absolute() ? fs::path("/") : fs::path("."));
  if (!out) return p;
  for (const fs::path& part : p.relative_path()) {
    const std::string& c = part.native();
    if (c.empty() || c == ".") continue;
    if (c == "..") {
      *out = out->parent_path();
      continue;
    }
    // Each part is tried on the system even after a missing one, because ".." can lead back to
    // what exists: in "missing/../link/new" the link is still followed.
    fs::path next = *out / part;
    *out = system_real(next).value_or(next);
  }
  return *out;
}

// Codes outside these groups, such as an input/output error, get the general wording at the end.
std::string why(const std::error_code& ec) {
  if (ec == std::errc::no_such_file_or_directory) return "not there";
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
    return "not allowed";
  if (ec == std::errc::file_exists || ec == std::errc::not_a_directory)
    return "a file is where a folder goes";
  if (ec == std::errc::no_space_on_device) return "the disk is full";
  return "it couldn't be moved";
}

std::string listed(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  if (names.size() == 1) return names.front();
  // Up to four names are all given, the last one after "and". Beyond that four are shown and the
  // rest counted: six names end in "d and 2 more".
  const std::size_t shown = names.size() <= 4 ? names.size() - 1 : 4;
  std::string out;
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) out += ", ";
    out += names[i];
  }
  if (names.size() <= 4) return out + " and " + names.back();
  return fmt::format("{} and {} more", out, names.size() - 4);
}

}  // namespace app::folders

namespace app::jobs {

std::filesystem::path jobs_dir() {
  return jobs_dir_from(start::new_or_old(start::env("VANDREL_JOBS"), start::env("GRIMSELL_JOBS")),
                       start::env("HOME"));
}

// Unlike `resolve`, this looks at neither the choice file nor Documents: a home of "/Users/u"
// gives "/Users/u/Vandrel Pro/jobs". Without a home the path is relative to the current folder.
std::filesystem::path jobs_dir_from(const std::optional<std::string>& env_jobs,
                                    const std::optional<std::string>& home) {
  if (env_jobs && !env_jobs->empty()) return *env_jobs;
  std::filesystem::path base = home && !home->empty() ? std::filesystem::path(*home) : "";
  return base / "Vandrel Pro" / "jobs";
}

}  // namespace app::jobs
