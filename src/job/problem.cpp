/*
 * Turns a recorded job problem into one plain sentence, with a few wording helpers beside it.
 * Problem::words visits the variant `kind` with Sentence, whose matching overload picks a fixed
 * template and hands its texts to fill. Counts become text through num, lengths through fmt_sheet,
 * and axes and directions through axis_word and toward_word. The code here doesn't decide whether
 * a problem exists; it reports what the stored fields say. No state is shared, so calls can come
 * in any order.
 */
#include "job/problem.hpp"

#include <cassert>
#include <initializer_list>
#include <string>

namespace job {

namespace {

// The template's "{}" each take the next text, in order. The sentences are fixed and only ever
// fill plain texts and counts, so one plain function serves them all: a formatting call per kind
// instantiated the formatting library's templates some 80 times, for most of this file's compile
// time.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> texts) {
  std::string out;
  // The texts are views, often of temporaries such as num's result. Those live until the caller's
  // full expression ends, which covers this call, and the returned string owns its own copy.
  auto next = texts.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The bounds test comes before the look at the next character, so a "{" at the very end, or
    // one not followed by "}", is copied as plain text.
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      assert(next != texts.end() && "a sentence template has more places than texts");
      // An inserted text is never scanned for places itself, so a room the user named "{}" comes
      // out unchanged and takes no other text.
      out += *next++;
      // Steps over the "}", on top of the loop's own step past the "{".
      ++i;
    } else {
      out += pattern[i];
    }
  }
  // The number of places and texts must match exactly. Both asserts vanish when NDEBUG is defined,
  // so run a new sentence at least once in a build that keeps them.
  assert(next == texts.end() && "a sentence template has fewer places than texts");
  return out;
}

std::string num(std::uint64_t n) { return std::to_string(n); }

std::string join_steps(const std::vector<std::uint32_t>& steps) {
  std::string out;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The separator goes before each number but the first: {3, 7} gives "3, 7", a single step has
    // no comma, and an empty list gives an empty text.
    if (i > 0) out += ", ";
    out += num(steps[i]);
  }
  return out;
}

