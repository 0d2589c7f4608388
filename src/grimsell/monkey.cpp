// The random-input driver: a run's setup in a temporary home, the events and the frames they
// take, and the checks after every frame and at the end. The replay text is in
// monkey_text.cpp, the runs in a process of their own and the shrinking in monkey_isolated.cpp.
#include "grimsell/monkey.hpp"

#include "app/job_files.hpp"
#include "app/look.hpp"
#include "app/recover.hpp"
#include "app/recover_writer.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/services/printing.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/window/shortcuts.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>

#include <fmt/core.h>

namespace grimsell::monkey {

namespace fs = std::filesystem;

const std::vector<std::string>& samples() {
  static const std::vector<std::string> names{"2026-06-22_whole-house", "2026-09-22_stairs-hall",
                                              "2026-10-02_main-floor",  "2026-10-20_bsmt",
                                              "2026-10-23_mbr",         "2026-11-09_two-floors"};
  return names;
}

Setup setup_of(std::uint64_t seed) {
  const std::uint64_t kinds = samples().size() + 2;
  Setup s;
  const std::uint64_t k = seed % kinds;
  if (k < samples().size()) {
    s.start = Setup::Start::Sample;
    s.sample = samples()[k];
  } else {
    s.start = k == samples().size() ? Setup::Start::NewJob : Setup::Start::Home;
  }
  s.large_text = (seed / kinds) % 2 == 1;
  return s;
}

const std::vector<std::string>& hard_texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t{"",
                               "abc",
                               "-5",
                               "99999'",
                               "1'6 1/2",
                               std::string(5000, '7'),
                               "\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627",
                               "e\u0301\u0301\u0301a\u0308\u20dd",
                               "%s%n{}",
                               std::string("a\0b", 3),
                               "12'0 x 10'6",
                               "0",
                               "1e308",
                               "-0'0 -1/16"};
    std::string mixed;
    for (int i = 0; i < 5000; ++i) mixed += "a\u05e9%{"[i % 4];
    t.push_back(mixed);
    return t;
  }();
  return texts;
}

