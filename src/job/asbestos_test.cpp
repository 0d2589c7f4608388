/*
 * Tests the 9x9 search from the single string up to the whole job. `has` and `in_value` are tried
 * on short texts first, then `of` on sections, drawn rooms, header and notes. Each source is set
 * by itself, so a hit can only have come from that place.
 */
#include "job/asbestos.hpp"

#include <gtest/gtest.h>

#include "json/parse.hpp"

namespace job::asbestos {
namespace {

Room room(std::string name, std::optional<std::vector<std::string>> floor) {
  Room r;
  r.name = std::move(name);
  r.floor = std::move(floor);
  return r;
}

std::optional<Asbestos> of_sections(std::vector<Section> sections) {
  return of(sections, std::nullopt, std::nullopt, std::nullopt);
}

TEST(DetailsAsbestos, Has) {
  for (const char* yes : {"9x9", "9X9 tile", "19x9", "9x90", "old 9x9"})
    EXPECT_TRUE(has(yes)) << yes;
  // These come close but fail: spaces between, a multiplication sign in place of the letter,
  // another middle letter, or the pattern turned round.
  for (const char* no : {"", "9x", "9 x 9", "9\u00D79", "9y9", "x9x"}) EXPECT_FALSE(has(no)) << no;
}

TEST(DetailsAsbestos, InValue) {
  // The parse result is dereferenced unchecked, so each text here must be valid JSON.
  auto v = [](const char* text) { return *json::parse(text); };
  EXPECT_TRUE(in_value(v(R"("9x9")")));
  EXPECT_TRUE(in_value(v(R"({"a": {"9X9 tile": null}})")));
  EXPECT_TRUE(in_value(v(R"([1, [true, ["9x9"]]])")));
  // 99 and 9.9 are numbers, which are not searched as text.
  EXPECT_FALSE(in_value(v(R"({"a": [99, 9.9, null, false, "9 x 9"]})")));
}

TEST(DetailsAsbestos, MeasuredRoomsGiveNamesOnceInJobOrder) {
  Section a;
  // "9x9 room" has a carpet floor and stays out of the list, since a measured room's name is not
  // searched.
  a.rooms = {room("Hall", std::vector<std::string>{"CER", "9X9 tile"}), room("Den", std::nullopt),
             room("9x9 room", std::vector<std::string>{"carpet"})};
  Section b;
  b.rooms = {room("Hall", std::vector<std::string>{"9x9"}),
             room("Bath", std::vector<std::string>{"19x9"})};
  // Hall matches in both sections but appears once; Bath, from the second, comes after it.
  auto note = of_sections({a, b});
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->room_names, (std::vector<std::string>{"Hall", "Bath"}));
  EXPECT_FALSE(note->elsewhere);
  EXPECT_EQ(note->words(), "9x9 tile (asbestos) noted on the job: Hall, Bath.");

  Section kitchen;
  kitchen.rooms = {room("Kitchen", std::vector<std::string>{"CER", "9X9 tile"})};
  EXPECT_EQ(of_sections({kitchen})->words(), "9x9 tile (asbestos) noted on the job: Kitchen.");
}

TEST(DetailsAsbestos, ElsewhereOnly) {
  // The result expected of every single-source case below: no room names, flag set.
  const Asbestos elsewhere{{}, true};
  const std::string words = "9x9 tile (asbestos) noted on the job.";

  EXPECT_FALSE(of({}, std::nullopt, std::nullopt, std::nullopt).has_value());
  // Sources that are present but hold no match give none, just like absent ones.
  EXPECT_FALSE(of({}, std::vector<DrawnRoom>{}, *json::parse(R"({"a": "9 x 9"})"),
                  std::vector<std::string>{"9\u00D79"})
                   .has_value());

  auto notes = of({}, std::nullopt, std::nullopt, std::vector<std::string>{"tile is 9x9"});
  EXPECT_EQ(notes, elsewhere);
  EXPECT_EQ(notes->words(), words);

  // The match is a nested object key; its value is only a number.
  EXPECT_EQ(of({}, std::nullopt, *json::parse(R"({"x": {"9x9": 1}})"), std::nullopt), elsewhere);

  Section opening_to;
  Room r = room("Den", std::nullopt);
  Opening o;
  o.to = "9x9";
  r.openings = std::vector<Opening>{o};
  opening_to.rooms = {r};
  EXPECT_EQ(of_sections({opening_to}), elsewhere);

  Section mark_to;
  Mark m;
  m.to = "9X9";
  mark_to.marks = {m};
  EXPECT_EQ(of_sections({mark_to}), elsewhere);

  DrawnRoom d;
  DrawnDoor door;
  door.to = "vp 9x9";
  d.doors = std::vector<DrawnDoor>{door};
  d.name = "9x9";  // a drawn room's name is not searched, nor its details
  EXPECT_EQ(of({}, std::vector<DrawnRoom>{d}, std::nullopt, std::nullopt), elsewhere);
  // With the doors gone only the name still says 9x9, which shows that the hit above came from the
  // door.
  d.doors.reset();
  EXPECT_FALSE(of({}, std::vector<DrawnRoom>{d}, std::nullopt, std::nullopt).has_value());
}

}  // namespace
}  // namespace job::asbestos
