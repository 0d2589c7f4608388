// Findings of the job checks: one `job::Problem` says what is wrong with a job, carries owned
// copies of the names, labels, texts and numbers that locate it, and has exactly one sentence for
// the user (`words`). Findings hold nothing that points into the job, so a sentence never changes
// after the job does. The 77 kinds keep their fixed order: readers elsewhere tell kinds apart by
// it (kind 43, a start outside the room, is worded on its own by the progress list).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "job/kinds.hpp"
#include "job/ref.hpp"
#include "job/section.hpp"
#include "units/length.hpp"

namespace job {

// A finding is held as one alternative of the `Kind` variant, and everything else follows from
// which one: `number()` is its position in the list and `words()` turns its fields into text. The
// template constructor finds the position from the type at compile time and hands the value on to
// the private constructor. Since constructors are declared and none takes no arguments, an empty
// `Problem` can't be made, and `std::vector<Problem>` can't be grown with `resize(n)` alone.
struct Problem {
  // A wall of a room given by the indexes of its two corners.
  using Wall = std::pair<std::size_t, std::size_t>;

  // 0
  struct RoomNamedTwice {
    // The `{}` defaults let a kind be made with trailing fields, or all of them, left out, as in
    // `StartOutsideRoom{}`. Left-out texts are then empty and numbers 0. Nothing in the kind
    // rejects that, so whoever makes a finding must fill in what its sentence shows.
    std::string name{};
    // Compares every field, including those the sentence leaves out. The variant can only be
    // compared if each kind in it can, so a new kind needs this line too.
    friend bool operator==(const RoomNamedTwice&, const RoomNamedTwice&) = default;
  };
  // 1
  struct MarkNamedTwice {
    std::string section{};
    std::string id{};
    friend bool operator==(const MarkNamedTwice&, const MarkNamedTwice&) = default;
  };
  // 2
  struct MarkNotFromStart {
    std::string section{};
    // Three texts in a row compile in any order, so mind it: {"A", "a3", "a1"} reads as mark a3 of
    // section A counting from a1.
    std::string mark{};
    std::string origin{};
    friend bool operator==(const MarkNotFromStart&, const MarkNotFromStart&) = default;
  };
  // 3
  struct NotAMark {
    std::string section{};
    // Where in the section the trouble is, already put into words, such as "room R1 corner 0 x".
    // It goes into the sentence as it stands, so numbers inside it keep counting from 0, unlike
    // the door and corner numbers held in fields of their own.
    std::string label{};
    std::string id{};
    friend bool operator==(const NotAMark&, const NotAMark&) = default;
  };
  // 4
  struct NoNumbers {
    std::string section{};
    std::string label{};
    friend bool operator==(const NoNumbers&, const NoNumbers&) = default;
  };
  // 5
  struct WrongAxis {
    std::string section{};
    std::string label{};
    std::string mark{};
    // The direction the mark really has, against `needed`, the one the place asks for. Both
    // default to x, so a finding made without them would contradict itself.
    Axis mark_axis = Axis::x;
    Axis needed = Axis::x;
    friend bool operator==(const WrongAxis&, const WrongAxis&) = default;
  };
  // 6
  struct WrongWallRun {
    std::string section{};
    std::string label{};
    Axis needed = Axis::x;
    // The clash is between `needed` and this: x with up gives "a left-right wall can't run up".
    // The defaults, x and left, don't clash, so both must be given.
    Toward toward = Toward::left;
    friend bool operator==(const WrongWallRun&, const WrongWallRun&) = default;
  };
  // 7
  struct TransitionAsWall {
    std::string section{};
    std::string label{};
    std::string mark{};
    friend bool operator==(const TransitionAsWall&, const TransitionAsWall&) = default;
  };
  // 8
  struct SheetBadLength {
    std::string section{};
    std::string label{};
    std::string text{};
    // Gives the reason in brackets after the quoted text. `Empty` is a real reason with its own
    // wording ("empty length"), not a sign that the field is unset.
    units::parse::ParseError error = units::parse::ParseError::Empty;
    friend bool operator==(const SheetBadLength&, const SheetBadLength&) = default;
  };
  // 9
  struct TooFewCorners {
    std::string section{};
    std::string label{};
    // The number found, shown as it is. A room on a sheet needs 4, so 3 is already too few here,
    // while a drawn room or a hole gets by with 3.
    std::size_t corners = 0;
    friend bool operator==(const TooFewCorners&, const TooFewCorners&) = default;
  };
  // 10
  struct NotARoomWall {
    std::string section{};
    std::string label{};
    // Neither this nor `corners` appears in the sentence, but both count when findings are
    // compared. In a room of 4 corners {0, 2} joins two opposite corners, so it is no wall.
    Wall wall{};
    std::size_t corners = 0;
    friend bool operator==(const NotARoomWall&, const NotARoomWall&) = default;
  };
  // 11
  struct OnAndTransition {
    std::string section{};
    std::string mark{};
    friend bool operator==(const OnAndTransition&, const OnAndTransition&) = default;
  };
  // 12
  struct EdgeNotTransition {
    std::string section{};
    std::string label{};
    std::string id{};
    friend bool operator==(const EdgeNotTransition&, const EdgeNotTransition&) = default;
  };
  // 13
  struct EdgeNotMeasured {
    std::string section{};
    std::string label{};
    friend bool operator==(const EdgeNotMeasured&, const EdgeNotMeasured&) = default;
  };
  // 14
  struct BifoldDoorCloset {
    std::string section{};
    std::string label{};
    friend bool operator==(const BifoldDoorCloset&, const BifoldDoorCloset&) = default;
  };
  // 15
  struct OneDoorStub {
    std::string section{};
    std::string label{};
    friend bool operator==(const OneDoorStub&, const OneDoorStub&) = default;
  };
  // 16
  struct FilledNoReason {
    std::string section{};
    std::string mark{};
    friend bool operator==(const FilledNoReason&, const FilledNoReason&) = default;
  };
  // 17
  struct FilledTransition {
    std::string section{};
    std::string mark{};
    friend bool operator==(const FilledTransition&, const FilledTransition&) = default;
  };
  // 18
  struct FilledOnMark {
    std::string section{};
    std::string mark{};
    friend bool operator==(const FilledOnMark&, const FilledOnMark&) = default;
  };
  // 19
  struct SheetFlightNoSteps {
    std::string section{};
    std::string flight{};
    friend bool operator==(const SheetFlightNoSteps&, const SheetFlightNoSteps&) = default;
  };
  // 20
  struct SheetFlightTooManySteps {
    std::string section{};
    std::string flight{};
    // Shown as it is, next to the limit `most_steps`: 99 steps are allowed, 100 are the first too
    // many.
    std::uint32_t steps = 0;
    friend bool operator==(const SheetFlightTooManySteps&,
                           const SheetFlightTooManySteps&) = default;
  };
  // 21
  struct FlightNamedTwice {
    std::string flight{};
    friend bool operator==(const FlightNamedTwice&, const FlightNamedTwice&) = default;
  };
  // 22
  struct RoomAndFlightName {
    std::string name{};
    friend bool operator==(const RoomAndFlightName&, const RoomAndFlightName&) = default;
  };
  // 23
  struct MissingSection {
    std::string section{};
    // Says which saved position named the section, such as "placement frame". The sentence leaves
    // it out, so two places naming the same missing section read alike yet compare as different
    // findings.
    std::string label{};
    friend bool operator==(const MissingSection&, const MissingSection&) = default;
  };
  // 24
  struct MissingStartPoint {
    std::string origin{};
    // As in `MissingSection`, this stays out of the sentence, and so does `section`; only the
    // start point is named.
    std::string label{};
    std::string section{};
    friend bool operator==(const MissingStartPoint&, const MissingStartPoint&) = default;
  };
  // 25
  struct AnchorMoved {
    std::string origin{};
    // Not in the sentence. It keeps findings apart when two sections each have a start point of
    // the same name.
    std::string section{};
    friend bool operator==(const AnchorMoved&, const AnchorMoved&) = default;
  };
  // 26
  struct OriginPlacedTwice {
    std::string origin{};
    std::string section{};
    friend bool operator==(const OriginPlacedTwice&, const OriginPlacedTwice&) = default;
  };
  // 27
  struct OriginTurnNotQuarter {
    std::string origin{};
    // In whole degrees and shown as stored: 45 becomes "45°". The type holds neither negative
    // turns nor parts of a degree.
    std::uint16_t turn = 0;
    std::string section{};
    friend bool operator==(const OriginTurnNotQuarter&, const OriginTurnNotQuarter&) = default;
  };
  // 28
  struct PlacementBadLength {
    std::string label{};
    std::string text{};
    // `DrawnBadLength` and `LayoutBadLength` have these same three fields and sentence pattern,
    // but must stay separate types: the type alone decides the finding's number, 28 here, 36 and
    // 57 there.
    units::parse::ParseError error = units::parse::ParseError::Empty;
    friend bool operator==(const PlacementBadLength&, const PlacementBadLength&) = default;
  };
  // 29
  struct MissingPlacedRoom {
    std::string room{};
    friend bool operator==(const MissingPlacedRoom&, const MissingPlacedRoom&) = default;
  };
  // 30
  struct NoSuchDoor {
    std::string room{};
    // Counts from 0, while the sentence counts from 1: opening 2 is shown as "door 3".
    std::size_t opening = 0;
    friend bool operator==(const NoSuchDoor&, const NoSuchDoor&) = default;
  };
  // 31
  struct RoomPlacedTwice {
    std::string room{};
    friend bool operator==(const RoomPlacedTwice&, const RoomPlacedTwice&) = default;
  };
  // 32
  struct RoomTurnNotQuarter {
    std::string room{};
    std::uint16_t turn = 0;
    friend bool operator==(const RoomTurnNotQuarter&, const RoomTurnNotQuarter&) = default;
  };
  // 33
  struct DoorPlacedTwice {
    std::string room{};
    std::size_t opening = 0;
    friend bool operator==(const DoorPlacedTwice&, const DoorPlacedTwice&) = default;
  };
  // 34
  struct PlacedDoorPastWall {
    std::string room{};
    std::size_t door = 0;
    // The three lengths let the sentence show the sum that fails. In sixteenths of an inch, 1536
    // from the corner plus 584 wide is 2120, more than a wall of 1920: 8'0 + 3'0 1/2 on 10'0.
    units::Length from_corner{};
    units::Length width{};
    units::Length wall{};
    friend bool operator==(const PlacedDoorPastWall&, const PlacedDoorPastWall&) = default;
  };
  // 35
  struct TooFewDrawnCorners {
    std::string room{};
    std::size_t corners = 0;
    friend bool operator==(const TooFewDrawnCorners&, const TooFewDrawnCorners&) = default;
  };
  // 36
  struct DrawnBadLength {
    std::string label{};
    std::string text{};
    units::parse::ParseError error = units::parse::ParseError::Empty;
    friend bool operator==(const DrawnBadLength&, const DrawnBadLength&) = default;
  };
  // 37
  struct WallsCross {
    std::string room{};
    // The sentence doesn't say which walls cross; only these fields do. Pairs compare in order, so
    // {0, 1} and {1, 0} make different findings, and so does swapping `first` and `second`.
    Wall first{};
    Wall second{};
    friend bool operator==(const WallsCross&, const WallsCross&) = default;
  };
  // 38
  struct NoFloorArea {
    std::string room{};
    friend bool operator==(const NoFloorArea&, const NoFloorArea&) = default;
  };
  // 39
  struct TooBigToSolve {
    std::string room{};
    friend bool operator==(const TooBigToSolve&, const TooBigToSolve&) = default;
  };
  // 40
  struct MissingStartRoom {
    std::string room{};
    friend bool operator==(const MissingStartRoom&, const MissingStartRoom&) = default;
  };
  // 41
  struct StartCornerOutOfRange {
    std::string room{};
    std::size_t corner = 0;
    // The count, while `corner` is an index from 0. With 4 corners the valid indexes are 0 to 3,
    // so index 4 is the first one out, and it is shown as "start corner 5".
    std::size_t corners = 0;
    friend bool operator==(const StartCornerOutOfRange&, const StartCornerOutOfRange&) = default;
  };
  // 42
  struct StartSetTwice {
    std::string room{};
    friend bool operator==(const StartSetTwice&, const StartSetTwice&) = default;
  };
  // 43
  struct StartOutsideRoom {
    std::string room{};
    std::size_t corner = 0;
    // Chooses between two sentences. True gives the one about rooms you drew and shows the corner
    // counted from 1, so index 1 is "corner 2"; false gives the one about stairs and shows no
    // corner. Left out, it therefore reads as stairs.
    bool measured = false;
    friend bool operator==(const StartOutsideRoom&, const StartOutsideRoom&) = default;
  };
  // 44
  struct MissingLockedRoom {
    std::string room{};
    friend bool operator==(const MissingLockedRoom&, const MissingLockedRoom&) = default;
  };
  // 45
  struct LockedTwice {
    std::string room{};
    friend bool operator==(const LockedTwice&, const LockedTwice&) = default;
  };
  // 46
  struct MissingMergePart {
    std::string merge{};
    std::string part{};
    friend bool operator==(const MissingMergePart&, const MissingMergePart&) = default;
  };
  // 47
  struct PartInTwoMerges {
    std::string merge{};
    std::string part{};
    friend bool operator==(const PartInTwoMerges&, const PartInTwoMerges&) = default;
  };
  // 48
  struct MergeStartNotPart {
    std::string merge{};
    std::string part{};
    friend bool operator==(const MergeStartNotPart&, const MergeStartNotPart&) = default;
  };
  // 49
  struct MergeStartOutOfRange {
    std::string merge{};
    // Stands between the two names, in the order the sentence uses: {"M1", 4, "Den", 4} is start
    // corner 5 on Den, which has 4. The index counts from 0, `corners` is a plain count.
    std::size_t corner = 0;
    std::string part{};
    std::size_t corners = 0;
    friend bool operator==(const MergeStartOutOfRange&, const MergeStartOutOfRange&) = default;
  };
  // 50
  struct TooFewHoleCorners {
    std::string room{};
    // An index, shown from 1, next to a count shown as it is: {"D1", 0, 0} reads "hole 1: only 0
    // corners".
    std::size_t hole = 0;
    std::size_t corners = 0;
    friend bool operator==(const TooFewHoleCorners&, const TooFewHoleCorners&) = default;
  };
  // 51
  struct HoleNotInside {
    std::string room{};
    std::size_t hole = 0;
    friend bool operator==(const HoleNotInside&, const HoleNotInside&) = default;
  };
  // 52
  struct DoorOnMissingWall {
    std::string room{};
    std::size_t door = 0;
    std::size_t walls = 0;
    // The index asked for, after `walls`, the count. Swapping the two still compiles. With 4
    // walls, index 4 is the first that doesn't exist.
    std::size_t wall = 0;
    friend bool operator==(const DoorOnMissingWall&, const DoorOnMissingWall&) = default;
  };
  // 53
  struct DoorPastWall {
    std::string room{};
    std::size_t door = 0;
    // Same fields as `PlacedDoorPastWall`, but the sentence ends after the sum: it doesn't say
    // that the door went back to a default spot, so the two kinds can't stand in for each other.
    units::Length from_corner{};
    units::Length width{};
    units::Length wall{};
    friend bool operator==(const DoorPastWall&, const DoorPastWall&) = default;
  };
  // 54
  struct MissingRedrawnRoom {
    std::string room{};
    friend bool operator==(const MissingRedrawnRoom&, const MissingRedrawnRoom&) = default;
  };
  // 55
  struct RedrawnTwice {
    std::string room{};
    friend bool operator==(const RedrawnTwice&, const RedrawnTwice&) = default;
  };
  // 56
  struct RedrawnMergePart {
    std::string merge{};
    std::string part{};
    friend bool operator==(const RedrawnMergePart&, const RedrawnMergePart&) = default;
  };
  // 57
  struct LayoutBadLength {
    std::string label{};
    std::string text{};
    units::parse::ParseError error = units::parse::ParseError::Empty;
    friend bool operator==(const LayoutBadLength&, const LayoutBadLength&) = default;
  };
  // 58
  struct RollOutOfRange {
    // The width asked for, which the sentence shows in feet and inches: 431 sixteenths is 2'2
    // 15/16, one sixteenth under `least_roll`.
    units::Length roll{};
    friend bool operator==(const RollOutOfRange&, const RollOutOfRange&) = default;
  };
  // 59
  struct RepeatOutOfRange {
    std::string product{};
    // Put into the sentence as a word, so "length" gives "a length repeat of". The upper limit in
    // that sentence, 12'0, is 144 x 16 = 2304, and 2305 is shown as 12'0 1/16.
    std::string which{};
    units::Length repeat{};
    friend bool operator==(const RepeatOutOfRange&, const RepeatOutOfRange&) = default;
  };
  // 60
  struct MatchWithoutRepeat {
    std::string product{};
    friend bool operator==(const MatchWithoutRepeat&, const MatchWithoutRepeat&) = default;
  };
  // 61
  struct BadBoxSf {
    std::string product{};
    // Kept as typed and quoted back, not turned into a number, so text that can't be read as a
    // number can be reported too. `BadWaste` does the same.
    std::string text{};
    friend bool operator==(const BadBoxSf&, const BadBoxSf&) = default;
  };
  // 62
  struct BadWaste {
    std::string product{};
    std::string text{};
    friend bool operator==(const BadWaste&, const BadWaste&) = default;
  };
  // 63
  struct MissingProduct {
    std::string room{};
    std::string product{};
    friend bool operator==(const MissingProduct&, const MissingProduct&) = default;
  };
  // 64
  struct NotWholeInches {
    std::string room{};
    // Whole inches are multiples of 16 here, so 8 is half an inch and is shown as 0'0 1/2.
    units::Length length{};
    friend bool operator==(const NotWholeInches&, const NotWholeInches&) = default;
  };
  // 65
  struct LayoutEntryTwice {
    std::string room{};
    friend bool operator==(const LayoutEntryTwice&, const LayoutEntryTwice&) = default;
  };
  // 66
  struct BadFillCount {
    std::string room{};
    // Shown as stored, without adding 1: piece 2 is "fill 2", unlike doors, holes and corners. The
    // same goes for `FillSetTwice`.
    std::size_t piece = 0;
    std::size_t count = 0;
    friend bool operator==(const BadFillCount&, const BadFillCount&) = default;
  };
  // 67
  struct FillSetTwice {
    std::string room{};
    std::size_t piece = 0;
    friend bool operator==(const FillSetTwice&, const FillSetTwice&) = default;
  };
  // 68
  struct BadSplit {
    std::string room{};
    // The steps after which the flight is split, listed in the order given. A vector, because a
    // bad list may be longer than the 2 splits allowed: 3, 7, 9 is low to high but one split too
    // many.
    std::vector<std::uint32_t> steps{};
    friend bool operator==(const BadSplit&, const BadSplit&) = default;
  };
  // 69
  struct MissingOverrideMark {
    std::string mark{};
    // Shown in brackets after the mark. The next two kinds also carry the section, but their
    // sentences name only the mark.
    std::string section{};
    friend bool operator==(const MissingOverrideMark&, const MissingOverrideMark&) = default;
  };
  // 70
  struct OverrideBadLength {
    std::string mark{};
    std::string text{};
    units::parse::ParseError error = units::parse::ParseError::Empty;
    // Comes last here, after `error`, whereas the sheet kinds put the section first.
    std::string section{};
    friend bool operator==(const OverrideBadLength&, const OverrideBadLength&) = default;
  };
  // 71
  struct OverrideTwice {
    std::string mark{};
    std::string section{};
    friend bool operator==(const OverrideTwice&, const OverrideTwice&) = default;
  };
  // 72
  struct DrawnFlightNoSteps {
    std::string room{};
    friend bool operator==(const DrawnFlightNoSteps&, const DrawnFlightNoSteps&) = default;
  };
  // 73
  struct DrawnFlightTooManySteps {
    std::string room{};
    // The counterpart of `SheetFlightTooManySteps` for a flight with no section. It has the same
    // limit, but its sentence starts with "Stairs" and the name held in `room`.
    std::uint32_t steps = 0;
    friend bool operator==(const DrawnFlightTooManySteps&,
                           const DrawnFlightTooManySteps&) = default;
  };
  // 74
  struct NoTreadDepth {
    std::string room{};
    friend bool operator==(const NoTreadDepth&, const NoTreadDepth&) = default;
  };
  // 75
  struct BoxNotStepsByTread {
    std::string room{};
    friend bool operator==(const BoxNotStepsByTread&, const BoxNotStepsByTread&) = default;
  };
  // 76
  struct StairsMerged {
    std::string merge{};
    std::string part{};
    friend bool operator==(const StairsMerged&, const StairsMerged&) = default;
  };