namespace {

using ui::Key;
using ui::Role;

// The processor time this thread has used, in seconds.
double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Printing's outside programs, standing in: the PDF "opens", the folder "shows".
struct QuietLauncher : launch::Launcher {
  launch::Opened open(const fs::path&) override { return {}; }
  launch::Opened show_in_folder(const fs::path&) override { return {}; }
};

// The fake window with the window system's close flag: set by a close request and by `close`,
// cleared by `cancel_close`; the program ends after a frame that began and ended with it set.
struct ClosingWindow : ui::FakeWindow {
  void close() override {
    FakeWindow::close();
    now.close_requested = true;
  }
  void cancel_close() override {
    FakeWindow::cancel_close();
    now.close_requested = false;
  }
};

// HOME and the other folders the program writes under, moved into `root` for the run.
class Home {
public:
  explicit Home(fs::path root) : root_(std::move(root)) {
    for (const char* name : names) {
      if (const char* v = std::getenv(name)) old_.emplace_back(name, v);
      ::unsetenv(name);
    }
    fs::create_directories(root_ / "home");
    fs::create_directories(root_ / "run");
    ::chmod((root_ / "run").c_str(), 0700);
    ::setenv("HOME", (root_ / "home").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
  }
  ~Home() {
    for (const char* name : names) ::unsetenv(name);
    for (const auto& [name, value] : old_) ::setenv(name.c_str(), value.c_str(), 1);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  Home(const Home&) = delete;
  Home& operator=(const Home&) = delete;

private:
  static constexpr const char* names[] = {
      "HOME",           "XDG_STATE_HOME",  "XDG_DATA_HOME", "XDG_CONFIG_HOME",
      "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "GRIMSELL_JOBS"};
  fs::path root_;
  std::vector<std::pair<std::string, std::string>> old_;
};

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A job file as last seen: when and how big, and its bytes.
struct Seen {
  std::int64_t mtime = 0;
  std::int64_t size = -1;
  std::string bytes;
};

Seen seen_of(const fs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return {};
  return {static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          static_cast<std::int64_t>(st.st_size),
          {}};
}

// The key presses the events take: the shortcut table's, and the keys every screen hears.
struct Press {
  Key key;
  int mods;
};

Key key_of_char(char32_t c, int& mods) {
  if (c >= U'a' && c <= U'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - U'a'));
  if (c >= U'0' && c <= U'9') return static_cast<Key>(static_cast<int>(Key::D0) + (c - U'0'));
  switch (c) {
  case U'[': return Key::LeftBracket;
  case U',': return Key::Comma;
  case U'=': return Key::Equal;
  case U'-': return Key::Minus;
  case U'?': mods |= 1; return Key::Slash;
  default: return Key::Unknown;
  }
}

int mods_bits(ui::Mods m) { return (m.shift ? 1 : 0) | (m.ctrl ? 2 : 0) | (m.alt ? 4 : 0); }

const std::vector<Press>& presses() {
  static const std::vector<Press> all = [] {
    std::vector<Press> out;
    for (const shortcuts::Binding& b : shortcuts::table()) {
      int mods = mods_bits(b.shortcut.mods);
      const Key k = b.shortcut.typed != 0 ? key_of_char(b.shortcut.typed, mods) : b.shortcut.key;
      if (k != Key::Unknown) out.push_back({k, mods});
    }
    for (const Key k : {Key::Escape, Key::Escape, Key::Tab, Key::Enter, Key::PadEnter, Key::Left,
                        Key::Right, Key::Up, Key::Down, Key::Backspace, Key::Delete, Key::Space,
                        Key::Home, Key::End, Key::PageUp, Key::PageDown})
      out.push_back({k, 0});
    out.push_back({Key::Tab, 1});
    for (int d = 0; d <= 9; ++d)
      out.push_back({static_cast<Key>(static_cast<int>(Key::D0) + d), 0});
    out.push_back({Key::Period, 0});
    out.push_back({Key::Apostrophe, 0});
    out.push_back({Key::Slash, 0});
    out.push_back({Key::Equal, 2});  // text size up
    out.push_back({Key::Minus, 2});  // and down
    out.push_back({Key::Z, 2});
    out.push_back({Key::Z, 3});
    out.push_back({Key::A, 2});
    out.push_back({Key::C, 2});
    out.push_back({Key::V, 2});
    out.push_back({Key::X, 2});
    return out;
  }();
  return all;
}

bool contains_word(std::string_view text, std::string_view word) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find(word) != std::string::npos;
}

// The job window being watched: what it opened as, and what it held at the last check.
struct Session {
  const Viewer* viewer = nullptr;
  const plan::Editor* editor = nullptr;
  fs::path path;
  plan::Yours opened;
  plan::Yours last;
  std::uint64_t revision = 0;
  std::size_t undos = 0, redos = 0;
};

class Driver {
public:
  Driver(const Setup& setup, std::uint64_t seed, const Options& options)
      : setup_(setup), options_(options), random_(seed), root_(root_of(seed)), home_(root_) {}

  Outcome run(const std::vector<Event>* events);

private:
  Setup setup_;
  Options options_;
  std::mt19937_64 random_;
  fs::path root_;
  Home home_;
  std::unique_ptr<ui::testing::Harness> harness_;
  ClosingWindow window_;
  bool closed_ = false;  // the program would have ended
  std::unique_ptr<shell::Shell> shell_;
  QuietLauncher launcher_;
  Outcome out_;
  std::optional<Session> session_;
  std::map<fs::path, Seen> files_;
  std::int64_t save_until_ = -1;  // the last frame a save asked for may write in
  double clock_ = 0.0;
  double frame_seconds_ = 0.0;
  int pick_count_ = 0;
  // The frame the run's one close request comes at.
  std::int64_t close_at_ = 0;

  static fs::path root_of(std::uint64_t seed) {
    std::random_device r;
    return fs::temp_directory_path() /
           fmt::format("grimsell-monkey-{}-{}-{}", ::getpid(), seed, r());
  }

  fs::path jobs() const { return root_ / "own" / "jobs"; }
  bool faulted() const { return out_.fault.has_value(); }
  void fail(std::string words) {
    if (!out_.fault) out_.fault = std::move(words);
  }
  std::uniform_real_distribution<float> unit_{0.0f, 1.0f};
  int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }

  void start();
  void stand_ins();
  // One frame, `seconds` after the last on the toolkit's clock, and the checks after it.
  bool step(float seconds = 0.05f);
  void checks();
  void check_session();
  void check_files();
  void end_checks();
  std::string screen_name() const;
  Event random_event();
  void play_event(const Event& e);
  void journal(const Event& e);

  // Input helpers, each ending with the frames they take; false once a check failed.
  bool press_point(ui::Vec at, int button, bool twice);
  // Pressed at the point, held `steps` frames while the pointer drifts to (dx, dy) pixels off,
  // and let go there, as a hand clicks.
  bool hold_point(ui::Vec at, int button, int steps, int dx, int dy);
  // A hold's frames and the pointer's drift on the way: at most 3 pixels, 1 to 5 frames (50 to
  // 250 ms).
  void held_as_a_hand(Event& e);
  // Whether a press at the point lands on a control that saves the job.
  bool asks_save(ui::Vec at) const;
  bool key(Key k, int mods);
  const ui::Drawn* control(const Event& e) const;
};

void Driver::stand_ins() {
  launch::use(&launcher_);
  const auto cancelled = [] {
    return services::Pending(
        [] { return std::optional<std::optional<fs::path>>(std::optional<fs::path>()); });
  };
  shell_->sheet_picker = cancelled;
  shell_->logo_picker = cancelled;
  shell_->folders.picker = cancelled;
  // The job dialog picks the jobs folder's jobs in turn, and cancels every third time.
  shell_->job_picker = [this] {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(jobs(), ec))
      if (entry.path().extension() == ".json") found.push_back(entry.path());
    std::ranges::sort(found);
    const int n = pick_count_++;
    std::optional<fs::path> picked;
    if (n % 3 != 2 && !found.empty()) picked = found[static_cast<std::size_t>(n) % found.size()];
    return services::Pending([picked] { return std::optional<std::optional<fs::path>>(picked); });
  };
  shell_->fetch = [](const std::string&) { return std::optional<std::string>(); };
  shell_->date_source = [] { return std::string("2026-12-18"); };
}

void Driver::start() {
  fs::create_directories(jobs());
  entry::Launch l;
  l.start.look = app::theme::Look::load().value();
  l.start.jobs = jobs();
  l.start.own = root_ / "own";
  l.start.own_jobs = jobs();
  l.files.log = root_ / "home" / "start.log";
  const fs::path folder(GRIMSELL_SAMPLES);
  switch (setup_.start) {
  case Setup::Start::Sample: {
    const fs::path job = jobs() / (setup_.sample + ".json");
    fs::copy_file(folder / (setup_.sample + ".json"), job);
    l.start.job = std::pair{job.string(), std::optional<std::string>()};
    break;
  }
  case Setup::Start::Home:
    for (const std::string& s : samples())
      fs::copy_file(folder / (s + ".json"), jobs() / (s + ".json"));
    std::ofstream(jobs() / "2026-12-01_broken.json", std::ios::binary)
        << "{\"format\": 6, \"case\": ";
    break;
  case Setup::Start::NewJob: break;
  }
  harness_ = std::make_unique<ui::testing::Harness>();
  ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
  window_.now.inner = ui::Rect{{0, 0}, {1280, 800}};
  window_.now.outer = ui::Rect{{0, 0}, {1280, 830}};
  window_.now.screen = ui::Vec{1920, 1200};
  harness_->display_width = 1280;
  harness_->display_height = 800;
  // The jobs list is read again on its own thread as in the program, so that a frame measures
  // what the window's thread does; rows a read brings may come a frame or two later than in a
  // replay's first run.
  shell_ = shell::launched(window_, l, "monkey card", app::jobs::ListingWorker::Run::Thread);
  stand_ins();
  // The getting-started guide a first start shows covers the job until it is skipped: the runs
  // on a job start as a user past it does, the home screen's with it.
  if (setup_.start != Setup::Start::Home) shell_->guide.reset();
  if (setup_.large_text) {
    shell_->text_size = app::shop::TextSize::Large;
    if (shell_->viewer) shell_->viewer->text_size = app::shop::TextSize::Large;
  }
  if (setup_.start == Setup::Start::NewJob) {
    shell_->new_form();
    if (shell_->form) {
      shell_->form->job.last_name = "Monkey";
      shell_->form_answer(shell::FormAnswer{shell::FormAnswer::Kind::Create});
    }
    if (shell_->screen != shell::Screen::Job) fail("setup: the new job didn't open");
  }
  harness_->before = [this] { shell_->settle_zoom(); };
  harness_->draw = [this] {
    const double began = thread_seconds();
    shell_->ui();
    frame_seconds_ = thread_seconds() - began;
  };
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(jobs(), ec))
    files_[entry.path()] = [&] {
      Seen s = seen_of(entry.path());
      s.bytes = read_file(entry.path());
      return s;
    }();
}

std::string Driver::screen_name() const {
  switch (shell_->screen) {
  case shell::Screen::Home: return "home";
  case shell::Screen::Library: return "library";
  case shell::Screen::Job: break;
  }
  if (!shell_->viewer) return "job";
  if (shell_->viewer->quote_view()) return "quote";
  if (shell_->viewer->order_view()) return "order";
  if (shell_->viewer->seams_view()) return shell_->viewer->cuts_view() ? "cuts" : "seams";
  return "plan";
}

bool Driver::step(float seconds) {
  if (faulted() || closed_) return false;
  clock_ += seconds;
  window_.now.time = clock_;
  const bool close_asked = window_.now.close_requested;
  harness_->frame(seconds);
  closed_ = close_asked && window_.now.close_requested;
  ++out_.frames;
  if (out_.frames > 1) {
    double& slowest = out_.slowest[screen_name()];
    slowest = std::max(slowest, frame_seconds_);
    if (options_.frame_bound && frame_seconds_ > *options_.frame_bound)
      fail(fmt::format("slow frame: {:.3f} s on the {} screen", frame_seconds_, screen_name()));
  }
  window_.now.dropped.clear();
  if (std::getenv("MONKEY_FRAMES"))
    fmt::print("frame {} {} {:.4f}\n", out_.frames, screen_name(), frame_seconds_);
  checks();
  return !faulted();
}

void Driver::checks() {
  check_files();
  if (shell_->screen == shell::Screen::Job && shell_->viewer && shell_->viewer->editor) {
    check_session();
  } else if (shell_->screen != shell::Screen::Library) {
    session_.reset();
  }
}

void Driver::check_files() {
  std::error_code ec;
  for (auto& [path, seen] : files_) {
    const Seen now = seen_of(path);
    if (now.size < 0 || (now.mtime == seen.mtime && now.size == seen.size)) continue;
    std::string bytes = read_file(path);
    if (bytes != seen.bytes && out_.frames > save_until_)
      fail(fmt::format("unasked write: {} changed with no save asked for",
                       path.filename().string()));
    seen = now;
    seen.bytes = std::move(bytes);
  }
  // Files made meanwhile (a new job, a copy) are watched from now on.
  for (const auto& entry : fs::directory_iterator(jobs(), ec))
    if (entry.path().extension() == ".json" && !files_.contains(entry.path())) {
      Seen s = seen_of(entry.path());
      s.bytes = read_file(entry.path());
      files_[entry.path()] = std::move(s);
    }
}

// The editor's job as its undo steps give it, and as a save writes and reads it back.
void Driver::check_session() {
  const Viewer& v = *shell_->viewer;
  const plan::Editor& e = *v.editor;
  const bool same = session_ && session_->viewer == &v && session_->editor == &e &&
                    session_->path == v.top.path && e.revision >= session_->revision;
  if (!same) {
    Session s;
    s.viewer = &v;
    s.editor = &e;
    s.path = v.top.path;
    plan::Editor all_undone = e;
    while (all_undone.undo()) {}
    s.opened = plan::Yours::of(all_undone.job);
    s.last = plan::Yours::of(e.job);
    s.revision = e.revision;
    s.undos = e.undo_steps.size();
    s.redos = e.redo_steps.size();
    session_ = std::move(s);
    return;
  }
  Session& s = *session_;
  const bool stepped = e.undo_steps.size() != s.undos || e.redo_steps.size() != s.redos;
  if (v.message_failed && !stepped && !s.last.is_of(e.job))
    fail(fmt::format("refusal changed the job: \"{}\" was said, and the job changed with no step",
                     v.message.value_or("")));
  if (e.revision == s.revision && !stepped) return;

  // The steps give the job: undo one and redo it, and undo all gives the job as opened.
  plan::Editor copy = e;
  if (!copy.undo_steps.empty()) {
    if (!copy.undo() || !copy.redo())
      fail("undo: a step listed couldn't be undone and redone");
    else if (!plan::Yours::of(e.job).is_of(copy.job))
      fail(fmt::format("undo: undoing and redoing \"{}\" gave another job",
                       e.undo_steps.back().name));
  }
  if (!faulted() && s.undos + s.redos < 40) {
    plan::Editor all = e;
    while (all.undo()) {}
    if (!s.opened.is_of(all.job)) fail("undo: undo all didn't give the job as opened");
  }
  // A save writes a file that reads back as the same job.
  const fs::path scratch = root_ / "scratch.json";
  if (auto saved = app::jobs::save_job(scratch, e.job, app::jobs::Unchecked{}); !saved) {
    fail(fmt::format("save: the job didn't save: {}", saved.error().words()));
  } else if (auto read = app::jobs::read_job_whole(scratch); !read) {
    fail(fmt::format("save: the saved job doesn't read: {}", read.error().words()));
  } else if (!(read->job == e.job)) {
    fail("save: the saved job reads back as another job");
  }
  s.last = plan::Yours::of(e.job);
  s.revision = e.revision;
  s.undos = e.undo_steps.size();
  s.redos = e.redo_steps.size();
}

void Driver::end_checks() {
  if (faulted()) return;
  // Every recovery copy taken reads back.
  app::recover::drain(std::chrono::seconds(30));
  if (!faulted() && shell_->desk) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(jobs(), ec)) {
      if (entry.path().extension() != ".json" || !fs::is_regular_file(entry.path(), ec)) continue;
      for (const fs::path& copy : app::recover::mine(entry.path(), *shell_->desk)) {
        if (std::getenv("MONKEY_FRAMES")) fmt::print("copy {}\n", copy.filename().string());
        if (auto read = app::jobs::read_job_whole(copy); !read)
          fail(fmt::format("end: the recovery copy {} doesn't read: {}", copy.filename().string(),
                           read.error().words()));
      }
    }
  }
  if (shell_->viewer && shell_->viewer->editor && session_) {
    Viewer& v = *shell_->viewer;
    plan::Editor all = *v.editor;
    while (all.undo()) {}
    if (!session_->opened.is_of(all.job)) fail("end: undo all didn't give the job as opened");
    // The job as left, saved and opened again.
    if (!faulted() && !v.closing && !app::jobs::in_testdata(v.top.path)) {
      v.save_how(SaveHow::Save);
      if (v.differs) {
        fail("end: the job file changed under the window");
      } else if (auto read = app::jobs::read_job_whole(v.top.path); !read) {
        fail(fmt::format("end: the saved job doesn't read: {}", read.error().words()));
      } else if (!(read->job == v.editor->job)) {
        fail(fmt::format("end: the job saved and opened again isn't the job as left ({})",
                         v.message.value_or("")));
      }
    }
  }
}

