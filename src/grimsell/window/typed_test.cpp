// Typed entry on the plan and the room requests, through the job window's frame on the main-floor
// sample with a real plan editor: the typed wall, the size box, the door and stairs entries, the
// length preview, Cut hole and the picked room's wall requests.
#include "grimsell/shared/typed.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/field.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/outline.hpp"
#include "solve/doorway.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using ui::Key;
using ui::Mods;

TEST(FieldPreview, ShowsTheSheetFormOnlyWhenTheTextReadsAndIsWrittenOtherwise) {
  const struct {
    const char* typed;
    bool inches;
    const char* shown;
  } cases[] = {
      {"3 6", false, "   = 3'6"}, {"12", false, "   = 12'0"},
      {"10", true, "   = 0'10"},  {"3'6", false, ""},
      {" 3'6 ", false, ""},       {"12'0", false, ""},
      {"3.5", false, "   = 3'6"}, {"", false, ""},
      {"abc", false, ""},         {"-2", false, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(field::preview(c.typed, c.inches), c.shown) << c.typed;
}

job::Job typed_sample() {
  std::ifstream in(std::string(GRIMSELL_SAMPLES) + "/2026-10-02_main-floor.json", std::ios::binary);
  auto job = job::Job::from_json(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_TRUE(job.has_value());
  return job ? *std::move(job) : job::Job{};
}

// The job window on the main-floor sample, drawn frame by frame as the shell draws it. Its drawn
// rooms: Living (16'0 x 13'6, three doors), Dining (11'8 x 7'10), Den (six corners), Coat.
struct Typed : ::testing::Test, ui::testing::Harness {
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();
  std::vector<ui::Event> left;  // what the last frame left of its keys

  Typed() {
    draw = [this] {
      v->show(w);
      left.clear();
      for (const ui::Event& e : ui::events().all())
        if (!e.consumed) left.push_back(e);
    };
    job::Job job = typed_sample();
    auto solved = solve::solve_with(job, job.values({}));
    EXPECT_TRUE(solved.has_value());
    if (!solved) return;
    v->editor = std::make_unique<plan::Editor>(
        plan::Editor::with_shop(std::move(job), *std::move(solved), {}));
    frame();
  }
  plan::Editor& ed() { return *v->editor; }
  std::size_t steps() { return ed().undo_steps.size(); }
  // Picks the room; the next frame gives it its typed wall.
  void pick(const std::string& id) {
    const std::string ids[] = {id};
    v->selection.set(ids);
    frame();
  }
  // Picks the room and starts typing its wall `wall`.
  void type_wall(const std::string& id, std::size_t wall) {
    pick(id);
    ASSERT_TRUE(v->editing);
    v->editing->wall = wall;
  }
  std::vector<plan::View> corners(const std::string& id) {
    return ed().shape_corners(id).value_or(std::vector<plan::View>{});
  }
  std::int64_t wall_length(const std::string& id, std::size_t wall) {
    const auto c = corners(id);
    const auto [a, b] = plan::edit::wall_ends(wall, c.size());
    return solve::wall_length(c[a].x, c[a].y, c[b].x, c[b].y).value_or(units::Length{}).v;
  }
  // Keys for the next frame, each with the character it types.
  void keys(std::initializer_list<Key> list, Mods mods = {}) {
    for (const Key k : list) feed_key(k, mods);
  }
};

TEST_F(Typed, TextComesBeforeTheKeysInEveryEntry) {
  // "12" then Backspace in one frame leaves "1", whichever entry has the keys.
  const struct {
    const char* entry;
    std::function<void(Typed&)> open;
    std::function<std::string(Typed&)> text;
  } cases[] = {
      {"typed wall", [](Typed& t) { t.type_wall("Dining", 0); },
       [](Typed& t) { return t.v->editing->typed; }},
      {"size box", [](Typed& t) { t.v->sizing = Sizing{}; },
       [](Typed& t) { return t.v->sizing->typed; }},
      {"door",
       [](Typed& t) {
         t.v->door_pick = DoorPick{"Living", "Living", 0, 0, true, false};
         t.v->door_typed = "";
       },
       [](Typed& t) { return *t.v->door_typed; }},
      {"stairs",
       [](Typed& t) {
         t.v->flight_field = FlightField{"S1", "", FlightFieldKind::Tread};
       },
       [](Typed& t) { return t.v->flight_field->typed; }},
  };
  for (const auto& c : cases) {
    c.open(*this);
    keys({Key::D1, Key::D2, Key::Backspace});
    frame();
    EXPECT_EQ(c.text(*this), "1") << c.entry;
    EXPECT_TRUE(v->typed) << c.entry;
    EXPECT_TRUE(left.empty()) << c.entry << ": the keys were taken";
    v->editing.reset();
    v->sizing.reset();
    v->door_typed.reset();
    v->flight_field.reset();
    v->door_pick.reset();
    v->selection.clear();
    frame();
  }
}

TEST_F(Typed, EscapeDropsTheRestOfTheFramesKeys) {
  // The door entry: characters and Enter before Escape in the same frame commit nothing.
  v->door_pick = DoorPick{"Living", "Living", 0, 0, true, false};
  v->door_typed = "";
  v->message = "old words";
  keys({Key::D4, Key::Enter, Key::Escape});
  frame();
  EXPECT_FALSE(v->door_typed);
  EXPECT_EQ(steps(), 0u);
  EXPECT_EQ(v->message, "old words");

  // The typed wall: Escape stops typing, and the Enter and Delete after it do nothing, nor reach
  // the shortcuts.
  type_wall("Dining", 1);
  keys({Key::D9, Key::Escape, Key::Enter, Key::Delete});
  frame();
  ASSERT_TRUE(v->editing);
  EXPECT_FALSE(v->editing->wall);
  EXPECT_EQ(v->editing->typed, "");
  EXPECT_EQ(steps(), 0u);
  EXPECT_TRUE(left.empty());
  EXPECT_FALSE(corners("Dining").empty()) << "Delete didn't take the room";
}

TEST_F(Typed, TheLaterOfEscapeAndEnterEndsTheSizeBox) {
  const struct {
    Key first, last;
    bool sized;  // Enter last: the box takes the typed size; Escape last: the box is taken back
  } cases[] = {{Key::Escape, Key::Enter, true}, {Key::Enter, Key::Escape, false}};
  for (const auto& c : cases) {
    v->tool = Tool::Box;
    v->apply(edit::DrawBox{{300, 200}, 200 * 192, 0, 210 * 192, 10 * 192});
    ASSERT_TRUE(v->sizing);
    const std::string box = v->sizing->pending;
    ASSERT_EQ(steps(), 1u);
    v->sizing->typed = "8 x 6";
    keys({c.first, c.last});
    frame();
    EXPECT_FALSE(v->sizing);
    if (c.sized) {
      EXPECT_EQ(steps(), 1u) << "the size folds into the box's own step";
      const auto at = corners(box);
      ASSERT_EQ(at.size(), 4u);
      EXPECT_EQ(wall_length(box, 0) + wall_length(box, 1), (8 + 6) * 192);
      ed().undo();
    } else {
      EXPECT_EQ(steps(), 0u);
      EXPECT_TRUE(ed().redo_steps.empty()) << "taken back without a trace";
      EXPECT_EQ(v->message, "Room not drawn.");
      EXPECT_TRUE(v->selection.ids().empty());
    }
  }
}

// What the size box keeps of each character, typed a frame each after what it holds: what a
// size is written with, and a unit word's letters only after a side's number.
TEST_F(Typed, TheSizeBoxKeepsWhatASizeIsWrittenWithAndUnitWordsAfterANumber) {
  const struct {
    const char* holds;  // already in the box
    const char* typed;
    const char* keeps;  // the box's text after
  } cases[] = {
      // On the empty box: a letter is no size.
      {"", "n", ""},
      {"", "q", ""},
      {"", "nq", ""},
      {"", "f", ""},
      {"", "in", ""},
      {"", "\u00e9", ""},
      {"", "1", "1"},
      {"", "'\" /.-", "'\" /.-"},
      {"", "x", "x"},
      {"", "X", "X"},
      {"", "\u2019\u201d", "\u2019\u201d"},  // typographic foot and inch marks
      // After a number: the unit words, in any case, with or without a blank.
      {"12", "n", "12"},
      {"12", "q", "12"},
      {"12", "in", "12in"},
      {"12", " ft", "12 ft"},
      {"12", " feet", "12 feet"},
      {"12", " FOOT", "12 FOOT"},
      {"12", " inches", "12 inches"},
      {"12 ft", " 6 In", "12 ft 6 In"},
      {"12", " fq", "12 f"},
      {"12", " inchs", "12 inch"},
      {"12 ft", "t", "12 ft"},
      {"12 ft", "x10 ft", "12 ftx10 ft"},
      // A unit word needs its number: not after the sides' "x", a mark or a point.
      {"12 x ", "ft", "12 x "},
      {"12'", "in", "12'"},
      {"1.", "ft", "1."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.holds) + " + " + c.typed);
    v->apply(edit::DrawBox{{300, 200}, 200 * 192, 0, 210 * 192, 10 * 192});
    ASSERT_TRUE(v->sizing);
    v->sizing->typed = c.holds;
    std::string_view rest = c.typed;
    while (!rest.empty()) {  // a character a frame, as a person types
      std::size_t n = 1;
      while (n < rest.size() && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) ++n;
      type(rest.substr(0, n));
      rest.remove_prefix(n);
    }
    ASSERT_TRUE(v->sizing);
    EXPECT_EQ(v->sizing->typed, c.keeps);
    EXPECT_TRUE(left.empty()) << "every key is the box's";
    feed_key(Key::Escape);
    frame();
  }
}

// A box drawn and waiting for its size: "n" and "q" typed first are dropped (and "n" doesn't
// pick the Box tool again behind the box), then "12 x 10" and Enter size it, with no sentence.
TEST_F(Typed, LettersOnAnEmptySizeBoxAreDroppedAndTheSizeTypedAfterIsTaken) {
  v->tool = Tool::Box;
  v->apply(edit::DrawBox{{300, 200}, 200 * 192, 0, 210 * 192, 10 * 192});
  ASSERT_TRUE(v->sizing);
  const std::string box = v->sizing->pending;
  v->message.reset();
  for (const char* ch : {"n", "q"}) type(ch);
  ASSERT_TRUE(v->sizing);
  EXPECT_EQ(v->sizing->typed, "");
  EXPECT_EQ(steps(), 1u);
  for (const char ch : std::string_view("12 x 10")) type(std::string(1, ch));
  EXPECT_EQ(v->sizing->typed, "12 x 10");
  feed_key(Key::Enter);
  frame();
  EXPECT_FALSE(v->sizing);
  EXPECT_FALSE(v->message) << v->message.value_or("");
  EXPECT_EQ(steps(), 1u) << "the size folds into the box's own step";
  EXPECT_EQ(wall_length(box, 0) + wall_length(box, 1), (12 + 10) * 192);
}

TEST_F(Typed, UpAndDownStepTheWallAnInch) {
  const struct {
    std::vector<Key> keys;
    std::size_t wall;
    std::int64_t by;
  } cases[] = {
      {{Key::Up}, 0, 16},
      {{Key::Down}, 1, -16},
      {{Key::Up, Key::Up, Key::Down, Key::Up}, 0, 32},
      {{Key::Left, Key::Right}, 0, 0},
  };
  for (const auto& c : cases) {
    type_wall("Dining", c.wall);
    const std::int64_t was = wall_length("Dining", c.wall);
    for (const Key k : c.keys) feed_key(k);
    frame();
    EXPECT_EQ(wall_length("Dining", c.wall), was + c.by) << c.keys.size();
    EXPECT_EQ(v->editing->wall, c.wall);
    while (!ed().undo_steps.empty()) ed().undo();
  }
}

TEST_F(Typed, ALengthRefusedSaysWhyOnTheMessageLine) {
  const std::string too_long = "Not done: a wall can't be over 1000'0.";
  const std::string no_room =
      "Not done: the room's walls would cross, or it would enclose nothing.";
  const struct {
    const char* typed;
    Key key;
    std::string says;
  } cases[] = {
      {"1000'1", Key::Enter, too_long}, {"99999'", Key::Enter, too_long},
      {"99999", Key::Tab, too_long},    {"0", Key::Enter, no_room},
      {"0'0", Key::Tab, no_room},
  };
  for (const auto& c : cases) {
    type_wall("Dining", 1);
    const std::int64_t was = wall_length("Dining", 1);
    v->editing->typed = c.typed;
    v->message = "old words";
    feed_key(c.key);
    frame();
    EXPECT_EQ(steps(), 0u) << c.typed;
    EXPECT_EQ(wall_length("Dining", 1), was) << c.typed;
    EXPECT_EQ(v->message, c.says) << c.typed;
    EXPECT_EQ(v->editing->wall, 1u) << c.typed << ": the wall stays typed";
  }
  // Stepped down to nothing by the arrows: said the same way.
  type_wall("Coat", 0);
  const std::int64_t coat = wall_length("Coat", 0);
  v->message.reset();
  for (std::int64_t i = 0; i < coat / 16; ++i) feed_key(Key::Down);
  frame();
  EXPECT_EQ(wall_length("Coat", 0), 16) << "an inch is as short as a wall steps";
  EXPECT_EQ(v->message, no_room);
}

// A length past 1000'0 in any entry on the plan is refused with a sentence, never silently.
TEST_F(Typed, EveryEntryRefusingALengthPastReachSaysWhy) {
  const auto made = ed().add_flight(
      {{200 * 192, 0}, {204 * 192, 0}, {204 * 192, 10 * 192}, {200 * 192, 10 * 192}}, 12,
      units::Length{160}, units::Length{112});
  ASSERT_TRUE(made);
  const std::string flight = *made;
  const struct {
    const char* entry;
    std::function<void(Typed&)> open;
  } cases[] = {
      {"the size box of a box drawn",
       [](Typed& t) {
         t.v->apply(edit::DrawBox{{300, 200}, 200 * 192, 0, 210 * 192, 10 * 192});
         t.v->sizing->typed = "99999' x 6";
       }},
      {"the size box of a box to draw",
       [](Typed& t) {
         t.v->sizing = Sizing{};
         t.v->sizing->typed = "8 x 99999'";
       }},
      {"a drawn door's width",
       [](Typed& t) {
         t.v->door_pick = DoorPick{"Living", "Living", 0, 0, true, false};
         t.v->door_from = false;
         t.v->door_typed = "99999'";
       }},
      {"a drawn door's distance from the corner",
       [](Typed& t) {
         t.v->door_pick = DoorPick{"Living", "Living", 0, 0, true, false};
         t.v->door_from = true;
         t.v->door_typed = "99999'";
       }},
      {"a flight's width",
       [&](Typed& t) {
         t.v->flight_field = FlightField{flight, "99999'", FlightFieldKind::Width};
       }},
      {"a flight's tread",
       [&](Typed& t) {
         t.v->flight_field = FlightField{flight, "99999'", FlightFieldKind::Tread};
       }},
      {"a flight's riser",
       [&](Typed& t) {
         t.v->flight_field = FlightField{flight, "99999'", FlightFieldKind::Riser};
       }},
      {"a flight's top riser",
       [&](Typed& t) {
         t.v->flight_field = FlightField{flight, "99999'", FlightFieldKind::TopRiser};
       }},
  };
  for (const auto& c : cases) {
    const std::size_t before = steps();
    c.open(*this);
    const std::size_t opened = steps();
    const job::Job was = ed().job;
    v->message = "old words";
    feed_key(Key::Enter);
    frame();
    EXPECT_TRUE(ed().job == was) << c.entry;
    EXPECT_EQ(steps(), opened) << c.entry;
    EXPECT_TRUE(v->message && *v->message != "old words" && !v->message->empty())
        << c.entry << ": " << v->message.value_or("(nothing)");
    v->sizing.reset();
    v->door_typed.reset();
    v->door_pick.reset();
    v->flight_field.reset();
    while (steps() > before) ed().undo();
    v->message.reset();
    frame();
  }
}

// Whatever is typed into an entry on the plan stays in it as typed: a letter or a minus sign is
// never dropped on the way to the reader, so a bad entry is refused with a sentence and kept for
// mending, and nothing is edited.
TEST_F(Typed, EveryEntryRefusesABadTextWithASentenceAndKeepsIt) {
  const std::string feet = " Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\".";
  const std::string negative = "A length can't be less than 0.";
  const auto made = ed().add_flight(
      {{200 * 192, 0}, {204 * 192, 0}, {204 * 192, 10 * 192}, {200 * 192, 10 * 192}}, 12,
      units::Length{160}, units::Length{112});
  ASSERT_TRUE(made);
  const std::string flight = *made;
  const std::size_t before = steps();
  const auto door = [](bool from) {
    return [from](Typed& t) {
      t.v->door_pick = DoorPick{"Living", "Living", 0, 0, true, false};
      t.v->door_from = from;
      t.v->door_typed = "";
    };
  };
  const auto stairs = [&](FlightFieldKind kind) {
    return [&flight, kind](Typed& t) { t.v->flight_field = FlightField{flight, "", kind}; };
  };
  const auto box_to_type = [](Typed& t) {
    t.v->camera.scale = 1.0f / 16;  // a point an inch
    t.v->tool = Tool::Box;
  };
  const auto box_drawn = [](Typed& t) {
    t.v->apply(edit::DrawBox{{300, 200}, 200 * 192, 0, 210 * 192, 10 * 192});
  };
  const std::function<std::string(Typed&)> wall_text = [](Typed& t) {
    return t.v->editing && t.v->editing->wall ? t.v->editing->typed : "(closed)";
  };
  const std::function<std::string(Typed&)> box_text = [](Typed& t) {
    return t.v->sizing ? t.v->sizing->typed : "(closed)";
  };
  const std::function<std::string(Typed&)> door_text = [](Typed& t) {
    return t.v->door_typed.value_or("(closed)");
  };
  const std::function<std::string(Typed&)> stairs_text = [](Typed& t) {
    return t.v->flight_field ? t.v->flight_field->typed : "(closed)";
  };
  const struct {
    const char* entry;
    std::function<void(Typed&)> open;
    std::function<std::string(Typed&)> text;
    const char* typed;
    std::string says;  // empty: read, and a half-foot by 5'0 box drawn
  } cases[] = {
      {"a wall", [](Typed& t) { t.type_wall("Dining", 1); }, wall_text, "12a",
       "Can't read \"12a\"." + feet},
      {"a wall", [](Typed& t) { t.type_wall("Dining", 1); }, wall_text, "-3", negative},
      {"the size box typed", box_to_type, box_text, "-5 x 5", negative},
      {"the size box typed", box_to_type, box_text, ".5 x 5", ""},
      {"the size box typed", box_to_type, box_text, "12 x 1 2 3", "Can't read \"1 2 3\"." + feet},
      {"the size box of a box drawn", box_drawn, box_text, ". x 12", "Can't read \".\"." + feet},
      {"the size box of a box drawn", box_drawn, box_text, "12 10",
       "12 10: type W x L, like 12'0 x 12'0"},
      {"the size box of a box drawn", box_drawn, box_text, "12 f x 10",
       "Can't read \"12 f\"." + feet},
      {"a door's width", door(false), door_text, "2b6", "Can't read \"2b6\"." + feet},
      {"a door's width", door(false), door_text, "-3", negative},
      {"a door's width", door(false), door_text, "0", "A door can't be 0 wide."},
      {"a door's distance", door(true), door_text, "x", "Can't read \"x\"." + feet},
      {"the steps", stairs(FlightFieldKind::Steps), stairs_text, "-3",
       "-3: type how many steps, like 13"},
      {"the steps", stairs(FlightFieldKind::Steps), stairs_text, "1e3",
       "1e3: type how many steps, like 13"},
      {"the stairs' width", stairs(FlightFieldKind::Width), stairs_text, "3 wide",
       "Can't read \"3 wide\"." + feet},
      {"the stairs' tread", stairs(FlightFieldKind::Tread), stairs_text, "-10", negative},
  };
  for (const auto& c : cases) {
    c.open(*this);
    const std::size_t opened = steps();
    const job::Job was = ed().job;
    v->message = "old words";
    // A character a frame, as a person types.
    for (const char ch : std::string_view(c.typed)) type(std::string(1, ch));
    feed_key(Key::Enter);
    frame();
    const std::string what = std::string(c.entry) + " given " + c.typed;
    if (c.says.empty()) {
      EXPECT_EQ(box_text(*this), "(closed)") << what << ": " << v->message.value_or("");
      ASSERT_EQ(v->selection.ids().size(), 1u) << what;
      const std::string box = v->selection.ids().front();
      EXPECT_EQ(wall_length(box, 0), 96) << what;
      EXPECT_EQ(wall_length(box, 1), 5 * 192) << what;
    } else {
      EXPECT_EQ(v->message, c.says) << what;
      EXPECT_EQ(c.text(*this), c.typed) << what << ": the entry stays open with what was typed";
      EXPECT_TRUE(ed().job == was) << what;
      EXPECT_EQ(steps(), opened) << what;
    }
    v->editing.reset();
    v->sizing.reset();
    v->door_typed.reset();
    v->door_pick.reset();
    v->flight_field.reset();
    v->selection.clear();
    v->tool = Tool::Select;
    while (steps() > before) ed().undo();
    frame();
  }
}

TEST_F(Typed, TabWrapsBothWaysAndStartsTyping) {
  pick("Dining");
  ASSERT_TRUE(v->editing);
  EXPECT_FALSE(v->editing->wall);
  // From no wall: Tab starts at wall 0, Shift+Tab at the last; the frame isn't a typed one.
  feed_key(Key::Tab, ui::shift);
  frame();
  EXPECT_EQ(v->editing->wall, 3u);
  EXPECT_FALSE(v->typed);
  const struct {
    std::size_t from;
    bool shift;
    std::size_t to;
  } cases[] = {{3, false, 0}, {0, true, 3}, {1, false, 2}, {2, true, 1}};
  for (const auto& c : cases) {
    v->editing->wall = c.from;
    feed_key(Key::Tab, c.shift ? ui::shift : Mods{});
    frame();
    EXPECT_EQ(v->editing->wall, c.to) << c.from << c.shift;
    EXPECT_TRUE(v->typed);
  }
  // A length that doesn't read stays with its wall and says why.
  v->editing->wall = 1;
  v->editing->typed = "4'5'6";
  feed_key(Key::Tab);
  frame();
  EXPECT_EQ(v->editing->wall, 1u);
  EXPECT_TRUE(v->message);
  EXPECT_EQ(steps(), 0u);
  // A length that does is put before the next wall comes.
  v->editing->typed = "9";
  feed_key(Key::Tab);
  frame();
  EXPECT_EQ(v->editing->wall, 2u);
  EXPECT_EQ(wall_length("Dining", 1), 9 * 192);
  EXPECT_EQ(steps(), 1u);
}

TEST_F(Typed, AFourteenTypedIsOneStepThatUndoTakesBack) {
  type_wall("Dining", 0);
  const std::vector<plan::View> was = corners("Dining");
  keys({Key::D1, Key::D4, Key::Enter});
  frame();
  EXPECT_EQ(wall_length("Dining", 0), 14 * 192);
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(v->editing->wall, 0u) << "the same wall stays typed";
  EXPECT_EQ(v->editing->typed, "");
  // Ctrl+Z passes the typed wall by and reaches the shortcuts.
  feed_key(Key::Z, ui::ctrl);
  frame();
  EXPECT_EQ(corners("Dining"), was);
  EXPECT_EQ(steps(), 0u);
}

TEST_F(Typed, DeleteOnATypedWallTakesNothingWhileALengthIsTyped) {
  type_wall("Dining", 0);
  v->editing->typed = "12";
  feed_key(Key::Delete);
  frame();
  EXPECT_EQ(steps(), 0u);
  EXPECT_EQ(v->editing->typed, "12");
  EXPECT_FALSE(corners("Dining").empty());
  // With nothing typed: a room's own wall isn't taken out.
  v->editing->typed.clear();
  feed_key(Key::Delete);
  frame();
  EXPECT_EQ(steps(), 0u);
  EXPECT_EQ(v->message,
            "This wall is the room's own: it can't be deleted. Delete point takes out a corner.");
  EXPECT_FALSE(corners("Dining").empty());
}

TEST_F(Typed, ARefusedDoorKeepsItsTextAndADoneOneCloses) {
  v->door_pick = DoorPick{"Living", "Living", 0, 0, true, false};
  const struct {
    bool from;
    const char* typed;
    bool open;  // the entry stays open with its text, and a sentence says why
    std::size_t steps;
  } cases[] = {
      {false, "40", true, 0},     // a door wider than its wall
      {false, "4'5'6", true, 0},  // no length
      {false, "  ", false, 0},    // blank: closes without a word
      {false, "2'6", false, 1},  {true, "5", false, 1},
  };
  for (const auto& c : cases) {
    v->door_from = c.from;
    v->door_typed = c.typed;
    v->message = "old words";
    const std::size_t before = steps();
    feed_key(Key::Enter);
    frame();
    EXPECT_EQ(v->door_typed.has_value(), c.open) << c.typed;
    EXPECT_EQ(steps(), before + c.steps) << c.typed;
    if (c.open) {
      EXPECT_EQ(*v->door_typed, c.typed);
      EXPECT_NE(v->message, "old words") << c.typed;
      EXPECT_TRUE(v->message) << c.typed;
    }
  }
  v->door_typed.reset();
}

TEST_F(Typed, ADigitOpensTheSizeBoxOfTheBoxToolAndEnterDrawsTheBox) {
  v->camera.scale = 1.0f / 16;  // a point an inch
  v->tool = Tool::Box;
  keys({Key::X});
  frame();
  EXPECT_FALSE(v->sizing) << "a letter opens nothing";
  v->tool = Tool::Select;
  keys({Key::D8});
  frame();
  EXPECT_FALSE(v->sizing) << "only with the Box tool";
  v->tool = Tool::Box;
  keys({Key::D8, Key::Space, Key::X, Key::Space, Key::D6});
  frame();
  ASSERT_TRUE(v->sizing);
  EXPECT_EQ(v->sizing->typed, "8 x 6") << "the digit that opened it is its first";
  EXPECT_EQ(v->sizing->pending, "");
  ASSERT_TRUE(v->pane_rect);
  EXPECT_EQ(v->sizing->at, (ui::Vec{v->pane_rect->min.x + v->pane_rect->size.x / 2 - 120,
                                    v->pane_rect->min.y + v->pane_rect->size.y / 2 - 30}));
  feed_key(Key::Enter);
  frame();
  EXPECT_FALSE(v->sizing);
  EXPECT_EQ(steps(), 1u);
  ASSERT_EQ(v->selection.ids().size(), 1u);
  const std::string box = v->selection.ids().front();
  EXPECT_EQ(wall_length(box, 0) + wall_length(box, 1), 14 * 192);
  EXPECT_EQ(v->tool, Tool::Select);
  // Escape in a box opened by typing draws nothing and clears the message line.
  v->tool = Tool::Box;
  v->message = "old words";
  keys({Key::D5, Key::Escape});
  frame();
  EXPECT_FALSE(v->sizing);
  EXPECT_FALSE(v->message);
  EXPECT_EQ(steps(), 1u);
}

TEST_F(Typed, AStairsValueIsReadByItsKind) {
  const auto made = ed().add_flight(
      {{200 * 192, 0}, {204 * 192, 0}, {204 * 192, 10 * 192}, {200 * 192, 10 * 192}}, 12,
      units::Length{160}, units::Length{112});
  ASSERT_TRUE(made) << static_cast<int>(made.error());
  const std::string id = *made;
  const struct {
    FlightFieldKind kind;
    const char* typed;
    bool open;  // stays open, with a sentence
    std::function<bool(const job::DrawnFlight&)> took;
  } cases[] = {
      {FlightFieldKind::Tread, "10", false,
       [](const job::DrawnFlight& f) { return f.lengths()->tread.v == 160; }},
      {FlightFieldKind::Tread, "11", false,
       [](const job::DrawnFlight& f) { return f.lengths()->tread.v == 176; }},
      {FlightFieldKind::Steps, "13", false,
       [](const job::DrawnFlight& f) { return f.steps == 13; }},
      {FlightFieldKind::TopRiser, "8", false,
       [](const job::DrawnFlight& f) { return f.riser_height()->v == 128; }},
      {FlightFieldKind::Steps, "100", true,
       [](const job::DrawnFlight& f) { return f.steps == 13; }},
      {FlightFieldKind::Steps, "99999999999", true,
       [](const job::DrawnFlight& f) { return f.steps == 13; }},
  };
  for (const auto& c : cases) {
    v->flight_field = FlightField{id, c.typed, c.kind};
    v->message.reset();
    feed_key(Key::Enter);
    frame();
    EXPECT_EQ(v->flight_field.has_value(), c.open) << c.typed;
    EXPECT_EQ(v->message.has_value(), c.open) << c.typed;
    const auto flight = ed().flight_of(id);
    ASSERT_TRUE(flight);
    EXPECT_TRUE(c.took(*flight)) << c.typed;
  }
  EXPECT_EQ(v->message, "99999999999: type how many steps, like 13");
  v->flight_field.reset();
}

TEST_F(Typed, AStairsNameKeepsEveryCharacterButControlOnes) {
  const auto made = ed().add_flight(
      {{200 * 192, 0}, {204 * 192, 0}, {204 * 192, 10 * 192}, {200 * 192, 10 * 192}}, 12,
      units::Length{160}, units::Length{112});
  ASSERT_TRUE(made);
  v->flight_field = FlightField{*made, "", FlightFieldKind::Name};
  feed_text("Back\x7f stairs\xc2\x85 \xc3\xa9");  // DEL and NEL are control characters
  frame();
  ASSERT_TRUE(v->flight_field);
  EXPECT_EQ(v->flight_field->typed, "Back stairs \xc3\xa9");
  feed_key(Key::Backspace);
  feed_key(Key::Enter);
  frame();
  EXPECT_FALSE(v->flight_field);
  EXPECT_EQ(ed().room_word(*made), "Back stairs");
}

TEST_F(Typed, TheSizeBoxClosesSilentlyWhenTheJobChangesUnderIt) {
  v->apply(edit::DrawBox{{300, 200}, 200 * 192, 0, 210 * 192, 10 * 192});
  ASSERT_TRUE(v->sizing);
  const std::string box = v->sizing->pending;
  v->sizing->typed = "8 x 6";
  v->message = "old words";
  ed().set_locked_all({"Dining"}, true);  // another change
  ASSERT_EQ(steps(), 2u);
  ed().note.reset();
  frame();
  EXPECT_FALSE(v->sizing);
  EXPECT_EQ(v->message, "old words");
  EXPECT_EQ(wall_length(box, 0), 10 * 192) << "the box keeps its drawn size";

  // Enter after an undo sizes nothing either.
  v->apply(edit::DrawBox{{300, 200}, 220 * 192, 0, 230 * 192, 10 * 192});
  ASSERT_TRUE(v->sizing);
  v->sizing->typed = "8 x 6";
  ed().undo();
  v->size_done();
  EXPECT_FALSE(v->sizing);
  EXPECT_EQ(ed().redo_steps.size(), 1u);
}

TEST_F(Typed, SizeDoneReadsTheTypedSize) {
  const struct {
    const char* typed;
    bool open;           // the box stays open for a fix, with the reason on the message line
    std::int64_t round;  // half the pending box's perimeter afterwards
  } cases[] = {
      {"2'6 x 4", false, 78 * 16},
      {"   ", false, 20 * 192},
      {"8 by 6", true, 20 * 192},
  };
  for (const auto& c : cases) {
    v->apply(edit::DrawBox{{300, 200}, 200 * 192, 0, 210 * 192, 10 * 192});
    ASSERT_TRUE(v->sizing);
    const std::string box = v->sizing->pending;
    v->sizing->typed = c.typed;
    v->message.reset();
    v->size_done();
    EXPECT_EQ(v->sizing.has_value(), c.open) << c.typed;
    EXPECT_EQ(v->message.has_value(), c.open) << c.typed;
    EXPECT_EQ(wall_length(box, 0) + wall_length(box, 1), c.round) << c.typed;
    v->sizing.reset();
    while (!ed().undo_steps.empty()) ed().undo();
  }
}

TEST_F(Typed, CutHoleActsOnceADoubleClickAndCutsOnTheNextClick) {
  pick("Dining");
  EXPECT_EQ(v->hole_now(), HoleNow(hole::Ready{}));
  v->hole_act_in(w, true);
  EXPECT_EQ(steps(), 1u);
  ASSERT_EQ(v->selection.ids().size(), 1u);
  const std::string box = v->selection.ids().front();
  EXPECT_EQ(v->hole_now(), HoleNow(hole::Cut{box}));
  ASSERT_TRUE(v->sizing);
  EXPECT_EQ(v->sizing->pending, box);
  EXPECT_EQ(v->message,
            "Type the hole's size, like 2'6 x 4', and Enter. Drag it where it goes, "
            "then click Cut hole again.");
  EXPECT_EQ(wall_length(box, 0), 576);
  // The second click of the double click.
  frame(0.4f);
  v->hole_act_in(w, true);
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(v->hole_now(), HoleNow(hole::Cut{box}));
  // A click after the second is out cuts it.
  frame(0.7f);
  v->hole_act_in(w, true);
  EXPECT_EQ(steps(), 2u);
  EXPECT_EQ(v->message, "Hole cut.");
  ASSERT_EQ(v->selection.ids().size(), 1u);
  EXPECT_NE(v->selection.ids().front(), box);
}

TEST_F(Typed, CutHoleFromTheMenusOfAFoldedRibbonSaysWhereTheCommandIs) {
  const std::string plain =
      "Type the hole's size, like 2'6 x 4', and Enter. Drag it where it goes, then click Cut "
      "hole again.";
  const std::string menu =
      "Type the hole's size, like 2'6 x 4', and Enter. Drag it where it goes, then click Cut "
      "hole again (in the Edit menu, at the top).";
  const struct {
    bool from_properties;
    std::optional<bool> folded;
    const std::string& said;
  } cases[] = {
      {false, true, menu},
      {true, true, plain},
      {false, false, plain},
  };
  for (const auto& c : cases) {
    v->ribbon_folded = c.folded;
    pick("Dining");
    v->hole_act_in(w, c.from_properties);
    EXPECT_EQ(v->message, c.said) << c.from_properties;
    ed().undo();
    v->last_hole_click.reset();
  }
}

TEST_F(Typed, CutHoleSaysWhyItCantRun) {
  const struct {
    std::vector<std::string> picked;
    bool quote;
    const char* why;
  } cases[] = {
      {{}, false, "Pick the room the hole goes in first."},
      {{"Dining", "Den"}, false, "Pick one room, the one the hole goes in, first."},
      {{"Dining"}, true, "Go to the Plan first: this works on the plan."},
  };
  for (const auto& c : cases) {
    v->selection.set(c.picked);
    v->view.screen = c.quote ? window::JobView::Quote : window::JobView::Plan;
    EXPECT_EQ(v->hole_now(), HoleNow(hole::Off{c.why}));
    v->hole_act_in(w, false);
    EXPECT_EQ(steps(), 0u);
  }
  v->view.screen = window::JobView::Plan;
  v->editor.reset();
  EXPECT_EQ(v->hole_now(), HoleNow(hole::Off{"This job's file didn't open. Go back to Jobs."}));
}

TEST_F(Typed, DeletePointTakesTheWallsOwnCornerOrTheNextAndKeepsAWallTyped) {
  // Den has six corners; a corner taken leaves five walls.
  const struct {
    bool moves_end;
    std::size_t wall;
    std::size_t corner;  // the corner taken away
    std::size_t now;     // the typed wall afterwards: (6 + corner - 2) mod 5
  } cases[] = {{true, 2, 2, 1}, {false, 2, 3, 2}, {true, 4, 4, 3}, {false, 0, 1, 0}};
  for (const auto& c : cases) {
    type_wall("Den", c.wall);
    v->editing->moves_end = c.moves_end;
    std::vector<plan::View> want = corners("Den");
    ASSERT_EQ(want.size(), 6u);
    want.erase(want.begin() + static_cast<std::ptrdiff_t>(c.corner));
    v->ask(RoomAsk::DeletePoint);
    EXPECT_EQ(corners("Den"), want) << c.moves_end << c.wall;
    EXPECT_EQ(v->editing->wall, c.now) << c.moves_end << c.wall;
    EXPECT_EQ(steps(), 1u);
    ed().undo();
  }
}

TEST_F(Typed, TheWallRequestsStepFlipAndStop) {
  type_wall("Dining", 0);
  v->editing->typed = "12";
  v->ask(RoomAsk::PreviousWall);
  EXPECT_EQ(v->editing->wall, 3u);
  EXPECT_EQ(v->editing->typed, "");
  v->ask(RoomAsk::NextWall);
  EXPECT_EQ(v->editing->wall, 0u);
  v->ask(RoomAsk::FlipEnd);
  EXPECT_FALSE(v->editing->moves_end);
  v->ask(RoomAsk::Merge);  // the Properties panel's own
  v->ask(RoomAsk::CutOut);
  EXPECT_EQ(steps(), 0u);
  v->ask(RoomAsk::NoWall);
  EXPECT_FALSE(v->editing->wall);
  v->ask(RoomAsk::NextWall);  // needs a wall
  EXPECT_FALSE(v->editing->wall);
  v->ask(RoomAsk::Split);
  EXPECT_EQ(v->tool, Tool::Split);
  v->ask(RoomAsk::EndSplit);
  EXPECT_EQ(v->tool, Tool::Select);
}

TEST_F(Typed, CarpetOffForTheJobLeavesTheSeamsView) {
  v->carpet_ask({CarpetAsk::Job{true}});
  v->view.plan = window::PlanView::Seams;
  v->carpet_ask({CarpetAsk::Job{true}});
  EXPECT_TRUE(v->seams_view());
  v->carpet_ask({CarpetAsk::Job{false}});
  EXPECT_FALSE(v->seams_view());
  const std::size_t before = steps();
  v->carpet_ask({CarpetAsk::Room{"Dining", false}});
  EXPECT_EQ(steps(), before + 1);
  v->carpet_ask(CarpetAsk{});
  EXPECT_EQ(steps(), before + 1);
}

// Ctrl+A empties the open entry, as a text box's whole text selected and typed over, and is the
// entry's own: it never picks every room behind it, which would close the typed wall.
TEST_F(Typed, CtrlAEmptiesEveryEntryAndWhatFollowsIsItsText) {
  const struct {
    const char* entry;
    std::function<void(Typed&)> open;
    std::function<std::string(Typed&)> text;
  } cases[] = {
      {"typed wall", [](Typed& t) { t.type_wall("Dining", 0); },
       [](Typed& t) {
         return t.v->editing && t.v->editing->wall ? t.v->editing->typed : "(closed)";
       }},
      {"size box", [](Typed& t) { t.v->sizing = Sizing{}; },
       [](Typed& t) { return t.v->sizing ? t.v->sizing->typed : "(closed)"; }},
      {"door",
       [](Typed& t) {
         t.v->door_pick = DoorPick{"Living", "Living", 0, 0, true, false};
         t.v->door_typed = "";
       },
       [](Typed& t) { return t.v->door_typed.value_or("(closed)"); }},
      {"stairs",
       [](Typed& t) {
         t.v->flight_field = FlightField{"S1", "", FlightFieldKind::Tread};
       },
       [](Typed& t) { return t.v->flight_field ? t.v->flight_field->typed : "(closed)"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    c.open(*this);
    const std::vector<std::string> picked = v->selection.ids();
    for (const char ch : std::string_view("abc")) type(std::string(1, ch));
    feed_key(Key::A, ui::ctrl);
    frame();
    EXPECT_EQ(c.text(*this), "");
    for (const char ch : std::string_view("12'")) type(std::string(1, ch));
    EXPECT_EQ(c.text(*this), "12'");
    EXPECT_EQ(v->selection.ids(), picked) << "Ctrl+A picked nothing";
    // In one frame: what came before Ctrl+A goes, what came after stays.
    feed_text("9");
    feed_key(Key::A, ui::ctrl);
    feed_text("3");
    frame();
    EXPECT_EQ(c.text(*this), "3");
    v->editing.reset();
    v->sizing.reset();
    v->door_typed.reset();
    v->flight_field.reset();
    v->door_pick.reset();
    v->selection.clear();
    frame();
  }
}

// Once a length is begun, F and P are its text and the reader takes the unit words: "12 ft" is
// twelve feet, never a flip of the wall's end and a "12 t" refused. On an empty entry they are
// still the flip and the added corner.
TEST_F(Typed, LettersAfterALengthIsBegunAreItsTextAndTheUnitWordsRead) {
  const struct {
    const char* typed;
    std::int64_t length;
  } cases[] = {
      {"12 ft", 12 * 192},           {"12 feet", 12 * 192}, {"96 in", 8 * 192},
      {"10 ft 6 in", 10 * 192 + 96}, {"9 FT", 9 * 192},     {"8 foot", 8 * 192},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    type_wall("Dining", 0);
    const bool moves_end = v->editing->moves_end;
    const std::size_t n = corners("Dining").size();
    v->message.reset();
    for (const char ch : std::string_view(c.typed)) type(std::string(1, ch));
    EXPECT_EQ(v->editing->typed, c.typed);
    feed_key(Key::Enter);
    frame();
    EXPECT_EQ(v->message, std::nullopt);
    EXPECT_EQ(wall_length("Dining", 0), c.length);
    EXPECT_EQ(v->editing->moves_end, moves_end) << "the wall's end never flipped";
    EXPECT_EQ(corners("Dining").size(), n) << "no corner added";
    while (steps() > 0) ed().undo();
    v->selection.clear();
    frame();
  }
  type_wall("Dining", 0);
  const bool moves_end = v->editing->moves_end;
  const std::size_t n = corners("Dining").size();
  type("f");
  EXPECT_NE(v->editing->moves_end, moves_end) << "F on an empty entry flips the end";
  EXPECT_EQ(v->editing->typed, "");
  type("p");
  EXPECT_EQ(corners("Dining").size(), n + 1) << "P on an empty entry adds a corner";
}

}  // namespace
}  // namespace grimsell
