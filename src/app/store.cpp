// The store's reading side: probes, reads with retries, the local last copy and refreshing.
#include "app/store.hpp"

#include "app/folders.hpp"
#include "app/job_files.hpp"
#include "app/logo.hpp"
#include "app/paths.hpp"

#include "job/file.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include <fmt/core.h>

namespace app::store {

namespace {

using Kind = Read::Kind;

const char* const LAST_READ = "Using the last copy read.";

// This form is also what folder.txt holds and copy_is_of_this compares, so a change here makes
// existing copies miss the quick match.
std::string store_shown(const fs::path& p) { return paths::lossy(p.native()); }

std::string built_in_line(std::string_view until) {
  return fmt::format("Using {}'s built-in settings until it's {}.", job::file::edition_name, until);
}

std::string missing_note(std::string_view what, const fs::path& folder) {
  return fmt::format("The shared {} are missing from {}.", what, store_shown(folder));
}

std::string with_last_read(const std::string& note) {
  return fmt::format("{} {}", note, LAST_READ);
}

// A missing parent folder reports the same errors as a missing file, so read_bytes probes the
// folder again before it calls the file missing.
bool not_found(const std::error_code& ec) {
  return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
}

bool store_refused(const std::error_code& ec) {
  return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted;
}

// A plain read of a local file, as text the readers can take: none when it can't be read.
std::optional<std::string> local_text(const fs::path& file) {
  auto bytes = paths::read_file(file);
  if (!bytes || !paths::is_utf8(*bytes)) return std::nullopt;
  return std::move(*bytes);
}

std::optional<library::Library> library_of(const std::optional<std::string>& bytes) {
  if (!bytes || !paths::is_utf8(*bytes)) return std::nullopt;
  return library::from_text(*bytes);
}

std::optional<shop::Part> part_of(const std::optional<std::string>& bytes) {
  if (!bytes || !paths::is_utf8(*bytes)) return std::nullopt;
  return shop::part(*bytes);
}

// The result is dropped on purpose: the last copy is a convenience, and failing to write it must
// not fail the refresh that read the share.
void write_local(const fs::path& file, std::string_view bytes) {
  safe::Real real;
  (void)safe::write_spare_with(real, file, bytes, std::nullopt, false, false);
}

std::optional<std::string> store_joined(const std::optional<std::string>& a,
                                        const std::optional<std::string>& b) {
  if (a && b) return fmt::format("{} {}", *a, *b);
  return a ? a : b;
}

// Replaces the three parts that come from settings.json together, so none is left over from an
// earlier file. The logo isn't among them; callers see to it themselves.
void hold_settings(Store& s, shop::Part&& part) {
  s.shop = shop::Shop{std::move(part.settings)};
  s.details = std::move(part.details);
  s.quoting_program = std::move(part.quoting_program);
}

void drop_settings(Store& s) { hold_settings(s, shop::Part{}); }

// Whether what the store holds came from an earlier read rather than the built-in settings.
bool on_last_copy(const Store& s) {
  // Used to word the away messages. Having read the share once isn't enough: something must have
  // been readable, and the settings must not be the built-in ones. Data taken by last_copy_in
  // counts by itself.
  return (s.read_once && !s.built_in && (s.products_ok || s.settings_ok)) || s.from_last_copy;
}

// Whether the last-copy folder holds this shared folder's copies, asked of its folder.txt at
// most once for a whole refresh: the answer may take a probe of up to a second, and within a
// refresh only making the folder ready for this share changes it.
class Copies {
public:
  // Holds a reference, so it must not outlive the store; each refresh or public call makes its
  // own.
  explicit Copies(const Store& s) : s_(s) {}

