// What the room notes and the tread thickness row hand back: one change to a room's notes record
// (`RoomEdit`), or a change tied to its room (`NoteAsk`). Nothing here touches the job while the
// panel draws; the inspector carries the frame's asks out after it, each as one undo step.
#pragma once

#include "job/appliances.hpp"
#include "job/details.hpp"
#include "job/subfloor.hpp"
#include "job/thick.hpp"
#include "job/vents.hpp"
#include "plan/refused.hpp"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <variant>

namespace plan {
class Editor;
}

namespace grimsell::noted {

// One change to a room's notes. `index` is a position in the list the change names; a count
// goes through `job::details::Count::of` (0 is none, above 99 is 99); `fixture` picks the
// fixtures record (true) or the appliances record (false).
struct RoomEdit {
  struct AddVent {
    friend bool operator==(const AddVent&, const AddVent&) = default;
  };
  struct VentCount {
    std::size_t index = 0;
    std::uint32_t count = 0;
    friend bool operator==(const VentCount&, const VentCount&) = default;
  };
  struct VentSize {
    job::details::VentSize size;
    std::size_t index = 0;
    friend bool operator==(const VentSize&, const VentSize&) = default;
  };
  struct RemoveVent {
    std::size_t index = 0;
    friend bool operator==(const RemoveVent&, const RemoveVent&) = default;
  };
  struct ApplianceCount {
    std::uint32_t count = 0;
    job::details::Appliance which = job::details::Appliance::Oven;
    friend bool operator==(const ApplianceCount&, const ApplianceCount&) = default;
  };
  struct Dishwasher {
    bool noted = false;
    friend bool operator==(const Dishwasher&, const Dishwasher&) = default;
  };
  struct FixtureCount {
    std::uint32_t count = 0;
    job::details::Fixture which = job::details::Fixture::Toilet;
    friend bool operator==(const FixtureCount&, const FixtureCount&) = default;
  };
  struct AddOther {
    bool fixture = false;
    friend bool operator==(const AddOther&, const AddOther&) = default;
  };
  struct OtherName {
    std::string name;
    std::size_t index = 0;
    bool fixture = false;
    friend bool operator==(const OtherName&, const OtherName&) = default;
  };
  struct OtherCount {
    std::size_t index = 0;
    std::uint32_t count = 0;
    bool fixture = false;
    friend bool operator==(const OtherCount&, const OtherCount&) = default;
  };
  struct RemoveOther {
    std::size_t index = 0;
    bool fixture = false;
    friend bool operator==(const RemoveOther&, const RemoveOther&) = default;
  };
  struct SetSubfloor {
    std::optional<job::subfloor::Subfloor> subfloor;
    friend bool operator==(const SetSubfloor&, const SetSubfloor&) = default;
  };
  struct SubfloorWords {
    std::string words;
    friend bool operator==(const SubfloorWords&, const SubfloorWords&) = default;
  };
  struct AddProblem {
    job::subfloor::ProblemKind kind = job::subfloor::ProblemKind::cracks;
    friend bool operator==(const AddProblem&, const AddProblem&) = default;
  };
  struct ProblemWhere {
    std::optional<std::string> where;
    std::size_t index = 0;
    friend bool operator==(const ProblemWhere&, const ProblemWhere&) = default;
  };
  struct ProblemWords {
    std::optional<std::string> words;
    std::size_t index = 0;
    friend bool operator==(const ProblemWords&, const ProblemWords&) = default;
  };
  struct RemoveProblem {
    std::size_t index = 0;
    friend bool operator==(const RemoveProblem&, const RemoveProblem&) = default;
  };
  struct SetWallBase {
    std::optional<job::subfloor::WallBase> wall_base;
    friend bool operator==(const SetWallBase&, const SetWallBase&) = default;
  };
  struct WallBaseWords {
    std::string words;
    friend bool operator==(const WallBaseWords&, const WallBaseWords&) = default;
  };
  struct AddBuiltIn {
    job::subfloor::BuiltInKind kind;
    friend bool operator==(const AddBuiltIn&, const AddBuiltIn&) = default;
  };
  struct BuiltInCount {
    std::size_t index = 0;
    std::uint32_t count = 0;
    friend bool operator==(const BuiltInCount&, const BuiltInCount&) = default;
  };
  struct BuiltInName {
    std::string name;
    std::size_t index = 0;
    friend bool operator==(const BuiltInName&, const BuiltInName&) = default;
  };
  struct BuiltInBase {
    std::size_t index = 0;
    std::optional<job::subfloor::BuiltInBase> base;
    friend bool operator==(const BuiltInBase&, const BuiltInBase&) = default;
  };
  struct RemoveBuiltIn {
    std::size_t index = 0;
    friend bool operator==(const RemoveBuiltIn&, const RemoveBuiltIn&) = default;
  };

  std::variant<AddVent, VentCount, VentSize, RemoveVent, ApplianceCount, Dishwasher, FixtureCount,
               AddOther, OtherName, OtherCount, RemoveOther, SetSubfloor, SubfloorWords, AddProblem,
               ProblemWhere, ProblemWords, RemoveProblem, SetWallBase, WallBaseWords, AddBuiltIn,
               BuiltInCount, BuiltInName, BuiltInBase, RemoveBuiltIn>
      edit;

  // Performs the edit on the record; never fails. An index past the end of its list changes
  // nothing, though the appliances or fixtures record may have been put in for it.
  void apply(job::details::RoomDetails& details) &&;

  friend bool operator==(const RoomEdit&, const RoomEdit&) = default;
};

// A change asked for one room, by its id.
struct NoteAsk {
  struct Edit {
    std::string room;
    RoomEdit edit;
    friend bool operator==(const Edit&, const Edit&) = default;
  };
  // The stairs' tread thickness; none: not measured.
  struct Tread {
    std::string room;
    std::optional<job::Thick> thickness;
    friend bool operator==(const Tread&, const Tread&) = default;
  };
  std::variant<Edit, Tread> ask;
  friend bool operator==(const NoteAsk&, const NoteAsk&) = default;
};

// Carries one ask out as one undo step ("details on {}" or "tread thickness on {}"): whether a
// step was recorded, or the editor's refusal.
std::expected<bool, plan::Refused> carry_out(plan::Editor& editor, NoteAsk ask);

// A fold heading's summary of a count: "none" for 0, else the count in decimal.
std::string total_words(std::uint32_t count);

// A count stepper's answer to a click on one fewer (`up` false) or one more: none at the
// minimum or at 99, else the count a step on, never past either end.
std::optional<std::uint32_t> stepped(std::uint32_t count, std::uint32_t minimum, bool up);

}  // namespace grimsell::noted