// One sentence per kind; the table of templates is fixed, the user's texts only fill them.
struct Sentence {
  // std::visit must be able to call this struct with every alternative of the variant, so a new
  // kind without an overload here doesn't compile. Within each overload the texts are matched to
  // places by position alone; swapping two of them still compiles but gives a wrong sentence.
  std::string operator()(const Problem::RoomNamedTwice& v) const {
    return fill("Two rooms are both called {}.", {v.name});
  }
  // The section leads the sentence because a mark's id is reported within its section; rooms and
  // flights named twice are reported without one.
  std::string operator()(const Problem::MarkNamedTwice& v) const {
    return fill("Section {}: two marks are both called {}.", {v.section, v.id});
  }
  std::string operator()(const Problem::MarkNotFromStart& v) const {
    return fill("Section {}: mark {} counts from {}, which isn't a start point.",
                {v.section, v.mark, v.origin});
  }
  std::string operator()(const Problem::NotAMark& v) const {
    return fill("Section {}, {}: {} isn't a mark or start point.", {v.section, v.label, v.id});
  }
  std::string operator()(const Problem::NoNumbers& v) const {
    return fill("Section {}, {}: no numbers given.", {v.section, v.label});
  }
  // The mark's own axis comes first, then the axis that was needed. Both go through axis_word, so
  // the user reads directions and not axis letters.
  std::string operator()(const Problem::WrongAxis& v) const {
    return fill("Section {}, {}: {} is a {} number, but this needs a {} one.",
                {v.section, v.label, v.mark, axis_word(v.mark_axis), axis_word(v.needed)});
  }
  std::string operator()(const Problem::WrongWallRun& v) const {
    return fill("Section {}, {}: a {} wall can't run {}.",
                {v.section, v.label, axis_word(v.needed), toward_word(v.toward)});
  }
  std::string operator()(const Problem::TransitionAsWall& v) const {
    return fill("Section {}, {}: {} is a transition, and transitions never make a room's walls.",
                {v.section, v.label, v.mark});
  }
  // The text is quoted just as it was typed, so stray characters can be seen, and
  // units::parse::words supplies the reason in the brackets. The other bad-length kinds follow the
  // same pattern with a different lead-in.
  std::string operator()(const Problem::SheetBadLength& v) const {
    return fill("Section {}, {}: \"{}\" isn't a length ({}).",
                {v.section, v.label, v.text, units::parse::words(v.error)});
  }
  // The least number of corners is part of the sentence, here 4 for a room on a sheet, while drawn
  // rooms and holes say 3. If a limit changes, its sentence has to be edited too.
  std::string operator()(const Problem::TooFewCorners& v) const {
    return fill("Section {}, {}: only {} corners; a room needs 4 or more.",
                {v.section, v.label, num(v.corners)});
  }
  std::string operator()(const Problem::NotARoomWall& v) const {
    return fill("Section {}, {}: that wall isn't one of the room's walls.", {v.section, v.label});
  }
  std::string operator()(const Problem::OnAndTransition& v) const {
    return fill("Section {}: {} is marked both on (over nose) and as a transition.",
                {v.section, v.mark});
  }
  std::string operator()(const Problem::EdgeNotTransition& v) const {
    return fill("Section {}, {}: the carpet edge {} isn't a transition.",
                {v.section, v.label, v.id});
  }
  std::string operator()(const Problem::EdgeNotMeasured& v) const {
    return fill("Section {}, {}: a carpet edge must be one of the measured transition numbers.",
                {v.section, v.label});
  }
  std::string operator()(const Problem::BifoldDoorCloset& v) const {
    return fill("Section {}, {}: a closet can't be both bifold and a door closet.",
                {v.section, v.label});
  }
  std::string operator()(const Problem::OneDoorStub& v) const {
    // The two literals join into one template, so the space at the end of the first is what keeps
    // "3'0" and "door" apart.
    return fill(
        "Section {}, {}: the closet door has one stub number; give both, or neither for a 3'0 "
        "door.",
        {v.section, v.label});
  }
  std::string operator()(const Problem::FilledNoReason& v) const {
    return fill("Section {}: {} was filled in with no reason given.", {v.section, v.mark});
  }
  std::string operator()(const Problem::FilledTransition& v) const {
    // The third text is a fixed phrase, not job data. The sentence reads "... is a transition;
    // only a measure gives those, it can't be filled in."
    return fill("Section {}: {} is a transition; only {}, it can't be filled in.",
                {v.section, v.mark, "a measure gives those"});
  }
  std::string operator()(const Problem::FilledOnMark& v) const {
    return fill("Section {}: {} is an on mark; only {}, it can't be filled in.",
                {v.section, v.mark, "a measure gives those"});
  }
  std::string operator()(const Problem::SheetFlightNoSteps& v) const {
    return fill("Section {}: stairs {} have no steps.", {v.section, v.flight});
  }
  std::string operator()(const Problem::SheetFlightTooManySteps& v) const {
    // The limit is filled in from most_steps, so this sentence follows the constant when it
    // changes. The drawn-flight sentence does the same.
    return fill("Section {}: stairs {} have {} steps; a flight has {} at most.",
                {v.section, v.flight, num(v.steps), num(most_steps)});
  }
  std::string operator()(const Problem::FlightNamedTwice& v) const {
    return fill("Two flights of stairs are both called {}.", {v.flight});
  }
  std::string operator()(const Problem::RoomAndFlightName& v) const {
    return fill("{} is the name of both a room and a flight of stairs.", {v.name});
  }
  std::string operator()(const Problem::MissingSection& v) const {
    return fill("A saved position names section {}, which isn't in the job.", {v.section});
  }
  std::string operator()(const Problem::MissingStartPoint& v) const {
    // The second text is fixed wording, so the sentence always ends "which isn't in the job."
    return fill("A saved position names start point {}, which isn't {}.", {v.origin, "in the job"});
  }
  std::string operator()(const Problem::AnchorMoved& v) const {
    return fill("Start point {} is the plan's anchor; it can't be moved.", {v.origin});
  }
  std::string operator()(const Problem::OriginPlacedTwice& v) const {
    return fill("Start point {} has two saved positions; the first is used.", {v.origin});
  }
  std::string operator()(const Problem::OriginTurnNotQuarter& v) const {
    // The degree sign takes more than one byte in UTF-8. fill copies it byte by byte, which is
    // fine because none of those bytes can equal a brace. A turn of 45 reads "is turned 45°".
    return fill("Start point {} is turned {}°; only quarter turns work.", {v.origin, num(v.turn)});
  }
  std::string operator()(const Problem::PlacementBadLength& v) const {
    return fill("{}: \"{}\" isn't a length ({}).", {v.label, v.text, units::parse::words(v.error)});
  }
  std::string operator()(const Problem::MissingPlacedRoom& v) const {
    return fill("A saved spot names room {}, which isn't a measured room in the job.", {v.room});
  }
  std::string operator()(const Problem::NoSuchDoor& v) const {
    // Openings are stored counting from 0 but shown counting from 1. For a room K with two
    // openings, a saved door with opening 2 gives "K has no door 3." Doors, holes and corners
    // elsewhere in these sentences get the same + 1.
    return fill("{} has no door {}.", {v.room, num(v.opening + 1)});
  }
  std::string operator()(const Problem::RoomPlacedTwice& v) const {
    return fill("{}: two saved spots; the first is used.", {v.room});
  }
  std::string operator()(const Problem::RoomTurnNotQuarter& v) const {
    return fill("{}: a turn of {}° isn't a quarter turn.", {v.room, num(v.turn)});
  }
  std::string operator()(const Problem::DoorPlacedTwice& v) const {
    return fill("{}, door {}: two saved spots; the first is used.", {v.room, num(v.opening + 1)});
  }
  std::string operator()(const Problem::PlacedDoorPastWall& v) const {
    // Shares its wording with DoorPastWall and adds what happens to the saved spot. The three
    // lengths let the user check the sum: 10'0 from the corner + 3'0 wide is 13'0, too long for a
    // 12'0 wall.
    return fill(
        "{}, door {}: runs past its wall ({} from the corner + {} wide on a {} wall). It's back at "
        "its default spot.",
        {v.room, num(v.door + 1), v.from_corner.fmt_sheet(), v.width.fmt_sheet(),
         v.wall.fmt_sheet()});
  }
  std::string operator()(const Problem::TooFewDrawnCorners& v) const {
    return fill("{}: only {} corners; a room needs 3 or more.", {v.room, num(v.corners)});
  }
  std::string operator()(const Problem::DrawnBadLength& v) const {
    return fill("{}: \"{}\" isn't a length ({}).", {v.label, v.text, units::parse::words(v.error)});
  }
  std::string operator()(const Problem::WallsCross& v) const {
    return fill("{}: two of its walls cross.", {v.room});
  }
  std::string operator()(const Problem::NoFloorArea& v) const {
    return fill("{}: it has no floor area.", {v.room});
  }
  std::string operator()(const Problem::TooBigToSolve& v) const {
    return fill("{}: too big to work out.", {v.room});
  }
  std::string operator()(const Problem::MissingStartRoom& v) const {
    return fill("A start corner is set for {}, which isn't in the job.", {v.room});
  }
  std::string operator()(const Problem::StartCornerOutOfRange& v) const {
    // The corner is an index and gets + 1, while corners is a count and doesn't. Index 4 in a room
    // of 4 corners, one past the last valid index 3, reads "start corner 5 but the room has 4
    // corners."
    return fill("{}: start corner {} but the room has {} corners.",
                {v.room, num(v.corner + 1), num(v.corners)});
  }
  std::string operator()(const Problem::StartSetTwice& v) const {
    return fill("{} has two start corners; the first is used.", {v.room});
  }
  std::string operator()(const Problem::MissingLockedRoom& v) const {
    return fill("{} is locked but isn't in the job.", {v.room});
  }
  std::string operator()(const Problem::LockedTwice& v) const {
    return fill("{} is locked twice.", {v.room});
  }
  std::string operator()(const Problem::MissingMergePart& v) const {
    return fill("{}: part {} isn't in the job.", {v.merge, v.part});
  }
  std::string operator()(const Problem::PartInTwoMerges& v) const {
    // The merge named first is the one being reported; the part follows it. The merge-related
    // sentences keep this order, except where a corner number stands between the two.
    return fill("{}: {} is in more than one merge; the first counts.", {v.merge, v.part});
  }
  std::string operator()(const Problem::MergeStartNotPart& v) const {
    return fill("{}: its start corner is on {}, which isn't one of its parts.", {v.merge, v.part});
  }
  std::string operator()(const Problem::MergeStartOutOfRange& v) const {
    return fill("{}: start corner {} on {}, which has {} corners.",
                {v.merge, num(v.corner + 1), v.part, num(v.corners)});
  }
  std::string operator()(const Problem::TooFewHoleCorners& v) const {
    return fill("{}, hole {}: only {} corners; a hole needs 3 or more.",
                {v.room, num(v.hole + 1), num(v.corners)});
  }
  std::string operator()(const Problem::HoleNotInside& v) const {
    return fill("{}, hole {}: it isn't inside the room, or it touches a wall or another hole.",
                {v.room, num(v.hole + 1)});
  }
  std::string operator()(const Problem::DoorOnMissingWall& v) const {
    // Only the door's number and the room's wall count are given; the missing wall's own number
    // isn't shown.
    return fill("{}, door {}: it's on a wall the room doesn't have (it has {} walls).",
                {v.room, num(v.door + 1), num(v.walls)});
  }
  std::string operator()(const Problem::DoorPastWall& v) const {
    return fill("{}, door {}: runs past its wall ({} from the corner + {} wide on a {} wall).",
                {v.room, num(v.door + 1), v.from_corner.fmt_sheet(), v.width.fmt_sheet(),
                 v.wall.fmt_sheet()});
  }
  std::string operator()(const Problem::MissingRedrawnRoom& v) const {
    return fill("{} is marked as redrawn but isn't a measured room.", {v.room});
  }
  std::string operator()(const Problem::RedrawnTwice& v) const {
    return fill("{} is marked as redrawn twice.", {v.room});
  }
  std::string operator()(const Problem::RedrawnMergePart& v) const {
    return fill("{}: part {} was redrawn, so it isn't on the plan as a measured room.",
                {v.merge, v.part});
  }
  std::string operator()(const Problem::LayoutBadLength& v) const {
    return fill("{}: \"{}\" isn't a length ({}).", {v.label, v.text, units::parse::words(v.error)});
  }
  std::string operator()(const Problem::RollOutOfRange& v) const {
    // The range comes from least_roll and most_roll, wrapped in units::Length so that they print
    // in the same form as the roll itself. The 12'0 fallback is plain text and must be kept in
    // step by hand.
    return fill(
        "A {} roll can't be laid out ({} to {}): the carpet is laid out on 12'0 until it's fixed.",
        {v.roll.fmt_sheet(), units::Length{least_roll}.fmt_sheet(),
         units::Length{most_roll}.fmt_sheet()});
  }
  std::string operator()(const Problem::RepeatOutOfRange& v) const {
    // `which` stands right before the word "repeat", so it has to be a word that reads well there.
    // The bounds are plain text here, unlike those of the roll sentence.
    return fill(
        "{}: a {} repeat of {} can't be (over 0, up to 12'0): it's laid out as plain carpet until "
        "it's fixed.",
        {v.product, v.which, v.repeat.fmt_sheet()});
  }
  std::string operator()(const Problem::MatchWithoutRepeat& v) const {
    return fill(
        "{}: a pattern match with no length repeat: it's laid out as plain carpet until one is "
        "typed.",
        {v.product});
  }
  std::string operator()(const Problem::BadBoxSf& v) const {
    // Shows the typed text and not a number, since what was typed may not read as a number at all.
    // The waste sentence does the same.
    return fill(
        "{}: \"{}\" isn't SF on a box (over 0, up to 1000): boxes are NOT SET until it's fixed.",
        {v.product, v.text});
  }
  std::string operator()(const Problem::BadWaste& v) const {
    return fill(
        "{}: \"{}\" isn't a waste percent (0 to 100): the waste is NOT SET until it's fixed.",
        {v.product, v.text});
  }
  std::string operator()(const Problem::MissingProduct& v) const {
    // The room comes first because it is the one that needs a new choice; the name that matched no
    // product is quoted after it.
    return fill("{}: the job has no product named \"{}\": it takes the job's first product.",
                {v.room, v.product});
  }
  std::string operator()(const Problem::NotWholeInches& v) const {
    return fill("{}: seam shift {} isn't whole inches.", {v.room, v.length.fmt_sheet()});
  }
  std::string operator()(const Problem::LayoutEntryTwice& v) const {
    return fill("{} has two layout entries; the first counts.", {v.room});
  }
  std::string operator()(const Problem::BadFillCount& v) const {
    // The piece is printed as stored, without the + 1 that doors, holes and corners get.
    // FillSetTwice prints it the same way, so both sentences name the same fill.
    return fill("{}, fill {}: {} pieces can't be: 1 to 5.", {v.room, num(v.piece), num(v.count)});
  }
  std::string operator()(const Problem::FillSetTwice& v) const {
    return fill("{}, fill {}: set twice; the first counts.", {v.room, num(v.piece)});
  }
  std::string operator()(const Problem::BadSplit& v) const {
    // All the steps of the split are listed, since the fault may lie in their number or their
    // order and not in one step: {7, 3} reads "split after step 7, 3" and breaks the low-to-high
    // rule.
    return fill(
        "{}: split after step {} can't be: up to 2 splits, low to high, after step 1 or more. The "
        "draft's is used.",
        {v.room, join_steps(v.steps)});
  }
  std::string operator()(const Problem::MissingOverrideMark& v) const {
    // The mark comes before the section here, the reverse of the sheet sentences.
    return fill("A changed number names {} (section {}), which isn't in the job.",
                {v.mark, v.section});
  }
  std::string operator()(const Problem::OverrideBadLength& v) const {
    return fill("Your number for {}: \"{}\" isn't a length ({}).",
                {v.mark, v.text, units::parse::words(v.error)});
  }
  std::string operator()(const Problem::OverrideTwice& v) const {
    return fill("{} was changed twice; the first counts.", {v.mark});
  }
  std::string operator()(const Problem::DrawnFlightNoSteps& v) const {
    return fill("Stairs {} have no steps.", {v.room});
  }
  std::string operator()(const Problem::DrawnFlightTooManySteps& v) const {
    return fill("Stairs {} have {} steps; a flight has {} at most.",
                {v.room, num(v.steps), num(most_steps)});
  }
  std::string operator()(const Problem::NoTreadDepth& v) const {
    return fill("Stairs {} have no tread depth.", {v.room});
  }
  std::string operator()(const Problem::BoxNotStepsByTread& v) const {
    return fill("Stairs {}: the box doesn't match the steps x tread.", {v.room});
  }
  std::string operator()(const Problem::StairsMerged& v) const {
    return fill("{}: {} is stairs; stairs aren't merged.", {v.merge, v.part});
  }