const ui::Drawn* Driver::control(const Event& e) const {
  int n = 0;
  for (const ui::Drawn& d : harness_->drawn)
    if (static_cast<int>(d.role) == e.role && d.label == e.name && n++ == e.nth) return &d;
  return nullptr;
}

bool Driver::asks_save(ui::Vec at) const {
  for (const ui::Drawn& d : harness_->drawn) {
    if (d.role == Role::Text || d.role == Role::Box || d.role == Role::Panel || d.role == Role::Tip)
      continue;
    const bool inside = at.x >= d.rect.min.x && at.y >= d.rect.min.y &&
                        at.x <= d.rect.min.x + d.rect.size.x &&
                        at.y <= d.rect.min.y + d.rect.size.y;
    if (inside && (contains_word(d.label, "save") ||
                   (shell_->screen == shell::Screen::Home && d.label.starts_with("Done"))))
      return true;
  }
  return false;
}

bool Driver::press_point(ui::Vec at, int button, bool twice) {
  ImGuiIO& io = ImGui::GetIO();
  if (asks_save(at)) save_until_ = out_.frames + 8;
  io.MousePos = {at.x, at.y};
  if (!step()) return false;
  for (int i = 0; i < (twice ? 2 : 1); ++i) {
    // A box that opened meanwhile, the first click of two's included, may have put its button
    // under the pointer.
    if (asks_save(at)) save_until_ = out_.frames + 8;
    io.MouseDown[button] = true;
    if (!step()) return false;
    io.MouseDown[button] = false;
    if (!step()) return false;
  }
  return true;
}

