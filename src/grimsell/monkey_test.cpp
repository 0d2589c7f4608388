// The screens' random-input test in the suite: a fixed set of seeds, every setup at both text
// sizes, and the replay files of the faults it found (testdata/monkey), each of which failed
// before its mend. Every run is a process of its own: an assert there fails the test, not the
// suite. The frame bound is left to scripts/monkey: here the machine runs other tests meanwhile.
#include "grimsell/monkey.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace grimsell::monkey {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t seed_frames = 400;

struct Seeds : ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Seeds, PlayWithNoFault) {
  const std::uint64_t seed = GetParam();
  Options options;
  options.frames = seed_frames;
  const Found f = isolated(setup_of(seed), seed, options);
  EXPECT_FALSE(f.fault) << "seed " << seed << ": " << f.fault.value_or("") << "\n"
                        << to_text(setup_of(seed), f.played);
  EXPECT_GT(f.frames, 1);
}

// Two rounds of the eight setups: each sample, the new job and the home screen, at both text
// sizes.
INSTANTIATE_TEST_SUITE_P(Fixed, Seeds, ::testing::Range<std::uint64_t>(1, 17));

TEST(MonkeyReplays, EveryFaultFoundStaysMended) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(GRIMSELL_MONKEY_DATA))
    if (entry.path().extension() == ".monkey") files.push_back(entry.path());
  std::ranges::sort(files);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::string why;
    const std::optional<Replay> r = from_text(text, &why);
    ASSERT_TRUE(r) << why;
    Options options;
    options.frames = 1000000;
    const Found f = isolated(r->setup, 0, options, &r->events);
    EXPECT_FALSE(f.fault) << f.fault.value_or("");
  }
}

TEST(MonkeyHang, ARunThatStopsPlayingIsStoppedAndNamesItsLastEvent) {
  Options options;
  options.frames = 200;
  // The watch counts from the run's start, the sample's opening and first frames included: on a
  // loaded machine those alone took over a second, and the run was stopped before its first
  // event as if it hung there.
  options.hang_seconds = 3.0;
  options.stall_before = 3;
  const Found f = isolated(setup_of(3), 3, options);
  ASSERT_TRUE(f.fault);
  EXPECT_EQ(fault_kind(*f.fault), "hang");
  EXPECT_EQ(f.played.size(), 3u);
}

TEST(MonkeyText, EventsReadBackAsWritten) {
  std::vector<Event> events;
  Event click;
  click.kind = Event::Kind::Click;
  click.role = 1;
  click.name = "Don't save 100% sure\n\t\x01 \u05e9";
  click.nth = 2;
  click.twice = true;
  events.push_back(click);
  click.name.clear();
  events.push_back(click);
  Event drag;
  drag.kind = Event::Kind::Drag;
  drag.x = 10.5f, drag.y = 20, drag.x2 = -40, drag.y2 = 900, drag.steps = 3, drag.off = true;
  events.push_back(drag);
  Event key;
  key.kind = Event::Kind::Key;
  key.key = 83, key.mods = 2;
  events.push_back(key);
  Event close;
  close.kind = Event::Kind::Close;
  close.button = 1;
  events.push_back(close);
  Event hold;
  hold.kind = Event::Kind::Hold;
  hold.role = 1, hold.nth = 1, hold.steps = 5, hold.dx = -3, hold.dy = 0;
  hold.name = "Product: Avondale Lattice";
  events.push_back(hold);
  Event held_point;
  held_point.kind = Event::Kind::HoldPoint;
  held_point.x = 300.5f, held_point.y = 40, held_point.button = 1, held_point.steps = 2;
  held_point.dx = 1, held_point.dy = -2;
  events.push_back(held_point);
  monkey::Setup setup;
  setup.sample = "2026-10-23_mbr";
  setup.large_text = true;
  const std::optional<Replay> back = from_text(to_text(setup, events));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->setup, setup);
  EXPECT_EQ(back->events, events);

  struct Bad {
    const char* text;
    const char* why;
  };
  const Bad bad[] = {
      {"", "The text is empty."},
      {"monkey sample nowhere normal\n", "There's no sample nowhere."},
      {"monkey home tiny\n", "The text size isn't \"large\" or \"normal\"."},
      {"monkey home normal\nwait 0\n", "Line 2 isn't an event."},
      {"monkey home normal\nclick 1 0 1 bad%4\n", "Line 2 isn't an event."},
      {"monkey home normal\ntext 9999\n", "Line 2 isn't an event."},
      {"monkey home normal\nhold 1 0 0 0 0 Done\n", "Line 2 isn't an event."},
      {"monkey home normal\nholdpoint 10 10 0 2 4 0\n", "Line 2 isn't an event."},
  };
  for (const Bad& b : bad) {
    std::string why;
    EXPECT_FALSE(from_text(b.text, &why)) << b.text;
    EXPECT_EQ(why, b.why) << b.text;
  }
}

}  // namespace
}  // namespace grimsell::monkey
