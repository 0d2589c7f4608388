/*
 * Tests the job file from text to record and back, the record's lookups, the migration of older
 * formats, the words of each refusal and the bound on lengths. Most tests build a job through
 * read_job, from a short JSON text or a fixture file, and compare either the record or the exact
 * text from write_job. The helpers note a failure and hand back an empty value, so a test goes on
 * after one. A last table checks the count taken from a reader note.
 */
#include "job/job.hpp"
#include "job/looked.hpp"
#include "job/reach.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "json/parse.hpp"

namespace job {
namespace {

namespace fs = std::filesystem;

// GRIMSELL_TESTDATA has to be defined by the build as a path. Files directly in this folder must
// read; those under "errors" must be refused.
const fs::path jobs_dir = fs::path(GRIMSELL_TESTDATA) / "jobs";

std::string slurp(const fs::path& path) {
  // Binary mode keeps line ends as they are stored, which the byte for byte comparisons and the
  // search for '\r' need. A file that can't be opened gives an empty text.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

Job read_job(std::string_view text) {
  auto job = Job::from_json(text);
  // EXPECT and not ASSERT, because ASSERT returns without a value and can't stand in a function
  // that returns a Job.
  EXPECT_TRUE(job.has_value()) << (job ? "" : job.error().words());
  return job ? *job : Job{};
}

std::string write_job(const Job& job) {
  auto text = job.to_json();
  EXPECT_TRUE(text.has_value());
  return text ? *text : std::string();
}

TEST(JobFile, WritesTheSmallestJobByteForByte) {
  Job job;
  job.case_ = "2026-10-02_main-floor";
  // The value is borrowed from a job read out of text, so the test depends on the stored word
  // "walls" and not on how Numbers is built. That text has no format and is read as format 1.
  job.numbers = read_job(R"({"case": "x", "turn": 0, "sections": [], "numbers": "walls"})").numbers;
  EXPECT_EQ(write_job(job),
            "{\n"
            "  \"format\": 6,\n"
            "  \"case\": \"2026-10-02_main-floor\",\n"
            "  \"turn\": 0,\n"
            "  \"sections\": [],\n"
            "  \"numbers\": \"walls\"\n"
            "}\n");
  // With the last key gone, the comma after "sections" must go as well, and the absent field
  // leaves no null behind.
  job.numbers.reset();
  EXPECT_EQ(write_job(job),
            "{\n  \"format\": 6,\n  \"case\": \"2026-10-02_main-floor\",\n  \"turn\": 0,\n"
            "  \"sections\": []\n}\n");
}

TEST(JobFile, FixturesSurviveReadWriteRead) {
  int seen = 0;
  for (const auto& entry : fs::directory_iterator(jobs_dir)) {
    // The iterator doesn't go into subfolders, so the files meant to be refused are not met here.
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    ++seen;
    SCOPED_TRACE(entry.path().filename().string());
    const Job first = read_job(slurp(entry.path()));
    const std::string text = write_job(first);
    const Job second = read_job(text);
    // Equal records show that writing lost nothing. Equal texts in the next check show that one
    // write already reaches the settled form, even for a fixture in an older format.
    EXPECT_EQ(second, first);
    EXPECT_EQ(write_job(second), text);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_TRUE(text.ends_with("}\n"));
    EXPECT_TRUE(text.starts_with("{\n  \"format\": 6,\n  \"case\": "));
  }
  // Without a least count, a folder with no fixtures in it would pass with nothing checked.
  EXPECT_GE(seen, 6);
}

TEST(JobFile, KeepsAbsentAndEmptyApartAndNormalisesKeyOrder) {
  const Job job = read_job(slurp(jobs_dir / "format6_main_floor.json"));
  // The file's empty list must come back as a list that is present and empty, while handed_off,
  // which the file lacks, stays none.
  ASSERT_TRUE(job.baked);
  EXPECT_TRUE(job.baked->empty());
  EXPECT_FALSE(job.handed_off);
  ASSERT_TRUE(job.customer);
  EXPECT_EQ(job.customer->entry_code, "");
  // An optional equals false only when it holds a value, so this fails if the key is dropped on
  // reading. named_by_last_name is a plain flag, and there false and absent are the same.
  EXPECT_EQ(job.sheet, false);
  EXPECT_EQ(job.north, North{-45});
  EXPECT_EQ(job.turn, Turn{1});
  // The fixture is written in the writer's own form: it reads and writes back unchanged.
  EXPECT_EQ(write_job(job), slurp(jobs_dir / "format6_main_floor.json"));

  // Keys come out in the record's order whatever the file's order; null and false are dropped.
  const Job shuffled = read_job(R"({"sections": [], "north": null, "named_by_last_name": false,
      "turn": 0, "case": "c", "format": 6, "notes": []})");
  // The empty notes list is written although null and false are not: a list that is present counts
  // as something stored.
  EXPECT_EQ(write_job(shuffled),
            "{\n  \"format\": 6,\n  \"case\": \"c\",\n  \"turn\": 0,\n  \"notes\": [],\n"
            "  \"sections\": []\n}\n");
}

TEST(JobFile, TextsAreEscapedAndKeptExactly) {
  Job job;
  job.case_ = "q\"b\\t\té/\x01";
  const std::string text = write_job(job);
  EXPECT_NE(text.find(R"("case": "q\"b\\t\té/\u0001")"), std::string::npos) << text;
  EXPECT_EQ(read_job(text).case_, job.case_);
}

TEST(JobFile, ARoomNameWithAnEmojiIsKeptByteForByte) {
  // Written as itself or as a pair of escapes, the name reads as the same four bytes and is
  // written back as itself.
  const std::string name = "Den \U0001F642 \u00E9 \u00F1";
  // The second text is a raw string, so the JSON reader and not the compiler resolves the escapes.
  // The pair joins as 0x10000 + 0x3D * 0x400 + 0x242 = 0x1F642.
  for (const std::string& stored : {name, std::string(R"(Den \ud83d\ude42 \u00e9 \u00f1)")}) {
    SCOPED_TRACE(stored);
    const Job job = read_job(R"({"case": "c", "turn": 0, "sections": [
        {"id": "A", "origins": [], "marks": [], "rooms": [
          {"id": "R1", "name": ")" +
                             stored + R"(", "corners": []}]}]})");
    ASSERT_EQ(job.sections.size(), 1u);
    ASSERT_EQ(job.sections[0].rooms.size(), 1u);
    EXPECT_EQ(job.sections[0].rooms[0].name, name);
    const std::string text = write_job(job);
    // Holds for both stored forms, so a file that came with escapes loses them at the first write.
    EXPECT_NE(text.find("\"name\": \"" + name + "\""), std::string::npos) << text;
    EXPECT_EQ(read_job(text), job);
    EXPECT_EQ(write_job(read_job(text)), text);
  }
}

TEST(JobFile, HeaderKeepsItsOrderAndComparesByValue) {
  // The same two header keys stand in opposite order in a and b. Comparison ignores that order,
  // but writing keeps it, so equal jobs can have different texts.
  const Job a = read_job(R"({"case": "c", "turn": 0, "sections": [],
      "header": {"b": 1, "a": [true, "x"]}})");
  const Job b = read_job(R"({"case": "c", "turn": 0, "sections": [],
      "header": {"a": [true, "x"], "b": 1}})");
  EXPECT_EQ(a, b);
  EXPECT_EQ(write_job(a),
            "{\n  \"format\": 6,\n  \"case\": \"c\",\n  \"turn\": 0,\n  \"header\": {\n"
            "    \"b\": 1,\n    \"a\": [\n      true,\n      \"x\"\n    ]\n  },\n"
            "  \"sections\": []\n}\n");
  const Job c = read_job(
      R"({"case": "c", "turn": 0, "sections": [], "header": {"b": 1.0, "a": [true, "x"]}})");
  // 1 and 1.0 are the same amount but not the same value here: whole and floating point numbers
  // are told apart.
  EXPECT_NE(a, c);
  // Numbers keep their value: whole numbers of 64 bits as plain digits.
  const Job big = read_job(R"({"case": "c", "turn": 0, "sections": [],
      "header": [18446744073709551615, -9223372036854775808, 0.1, 1e300]})");
  // The first two are 2^64 - 1 and -2^63, the ends of the unsigned and signed 64-bit ranges. Held
  // as a double, the first would round up to 18446744073709551616.
  EXPECT_NE(write_job(big).find(
                "18446744073709551615,\n    -9223372036854775808,\n    0.1,\n    1e300\n"),
            std::string::npos)
      << write_job(big);
}

