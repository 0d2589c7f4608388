#include "job/problem.hpp"

#include <fmt/format.h>

namespace job {

namespace {

std::string join_steps(const std::vector<std::uint32_t>& steps) {
  std::string out;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i > 0) out += ", ";
    out += fmt::format("{}", steps[i]);
  }
  return out;
}

// One sentence per kind; the table of templates is fixed, the user's texts only fill them.
struct Sentence {
  std::string operator()(const Problem::RoomNamedTwice& v) const {
    return fmt::format("Two rooms are both called {}.", v.name);
  }
  std::string operator()(const Problem::MarkNamedTwice& v) const {
    return fmt::format("Section {}: two marks are both called {}.", v.section, v.id);
  }
  std::string operator()(const Problem::MarkNotFromStart& v) const {
    return fmt::format("Section {}: mark {} counts from {}, which isn't a start point.", v.section,
                       v.mark, v.origin);
  }
  std::string operator()(const Problem::NotAMark& v) const {
    return fmt::format("Section {}, {}: {} isn't a mark or start point.", v.section, v.label, v.id);
  }
  std::string operator()(const Problem::NoNumbers& v) const {
    return fmt::format("Section {}, {}: no numbers given.", v.section, v.label);
  }
  std::string operator()(const Problem::WrongAxis& v) const {
    return fmt::format("Section {}, {}: {} is a {} number, but this needs a {} one.", v.section,
                       v.label, v.mark, axis_word(v.mark_axis), axis_word(v.needed));
  }
  std::string operator()(const Problem::WrongWallRun& v) const {
    return fmt::format("Section {}, {}: a {} wall can't run {}.", v.section, v.label,
                       axis_word(v.needed), toward_word(v.toward));
  }
  std::string operator()(const Problem::TransitionAsWall& v) const {
    return fmt::format(
        "Section {}, {}: {} is a transition, and transitions never make a room's walls.", v.section,
        v.label, v.mark);
  }
  std::string operator()(const Problem::SheetBadLength& v) const {
    return fmt::format("Section {}, {}: \"{}\" isn't a length ({}).", v.section, v.label, v.text,
                       units::parse::words(v.error));
  }
  std::string operator()(const Problem::TooFewCorners& v) const {
    return fmt::format("Section {}, {}: only {} corners; a room needs 4 or more.", v.section,
                       v.label, v.corners);
  }
  std::string operator()(const Problem::NotARoomWall& v) const {
    return fmt::format("Section {}, {}: that wall isn't one of the room's walls.", v.section,
                       v.label);
  }
  std::string operator()(const Problem::OnAndTransition& v) const {
    return fmt::format("Section {}: {} is marked both on (over nose) and as a transition.",
                       v.section, v.mark);
  }
  std::string operator()(const Problem::EdgeNotTransition& v) const {
    return fmt::format("Section {}, {}: the carpet edge {} isn't a transition.", v.section, v.label,
                       v.id);
  }
  std::string operator()(const Problem::EdgeNotMeasured& v) const {
    return fmt::format(
        "Section {}, {}: a carpet edge must be one of the measured transition numbers.", v.section,
        v.label);
  }
  std::string operator()(const Problem::BifoldDoorCloset& v) const {
    return fmt::format("Section {}, {}: a closet can't be both bifold and a door closet.",
                       v.section, v.label);
  }
  std::string operator()(const Problem::OneDoorStub& v) const {
    return fmt::format(
        "Section {}, {}: the closet door has one stub number; give both, or neither for a 3'0 "
        "door.",
        v.section, v.label);
  }
  std::string operator()(const Problem::FilledNoReason& v) const {
    return fmt::format("Section {}: {} was filled in with no reason given.", v.section, v.mark);
  }
  std::string operator()(const Problem::FilledTransition& v) const {
    return fmt::format("Section {}: {} is a transition; only {}, it can't be filled in.", v.section,
                       v.mark, "a measure gives those");
  }
  std::string operator()(const Problem::FilledOnMark& v) const {
    return fmt::format("Section {}: {} is an on mark; only {}, it can't be filled in.", v.section,
                       v.mark, "a measure gives those");
  }
  std::string operator()(const Problem::SheetFlightNoSteps& v) const {
    return fmt::format("Section {}: stairs {} have no steps.", v.section, v.flight);
  }
  std::string operator()(const Problem::SheetFlightTooManySteps& v) const {
    return fmt::format("Section {}: stairs {} have {} steps; a flight has {} at most.", v.section,
                       v.flight, v.steps, most_steps);
  }
  std::string operator()(const Problem::FlightNamedTwice& v) const {
    return fmt::format("Two flights of stairs are both called {}.", v.flight);
  }
  std::string operator()(const Problem::RoomAndFlightName& v) const {
    return fmt::format("{} is the name of both a room and a flight of stairs.", v.name);
  }
  std::string operator()(const Problem::MissingSection& v) const {
    return fmt::format("A saved position names section {}, which isn't in the job.", v.section);
  }
  std::string operator()(const Problem::MissingStartPoint& v) const {
    return fmt::format("A saved position names start point {}, which isn't {}.", v.origin,
                       "in the job");
  }
  std::string operator()(const Problem::AnchorMoved& v) const {
    return fmt::format("Start point {} is the plan's anchor; it can't be moved.", v.origin);
  }
  std::string operator()(const Problem::OriginPlacedTwice& v) const {
    return fmt::format("Start point {} has two saved positions; the first is used.", v.origin);
  }
  std::string operator()(const Problem::OriginTurnNotQuarter& v) const {
    return fmt::format("Start point {} is turned {}°; only quarter turns work.", v.origin, v.turn);
  }
  std::string operator()(const Problem::PlacementBadLength& v) const {
    return fmt::format("{}: \"{}\" isn't a length ({}).", v.label, v.text,
                       units::parse::words(v.error));
  }
  std::string operator()(const Problem::MissingPlacedRoom& v) const {
    return fmt::format("A saved spot names room {}, which isn't a measured room in the job.",
                       v.room);
  }
  std::string operator()(const Problem::NoSuchDoor& v) const {
    return fmt::format("{} has no door {}.", v.room, v.opening + 1);
  }
  std::string operator()(const Problem::RoomPlacedTwice& v) const {
    return fmt::format("{}: two saved spots; the first is used.", v.room);
  }
  std::string operator()(const Problem::RoomTurnNotQuarter& v) const {
    return fmt::format("{}: a turn of {}° isn't a quarter turn.", v.room, v.turn);
  }
  std::string operator()(const Problem::DoorPlacedTwice& v) const {
    return fmt::format("{}, door {}: two saved spots; the first is used.", v.room, v.opening + 1);
  }
  std::string operator()(const Problem::PlacedDoorPastWall& v) const {
    return fmt::format(
        "{}, door {}: runs past its wall ({} from the corner + {} wide on a {} wall). It's back at "
        "its default spot.",
        v.room, v.door + 1, v.from_corner.fmt_sheet(), v.width.fmt_sheet(), v.wall.fmt_sheet());
  }
  std::string operator()(const Problem::TooFewDrawnCorners& v) const {
    return fmt::format("{}: only {} corners; a room needs 3 or more.", v.room, v.corners);
  }
  std::string operator()(const Problem::DrawnBadLength& v) const {
    return fmt::format("{}: \"{}\" isn't a length ({}).", v.label, v.text,
                       units::parse::words(v.error));
  }
  std::string operator()(const Problem::WallsCross& v) const {
    return fmt::format("{}: two of its walls cross.", v.room);
  }
  std::string operator()(const Problem::NoFloorArea& v) const {
    return fmt::format("{}: it has no floor area.", v.room);
  }
  std::string operator()(const Problem::TooBigToSolve& v) const {
    return fmt::format("{}: too big to work out.", v.room);
  }
  std::string operator()(const Problem::MissingStartRoom& v) const {
    return fmt::format("A start corner is set for {}, which isn't in the job.", v.room);
  }
  std::string operator()(const Problem::StartCornerOutOfRange& v) const {
    return fmt::format("{}: start corner {} but the room has {} corners.", v.room, v.corner + 1,
                       v.corners);
  }
  std::string operator()(const Problem::StartSetTwice& v) const {
    return fmt::format("{} has two start corners; the first is used.", v.room);
  }
  std::string operator()(const Problem::MissingLockedRoom& v) const {
    return fmt::format("{} is locked but isn't in the job.", v.room);
  }
  std::string operator()(const Problem::LockedTwice& v) const {
    return fmt::format("{} is locked twice.", v.room);
  }
  std::string operator()(const Problem::MissingMergePart& v) const {
    return fmt::format("{}: part {} isn't in the job.", v.merge, v.part);
  }
  std::string operator()(const Problem::PartInTwoMerges& v) const {
    return fmt::format("{}: {} is in more than one merge; the first counts.", v.merge, v.part);
  }
  std::string operator()(const Problem::MergeStartNotPart& v) const {
    return fmt::format("{}: its start corner is on {}, which isn't one of its parts.", v.merge,
                       v.part);
  }
  std::string operator()(const Problem::MergeStartOutOfRange& v) const {
    return fmt::format("{}: start corner {} on {}, which has {} corners.", v.merge, v.corner + 1,
                       v.part, v.corners);
  }
  std::string operator()(const Problem::TooFewHoleCorners& v) const {
    return fmt::format("{}, hole {}: only {} corners; a hole needs 3 or more.", v.room, v.hole + 1,
                       v.corners);
  }
  std::string operator()(const Problem::HoleNotInside& v) const {
    return fmt::format(
        "{}, hole {}: it isn't inside the room, or it touches a wall or another hole.", v.room,
        v.hole + 1);
  }
  std::string operator()(const Problem::DoorOnMissingWall& v) const {
    return fmt::format("{}, door {}: it's on a wall the room doesn't have (it has {} walls).",
                       v.room, v.door + 1, v.walls);
  }
  std::string operator()(const Problem::DoorPastWall& v) const {
    return fmt::format(
        "{}, door {}: runs past its wall ({} from the corner + {} wide on a {} wall).", v.room,
        v.door + 1, v.from_corner.fmt_sheet(), v.width.fmt_sheet(), v.wall.fmt_sheet());
  }
  std::string operator()(const Problem::MissingRedrawnRoom& v) const {
    return fmt::format("{} is marked as redrawn but isn't a measured room.", v.room);
  }
  std::string operator()(const Problem::RedrawnTwice& v) const {
    return fmt::format("{} is marked as redrawn twice.", v.room);
  }
  std::string operator()(const Problem::RedrawnMergePart& v) const {
    return fmt::format("{}: part {} was redrawn, so it isn't on the plan as a measured room.",
                       v.merge, v.part);
  }
  std::string operator()(const Problem::LayoutBadLength& v) const {
    return fmt::format("{}: \"{}\" isn't a length ({}).", v.label, v.text,
                       units::parse::words(v.error));
  }
  std::string operator()(const Problem::RollOutOfRange& v) const {
    return fmt::format(
        "A {} roll can't be laid out ({} to {}): the carpet is laid out on 12'0 until it's fixed.",
        v.roll.fmt_sheet(), units::Length{least_roll}.fmt_sheet(),
        units::Length{most_roll}.fmt_sheet());
  }
  std::string operator()(const Problem::RepeatOutOfRange& v) const {
    return fmt::format(
        "{}: a {} repeat of {} can't be (over 0, up to 12'0): it's laid out as plain carpet until "
        "it's fixed.",
        v.product, v.which, v.repeat.fmt_sheet());
  }
  std::string operator()(const Problem::MatchWithoutRepeat& v) const {
    return fmt::format(
        "{}: a pattern match with no length repeat: it's laid out as plain carpet until one is "
        "typed.",
        v.product);
  }
  std::string operator()(const Problem::BadBoxSf& v) const {
    return fmt::format(
        "{}: \"{}\" isn't SF on a box (over 0, up to 1000): boxes are NOT SET until it's fixed.",
        v.product, v.text);
  }
  std::string operator()(const Problem::BadWaste& v) const {
    return fmt::format(
        "{}: \"{}\" isn't a waste percent (0 to 100): the waste is NOT SET until it's fixed.",
        v.product, v.text);
  }
  std::string operator()(const Problem::MissingProduct& v) const {
    return fmt::format("{}: the job has no product named \"{}\": it takes the job's first product.",
                       v.room, v.product);
  }
  std::string operator()(const Problem::NotWholeInches& v) const {
    return fmt::format("{}: seam shift {} isn't whole inches.", v.room, v.length.fmt_sheet());
  }
  std::string operator()(const Problem::LayoutEntryTwice& v) const {
    return fmt::format("{} has two layout entries; the first counts.", v.room);
  }
  std::string operator()(const Problem::BadFillCount& v) const {
    return fmt::format("{}, fill {}: {} pieces can't be: 1 to 5.", v.room, v.piece, v.count);
  }
  std::string operator()(const Problem::FillSetTwice& v) const {
    return fmt::format("{}, fill {}: set twice; the first counts.", v.room, v.piece);
  }
  std::string operator()(const Problem::BadSplit& v) const {
    return fmt::format(
        "{}: split after step {} can't be: up to 2 splits, low to high, after step 1 or more. The "
        "draft's is used.",
        v.room, join_steps(v.steps));
  }
  std::string operator()(const Problem::MissingOverrideMark& v) const {
    return fmt::format("A changed number names {} (section {}), which isn't in the job.", v.mark,
                       v.section);
  }
  std::string operator()(const Problem::OverrideBadLength& v) const {
    return fmt::format("Your number for {}: \"{}\" isn't a length ({}).", v.mark, v.text,
                       units::parse::words(v.error));
  }
  std::string operator()(const Problem::OverrideTwice& v) const {
    return fmt::format("{} was changed twice; the first counts.", v.mark);
  }
  std::string operator()(const Problem::DrawnFlightNoSteps& v) const {
    return fmt::format("Stairs {} have no steps.", v.room);
  }
  std::string operator()(const Problem::DrawnFlightTooManySteps& v) const {
    return fmt::format("Stairs {} have {} steps; a flight has {} at most.", v.room, v.steps,
                       most_steps);
  }
  std::string operator()(const Problem::NoTreadDepth& v) const {
    return fmt::format("Stairs {} have no tread depth.", v.room);
  }
  std::string operator()(const Problem::BoxNotStepsByTread& v) const {
    return fmt::format("Stairs {}: the box doesn't match the steps x tread.", v.room);
  }
  std::string operator()(const Problem::StairsMerged& v) const {
    return fmt::format("{}: {} is stairs; stairs aren't merged.", v.merge, v.part);
  }