bool Driver::hold_point(ui::Vec at, int button, int steps, int dx, int dy) {
  ImGuiIO& io = ImGui::GetIO();
  // The control under the press acts as it is let go, that many frames later.
  if (asks_save(at)) save_until_ = out_.frames + 8 + steps;
  io.MousePos = {at.x, at.y};
  if (!step()) return false;
  if (asks_save(at)) save_until_ = out_.frames + 8 + steps;
  io.MouseDown[button] = true;
  if (!step()) return false;
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    io.MousePos = {at.x + std::round(static_cast<float>(dx) * t),
                   at.y + std::round(static_cast<float>(dy) * t)};
    if (!step()) return false;
  }
  io.MouseDown[button] = false;
  return step();
}

void Driver::held_as_a_hand(Event& e) {
  e.steps = 1 + below(5);
  e.dx = below(7) - 3;
  const int most = 3 - std::abs(e.dx);
  e.dy = below(2 * most + 1) - most;
}

bool Driver::key(Key k, int mods) {
  const ui::Mods m{(mods & 1) != 0, (mods & 2) != 0, (mods & 4) != 0, false};
  harness_->feed_key(k, m);
  ImGuiIO& io = ImGui::GetIO();
  io.KeyShift = m.shift;
  io.KeyCtrl = m.ctrl;
  io.KeyAlt = m.alt;
  const int index = static_cast<int>(k);
  const bool slot = index >= 0 && index < static_cast<int>(IM_ARRAYSIZE(io.KeysDown));
  if (slot) io.KeysDown[index] = true;
  const bool held = step();
  io.KeyShift = io.KeyCtrl = io.KeyAlt = false;
  if (slot) io.KeysDown[index] = false;
  return held && step();
}

