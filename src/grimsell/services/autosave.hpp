// The job window's side of its recovery copies: when a snapshot of the job is taken, when its
// text goes to the recovery writer, the look every two minutes that the copy is still on disk,
// what ends autosave, the words shown while copies can't be written, and the prompt shown when
// a job opens with a copy of unsaved work waiting.
//
// The pacing in one line: a copy is due at the earlier of 20 s after the latest change and
// 120 s after the first change not yet written; no snapshot is taken while the pointer is held
// or a drag runs; with no changes the writer is asked every 120 s to make sure the copy is
// there. Everything here runs on the window's thread; the writer works on its own. Every wait
// is a repaint request with a delay, so the window sleeps between deadlines.
//
// The calls take the few job window fields they read (`Seat`) and the frame's clock, pointer
// and window (`Gui`) as arguments, so that tests drive them on a fake clock and window.
#pragma once

#include "app/recover.hpp"
#include "app/recover_writer.hpp"
#include "app/safe.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/window.hpp"
#include "job/job.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app::theme {
struct Look;
}
namespace plan {
class Editor;
}

namespace grimsell::autosave {

namespace fs = std::filesystem;

// How to open the job again from its copy: the measure-sheet path kept with the offer and
// whether to open on the quote view.
struct Restore {
  std::optional<fs::path> sheet;
  bool on_quote = false;
  friend bool operator==(const Restore&, const Restore&) = default;
};

// A recovery copy of this desk found when the job opened, waiting for the prompt's answer.
struct Offer {
  fs::path path;
  std::variant<std::unique_ptr<job::Job>, std::string> job;  // or why it can't be opened
  std::optional<app::recover::Time> when;
  std::string when_words;
  Restore restore;
  bool saved_since = false;  // the job file was saved after this work was begun
};

std::expected<std::string, std::string> job_text(const job::Job& job);

// The offer of a copy found when the job opened, with the words for when it was written, how to
// open again from it, and whether the job file was saved since the copy was begun.
Offer offer_of(app::recover::Found copy, std::string when_words, std::optional<fs::path> sheet,
               bool on_quote, bool saved_since);

// The autosave state of one job window. Times are seconds on the toolkit's input clock.
struct Auto {
  std::optional<double> last_change{};    // when the latest snapshot was taken
  std::optional<double> first_unsaved{};  // when the first snapshot not yet written was taken
  std::optional<double> last_look{};      // when the writer was last handed a write or a look
  std::optional<job::Job> snapshot{};
  std::optional<std::string> desk{};  // none: autosave is off for this window
  std::optional<fs::path> copy{};     // the writer's own copy, as it last reported it
  std::optional<Offer> offer{};
  std::optional<Restore> reopen{};  // "Restore it" was answered; the shell takes it
  app::recover::Writer writer{};
  std::shared_ptr<const std::string> pending{};  // the latest snapshot's text, not yet written
  std::optional<app::safe::Failed> failure{};
  bool hold = false;         // hand every snapshot to the crash slot
  bool saved_since = false;  // restored from a copy begun before the file's last save
  bool json_failed = false;
  // How a snapshot becomes its text; replaced only by tests, to see a text that can't be made.
  std::expected<std::string, std::string> (*text)(const job::Job&) = &job_text;

  // The job opened restored from this copy: the writer takes it as its own, and the restored
  // job is the snapshot, so nothing is written until it changes again.
  void restored(const fs::path& copy_path, std::optional<job::Job> job);
};

// The job window's fields the autosave reads, fresh each frame.
struct Seat {
  const plan::Editor* editor = nullptr;        // none when the job can't be edited
  fs::path file;                               // the job file
  std::optional<std::string_view> file_bytes;  // as read at open or last saved
  bool quitting = false;
  bool dragging = false;  // a plan drag or a carpet seam drag is under way
};

// The frame as the autosave sees it.
struct Gui {
  double now = 0.0;           // the toolkit's input time of this frame
  bool pointer_down = false;  // any pointer button held
  ui::Window& window;         // repaint requests and the waker
};

app::recover::Names names(const Seat& seat, std::string_view desk);
// Gives the writer the window's waker, unless it has one or works on the caller's thread.
void wake(Auto& a, Gui& gui);
bool moving(const Seat& seat, const Gui& gui);
// The once-a-frame step, run by the job window after its top texts are synchronised.
void step(Auto& a, const Seat& seat, Gui& gui);
// Run by the application object right after the job window's frame: asks for the next frame
// at once when a snapshot is due.
void after(Auto& a, const Seat& seat, Gui& gui);
// The background look while no write is scheduled.
void look(Auto& a, const Seat& seat, Gui& gui);
// Ends autosave for the current state: the job was left, saved or discarded, or is clean.
void done(Auto& a);

// Words for a failing autosave: the status line's long text, the short one and a label.
struct Words {
  std::string long_text;
  std::string short_text;
  std::string label;
  friend bool operator==(const Words&, const Words&) = default;
};
Words failing_words(const app::safe::Failed& failure);

// The local time-zone offset in minutes east of UTC, worked out once per run.
std::optional<std::int32_t> zone_offset();
// An offset written "+HHMM" or "-HHMM", blanks around it allowed; anything else is none.
std::optional<std::int32_t> zone_offset_of(std::string_view text);

// ---- The recovery prompt --------------------------------------------------------------------

enum class Answer { Restore, Discard, SetAside, NotNow };

// What the prompt leaves on the job window's message line.
struct Said {
  std::string text;
  bool failure = false;
  friend bool operator==(const Said&, const Said&) = default;
};

// One control the prompt drew this frame, where the tests can find and click it; the box itself
// comes first, as "recover".
struct Drawn {
  std::string text;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ui::Role role = ui::Role::Text;
};

// The prompt's box while an offer waits: its texts and buttons in the toolkit's modal "recover".
// Gives the answer of this frame; closing the box the toolkit's way counts as "Not now".
// `drawn`, when given, gets every text and button drawn.
std::optional<Answer> prompt_box(const Offer& offer, const app::theme::Look& look, bool light,
                                 ui::Zoom zoom, std::vector<Drawn>* drawn = nullptr);
// Carries out an answer: the offer is taken away, and the copy is restored (through `reopen`),
// removed, set aside or left alone. Gives the message line's new sentence, if any.
std::optional<Said> answer(Auto& a, Answer given);
// The prompt of one frame: the box, then the answer when one was given.
std::optional<Said> recover_prompt(Auto& a, const app::theme::Look& look, bool light, ui::Zoom zoom,
                                   std::vector<Drawn>* drawn = nullptr);

}  // namespace grimsell::autosave
