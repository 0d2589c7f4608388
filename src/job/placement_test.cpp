#include "job/placement.hpp"

#include <gtest/gtest.h>

#include "job/job.hpp"
#include "job/sheet_testing.hpp"

namespace job {
namespace {

using testing::read;
using testing::refusal;
using testing::rewritten;

TEST(Placement, WritesOriginsAndDoorsAlwaysAndRoomsWhenAny) {
  const testing::Rewrite cases[] = {
      {R"({})", R"({"origins":[],"doors":[]})"},
      {R"({"frame": null, "origins": [], "doors": [], "rooms": []})",
       R"({"origins":[],"doors":[]})"},
      {R"([null])", R"({"origins":[],"doors":[]})"},
      {R"([["S", "A"], [["S", "B", "-1'0", "2'0", 0]], [["K", 0, "1'0"]], [["K", "0'0", "0'0", 0]]])",
       R"({"frame":{"section":"S","origin":"A"},"origins":[{"section":"S","origin":"B","x":"-1'0",)"
       R"("y":"2'0","turn":0}],"doors":[{"room":"K","opening":0,"from_corner":"1'0"}],)"
       R"("rooms":[{"room":"K","x":"0'0","y":"0'0"}]})"},
      {R"({"rooms": [{"room": "K", "x": "a", "y": "b", "turn": 45}]})",
       R"({"origins":[],"doors":[],"rooms":[{"room":"K","x":"a","y":"b","turn":45}]})"},
      {R"({"rooms": [["K", "1'0", "2'0"]]})",
       R"({"origins":[],"doors":[],"rooms":[{"room":"K","x":"1'0","y":"2'0"}]})"},
  };
  for (const testing::Rewrite& c : cases)
    EXPECT_EQ(rewritten<Placement>(c.text), c.written) << c.text;
  EXPECT_EQ(*read<Placement>("{}"), Placement{});
}

TEST(Placement, Refusals) {
  const testing::Refusal cases[] = {
      {R"([])", "invalid length 0, expected struct Placement with 4 elements"},
      {R"([null, [], [], [], []])", "invalid length 5, expected fewer elements in array"},
      {R"({"origins": null})", "invalid type: null, expected a sequence"},
      {R"({"frame": 5})", "invalid type: integer `5`, expected struct OriginId"},
      {R"({"anchor": 5})",
       "unknown field `anchor`, expected one of `frame`, `origins`, `doors`, `rooms`"},
      {R"("here")", "invalid type: string \"here\", expected struct Placement"},
      {R"({"origins": [{"section": "S", "origin": "B", "x": "0'0", "y": "0'0"}]})",
       "missing field `turn`"},
      {R"({"origins": [["S", "B", "0'0", "0'0"]]})",
       "invalid length 4, expected struct PlacedOrigin with 5 elements"},
      {R"({"origins": [["S", "B", "0'0", "0'0", 0, 1]]})",
       "invalid length 6, expected fewer elements in array"},
      {R"({"origins": [5]})", "invalid type: integer `5`, expected struct PlacedOrigin"},
      {R"({"rooms": [{"room": "K", "x": "0'0", "y": "0'0", "turn": -90}]})",
       "invalid value: integer `-90`, expected u16"},
      {R"({"rooms": [{"room": "K", "x": "0'0", "y": "0'0", "turn": 65536}]})",
       "invalid value: integer `65536`, expected u16"},
      {R"({"rooms": [{"room": "K", "x": "0'0", "y": "0'0", "turn": 90.5}]})",
       "invalid type: floating point `90.5`, expected u16"},
      {R"({"rooms": [{"room": "K", "x": "0'0", "y": "0'0", "turn": null}]})",
       "invalid type: null, expected u16"},
      {R"({"rooms": [["K", "0'0"]]})",
       "invalid length 2, expected struct PlacedRoom with 4 elements"},
      {R"({"rooms": [{"room": "K", "x": 0, "y": "0'0"}]})",
       "invalid type: integer `0`, expected a string"},
      {R"({"doors": [{"room": "K", "opening": -1, "from_corner": "0'0"}]})",
       "invalid value: integer `-1`, expected usize"},
      {R"({"doors": [{"room": "K", "opening": 0}]})", "missing field `from_corner`"},
      {R"({"doors": [["K", 0]]})", "invalid length 2, expected struct PlacedDoor with 3 elements"},
      {R"({"doors": [{"room": "K", "door": 0}]})",
       "unknown field `door`, expected one of `room`, `opening`, `from_corner`"},
  };
  for (const testing::Refusal& c : cases)
    EXPECT_EQ(refusal<Placement>(c.text), c.message) << c.text;
}

// Section S (start points A, B; room K with two openings; flight F), a second S holding only
// start point C, and section T (start point D; room "Hall" without id and without openings).
std::vector<Section> sections() {
  std::expected<std::vector<Section>, json::Error> s = read<std::vector<Section>>(R"([
    {"id": "S", "marks": [],
     "origins": [{"id": "A", "at": "", "grows_x": "right", "grows_y": "down"},
                 {"id": "B", "at": "", "grows_x": "right", "grows_y": "down"}],
     "rooms": [{"id": "K", "name": "Kitchen", "corners": [],
                "openings": [{"wall": [0, 1]}, {"wall": [1, 2]}]}],
     "flights": [{"id": "F", "at": "", "width": "3'0", "step": "0'10", "steps": 12}]},
    {"id": "S", "marks": [], "rooms": [],
     "origins": [{"id": "C", "at": "", "grows_x": "left", "grows_y": "up"}]},
    {"id": "T", "marks": [],
     "origins": [{"id": "D", "at": "", "grows_x": "left", "grows_y": "up"}],
     "rooms": [{"name": "Hall", "corners": []}]}])");
  EXPECT_TRUE(s.has_value()) << s.error().message;
  return s ? *s : std::vector<Section>{};
}

std::optional<Placement> placement(std::string_view text) {
  std::expected<Placement, json::Error> p = read<Placement>(text);
  EXPECT_TRUE(p.has_value()) << p.error().message;
  return p ? std::optional<Placement>(*p) : std::nullopt;
}

// The placed lookups are the job's: they run the placement check on the whole job.
Job job_with(std::vector<Section> s, std::optional<Placement> p) {
  Job j;
  j.sections = std::move(s);
  j.placement = std::move(p);
  return j;
}

TEST(Frame, IsTheStoredFrameWhenItNamesAStartPointElseTheFirst) {
  const std::vector<Section> s = sections();
  EXPECT_EQ(frame(s, std::nullopt), (FrameIds{"S", "A"}));
  EXPECT_EQ(frame(s, placement(R"({"frame": ["T", "D"]})")), (FrameIds{"T", "D"}));
  EXPECT_EQ(frame(s, placement(R"({"frame": ["T", "A"]})")), (FrameIds{"S", "A"}));
  // A start point only in the second section with the id still anchors the plan.
  EXPECT_EQ(frame(s, placement(R"({"frame": ["S", "C"]})")), (FrameIds{"S", "C"}));
  EXPECT_EQ(frame({}, placement(R"({"frame": ["S", "A"]})")), std::nullopt);
  std::vector<Section> first_empty = s;
  first_empty[0].origins.clear();
  EXPECT_EQ(frame(first_empty, std::nullopt), std::nullopt);
  EXPECT_EQ(frame(first_empty, placement(R"({"frame": ["T", "D"]})")), (FrameIds{"T", "D"}));
}

TEST(PlacedOrigins, KeepOnlyEntriesThatPassEveryTest) {
  const std::vector<Section> s = sections();
  EXPECT_TRUE(job_with(s, std::nullopt).placed_origins().empty());
  EXPECT_TRUE(job_with(s, std::nullopt).placed_rooms().empty());
  EXPECT_TRUE(job_with(s, std::nullopt).placed_doors().empty());
  std::optional<Placement> p = placement(R"({"origins": [
      ["S", "A", "0'0", "0'0", 0],
      ["S", "B", " -1'0", "2'0", 270],
      ["S", "B", "5'0", "5'0", 0],
      ["S", "C", "0'0", "0'0", 0],
      ["X", "A", "0'0", "0'0", 0],
      ["T", "D", "0'0", "0'0", 45],
      ["T", "D", "0'0", "0'0", 90]]})");
  // A is the anchor; the second B repeats; C lies only in the second S; X names no section;
  // D is turned 45 degrees and still holds D against the later entry.
  EXPECT_EQ(job_with(s, p).placed_origins(), (std::vector<OriginAt>{{"S", "B", {-192}, {384}, 3}}));

  // With a frame naming no start point, the anchor falls back to the first one.
  std::optional<Placement> q =
      placement(R"({"frame": ["S", "Z"], "origins": [["S", "A", "0'0", "0'0", 0],
      ["T", "D", "-", "0'0", 0], ["T", "D", "1'0", "0'0", 180]]})");
  EXPECT_TRUE(job_with(s, q).placed_origins().empty());
}