  using Kind = std::variant<
      RoomNamedTwice, MarkNamedTwice, MarkNotFromStart, NotAMark, NoNumbers, WrongAxis,
      WrongWallRun, TransitionAsWall, SheetBadLength, TooFewCorners, NotARoomWall, OnAndTransition,
      EdgeNotTransition, EdgeNotMeasured, BifoldDoorCloset, OneDoorStub, FilledNoReason,
      FilledTransition, FilledOnMark, SheetFlightNoSteps, SheetFlightTooManySteps, FlightNamedTwice,
      RoomAndFlightName, MissingSection, MissingStartPoint, AnchorMoved, OriginPlacedTwice,
      OriginTurnNotQuarter, PlacementBadLength, MissingPlacedRoom, NoSuchDoor, RoomPlacedTwice,
      RoomTurnNotQuarter, DoorPlacedTwice, PlacedDoorPastWall, TooFewDrawnCorners, DrawnBadLength,
      WallsCross, NoFloorArea, TooBigToSolve, MissingStartRoom, StartCornerOutOfRange,
      StartSetTwice, StartOutsideRoom, MissingLockedRoom, LockedTwice, MissingMergePart,
      PartInTwoMerges, MergeStartNotPart, MergeStartOutOfRange, TooFewHoleCorners, HoleNotInside,
      DoorOnMissingWall, DoorPastWall, MissingRedrawnRoom, RedrawnTwice, RedrawnMergePart,
      LayoutBadLength, RollOutOfRange, RepeatOutOfRange, MatchWithoutRepeat, BadBoxSf, BadWaste,
      MissingProduct, NotWholeInches, LayoutEntryTwice, BadFillCount, FillSetTwice, BadSplit,
      MissingOverrideMark, OverrideBadLength, OverrideTwice, DrawnFlightNoSteps,
      DrawnFlightTooManySteps, NoTreadDepth, BoxNotStepsByTread, StairsMerged>;