Event Driver::random_event() {
  Event e;
  const float w = harness_->display_width, h = harness_->display_height;
  const int pick = below(100);
  // The controls worth pressing this frame.
  std::vector<const ui::Drawn*> pressable;
  for (const ui::Drawn& d : harness_->drawn)
    if (!d.state.disabled &&
        (d.role == Role::Button || d.role == Role::Tab || d.role == Role::Field ||
         d.role == Role::Check || d.role == Role::MenuItem || d.role == Role::Heading))
      pressable.push_back(&d);
  const std::optional<ui::Rect> pane = shell_->viewer && shell_->screen == shell::Screen::Job
                                           ? shell_->viewer->pane_rect
                                           : std::nullopt;
  // A room's corner, the middle of one of its walls or its middle, where the plan shows it: the
  // places drags and clicks on the plan mean something.
  const auto aimed = [&](float& x, float& y) {
    const Viewer& v = *shell_->viewer;
    if (!v.editor || v.editor->plan.groups.empty()) return false;
    const auto& groups = v.editor->plan.groups;
    const plan::Group& g = groups[static_cast<std::size_t>(below(static_cast<int>(groups.size())))];
    if (g.rooms.empty()) return false;
    const auto& outline =
        g.rooms[static_cast<std::size_t>(below(static_cast<int>(g.rooms.size())))].outline;
    if (outline.empty()) return false;
    const std::size_t i = static_cast<std::size_t>(below(static_cast<int>(outline.size())));
    const plan::View a = outline[i], b = outline[(i + 1) % outline.size()];
    plan::View at = a;
    switch (below(3)) {
    case 0: break;
    case 1: at = {(a.x + b.x) / 2, (a.y + b.y) / 2}; break;
    default:
      at = {(g.bounds.first.x + g.bounds.second.x) / 2, (g.bounds.first.y + g.bounds.second.y) / 2};
    }
    const ui::Vec s = screen_from_plan(v.camera, pane->min, at);
    x = s.x + static_cast<float>(below(7) - 3);
    y = s.y + static_cast<float>(below(7) - 3);
    return std::isfinite(x) && std::isfinite(y) && std::abs(x) < 1e5f && std::abs(y) < 1e5f;
  };
  const auto point = [&](float& x, float& y) {
    if (pane && chance(50) && aimed(x, y)) {
      x = std::round(x);
      y = std::round(y);
      return;
    }
    if (pane && chance(75)) {
      x = pane->min.x + unit_(random_) * pane->size.x;
      y = pane->min.y + unit_(random_) * pane->size.y;
    } else {
      x = unit_(random_) * w;
      y = unit_(random_) * h;
    }
    x = std::round(x);
    y = std::round(y);
  };
  if (pick < 34 && !pressable.empty()) {
    const ui::Drawn& d =
        *pressable[static_cast<std::size_t>(below(static_cast<int>(pressable.size())))];
    e.kind = Event::Kind::Click;
    e.role = static_cast<int>(d.role);
    e.name = d.label;
    for (const ui::Drawn& o : harness_->drawn) {
      if (&o == &d) break;
      if (o.role == d.role && o.label == d.label) ++e.nth;
    }
    e.twice = chance(10);
    // As often as not pressed as a hand does, let go frames later.
    if (!e.twice && chance(50)) {
      e.kind = Event::Kind::Hold;
      held_as_a_hand(e);
    }
  } else if (pick < 50) {
    e.kind = Event::Kind::Point;
    point(e.x, e.y);
    e.button = chance(15) ? 1 : 0;
    e.twice = chance(15);
    if (!e.twice && chance(50)) {
      e.kind = Event::Kind::HoldPoint;
      held_as_a_hand(e);
    }
  } else if (pick < 62) {
    e.kind = Event::Kind::Drag;
    point(e.x, e.y);
    point(e.x2, e.y2);
    e.steps = 1 + below(6);
    if (chance(25)) {
      // Out past an edge of the window, let go there or back inside.
      switch (below(4)) {
      case 0: e.x2 = -40; break;
      case 1: e.x2 = w + 40; break;
      case 2: e.y2 = -40; break;
      default: e.y2 = h + 40; break;
      }
      e.off = chance(50);
    }
  } else if (pick < 84) {
    e.kind = Event::Kind::Key;
    const Press& p = presses()[static_cast<std::size_t>(below(static_cast<int>(presses().size())))];
    e.key = static_cast<int>(p.key);
    e.mods = p.mods;
  } else if (pick < 92) {
    e.kind = Event::Kind::Text;
    e.text = below(static_cast<int>(hard_texts().size()));
  } else if (pick < 95) {
    e.kind = Event::Kind::Resize;
    e.x = static_cast<float>(800 + below(1121));
    e.y = static_cast<float>(600 + below(601));
  } else {
    e.kind = Event::Kind::Wait;
    e.steps = 1 + below(8);
  }
  return e;
}