// A number in "header" that a double can't hold exactly is written back as it was read.
TEST(JobFile, HeaderKeepsNumbersADoubleCannotHold) {
  const Job job = read_job(R"({"case": "c", "turn": 0, "sections": [],
      "header": [12345678901234567890123, 0.10000000000000000000001]})");
  // The first number has 23 digits and is past 64 bits; the second would round to plain 0.1 in a
  // double. Both come back digit for digit.
  EXPECT_NE(write_job(job).find("12345678901234567890123,\n    0.10000000000000000000001\n"),
            std::string::npos)
      << write_job(job);
}

// "-0" is the whole number 0 wherever a whole number is expected, and is written back as 0.
TEST(JobFile, MinusZeroIsTheWholeNumberZero) {
  const Job job = read_job(R"({"case": "c", "turn": -0, "sections": [],
      "layout": {"products": [{"name": "A", "pieces": -0}], "rooms": []}})");
  ASSERT_TRUE(job.layout.has_value());
  EXPECT_EQ(job.layout->products.at(0).pieces, 0u);
  const std::string text = write_job(job);
  EXPECT_NE(text.find("\"turn\": 0,\n"), std::string::npos) << text;
  // "pieces" is the last key of its product, so a newline follows it directly, where "turn" has a
  // comma.
  EXPECT_NE(text.find("\"pieces\": 0\n"), std::string::npos) << text;
}

