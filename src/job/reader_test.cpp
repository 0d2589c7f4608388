/*
 * Pins down which JSON forms the reader's records and the customer record accept, how they are
 * written back, and the exact words of each refusal. `rewrite` reads a text and writes it again in
 * compact form, while `refusal` gives the error message, or "read" when the text was accepted.
 */
#include "job/reader.hpp"

#include <gtest/gtest.h>

#include "job/customer.hpp"
#include "job/sheet_testing.hpp"

namespace job {
namespace {

using testing::read;
using testing::refusal;

template <class T>
std::string rewrite(std::string_view text) {
  auto r = read<T>(text);
  // `ASSERT_TRUE` can't be used in a function that returns a value, so a failed read is recorded
  // here and an empty string returned.
  EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().message);
  return r ? testing::compact(*r) : std::string();
}

TEST(ReaderNotesForm, EmptyListsAreLeftOutAndShortArraysFillWithEmptyLists) {
  EXPECT_EQ(rewrite<ReaderNotes>(R"({"unsure": []})"), "{}");
  // The outer array is the record and the inner one its first field, `unsure`; the two lists left
  // off the end read as empty.
  const auto one = read<ReaderNotes>(R"([["is it 4'7?"]])");
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->unsure, std::vector<std::string>{"is it 4'7?"});
  EXPECT_TRUE(one->unplaced.empty() && one->proposals.empty());
  EXPECT_EQ(refusal<ReaderNotes>("[[], [], [], []]"),
            "invalid length 4, expected fewer elements in array");
  // A defaulted list may be missing but may not be null.
  EXPECT_EQ(refusal<ReaderNotes>(R"({"unsure": null})"), "invalid type: null, expected a sequence");
  EXPECT_EQ(refusal<ReaderNotes>("5"), "invalid type: integer `5`, expected struct ReaderNotes");
}

TEST(ReaderNotesForm, UnplacedEntries) {
  // A null `value` reads as a missing one, so it isn't written back, and neither is a flag that is
  // false.
  EXPECT_EQ(
      rewrite<Unplaced>(R"({"id": "u1", "value": null, "photo": [1, 2, 3, 4], "unsure": false})"),
      R"({"id":"u1","photo":[1,2,3,4]})");
  // 4294967295 is the largest 32-bit unsigned number and must survive unchanged; one more is
  // refused below.
  EXPECT_EQ(rewrite<Unplaced>(
                R"({"id": "u1", "axis": "y", "photo": [0, 0, 4294967295, 1], "unsure": true})"),
            R"({"id":"u1","axis":"y","photo":[0,0,4294967295,1],"unsure":true})");
  EXPECT_EQ(refusal<Unplaced>(R"({"id": "u", "photo": [1, 2, 3]})"),
            "invalid length 3, expected an array of length 4");
  EXPECT_EQ(refusal<Unplaced>(R"({"id": "u", "photo": [1, 2, 3, -4]})"),
            "invalid value: integer `-4`, expected u32");
  EXPECT_EQ(refusal<Unplaced>(R"({"id": "u", "photo": [1, 2, 3, 4294967296]})"),
            "invalid value: integer `4294967296`, expected u32");
  EXPECT_EQ(refusal<Unplaced>(R"({"id": "u"})"), "missing field `photo`");
  EXPECT_EQ(refusal<Unplaced>(R"(["u", null, "x", [1, 2, 3, 4], false])"), "read");
  // Leaving off just the flag is refused in array form, though an object may omit it.
  EXPECT_EQ(refusal<Unplaced>(R"(["u", null, "x", [1, 2, 3, 4]])"),
            "invalid length 4, expected struct Unplaced with 5 elements");
  EXPECT_EQ(refusal<Unplaced>(R"({"photo": [1, 2, 3, 4]})"), "missing field `id`");
  EXPECT_EQ(refusal<Unplaced>(R"({"id": "u", "photo": [1, 2, 3, 4], "axis": "z"})"),
            "unknown variant `z`, expected `x` or `y`");
  EXPECT_EQ(refusal<Unplaced>(R"({"id": "u", "photo": [1, 2, 3, 4], "unsure": null})"),
            "invalid type: null, expected a boolean");
}

TEST(ReaderNotesForm, Proposals) {
  // The smallest section used here, spliced into both the object and the array form.
  const char* section = R"({"id": "P", "origins": [], "marks": [], "rooms": []})";
  EXPECT_EQ(refusal<ReaderProposal>(std::string(R"({"section": )") + section + "}"),
            "missing field `region`");
  EXPECT_EQ(refusal<ReaderProposal>(R"({"region": [1, 2, 3, 4]})"), "missing field `section`");
  EXPECT_EQ(refusal<ReaderProposal>(std::string("[[1, 2, 3, 4], ") + section + "]"), "read");
  EXPECT_EQ(refusal<ReaderProposal>("[[1, 2, 3, 4]]"),
            "invalid length 1, expected struct ReaderProposal with 2 elements");
}

TEST(CustomerForm, ObjectAndArrayForms) {
  EXPECT_EQ(rewrite<Customer>("{}"), "{}");
  // An empty string is kept while a null is dropped: a field left blank differs from one never
  // given.
  EXPECT_EQ(rewrite<Customer>(R"({"first_name": "", "city": null})"), R"({"first_name":""})");
  EXPECT_EQ(refusal<Customer>(R"({"phone": "1"})"),
            "unknown field `phone`, expected one of `last_name`, `first_name`, `name`, `address`, "
            "`city`, `entry_code`");
  EXPECT_EQ(refusal<Customer>(R"(["a", null, null, null, null, "c"])"), "read");
  // Even fields that may be null must hold their position in an array, so five of six is too
  // short. One too many gets a different message.
  EXPECT_EQ(refusal<Customer>(R"(["a", null, null, null, null])"),
            "invalid length 5, expected struct Customer with 6 elements");
  EXPECT_EQ(refusal<Customer>(R"(["a", null, null, null, null, null, null])"),
            "invalid length 7, expected fewer elements in array");
  EXPECT_EQ(refusal<Customer>("true"), "invalid type: boolean `true`, expected struct Customer");
}

}  // namespace
}  // namespace job