  std::string operator()(const Problem::StartOutsideRoom& v) const {
    // One kind carries two cases. For a measured room the corner is shown, counted from 1, so
    // corner 0 reads "its corner 1". Otherwise the sentence is about stairs and the stored corner
    // is left out.
    if (v.measured) {
      return fill(
          "{}: a start outside the room is for rooms you drew; its numbers count from its "
          "corner {}.",
          {v.room, num(v.corner + 1)});
    }
    return fill("{}: a start outside the room is for rooms, not stairs; it isn't used.", {v.room});
  }
};

}  // namespace

// The pointer has no type, so the compiler can't check it against the index. The caller must pass
// a pair that agrees on the kind.
Problem::Problem(std::size_t index, void* k) : kind(take_kind<Kind>(index, k)) {}
// Defaulted here and not in the class, so the variant's copying, moving, destroying and comparing
// code is generated in this one source file and not in each file that includes the header.
Problem::Problem(const Problem&) = default;
Problem::Problem(Problem&&) noexcept = default;
Problem& Problem::operator=(const Problem&) = default;
// Both moves are noexcept, which lets a growing std::vector<Problem> move its elements instead of
// copying all their strings.
Problem& Problem::operator=(Problem&&) noexcept = default;
Problem::~Problem() = default;
bool operator==(const Problem&, const Problem&) = default;

