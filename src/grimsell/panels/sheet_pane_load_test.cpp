// The measure-sheet pane's photo loaded away from the window: the window draws on while it loads,
// a photo already shown stays until the new one is whole, tiles are made a few a frame and the
// photo never shows half made, a stale load is dropped, a damaged file gives the pane's usual
// sentence, and a window closed while its photo loads is safe.
#include "grimsell/panels/sheet_rules.hpp"

#include "app/image.hpp"
#include "app/new_jobs.hpp"
#include "grimsell/ui/texture.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace grimsell {
namespace {

namespace fs = std::filesystem;
using Runs = app::photo_map::Loads::Runs;

const std::string sheet_load_unread =
    "This job's measure sheet (2026-11-13_smith_sheet.jpg) can't be read: it may be damaged, or "
    "not a JPG or PNG.";

// The job window of a blank job whose sheet, 40 by 20, comes in tiles of 16 (three across, two
// down), one tile made a frame; loads are held until the test runs them unless it says.
struct SheetLoadFrames : ::testing::Test, test_samples::WindowFrames {
  fs::path root = fs::temp_directory_path() /
                  ("grimsell-sheet-load-" + std::to_string(static_cast<long long>(::getpid())));
  fs::path png = root / "2026-11-13_smith_sheet.png";
  std::uintptr_t next = 1;