TEST(JobRecord, CopiesCompareEqualUntilAnyFieldChanges) {
  const Job job = read_job(slurp(jobs_dir / "format6_main_floor.json"));
  // A fresh clone is taken before each change, so each inequality comes from one changed field
  // alone.
  Job copy = job.clone();
  EXPECT_TRUE(copy.eq(job));
  copy.sheet = true;
  EXPECT_NE(copy, job);
  copy = job.clone();
  // Changes a value deep inside the header. If the clone shared its header with the job, both
  // would change and still compare equal.
  copy.header->as_object().set("pages", json::Value(3));
  EXPECT_NE(copy, job);
  copy = job.clone();
  copy.notes.reset();
  EXPECT_NE(copy, job);
  // At this point copy is the job with its notes reset, so the check below sets an empty list
  // against none and expects them to differ.
  Job empty_notes = job.clone();
  empty_notes.notes = std::vector<std::string>{};
  EXPECT_NE(empty_notes, copy);
}

TEST(JobRecord, AsbestosLooksInsideTheHeader) {
  const Job job = read_job(slurp(jobs_dir / "format6_main_floor.json"));
  ASSERT_TRUE(job.asbestos());
  // The finding is marked as elsewhere and disappears once the header is reset, so the header is
  // the one place in this fixture that causes it.
  EXPECT_TRUE(job.asbestos()->elsewhere);
  Job plain = job.clone();
  plain.header.reset();
  EXPECT_FALSE(plain.asbestos());
}

TEST(JobRecord, DayCountsOnlyWhenNamedByLastName) {
  Job job;
  // The number is stored all along. The flag alone decides whether day() gives it, so switching
  // the flag on later brings back the 3.
  job.day_number = 3;
  EXPECT_EQ(job.day(), std::nullopt);
  job.named_by_last_name = true;
  EXPECT_EQ(job.day(), 3u);
}

TEST(JobRecord, Lookups) {
  // Built for doubtful cases: R1 has both an id and a name, Den stands in sections B and C, and D1
  // is drawn twice, the second time with a flight.
  const Job job = read_job(R"({"case": "c", "turn": 0, "locked": ["Bath 2"], "sections": [
      {"id": "A", "origins": [], "marks": [], "rooms": [
        {"id": "R1", "name": "Kitchen", "corners": []}]},
      {"id": "B", "origins": [], "marks": [], "rooms": [
        {"name": "Den", "corners": []}, {"name": "Hall", "corners": []}]},
      {"id": "C", "origins": [], "marks": [], "rooms": [{"name": "Den", "corners": []}]}],
    "drawn": [
      {"id": "D1", "name": "Porch", "measured_by": "", "corners": []},
      {"id": "D1", "name": "Stairs", "measured_by": "", "corners": [],
       "flight": {"steps": 3, "tread": "0'10", "riser": "0'7"}}]})");
  // A room with an id is keyed by the id, so its name no longer finds it. Den has no id and is
  // found by name.
  EXPECT_EQ(job.room_index("Kitchen"), std::nullopt);
  EXPECT_EQ(job.room_index("R1"), (std::pair<std::size_t, std::size_t>{0, 0}));
  EXPECT_EQ(job.room_index("Den"), (std::pair<std::size_t, std::size_t>{1, 0}));
  EXPECT_EQ(job.room_index("Hall"), (std::pair<std::size_t, std::size_t>{1, 1}));
  // The two lookups treat the double D1 differently. drawn_index stops at the first one, at 0,
  // while is_flight goes on to the second, which has the stairs.
  EXPECT_EQ(job.drawn_index("D1"), 0u);
  EXPECT_TRUE(job.is_flight("D1"));
  EXPECT_FALSE(job.is_flight("d1"));
  EXPECT_TRUE(job.is_locked("Bath 2"));
  // Keys are compared exactly, so one trailing space or a small letter makes another key.
  EXPECT_FALSE(job.is_locked("Bath 2 "));
  EXPECT_FALSE(job.is_locked("bath 2"));
  const Job none = read_job(R"({"case": "c", "turn": 0, "sections": [], "drawn": []})");
  EXPECT_EQ(none.drawn_index("D1"), std::nullopt);
  EXPECT_FALSE(none.is_flight("D1"));
  // Here the drawn list is absent, where the job above has one that is empty.
  EXPECT_FALSE(Job{}.is_flight("D1"));
}

