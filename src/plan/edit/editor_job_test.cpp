// The editor's job-wide commands and the job screen's carpet layout steps: what each records,
// under which name, and what it leaves alone; refusals that change nothing.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "solve/solve.hpp"

namespace plan {
namespace {

using testing::open;
using testing::sample;

// This sample has drawn rooms but no origins, marks, measured rooms or reader proposals, so its
// photo can still turn. It also starts with no layout and no settings, and the tests below count
// on that when they expect those records to be absent.
const char* const kEditorJobMainFloor = "2026-10-02_main-floor";
// This sample has been measured: its photo no longer turns, it has a measured door to move, and
// its rooms stop solving once the walls are 0 thick.
const char* const kEditorJobWholeHouse = "2026-06-22_whole-house";

// Whether the editor is exactly as it was: job, steps, plan, revision and note.
void expect_untouched(const Editor& e, const Editor& was) {
  EXPECT_EQ(e.job, was.job);
  // The two step lists are compared by length alone, so a step renamed in place would pass here.
  EXPECT_EQ(e.undo_steps.size(), was.undo_steps.size());
  EXPECT_EQ(e.redo_steps.size(), was.redo_steps.size());
  // The revision catches what the job cannot show: a rebuild raises it even where the job stays
  // equal, as set_shop does further down.
  EXPECT_EQ(e.revision, was.revision);
  EXPECT_EQ(e.note, was.note);
  EXPECT_EQ(e.plan, was.plan);
}

TEST(JobCommands, CarpetSwitchesNeverStoreOnAndDropEmptyRecords) {
  Editor e = open(sample(kEditorJobMainFloor));
  // On is stored as an absent value, so switching carpet on in a job without a layout changes
  // nothing and the command returns false.
  EXPECT_FALSE(e.set_carpet(true));
  EXPECT_FALSE(e.job.layout.has_value());
  EXPECT_TRUE(e.set_carpet(false));
  EXPECT_EQ(e.undo_steps.back().name, "carpet off");
  ASSERT_TRUE(e.job.layout.has_value());
  // The whole layout is compared with one that has just this field set, so any other field the
  // command wrote would fail the test.
  job::Layout off;
  off.carpet = false;
  EXPECT_EQ(*e.job.layout, off);
  EXPECT_TRUE(e.set_carpet(true));
  EXPECT_EQ(e.undo_steps.back().name, "carpet on");
  EXPECT_FALSE(e.job.layout.has_value());

  // Rooms are addressed by id, while step names use the room's own words: id "Coat" gives "Coat
  // closet" in the names below.
  EXPECT_FALSE(e.set_room_carpet("Coat", true));
  EXPECT_TRUE(e.set_room_carpet("Coat", false));
  EXPECT_EQ(e.undo_steps.back().name, "carpet off in Coat closet");
  ASSERT_TRUE(e.job.layout.has_value());
  ASSERT_EQ(e.job.layout->rooms.size(), 1u);
  job::RoomLayout entry = job::RoomLayout::make("Coat");
  entry.carpet = false;
  EXPECT_EQ(e.job.layout->rooms[0], entry);
  EXPECT_TRUE(e.set_room_carpet("Coat", true));
  EXPECT_EQ(e.undo_steps.back().name, "carpet on in Coat closet");
  // Switching back on empties the room's entry, and the empty entry and then the empty layout go
  // with it, leaving the job as it began.
  EXPECT_FALSE(e.job.layout.has_value());
}

TEST(JobCommands, NumbersShownAndThePhotoTurn) {
  Editor e = open(sample(kEditorJobMainFloor));
  // Running numbers are the unset state, so asking for them first is no change. Wall lengths are
  // the one choice that is stored.
  EXPECT_FALSE(e.set_numbers(false));
  EXPECT_TRUE(e.set_numbers(true));
  EXPECT_EQ(e.undo_steps.back().name, "show wall lengths");
  EXPECT_EQ(e.job.numbers, job::Numbers::walls);
  EXPECT_TRUE(e.set_numbers(false));
  EXPECT_EQ(e.undo_steps.back().name, "show running numbers");
  EXPECT_FALSE(e.job.numbers.has_value());

  ASSERT_TRUE(e.can_turn_photo());
  const std::size_t steps = e.undo_steps.size();
  // Each turn adds 1 modulo 4, so the quarters run 1, 2, 3, 0. The job ends where it started, yet
  // each turn is an undo step of its own, hence four more steps.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(e.turn_photo(), std::nullopt);
  EXPECT_EQ(e.job.turn.quarters, 0);
  ASSERT_EQ(e.undo_steps.size(), steps + 4);
  EXPECT_EQ(e.undo_steps.back().name, "turn the photo");
}

// Each case adds one thing to a job that can still turn, so a wrong answer points at that one
// condition in can_turn_photo. Flights and an empty reader record do not block the turn.
TEST(JobCommands, ThePhotoStopsTurningOnceMeasuringBegins) {
  struct Case {
    const char* what;
    std::function<void(job::Job&)> edit;
    bool turns;
  };
  const std::vector<Case> cases = {
      {"a section with only a flight",
       [](job::Job& j) { j.sections.emplace_back().flights.emplace(1); }, true},
      {"reader notes without proposals", [](job::Job& j) { j.reader.emplace(); }, true},
      {"an origin", [](job::Job& j) { j.sections.emplace_back().origins.emplace_back(); }, false},
      {"a mark", [](job::Job& j) { j.sections.emplace_back().marks.emplace_back(); }, false},
      {"a room", [](job::Job& j) { j.sections.emplace_back().rooms.emplace_back(); }, false},
      {"a proposal", [](job::Job& j) { j.reader.emplace().proposals.emplace_back(); }, false},
  };
  for (const Case& c : cases) {
    job::Job j = sample(kEditorJobMainFloor);
    c.edit(j);
    Editor e = Editor::with_shop(j, {}, {});
    // This copy is taken before the command runs, so a refused turn can be compared with the
    // complete earlier state.
    const Editor was = e;
    EXPECT_EQ(e.can_turn_photo(), c.turns) << c.what;
    if (c.turns) {
      EXPECT_EQ(e.turn_photo(), std::nullopt) << c.what;
      EXPECT_EQ(e.job.turn.quarters, 1) << c.what;
    } else {
      EXPECT_EQ(e.turn_photo(), Refused::MeasuredRoom) << c.what;
      expect_untouched(e, was);
    }
  }
  Editor measured = open(sample(kEditorJobWholeHouse));
  EXPECT_EQ(measured.turn_photo(), Refused::MeasuredRoom);
}

TEST(JobCommands, ASettingEqualToTheShopsIsNotStored) {
  using job::settings::Key;
  using job::settings::Value;
  // Lengths count sixteenths of an inch: 96 is 6 inches, and the built-in door width of 576 is
  // 3'0.
  job::settings::Settings shop;
  shop.wall = units::Length{96};
  Editor e = open(sample(kEditorJobMainFloor), shop);
  EXPECT_EQ(e.shop_value(Key::wall), Value::length(units::Length{96}));
  EXPECT_EQ(e.shop_value(Key::door), Value::length(units::Length{576}));  // built in

  EXPECT_EQ(e.set_setting(Key::wall, Value::length(units::Length{80})), true);
  EXPECT_EQ(e.undo_steps.back().name, "wall thickness");
  EXPECT_EQ(e.plan.wall.v, 80);
  // The same value again leaves the job equal, so the command succeeds but reports false. An error
  // would mean a refusal instead.
  EXPECT_EQ(e.set_setting(Key::wall, Value::length(units::Length{80})), false);
  EXPECT_EQ(e.set_setting(Key::seam_pay_tenths, Value::tenths(70)), true);
  EXPECT_EQ(e.undo_steps.back().name, "extra seams must save");
  // The shop's value unsets the key; the built-in default does too where the shop sets none.
  EXPECT_EQ(e.set_setting(Key::wall, Value::length(units::Length{96})), true);
  // Reading through settings works here because the seam value of 70 is still stored and keeps the
  // record alive.
  EXPECT_FALSE(e.job.settings->wall.has_value());
  // 60 tenths is the built-in value and this shop sets none, so the last stored key is unset and
  // the empty settings record is dropped.
  EXPECT_EQ(e.set_setting(Key::seam_pay_tenths, Value::tenths(60)), true);
  EXPECT_FALSE(e.job.settings.has_value());
  // Unsetting with no value, and a value of the wrong kind, both leave the key unset.
  EXPECT_EQ(e.set_setting(Key::door, std::nullopt), false);
  // A value of another kind skips the range check and then unsets the key. The door was not set,
  // so nothing changes and the result is false rather than an error.
  EXPECT_EQ(e.set_setting(Key::door, Value::flag(true)), false);
  // Later shop changes now reach the job.
  shop.wall = units::Length{48};
  // The job no longer stores a wall of its own, so the shop's 48 (3 inches) reaches the plan
  // through the rebuild in set_shop.
  EXPECT_EQ(e.set_shop(shop), std::nullopt);
  EXPECT_EQ(e.plan.wall.v, 48);
}

// A value of a key's kind outside its range is refused with the settings pane's words and
// changes nothing: above all a negative length, which the job file's reader refuses. Every value
// in range that the command takes leaves a job that reads back from its file equal.
TEST(JobCommands, ASettingOutsideItsRangeIsRefusedAndEveryStoredOneReadsBack) {
  using job::settings::Key;
  using job::settings::Value;
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  // A failed ASSERT leaves just this lambda, so the loop goes on to the remaining keys. The key's
  // name in each message tells which one failed.
  const auto reads_back = [](const Editor& e, const char* what) {
    const auto text = e.job.to_json();
    ASSERT_TRUE(text.has_value()) << what;
    const auto back = job::Job::from_json(*text);
    ASSERT_TRUE(back.has_value()) << what << ": " << back.error().words();
    EXPECT_EQ(*back, e.job) << what;
  };
  // One editor serves the whole loop, so accepted values pile up: each key is tried with the last
  // values of the earlier keys still in force, and the job read back carries them too.
  Editor e = open(sample(kEditorJobMainFloor));
  for (const Key key : Key::all()) {
    const std::string name(key.name());
    std::vector<Value> refused, taken;
    switch (key.kind()) {
    // Both ends of the range are read without a check, so a length key must have a lowest and a
    // highest value.
    case Value::Kind::Length: {
      const std::int64_t low = std::get<units::Length>(key.lowest()->v).v;
      const std::int64_t high = std::get<units::Length>(key.highest()->v).v;
      // The candidates are filtered against the key's own range, so one that a key accepts is not
      // expected to fail. For the wall, 0 to 384, all six stay: -1 twice, -65, 385 and the two
      // 64-bit extremes.
      for (const std::int64_t v :
           {low - 1, std::int64_t{-1}, std::int64_t{-65}, high + 1, least, most})
        if (v < low || v > high) refused.push_back(Value::length(units::Length{v}));
      taken = {Value::length(units::Length{low}), Value::length(units::Length{high})};
      break;
    }
    case Value::Kind::Count:
      // The count runs from 1 to 99. The refused values are the neighbours on each side and the
      // largest 32-bit number, which would show up a narrowing before the check.
      refused = {Value::count(0), Value::count(100), Value::count(4294967295u)};
      taken = {Value::count(1), Value::count(99)};
      break;
    case Value::Kind::Tenths:
      // 500 tenths is 50.0%, the top of the range, so 501 is the first value past it; 65535 is the
      // largest 16-bit number.
      refused = {Value::tenths(501), Value::tenths(65535)};
      taken = {Value::tenths(0), Value::tenths(500)};
      break;
    // Flags and units have no range, so their refused list stays empty and the first loop below
    // does nothing for them.
    case Value::Kind::Flag: taken = {Value::flag(false), Value::flag(true)}; break;
    case Value::Kind::Unit:
      taken = {Value::unit(job::settings::ThicknessUnit::mm),
               Value::unit(job::settings::ThicknessUnit::inches)};
      break;
    }
    for (const Value& v : refused) {
      const Editor was = e;
      const auto got = e.set_setting(key, v);
      ASSERT_FALSE(got.has_value()) << name << " " << v.words();
      // set_setting returns the solver's complaints through the same error string, so this phrase
      // from the range message shows which check refused the value.
      EXPECT_TRUE(got.error().find(" takes ") != std::string::npos) << got.error();
      expect_untouched(e, was);
    }
    for (const Value& v : taken) {
      // Success is all that is asked, not true: a value equal to the one already in force is
      // accepted and returns false.
      EXPECT_TRUE(e.set_setting(key, v).has_value()) << name << " " << v.words();
      reads_back(e, name.c_str());
    }
  }
  // The pane's words, from the key's label and range.
  const struct {
    Key key;
    Value value;
    const char* words;
  } said[] = {
      {Key::wall, Value::length(units::Length{-65}), "Wall thickness takes 0'0 to 2'0."},
      {Key::step_cut, Value::length(units::Length{-16}), "Least cut per step takes 0'0 to 4'0."},
      {Key::door, Value::length(units::Length{191}), "Door width, none typed takes 1'0 to 16'0."},
      {Key::stair_steps, Value::count(100), "New stairs: steps takes 1 to 99."},
      {Key::seam_pay_tenths, Value::tenths(501),
       "Extra seams must save takes 0% to 50.0%, in tenths of a percent (6.5)."},
  };
  // The values sit close to the limits: 191 is one sixteenth under 1'0, and 501 tenths is 50.1%.
  // The step label gets a capital first letter and otherwise stays as it is, colon or comma
  // included.
  for (const auto& c : said) {
    const auto got = e.set_setting(c.key, c.value);
    ASSERT_FALSE(got.has_value()) << c.words;
    EXPECT_EQ(got.error(), c.words);
  }
}

TEST(JobCommands, ASettingTheRoomsDontSolveWithIsRefused) {
  using job::settings::Key;
  using job::settings::Value;
  Editor e = open(sample(kEditorJobWholeHouse));
  const Editor was = e;
  // With no walls, a carpet edge measured past a wall falls inside the room.
  const auto bad = Value::length(units::Length{0});
  // The same setting is put on a copy of the job first, to get the solver's words without going
  // through the command under test.
  job::Job trial = e.job;
  trial.settings.emplace().wall = units::Length{0};
  // A wall of 0 lies inside the key's range, so the refusal has to come from solving. This also
  // guards the dereference of the solver's words below.
  ASSERT_TRUE(e.solve_problem(trial).has_value()) << "walls of 0 should break the rooms";
  const auto got = e.set_setting(Key::wall, bad);
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(got.error(), *e.solve_problem(trial));
  expect_untouched(e, was);

  // The shop may say it all the same: the plan keeps its last outlines until they solve again.
  job::settings::Settings shop;
  shop.wall = units::Length{0};
  const std::uint64_t revision = e.revision;
  // The trial's own wall overrides the shop's, so both sides give the same words in whichever
  // order the two calls are evaluated.
  EXPECT_EQ(e.set_shop(shop), e.solve_problem(trial));
  // set_shop keeps the new settings and rebuilds even when the rooms don't solve, so the revision
  // moves on while the solved rooms and their key stay.
  EXPECT_EQ(e.revision, revision + 1);
  EXPECT_EQ(e.solved.rooms, was.solved.rooms);
  EXPECT_EQ(e.solve_key, was.solve_key);
  // An empty shop brings the built-in wall back. The rooms solve again and the plan equals the one
  // from before.
  EXPECT_EQ(e.set_shop({}), std::nullopt);
  EXPECT_EQ(e.solved.rooms, was.solved.rooms);
  EXPECT_EQ(e.plan, was.plan);
}

TEST(JobCommands, UserTextIsNeverATemplate) {
  // The name holds format placeholders. Were it ever used as a format string rather than an
  // argument, the step names below would lose the braces or formatting would fail.
  job::Job j = sample(kEditorJobMainFloor);
  (*j.drawn)[3].name = "{}{:x}";
  Editor e = open(std::move(j));
  ASSERT_EQ(e.room_word("Coat"), "{}{:x}");
  EXPECT_TRUE(e.set_room_carpet("Coat", false));
  EXPECT_EQ(e.undo_steps.back().name, "carpet off in {}{:x}");
  EXPECT_TRUE(e.set_plank_direction("Coat", job::Axis::x));
  EXPECT_EQ(e.undo_steps.back().name, "plank direction in {}{:x}");
  // The last argument picks the wording of the step: true gives "move seams", false gives "shift
  // seams", as a later test shows.
  e.shift_seams("Coat", units::Length{16}, std::nullopt, false, true);
  EXPECT_EQ(e.undo_steps.back().name, "move seams in {}{:x}");
  // The second id belongs to no room here, so its own text stands in for a name, and it too must
  // come through unformatted.
  EXPECT_TRUE(e.set_pattern_start({"Coat", "{:x}"}, true));
  EXPECT_EQ(e.undo_steps.back().name, "pattern start in {}{:x} and {:x}");
}

// Two drawn rooms side by side, 10'0 square, `apart` sixteenths between them.
job::Job editor_job_two_rooms(std::int64_t apart) {
  // Drawn corners are stored as sheet text, so each coordinate is formatted from sixteenths first.
  // 1920 sixteenths are 10'0.
  const auto ft = [](std::int64_t v) { return units::Length{v}.fmt_sheet(); };
  job::Job j;
  j.drawn.emplace();
  const auto room = [&](std::string id, std::int64_t x0) {
    job::DrawnRoom r;
    r.id = id;
    r.name = id;
    r.corners = {
        {ft(x0), ft(0)}, {ft(x0 + 1920), ft(0)}, {ft(x0 + 1920), ft(1920)}, {ft(x0), ft(1920)}};
    j.drawn->push_back(std::move(r));
  };
  room("A", 0);
  // B starts at A's right edge plus the gap: with 0 the two rooms share the line x = 1920, with 64
  // there are 4 inches between them.
  room("B", 1920 + apart);
  return j;
}

TEST(JobCommands, ADoorNeedsAWallBehindIt) {
  struct Case {
    std::int64_t apart;
    std::optional<units::Length> wall;
    std::optional<Refused> want;
  };
  const Case cases[] = {
      {0, std::nullopt, Refused::NoWall},   // touching: open floor
      {64, std::nullopt, std::nullopt},     // a wall between
      {0, units::Length{0}, std::nullopt},  // no walls drawn: nothing to check
  };
  for (const Case& c : cases) {
    job::Job j = editor_job_two_rooms(c.apart);
    // Without a setting the built-in wall applies, which is thicker than 0. The third case sets 0,
    // and wall_behind then returns before it looks at any room.
    if (c.wall) j.settings.emplace().wall = *c.wall;
    Editor e = open(std::move(j));
    std::optional<std::size_t> a;
    // The group is searched for by id, so the test does not rest on the order in which the plan
    // lists the two rooms.
    for (std::size_t g = 0; g < e.plan.groups.size(); ++g)
      if (e.plan.groups[g].id == "A") a = g;
    ASSERT_TRUE(a.has_value());
    // A's right-hand wall, whichever way round the plan runs it.
    const RoomShape& room = e.plan.groups[*a].rooms.at(0);
    std::int64_t right = room.outline[0].x;
    for (const View& p : room.outline) right = std::max(right, p.x);
    std::vector<View> side;
    for (const View& p : room.outline)
      if (p.x == right) side.push_back(p);
    // The room is a square, so exactly two corners lie at the greatest x. They come in outline
    // order, and the door may be measured from either end.
    ASSERT_EQ(side.size(), 2u);
    // The door starts 2'0 along the 10'0 wall and is 3'0 wide, so it spans 2'0 to 5'0 from
    // whichever corner comes first and stays clear of both ends.
    EXPECT_EQ(e.wall_behind(*a, 0, side[0], side[1], 192 * 2, 192 * 3), c.want)
        << c.apart << " apart";
  }
}

// ---- Carpet layout steps --------------------------------------------------------------------

job::Layout entries(std::vector<job::RoomLayout> rooms) {
  job::Layout l;
  l.rooms = std::move(rooms);
  return l;
}

TEST(LayoutSteps, ResetLayKeepsWhatIsNotTheLay) {
  // This entry holds nothing but lay choices: way, shift and fills. Resetting the lay leaves it
  // empty, while the copy with a product has something to keep.
  job::RoomLayout plain = job::RoomLayout::make("Den");
  plain.lay = job::Axis::x;
  plain.shift = "1'0";
  plain.fills = {{1, 2, {"3'0"}}};
  job::RoomLayout named = plain;
  named.product = "Berber";
  {
    Editor e = open(sample(kEditorJobMainFloor));
    // The layout is written straight into the job, which makes no undo step, so the step checked
    // below comes from the reset itself.
    e.job.layout = entries({plain});
    EXPECT_TRUE(e.reset_lay("Den"));
    EXPECT_EQ(e.undo_steps.back().name, "reset lay on Den");
    EXPECT_FALSE(e.job.layout.has_value());
  }
  {
    Editor e = open(sample(kEditorJobMainFloor));
    // Every entry of the room, not only the first.
    e.job.layout = entries({named, plain});
    EXPECT_TRUE(e.reset_lay("Den"));
    job::RoomLayout kept = job::RoomLayout::make("Den");
    kept.product = "Berber";
    // Two entries go in and one comes out: the first keeps its product without the lay, and the
    // second is empty after the reset and is dropped.
    EXPECT_EQ(*e.job.layout, entries({kept}));
  }
}

TEST(LayoutSteps, PatternStartLinedUpMakesNoEntries) {
  Editor e = open(sample(kEditorJobMainFloor));
  // Lined up is the unset state, so asking for it in rooms without entries must not create empty
  // ones.
  EXPECT_FALSE(e.set_pattern_start({"Den", "Coat"}, false));
  EXPECT_TRUE(e.set_pattern_start({"Den", "Coat"}, true));
  EXPECT_EQ(e.undo_steps.back().name, "pattern start in Den and Coat closet");
  ASSERT_EQ(e.job.layout->rooms.size(), 2u);
  EXPECT_EQ(e.job.layout->rooms[1].pattern, job::GridFrom::own);
  EXPECT_TRUE(e.set_pattern_start({"Coat"}, false));
  // Coat's entry held just the pattern start, so undoing that removes the entry, and Den's
  // remains.
  EXPECT_EQ(e.job.layout->rooms.size(), 1u);
}

TEST(LayoutSteps, FillEditsReplaceByPieceAndKeepTheWayTheyWereMadeOn) {
  Editor e = open(sample(kEditorJobMainFloor));
  EXPECT_TRUE(e.set_fill("Den", 3, 2, {units::Length{576}}, job::Axis::y));
  EXPECT_EQ(e.undo_steps.back().name, "fill pieces in Den");
  EXPECT_TRUE(e.set_fill("Den", 1, 3, {units::Length{192}, units::Length{200}}, job::Axis::x));
  EXPECT_TRUE(e.set_fill("Den", 3, 4, {}, job::Axis::x));
  // This reference points into the job's layout. It is read in full before the next command, since
  // a command may replace or move the entries.
  const job::RoomLayout& den = e.job.layout->rooms.at(0);
  // Three edits leave two records: the second edit for piece 3, with 4 and no lengths, takes the
  // place of the first one.
  ASSERT_EQ(den.fills.size(), 2u);
  EXPECT_EQ(den.fills[0], (job::FillEdit{1, 3, {"1'0", "1'0 1/2"}}));
  EXPECT_EQ(den.fills[1], (job::FillEdit{3, 4, {}}));
  EXPECT_EQ(den.lay, job::Axis::y);  // set by the first edit, kept after
  // No way known: the lay stays unset.
  EXPECT_TRUE(e.set_fill("Coat", 1, 2, {}, std::nullopt));
  // Coat's entry follows Den's, so it is at index 1.
  EXPECT_FALSE(e.job.layout->rooms.at(1).lay.has_value());
}

TEST(LayoutSteps, FlipStoresOnlyAWayOtherThanTheLayoutsOwn) {
  struct Case {
    std::optional<job::Axis> stored;
    // The flip starts from the way in force, which need not be stored: in the second case nothing
    // is stored and x still flips to y.
    job::Axis in_force;
    // Empty means the layout's own way is not known. There is then nothing to match, so the
    // flipped way is stored, as in the third case where y becomes x.
    std::optional<job::Axis> own;
    std::optional<job::Axis> want;
  };
  const Case cases[] = {
      {job::Axis::y, job::Axis::y, job::Axis::x, std::nullopt},  // back to the layout's own
      {std::nullopt, job::Axis::x, job::Axis::x, job::Axis::y},  // the other way stored
      {std::nullopt, job::Axis::y, std::nullopt, job::Axis::x},
  };
  for (const Case& c : cases) {
    Editor e = open(sample(kEditorJobMainFloor));
    if (c.stored) {
      job::RoomLayout r = job::RoomLayout::make("Den");
      r.lay = c.stored;
      e.job.layout = entries({r});
    }
    EXPECT_TRUE(e.flip_lay("Den", c.in_force, c.own));
    EXPECT_EQ(e.undo_steps.back().name, "flip lay on Den");
    // In the first case the entry, and with it the layout, is gone after the flip. A missing entry
    // and an unset way therefore both count as no stored way.
    const job::RoomLayout* r = e.job.layout ? e.job.layout->room("Den") : nullptr;
    EXPECT_EQ(r ? r->lay : std::nullopt, c.want);
  }
}

TEST(LayoutSteps, SeamShiftWritesZeroOnlyWithTheZeroMark) {
  struct Case {
    std::optional<std::string> stored;
    std::int64_t shift;
    // An unset shift and a stored "0'0" are different records. The mark asks for the written zero;
    // without it, a shift of 0 clears the stored value.
    bool zero_mark;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {std::nullopt, 0, true, "0'0"},   // from a non-zero drawn start back to zero
      {"1'0", 0, false, std::nullopt},  // from a stored shift back to zero
      {std::nullopt, 200, false, "1'0 1/2"},
  };
  for (const Case& c : cases) {
    Editor e = open(sample(kEditorJobMainFloor));
    if (c.stored) {
      job::RoomLayout r = job::RoomLayout::make("Den");
      r.shift = c.stored;
      e.job.layout = entries({r});
    }
    e.shift_seams("Den", units::Length{c.shift}, job::Axis::x, c.zero_mark, false);
    EXPECT_EQ(e.undo_steps.back().name, "shift seams in Den");
    const job::RoomLayout* r = e.job.layout->room("Den");
    // The entry exists even where the shift ends up unset, because the command also stores the way
    // x.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->shift, c.want);
    EXPECT_EQ(r->lay, job::Axis::x);
  }
}

TEST(LayoutSteps, FlightPiecesAndTheGap) {
  Editor e = open(sample(kEditorJobMainFloor));
  EXPECT_TRUE(e.set_flight_pieces("S1", {4, 8}));
  EXPECT_EQ(e.undo_steps.back().name, "pieces on S1");
  EXPECT_EQ(e.job.layout->rooms.at(0).split, (std::vector<std::uint32_t>{4, 8}));
  // The same pieces again are no change, so the command returns false.
  EXPECT_FALSE(e.set_flight_pieces("S1", {4, 8}));
  EXPECT_TRUE(e.reset_flight_pieces("S1"));
  EXPECT_EQ(e.undo_steps.back().name, "reset pieces on S1");
  EXPECT_FALSE(e.job.layout.has_value());
  EXPECT_TRUE(e.set_gap(false));
  EXPECT_EQ(e.undo_steps.back().name, "cut gap on the roll");
  // No value clears the job's own choice, unlike false, which is stored. The layout then has
  // nothing left in it and is dropped.
  EXPECT_TRUE(e.set_gap(std::nullopt));
  EXPECT_FALSE(e.job.layout.has_value());
  EXPECT_TRUE(e.set_plank_direction("Den", job::Axis::y));
  EXPECT_TRUE(e.set_plank_direction("Den", std::nullopt));
  EXPECT_FALSE(e.job.layout.has_value());
}

}  // namespace
}  // namespace plan

