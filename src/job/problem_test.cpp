/*
 * Pins the exact sentences and numbers of the findings, so that a changed word, a swapped field or
 * a moved kind shows up as a failure. A table makes at least one finding of every kind, compares
 * its sentence letter for letter and gathers the numbers to prove that none was left out. Smaller
 * tests cover what the table can't show: kinds with the same sentence staying different, the
 * cut-off of `first_words`, and the edge cases of `possessive`.
 */
#include "job/problem.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace job {
namespace {

using P = Problem;
using E = units::parse::ParseError;
// Takes sixteenths of an inch, so inches times 16: `len(576)` is 36 inches, or 3'0, and `len(584)`
// is half an inch more.
units::Length len(std::int64_t v) { return units::Length{v}; }

// One row per kind that shows how its fields fill its sentence: numbers shown from 1 or as
// stored, lengths in sheet form, axis and direction words, fixed texts and quotes.
TEST(ProblemWords, EveryKindHasItsSentence) {
  // Each row pairs a finding with its full sentence, in the order of the kinds. Several rows sit
  // just past a limit: 100 steps where 99 are allowed, a roll of 431 where 432 is the least, a
  // repeat of 2305 where 12'0 is 2304. `StartOutsideRoom` needs two rows because `measured`
  // chooses between two sentences. When wording changes in `words()`, the row here must change
  // with it.
  const struct {
    Problem p;
    std::string words;
  } cases[] = {
      {{P::RoomNamedTwice{"Den"}}, "Two rooms are both called Den."},
      {{P::MarkNamedTwice{"A", "a3"}}, "Section A: two marks are both called a3."},
      {{P::MarkNotFromStart{"A", "a3", "a1"}},
       "Section A: mark a3 counts from a1, which isn't a start point."},
      {{P::NotAMark{"A", "room R1 corner 0 x", "zz"}},
       "Section A, room R1 corner 0 x: zz isn't a mark or start point."},
      {{P::NoNumbers{"A", "room R1 corner 2 y"}},
       "Section A, room R1 corner 2 y: no numbers given."},
      {{P::WrongAxis{"A", "room R1 corner 0 x", "b2", Axis::y, Axis::x}},
       "Section A, room R1 corner 0 x: b2 is a up-down number, but this needs a left-right one."},
      {{P::WrongWallRun{"A", "room R1 corner 0 x", Axis::x, Toward::up}},
       "Section A, room R1 corner 0 x: a left-right wall can't run up."},
      {{P::TransitionAsWall{"A", "room R1 corner 1 y", "t1"}},
       "Section A, room R1 corner 1 y: t1 is a transition, and transitions never make a room's "
       "walls."},
      {{P::SheetBadLength{"A", "mark a2 value", "3'x", E::NotALength}},
       "Section A, mark a2 value: \"3'x\" isn't a length (not a length)."},
      {{P::TooFewCorners{"A", "room R1 closet 0", 3}},
       "Section A, room R1 closet 0: only 3 corners; a room needs 4 or more."},
      {{P::NotARoomWall{"A", "room R1 opening 2 wall", {0, 2}, 4}},
       "Section A, room R1 opening 2 wall: that wall isn't one of the room's walls."},
      {{P::OnAndTransition{"A", "a4"}},
       "Section A: a4 is marked both on (over nose) and as a transition."},
      {{P::EdgeNotTransition{"A", "room R1 opening 0 edge", "o1"}},
       "Section A, room R1 opening 0 edge: the carpet edge o1 isn't a transition."},
      {{P::EdgeNotMeasured{"A", "room R1 opening 0 edge"}},
       "Section A, room R1 opening 0 edge: a carpet edge must be one of the measured transition "
       "numbers."},
      {{P::BifoldDoorCloset{"A", "room R1 closet 0"}},
       "Section A, room R1 closet 0: a closet can't be both bifold and a door closet."},
      {{P::OneDoorStub{"A", "room R1 closet 0"}},
       "Section A, room R1 closet 0: the closet door has one stub number; give both, or neither "
       "for a 3'0 door."},
      {{P::FilledNoReason{"A", "a5"}}, "Section A: a5 was filled in with no reason given."},
      {{P::FilledTransition{"A", "a5"}},
       "Section A: a5 is a transition; only a measure gives those, it can't be filled in."},
      {{P::FilledOnMark{"A", "a5"}},
       "Section A: a5 is an on mark; only a measure gives those, it can't be filled in."},
      {{P::SheetFlightNoSteps{"A", "S1"}}, "Section A: stairs S1 have no steps."},
      {{P::SheetFlightTooManySteps{"A", "S1", 100}},
       "Section A: stairs S1 have 100 steps; a flight has 99 at most."},
      {{P::FlightNamedTwice{"S1"}}, "Two flights of stairs are both called S1."},
      {{P::RoomAndFlightName{"S1"}}, "S1 is the name of both a room and a flight of stairs."},
      {{P::MissingSection{"B", "placement frame"}},
       "A saved position names section B, which isn't in the job."},
      {{P::MissingStartPoint{"o9", "placement origin o9", "A"}},
       "A saved position names start point o9, which isn't in the job."},
      {{P::AnchorMoved{"o1", "A"}}, "Start point o1 is the plan's anchor; it can't be moved."},
      {{P::OriginPlacedTwice{"o2", "A"}},
       "Start point o2 has two saved positions; the first is used."},
      {{P::OriginTurnNotQuarter{"o2", 45, "A"}},
       "Start point o2 is turned 45°; only quarter turns work."},
      {{P::PlacementBadLength{"placement origin o2 x", "-", E::Empty}},
       "placement origin o2 x: \"-\" isn't a length (empty length)."},
      {{P::MissingPlacedRoom{"Attic"}},
       "A saved spot names room Attic, which isn't a measured room in the job."},
      {{P::NoSuchDoor{"Den", 2}}, "Den has no door 3."},
      {{P::RoomPlacedTwice{"Den"}}, "Den: two saved spots; the first is used."},
      {{P::RoomTurnNotQuarter{"Den", 100}}, "Den: a turn of 100° isn't a quarter turn."},
      {{P::DoorPlacedTwice{"Den", 0}}, "Den, door 1: two saved spots; the first is used."},
      {{P::PlacedDoorPastWall{"Den", 0, len(1536), len(584), len(1920)}},
       "Den, door 1: runs past its wall (8'0 from the corner + 3'0 1/2 wide on a 10'0 wall). It's "
       "back at its default spot."},
      {{P::TooFewDrawnCorners{"D1", 2}}, "D1: only 2 corners; a room needs 3 or more."},
      {{P::DrawnBadLength{"drawn D1 corner 1 y", "1'x", E::NotALength}},
       "drawn D1 corner 1 y: \"1'x\" isn't a length (not a length)."},
      {{P::WallsCross{"D1", {0, 1}, {2, 3}}}, "D1: two of its walls cross."},
      {{P::NoFloorArea{"D1"}}, "D1: it has no floor area."},
      {{P::TooBigToSolve{"D1"}}, "D1: too big to work out."},
      {{P::MissingStartRoom{"Gone"}}, "A start corner is set for Gone, which isn't in the job."},
      {{P::StartCornerOutOfRange{"Den", 4, 4}}, "Den: start corner 5 but the room has 4 corners."},
      {{P::StartSetTwice{"Den"}}, "Den has two start corners; the first is used."},
      {{P::StartOutsideRoom{"Den", 1, true}},
       "Den: a start outside the room is for rooms you drew; its numbers count from its corner 2."},
      {{P::StartOutsideRoom{"S2", 1, false}},
       "S2: a start outside the room is for rooms, not stairs; it isn't used."},
      {{P::MissingLockedRoom{"Bath 2"}}, "Bath 2 is locked but isn't in the job."},
      {{P::LockedTwice{"Bath 2"}}, "Bath 2 is locked twice."},
      {{P::MissingMergePart{"M1", "Gone"}}, "M1: part Gone isn't in the job."},
      {{P::PartInTwoMerges{"M2", "Den"}}, "M2: Den is in more than one merge; the first counts."},
      {{P::MergeStartNotPart{"M1", "Hall"}},
       "M1: its start corner is on Hall, which isn't one of its parts."},
      {{P::MergeStartOutOfRange{"M1", 4, "Den", 4}},
       "M1: start corner 5 on Den, which has 4 corners."},
      {{P::TooFewHoleCorners{"D1", 0, 0}}, "D1, hole 1: only 0 corners; a hole needs 3 or more."},
      {{P::HoleNotInside{"D1", 1}},
       "D1, hole 2: it isn't inside the room, or it touches a wall or another hole."},
      {{P::DoorOnMissingWall{"D1", 0, 4, 4}},
       "D1, door 1: it's on a wall the room doesn't have (it has 4 walls)."},
      {{P::DoorPastWall{"D1", 1, len(16), len(576), len(192)}},
       "D1, door 2: runs past its wall (0'1 from the corner + 3'0 wide on a 1'0 wall)."},
      {{P::MissingRedrawnRoom{"Den"}}, "Den is marked as redrawn but isn't a measured room."},
      {{P::RedrawnTwice{"Den"}}, "Den is marked as redrawn twice."},
      {{P::RedrawnMergePart{"M1", "Den"}},
       "M1: part Den was redrawn, so it isn't on the plan as a measured room."},
      {{P::LayoutBadLength{"layout roll", "12 ft", E::NotALength}},
       "layout roll: \"12 ft\" isn't a length (not a length)."},
      {{P::RollOutOfRange{len(431)}},
       "A 2'2 15/16 roll can't be laid out (2'3 to 30'0): the carpet is laid out on 12'0 until "
       "it's fixed."},
      {{P::RepeatOutOfRange{"Berber", "length", len(2305)}},
       "Berber: a length repeat of 12'0 1/16 can't be (over 0, up to 12'0): it's laid out as plain "
       "carpet until it's fixed."},
      {{P::MatchWithoutRepeat{"Product 2"}},
       "Product 2: a pattern match with no length repeat: it's laid out as plain carpet until one "
       "is typed."},
      {{P::BadBoxSf{"Oak", "0"}},
       "Oak: \"0\" isn't SF on a box (over 0, up to 1000): boxes are NOT SET until it's fixed."},
      {{P::BadWaste{"Oak", "100.1"}},
       "Oak: \"100.1\" isn't a waste percent (0 to 100): the waste is NOT SET until it's fixed."},
      {{P::MissingProduct{"Den", "Plush"}},
       "Den: the job has no product named \"Plush\": it takes the job's first product."},
      {{P::NotWholeInches{"Den", len(8)}}, "Den: seam shift 0'0 1/2 isn't whole inches."},
      {{P::LayoutEntryTwice{"Den"}}, "Den has two layout entries; the first counts."},
      {{P::BadFillCount{"Den", 2, 0}}, "Den, fill 2: 0 pieces can't be: 1 to 5."},
      {{P::FillSetTwice{"Den", 2}}, "Den, fill 2: set twice; the first counts."},
      {{P::BadSplit{"S1", {3, 7, 9}}},
       "S1: split after step 3, 7, 9 can't be: up to 2 splits, low to high, after step 1 or more. "
       "The draft's is used."},
      {{P::MissingOverrideMark{"a9", "A"}},
       "A changed number names a9 (section A), which isn't in the job."},
      {{P::OverrideBadLength{"a2", "4' 2", E::NotALength, "A"}},
       "Your number for a2: \"4' 2\" isn't a length (not a length)."},
      {{P::OverrideTwice{"a2", "A"}}, "a2 was changed twice; the first counts."},
      {{P::DrawnFlightNoSteps{"S2"}}, "Stairs S2 have no steps."},
      {{P::DrawnFlightTooManySteps{"S2", 120}},
       "Stairs S2 have 120 steps; a flight has 99 at most."},
      {{P::NoTreadDepth{"S2"}}, "Stairs S2 have no tread depth."},
      {{P::BoxNotStepsByTread{"S2"}}, "Stairs S2: the box doesn't match the steps x tread."},
      {{P::StairsMerged{"M1", "S2"}}, "M1: S2 is stairs; stairs aren't merged."},
  };
  // Holds the numbers seen so far. As a set it counts a kind once however many rows it has, so the
  // second `StartOutsideRoom` row can't hide a missing kind.
  std::set<std::size_t> kinds;
  for (const auto& c : cases) {
    // `EXPECT_EQ` lets the loop go on after a mismatch, so one run reports every wrong sentence.
    // The number in the message leads to the kind, which carries the same number as a comment in
    // the header.
    EXPECT_EQ(c.p.words(), c.words) << "kind " << c.p.number();
    kinds.insert(c.p.number());
  }
  // Fails when a row is removed and its kind has no other. A kind added to the header without a
  // row here isn't noticed, because the set still holds 77 numbers, so a new kind needs both a row
  // and a higher count.
  EXPECT_EQ(kinds.size(), 77u);
}

// Two kinds may share a sentence, but code that goes by number or compares findings must still
// tell them apart.
TEST(ProblemWords, SameSentenceKindsStayApart) {
  // The same three values go into both findings, so the type is the only thing left that can make
  // them differ.
  const Problem placement{P::PlacementBadLength{"x", "y", E::Empty}};
  const Problem drawn{P::DrawnBadLength{"x", "y", E::Empty}};
  EXPECT_EQ(placement.words(), drawn.words());
  // Equality must look at the kind and not just at the fields or the sentence, which are the same
  // here.
  EXPECT_NE(placement, drawn);
  // Fixed numbers rather than just two different ones: moving either kind in the list fails here,
  // even if all the sentences stay right.
  EXPECT_EQ(placement.number(), 28u);
  EXPECT_EQ(drawn.number(), 36u);
  // The number depends on the type alone, so a finding with every field left at its default is
  // enough. The progress list words this kind on its own, which is why 43 is checked by itself.
  EXPECT_EQ(Problem{P::StartOutsideRoom{}}.number(), 43u);
}

TEST(ProblemWords, FirstWordsTakesAtMostTheCount) {
  // Four findings, one more than the count asked for below, with a different name in each so that
  // the result shows which were taken and in what order.
  const std::vector<Problem> list = {
      {P::NoFloorArea{"A"}}, {P::NoFloorArea{"B"}}, {P::NoFloorArea{"C"}}, {P::NoFloorArea{"D"}}};
  // A, B and C come back in order and D is dropped: the count cuts from the end.
  EXPECT_EQ(first_words(list, 3),
            (std::vector<std::string>{"A: it has no floor area.", "B: it has no floor area.",
                                      "C: it has no floor area."}));
  // With a single finding and a count of 3 the result has one sentence. The count is an upper
  // limit, so the list must be neither padded nor read past its end.
  EXPECT_EQ(first_words(std::span(list).first(1), 3).size(), 1u);
}

// The rule looks at the last character as written, not at how the name sounds.
TEST(Possessive, OnlyAFinalAsciiSTakesTheBareApostrophe) {
  EXPECT_EQ(possessive("Bess"), "Bess'");
  // A capital S counts as well, so names typed all in capitals don't end in S's.
  EXPECT_EQ(possessive("BOSS"), "BOSS'");
  EXPECT_EQ(possessive("Kitchen"), "Kitchen's");
  // An empty name has no last character to look at, so this case must be handled before reading
  // one. It gets the ordinary ending and nothing else.
  EXPECT_EQ(possessive(""), "'s");
  // In UTF-8 the letter ß is two bytes, neither of them an ASCII s, so it takes the full ending
  // although it stands for an s sound. The ø earlier in the name shows that other letters outside
  // ASCII pass through unchanged.
  EXPECT_EQ(possessive("Søren ß"), "Søren ß's");
}

}  // namespace
}  // namespace job
