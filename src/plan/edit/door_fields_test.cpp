// Thresholds and floor heights written on a picked door: a drawn room's door (Living's doors on
// the main-floor sample) and a measured room's doorway, the tidying of the heights record, and
// the one refusal that records a step. Their other refusals are in the openings' refusal table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"

namespace plan {
namespace {

using testing::open;
using namespace door_fields;

job::Job door_fields_main_floor() {
  std::ifstream in(solve::testing::sample_path("2026-10-02_main-floor"), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  auto job = job::Job::from_json(s.str());
  EXPECT_TRUE(job.has_value());
  return job ? *std::move(job) : job::Job{};
}

job::DrawnDoor& living_door(job::Job& j, std::size_t i) { return (*(*j.drawn)[0].doors)[i]; }
const job::DrawnDoor& living_door(const Editor& e, std::size_t i) {
  return (*(*e.job.drawn)[0].doors)[i];
}

job::Thick door_fields_thick(std::string_view text) {
  auto t = job::Thick::parse(text);
  EXPECT_TRUE(t.has_value()) << text;
  return t ? *t : job::Thick{};
}

// Living's door 0 is an exterior door with an empty threshold; door 1 has none.
const OpeningRef kExterior{"Living", 0, 0, true, false};
const OpeningRef kInside{"Living", 1, 0, true, false};

TEST(SetThreshold, OneFieldOfAnExteriorDoorIsOneStep) {
  job::Job j = door_fields_main_floor();
  living_door(j, 0).exterior->leads_to = "garage";
  living_door(j, 0).kind = job::DoorKind::door;
  Editor e = open(std::move(j));
  EXPECT_EQ(e.set_threshold(kExterior, Rise{door_fields_thick("1/2")}), true);
  const job::Threshold& t = *living_door(e, 0).exterior;
  EXPECT_EQ(t.rise, door_fields_thick("1/2"));
  EXPECT_EQ(t.leads_to, "garage");
  // The stored kind "door" goes in the same step.
  EXPECT_EQ(living_door(e, 0).kind, std::nullopt);
  ASSERT_EQ(e.undo_steps.size(), 1u);
  EXPECT_EQ(e.undo_steps.back().name, "threshold on Living");

  EXPECT_EQ(e.set_threshold(kExterior, LeadsTo{"garage"}), false);
  EXPECT_EQ(e.undo_steps.size(), 1u);

  EXPECT_EQ(e.set_threshold(kExterior, SillPicked{job::Sill::of(job::Sill::Kind::metal)}), true);
  EXPECT_EQ(living_door(e, 0).exterior->sill, job::Sill::of(job::Sill::Kind::metal));
  EXPECT_EQ(e.set_threshold(kExterior, OtherSill{"stone"}), true);
  EXPECT_EQ(living_door(e, 0).exterior->sill, job::Sill::other_words("stone"));
  EXPECT_EQ(e.step_name, std::nullopt);
}

// A door with no threshold is refused, but a stored kind "door" is still dropped, and that
// change is recorded as the command's step before the refusal.
TEST(SetThreshold, ADoorWithoutAThresholdRecordsItsKindThenRefuses) {
  job::Job j = door_fields_main_floor();
  living_door(j, 1).kind = job::DoorKind::door;
  Editor e = open(std::move(j));
  EXPECT_EQ(e.set_threshold(kInside, Rise{door_fields_thick("1/2")}),
            std::unexpected(Refused::NotMovable));
  EXPECT_EQ(living_door(e, 1).kind, std::nullopt);
  EXPECT_FALSE(living_door(e, 1).exterior.has_value());
  ASSERT_EQ(e.undo_steps.size(), 1u);
  EXPECT_EQ(e.undo_steps.back().name, "threshold on Living");

  // With nothing to tidy it records nothing.
  EXPECT_EQ(e.set_threshold(kInside, Rise{door_fields_thick("1/2")}),
            std::unexpected(Refused::NotMovable));
  EXPECT_EQ(e.undo_steps.size(), 1u);
}

TEST(SetHeights, PartsAreMadeAndTidiedAway) {
  Editor e = open(door_fields_main_floor());
  EXPECT_EQ(
      e.set_heights(kInside, {HeightsPart::other_side_thickness, {}, door_fields_thick("3/4")}),
      true);
  job::heights::Heights want;
  want.other_side = job::heights::Noted{std::nullopt, door_fields_thick("3/4")};
  EXPECT_EQ(living_door(e, 1).heights, want);
  EXPECT_EQ(e.undo_steps.back().name, "heights on Living");

  EXPECT_EQ(e.set_heights(kInside, {HeightsPart::molding, "  ", {}}), false);
  EXPECT_EQ(e.set_heights(kInside, {HeightsPart::other_side_thickness, {}, {}}), true);
  EXPECT_FALSE(living_door(e, 1).heights.has_value());

  // Inside a command that already named its step, the edit goes under that name.
  e.step_named("outer", [&](Editor& ed) {
    EXPECT_EQ(ed.set_heights(kInside, {HeightsPart::there_now_words, "tile", {}}), true);
  });
  EXPECT_EQ(e.undo_steps.back().name, "outer");
  EXPECT_EQ(e.step_name, std::nullopt);
}

TEST(SetHeights, TableOfParts) {
  const struct {
    const char* name;
    HeightsChange change;
    job::heights::Heights want;
  } cases[] = {
      {"other side words",
       {HeightsPart::other_side_words, " tile ", {}},
       {job::heights::Noted{"tile", {}}, {}, {}}},
      {"there now words",
       {HeightsPart::there_now_words, "vinyl", {}},
       {{}, job::heights::Noted{"vinyl", {}}, {}}},
      {"there now thickness",
       {HeightsPart::there_now_thickness, {}, door_fields_thick("1/8")},
       {{}, job::heights::Noted{{}, door_fields_thick("1/8")}, {}}},
      {"molding", {HeightsPart::molding, "T-mold", {}}, {{}, {}, "T-mold"}},
  };
  for (const auto& c : cases) {
    Editor e = open(door_fields_main_floor());
    EXPECT_EQ(e.set_heights(kInside, c.change), true) << c.name;
    EXPECT_EQ(living_door(e, 1).heights, c.want) << c.name;
  }
}

// A measured doorway, the user's or the measurer's, takes both edits with no trial solve.
TEST(SetThreshold, AMeasuredDoorwayTakesBothEdits) {
  for (const bool yours : {false, true}) {
    // The main-floor sample has no measured rooms: the bedroom sample's room has doorways.
    std::ifstream in(solve::testing::sample_path("2026-10-23_mbr"), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    auto mbr = job::Job::from_json(s.str());
    ASSERT_TRUE(mbr.has_value());
    job::Opening& o = (*mbr->sections[0].rooms[0].openings)[0];
    o.yours = yours;
    o.exterior = job::Threshold{};
    Editor e = open(*std::move(mbr));
    const OpeningRef door{"MBR", 0, 0, false, yours};
    EXPECT_EQ(e.set_threshold(door, Transition{"reducer"}), true);
    EXPECT_EQ((*e.job.sections[0].rooms[0].openings)[0].exterior->transition, "reducer");
    EXPECT_EQ(e.set_heights(door, {HeightsPart::molding, "quarter round", {}}), true);
    EXPECT_EQ((*e.job.sections[0].rooms[0].openings)[0].heights->molding, "quarter round");
    EXPECT_EQ(e.undo_steps.front().name, "threshold on Main bedroom");
    EXPECT_EQ(e.undo_steps.back().name, "heights on Main bedroom");
  }
}

TEST(SetDoorCode, ADrawnRoomsDoorGoesThroughTheRoomsOwnSolve) {
  Editor e = open(door_fields_main_floor());
  EXPECT_EQ(e.set_door_code(kInside, "CER"), true);
  EXPECT_EQ(living_door(e, 1).to, "CER");
  EXPECT_EQ(e.undo_steps.back().name, "door code on Living");
  EXPECT_EQ(e.set_door_code(kInside, "CER"), false);
  EXPECT_EQ(e.set_door_code(kInside, std::nullopt), true);
  EXPECT_EQ(living_door(e, 1).to, std::nullopt);
  EXPECT_EQ(e.undo_steps.size(), 2u);
  // A door past the list changes nothing and records nothing: no refusal.
  EXPECT_EQ(e.set_door_code({"Living", 99, 0, true, false}, "CER"), false);
  EXPECT_EQ(e.undo_steps.size(), 2u);
}

}  // namespace
}  // namespace plan