TEST(PlacedRooms, NameAMeasuredRoomOrFlightOnce) {
  const std::vector<Section> s = sections();
  std::optional<Placement> p = placement(R"({"rooms": [
      ["Kitchen", "0'0", "0'0"],
      ["K", "x", "0'0"],
      ["K", "1'0", "1'0", 90],
      ["F", "-2'0", "1'0", 180],
      ["Hall", "0'0", "0'0", 45],
      ["Hall", "0'0", "0'0"]]})");
  // "Kitchen" is no key (K has an id); the first K holds the name though its x doesn't read;
  // the first Hall holds it though its turn isn't a quarter turn.
  EXPECT_EQ(job_with(s, p).placed_rooms(), (std::vector<RoomAt>{{"F", {-384}, {192}, 2}}));
}

TEST(PlacedDoors, ResolveTheRoomAndOpeningOnce) {
  std::vector<Section> s = sections();
  s[2].rooms.push_back(s[0].rooms[0]);  // a second room keyed K, in a later section
  std::optional<Placement> p = placement(R"({"doors": [
      ["K", 1, "bad"],
      ["K", 1, "2'0"],
      ["K", 2, "2'0"],
      ["Hall", 0, "2'0"],
      ["Nowhere", 0, "2'0"],
      ["K", 0, " 1'6"],
      ["K", 0, "1'0"]]})");
  EXPECT_EQ(job_with(s, p).placed_doors(), (std::vector<DoorAt>{{"K", 0, 0, 0, {288}}}));
}

}  // namespace
}  // namespace job