TEST(JobMigration, OlderFormatsReadTheirDayNumberFromTheCase) {
  const struct {
    const char* file;
    std::uint32_t format;
    std::optional<day::DayNumber> day_number;
  } cases[] = {
      {"format1_no_format.json", 1, 7},    // leading zeros allowed
      {"format2_jones.json", 2, {}},       // "x2" after the name's tag: nothing more is tried
      {"format3_obrien_day4.json", 3, 4},  // blank last name: the last hyphen
      {"format4_smith_day3.json", 4, 3},   // the last name is trimmed before its tag is taken
      {"format5_smith.json", 5, {}},       // from format 5 on the case text is left alone
      {"format6_main_floor.json", 6, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // file::read and not Job::from_json, which drops the format the file was written in.
    auto read = file::read(slurp(jobs_dir / c.file));
    ASSERT_TRUE(read.has_value()) << read.error().words();
    EXPECT_EQ(read->format, c.format);
    EXPECT_EQ(read->job.day_number, c.day_number);
  }
}

TEST(JobMigration, DayNumberFromTheCaseText) {
  // Runs the day number step alone on a copy of the parsed object, so the cases don't have to be
  // whole jobs. A missing, null or fractional day_number gives none.
  const auto migrated = [](std::string_view text) -> std::optional<std::uint64_t> {
    auto v = json::parse(text);
    EXPECT_TRUE(v.has_value());
    json::Object object = v->as_object();
    day::number_from_tag(object);
    const json::Value* n = object.find("day_number");
    if (n == nullptr || !n->is_integer()) return std::nullopt;
    return n->as_u64();
  };
  const auto smith = [&](std::string_view case_text) {
    // The last name stays Smith and only the case text varies. Doubled braces are single ones in
    // the result, and the last {} takes the case text.
    return migrated(fmt::format(
        R"({{"named_by_last_name": true, "customer": {{"last_name": "Smith"}}, "case": "{}"}})",
        case_text));
  };
  // The tag is what follows the underscore. After the last name come a hyphen and the number:
  // smith-3 gives 3, and smith alone has no number to give.
  EXPECT_EQ(smith("2019-04-02_smith-3"), 3u);
  EXPECT_EQ(smith("2019-04-02_smith"), std::nullopt);
  // Day numbers start from 2, so the digits 1 and 0 are read as no day number and not as a fault.
  EXPECT_EQ(smith("2019-04-02_smith-1"), std::nullopt);
  EXPECT_EQ(smith("2019-04-02_smith-0"), std::nullopt);
  EXPECT_EQ(smith("2019-04-02_smith-x2"), std::nullopt);
  // The tag doesn't begin with the customer's last name, and its number is still taken.
  EXPECT_EQ(smith("2019-04-02_jones-4"), 4u);
  // One past the largest 32-bit number gives none; the next line has 4294967295 itself, which is
  // kept.
  EXPECT_EQ(smith("2019-04-02_smith-4294967296"), std::nullopt);
  EXPECT_EQ(smith("2019-04-02_smith-4294967295"), 4294967295u);
  EXPECT_EQ(smith("2019-04-02-smith-3"), std::nullopt);  // no underscore
  // Without the flag set to true, or without a case that is text, nothing is taken from the case.
  EXPECT_EQ(migrated(R"({"named_by_last_name": false, "case": "d_smith-3"})"), std::nullopt);
  EXPECT_EQ(migrated(R"({"case": "d_smith-3"})"), std::nullopt);
  EXPECT_EQ(migrated(R"({"named_by_last_name": true, "case": 5})"), std::nullopt);
  // A day number already there, even null, is left as it is.
  EXPECT_EQ(migrated(R"({"named_by_last_name": true, "case": "d_x-3", "day_number": null})"),
            std::nullopt);
  // A last name that isn't text is passed over. The tag is then cut at its last hyphen, so
  // o-brien-4 gives 4; a cut at the first would leave brien-4, which is no number.
  EXPECT_EQ(
      migrated(
          R"({"named_by_last_name": true, "customer": {"last_name": 5}, "case": "d_o-brien-4"})"),
      4u);
}

// One fixture per stage of reading, with the sentence and the line or place it names.
TEST(JobLoadErrors, EachStageSaysWhatAndWhere) {
  // Parsing comes before the format check, so a key written twice is reported even in a newer
  // file. Refusals that can be placed give a path such as sections[0].rooms[1].colour; the others
  // give the reason alone.
  const struct {
    const char* file;
    const char* words;
  } cases[] = {
      {"empty.json", "The file is damaged near line 1."},
      {"trailing_comma.json", "The file is damaged near line 6."},
      {"text_after_job.json", "The file is damaged near line 8."},
      {"case_twice.json", "This job has case written twice (line 7). Nothing was changed."},
      {"twice_in_newer.json", "This job has city written twice (line 7). Nothing was changed."},
      {"top_level_list.json", "It isn't a Vandrel Pro job: it isn't a set of named fields."},
      {"format_zero.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: format, it should be a whole "
       "number from 1, not 0."},
      {"format_text.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: format, it should be a whole "
       "number from 1, not \"6\"."},
      {"newer_format.json",
       "This job was saved by a newer Vandrel Pro (format 7). Update Vandrel Pro to open it."},
      {"unknown_top_key.json",
       "This job has something Vandrel Pro doesn't know: colour. Nothing was changed."},
      {"customer_unknown_key.json",
       "This job has something Vandrel Pro doesn't know: customer.phone. Nothing was changed."},
      {"missing_case.json", "It isn't a Vandrel Pro job: missing field `case`."},
      {"turn_text.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: turn, invalid type: string "
       "\"90\", expected u16."},
      {"turn_45.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: turn, turn must be 0, 90, 180 "
       "or 270, not 45."},
      {"day_number_one_middle.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: day_number, a day's number is a "
       "whole number from 2, not 1."},
      {"day_number_one_last.json",
       "It isn't a Vandrel Pro job: a day's number is a whole number from 2, not 1."},
      {"named_null.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: named_by_last_name, invalid "
       "type: null, expected a boolean."},
      {"notes_entry_number.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: notes[1], invalid type: "
       "integer `42`, expected a string."},
      {"unknown_room_key.json",
       "This job has something Vandrel Pro doesn't know: sections[0].rooms[1].colour. Nothing "
       "was changed."},
      {"section_without_id.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: sections[0], missing field "
       "`id`."},
      {"opening_without_wall.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: sections[1].rooms[0].openings[2], "
       "missing field `wall`."},
      {"corner_ref_number.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: sections[0].rooms[0].corners[0].x, "
       "data did not match any variant of untagged enum Ref."},
      // A record's own sentence already ends in a full stop; the message keeps one.
      {"furniture_zero_wide.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: furniture[0].width, A piece of "
       "furniture can't be 0 wide or deep."},
      {"vent_size_words.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: details[0].vents[0], Can't "
       "read \"4 ft x 10\". Type the size in inches, across x long: 4x10, 4 x 12, 2 1/4 x 12."},
      {"north_181.json",
       "It isn't a Vandrel Pro job, or part of it doesn't read: north, north must be whole "
       "degrees from -179 to 180, not 181."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto job = Job::from_json(slurp(jobs_dir / "errors" / c.file));
    // Ends the whole test if a file reads, since a job that was read has no error to ask for its
    // words.
    ASSERT_FALSE(job.has_value());
    EXPECT_EQ(job.error().words(), c.words);
  }
}

TEST(JobLoadErrors, ConversionRefusalsInFileOrder) {
  // Gives "read" for a job that is accepted, so one comparison covers both outcomes.
  const auto why = [](std::string_view text) {
    auto job = Job::from_json(text);
    return job ? std::string("read") : job.error().words();
  };
  // With all three required fields missing, the one named is "case", the first in the field table.
  EXPECT_EQ(why("{}"), "It isn't a Vandrel Pro job: missing field `case`.");
  EXPECT_EQ(why(R"({"case": "c", "sections": []})"),
            "It isn't a Vandrel Pro job: missing field `turn`.");
  EXPECT_EQ(why(R"({"turn": 0, "sections": []})"),
            "It isn't a Vandrel Pro job: missing field `case`.");
  EXPECT_EQ(why(R"({"case": "c", "turn": 0})"),
            "It isn't a Vandrel Pro job: missing field `sections`.");
  // Both "case" and "colour" would be refused. "case" stands first in the file and is the one
  // reported.
  EXPECT_EQ(why(R"({"case": 5, "colour": 1, "turn": 0, "sections": []})"),
            "It isn't a Vandrel Pro job, or part of it doesn't read: case, invalid type: integer "
            "`5`, expected a string.");
  // Null means absent for an optional field such as north, but a required one refuses it by its
  // type.
  EXPECT_EQ(why(R"({"case": "c", "turn": 0, "sections": null})"),
            "It isn't a Vandrel Pro job, or part of it doesn't read: sections, invalid type: "
            "null, expected a sequence.");
  // 2.0 is refused although its amount is whole: the way the number is written decides. The
  // largest 32-bit number, in the next check, is accepted.
  EXPECT_EQ(why(R"({"case": "c", "turn": 0, "sections": [], "day_number": 2.0})"),
            "It isn't a Vandrel Pro job, or part of it doesn't read: day_number, invalid type: "
            "floating point `2.0`, expected i64.");
  EXPECT_EQ(why(R"({"case": "c", "turn": 0, "sections": [], "day_number": 4294967295})"), "read");
  // Only the top-level "format" is taken out; one inside a record is that record's unknown key.
  EXPECT_EQ(
      why(R"({"case": "c", "turn": 0, "sections": [], "customer": {"format": 6}})"),
      "This job has something Vandrel Pro doesn't know: customer.format. Nothing was changed.");
  // A key holding a backquote is named whole.
  EXPECT_EQ(why(R"({"case": "c", "turn": 0, "sections": [], "a`b": 1})"),
            "This job has something Vandrel Pro doesn't know: a`b. Nothing was changed.");
  EXPECT_EQ(why(R"({"case": "c", "turn": 0, "sections": [], "north": 12.5})"),
            "It isn't a Vandrel Pro job, or part of it doesn't read: north, invalid type: "
            "floating point `12.5`, expected i64.");
}

// Every kind of length and position a job keeps, at the bound and past it: the file reads and
// writes back the same (a customer's mistyped number must open so it can be mended), and the
// bound's walk names the place and the text of the first past it.
TEST(JobLoad, LengthsAndPositionsPastTheBoundReadAndAreNamedWhereTheyStand) {
  const std::string origin =
      R"("origins": [{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}])";
  // Left open after the first corner. Each case that uses it adds its own further corners and
  // closes the brackets.
  const std::string drawn =
      R"("drawn": [{"id": "D1", "name": "Room 1", "measured_by": "", "corners": [["0'0", "0'0"], )";
  // place is the path the walk must report. position tells values measured from a start point,
  // whose message ends in "from the start", from plain lengths.
  const struct {
    std::string members;  // {V} stands for the value under test
    const char* place;
    bool position;
  } cases[] = {
      {R"("sections": [{"id": "A", )" + origin +
           R"(, "marks": [{"id": "x1", "value": "{V}", "origin": "o", "axis": "x"}], "rooms": []}])",
       "sections[0].marks[0].value", false},
      {R"("sections": [{"id": "A", )" + origin +
           R"(, "marks": [], "rooms": [{"name": "Den", "corners": [{"x": "o", "y": {"through": "o", "toward": "down", "wall": "{V}"}}]}]}])",
       "sections[0].rooms[0].corners[0].y.wall", false},
      {R"("sections": [{"id": "A", )" + origin +
           R"(, "marks": [], "rooms": [], "flights": [{"id": "S", "at": "", "width": "3'0", "step": "{V}", "steps": 2}]}])",
       "sections[0].flights[0].step", false},
      {R"("sections": [], "placement": {"origins": [{"section": "A", "origin": "o", "x": "-{V}", "y": "0'0", "turn": 0}], "doors": []})",
       "placement.origins[0].x", true},
      {R"("sections": [], "placement": {"origins": [], "doors": [{"room": "R", "opening": 0, "from_corner": "{V}"}]})",
       "placement.doors[0].from_corner", false},
      {R"("sections": [], )" + drawn + R"(["{V}", "0'0"], ["0'0", "1'0"]]}])",
       "drawn[0].corners[1][0]", true},
      {R"("sections": [], )" + drawn +
           R"(["1'0", "0'0"], ["0'0", "1'0"]], "doors": [{"wall": 0, "from_corner": "0'0", "width": "0'6", "into": "{V}"}]}])",
       "drawn[0].doors[0].into", false},
      {R"("sections": [], )" + drawn +
           R"(["1'0", "0'0"], ["0'0", "1'0"]], "furniture": [{"name": "Sofa", "width": "7'0", "depth": "3'0", "at": ["0'0", "-{V}"]}]}])",
       "drawn[0].furniture[0].at[1]", true},
      {R"("sections": [], "layout": {"rooms": [{"room": "D1", "shift": "-{V}"}]})",
       "layout.rooms[0].shift", false},
      {R"("sections": [], "overrides": [{"section": "A", "mark": "x1", "value": "{V}"}])",
       "overrides[0].value", false},
      {R"("sections": [], "settings": {"wall": "{V}"})", "settings.wall", false},
      {R"("sections": [], "windows": [{"room": "R", "wall": 0, "from_corner": "0'0", "width": "{V}"}])",
       "windows[0].width", false},
      {R"("sections": [], "furniture": [{"room": "R", "name": "Bed", "width": "5'0", "depth": "6'8", "at": ["{V}", "0'0"]}])",
       "furniture[0].at[0]", true},
  };
  const auto text = [](const std::string& members, std::string_view value) {
    std::string out = members;
    // Searches from the beginning after each replacement. This ends because the values put in
    // don't contain {V} themselves.
    for (auto at = out.find("{V}"); at != std::string::npos; at = out.find("{V}"))
      out.replace(at, 3, value);
    return R"({"case": "c", "turn": 0, )" + out + "}";
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    // The bound itself is still allowed. In sixteenths of an inch it is 1000 * 192 = 192000, and
    // the value tried next is 192001.
    const Job at_bound = read_job(text(c.members, "1000'0"));
    EXPECT_EQ(read_job(write_job(at_bound)), at_bound);
    EXPECT_EQ(out_of_reach(at_bound), std::nullopt);
    const Job past = read_job(text(c.members, "1000'0 1/16"));
    EXPECT_EQ(read_job(write_job(past)), past);
    const auto far = out_of_reach(past);
    ASSERT_TRUE(far.has_value());
    EXPECT_EQ(far->place, c.place);
    // A minus written before {V} belongs to the reported text, so -1000'0 1/16 is over the bound
    // just as 1000'0 1/16 is: the size counts and not the sign.
    const std::string shown = std::string(c.members.find("-{V}") != std::string::npos ? "-" : "") +
                              "1000'0 1/16 is over 1000'0" + (c.position ? " from the start" : "");
    EXPECT_EQ(far->why(), shown);
  }
  // The largest length the stored form can hold reads too.
  const Job largest = read_job(text(cases[0].members, "48038396025285290'7"));
  EXPECT_EQ(read_job(write_job(largest)), largest);
  ASSERT_TRUE(out_of_reach(largest).has_value());
  EXPECT_EQ(out_of_reach(largest)->why(), "48038396025285290'7 is over 1000'0");
}

// What a command adds past the bound, counted by value wherever it stands: values the job held
// already are not the command's, even when deleting something before them moved their places.
TEST(JobReach, OnlyAValueTheJobDidntHoldIsNew) {
  // Builds a job whose marks carry these values in order. The ids m0, m1 and so on follow the
  // position, so leaving out a value shifts the ids of those after it as well.
  const auto marks = [](std::initializer_list<const char*> values) {
    std::string list;
    std::size_t id = 0;
    for (const char* v : values) {
      if (id > 0) list += ", ";
      list += fmt::format(R"({{"id": "m{}", "value": "{}", "origin": "o", "axis": "x"}})", id++, v);
    }
    return read_job(
        R"({"case": "c", "turn": 0, "sections": [{"id": "A", "origins": [{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}], "marks": [)" +
        list + R"(], "rooms": []}]})");
  };
  // Holds the same value past the bound twice, at positions 1 and 3, so that counting by value can
  // be told from mere presence.
  const Job held = marks({"1'0", "30000000'0", "2'0", "30000000'0"});
  EXPECT_EQ(every_out_of_reach(held).size(), 2u);
  EXPECT_EQ(new_out_of_reach(held, held), std::nullopt);
  // The first mark is gone, so the two far values move to positions 0 and 2. There are still two
  // of them, and nothing counts as new.
  EXPECT_EQ(new_out_of_reach(held, marks({"30000000'0", "2'0", "30000000'0"})), std::nullopt);
  // One far value is mended to 5'0. One is left where two were held, which is no addition.
  EXPECT_EQ(new_out_of_reach(held, marks({"1'0", "5'0", "2'0", "30000000'0"})), std::nullopt);
  // Now there are three where the job held two. The surplus one is reported at the last place,
  // marks[4].
  const auto added =
      new_out_of_reach(held, marks({"1'0", "30000000'0", "2'0", "30000000'0", "30000000'0"}));
  ASSERT_TRUE(added.has_value());
  EXPECT_EQ(added->place, "sections[0].marks[4].value");
  // The number of far values is unchanged, but 30000001'0 is a value the job didn't hold, so it
  // counts as new.
  const auto moved = new_out_of_reach(held, marks({"1'0", "30000001'0", "2'0", "30000000'0"}));
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(moved->text, "30000001'0");
  // From a job with nothing past the bound, a single inch over it is enough.
  EXPECT_EQ(new_out_of_reach(marks({"1'0"}), marks({"1000'1"}))->why(), "1000'1 is over 1000'0");
}

TEST(JobFormat, FormatOfIsLenient) {
  // Looks at the format alone. No format means 1, and the 9 in the next check is given although
  // that "case" is no text.
  EXPECT_EQ(file::format_of("{}"), 1u);
  EXPECT_EQ(file::format_of(R"({"format": 9, "case": 5})"), 9u);
  EXPECT_EQ(file::format_of("[]"), std::nullopt);
  EXPECT_EQ(file::format_of("{"), std::nullopt);
  EXPECT_EQ(file::format_of(R"({"format": "6"})"), std::nullopt);
  // The last of two formats counts here, where reading the whole job refuses a key written twice.
  EXPECT_EQ(file::format_of(R"({"format": 4, "format": 6})"), 6u);
  EXPECT_EQ(file::newer_words(9),
            "This job was saved by a newer Vandrel Pro (format 9). Update Vandrel Pro to open it.");
}

TEST(JobFormat, FormatNumberWords) {
  const auto reason = [](std::string_view format) {
    // Parses the text into a JSON value first, so the cases can tell 6.0, null and -0 apart as a
    // file would hold them.
    auto v = json::parse(format);
    auto n = file::format_number(&*v);
    return n ? std::string("ok") : n.error().words();
  };
  EXPECT_EQ(reason("6.0"),
            "It isn't a Vandrel Pro job, or part of it doesn't read: format, it "
            "should be a whole number from 1, not 6.0.");
  EXPECT_EQ(reason("null"),
            "It isn't a Vandrel Pro job, or part of it doesn't read: format, it "
            "should be a whole number from 1, not null.");
  EXPECT_EQ(reason("4294967296"),
            "It isn't a Vandrel Pro job, or part of it doesn't read: "
            "format, it should be a whole number from 1, not 4294967296.");
  EXPECT_EQ(reason("4294967295"), "ok");
  // -0 reads as the whole number 0, which is below the first format, and the message shows it
  // without its sign.
  EXPECT_EQ(reason("-0"),
            "It isn't a Vandrel Pro job, or part of it doesn't read: format, it "
            "should be a whole number from 1, not 0.");
  // A null pointer means that the file has no format, which is format 1. A format written as null
  // is refused above.
  EXPECT_EQ(file::format_number(nullptr), 1u);
}

TEST(PathAt, FindsTheKeysAndPositionsOfALine) {
  const std::string text =
      "{\n"                        // 1
      "  \"sections\": [\n"        // 2
      "    {\n"                    // 3
      "      \"id\": \"A\",\n"     // 4
      "      \"rooms\": [\n"       // 5
      "        {},\n"              // 6
      "        {\n"                // 7
      "          \"a\\\"b\": 1\n"  // 8
      "        }\n"                // 9
      "      ]\n"                  // 10
      "    }\n"                    // 11
      "  ],\n"                     // 12
      "  \"turn\": \"x\"\n"        // 13
      "}\n";                       // 14
  // Lines count from 1, as the notes beside the text do. path_text turns the path found into the
  // form used in refusals.
  const auto at = [&](std::size_t line) { return file::path_text(file::path_at(text, line)); };
  EXPECT_EQ(at(1), "");
  EXPECT_EQ(at(4), "sections[0].id");
  // A value on a line of its own is named by its position in the list, counted from 0.
  EXPECT_EQ(at(6), "sections[0].rooms[0]");
  // The key is given without its escape: a\"b in the file is a"b in the path.
  EXPECT_EQ(at(8), "sections[0].rooms[1].a\"b");
  EXPECT_EQ(at(9), "sections[0].rooms[1]");
  EXPECT_EQ(at(11), "sections[0]");
  EXPECT_EQ(at(13), "turn");
  EXPECT_EQ(at(14), "");
  EXPECT_EQ(at(0), "");
  EXPECT_EQ(at(99), "");
  std::string crlf;
  // Makes the same text with "\r\n" line ends. The loop below expects the same path for each of
  // the 14 lines, so the extra byte must not shift the count.
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  for (std::size_t line = 1; line <= 14; ++line) {
    EXPECT_EQ(file::path_at(crlf, line), file::path_at(text, line)) << line;
  }
  EXPECT_EQ(file::path_text({}), "");
  // Keys are joined by dots and positions stand in brackets with no dot before them.
  EXPECT_EQ(file::path_text({file::Key{"sections"}, file::Index{0}, file::Key{"rooms"},
                             file::Index{1}, file::Key{"corners"}, file::Index{3}}),
            "sections[0].rooms[1].corners[3]");
}

}  // namespace
}  // namespace job

// The count a reader note carries: digits only, the prefix optional, the rest only has to begin
// with the photo words.
TEST(UnplacedCount, ReadsTheLeadingDigitsBeforeThePhotoWords) {
  // 18446744073709551615 is the largest 64-bit count; one more gives none and doesn't wrap round
  // to 0. A sign, a second space, a letter after the digits or a small "the" also gives none,
  // while "photos" passes because the text only has to begin with the words.
  const struct {
    std::string_view text;
    std::optional<std::uint64_t> count;
  } cases[] = {
      {"The reader found 5 numbers on the photo", 5},
      {"The reader found 1 number on the photo", 1},
      {"The reader found 12 numbers on the photo that are in no room yet.", 12},
      {"3 number on the photo", 3},
      {"The reader found 0 numbers on the photo", 0},
      {"The reader found 18446744073709551615 numbers on the photo", UINT64_MAX},
      {"The reader found 18446744073709551616 numbers on the photo", std::nullopt},
      {"The reader found +3 numbers on the photo", std::nullopt},
      {"The reader found -2 numbers on the photo", std::nullopt},
      {"The reader found  5 numbers on the photo", std::nullopt},
      {"The reader found numbers on the photo", std::nullopt},
      {"The reader found three numbers on the photo", std::nullopt},
      {"The reader found 5x numbers on the photo", std::nullopt},
      {"The reader found 5 numbers on the photos", 5},
      {"The reader found 5 numbers on the sheet", std::nullopt},
      {"the reader found 5 numbers on the photo", std::nullopt},
      {"Living has no product", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(job::unplaced_count(c.text), c.count) << c.text;
}
