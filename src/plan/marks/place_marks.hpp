// Running numbers and "0"s placed on one drawing: every wish of the plan in rank order through the
// label placer, each placed label an obstacle for the next, a number that finds nothing shown at
// the placer's fallback spot and marked crowded. The printed room plan also reads how each number
// found its spot (the told list), and may pass a judge that turns spots down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "plan/draw/draw_items.hpp"
#include "plan/marks/place_labels.hpp"

namespace plan {
struct Plan;
}

namespace plan::marks {

// One placed running number.
struct MarkSpot {
  std::optional<draw::Segment> leader{};       // (anchor, end at the label)
  std::pair<std::size_t, std::size_t> mark{};  // (group, run mark)
  View centre{};
  std::pair<std::int64_t, std::int64_t> half{};  // after the swap for turned text
  bool flip = false;
  bool crowded = false;  // no spot found: at the fallback spot
  bool over_grips = false;
  friend bool operator==(const MarkSpot&, const MarkSpot&) = default;
};

// One placed "0", with its text ready to draw.
struct ZeroSpot {
  draw::Item label{};
  std::optional<draw::Segment> leader{};
  std::size_t group = 0;
  bool crowded = false;
  bool over_grips = false;
  friend bool operator==(const ZeroSpot&, const ZeroSpot&) = default;
};

struct Marks {
  std::vector<MarkSpot> marks{};  // by (group, run mark)
  std::vector<ZeroSpot> zeros{};  // in placing order
  // The running numbers standing at a fallback spot; "0"s are not counted.
  std::uint64_t crowded() const;
  friend bool operator==(const Marks&, const Marks&) = default;
};

// How one running number found its spot; none when crowded.
struct Told {
  std::pair<std::size_t, std::size_t> mark{};
  std::optional<SpotTry> how{};
  friend bool operator==(const Told&, const Told&) = default;
};

// Places the wishes in the given order after the marks already in `marks` (their uncrowded boxes
// and their leaders are obstacles), appending a told entry per running number, and returns the
// marks, old and new, running numbers sorted by (group, mark).
Marks place_told(const Plan& plan, const draw::Drawing& drawing, draw::Measure measure,
                 std::span<const Want> wants, Marks marks, std::vector<Told>& told,
                 std::optional<Judge> judge);

// Every shown running number and "0" of the plan, in rank order.
Marks place_marks(const Plan& plan, const draw::Drawing& drawing, draw::Measure measure);
std::pair<Marks, std::vector<Told>> place_marks_told(const Plan& plan, const draw::Drawing& drawing,
                                                     draw::Measure measure);
std::pair<Marks, std::vector<Told>> place_marks_told_if(const Plan& plan,
                                                        const draw::Drawing& drawing,
                                                        draw::Measure measure, Judge judge);
// The same with a placer of the drawing made once (`Placer::of`) and kept up to date by the
// caller (`Placer::follow`), for a caller that places again and again on one drawing; the plan
// is the placer's.
std::pair<Marks, std::vector<Told>> place_marks_told_by(Placer& placer, draw::Measure measure,
                                                        std::optional<Judge> judge);

// The wishes placed in order after `marks`, without a judge or a told list.
Marks place(const Plan& plan, const draw::Drawing& drawing, draw::Measure measure,
            std::span<const Want> wants, Marks marks);

// Group g's numbers and "0"s placed afresh around the other groups' marks, which are kept.
Marks place_group_marks(const Plan& plan, const draw::Drawing& drawing, draw::Measure measure,
                        std::size_t g, const Marks& marks);

// Groups whose numbers are drawn moved by an offset (plan units).
struct Shift {
  std::vector<std::size_t> groups{};
  std::pair<std::int64_t, std::int64_t> by{};
};

// Appends the labels of the placed running numbers, then of the "0"s, then every leader line.
// Crowded numbers are drawn only when the drawing asks for every number; crowded "0"s never; a
// number whose group or mark is gone from the plan is left out.
void add_marks(draw::Drawing& drawing, const Plan& plan, const Marks& marks, const Shift& shift);

}  // namespace plan::marks