namespace plan {
namespace {

// The first opening of the plan that `want` accepts, as (group, room, opening).
std::optional<std::array<std::size_t, 3>> find_opening(
    const Plan& plan, const std::function<bool(const RoomShape&, const OpeningShape&)>& want) {
  // The search goes through groups, then rooms, then openings, and the indexes it returns are the
  // ones place_door takes.
  for (std::size_t g = 0; g < plan.groups.size(); ++g)
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r)
      for (std::size_t d = 0; d < plan.groups[g].rooms[r].openings.size(); ++d)
        if (want(plan.groups[g].rooms[r], plan.groups[g].rooms[r].openings[d]))
          return std::array<std::size_t, 3>{g, r, d};
  return std::nullopt;
}

bool measured_door(const RoomShape&, const OpeningShape& o) {
  // Doors that pass go through place_door's last branch, which records the move in the job's
  // placement. Drawn doors leave it earlier and have their own test.
  return o.door && !o.door->drawn && !o.spot_measured;
}

TEST(PlaceDoor, AMeasuredDoorMovesAsOneNamedStep) {
  Editor e = open(sample(kEditorJobWholeHouse));
  const auto at = find_opening(e.plan, measured_door);
  ASSERT_TRUE(at.has_value());
  const auto [g, r, d] = *at;
  const std::string name = e.plan.groups[g].rooms[r].name;
  // The lock is checked on the room the door belongs to, which in a merged room can differ from
  // the room shown, so the id is taken from the door.
  const std::string id = e.plan.groups[g].rooms[r].openings[d].door->room;
  // The distance is in sixteenths, so this moves the door one inch along its wall.
  EXPECT_EQ(e.place_door(g, r, d, 16), std::nullopt);
  ASSERT_EQ(e.undo_steps.size(), 1u);
  EXPECT_EQ(e.undo_steps.back().name, "move door on " + name);
  EXPECT_NE(e.job.placement, sample(kEditorJobWholeHouse).placement);
  EXPECT_FALSE(e.busy);

  // Locked, or indexes that name no opening: nothing changes.
  Editor locked = open(sample(kEditorJobWholeHouse));
  locked.job.locked = std::vector<std::string>{id};
  const Editor was = locked;
  EXPECT_EQ(locked.place_door(g, r, d, 16), Refused::Locked);
  expect_untouched(locked, was);
  // The counts serve as the first index past each end, so the three cases fail on the group, the
  // room and the opening in turn.
  const std::size_t rooms = locked.plan.groups[g].rooms.size();
  const std::size_t doors = locked.plan.groups[g].rooms[r].openings.size();
  const std::array<std::size_t, 3> bad[] = {
      {locked.plan.groups.size(), 0, 0}, {g, rooms, 0}, {g, r, doors}};
  for (const auto& [bg, br, bd] : bad) {
    // The room is still locked, but the indexes are checked before the lock is looked up, so the
    // answer is NotMovable and not Locked.
    EXPECT_EQ(locked.place_door(bg, br, bd, 16), Refused::NotMovable);
    expect_untouched(locked, was);
  }
}

TEST(PlaceDoor, ADrawnRoomsDoorGoesToItsOwnRecord) {
  Editor e = open(sample(kEditorJobMainFloor));
  const auto at = find_opening(
      e.plan, [](const RoomShape&, const OpeningShape& o) { return o.door && o.door->drawn; });
  ASSERT_TRUE(at.has_value());
  const auto [g, r, d] = *at;
  const std::string id = e.plan.groups[g].rooms[r].openings[d].door->room;
  // The reference is copied, not held, because the move rebuilds the plan it was read from and the
  // old offset is needed afterwards.
  const OpeningRef ref = *e.plan.groups[g].rooms[r].openings[d].door;
  // A drawn room's door is moved in the drawn room's own record, as the door command's step.
  EXPECT_EQ(e.place_door(g, r, d, 16), std::nullopt);
  const job::DrawnRoom& room = (*e.job.drawn)[*e.job.drawn_index(id)];
  // The new distance from the corner is the old offset plus 16, stored as sheet text.
  EXPECT_EQ((*room.doors)[ref.index].from_corner, units::Length{ref.offset + 16}.fmt_sheet());
  ASSERT_EQ(e.undo_steps.size(), 1u);
  // The step carries the name of the drawn room that owns the door, since the move was handed on
  // to that room's own door command.
  EXPECT_EQ(e.undo_steps.back().name, "move door on " + e.room_word(id));
  e.job.locked = std::vector<std::string>{id};
  // The lock is checked before the door is handed on to its drawn room, so a locked drawn room
  // refuses as a measured one does.
  EXPECT_EQ(e.place_door(g, r, d, 16), Refused::Locked);
}

}  // namespace
}  // namespace plan
