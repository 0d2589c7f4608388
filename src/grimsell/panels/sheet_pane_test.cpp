// The measure-sheet pane: its fit and press rules, the pane beside the plan with the real editor
// (fit, wheel zoom, turns that undo), an idle pane, its commands, and the copy made on Save As.
#include "grimsell/panels/sheet_rules.hpp"

#include "app/image.hpp"
#include "app/new_jobs.hpp"
#include "app/paths.hpp"
#include "app/safe.hpp"
#include "app/sheet.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/texture.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>

#include <unistd.h>

namespace grimsell {
namespace {

namespace fs = std::filesystem;
using sheetpane::Fit;
using sheetpane::Panned;
using sheetpane::Phase;
using sheetpane::Press;
using sheetpane::PressIn;

// A folder of its own under the system's temporary folder, gone with the test.
struct SheetPaneFolder {
  fs::path root;
  // The process id in the name keeps two runs of the tests at the same moment apart. Within one
  // process, two folders of the same name share one path, and the second constructor would empty
  // the first, so their lives must not overlap.
  explicit SheetPaneFolder(std::string_view name)
      : root(fs::temp_directory_path() /
             (std::string("grimsell-sheet-pane-") + std::string(name) + "-" +
              std::to_string(static_cast<unsigned long long>(::getpid())))) {
    // An earlier process with the same id may have left a folder behind; removing it first means
    // that a test starts with no files but its own.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~SheetPaneFolder() {
    // The overload with an error code doesn't throw when a removal fails; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

// A PNG `w` by `h` at `path`, each pixel different enough for the turn to show.
void sheet_pane_png(const fs::path& path, std::uint32_t w, std::uint32_t h) {
  // `std::size_t{w}` widens the product before it is multiplied out. The fill of 255 leaves the
  // fourth byte of each pixel, its alpha, opaque.
  app::image::Image img{w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4, 255)};
  // One byte in four changes, the red one. It takes the low eight bits of the index, so it runs 0,
  // 4, 8 up to 252 and starts again after 64 pixels.
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) img.rgba[i] = static_cast<std::uint8_t>(i);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // anything reads it. The encoder's result is dereferenced unchecked: the picture must be one
  // that it can encode.
  std::ofstream(path, std::ios::binary) << *app::image::png(img);
}

// Binary mode keeps the bytes exactly as they lie on the disk. A file that can't be opened reads
// as an empty string.
std::string sheet_pane_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Textures as the window's graphics would make them, numbered from 1, with no graphics.
sheetpane::Uploads sheet_pane_uploads(std::uintptr_t& next) {
  sheetpane::Uploads up;
  // The counter is held by reference and must outlive the last call of `make`. Because it belongs
  // to the caller, ids go on rising across several sets of uploads, and a reloaded photo never
  // gets the id of the one before it.
  up.make = [&next](std::string_view name, const app::image::Image& picture) {
    return std::optional<ui::Texture>(
        ui::Texture{std::string(name), next++, picture.width, picture.height});
  };
  // `photo_texture` takes a largest side of 0 to mean that there are no graphics, and then decodes
  // nothing; a value well above the 40 by 20 test photo keeps that path out of these tests.
  up.largest = [] { return std::uint32_t{4096}; };
  // Nothing is held back for the test to release, so these tests don't have to run a load
  // themselves as they would with `Held`.
  up.runs = app::photo_map::Loads::Runs::AtOnce;
  return up;
}

TEST(SheetRules, FitsOnlyAPositiveAreaCentredAcrossAtTheTop) {
  // A NaN compares false with everything, so a check that looked for areas of zero or less would
  // let it through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The scale is the smaller of the two ratios. For 800 by 300 in 400 by 300 that is min(0.5, 1) =
  // 0.5, which fills the width and leaves no margin. For 300 by 600 it is min(1.33, 0.5) = 0.5:
  // the photo is 150 wide and starts at (400 - 150) / 2 = 125. The empty texture is scaled as 1 by
  // 1, min(400, 300) = 300, but its offset uses the real width of 0, hence 400 / 2 = 200.
  const struct Case {
    const char* name;
    ui::Vec area;
    std::uint32_t w, h;
    std::optional<Fit> fit;
  } cases[] = {
      {"wide photo: as wide as the area", {400, 300}, 800, 300, Fit{0.5f, {0, 0}}},
      {"tall photo: centred across", {400, 300}, 300, 600, Fit{0.5f, {125, 0}}},
      {"an empty texture counts as 1 by 1", {400, 300}, 0, 0, Fit{300, {200, 0}}},
      {"no width", {0, 300}, 800, 600, std::nullopt},
      {"no height", {400, 0}, 800, 600, std::nullopt},
      {"negative", {-5, 300}, 800, 600, std::nullopt},
      {"not a number", {nan, 300}, 800, 600, std::nullopt},
      {"endless", {std::numeric_limits<float>::infinity(), 300}, 800, 600, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected scales and offsets are exact as floats, so plain equality does, with no
    // tolerance.
    EXPECT_EQ(sheetpane::fit_of(c.area, c.w, c.h), c.fit);
  }
}

TEST(SheetRules, APressPansFromFivePointsAwayAndOtherwiseEndsAsAClick) {
  // Each case: frames of input from an idle press, and what the last frame gives.
  const struct Case {
    const char* name;
    // Each frame reads: went down, is down, over the area, pointer, movement since the last frame.
    // A press that begins needs the first three true together.
    std::vector<PressIn> frames;
    // In the order pan, clicked, pointer. The distance is judged by its square: (3, 3.5) gives
    // 21.25, short of 25, and (3, 4) gives exactly 25 and pans. The pointer comes back only when
    // the press is idle at the end of the frame, so a frame that presses or pans gives none, while
    // the frame of the release does. The last panning case has left the area and still pans.
    Panned last;
    Phase phase;
  } cases[] = {
      {"idle over the area: the pointer to zoom about",
       {{false, false, true, ui::Vec{10, 10}, {}}},
       {std::nullopt, false, ui::Vec{10, 10}},
       Phase::Idle},
      {"idle beside it: nothing", {{false, false, false, ui::Vec{10, 10}, {}}}, {}, Phase::Idle},
      {"pressed beside it: no press",
       {{true, true, false, ui::Vec{10, 10}, {}}, {false, true, false, ui::Vec{30, 10}, {20, 0}}},
       {},
       Phase::Idle},
      {"4.9 points away: still a press",
       {{true, true, true, ui::Vec{10, 10}, {}},
        {false, true, true, ui::Vec{13, 13.5f}, {3, 3.5f}}},
       {},
       Phase::Pressed},
      {"5 points away: the whole movement pans",
       {{true, true, true, ui::Vec{10, 10}, {}}, {false, true, true, ui::Vec{13, 14}, {3, 4}}},
       {ui::Vec{3, 4}, false, std::nullopt},
       Phase::Panning},
      {"then each frame's movement",
       {{true, true, true, ui::Vec{10, 10}, {}},
        {false, true, true, ui::Vec{13, 14}, {3, 4}},
        {false, true, false, ui::Vec{11, 20}, {-2, 6}}},
       {ui::Vec{-2, 6}, false, std::nullopt},
       Phase::Panning},
      {"let go before 5 points: a click",
       {{true, true, true, ui::Vec{10, 10}, {}},
        {false, true, true, ui::Vec{12, 12}, {2, 2}},
        {false, false, true, ui::Vec{12, 12}, {}}},
       {std::nullopt, true, ui::Vec{12, 12}},
       Phase::Idle},
      {"let go after panning: no click",
       {{true, true, true, ui::Vec{10, 10}, {}},
        {false, true, true, ui::Vec{20, 10}, {10, 0}},
        {false, false, true, ui::Vec{20, 10}, {}}},
       {std::nullopt, false, ui::Vec{20, 10}},
       Phase::Idle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Press press;
    Panned last;
    // One press lives through all the frames of a case, since the phase and the starting point
    // carry over; what the earlier frames give is overwritten and not checked.
    for (const PressIn& in : c.frames) last = sheetpane::press_step(press, in);
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(press.phase, c.phase);
  }
}

// The job window with the pane beside the plan, on a wide screen.
struct SheetPaneFrames : ::testing::Test, test_samples::WindowFrames {
  // Declared before `png`, whose initialiser reads the folder's root: members are initialised in
  // the order they are declared.
  SheetPaneFolder folder{"frames"};
  std::uintptr_t next = 1;
  fs::path png = folder.root / "2026-11-13_smith_sheet.png";

  SheetPaneFrames() {
    display_width = 1600;
    display_height = 900;
    // The two sides differ so that a quarter turn shows up as a swap, 40 by 20 becoming 20 by 40.
    sheet_pane_png(png, 40, 20);
  }
  // A blank job of the user's (no measured numbers: its photo may turn), its sheet loaded.
  void open_blank() {
    v = test_samples::unsolved_viewer(w, app::jobs::blank_job("2026-11-13_smith", "Smith"),
                                      (folder.root / "2026-11-13_smith.json").string());
    v->installed = &installed;
    // The uploads go in before `load_sheet`, so that the load makes its textures through the
    // test's own `make`.
    v->sheet.uploads = sheet_pane_uploads(next);
    v->load_sheet(png);
  }
  // The optional is dereferenced unchecked, so a test must draw its frames and assert
  // `fitted_area` before it calls this or `middle`.
  const ui::Rect& area() const { return *v->sheet.fitted_area; }
  // Halfway across but only a quarter of the way down, because a fitted photo lies at the top of
  // the area and not in its middle.
  ui::Vec middle() const {
    return {area().min.x + area().size.x / 2, area().min.y + area().size.y / 4};
  }
};

TEST_F(SheetPaneFrames, FitsZoomsWithTheWheelAndFitsAgain) {
  open_blank();
  frame();
  frame();
  ASSERT_TRUE(v->sheet.loaded());
  ASSERT_NE(find(ui::Role::Button, "Fit"), nullptr);
  ASSERT_TRUE(v->sheet.fitted_area);
  // 40 by 20 in the area: as wide as it, at its top.
  const float fitted = area().size.x / 40.0f;
  // Makes sure that the width is what limits the fit. In a shallower area `fit_of` would choose
  // the height's ratio, and `fitted` would be the wrong number to compare with.
  ASSERT_LE(fitted * 20.0f, area().size.y);
  EXPECT_FLOAT_EQ(v->sheet.camera.scale, fitted);
  EXPECT_EQ(v->sheet.camera.offset.y, 0.0f);

  // One wheel step up zooms in about the pointer: the photo's point under it stays there.
  // The toolkit takes the pointer at whole pixels.
  const ui::Vec at{std::floor(middle().x), std::floor(middle().y)};
  // The way back from the window to the photo: take off the area's corner and the camera's offset,
  // then divide by the scale. The check after the scroll goes the other way with the new scale and
  // offset and must land on the same pointer position.
  const float image_x = (at.x - area().min.x - v->sheet.camera.offset.x) / fitted;
  scroll(at, 0, 1);
  frame();
  // One step multiplies the scale by e to the power 0.25, about 1.284. The tolerance is a
  // thousandth of the fitted scale, so it holds for any width of the area.
  EXPECT_NEAR(v->sheet.camera.scale, fitted * std::exp(0.25f), 1e-3f * fitted);
  EXPECT_NEAR(area().min.x + v->sheet.camera.offset.x + image_x * v->sheet.camera.scale, at.x,
              0.01f);

  // A drag pans by the pointer's movement.
  const ui::Vec before = v->sheet.camera.offset;
  // The drag is far longer than the five points that begin a pan. The offset must move by the full
  // 30 and 10, the points before the threshold included, since `press_step` hands over the whole
  // distance from the press when panning begins.
  drag(at, {at.x + 30, at.y + 10});
  EXPECT_NEAR(v->sheet.camera.offset.x - before.x, 30.0f, 0.01f);
  EXPECT_NEAR(v->sheet.camera.offset.y - before.y, 10.0f, 0.01f);

  // The camera is both zoomed and panned by now, so this shows that a fit resets the scale and the
  // offset together.
  click("Fit");
  frame();
  EXPECT_FLOAT_EQ(v->sheet.camera.scale, fitted);
  EXPECT_EQ(v->sheet.camera.offset.y, 0.0f);
}

TEST_F(SheetPaneFrames, TurnsAQuarterAtATimeAsOneUndoStepAndTheOldTextureIsGivenUp) {
  open_blank();
  frame();
  frame();
  ASSERT_TRUE(v->sheet.loaded());
  EXPECT_EQ(tip_of("Turn sheet"), "Turn the measure sheet a quarter, so its numbers read upright");
  // Read before the turn, because the photo that holds this id is replaced by the turned one.
  const std::uintptr_t first = v->sheet.photo->tiles.at(0).texture.id;
  click("Turn sheet");
  frame();
  // The turn is kept twice: in the job, where the editor can undo it, and in the pane, which
  // records the turn its photo was loaded with. A frame brings the second into line with the
  // first.
  EXPECT_EQ(v->editor->job.turn.quarters, 1);
  EXPECT_EQ(v->sheet.turn.quarters, 1);
  ASSERT_TRUE(v->sheet.loaded());
  EXPECT_EQ(v->sheet.photo->width, 20u);
  EXPECT_EQ(v->sheet.photo->height, 40u);
  EXPECT_NE(v->sheet.photo->tiles.at(0).texture.id, first);
  const std::vector<std::uintptr_t> given = ui::given_up();
  // The replaced texture has to be handed back as well as dropped from the pane; nothing else here
  // would show that it was left behind.
  EXPECT_NE(std::find(given.begin(), given.end(), first), given.end());
  EXPECT_FALSE(v->message);

  // An undo turns the photo back on the next frame.
  ASSERT_TRUE(v->editor->undo());
  frame();
  // The undo touches the job alone, and no load is asked for by the test; the pane sees the
  // difference in the frame and loads the photo again.
  EXPECT_EQ(v->sheet.turn.quarters, 0);
  EXPECT_EQ(v->sheet.photo->width, 40u);

  // Four turns come back round.
  for (int i = 0; i < 4; ++i) {
    // The undo left the turn at 0, so the four clicks pass through 1, 2 and 3 and come back to 0.
    click("Turn sheet");
    frame();
  }
  EXPECT_EQ(v->sheet.turn.quarters, 0);
  // Checks the photo itself as well as the pane's record of it: `map.turn` comes with the loaded
  // picture.
  EXPECT_EQ(v->sheet.photo->map.turn, 0);
}

TEST_F(SheetPaneFrames, AJobWithMeasuredNumbersKeepsItsSheetAsItIs) {
  open_sample("2026-10-23_mbr");
  // The sample is opened before the test's uploads are in place, so its sheet is put in by hand
  // afterwards.
  v->sheet.uploads = sheet_pane_uploads(next);
  v->load_sheet(png);
  frame();
  frame();
  ASSERT_NE(find(ui::Role::Button, "Turn sheet"), nullptr);
  // The button stays in view but disabled, with the reason as its tip, so that a user can find out
  // why the sheet won't turn.
  EXPECT_TRUE(find(ui::Role::Button, "Turn sheet")->state.disabled);
  EXPECT_EQ(tip_of("Turn sheet"), sheetpane::stays_words);
  // A click on the disabled button must not reach the editor: the job's turn stays 0.
  click("Turn sheet");
  frame();
  EXPECT_EQ(v->editor->job.turn.quarters, 0);
}

TEST_F(SheetPaneFrames, AnIdlePaneAsksNoRepaint) {
  open_blank();
  // These frames let the load and the first layout finish, both of which may ask for repaints of
  // their own.
  for (int i = 0; i < 4; ++i) frame();
  ASSERT_NE(find(ui::Role::Button, "Fit"), nullptr);
  // Drops the requests made while the pane was settling, so that the two frames below are judged
  // alone.
  w.repaints.clear();
  frame();
  frame();
  EXPECT_TRUE(w.repaints.empty());
}

TEST_F(SheetPaneFrames, ANewSheetShowsAHiddenPaneAndShowOrHideSaysWhyNot) {
  open_blank();
  frame();
  v->toggle_sheet();
  EXPECT_TRUE(v->sheet.collapsed);
  // The fallback is the opposite of the expected value, here and in the check further down, so a
  // setting that was never stored fails the test.
  EXPECT_EQ(ui::memory().get_or("sheet collapsed", false), true);
  frame();
  EXPECT_EQ(find(ui::Role::Button, "Fit"), nullptr);
  // A later window starts hidden too, until a sheet is put in.
  v = test_samples::unsolved_viewer(w, app::jobs::blank_job("2026-11-13_smith", "Smith"),
                                    (folder.root / "2026-11-13_smith.json").string());
  // No sheet has been loaded in this window yet, so the value can only come from what the earlier
  // window stored.
  EXPECT_TRUE(v->sheet.collapsed);
  v->sheet.uploads = sheet_pane_uploads(next);
  v->load_sheet(png);
  EXPECT_FALSE(v->sheet.collapsed);
  EXPECT_EQ(ui::memory().get_or("sheet collapsed", true), false);

  // Shown while folded: the folded note, plain.
  v->toggle_sheet();
  // The toggle above hid the pane, so the next one shows it. The flag is set by hand because a
  // 1600 wide window has room for the pane.
  v->sheet.folded = true;
  // Set to true first, so the check below proves that the toggle clears it and doesn't merely
  // leave it alone.
  v->message_failed = true;
  v->toggle_sheet();
  EXPECT_EQ(v->message, std::string(sheetpane::folded_words));
  EXPECT_FALSE(v->message_failed);

  // No sheet, or one that can't be read: nothing changes but the words. The pane's own reason
  // for no sheet is the short one; pressing show or hide says how to give the job one.
  const fs::path bad = folder.root / "2026-11-13_smith_sheet.jpg";
  std::ofstream(bad, std::ios::binary) << "not a picture";
  const std::string unread =
      "This job's measure sheet (2026-11-13_smith_sheet.jpg) can't be read: it may be damaged, or "
      "not a JPG or PNG.";
  // `pane` is the reason held in place of the photo, `said` the message after show or hide is
  // pressed. They differ only when there is no sheet; for an unreadable one both are the same
  // sentence.
  const struct {
    std::optional<fs::path> path;
    std::string pane;
    std::string said;
  } cases[] = {
      {std::nullopt, "No measure sheet with this job.",
       "No measure sheet with this job yet. Drop a JPG or PNG of it on this window, or choose "
       "one."},
      {bad, unread, unread},
  };
  for (const auto& c : cases) {
    v->load_sheet(c.path);
    ASSERT_FALSE(v->sheet.photo);
    EXPECT_EQ(v->sheet.photo.error(), c.pane);
    // Remembered for each case, since what matters is that the toggle leaves the state as it was,
    // whichever that is.
    const bool collapsed = v->sheet.collapsed;
    v->toggle_sheet();
    EXPECT_EQ(v->sheet.collapsed, collapsed);
    EXPECT_EQ(v->message, c.said);
  }
}

TEST_F(SheetPaneFrames, TheSheetCommandsOfAJobAndOfATestCase) {
  const std::string test_case(sheetpane::test_case_words);
  const std::string none = "This job has no measure sheet to remove.";
  const struct Case {
    const char* name;
    bool testdata;
    bool sheet;
    bool folded;
    std::vector<std::string> labels;
    // One entry for each command, in the order of the labels: a text is the reason that the
    // command is off, and no value means it can be used.
    std::vector<std::optional<std::string>> off;
    std::optional<bool> on;
    std::string show_tip;
  } cases[] = {
      {"no sheet",
       false,
       false,
       false,
       {"Measure sheet", "Choose", "Remove"},
       {std::string(sheetpane::no_sheet_yet_words), std::nullopt, none},
       false,
       "Show or hide the measure sheet beside the plan ([)"},
      {"a sheet",
       false,
       true,
       false,
       {"Measure sheet", "Replace", "Remove"},
       {std::nullopt, std::nullopt, std::nullopt},
       true,
       "Show or hide the measure sheet beside the plan ([)"},
      {"a sheet, folded",
       false,
       true,
       true,
       {"Measure sheet", "Replace", "Remove"},
       {std::nullopt, std::nullopt, std::nullopt},
       true,
       std::string(sheetpane::folded_words) + " ([)"},
      {"a test case with no sheet",
       true,
       false,
       false,
       {"Measure sheet", "Choose", "Remove"},
       {std::string(sheetpane::no_sheet_yet_words), test_case, test_case},
       false,
       "Show or hide the measure sheet beside the plan ([)"},
      {"a test case with a sheet",
       true,
       true,
       false,
       {"Measure sheet", "Replace", "Remove"},
       {std::nullopt, test_case, test_case},
       true,
       "Show or hide the measure sheet beside the plan ([)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder name `testdata` in the job's path is what sets the two test cases apart from a
    // user's job. The folder itself is never created; the path is enough.
    const fs::path dir = c.testdata ? folder.root / "testdata" : folder.root;
    v = test_samples::unsolved_viewer(w, app::jobs::blank_job("2026-11-13_smith", "Smith"),
                                      (dir / "2026-11-13_smith.json").string());
    v->sheet.uploads = sheet_pane_uploads(next);
    // No frame is drawn before the commands are read: with loads that run at once, the sheet
    // already counts as loaded here.
    v->load_sheet(c.sheet ? std::optional<fs::path>(png) : std::nullopt);
    // Set after the load, and no frame follows that could work the flag out again from the
    // window's width.
    v->sheet.folded = c.folded;
    const std::vector<sheetpane::SheetCmd> cmds = v->sheet_commands();
    ASSERT_EQ(cmds.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(cmds[i].label, c.labels[i]) << i;
      EXPECT_EQ(cmds[i].off, c.off[i]) << i;
    }
    EXPECT_EQ(cmds[0].act, shared::Act::Sheet);
    EXPECT_EQ(cmds[1].act, shared::Act::ChooseSheet);
    EXPECT_EQ(cmds[2].act, shared::Act::RemoveSheet);
    EXPECT_EQ(cmds[0].on, c.on);
    // Tests that there is no value at all: choosing and removing have no on or off state. The show
    // command differs, as it holds a real `false` when there is no sheet.
    EXPECT_FALSE(cmds[1].on);
    EXPECT_EQ(cmds[0].tip, c.show_tip);
  }
}

// The real disk, but a write that fails when asked: a full disk part way through the image.
class SheetPaneDisk final : public app::safe::Disk {
public:
  bool fail_write = false;
  std::expected<std::unique_ptr<File>, std::error_code> create(const fs::path& p) override {
    return real_.create(p);
  }
  app::safe::Result write(File& f, std::string_view bytes) override {
    // Half of the bytes do reach the disk before the error, so a partly written temporary exists
    // and the copy has to clean it up. Failing at once would leave much less to remove.
    if (fail_write) {
      (void)real_.write(f, bytes.substr(0, bytes.size() / 2));
      return std::unexpected(std::make_error_code(std::errc::no_space_on_device));
    }
    return real_.write(f, bytes);
  }
  app::safe::Result sync(File& f) override { return real_.sync(f); }
  app::safe::Result rename(const fs::path& from, const fs::path& to) override {
    return real_.rename(from, to);
  }

private:
  app::safe::Real real_;
};

TEST(SheetPaneCopy, SavingAsANewFileTakesTheSheetAlongButNeverOverAFile) {
  const struct Case {
    const char* name;
    bool sheet;
    bool file_there;
    bool fail_write;
    bool copied;
    std::string note;
  } cases[] = {
      {"copied", true, false, false, true, ""},
      {"a file at the target is kept, silently", true, true, false, false, ""},
      {"a failed write leaves nothing", true, false, true, false,
       " The measure sheet didn't copy with it."},
      {"no sheet", false, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case and removed at the end of the loop's body, so the same name can be
    // used again without files passing from one case to the next.
    SheetPaneFolder folder("copy");
    const fs::path sheet = folder.root / "old_sheet.png";
    sheet_pane_png(sheet, 8, 6);
    // Only the name is needed, and no job file is written. The target takes the job's name,
    // `_sheet` and the old sheet's extension: `new_sheet.png`.
    const fs::path job = folder.root / "new.json";
    const fs::path target = folder.root / "new_sheet.png";
    if (c.file_there) std::ofstream(target, std::ios::binary) << "theirs";
    SheetPaneDisk disk;
    disk.fail_write = c.fail_write;
    const sheetpane::Copied got = sheetpane::copy_photo_with(
        disk, c.sheet ? std::optional<fs::path>(sheet) : std::nullopt, job);
    EXPECT_EQ(got.note, c.note);
    // A path comes back only for a copy that was made. The kept file and the missing sheet give
    // neither a path nor a note; the failed write gives a note alone.
    EXPECT_EQ(got.path, c.copied ? std::optional<fs::path>(target) : std::nullopt);
    if (c.file_there) {
      EXPECT_EQ(sheet_pane_bytes(target), "theirs");
    } else if (c.copied) {
      EXPECT_EQ(sheet_pane_bytes(target), sheet_pane_bytes(sheet));
    } else {
      EXPECT_FALSE(fs::exists(target));
    }
    // Only the two pictures and whatever stood there: no temporary is left.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder.root)) ++files;
    // The old sheet is there in every case, even the one that passes no sheet, and counts 1. A
    // copy or the file that already stood at the target makes 2; a failed write must leave 1.
    EXPECT_EQ(files, 1u + (c.copied || c.file_there ? 1u : 0u));
  }
}

}  // namespace
}  // namespace grimsell