// The variant's current alternative selects the overload, and the sentence is built afresh on each
// call. Nothing is cached, so a changed field shows up in the next call.
std::string Problem::words() const { return std::visit(Sentence{}, kind); }

std::vector<std::string> first_words(std::span<const Problem> problems, std::size_t count) {
  std::vector<std::string> out;
  // Stops at whichever is smaller, the list or the count, so a count of 0 or an empty list gives
  // an empty result and a large count is harmless. Sentences past the count are never built. The
  // order of the problems is kept.
  for (std::size_t i = 0; i < problems.size() && i < count; ++i) out.push_back(problems[i].words());
  return out;
}

std::string possessive(std::string_view name) {
  // Only a final ASCII s or S takes the bare apostrophe; a UTF-8 continuation byte never equals
  // either, so looking at the last byte is enough.
  std::string out(name);
  // The empty test must come first, since back() on an empty view is undefined. The whole choice
  // is worked out before anything is appended: "Kitchen" gives "Kitchen's", "Stairs" gives
  // "Stairs'", and an empty name gives just "'s".
  out += !name.empty() && (name.back() == 's' || name.back() == 'S') ? "'" : "'s";
  return out;
}

// Every value other than Axis::x reads as "up-down". The view is of a string literal, so it stays
// valid for as long as the program runs.
std::string_view axis_word(Axis axis) { return axis == Axis::x ? "left-right" : "up-down"; }

std::string_view toward_word(Toward toward) {
  // There is no default case, so compilers that warn about unhandled enumerators can point here
  // when a direction is added.
  switch (toward) {
  case Toward::left: return "left";
  case Toward::right: return "right";
  case Toward::up: return "up";
  case Toward::down: return "down";
  }
  // Reached only by a value that is none of the four directions; it keeps the function from ending
  // without a result.
  return "left";
}

}  // namespace job
