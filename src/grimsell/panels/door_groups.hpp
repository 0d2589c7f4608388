// The two groups a door card hosts beside its own rows: the door's extras (its kind, whether it
// is exterior, and an exterior door's threshold) and its floor heights. Each draws where the
// layout stands and hands back what the user asked for in this frame; neither changes the job.
#pragma once

#include "job/opening.hpp"
#include "job/settings.hpp"
#include "job/thick.hpp"
#include "job/threshold.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace grimsell::controls {
struct Kit;
}
namespace job {
struct Job;
}
namespace plan {
struct OpeningShape;
struct Plan;
struct RoomShape;
}  // namespace plan

namespace grimsell::openings {

// One request of the extras, in the order their rows stand.
struct ExtAsk {
  struct Kind {
    job::DoorKind kind = job::DoorKind::door;
    friend bool operator==(const Kind&, const Kind&) = default;
  };
  struct Exterior {
    bool on = false;
    friend bool operator==(const Exterior&, const Exterior&) = default;
  };
  struct LeadsTo {
    std::optional<std::string> words;
    friend bool operator==(const LeadsTo&, const LeadsTo&) = default;
  };
  struct Sill {
    std::optional<job::Sill> sill;  // none: not looked at yet
    friend bool operator==(const Sill&, const Sill&) = default;
  };
  struct SillWords {
    std::string words;
    friend bool operator==(const SillWords&, const SillWords&) = default;
  };
  struct Rise {
    std::optional<job::Thick> thick;
    friend bool operator==(const Rise&, const Rise&) = default;
  };
  struct DoorBottom {
    std::optional<job::Thick> thick;
    friend bool operator==(const DoorBottom&, const DoorBottom&) = default;
  };
  struct Transition {
    std::optional<std::string> words;
    friend bool operator==(const Transition&, const Transition&) = default;
  };
  std::variant<Kind, Exterior, LeadsTo, Sill, SillWords, Rise, DoorBottom, Transition> ask;
  friend bool operator==(const ExtAsk&, const ExtAsk&) = default;
};

// The door's extras under its Width row; `locked_room` names the door's room while it is locked.
// The requests of this frame, typed rows first; empty for a door that no room of the job owns.
std::vector<ExtAsk> door_extras(const controls::Kit& kit, const plan::OpeningShape& door,
                                const std::optional<std::string>& locked_room);

// The request of the floor heights group: one of its typed rows committed.
struct HeightAsk {
  struct OtherThick {
    std::optional<job::Thick> thick;
    friend bool operator==(const OtherThick&, const OtherThick&) = default;
  };
  struct OtherWords {
    std::optional<std::string> words;
    friend bool operator==(const OtherWords&, const OtherWords&) = default;
  };
  struct NowWords {
    std::optional<std::string> words;
    friend bool operator==(const NowWords&, const NowWords&) = default;
  };
  struct NowThick {
    std::optional<job::Thick> thick;
    friend bool operator==(const NowThick&, const NowThick&) = default;
  };
  struct Molding {
    std::optional<std::string> words;
    friend bool operator==(const Molding&, const Molding&) = default;
  };
  std::variant<OtherThick, OtherWords, NowWords, NowThick, Molding> ask;
  friend bool operator==(const HeightAsk&, const HeightAsk&) = default;
};

// The floor heights on each side of the door, closing its card.
std::optional<HeightAsk> heights_group(const controls::Kit& kit, const plan::Plan& plan,
                                       const job::Job& job, const plan::RoomShape& room,
                                       const plan::OpeningShape& door,
                                       job::settings::ThicknessUnit unit);

}  // namespace grimsell::openings