  // The position in `Kind` is the finding's number, so the list order is part of the contract. A
  // kind put in before `StartOutsideRoom` would turn its 43 into 44 and mislead readers that go by
  // number. New kinds belong at the end, and the number comments and the test's count of 77 must
  // follow.
  Kind kind;

  // Made from one kind: `Problem{Problem::NoFloorArea{room}}`. Copying, moving, destroying and
  // comparing are defined once in problem.cpp (see kinds.hpp for why).
  template <class K, std::size_t I = kind_index<K, Kind>>
  requires(I < std::variant_size_v<Kind>) Problem(K k) : Problem(I, &k) {}
  Problem(const Problem&);
  // Being `noexcept` matters to containers: a growing `std::vector<Problem>` then moves its
  // findings rather than copying all their strings.
  Problem(Problem&&) noexcept;
  Problem& operator=(const Problem&);
  Problem& operator=(Problem&&) noexcept;
  ~Problem();

  // The kind's number, 0 to 76.
  std::size_t number() const { return kind.index(); }
  // The one sentence for the user.
  std::string words() const;

  // Findings of different kinds are unequal even when their fields and sentences match, as with
  // `PlacementBadLength` and `DrawnBadLength`.
  friend bool operator==(const Problem&, const Problem&);

private:
  // `k` points at the value of the kind numbered `index`, with its type erased, so `index` alone
  // says how to read it; a wrong pair would be undefined behaviour. It points at the public
  // constructor's own parameter, which is gone soon after the call, so the value must be taken out
  // here and the pointer not kept.
  Problem(std::size_t index, void* k);
};

// The most steps one flight of stairs may have.
inline constexpr std::uint32_t most_steps = 99;
// The narrowest and widest roll a carpet can be laid out on, in sixteenths (2'3 and 30'0).
inline constexpr std::int64_t least_roll = 432;
// A foot is 12 x 16 = 192 sixteenths, so 30'0 is 30 x 192 = 5760, and 2'3, or 27 inches, is 27 x
// 16 = 432.
inline constexpr std::int64_t most_roll = 5760;

// The sentences of the first `count` findings (all of them when there are fewer), in order.
std::vector<std::string> first_words(std::span<const Problem> problems, std::size_t count);

// The possessive of a name for use inside sentences: "Bess'" but "Kitchen's".
std::string possessive(std::string_view name);

// "left-right" for x, "up-down" for y.
std::string_view axis_word(Axis axis);
// "left", "right", "up" or "down".
std::string_view toward_word(Toward toward);

}  // namespace job