void Driver::journal(const Event& e) {
  out_.played.push_back(e);
  if (std::getenv("MONKEY_FRAMES")) fmt::print("event {}\n", event_line(e));
  if (options_.journal.empty()) return;
  std::ofstream(options_.journal, std::ios::app | std::ios::binary) << event_line(e) << '\n';
}

void Driver::play_event(const Event& e) {
  ImGuiIO& io = ImGui::GetIO();
  switch (e.kind) {
  case Event::Kind::Click: {
    const ui::Drawn* d = control(e);
    if (d == nullptr) {
      step();
      return;
    }
    press_point({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2}, 0,
                e.twice);
    return;
  }
  case Event::Kind::Point: press_point({e.x, e.y}, e.button, e.twice); return;
  case Event::Kind::Hold: {
    const ui::Drawn* d = control(e);
    if (d == nullptr) {
      step();
      return;
    }
    hold_point({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2}, 0, e.steps,
               e.dx, e.dy);
    return;
  }
  case Event::Kind::HoldPoint: hold_point({e.x, e.y}, e.button, e.steps, e.dx, e.dy); return;
  case Event::Kind::Drag: {
    if (asks_save({e.x, e.y})) save_until_ = out_.frames + 8 + e.steps;
    io.MousePos = {e.x, e.y};
    if (!step()) return;
    if (asks_save({e.x, e.y})) save_until_ = out_.frames + 8 + e.steps;
    io.MouseDown[0] = true;
    if (!step()) return;
    for (int i = 1; i <= e.steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(e.steps);
      io.MousePos = {e.x + (e.x2 - e.x) * t, e.y + (e.y2 - e.y) * t};
      if (!step()) return;
    }
    const bool outside =
        e.x2 < 0 || e.y2 < 0 || e.x2 >= harness_->display_width || e.y2 >= harness_->display_height;
    if (outside && !e.off) {
      io.MousePos = {std::clamp(e.x2, 1.0f, harness_->display_width - 1),
                     std::clamp(e.y2, 1.0f, harness_->display_height - 1)};
      if (!step()) return;
    }
    io.MouseDown[0] = false;
    if (!step()) return;
    io.MousePos = {-1, -1};
    return;
  }
  case Event::Kind::Key:
    if ((e.key == static_cast<int>(Key::S) && (e.mods & 2)) ||
        e.key == static_cast<int>(Key::Enter) || e.key == static_cast<int>(Key::PadEnter) ||
        e.key == static_cast<int>(Key::Space))
      save_until_ = out_.frames + 4;
    key(static_cast<Key>(e.key), e.mods);
    return;
  case Event::Kind::Text:
    harness_->feed_text(hard_texts()[static_cast<std::size_t>(e.text) % hard_texts().size()]);
    step();
    return;
  case Event::Kind::Resize:
    harness_->display_width = e.x;
    harness_->display_height = e.y;
    window_.now.inner = ui::Rect{{0, 0}, {e.x, e.y}};
    window_.now.outer = ui::Rect{{0, 0}, {e.x, e.y + 30}};
    step();
    return;
  case Event::Kind::Close: {
    window_.now.close_requested = true;
    if (!step() || !step()) return;
    static constexpr const char* answers[] = {"Save", "Don't save", "Cancel"};
    if (e.button < 3) {
      if (e.button == 0) save_until_ = out_.frames + 8;
      Event press;
      press.kind = Event::Kind::Click;
      press.role = static_cast<int>(Role::Button);
      press.name = answers[e.button];
      if (control(press) != nullptr) play_event(press);
    }
    return;
  }
  case Event::Kind::Wait:
    // The user pauses: seconds go by, and autosave takes its recovery copies.
    for (int i = 0; i < e.steps; ++i)
      if (!step(3.0f)) return;
    return;
  }
}

