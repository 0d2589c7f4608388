// The job window's boxes with a row of buttons, from the keyboard: Tab and Shift+Tab ring the
// buttons round the row, Enter presses the ringed one or, with none ringed, the box's own answer
// to Enter, and Escape is the box's Cancel.
#include "grimsell/window/saving.hpp"
#include "grimsell/window/viewer.hpp"

#include "app/job_files.hpp"
#include "app/new_jobs.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/ui/box_keys_testing.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

namespace fs = std::filesystem;
using ui::Key;

// The window is drawn through a fake one, so a case works by setting the viewer's state, drawing
// frames and reading the state back. The folder and the fake window last for the whole test, while
// the viewer is replaced for each case.
struct BoxKeys : ::testing::Test, ui::testing::Harness {
  app::test::TempDir dir;
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();

  BoxKeys() {
    // Captures `this` and reads `v` at each draw, so a viewer put in its place later is the one
    // drawn, with no need to set `draw` again.
    draw = [this] { v->show(w); };
  }

  // The window on a saved job with a change unsaved.
  void open() {
    const fs::path path = dir / "jobs" / "2026-11-13_smith.json";
    fs::create_directories(path.parent_path());
    const job::Job job = app::jobs::blank_job("2026-11-13_smith", "Smith");
    // Runs again for each case in the same folder, so the path may still hold what an earlier case
    // left, such as the other desk's text. Writing the blank job here puts it back.
    auto written = app::jobs::save_job(path, job, app::jobs::Unchecked{});
    ASSERT_TRUE(written.has_value());
    // The text just written is what the window takes the file to hold. It must match the disk
    // here, so that only a case that changes the file afterwards sees a difference.
    v->opened_bytes = written->text;
    v->top.path = path;
    v->jobs_folder = dir / "jobs";
    v->editor = std::make_unique<plan::Editor>(plan::Editor::with_shop(job, solve::Solved{}, {}));
    // The editor gets the very job that was just saved, so the unsaved change is set by hand. The
    // checks read it back through `dirty()`.
    v->extra_change = true;
  }
};

using ui::testing::BoxCase;
const auto &tab = ui::testing::box_tab, &back = ui::testing::box_back,
           &enter = ui::testing::box_enter, &escape = ui::testing::box_escape,
           &right = ui::testing::box_right;

