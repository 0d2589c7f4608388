// The screen photo decoded row by row into turned tiles (the same pixels and words as the whole
// load), a JPEG decoded at its DCT scale rather than whole, and the loads that run it away from
// the window: only the newest result is handed over, whole; a stale one is dropped; dropping the
// loads stops and joins a load under way.
#include "app/photo_map_loads.hpp"

#include "app/image_rows.hpp"
#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace app::photo_map {
namespace {

using test::put_file;
using test::TempDir;

// Every pixel unlike its neighbours, so that a wrong turn or a tile out of place shows; with
// `clear`, alpha varies too, down to fully transparent pixels.
image::Image tiles_picture(std::uint32_t w, std::uint32_t h, bool clear) {
  image::Image img{w, h, {}};
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x)
      img.rgba.insert(img.rgba.end(),
                      {static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 5 ^ x),
                       static_cast<std::uint8_t>(x * y),
                       static_cast<std::uint8_t>(clear ? (x + y) * 37 % 256 : 255)});
  return img;
}

std::string tiles_jpeg(std::uint32_t w, std::uint32_t h) {
  const image::Image img = tiles_picture(w, h, false);
  std::vector<std::uint8_t> rgb;
  for (std::size_t i = 0; i < img.rgba.size(); i += 4)
    rgb.insert(rgb.end(), img.rgba.begin() + static_cast<std::ptrdiff_t>(i),
               img.rgba.begin() + static_cast<std::ptrdiff_t>(i) + 3);
  return *image::jpeg(rgb, w, h, 90);
}

// The tiles laid back together, each within the side asked for.
image::Image tiles_joined(const Tiled& tiled, std::uint32_t side) {
  for (const image::Piece& p : tiled.pieces.pieces) {
    EXPECT_LE(p.image.width, side);
    EXPECT_LE(p.image.height, side);
  }
  return image::joined(tiled.pieces);
}

TEST(LoadTiles, GivesTheWholeLoadsPixelsAtEveryTurnAndTileSide) {
  TempDir t;
  put_file(t / "p.png", *image::png(tiles_picture(40, 30, false)));
  put_file(t / "clear.png", *image::png(tiles_picture(23, 17, true)));
  put_file(t / "j.jpg", tiles_jpeg(64, 48));
  const struct Case {
    const char* name;
    const char* file;
    std::uint32_t largest, side;
  } cases[] = {
      {"kept at its size, small tiles", "p.png", 4096, 16},
      {"shrunk, tiles of 7", "p.png", 25, 7},
      {"shrunk, one tile", "p.png", 30, 1000},
      {"transparent pixels kept as they are", "clear.png", 4096, 9},
      {"transparent pixels shrunk", "clear.png", 11, 4},
      {"a JPEG at a DCT scale, then shrunk", "j.jpg", 20, 8},
      {"a JPEG whole", "j.jpg", 4096, 16},
  };
  for (const Case& c : cases) {
    for (std::uint8_t turn : {0, 1, 2, 3, 5}) {
      SCOPED_TRACE(testing::Message() << c.name << ", turn " << int{turn});
      const std::string path = (t / c.file).string();
      auto tiled = load_tiles(path, turn, c.largest, c.side);
      auto whole = load_photo(path, turn, c.largest);
      ASSERT_TRUE(tiled) << tiled.error();
      ASSERT_TRUE(whole) << whole.error();
      EXPECT_EQ(tiled->map, whole->second);
      EXPECT_EQ(tiles_joined(*tiled, c.side), whole->first);
    }
  }
}