Outcome Driver::run(const std::vector<Event>* events) {
  start();
  if (faulted()) return out_;
  // In the later two thirds of the run, so that most runs have played a while before it.
  const std::int64_t third = std::max<std::int64_t>(1, options_.frames / 3);
  close_at_ = third + below(static_cast<int>(std::max<std::int64_t>(1, options_.frames - third)));
  step();
  std::size_t next = 0, played = 0;
  while (!faulted() && out_.frames < options_.frames && !closed_) {
    Event e;
    if (events) {
      if (next >= events->size()) break;
      e = (*events)[next++];
    } else if (close_at_ > 0 && out_.frames >= close_at_) {
      close_at_ = 0;
      e.kind = Event::Kind::Close;
      e.button = below(4);
    } else {
      e = random_event();
    }
    if (options_.stall_before && played == *options_.stall_before)
      for (;;) ::pause();
    journal(e);
    play_event(e);
    ++played;
  }
  // Let a layout under way finish and the last writes land before the end checks.
  for (int i = 0; i < 3 && !faulted() && !closed_; ++i) step();
  end_checks();
  launch::use(nullptr);
  shell_.reset();
  app::recover::drain(std::chrono::seconds(30));
  harness_.reset();
  return std::move(out_);
}

}  // namespace

Outcome play(const Setup& setup, std::uint64_t seed, const Options& options,
             const std::vector<Event>* events) {
  Driver driver(setup, seed, options);
  return driver.run(events);
}

}  // namespace grimsell::monkey