TEST_F(BoxKeys, TabRingsTheButtonsAndEnterPressesTheRingedOneOrTheBoxsOwn) {
  // The boxes, each opened over the window, and what shows it is open.
  const auto differs = [](BoxKeys& t) {
    t.open();
    // Must come after `open()`, which recorded the file's earlier text: the file now holds
    // something else, so the save asks instead of writing.
    app::test::put_file(t.v->top.path, "{\"other\": \"desk\"}\n");
    t.v->save_how(SaveHow::Save);
  };
  const auto differs_open = [](BoxKeys& t) { return t.v->differs.has_value(); };
  // "Save mine as a copy" moves the window to a copy; "Save over it" keeps the other as a spare.
  const auto copied = [](BoxKeys& t) {
    return !t.v->differs && t.v->top.path.filename() != "2026-11-13_smith.json" && !t.v->dirty();
  };
  const auto over = [](BoxKeys& t) {
    return !t.v->differs && t.v->top.path.filename() == "2026-11-13_smith.json" && !t.v->dirty() &&
           fs::exists(t.v->top.path.string() + ".bak");
  };
  // Cancel and Escape both end here: the box is gone and the change is still unsaved.
  const auto nothing_saved = [](BoxKeys& t) { return !t.v->differs && t.v->dirty(); };

  const auto sheet = [](BoxKeys& t) {
    t.open();
    t.v->keys_open = true;
  };
  const auto sheet_open = [](BoxKeys& t) { return t.v->keys_open; };
  // Looks through the requests the viewer has queued. A new viewer for each case means that one
  // found here was made by this case's keys.
  const auto guide_asked = [](BoxKeys& t) {
    for (const auto& r : t.v->requests)
      if (std::holds_alternative<services::GuideAsk>(r)) return true;
    return false;
  };
  // Both buttons close the sheet, so the request alone tells this result from `sheet_closed`.
  const auto guide = [guide_asked](BoxKeys& t) { return !t.v->keys_open && guide_asked(t); };
  const auto sheet_closed = [guide_asked](BoxKeys& t) {
    return !t.v->keys_open && !guide_asked(t);
  };

  const auto recover = [](BoxKeys& t) {
    t.open();
    // The offer is set directly and owns its own copy of the job, apart from the editor's.
    t.v->autosave.offer = autosave::Offer{t.dir / "jobs" / "2026-11-13_smith.unsaved.json",
                                          std::make_unique<job::Job>(t.v->editor->job),
                                          std::nullopt,
                                          "today at 9:40 AM",
                                          {},
                                          false};
  };
  const auto recover_open = [](BoxKeys& t) { return t.v->autosave.offer.has_value(); };
  const auto reopens = [](BoxKeys& t) {
    for (const auto& r : t.v->requests)
      if (std::holds_alternative<services::Reopen>(r)) return true;
    return false;
  };
  // The three answers all clear the offer and are told apart by what they leave: Restore queues a
  // reopen, Discard leaves a message and no reopen, and Not now leaves neither.
  const auto restored = [reopens](BoxKeys& t) { return !t.v->autosave.offer && reopens(t); };
  const auto discarded = [reopens](BoxKeys& t) {
    return !t.v->autosave.offer && !reopens(t) && t.v->message.has_value();
  };
  const auto not_now = [reopens](BoxKeys& t) {
    return !t.v->autosave.offer && !reopens(t) && !t.v->message;
  };

  const auto kind = [](BoxKeys& t) {
    t.open();
    t.frame();
    t.v->kind_ask = product::KindAsk{0, 0, true};
  };
  const auto kind_open = [](BoxKeys& t) { return t.v->kind_ask.has_value(); };
  // The one result for all the kind cases, even with "Make it a hard surface" ringed: the question
  // closes and the product is still not boxed.
  const auto kind_kept = [](BoxKeys& t) {
    return !t.v->kind_ask && !product::product_of(t.v->editor->job.layout).is_boxed();
  };

  // The north dialog over a job whose north is 10 degrees, its needle turned to 30.
  const auto north = [](BoxKeys& t) {
    t.open();
    // The job's north and the needle differ so that the result shows which was kept: 30 when set,
    // 10 when cancelled, none for "No compass".
    t.v->editor->job.north = job::North::of(10);
    t.v->north_open = job::North::of(30);
  };
  const auto north_open = [](BoxKeys& t) { return t.v->north_open.has_value(); };
  // Makes a check for the north expected once the dialog has closed; `nullopt` expects the job to
  // have none.
  const auto north_is = [](std::optional<int> degrees) {
    return [degrees](BoxKeys& t) {
      const std::optional<job::North>& n = t.v->editor->job.north;
      // Both sides are optionals, so no north equals only `nullopt`. With 30 in the job,
      // `north_is(10)` fails, and so does `north_is(std::nullopt)`.
      return !t.v->north_open && (n ? std::optional<int>(n->degrees) : std::nullopt) == degrees;
    };
  };

  // A row gives the trace name, the box's id, how to open it, the check that it is open, the keys,
  // the button ringed when the last key comes (`nullptr` for none) and the result. In the differs
  // box, Tab, Tab rings "Save over it", and Shift+Tab from no ring goes to the last button,
  // "Cancel".
  const BoxCase<BoxKeys> cases[] = {
      {"differs: Enter", "differs", differs, differs_open, {enter}, nullptr, copied},
      {"differs: Tab, Enter",
       "differs",
       differs,
       differs_open,
       {tab, enter},
       "Save mine as a copy",
       copied},
      {"differs: Tab, Tab, Enter",
       "differs",
       differs,
       differs_open,
       {tab, tab, enter},
       "Save over it",
       over},
      {"differs: Shift+Tab, Enter",
       "differs",
       differs,
       differs_open,
       {back, enter},
       "Cancel",
       nothing_saved},
      {"differs: Tab, Right, Enter",
       "differs",
       differs,
       differs_open,
       {tab, right, enter},
       "Save over it",
       over},
      {"differs: Tab, Escape",
       "differs",
       differs,
       differs_open,
       {tab, escape},
       "Save mine as a copy",
       nothing_saved},
      {"sheet: Enter", "key-sheet", sheet, sheet_open, {enter}, nullptr, guide},
      {"sheet: Tab, Tab, Enter",
       "key-sheet",
       sheet,
       sheet_open,
       {tab, tab, enter},
       "Close",
       sheet_closed},
      {"sheet: Shift+Tab, Shift+Tab, Enter",
       "key-sheet",
       sheet,
       sheet_open,
       {back, back, enter},
       "Show the getting-started guide",
       guide},
      {"recover: Enter", "recover", recover, recover_open, {enter}, nullptr, restored},
      {"recover: Tab, Tab, Enter",
       "recover",
       recover,
       recover_open,
       {tab, tab, enter},
       "Discard it",
       discarded},
      {"recover: Shift+Tab, Enter",
       "recover",
       recover,
       recover_open,
       {back, enter},
       "Not now",
       not_now},
      {"recover: Tab, Escape",
       "recover",
       recover,
       recover_open,
       {tab, escape},
       "Restore it",
       not_now},
      // The kind question changes nothing on Enter wherever the ring is: only a click changes it.
      {"kind: Enter", "product kind", kind, kind_open, {enter}, nullptr, kind_kept},
      {"kind: Tab, Tab, Enter",
       "product kind",
       kind,
       kind_open,
       {tab, tab, enter},
       "Make it a hard surface",
       kind_kept},
      {"kind: Tab, Escape",
       "product kind",
       kind,
       kind_open,
       {tab, escape},
       "Keep it carpet",
       kind_kept},
      {"north: Enter", "set-north", north, north_open, {enter}, nullptr, north_is(30)},
      {"north: Tab, Enter",
       "set-north",
       north,
       north_open,
       {tab, enter},
       "No compass",
       north_is(std::nullopt)},
      {"north: Shift+Tab, Enter",
       "set-north",
       north,
       north_open,
       {back, enter},
       "Cancel",
       north_is(10)},
      {"north: Tab, Tab, Escape",
       "set-north",
       north,
       north_open,
       {tab, tab, escape},
       "Set north",
       north_is(10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the last case's requests, message and open box, which the checks would otherwise count
    // as this case's.
    v = std::make_unique<Viewer>();
    frame();
    c.open(*this);
    ASSERT_TRUE(c.shown(*this));
    // The box has to stay open through frames without keys, so the check is made again after them.
    // A failure here ends the whole test, and the later cases don't run.
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_TRUE(c.shown(*this));
    ui::testing::press_at_box(*this, c);
    // Draws the window once more after the box's answer, before the next case replaces the viewer.
    frame();
  }
}

}  // namespace
}  // namespace grimsell