  SheetLoadFrames() {
    display_width = 1600;
    display_height = 900;
    fs::remove_all(root);
    fs::create_directories(root);
    app::image::Image img{40, 20, std::vector<std::uint8_t>(40 * 20 * 4, 255)};
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) img.rgba[i] = static_cast<std::uint8_t>(i);
    std::ofstream(png, std::ios::binary) << *app::image::png(img);
  }
  ~SheetLoadFrames() override {
    v.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void open_blank(Runs runs = Runs::Held, std::optional<fs::path> sheet = std::nullopt,
                  std::uint32_t largest = 16) {
    v = test_samples::unsolved_viewer(w, app::jobs::blank_job("2026-11-13_smith", "Smith"),
                                      (root / "2026-11-13_smith.json").string());
    v->installed = &installed;
    v->sheet.uploads.make = [this](std::string_view name, const app::image::Image& picture) {
      return std::optional<ui::Texture>(
          ui::Texture{std::string(name), next++, picture.width, picture.height});
    };
    v->sheet.uploads.largest = [largest] { return largest; };
    v->sheet.uploads.runs = runs;
    v->sheet.uploads.tiles_a_frame = 1;
    v->sheet.uploads.upload_ms = 0.0;
    v->load_sheet(sheet.value_or(png));
  }
  app::photo_map::Loads& loads() { return *v->sheet.loads; }
  std::vector<std::uintptr_t> ids() const {
    std::vector<std::uintptr_t> out;
    if (v->sheet.photo)
      for (const sheetpane::PhotoTile& t : v->sheet.photo->tiles) out.push_back(t.texture.id);
    return out;
  }
  static bool all_given_up(const std::vector<std::uintptr_t>& ids) {
    const std::vector<std::uintptr_t> given = ui::given_up();
    return std::all_of(ids.begin(), ids.end(), [&given](std::uintptr_t id) {
      return std::find(given.begin(), given.end(), id) != given.end();
    });
  }
  // Runs the held load and draws the frames that make its six tiles.
  void arrive(std::size_t index = 0) {
    loads().run_held(index);
    for (int i = 0; i < 6; ++i) frame();
  }
};

TEST_F(SheetLoadFrames, TheWindowDrawsOnWhileItLoadsAndTheWholePhotoIsSwappedIn) {
  open_blank();
  frame();
  EXPECT_FALSE(v->sheet.loaded());
  EXPECT_EQ(v->sheet.photo.error(), sheetpane::loading_words);
  EXPECT_EQ(find(ui::Role::Button, "Fit"), nullptr);  // no pane until there is a photo
  v->toggle_sheet();
  EXPECT_EQ(v->message, std::string(sheetpane::loading_words));

  loads().run_held(0);
  const int wakes = *w.wakes;
  for (int i = 1; i < 6; ++i) {
    frame();
    EXPECT_FALSE(v->sheet.loaded()) << "after " << i << " tiles";
    EXPECT_GT(*w.wakes, wakes);  // each frame with tiles left asks for the next
  }
  frame();
  ASSERT_TRUE(v->sheet.loaded());
  EXPECT_FALSE(v->sheet.loading);
  EXPECT_EQ(v->sheet.photo->width, 40u);
  EXPECT_EQ(v->sheet.photo->height, 20u);
  ASSERT_EQ(v->sheet.photo->tiles.size(), 6u);
  EXPECT_EQ(v->sheet.photo->tiles[5].x, 32u);
  EXPECT_EQ(v->sheet.photo->tiles[5].y, 16u);
  EXPECT_EQ(v->sheet.photo->tiles[5].texture.width, 8u);
  EXPECT_EQ(v->sheet.photo->tiles[5].texture.height, 4u);
  frame();
  EXPECT_NE(find(ui::Role::Button, "Fit"), nullptr);
}

TEST_F(SheetLoadFrames, EachTileLetsItsPixelsGoOnceMadeAndThePhotoShowsOnlyWhole) {
  open_blank();
  loads().run_held(0);
  for (std::size_t made = 1; made < 6; ++made) {
    frame();
    ASSERT_TRUE(v->sheet.arriving);
    ASSERT_FALSE(v->sheet.loaded());
    const std::vector<app::image::Piece>& pieces = v->sheet.arriving->tiled.pieces.pieces;
    ASSERT_EQ(pieces.size(), 6u);
    for (std::size_t i = 0; i < pieces.size(); ++i)
      EXPECT_EQ(pieces[i].image.rgba.capacity() == 0, i < made) << made << " made, tile " << i;
  }
  frame();
  EXPECT_TRUE(v->sheet.loaded());
  EXPECT_FALSE(v->sheet.arriving);
}

TEST_F(SheetLoadFrames, ATurnKeepsThePhotoShownUntilTheTurnedOneIsWhole) {
  open_blank();
  arrive();
  frame();
  ASSERT_TRUE(v->sheet.loaded());
  const std::vector<std::uintptr_t> before = ids();
  click("Turn sheet");
  frame();
  ASSERT_EQ(v->editor->job.turn.quarters, 1);
  EXPECT_TRUE(v->sheet.loading);
  for (int i = 0; i < 3; ++i) {
    frame();
    EXPECT_EQ(ids(), before);
    EXPECT_NE(find(ui::Role::Button, "Fit"), nullptr);  // the pane stays, with the last photo
  }
  loads().run_held(0);
  for (int i = 0; i < 5; ++i) {
    frame();
    EXPECT_EQ(ids(), before);
  }
  frame();
  EXPECT_EQ(v->sheet.photo->width, 20u);
  EXPECT_EQ(v->sheet.photo->height, 40u);
  EXPECT_EQ(v->sheet.photo->map.turn, 1);
  EXPECT_TRUE(all_given_up(before));
}

TEST_F(SheetLoadFrames, AStaleLoadIsDroppedWhicheverFinishesFirst) {
  open_blank();
  arrive();
  ASSERT_TRUE(v->sheet.loaded());
  // Two turns before either load finishes: the first turn's load is stale.
  ASSERT_FALSE(v->editor->turn_photo());
  frame();
  ASSERT_FALSE(v->editor->turn_photo());
  frame();
  ASSERT_EQ(loads().held(), 2u);
  arrive(0);  // the stale one
  EXPECT_EQ(v->sheet.photo->map.turn, 0);
  arrive(0);  // the newest
  EXPECT_EQ(v->sheet.photo->map.turn, 2);
  EXPECT_EQ(v->sheet.photo->width, 40u);

  // A new sheet while the turn's tiles are half made: those tiles are given up, never shown.
  ASSERT_FALSE(v->editor->turn_photo());
  frame();
  loads().run_held(0);
  frame();
  frame();
  ASSERT_TRUE(v->sheet.arriving);
  const std::vector<std::uintptr_t> half = [this] {
    std::vector<std::uintptr_t> out;
    for (const sheetpane::PhotoTile& t : v->sheet.arriving->made) out.push_back(t.texture.id);
    return out;
  }();
  ASSERT_EQ(half.size(), 2u);
  v->load_sheet(png);
  EXPECT_FALSE(v->sheet.arriving);
  EXPECT_TRUE(all_given_up(half));
  arrive(0);
  EXPECT_EQ(v->sheet.photo->map.turn, 3);
}

TEST_F(SheetLoadFrames, ADamagedOrCutShortFileGivesThePanesSentence) {
  const fs::path bad = root / "2026-11-13_smith_sheet.jpg";
  std::ofstream(bad, std::ios::binary) << "\xFF\xD8\xFF not really";
  open_blank(Runs::Held, bad);
  loads().run_held(0);
  frame();
  ASSERT_FALSE(v->sheet.loaded());
  EXPECT_EQ(v->sheet.photo.error(), sheet_load_unread);
  EXPECT_FALSE(v->sheet.loading);
  // The same words as the load on the calling thread gives.
  EXPECT_EQ(sheetpane::photo_texture(v->sheet.uploads, bad, job::Turn{}).error(),
            sheet_load_unread);
  // A photo shown, then a damaged one put in: the sentence takes its place.
  v->load_sheet(png);
  arrive();
  ASSERT_TRUE(v->sheet.loaded());
  const std::vector<std::uintptr_t> shown = ids();
  v->load_sheet(bad);
  EXPECT_TRUE(v->sheet.loaded());
  loads().run_held(0);
  frame();
  EXPECT_EQ(v->sheet.photo.error(), sheet_load_unread);
  EXPECT_TRUE(all_given_up(shown));
}

TEST_F(SheetLoadFrames, AWindowClosedWhileItsPhotoLoadsGivesEveryTextureUp) {
  open_blank();
  loads().run_held(0);
  frame();
  frame();
  ASSERT_TRUE(v->sheet.arriving);
  std::vector<std::uintptr_t> made;
  for (const sheetpane::PhotoTile& t : v->sheet.arriving->made) made.push_back(t.texture.id);
  v.reset();
  EXPECT_TRUE(all_given_up(made));

  // On a thread: closed at once, while it decodes; and loaded to the end, awaited.
  const fs::path big = root / "2026-11-13_smith_sheet.jpg";
  std::vector<std::uint8_t> rgb(std::size_t{1600} * 1200 * 3, 140);
  std::ofstream(big, std::ios::binary) << *app::image::jpeg(rgb, 1600, 1200, 85);
  for (int i = 0; i < 3; ++i) {
    open_blank(Runs::Threads, big, 512);
    v.reset();
  }
  open_blank(Runs::Threads, big, 512);
  loads().wait();
  for (int i = 0; i < 12; ++i) {
    EXPECT_FALSE(v->sheet.loaded());
    frame();
  }
  ASSERT_TRUE(v->sheet.loaded());
  EXPECT_EQ(v->sheet.photo->width, 1600u);
  EXPECT_EQ(v->sheet.photo->tiles.size(), 4u * 3u);
}

}  // namespace
}  // namespace grimsell
