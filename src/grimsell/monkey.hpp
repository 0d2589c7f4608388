// The screens' random-input test: from a seed, the whole application object on the headless
// harness (a toolkit context, a fake window, the recorder of controls) opens a job, or the home
// screen over a jobs folder, and takes random events for a number of frames: clicks on the
// controls the recorder lists and on points of the window, let go in the next frame or held over
// frames as a hand holds them (the pointer drifting a few pixels), drags that may leave the window,
// keys of the shortcut table and the keyboard's ladder, hard texts typed into whatever holds the
// keyboard, resizes, text sizes and a close request. After every frame it checks that the job
// is whole (it saves and reads back equal, its undo steps give it), that nothing wrote the job
// file unasked and that a refusal changed nothing; at the end, that undo all gives the job as
// opened, a save reads back as left and the recovery copies read.
//
// A run's events are recorded as they are played, as a text a replay plays again: the controls
// by role and name, so that a list still means the same after the events before it are cut out.
// A failing run is shrunk to a short list that still fails the same way (monkey_isolated.cpp's
// runs each in a process of its own, where an assert or a crash is a finding like any other).
// Work happens in a temporary HOME and jobs folder per run; no outside program is started.
// MONKEY_FRAMES set in the environment prints each frame's screen and time, for looking into a
// slow frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::monkey {

// What a run opens: one of the solver's sample jobs, a new empty job, or the home screen over a
// jobs folder holding every sample and one file that isn't a job.
struct Setup {
  enum class Start : std::uint8_t { Sample, NewJob, Home };
  Start start = Start::Sample;
  std::string sample;  // Sample: the sample's file stem
  bool large_text = false;
  friend bool operator==(const Setup&, const Setup&) = default;
};

// The sample jobs, in the order seeds take them.
const std::vector<std::string>& samples();
// The setup a seed plays: the samples, the new job and the home screen in turn, each at both
// text sizes.
Setup setup_of(std::uint64_t seed);

// One event and the frames it takes. Controls are named by role and name (the n-th of that
// role and name drawn); an event whose control isn't there plays as one idle frame.
struct Event {
  enum class Kind : std::uint8_t {
    Click,   // a control: role, name, nth; twice for a double click
    Point,   // a point of the window (x, y), `button` 0 left, 1 right; twice for a double click
    Drag,    // from (x, y) to (x2, y2) in `steps`; `off`: let go outside the window
    Key,     // key code with mods (bit 0 Shift, 1 Ctrl, 2 Alt)
    Text,    // one of the hard texts, by index, typed in one frame
    Resize,  // the window's inner size (x, y)
    Close,   // a close request, answered with `button`: 0 Save, 1 Don't save, 2 Cancel, 3 not
    Wait,    // `steps` idle frames
    // As a hand clicks: pressed, held `steps` frames while the pointer drifts to (`dx`, `dy`)
    // pixels off, and let go there. Hold: a control (role, name, nth), pressed in its middle;
    // HoldPoint: a point of the window (x, y) with `button`.
    Hold,
    HoldPoint
  };
  Kind kind = Kind::Wait;
  int role = 0;
  std::string name;
  int nth = 0;
  bool twice = false;
  int button = 0;
  float x = 0, y = 0, x2 = 0, y2 = 0;
  int steps = 1;
  bool off = false;
  int key = 0;
  int mods = 0;
  int text = 0;
  int dx = 0, dy = 0;
  friend bool operator==(const Event&, const Event&) = default;
};

// The hard texts typed into fields.
const std::vector<std::string>& hard_texts();

// What a run found.
struct Outcome {
  std::optional<std::string> fault;  // the first check that failed, in words
  std::vector<Event> played;         // the events played, the failing one last
  std::int64_t frames = 0;
  // The slowest frame seen on each screen ("home", "plan", "quote", "order", "library"), in
  // seconds of this thread's processor time, the run's first frame left out.
  std::map<std::string, double> slowest;
};

struct Options {
  std::int64_t frames = 500;
  // A frame slower than this is a fault; none: measured only.
  std::optional<double> frame_bound;
  // Written before each event is played, so that the list survives a crash (an empty path: none).
  std::filesystem::path journal;
  // A run in its own process that plays no further event in this long has hung: it is stopped
  // and that is its fault. The sanitizer build, many times slower, may need more.
  double hang_seconds = 60.0;
  // For the driver's own test: the run stops answering before playing this event (none: never).
  std::optional<std::size_t> stall_before;
};

// Plays a seed's random events; `events` given, plays those instead (a replay), until the frames
// are used up or the window closed, then the end checks.
Outcome play(const Setup& setup, std::uint64_t seed, const Options& options,
             const std::vector<Event>* events = nullptr);

// ---- The replay file ----
// The setup, then one event a line.
std::string to_text(const Setup& setup, const std::vector<Event>& events);
struct Replay {
  Setup setup;
  std::vector<Event> events;
};
// The replay a text holds, or the sentence why it isn't one.
std::optional<Replay> from_text(std::string_view text, std::string* why = nullptr);
std::string event_line(const Event& e);
std::optional<Event> parse_event(std::string_view line);

// ---- Runs in a process of their own (monkey_isolated.cpp) ----
struct Found {
  std::optional<std::string> fault;  // what failed: a check's words, an assert, a signal
  std::vector<Event> played;
  std::int64_t frames = 0;
  std::map<std::string, double> slowest;
};
// One run in a child process: an assert, a sanitizer's finding or a crash there is a fault.
Found isolated(const Setup& setup, std::uint64_t seed, const Options& options,
               const std::vector<Event>* events = nullptr);
// The shortest list found, cutting pieces out of `events`, that still fails with the same kind
// of fault; at most `tries` runs.
std::vector<Event> shrink(const Setup& setup, const Options& options, std::vector<Event> events,
                          std::string_view fault, int tries = 120);
// The kind of a fault, for telling whether a shorter list fails the same way: its words up to
// the first colon.
std::string fault_kind(std::string_view fault);

}  // namespace grimsell::monkey
