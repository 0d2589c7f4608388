/*
 * Checks how a window's placement is stored for a jobs folder, when a keeper moves the window or
 * writes its file, and how the painted edge and the resize grip behave. The keeper tests set a
 * fake window's bounds and clock, call Keeper::frame for each simulated frame, then compare the
 * recorded commands, the repaint requests and the file read back through load. The fake records
 * commands without carrying them out, so its bounds stay as the test put them. The toolkit tests
 * run paint_edge and grip inside real ImGui frames and read the draw data or the commands left
 * behind.
 */
#include "grimsell/services/winplace.hpp"

#include "app/recover.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/ui/fake_window.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <imgui.h>

namespace grimsell::winplace {
namespace {

using Command = ui::FakeWindow::Command;

// x goes in as bare text rather than a number, so that a case can write 12.0 or a value past the
// range just as a file would hold it. The doubled braces are fmt's escape for single ones.
std::string placement_json(std::string_view folder, std::string_view x) {
  return fmt::format(
      "{{\"jobs_folder\": \"{}\", \"x\": {}, \"y\": -20, \"width\": 1200, \"height\": 800, "
      "\"maximized\": false, \"screen_width\": 1920, \"screen_height\": 1080}}\n",
      folder, x);
}

TEST(WindowFile, OneFilePerJobsFolderNamedByItsTag) {
  const WindowFile a = window_file("/local", "/jobs/a");
  const WindowFile b = window_file("/local", "/jobs/b");
  EXPECT_EQ(a.jobs_folder, "/jobs/a");
  // Only the first eight characters of the tag reach the name, so the file also holds the full
  // folder, which load compares.
  EXPECT_EQ(a.file, "/local/window-" + app::recover::base_of("/jobs/a").substr(0, 8) + ".json");
  EXPECT_NE(a.file, b.file);
  // A relative folder is named by where it is.
  EXPECT_EQ(window_file("/local", "jobs").jobs_folder,
            (std::filesystem::current_path() / "jobs").string());
}

TEST(WindowFile, LoadTakesOnlyThisFoldersWholeValidPlacement) {
  app::test::TempDir t;
  const WindowFile wf = window_file(t.path, "/jobs/a");
  struct Case {
    const char* name;
    std::string text;
    bool loads;
  };
  // The first two cases pin the limit for x: 100000 loads and 100001 doesn't. One bad or missing
  // key refuses the whole placement instead of being filled in with a default, while an extra key
  // does no harm.
  const Case cases[] = {
      {"valid", placement_json("/jobs/a", "100000"), true},
      {"past the range", placement_json("/jobs/a", "100001"), false},
      {"written as a float", placement_json("/jobs/a", "12.0"), false},
      {"another folder's", placement_json("/jobs/b", "12"), false},
      {"not JSON", "{\"x\": ", false},
      {"a zero size",
       "{\"jobs_folder\": \"/jobs/a\", \"x\": 0, \"y\": 0, \"width\": 0, \"height\": 800, "
       "\"maximized\": false, \"screen_width\": 1920, \"screen_height\": 1080}",
       false},
      {"a missing key",
       "{\"jobs_folder\": \"/jobs/a\", \"x\": 0, \"y\": 0, \"width\": 10, \"height\": 800, "
       "\"screen_width\": 1920, \"screen_height\": 1080}",
       false},
      {"maximized as a number",
       "{\"jobs_folder\": \"/jobs/a\", \"x\": 0, \"y\": 0, \"width\": 10, \"height\": 800, "
       "\"maximized\": 1, \"screen_width\": 1920, \"screen_height\": 1080}",
       false},
      {"unknown keys ignored",
       "{\"jobs_folder\": \"/jobs/a\", \"x\": -3, \"y\": 0, \"width\": 10, \"height\": 800, "
       "\"maximized\": true, \"screen_width\": 1920, \"screen_height\": 1080, \"dpi\": 2}",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::test::put_file(wf.file, c.text);
    EXPECT_EQ(load(wf).has_value(), c.loads);
  }
  app::test::put_file(wf.file, placement_json("/jobs/a", "-7"));
  // Place ends with the screen size and then maximized, while the file has maximized before the
  // screen size.
  EXPECT_EQ(load(wf), (Place{-7, -20, 1200, 800, 1920, 1080, false}));
  std::filesystem::remove(wf.file);
  EXPECT_EQ(load(wf), std::nullopt);
}

// A keeper over a fake window, in points unless the zoom says otherwise.
struct KeeperTest : ::testing::Test {
  app::test::TempDir t;
  ui::FakeWindow w;
  Keeper keeper;

  void SetUp() override {
    // The subfolder doesn't exist yet, so the first save has to create it.
    keeper.window_file = window_file(t.path / "Vandrel Pro", "/jobs/a");
    put(100, 50, 1200, 800);
    w.now.screen = ui::Vec{1920, 1080};
  }
  // The outer frame is 2 points wider and 30 taller than the inner area.
  void put(float x, float y, float width, float height, float zoom = 1.0f) {
    w.scale.factor = zoom;
    // Dividing by the zoom lets a test speak in points while the window reports zoomed units. A
    // saved Place takes its position from outer and its size from inner: put(100, 50, 1200, 800)
    // makes an outer frame of 1202 by 830, saved as 1200 by 800 at 100, 50.
    w.now.outer = ui::Rect{{x / zoom, y / zoom}, {(width + 2) / zoom, (height + 30) / zoom}};
    w.now.inner = ui::Rect{{(x + 1) / zoom, (y + 29) / zoom}, {width / zoom, height / zoom}};
    w.now.screen = ui::Vec{1920 / zoom, 1080 / zoom};
  }
  std::optional<Place> on_disk() const { return load(*keeper.window_file); }
};

TEST_F(KeeperTest, OffScreenWindowsComeBackOnce) {
  struct Case {
    const char* name;
    float x, y;
    bool moved;
  };
  // The limits apply to the outer frame, 1202 wide. At x = 99 - 1202 its right edge stands at 99,
  // one point too few; at x = 1820 the screen still shows 1920 - 1820 = 100.
  const Case cases[] = {
      {"17 points above the top", 100, -17, true},
      {"16 points above the top", 100, -16, false},
      {"99 points showing on the left", 99 - 1202, 50, true},
      {"100 points showing on the left", 100 - 1202, 50, false},
      {"100 points showing on the right", 1820, 50, false},
      {"99 points showing on the right", 1821, 50, true},
      {"below the bottom", 100, 1041, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The check is spent after a keeper's first frame, so each case starts a new keeper and
    // carries over only the window file.
    keeper = Keeper{{}, keeper.window_file, {}, {}, {}, false, false, false};
    w.commands.clear();
    put(c.x, c.y, 1200, 800);
    keeper.frame(w);
    if (c.moved) {
      // Brought within 1500 by 920 and centred on the screen.
      EXPECT_EQ(w.commands, (std::vector<Command>{{Command::InnerSize, {1500, 920}, {}},
                                                  {Command::OuterPosition, {210, 80}, {}}}));
    } else {
      EXPECT_TRUE(w.commands.empty());
    }
    // Once a run only.
    w.commands.clear();
    keeper.frame(w);
    EXPECT_TRUE(w.commands.empty());
  }
}

TEST_F(KeeperTest, ARefusedPlacementIsCentredAtItsSizeOnce) {
  keeper.refused = true;
  keeper.frame(w);
  // The position centres the inner size: (1920 - 1200) / 2 = 360 and (1080 - 800) / 2 = 140.
  EXPECT_EQ(w.commands, (std::vector<Command>{{Command::InnerSize, {1200, 800}, {}},
                                              {Command::OuterPosition, {360, 140}, {}}}));
  EXPECT_EQ(on_disk(), std::nullopt);  // nothing else happens on that frame
  w.commands.clear();
  keeper.frame(w);
  EXPECT_TRUE(w.commands.empty());
  EXPECT_EQ(on_disk(), (Place{100, 50, 1200, 800, 1920, 1080, false}));
}

TEST_F(KeeperTest, SavesAboutOnceASecondAndAtOnceOnClose) {
  w.now.time = 10.0;
  keeper.frame(w);
  EXPECT_EQ(app::test::get_file(keeper.window_file->file),
            "{\n  \"jobs_folder\": \"/jobs/a\",\n  \"x\": 100,\n  \"y\": 50,\n  \"width\": 1200,\n"
            "  \"height\": 800,\n  \"maximized\": false,\n  \"screen_width\": 1920,\n"
            "  \"screen_height\": 1080\n}\n");
  put(300, 50, 1200, 800);
  w.now.time = 10.4;
  // Only 0.4 seconds have passed since the save at 10.0, so the new x waits and a repaint is asked
  // for 0.6 seconds ahead. Without that request an idle window might draw no frame on which to
  // save.
  keeper.frame(w);
  EXPECT_EQ(on_disk()->x, 100);
  ASSERT_EQ(w.repaints.size(), 1u);
  EXPECT_NEAR(w.repaints[0], 0.6, 1e-9);
  w.now.time = 11.0;
  keeper.frame(w);
  EXPECT_EQ(on_disk()->x, 300);
  // Unchanged: nothing to save and no repaint asked for.
  w.repaints.clear();
  w.now.time = 13.0;
  keeper.frame(w);
  EXPECT_TRUE(w.repaints.empty());
  put(400, 50, 1200, 800);
  w.now.time = 13.1;
  w.now.close_requested = true;
  keeper.frame(w);
  EXPECT_EQ(on_disk()->x, 400);
}

TEST_F(KeeperTest, AFailedSaveIsRetriedEvery30Seconds) {
  // A file where the folder should be: every save fails.
  app::test::put_file(t.path / "Vandrel Pro", "");
  keeper.frame(w);
  EXPECT_EQ(keeper.retry, (Place{100, 50, 1200, 800, 1920, 1080, false}));
  // The failed try counts as the last save, which puts the next one at 30.0. At 5.0 nothing is
  // tried, and the repaint is asked for the 25 seconds that remain.
  EXPECT_EQ(keeper.last_save, 0.0);
  w.now.time = 5.0;
  keeper.frame(w);
  EXPECT_EQ(keeper.last_save, 0.0);
  EXPECT_NEAR(w.repaints.back(), 25.0, 1e-9);
  std::filesystem::remove(t.path / "Vandrel Pro");
  w.now.time = 30.0;
  keeper.frame(w);
  EXPECT_EQ(keeper.retry, std::nullopt);
  EXPECT_EQ(on_disk(), (Place{100, 50, 1200, 800, 1920, 1080, false}));
}

TEST_F(KeeperTest, MaximizedKeepsTheNormalBounds) {
  keeper.frame(w);
  // These are the maximized bounds, which must not replace the normal ones in the file: only the
  // flag changes, so the window still has a size to go back to.
  put(0, 0, 1920, 1050);
  w.now.maximized = true;
  w.now.time = 2.0;
  keeper.frame(w);
  EXPECT_EQ(on_disk(), (Place{100, 50, 1200, 800, 1920, 1080, true}));
}

TEST_F(KeeperTest, TheLargerTextSizeSavesTheSameNumbers) {
  // Multiplying back by the zoom may land a hair off 1201, so the keeper has to arrive at the same
  // whole numbers in spite of float error.
  put(101, 50, 1201, 799, 1.15f);
  keeper.frame(w);
  EXPECT_EQ(on_disk(), (Place{101, 50, 1201, 799, 1920, 1080, false}));
  // An off-screen window at that zoom is sent its size and place in zoomed units.
  Keeper fresh{{}, keeper.window_file, {}, {}, {}, false, false, false};
  // The limit is judged in points, where -40 is past the 16 allowed above the top. The first
  // keeper has already spent its check, hence the fresh one.
  put(100, -40, 1200, 800, 1.15f);
  w.commands.clear();
  fresh.frame(w);
  ASSERT_EQ(w.commands.size(), 2u);
  EXPECT_NEAR(w.commands[0].value.x, 1500 / 1.15f, 1e-3);
  EXPECT_NEAR(w.commands[1].value.y, 80 / 1.15f, 1e-3);
}

}  // namespace
}  // namespace grimsell::winplace

namespace grimsell::winplace {
namespace {

// A toolkit context with no window, driven frame by frame.
struct Toolkit : ::testing::Test {
  // Created before the constructor's body, which needs a current context for GetIO. The destructor
  // destroys it, so the next test's context becomes the current one.
  ImGuiContext* context = ImGui::CreateContext();
  ui::FakeWindow w;
  app::theme::Palette palette;

