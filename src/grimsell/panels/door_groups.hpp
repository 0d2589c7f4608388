// The two groups of a door's Properties card below its size: the extras (what kind of door it
// is, whether it goes outside, and an exterior door's threshold) and the floor heights on each
// side of the doorway. Each draws where the layout stands and hands back what the user asked for
// in this frame; neither changes the job. Typing in their rows is kept per door (the door's room
// id, its index there and whether it is a drawn room's door) and per row, so that half-typed
// words never show on another door.
#pragma once

#include "job/opening.hpp"
#include "job/product_floor.hpp"
#include "job/settings.hpp"
#include "job/thick.hpp"
#include "job/threshold.hpp"

#include <optional>
#include <string>
#include <string_view>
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

// One request of the door extras, for every picked door.
struct ExtAsk {
  struct Kind {  // the "Kind" chip picked
    job::DoorKind kind = job::DoorKind::door;
    friend bool operator==(const Kind&, const Kind&) = default;
  };
  struct Exterior {  // the "Exterior" box's new state
    bool on = false;
    friend bool operator==(const Exterior&, const Exterior&) = default;
  };
  struct LeadsTo {  // none clears the words
    std::optional<std::string> words;
    friend bool operator==(const LeadsTo&, const LeadsTo&) = default;
  };
  struct Sill {  // none: nobody has looked at the sill yet
    std::optional<job::Sill> sill;
    friend bool operator==(const Sill&, const Sill&) = default;
  };
  struct SillWords {  // an other sill's words, possibly empty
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
  std::variant<Kind, Exterior, LeadsTo, Sill, SillWords, Rise, DoorBottom, Transition> what;
  friend bool operator==(const ExtAsk&, const ExtAsk&) = default;
};

// The door's extras under its card's Width row: the "Kind" chips and the "Exterior" box, then,
// for a door with a threshold, the "Threshold" group. `locked` names the door's room while that
// room is locked: the typed rows then show as facts (the chips and the box still ask). The typed
// rows' requests in row order, then at most one chip or box request; empty for a door with no
// door reference.
std::vector<ExtAsk> door_extras(const controls::Kit& kit, const plan::OpeningShape& door,
                                std::optional<std::string_view> locked);

// The request of the floor heights group: one part of the heights noted at the door.
struct HeightAsk {
  struct OtherThick {  // how high the floor past the doorway is
    std::optional<job::Thick> thick;
    friend bool operator==(const OtherThick&, const OtherThick&) = default;
  };
  struct OtherWords {  // what that floor is
    std::optional<std::string> words;
    friend bool operator==(const OtherWords&, const OtherWords&) = default;
  };
  struct NowWords {  // what is in the doorway today
    std::optional<std::string> words;
    friend bool operator==(const NowWords&, const NowWords&) = default;
  };
  struct NowThick {  // how thick that is
    std::optional<job::Thick> thick;
    friend bool operator==(const NowThick&, const NowThick&) = default;
  };
  struct Molding {  // the user's pick, in words
    std::optional<std::string> words;
    friend bool operator==(const Molding&, const Molding&) = default;
  };
  std::variant<OtherThick, OtherWords, NowWords, NowThick, Molding> what;
  friend bool operator==(const HeightAsk&, const HeightAsk&) = default;
};

// The "Heights" group that closes a door's card: this side's floor, the other side's (a fact
// when a room of the job lies past the door, else typed), the difference, and what the installer
// notes about the doorway. The request of the last row committed in this frame; none without a
// door reference or a commit.
std::optional<HeightAsk> heights_group(const controls::Kit& kit, const plan::Plan& plan,
                                       const job::Job& job, const plan::RoomShape& room,
                                       const plan::OpeningShape& door,
                                       job::settings::ThicknessUnit unit);

// One side's floor in words: "NOT MEASURED (why)"; or the total thickness in the unit with its
// layers ("{name} {thickness as typed}", joined by " + ") in brackets when there are two or more,
// else with the floor's description.
std::string floor_text(const job::heights::Height& height, job::settings::ThicknessUnit unit);

}  // namespace grimsell::openings
