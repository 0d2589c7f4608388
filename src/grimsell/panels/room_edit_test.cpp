// The room edits: every kind of edit on one notes record (counts through the 1..99 rule, an index
// past the end, the Other kind picked again), and an ask carried out through the plan editor as
// one named step or its refusal.
#include "grimsell/panels/room_edit.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "plan/details.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace grimsell::noted {
namespace {

using job::details::Count;
using job::details::Named;
using job::details::RoomDetails;
using job::subfloor::BuiltInKind;
using job::subfloor::Subfloor;
using job::subfloor::WallBase;

// A text that doesn't parse is reported with its words, and a default size stands in so the test
// can go on without reading an empty result.
job::details::VentSize room_edit_test_size(std::string_view text) {
  auto size = job::details::VentSize::parse(text);
  EXPECT_TRUE(size) << text;
  return size ? *size : job::details::VentSize{};
}

// `n` must not be 0, since `Count::of` gives none for it and there would be nothing to
// dereference.
Count room_edit_test_count(std::uint32_t n) { return *Count::of(n); }

// Two vents, an oven and a named other appliance, no fixtures record, an Other subfloor with
// words, one problem, a wood wall base and one vanity.
RoomDetails room_edit_test_base() {
  RoomDetails d;
  // Two entries let a removal show the later one moving up, and make index 2 the first one past
  // the end.
  d.vents = {{room_edit_test_count(1), room_edit_test_size("4x10")},
             {room_edit_test_count(3), room_edit_test_size("4x12")}};
  d.appliances.emplace();
  d.appliances->oven = room_edit_test_count(1);
  d.appliances->other = {Named{"Freezer", room_edit_test_count(2)}};
  // Holds words so that picking Other again has something it could lose.
  d.subfloor = Subfloor::other("old tile");
  d.subfloor_problems = {{job::subfloor::ProblemKind::cracks, std::nullopt, std::nullopt}};
  d.wall_base = WallBase::named(WallBase::Kind::wood);
  d.built_ins = {
      {BuiltInKind::named(BuiltInKind::Kind::vanity), room_edit_test_count(1), std::nullopt}};
  return d;
}

// Each case runs one edit on a fresh base and compares the whole record, so an edit that also
// disturbs an unrelated field fails. The expected record is changed by hand, not through the
// helpers that `apply` uses.
TEST(RoomEditApply, EveryEditOnOneRecord) {
  using E = RoomEdit;
  using job::details::Appliance;
  using job::details::Fixture;
  struct Case {
    const char* what;
    RoomEdit edit;
    std::function<void(RoomDetails&)> want;  // the base record changed as the edit should
  };
  // For edits that must leave the record equal to the base.
  const auto same = [](RoomDetails&) {};
  // The braces fill members in the order the structs declare them. `VentCount{1, 5}` is index 1
  // and count 5, while the kinds that carry text or a size take that first and the index after it.
  const std::vector<Case> cases = {
      {"add vent",
       {E::AddVent{}},
       [](RoomDetails& d) {
         // Pins down what a new vent starts as: one, sized 4x10.
         d.vents.push_back({room_edit_test_count(1), room_edit_test_size("4x10")});
       }},
      {"vent count",
       {E::VentCount{1, 5}},
       [](RoomDetails& d) { d.vents[1].count = room_edit_test_count(5); }},
      {"vent count capped at 99",
       {E::VentCount{0, 150}},
       [](RoomDetails& d) { d.vents[0].count = room_edit_test_count(99); }},
      {"vent count 0 changes nothing", {E::VentCount{1, 0}}, same},
      {"vent count past the end", {E::VentCount{2, 4}}, same},
      {"vent size",
       {E::VentSize{room_edit_test_size("2 1/4 x 12"), 0}},
       [](RoomDetails& d) { d.vents[0].size = room_edit_test_size("2 1/4 x 12"); }},
      {"vent size past the end", {E::VentSize{room_edit_test_size("4x4"), 2}}, same},
      {"remove vent: later ones move up",
       {E::RemoveVent{0}},
       [](RoomDetails& d) { d.vents.erase(d.vents.begin()); }},
      {"remove vent past the end", {E::RemoveVent{2}}, same},
      {"appliance count 0 clears it",
       {E::ApplianceCount{0, Appliance::Oven}},
       [](RoomDetails& d) { d.appliances->oven.reset(); }},
      {"appliance count capped at 99",
       {E::ApplianceCount{120, Appliance::Dryer}},
       [](RoomDetails& d) { d.appliances->dryer = room_edit_test_count(99); }},
      {"dishwasher",
       {E::Dishwasher{true}},
       [](RoomDetails& d) { d.appliances->dishwasher = true; }},
      {"fixture count makes the record",
       {E::FixtureCount{2, Fixture::FloorDrain}},
       [](RoomDetails& d) {
         // The base has no fixtures record, so the edit must make one holding nothing but the
         // floor drain.
         d.fixtures.emplace();
         d.fixtures->floor_drain = room_edit_test_count(2);
       }},
      {"add other fixture makes the record",
       {E::AddOther{true}},
       [](RoomDetails& d) {
         // `emplace` returns the new record, so its list can be set in the same statement. A new
         // entry starts with no name and a count of 1.
         d.fixtures.emplace().other = {Named{"", room_edit_test_count(1)}};
       }},
      {"add other appliance",
       {E::AddOther{false}},
       [](RoomDetails& d) {
         // Goes after the freezer, which keeps index 0.
         d.appliances->other.push_back(Named{"", room_edit_test_count(1)});
       }},
      {"other name",
       {E::OtherName{"Wine fridge", 0, false}},
       [](RoomDetails& d) { d.appliances->other[0].name = "Wine fridge"; }},
      {"other name past the end still makes the record",
       {E::OtherName{"Bidet", 0, true}},
       [](RoomDetails& d) { d.fixtures.emplace(); }},
      {"other count",
       {E::OtherCount{0, 7, false}},
       [](RoomDetails& d) { d.appliances->other[0].count = room_edit_test_count(7); }},
      {"other count capped at 99",
       {E::OtherCount{0, 1000, false}},
       [](RoomDetails& d) { d.appliances->other[0].count = room_edit_test_count(99); }},
      {"other count 0 changes nothing", {E::OtherCount{0, 0, false}}, same},
      {"remove other",
       {E::RemoveOther{0, false}},
       [](RoomDetails& d) { d.appliances->other.clear(); }},
      {"remove other past the end", {E::RemoveOther{1, false}}, same},
      {"Other picked while Other keeps the words", {E::SetSubfloor{Subfloor::other("")}}, same},
      {"another subfloor drops the words",
       {E::SetSubfloor{Subfloor::named(Subfloor::Kind::plywood)}},
       [](RoomDetails& d) { d.subfloor = Subfloor::named(Subfloor::Kind::plywood); }},
      {"no subfloor", {E::SetSubfloor{std::nullopt}}, [](RoomDetails& d) { d.subfloor.reset(); }},
      {"subfloor words",
       {E::SubfloorWords{"tile on slab"}},
       [](RoomDetails& d) { d.subfloor = Subfloor::other("tile on slab"); }},
      {"add problem",
       {E::AddProblem{job::subfloor::ProblemKind::moisture}},
       [](RoomDetails& d) {
         // A new problem joins the end of the list with no place and no words.
         d.subfloor_problems.push_back({job::subfloor::ProblemKind::moisture, {}, {}});
       }},
      {"problem where",
       {E::ProblemWhere{"by the door", 0}},
       [](RoomDetails& d) { d.subfloor_problems[0].where = "by the door"; }},
      {"problem where past the end", {E::ProblemWhere{"hall", 1}}, same},
      {"problem words",
       {E::ProblemWords{"soft", 0}},
       [](RoomDetails& d) { d.subfloor_problems[0].words = "soft"; }},
      {"remove problem",
       {E::RemoveProblem{0}},
       [](RoomDetails& d) { d.subfloor_problems.clear(); }},
      {"Other wall base picked while wood",
       {E::SetWallBase{WallBase::other("rope")}},
       [](RoomDetails& d) { d.wall_base = WallBase::other("rope"); }},
      {"no wall base", {E::SetWallBase{std::nullopt}}, [](RoomDetails& d) { d.wall_base.reset(); }},
      {"wall base words",
       {E::WallBaseWords{"rope"}},
       [](RoomDetails& d) { d.wall_base = WallBase::other("rope"); }},
      {"add built-in",
       {E::AddBuiltIn{BuiltInKind::named(BuiltInKind::Kind::cabinets)}},
       [](RoomDetails& d) {
         // A new built-in starts with a count of 1 and no base, behind the vanity.
         d.built_ins.push_back({BuiltInKind::named(BuiltInKind::Kind::cabinets),
                                room_edit_test_count(1), std::nullopt});
       }},
      {"built-in count capped at 99",
       {E::BuiltInCount{0, 200}},
       [](RoomDetails& d) { d.built_ins[0].count = room_edit_test_count(99); }},
      {"built-in count 0 changes nothing", {E::BuiltInCount{0, 0}}, same},
      {"built-in name",
       {E::BuiltInName{"Hutch", 0}},
       [](RoomDetails& d) { d.built_ins[0].what = BuiltInKind::other("Hutch"); }},
      {"built-in base",
       {E::BuiltInBase{0, job::subfloor::BuiltInBase::cabinet}},
       [](RoomDetails& d) { d.built_ins[0].base = job::subfloor::BuiltInBase::cabinet; }},
      {"built-in base past the end",
       {E::BuiltInBase{3, job::subfloor::BuiltInBase::furniture}},
       same},
      {"remove built-in", {E::RemoveBuiltIn{0}}, [](RoomDetails& d) { d.built_ins.clear(); }},
      {"remove built-in past the end", {E::RemoveBuiltIn{9}}, same},
  };
  // Gathers the variant index of each case, so the check after the loop can tell whether some kind
  // of edit was left out.
  std::set<std::size_t> kinds;
  for (const Case& c : cases) {
    // Puts the case's label on a failure inside this pass of the loop.
    SCOPED_TRACE(c.what);
    kinds.insert(c.edit.edit.index());
    RoomDetails got = room_edit_test_base();
    // `apply` can only be called on an rvalue and the cases are const, so a copy is given up to
    // it.
    RoomEdit edit = c.edit;
    std::move(edit).apply(got);
    RoomDetails want = room_edit_test_base();
    c.want(want);
    EXPECT_EQ(got, want);
  }
  // The set counts a kind once however many cases use it. The variant has 24 alternatives, so a
  // new one without a case makes the sizes differ and fails here.
  EXPECT_EQ(kinds.size(), std::variant_size_v<decltype(RoomEdit::edit)>) << "every kind of edit";
}

// The table's base has a wood wall base, so its cases cannot reach the branch that keeps Other's
// words. This one starts from Other.
TEST(RoomEditApply, OtherPickedWhileOtherKeepsTheWallBaseWordsToo) {
  RoomDetails d;
  d.wall_base = WallBase::other("rope");
  // The temporary is an rvalue already, so it needs no `std::move`.
  RoomEdit{RoomEdit::SetWallBase{WallBase::other("")}}.apply(d);
  EXPECT_EQ(d.wall_base, WallBase::other("rope"));
  // Runs on the record the first edit left: a different kind does replace Other, and "rope" goes
  // with it.
  RoomEdit{RoomEdit::SetWallBase{WallBase::named(WallBase::Kind::cove)}}.apply(d);
  EXPECT_EQ(d.wall_base, WallBase::named(WallBase::Kind::cove));
}

// One editor is used from top to bottom, so the order of the asks matters: later ones rely on the
// vent and the subfloor set by earlier ones.
TEST(NoteAskCarryOut, EachAskIsOneNamedStepOrARefusal) {
  plan::Editor editor = test_samples::sample_editor("2026-06-22_whole-house");
  // Later checks count from here, so they don't depend on how many steps the sample opens with.
  const std::size_t steps = editor.undo_steps.size();
  const auto edit = [](std::string room, RoomEdit e) {
    return NoteAsk{NoteAsk::Edit{std::move(room), std::move(e)}};
  };

  EXPECT_EQ(carry_out(editor, edit("BR1", {RoomEdit::AddVent{}})), true);
  // An assert, not an expect: the next check reads the last step, which must exist.
  ASSERT_EQ(editor.undo_steps.size(), steps + 1);
  // A measured room goes by its id on the plan when the id has capitals.
  EXPECT_EQ(editor.undo_steps.back().name, "details on BR1");
  // Read back from the editor's job, which shows that the change reached the record and not just
  // the step list.
  EXPECT_EQ(plan::details::room_details(editor.job, "BR1").vents.size(), 1u);

  // Records the second step and leaves the subfloor as Other, which the next ask needs.
  EXPECT_EQ(carry_out(editor, edit("BR1", {RoomEdit::SetSubfloor{Subfloor::other("x")}})), true);
  EXPECT_EQ(carry_out(editor, edit("BR1", {RoomEdit::SetSubfloor{Subfloor::other("")}})), false)
      << "Other picked while Other: no step";
  // BR1 has one vent by now, so index 4 names nothing and the record stays equal.
  EXPECT_EQ(carry_out(editor, edit("BR1", {RoomEdit::RemoveVent{4}})), false)
      << "an index past the end: no step";
  // Four asks so far and two of them changed something, hence two steps.
  EXPECT_EQ(editor.undo_steps.size(), steps + 2);

  // A refusal is the error side of the result, apart from `false`, which means the ask was allowed
  // but changed nothing.
  EXPECT_EQ(carry_out(editor, edit("Stairs", {RoomEdit::AddVent{}})),
            std::unexpected(plan::Refused::NotMovable))
      << "a flight takes no notes";
  // An id that matches no room gets the same refusal as a flight.
  EXPECT_EQ(carry_out(editor, edit("nowhere", {RoomEdit::AddVent{}})),
            std::unexpected(plan::Refused::NotMovable));
  EXPECT_EQ(carry_out(editor, NoteAsk{NoteAsk::Tread{"BR1", std::nullopt}}),
            std::unexpected(plan::Refused::NotMovable))
      << "only stairs have treads";
  // None of the three refusals left a step behind.
  EXPECT_EQ(editor.undo_steps.size(), steps + 2);
}

}  // namespace
}  // namespace grimsell::noted
