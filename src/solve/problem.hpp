// Why the measured rooms of a job don't solve: `solve::Problem`, one reason with everything its
// sentence needs (owned copies, nothing pointing into the job), and `words`, its one sentence.
// Apart from `Job` (a finding of the measure-sheet check, passed through) and `InCloset` (any
// other problem met while working out one closet), every kind starts with the section id and the
// room's label (its id, else its name; a flight's id), and the sentence starts with that label.
// Indexes are 0-based here and shown 1-based in the sentences.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "job/kinds.hpp"
#include "job/problem.hpp"
#include "job/ref.hpp"
#include "job/section.hpp"
#include "units/length.hpp"

namespace solve {

struct Problem {
  using Wall = std::pair<std::size_t, std::size_t>;
  // A number as it took part in a comparison: the reference's description and its length.
  using Value = std::pair<std::string, units::Length>;

  // 0
  struct Job {
    job::Problem problem;
    friend bool operator==(const Job&, const Job&) = default;
  };
  // 1
  struct NumbersDontMeet {
    std::string section{}, room{};
    std::vector<Value> values{};
    std::size_t corner = 0;
    job::Axis axis = job::Axis::x;
    friend bool operator==(const NumbersDontMeet&, const NumbersDontMeet&) = default;
  };
  // 2
  struct SeveralStartPoints {
    std::string section{}, room{};
    std::vector<std::string> starts{};
    friend bool operator==(const SeveralStartPoints&, const SeveralStartPoints&) = default;
  };
  // 3
  struct WallsCross {
    std::string section{}, room{};
    Wall first{}, second{};
    friend bool operator==(const WallsCross&, const WallsCross&) = default;
  };
  // 4
  struct NoFloorArea {
    std::string section{}, room{};
    friend bool operator==(const NoFloorArea&, const NoFloorArea&) = default;
  };
  // 5
  struct DoorTooWide {
    std::string section{}, room{};
    std::size_t door = 0;
    units::Length width{}, wall{};
    friend bool operator==(const DoorTooWide&, const DoorTooWide&) = default;
  };
  // 6
  struct DoorsOverfillWall {
    std::string section{}, room{};
    Wall wall{};
    units::Length total{}, length{};
    friend bool operator==(const DoorsOverfillWall&, const DoorsOverfillWall&) = default;
  };
  // 7: the inner problem lives in its own allocation (copied deeply, compared by content).
  struct InCloset {
    job::Box<Problem> problem;
    std::size_t closet = 0;
    friend bool operator==(const InCloset& a, const InCloset& b);
  };
  // 8
  struct ClosetNoThickness {
    std::string section{}, room{};
    std::size_t closet = 0;
    friend bool operator==(const ClosetNoThickness&, const ClosetNoThickness&) = default;
  };
  // 9
  struct ClosetThicknessDiffers {
    std::string section{}, room{};
    std::vector<units::Length> thicknesses{};  // distinct, ascending
    std::size_t closet = 0;
    friend bool operator==(const ClosetThicknessDiffers&, const ClosetThicknessDiffers&) = default;
  };
  // 10
  struct ClosetAngledWall {
    std::string section{}, room{};
    std::size_t closet = 0;
    friend bool operator==(const ClosetAngledWall&, const ClosetAngledWall&) = default;
  };
  // 11
  struct ClosetOverlapsRoom {
    std::string section{}, room{};
    std::size_t closet = 0;
    friend bool operator==(const ClosetOverlapsRoom&, const ClosetOverlapsRoom&) = default;
  };
  // 12
  struct ClosetsOverlap {
    std::string section{}, room{};
    std::size_t first = 0, second = 0;
    friend bool operator==(const ClosetsOverlap&, const ClosetsOverlap&) = default;
  };
  // 13
  struct ClosetSideMismatch {
    std::string section{}, room{};
    std::size_t closet = 0;
    units::Length wall_line{}, wall_at{}, side_at{};
    friend bool operator==(const ClosetSideMismatch&, const ClosetSideMismatch&) = default;
  };
  // 14
  struct ClosetPastWall {
    std::string section{}, room{};
    std::size_t closet = 0;
    units::Length start{}, end{}, lo{}, hi{};
    friend bool operator==(const ClosetPastWall&, const ClosetPastWall&) = default;
  };
  // 15
  struct ClosetDoorPastCloset {
    std::string section{}, room{};
    std::size_t closet = 0;
    units::Length start{}, end{}, lo{}, hi{};
    friend bool operator==(const ClosetDoorPastCloset&, const ClosetDoorPastCloset&) = default;
  };
  // 16
  struct DoorSideWrongAxis {
    std::string section{}, room{};
    std::string side{};  // "from" or "to"
    std::size_t closet = 0;
    job::Axis wall_axis = job::Axis::x, used_axis = job::Axis::x;
    friend bool operator==(const DoorSideWrongAxis&, const DoorSideWrongAxis&) = default;
  };
  // 17
  struct DoorSideDoesntMeet {
    std::string section{}, room{};
    std::string side{};
    std::vector<Value> values{};
    job::Axis axis = job::Axis::x;
    friend bool operator==(const DoorSideDoesntMeet&, const DoorSideDoesntMeet&) = default;
  };
  // 18
  struct EdgeOnAngledWall {
    std::string section{}, room{};
    std::size_t door = 0;
    friend bool operator==(const EdgeOnAngledWall&, const EdgeOnAngledWall&) = default;
  };
  // 19
  struct EdgeAlongWall {
    std::string section{}, room{};
    std::size_t door = 0;
    job::Axis across_axis = job::Axis::x, edge_axis = job::Axis::x;
    friend bool operator==(const EdgeAlongWall&, const EdgeAlongWall&) = default;
  };
  // 20
  struct EdgeInsideRoom {
    std::string section{}, room{};
    std::string edge{};
    std::size_t door = 0;
    friend bool operator==(const EdgeInsideRoom&, const EdgeInsideRoom&) = default;
  };
  // 21
  struct OnMarkNotOnWall {
    std::string section{}, room{};
    std::string mark{};
    friend bool operator==(const OnMarkNotOnWall&, const OnMarkNotOnWall&) = default;
  };
  // 22
  struct ClosetKindNotRuled {
    std::string section{}, room{};
    std::size_t closet = 0;
    friend bool operator==(const ClosetKindNotRuled&, const ClosetKindNotRuled&) = default;
  };
  // 23
  struct TooBig {
    std::string section{}, room{};
    friend bool operator==(const TooBig&, const TooBig&) = default;
  };