TEST(LoadTiles, AJpegIsDecodedAtItsScaleRowByRowNeverWhole) {
  const std::string bytes = tiles_jpeg(800, 600);
  const struct Case {
    image::Size need, decoded;
  } cases[] = {
      {{300, 225}, {300, 225}},  // three eighths is enough
      {{301, 226}, {400, 300}},  // four eighths
      {{100, 1}, {100, 75}},     // one eighth
      {{0, 0}, {800, 600}},      // the whole picture
  };
  for (const Case& c : cases) {
    image::Size began;
    std::uint32_t rows = 0;
    const image::RowSink sink{[&began](image::Size s) {
                                began = s;
                                return true;
                              },
                              [&rows](const std::uint8_t*) { ++rows; }};
    auto decoded = image::decode_rows(bytes, image::Format::Jpeg, c.need, sink);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, c.decoded);
    EXPECT_EQ(began, c.decoded);
    EXPECT_EQ(rows, c.decoded.height);
  }
  // The photo for the screen, turned: its size and map as the whole load gives them.
  TempDir t;
  put_file(t / "phone.jpg", bytes);
  auto tiled = load_tiles((t / "phone.jpg").string(), 1, 200, 64);
  ASSERT_TRUE(tiled);
  EXPECT_EQ(tiled->map, (PhotoMap{{800, 600}, {200, 150}, 1}));
  EXPECT_EQ(tiled->pieces.width, 150u);
  EXPECT_EQ(tiled->pieces.height, 200u);
  EXPECT_EQ(tiled->pieces.pieces.size(), 3u * 4u);
}

TEST(LoadTiles, BrokenAndCutShortFilesGiveTheWholeLoadsResult) {
  TempDir t;
  const std::string png = *image::png(tiles_picture(40, 30, false));
  const std::string jpeg = tiles_jpeg(64, 48);
  const struct Case {
    const char* file;
    std::string bytes;
  } cases[] = {
      {"noise.jpg", "not a picture at all"},
      {"noise.png", "not a picture at all"},
      {"jpeg-named.png", jpeg},
      {"png-named.jpg", png},
      {"half.png", png.substr(0, png.size() / 2)},
      {"head-only.jpg", jpeg.substr(0, 200)},
      {"half.jpg", jpeg.substr(0, jpeg.size() / 2)},  // decodes, the rest grey
      {"photo.gif", "GIF89a"},
      {"empty.jpg", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    put_file(t / c.file, c.bytes);
    auto tiled = load_tiles((t / c.file).string(), 0, 4096, 16);
    auto whole = load_photo((t / c.file).string(), 0, 4096);
    ASSERT_EQ(tiled.has_value(), whole.has_value());
    if (!whole) {
      EXPECT_EQ(tiled.error(), whole.error());
      continue;
    }
    EXPECT_EQ(image::joined(tiled->pieces), whole->first);
  }
  EXPECT_EQ(load_tiles((t / "missing.jpg").string(), 0, 4096, 16).error(),
            load_photo((t / "missing.jpg").string(), 0, 4096).error());
}

TEST(LoadTiles, AStopEndsItEarly) {
  TempDir t;
  put_file(t / "p.png", *image::png(tiles_picture(40, 30, false)));
  put_file(t / "j.jpg", tiles_jpeg(64, 48));
  std::stop_source stop;
  stop.request_stop();
  for (const char* file : {"p.png", "j.jpg"})
    EXPECT_EQ(load_tiles((t / file).string(), 0, 4096, 16, stop.get_token()).error(), "stopped")
        << file;
}

// A load whose result is known by its size, and which records whether it was asked to stop.
LoadWork tiles_marked(std::uint32_t mark, std::vector<bool>* stopped = nullptr) {
  return [mark, stopped](std::stop_token stop) -> LoadResult {
    if (stopped) stopped->push_back(stop.stop_requested());
    Tiled t;
    t.map.full = {mark, mark};
    return t;
  };
}

TEST(Loads, OnlyTheNewestIsHandedOverWhicheverFinishesFirst) {
  for (bool newest_first : {true, false}) {
    SCOPED_TRACE(newest_first ? "the newest finishes first" : "the older finishes first");
    Loads loads(Loads::Runs::Held);
    std::vector<bool> older_stopped;
    EXPECT_EQ(loads.start(tiles_marked(1, &older_stopped)), 1u);
    EXPECT_EQ(loads.start(tiles_marked(2)), 2u);
    ASSERT_EQ(loads.held(), 2u);
    EXPECT_FALSE(loads.take());  // nothing has finished
    loads.run_held(newest_first ? 1 : 0);
    if (!newest_first) {
      EXPECT_FALSE(loads.take());  // the stale one is dropped
    }
    loads.run_held(0);
    auto arrived = loads.take();
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->ticket, 2u);
    ASSERT_TRUE(arrived->result);
    EXPECT_EQ(arrived->result->map.full, (Size{2, 2}));
    EXPECT_FALSE(loads.take());  // given once
    EXPECT_EQ(older_stopped, std::vector<bool>{true});
  }
}