  bool of_this() {
    if (!known_) known_ = s_.local && Store::copy_is_of_this(s_.folder, *s_.local);
    return *known_;
  }
  // Ready to hold this share's copies; another share's copies are dropped on the first call.
  bool for_this() {
    // A known "yes" is reused, but a "no" from of_this still leads to an attempt to make the
    // folder ready. Success turns the answer to "yes" for later reads in the same refresh, which
    // then find only copies kept for this share or none.
    if (!known_ || !*known_) known_ = s_.local && Store::copy_for_this(s_.folder, *s_.local);
    return *known_;
  }

private:
  const Store& s_;
  std::optional<bool> known_;
};

std::optional<std::string> copy_in(const Store& s, Copies& copies, std::string_view name) {
  if (!s.local) return std::nullopt;
  // The file is read before folder.txt is asked about, so a copy that doesn't exist costs no
  // probe.
  auto bytes = paths::read_file(*s.local / std::string(name));
  if (!bytes || !copies.of_this()) return std::nullopt;
  return std::move(*bytes);
}

void keep_in(const Store& s, Copies& copies, std::string_view name, std::string_view bytes) {
  if (!s.local || !copies.for_this()) return;
  write_local(*s.local / std::string(name), bytes);
}

void keep_logo_in(const Store& s, Copies& copies, const std::optional<std::string>& bytes) {
  if (!s.local || !copies.for_this()) return;
  if (bytes) {
    write_local(*s.local / "logo.png", *bytes);
  } else {
    (void)app::logo::remove(*s.local);
  }
}

// The fallback to the last copy, with the refresh's answer on folder.txt; whether settings were
// taken.
bool last_copy_in(Store& s, Copies& copies, bool take_products, bool take_settings) {
  // Once the share has been read in full, memory is at least as new as the copy, so the copy is
  // not taken over it.
  if (!s.local || s.read_once || !copies.of_this()) return false;
  auto library = library_of(local_text(*s.local / "products.json"));
  auto part = part_of(local_text(*s.local / "settings.json"));
  if (library && take_products) {
    s.products = std::move(library->products);
    s.from_last_copy = true;
    s.products_ok = true;
  }
  // The logo travels with the settings: when its copy is absent the logo is cleared, so one from
  // elsewhere isn't shown beside these settings. Taking products alone still returns false.
  if (part && take_settings) {
    hold_settings(s, std::move(*part));
    auto bytes = paths::read_file(*s.local / "logo.png");
    s.logo = bytes ? std::optional(std::move(*bytes)) : std::nullopt;
    s.from_last_copy = true;
    s.settings_ok = true;
    return true;
  }
  return false;
}

}  // namespace

std::shared_ptr<const Io> real_io() {
  // Plain functions only: a probe thread still running when the program ends must not depend on
  // anything that static destruction takes away.
  static const std::shared_ptr<const Io> io = std::make_shared<const Io>(Io{
      [](const fs::path& folder) { return paths::is_folder(folder); },
      [](const fs::path& file) { return paths::read_file(file); },
      [](std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); },
  });
  return io;
}

