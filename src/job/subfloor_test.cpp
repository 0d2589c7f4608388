/*
 * Checks the words, questions and JSON forms of the subfloor records with tables of cases. The
 * reading tables go through the shared run helper, which compares either the compact JSON written
 * back or the exact refusal message. The wording tables build records directly and compare whole
 * strings, so a change of a single space or comma shows up. Expected refusals spell out the
 * accepted names in table order, and so must be updated when a kind is added or moved.
 */
#include "job/subfloor.hpp"

#include <gtest/gtest.h>

#include <string>

#include "job/sheet_testing.hpp"

namespace job::subfloor {
namespace {

using testing::Case;
using testing::run;

TEST(DetailsSubfloor, Words) {
  using K = Subfloor::Kind;
  // One row checks both wordings of a subfloor, since words() and on_words() have separate
  // switches and could drift apart.
  struct W {
    Subfloor s;
    const char* words;
    const char* on;
  };
  const W cases[] = {
      {Subfloor::named(K::concrete), "Concrete", "a concrete subfloor"},
      {Subfloor::named(K::plywood), "Plywood", "a plywood subfloor"},
      {Subfloor::named(K::osb), "OSB", "an OSB subfloor"},
      {Subfloor::named(K::plank_boards), "Plank boards", "a plank board subfloor"},
      {Subfloor::named(K::particleboard), "Particleboard", "a particleboard subfloor"},
      {Subfloor::named(K::existing_floor), "Existing floor stays", "an existing floor that stays"},
      {Subfloor::other("  tile over slab "), "tile over slab", "a tile over slab subfloor"},
      {Subfloor::other(" \u2003 "), "Other", "a subfloor noted as Other"},
      {Subfloor::other(""), "Other", "a subfloor noted as Other"},
  };
  for (const W& c : cases) {
    EXPECT_EQ(c.s.words(), c.words);
    EXPECT_EQ(c.s.on_words(), c.on);
  }
  // The article comes from on_words(), so the sentence around it needs no knowledge of the kind.
  EXPECT_EQ(drain_words("Laundry", Subfloor::named(K::plywood)),
            "Laundry: floor drain on a plywood subfloor. Check the subfloor type.");
}

TEST(DetailsSubfloor, ReadTable) {
  // A named kind may also come as a key with null, and is then written back as the plain string.
  // Free text keeps its spaces and may be empty, but other without any text is refused, as is a
  // named kind with content. Names are case-sensitive, and a map must have exactly one key.
  const Case cases[] = {
      {R"("osb")", R"("osb")", true},
      {R"({"plank-boards": null})", R"("plank-boards")", true},
      {R"({"other": " tile "})", R"({"other":" tile "})", true},
      {R"({"other": ""})", R"({"other":""})", true},
      {R"("other")", "invalid type: unit variant, expected newtype variant", false},
      {R"("Concrete")",
       "unknown variant `Concrete`, expected one of `concrete`, `plywood`, `osb`, "
       "`plank-boards`, `particleboard`, `existing-floor`, `other`",
       false},
      {R"({"concrete": 1})", "invalid type: integer `1`, expected unit", false},
      {R"({"other": 5})", "invalid type: integer `5`, expected a string", false},
      {R"({})", "invalid value: map, expected map with a single key", false},
      {R"({"osb": null, "plywood": null})", "invalid value: map, expected map with a single key",
       false},
      {"3", "invalid type: integer `3`, expected string or map", false},
  };
  // A failed ASSERT inside run leaves only that call, so the remaining rows are still checked.
  for (const Case& c : cases) run<Subfloor>(c);
}

TEST(DetailsSubfloorProblem, Said) {
  using P = ProblemKind;
  // The braces in the rows fill the problem in member order: kind, where, words.
  struct S {
    SubfloorProblem p;
    const char* said;
  };
  // In the first row "by the tub." loses its stop before the comma is added, and "about 1/4 inch.
  // " loses both its space and its stop inside the parentheses. Where "..." or white space is all
  // there is, the phrase reads as if the text were absent. "high reading.." shows that repeated
  // stops go too.
  const S cases[] = {
      {{P::uneven, "by the tub.", "about 1/4 inch. "},
       "subfloor uneven by the tub, needs leveling (about 1/4 inch)"},
      {{P::soft_spots, std::nullopt, std::nullopt}, "subfloor soft spot or rot"},
      {{P::old_adhesive, std::nullopt, std::nullopt}, "old adhesive or paint on the subfloor"},
      {{P::uneven, "...", " \t"}, "subfloor uneven, needs leveling"},
      {{P::uneven, "", ""}, "subfloor uneven, needs leveling"},
      {{P::cracks, " hall ", std::nullopt}, "subfloor cracks hall"},
      {{P::moisture, std::nullopt, "high reading.."}, "subfloor moisture (high reading)"},
      {{P::squeaks, "by the door", std::nullopt}, "subfloor squeaks by the door"},
      {{P::other, std::nullopt, "rot"}, "subfloor problem (rot)"},
  };
  for (const S& c : cases) EXPECT_EQ(c.p.said(), c.said);
  // Relies on the uneven row staying first in the table. The one full stop at the end comes from
  // check_words().
  EXPECT_EQ(cases[0].p.check_words("Bath"),
            "Bath: subfloor uneven by the tub, needs leveling (about 1/4 inch).");
}

TEST(DetailsSubfloorProblem, TidiedTrimsAndDropsBlankTexts) {
  // The place is blank and must become absent; the words have outer spaces and a full stop, of
  // which only the spaces may go.
  SubfloorProblem p{ProblemKind::cracks, "  ", " near door. "};
  // The move is required because tidied() accepts only an rvalue; p is not used again.
  SubfloorProblem t = std::move(p).tidied();
  EXPECT_EQ(t, (SubfloorProblem{ProblemKind::cracks, std::nullopt, "near door."}));
}

TEST(DetailsSubfloorProblem, ReadTable) {
  // A null place and a missing one are both written by leaving the key out, but an empty string is
  // kept, since reading does not tidy. Keys may come in any order and are written in field order.
  // The array form fills fields by position, so " x " lands in where, and the missing words are
  // accepted as absent.
  const Case cases[] = {
      {R"({"kind": "cracks"})", R"({"kind":"cracks"})", true},
      {R"({"kind": "cracks", "where": null})", R"({"kind":"cracks"})", true},
      {R"({"words": "", "kind": "soft-spots"})", R"({"kind":"soft-spots","words":""})", true},
      {R"(["uneven", " x "])", R"({"kind":"uneven","where":" x "})", true},
      {R"({"kind": "crack"})",
       "unknown variant `crack`, expected one of `cracks`, `uneven`, `moisture`, `squeaks`, "
       "`soft-spots`, `old-adhesive`, `other`",
       false},
      {R"({"where": "x"})", "missing field `kind`", false},
      {R"({"kind": "cracks", "size": 1})",
       "unknown field `size`, expected one of `kind`, `where`, `words`", false},
      {R"({"kind": "cracks", "where": 1})", "invalid type: integer `1`, expected a string", false},
  };
  for (const Case& c : cases) run<SubfloorProblem>(c);
}

// Wall base words and JSON forms are checked together, as the kind shares its reading code with
// the subfloor.
TEST(DetailsWallBase, WordsAndRead) {
  using K = WallBase::Kind;
  EXPECT_EQ(WallBase::named(K::wood).words(), "Wood");
  EXPECT_EQ(WallBase::named(K::cove).words(), "Vinyl or rubber cove");
  EXPECT_EQ(WallBase::named(K::ceramic_tile).words(), "Ceramic tile");
  EXPECT_EQ(WallBase::named(K::none).words(), "None");
  // White space alone counts as no text for words(), although the record itself still holds the
  // two spaces.
  EXPECT_EQ(WallBase::other("  ").words(), "Other");
  EXPECT_EQ(WallBase::other(" quarter round ").words(), "quarter round");
  EXPECT_EQ(ceramic_words("Entry"), "Entry: ceramic tile wall base. Plan how the floor meets it.");
  // The kind none given as a key with null must come back as the string "none", which keeps a
  // noted lack of wall base apart from a null. The near miss "tile" is refused rather than matched
  // to ceramic-tile.
  const Case cases[] = {
      {R"("ceramic-tile")", R"("ceramic-tile")", true},
      {R"({"none": null})", R"("none")", true},
      {R"({"other": "slate"})", R"({"other":"slate"})", true},
      {R"("tile")",
       "unknown variant `tile`, expected one of `wood`, `cove`, `ceramic-tile`, `none`, `other`",
       false},
      {R"("other")", "invalid type: unit variant, expected newtype variant", false},
  };
  for (const Case& c : cases) run<WallBase>(c);
}

TEST(DetailsBuiltIn, WordsAndBaseQuestion) {
  using K = BuiltInKind::Kind;
  // Short builder for the rows. Count::of is dereferenced without a check, so a row must use a
  // count that it accepts, from 1 to 99.
  auto b = [](BuiltInKind what, std::uint32_t count, std::optional<BuiltInBase> base) {
    return BuiltIn{std::move(what), *details::Count::of(count), base};
  };
  struct W {
    BuiltIn built_in;
    const char* room;
    const char* words;
    const char* question;
  };
  // The rows pair one item with several, because both strings depend on the count: one vanity has
  // no number and asks "is the vanity a", two give "Vanity (2)" and "are the 2 vanities". Three
  // unnamed built-ins use "each", and cabinets keep the same question whatever the count.
  const W cases[] = {
      {b(BuiltInKind::named(K::vanity), 2, BuiltInBase::cabinet), "Bath",
       "Vanity (2): cabinet base, takes shoe molding",
       "Bath: are the 2 vanities cabinet base or furniture style?"},
      {b(BuiltInKind::named(K::vanity), 1, std::nullopt), "Bath", "Vanity: base not noted",
       "Bath: is the vanity a cabinet base or furniture style?"},
      {b(BuiltInKind::named(K::kitchen_island), 1, std::nullopt), "Kitchen",
       "Kitchen island: base not noted",
       "Kitchen: is the island a cabinet base or furniture style?"},
      {b(BuiltInKind::named(K::kitchen_island), 12, BuiltInBase::furniture), "Kitchen",
       "Kitchen island (12): furniture style, no shoe molding",
       "Kitchen: are the 12 islands cabinet base or furniture style?"},
      {b(BuiltInKind::named(K::cabinets), 3, std::nullopt), "Kitchen",
       "Cabinets (3): base not noted",
       "Kitchen: are the cabinets cabinet base or furniture style?"},
      {b(BuiltInKind::other("  "), 1, std::nullopt), "Den", "Built-in: base not noted",
       "Den: is the built-in a cabinet base or furniture style?"},
      {b(BuiltInKind::other(""), 3, std::nullopt), "Den", "Built-in (3): base not noted",
       "Den: is each built-in a cabinet base or furniture style?"},
      {b(BuiltInKind::other("Bar Cart"), 1, std::nullopt), "Den", "Bar Cart: base not noted",
       "Den: is the bar cart a cabinet base or furniture style?"},
      // Full lower-casing: İ gains its combining dot, a final capital sigma becomes ς.
      {b(BuiltInKind::other("İNCE ΟΔΟΣ"), 1, std::nullopt), "Den", "İNCE ΟΔΟΣ: base not noted",
       "Den: is the i\u0307nce οδος a cabinet base or furniture style?"},
  };
  // Words and question are checked on the same record: free text keeps its capitals in words() and
  // is lowered only in the question.
  for (const W& c : cases) {
    EXPECT_EQ(c.built_in.words(), c.words);
    EXPECT_EQ(c.built_in.base_question(c.room), c.question);
  }
}

TEST(DetailsBuiltIn, ReadTable) {
  // Counts 0 and 100 sit just outside the accepted range of 1 to 99. The array ["cabinets", 1]
  // passes because base may be absent, while ["vanity"] is refused for its length, as count is
  // required. A null base is left out when written, and an unknown key is refused even if its
  // value is empty.
  const Case cases[] = {
      {R"({"what": "vanity", "count": 2, "base": "cabinet"})",
       R"({"what":"vanity","count":2,"base":"cabinet"})", true},
      {R"({"what": {"other": "Bar"}, "count": 1, "base": null})",
       R"({"what":{"other":"Bar"},"count":1})", true},
      {R"(["cabinets", 1])", R"({"what":"cabinets","count":1})", true},
      {R"({"what": "vanity"})", "missing field `count`", false},
      {R"({"what": "vanity", "count": 0})", "a count is a whole number from 1 to 99, not 0", false},
      {R"({"what": "vanity", "count": 100})", "a count is a whole number from 1 to 99, not 100",
       false},
      {R"({"what": "vanity", "count": 1, "base": "wall"})",
       "unknown variant `wall`, expected `cabinet` or `furniture`", false},
      {R"({"what": "island", "count": 1})",
       "unknown variant `island`, expected one of `vanity`, `kitchen-island`, `cabinets`, `other`",
       false},
      {R"({"what": "vanity", "count": 1, "note": ""})",
       "unknown field `note`, expected one of `what`, `count`, `base`", false},
      {R"(["vanity"])", "invalid length 1, expected struct BuiltIn with 3 elements", false},
  };
  for (const Case& c : cases) run<BuiltIn>(c);
}

}  // namespace
}  // namespace job::subfloor