TEST(Loads, AtOnceRunsInsideStartAndCancelDropsWhatWasDone) {
  Loads loads(Loads::Runs::AtOnce);
  loads.start(tiles_marked(7));
  loads.cancel();
  EXPECT_FALSE(loads.take());
  loads.start(tiles_marked(8));
  auto arrived = loads.take();
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->result->map.full, (Size{8, 8}));
}

// A load on a thread that waits until it is asked to stop.
struct TilesBlocked {
  std::mutex mutex;
  std::condition_variable_any cv;
  std::atomic<bool> started = false;
  std::atomic<bool> saw_stop = false;
  LoadWork work() {
    return [this](std::stop_token stop) -> LoadResult {
      std::unique_lock lock(mutex);
      started = true;
      cv.notify_all();
      cv.wait(lock, stop, [] { return false; });
      saw_stop = stop.stop_requested();
      return std::unexpected(std::string("stopped"));
    };
  }
  void wait_started() {
    std::unique_lock lock(mutex);
    cv.wait(lock, [this] { return started.load(); });
  }
};

TEST(Loads, OnThreadsANewerLoadStopsTheOlderAndWakesTheWindow) {
  TilesBlocked blocked;
  std::atomic<int> wakes = 0;
  Loads loads;
  loads.set_wake([&wakes] { ++wakes; });
  loads.start(blocked.work());
  blocked.wait_started();
  loads.start(tiles_marked(3));
  loads.wait();
  EXPECT_TRUE(blocked.saw_stop);
  auto arrived = loads.take();
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->ticket, 2u);
  EXPECT_EQ(wakes, 1);  // the stale one woke nobody
}

TEST(Loads, APictureDiscardedOnAThreadLeavesTheTicketsAndTheNewestResultAlone) {
  Loads loads;
  EXPECT_EQ(loads.start(tiles_marked(4)), 1u);
  for (int i = 0; i < 3; ++i) {
    Tiled gone;
    gone.pieces.pieces.push_back(image::Piece{0, 0, tiles_picture(64, 64, false)});
    loads.discard(std::move(gone));
  }
  loads.wait();
  EXPECT_EQ(loads.newest(), 1u);
  auto arrived = loads.take();
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->ticket, 1u);
  EXPECT_EQ(arrived->result->map.full, (Size{4, 4}));
  EXPECT_EQ(loads.start(tiles_marked(5)), 2u);
  loads.wait();
  ASSERT_TRUE(loads.take());
}

TEST(Loads, DroppedWhileLoadingTheyStopAndJoinIt) {
  TilesBlocked blocked;
  {
    Loads loads;
    loads.start(blocked.work());
    blocked.wait_started();
  }
  EXPECT_TRUE(blocked.saw_stop);
  // A real photo being decoded when the loads go: nothing is left running or touched after.
  TempDir t;
  put_file(t / "j.jpg", tiles_jpeg(1600, 1200));
  for (int i = 0; i < 3; ++i) {
    Loads loads;
    loads.start([path = (t / "j.jpg").string()](std::stop_token stop) {
      return load_tiles(path, 1, 8192, 256, stop);
    });
  }
}

}  // namespace
}  // namespace app::photo_map