// Runs the probe on its own thread and waits at most one second. A timeout gives false, the same
// as a "no", while the thread may go on running. That is why the answer is shared by both sides
// and why a probe must own whatever it uses, never refer to the caller's locals.
bool in_time(std::function<bool()> probe) {
  struct Answer {
    std::mutex m;
    std::condition_variable cv;
    std::optional<bool> flag;
  };
  auto answer = std::make_shared<Answer>();
  // Detached, never std::async: a future's destructor would wait for a hung share.
  try {
    std::thread([answer, probe = std::move(probe)] {
      bool flag = probe();
      {
        std::lock_guard lock(answer->m);
        answer->flag = flag;
      }
      answer->cv.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    return false;  // no thread, no answer
  }
  std::unique_lock lock(answer->m);
  // The condition is checked before waiting, so an answer that came early isn't missed, and again
  // on each wake, so a spurious one isn't taken for an answer.
  answer->cv.wait_for(lock, std::chrono::seconds(1), [&] { return answer->flag.has_value(); });
  return answer->flag.value_or(false);
}

bool there(const Io& io, const fs::path& folder) {
  // The probe and the folder are copied into the closure because it may outlive this call.
  return in_time([probe = io.probe, folder] { return probe(folder); });
}

// Reads one shared file and sorts the outcome: Got, Missing (the folder answers but the file isn't
// there), Away (the folder doesn't answer), Denied or Held. The folder is probed before the first
// read, after each wait and before a final verdict, so a share that drops out midway is reported
// as Away, not as a fault of the file.
Read read_bytes(const Io& io, const fs::path& folder, std::string_view name) {
  if (!there(io, folder)) return Read{Kind::Away, {}};
  const fs::path file = folder / std::string(name);
  constexpr std::uint32_t WAITS[] = {50, 150, 250};
  std::error_code last;
  // Up to four reads: attempts 0, 1 and 2 are followed by waits of 50, 150 and 250 ms, 450 ms in
  // all, and attempt 3 leaves the loop. This gives a program that holds the file briefly time to
  // let go.
  for (std::size_t attempt = 0;; ++attempt) {
    auto bytes = io.read(file);
    if (bytes) return Read{Kind::Got, std::move(*bytes)};
    if (not_found(bytes.error())) return Read{there(io, folder) ? Kind::Missing : Kind::Away, {}};
    last = bytes.error();
    if (attempt == std::size(WAITS)) break;
    io.sleep(WAITS[attempt]);
    if (!there(io, folder)) return Read{Kind::Away, {}};
  }
  if (!there(io, folder)) return Read{Kind::Away, {}};
  return Read{store_refused(last) ? Kind::Denied : Kind::Held, {}};
}

std::string broken_sentence(const fs::path& folder, std::string_view name) {
  return fmt::format(
      "The shared file couldn't be read, so nothing is saved to it: fix it or take it away ({}).",
      store_shown(folder / std::string(name)));
}

std::string held_line(bool last_copy_in_use) {
  if (last_copy_in_use)
    return "The shared settings are open in another program. Using the last copy read until "
           "it's free.";
  return fmt::format("The shared settings are open in another program. {}", built_in_line("free"));
}

// The first refresh runs before this returns, so the call can block on a slow share. `io` must not
// be null, since refresh uses it at once.
Store Store::open(fs::path folder, std::optional<fs::path> local, std::shared_ptr<const Io> io) {
  Store s;
  s.folder = std::move(folder);
  s.local = std::move(local);
  s.io = std::move(io);
  s.refresh();
  return s;
}

std::optional<std::string> Store::reading() const { return store_joined(held, gone); }

// Being away hides the other messages: what was held or missing at an earlier read says nothing
// about a share that can't be reached now.
std::optional<std::string> Store::said() const { return away ? away : reading(); }

// As said(), but the away text is the short one without the folder's path.
std::optional<std::string> Store::line() const {
  if (away) return away_line();
  return reading();
}

fs::path Store::products_file() const { return folder / "products.json"; }

// Compares folder.txt with the folder's shown path, less trailing line ends. If the texts differ,
// both are resolved, so two spellings of one folder still match. Resolving may touch a hung share,
// hence the time limit; no answer counts as another share.
bool Store::copy_is_of_this(const fs::path& shared, const fs::path& local) {
  auto text = local_text(local / "folder.txt");
  if (!text) return false;
  std::string_view named = *text;
  while (named.ends_with('\n') || named.ends_with('\r')) named.remove_suffix(1);
  if (named == store_shown(shared)) return true;
  return in_time([named = fs::path(std::string(named)), shared] {
    return folders::real(named) == folders::real(shared);
  });
}

bool Store::copy_for_this(const fs::path& shared, const fs::path& local) {
  if (jobs::make_folders(local)) return false;
  if (copy_is_of_this(shared, local)) return true;
  // The old copies go before folder.txt is rewritten. In the other order, a stop between the two
  // steps would leave another share's files under this share's name.
  for (const char* name : {"products.json", "settings.json", "logo.png"}) {
    std::error_code ec;
    fs::remove(local / name, ec);
  }
  safe::Real real;
  return safe::write_spare_with(real, local / "folder.txt", store_shown(shared) + "\n",
                                std::nullopt, false, false)
      .has_value();
}

std::optional<std::string> Store::copy_of(std::string_view name) const {
  Copies copies(*this);
  return copy_in(*this, copies, name);
}

void Store::keep_copy(std::string_view name, std::string_view bytes) const {
  Copies copies(*this);
  keep_in(*this, copies, name, bytes);
}

void Store::keep_logo_copy(const std::optional<std::string>& bytes) const {
  Copies copies(*this);
  keep_logo_in(*this, copies, bytes);
}

std::string Store::away_now() const {
  if (on_last_copy(*this))
    return fmt::format(
        "The shared folder can't be reached ({}). Working from the last copy read: changes "
        "aren't saved until it's back.",
        store_shown(folder));
  return fmt::format("The shared folder can't be reached ({}). {}", store_shown(folder),
                     built_in_line("back"));
}

std::string Store::away_line() const {
  if (on_last_copy(*this))
    return "The shared folder can't be reached. Working from the last copy read: changes aren't "
           "saved until it's back.";
  return fmt::format("The shared folder can't be reached. {}", built_in_line("back"));
}

void Store::say_gone() { gone = store_joined(products_note, settings_note); }

// Reads products.json and settings.json, then the logo, and settles what the store holds. Got
// replaces memory and the copy; Missing keeps what was read, else takes the copy, else falls back
// to nothing or the built-in settings; Held and Denied leave memory alone until the end. One
// Copies serves the whole run.
void Store::refresh() {
  Copies copies(*this);
  Read p{Kind::Away, {}};
  Read s{Kind::Away, {}};
  if (there(*io, folder)) {
    p = read_bytes(*io, folder, "products.json");
    s = read_bytes(*io, folder, "settings.json");
  }
  // One file out of reach makes the whole refresh away, and the other file's bytes are dropped, so
  // memory doesn't mix a new half with an old one. The copy is tried before away_now, whose
  // wording depends on whether it was taken.
  if (p.kind == Kind::Away || s.kind == Kind::Away) {
    held.reset();
    last_copy_in(*this, copies, true, true);
    away = away_now();
    return;
  }
  away.reset();
  const bool was_read = read_once;

  if (p.kind == Kind::Got) {
    if (auto library = library_of(p.bytes)) {
      products = std::move(library->products);
      products_broken.reset();
    } else {
      products.clear();
      products_broken = broken_sentence(folder, "products.json");
    }
    // Bytes that don't read are copied too: the last copy mirrors the share.
    keep_in(*this, copies, "products.json", p.bytes);
    products_ok = !products_broken;
    products_note.reset();
  } else if (p.kind == Kind::Missing) {
    products_broken.reset();
    std::string note = missing_note("products", folder);
    // Products already in memory win over the copy on disk. With neither, the list is empty and no
    // note is given: a share with no products yet is nothing to report.
    if (products_ok) {
      products_note = with_last_read(note);
    } else if (auto bytes = copy_in(*this, copies, "products.json")) {
      if (auto library = library_of(bytes)) {
        products = std::move(library->products);
        products_ok = true;
        products_note = with_last_read(note);
      } else {
        products.clear();
        products_note = note;
      }
    } else {
      products.clear();
      products_note.reset();
    }
  }

  if (s.kind == Kind::Got) {
    if (auto part = part_of(s.bytes)) {
      hold_settings(*this, std::move(*part));
      settings_broken.reset();
    } else {
      drop_settings(*this);
      settings_broken = broken_sentence(folder, "settings.json");
    }
    keep_in(*this, copies, "settings.json", s.bytes);
    settings_ok = !settings_broken;
    settings_note.reset();
    built_in = false;
  } else if (s.kind == Kind::Missing) {
    settings_broken.reset();
    std::string note = missing_note("settings", folder);
    if (settings_ok) {
      settings_note = with_last_read(note);
    } else {
      // Dropped first, so the branches below that find no usable copy are already on the built-in
      // settings.
      drop_settings(*this);
      if (auto bytes = copy_in(*this, copies, "settings.json")) {
        if (auto part = part_of(bytes)) {
          hold_settings(*this, std::move(*part));
          logo = copy_in(*this, copies, "logo.png");
          settings_ok = true;
          settings_note = with_last_read(note);
        } else {
          // Keeps on_last_copy from counting readable products as a last copy in use while the
          // settings are built in, unless an earlier fallback took the copy.
          built_in = true;
          settings_note = fmt::format("{} {}", note, built_in_line("back"));
        }
      } else {
        settings_note.reset();
      }
    }
  }

  // Both notes are final only here, and `gone` joins them, products first.
  say_gone();

  // A logo that is held, denied or away changes neither memory nor its copy.
  Read l = read_bytes(*io, folder, "logo.png");
  if (l.kind == Kind::Got) {
    // The copy is written before the bytes are moved into `logo`; the other order would store an
    // emptied string.
    keep_logo_in(*this, copies, l.bytes);
    logo = std::move(l.bytes);
  } else if (l.kind == Kind::Missing && s.kind != Kind::Missing) {
    // With settings.json missing too, the logo came with the last copy's settings: it stays.
    keep_logo_in(*this, copies, std::nullopt);
    logo.reset();
  }

  auto blocked = [](const Read& r) { return r.kind == Kind::Held || r.kind == Kind::Denied; };
  // Both files were either read or found missing, so this counts as a full read, and from now on
  // last_copy_in leaves memory alone.
  if (!blocked(p) && !blocked(s)) {
    read_once = true;
    held.reset();
    return;
  }
  if (!was_read) {
    // Only the blocked files are taken from the copy; one that was just read stays as it is. A
    // line is set for settings that are held, not for ones that are denied.
    bool took = last_copy_in(*this, copies, blocked(p), blocked(s));
    if (s.kind == Kind::Held) held = held_line(took);
    return;
  }
  // After an earlier full read, a blocked file keeps its value in memory. The held line goes once
  // the settings themselves are no longer blocked, even if the products still are.
  if (!blocked(s)) held.reset();
}

}  // namespace app::store