  Toolkit() {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Fetching the pixels builds the font atlas, which NewFrame needs when no renderer backend
    // does it.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    w.now.inner = ui::Rect{{0, 0}, {1200, 800}};
    w.now.outer = ui::Rect{{0, 0}, {1202, 830}};
    // ImGui skips shapes whose colour has zero alpha, so the edge needs an opaque colour to leave
    // vertices to count.
    palette.border = palette.ink = palette.muted = app::theme::Rgba{0x1D, 0x23, 0x29, 255};
  }
  ~Toolkit() override { ImGui::DestroyContext(context); }

  template <class F>
  void frame(F body) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {800, 600};
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    // The screen window is pinned to the origin on each frame, so the grip's rectangle and the
    // mouse positions share the same coordinates.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({800, 600});
    ImGui::Begin("screen", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    body();
    ImGui::End();
    ImGui::Render();
  }
  // Call it after frame, since the draw data is complete only once Render has run.
  int foreground_vertices() {
    int n = 0;
    for (int i = 0; i < ImGui::GetDrawData()->CmdListsCount; ++i)
      if (ImGui::GetDrawData()->CmdLists[i] == ImGui::GetForegroundDrawList())
        n += ImGui::GetDrawData()->CmdLists[i]->VtxBuffer.Size;
    return n;
  }
};

TEST_F(Toolkit, TheEdgeIsPaintedOnlyWhileFramed) {
  struct Case {
    bool maximized, fullscreen, painted;
  };
  for (const Case c :
       {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    w.now.maximized = c.maximized;
    w.now.fullscreen = c.fullscreen;
    frame([&] { paint_edge(w, palette); });
    EXPECT_EQ(foreground_vertices() > 0, c.painted);
  }
}

TEST_F(Toolkit, DraggingTheGripSetsTheSizeFromWhereTheDragBegan) {
  w.scale.factor = 1.15f;
  const ui::Rect rect{{700, 570}, {20, 20}};
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = ImVec2(710, 580);
  // ImGui finds the hovered window among those of the frame before, so the grip has to be drawn
  // once before the press can land on it.
  frame([&] { grip(w, palette, rect); });
  io.MouseDown[ImGuiMouseButton_Left] = true;
  frame([&] { grip(w, palette, rect); });
  io.MousePos = ImVec2(733, 603);
  frame([&] { grip(w, palette, rect); });
  // The window hasn't taken the size yet: the next move still counts from the drag's start.
  io.MousePos = ImVec2(756, 626);
  frame([&] { grip(w, palette, rect); });
  // The press sends nothing; each of the two moves sends one size.
  ASSERT_EQ(w.commands.size(), 2u);
  EXPECT_EQ(w.commands[0].kind, Command::InnerSize);
  // The pointer is 46 pixels from the press, which is 40 units at 1.15, so the width is 1240.
  // Counting only the last move of 23 pixels would give 1220.
  EXPECT_NEAR(w.commands[1].value.x, 1200 + 46 / 1.15f, 1e-3);
  EXPECT_NEAR(w.commands[1].value.y, 800 + 46 / 1.15f, 1e-3);
  io.MouseDown[ImGuiMouseButton_Left] = false;
  frame([&] { grip(w, palette, rect); });
  EXPECT_EQ(w.commands.size(), 2u);
}

}  // namespace
}  // namespace grimsell::winplace