  using Kind =
      std::variant<Job, NumbersDontMeet, SeveralStartPoints, WallsCross, NoFloorArea, DoorTooWide,
                   DoorsOverfillWall, InCloset, ClosetNoThickness, ClosetThicknessDiffers,
                   ClosetAngledWall, ClosetOverlapsRoom, ClosetsOverlap, ClosetSideMismatch,
                   ClosetPastWall, ClosetDoorPastCloset, DoorSideWrongAxis, DoorSideDoesntMeet,
                   EdgeOnAngledWall, EdgeAlongWall, EdgeInsideRoom, OnMarkNotOnWall,
                   ClosetKindNotRuled, TooBig>;

  Kind kind;

  // Made from one kind: `Problem{Problem::TooBig{section, room}}`. Copying, moving, destroying
  // and comparing are defined once in words.cpp (see job/kinds.hpp for why).
  template <class K, std::size_t I = job::kind_index<K, Kind>>
  requires(I < std::variant_size_v<Kind>) Problem(K k) : Problem(I, &k) {}
  Problem(const Problem&);
  Problem(Problem&&) noexcept;
  Problem& operator=(const Problem&);
  Problem& operator=(Problem&&) noexcept;
  ~Problem();

  // The kind's number, 0 to 23.
  std::size_t number() const { return kind.index(); }
  // The one sentence for the user.
  std::string words() const;

  friend bool operator==(const Problem&, const Problem&);

private:
  Problem(std::size_t index, void* k);
};

// `problem` wrapped as `InCloset` with the closet's index when one is given, else unchanged.
Problem in_closet(std::optional<std::size_t> closet, Problem problem);

// The sentences of a list of problems, one each, in order.
std::vector<std::string> sentences(const std::vector<Problem>& problems);

}  // namespace solve