  std::string operator()(const Problem::StartOutsideRoom& v) const {
    if (v.measured) {
      return fmt::format(
          "{}: a start outside the room is for rooms you drew; its numbers count from its "
          "corner {}.",
          v.room, v.corner + 1);
    }
    return fmt::format("{}: a start outside the room is for rooms, not stairs; it isn't used.",
                       v.room);
  }
};

}  // namespace

Problem::Problem(std::size_t index, void* k) : kind(take_kind<Kind>(index, k)) {}
Problem::Problem(const Problem&) = default;
Problem::Problem(Problem&&) noexcept = default;
Problem& Problem::operator=(const Problem&) = default;
Problem& Problem::operator=(Problem&&) noexcept = default;
Problem::~Problem() = default;
bool operator==(const Problem&, const Problem&) = default;

std::string Problem::words() const { return std::visit(Sentence{}, kind); }

std::vector<std::string> first_words(std::span<const Problem> problems, std::size_t count) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < problems.size() && i < count; ++i) out.push_back(problems[i].words());
  return out;
}

std::string possessive(std::string_view name) {
  // Only a final ASCII s or S takes the bare apostrophe; a UTF-8 continuation byte never equals
  // either, so looking at the last byte is enough.
  if (!name.empty() && (name.back() == 's' || name.back() == 'S')) return fmt::format("{}'", name);
  return fmt::format("{}'s", name);
}

std::string_view axis_word(Axis axis) { return axis == Axis::x ? "left-right" : "up-down"; }

std::string_view toward_word(Toward toward) {
  switch (toward) {
  case Toward::left: return "left";
  case Toward::right: return "right";
  case Toward::up: return "up";
  case Toward::down: return "down";
  }
  return "left";
}

}  // namespace job
