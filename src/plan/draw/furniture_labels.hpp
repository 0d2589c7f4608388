// Furniture on the drawings: each piece's outline (`furniture_boxes`) and its label, the short
// text inside the outline (name and size on one line, name over size, or name alone; a piece
// without a name shows its size), at the largest size and first spot that keeps it inside the
// piece and a margin clear of every other text of the drawing. A text that finds no place is left
// off: furniture labels never go outside their piece, never get a leader and are never turned.
//
// Each drawing places them twice: while it is built (`furniture_labels_avoiding`, clear of the
// texts so far), and again once its later texts are in (`furniture_labels_clear_of`, whose
// lines replace every furniture label of the drawing). Both only read the plan.
#pragma once

#include <utility>
#include <vector>

#include "plan/draw/draw_items.hpp"
#include "plan/geometry.hpp"
#include "plan/view.hpp"

namespace plan {
struct Group;
struct Plan;
}  // namespace plan

namespace plan::furniture {

// Appends every piece's outline: a fill, then its four sides.
void furniture_boxes(const std::vector<Group>& groups, std::vector<draw::Item>& items);

// What a painter hands in: its text measurer, its drawing scale (page units per sixteenth) and
// its furniture text rule.
struct LabelContext {
  draw::Measure measure;
  Scale scale{};
  draw::TextRule rule{};
};

// Labels every piece of the groups in plan order, appending each placed line to `items` as a
// text of subject `Subject::Furniture` numbered by the piece's place in plan order. The texts
// already in `items` and the `boxes` (smaller corner first) are kept clear of; lines, fills and
// circles are not.
void furniture_labels_avoiding(const std::vector<Group>& groups, const LabelContext& context,
                               std::vector<draw::Item>& items,
                               const std::vector<std::pair<View, View>>& boxes);

// The plan's furniture labels placed again, clear of every text of `items` that is not a
// furniture label, of `labels` and of the bounding boxes of `segments`. Only the new lines are
// returned, in order: the caller puts them in place of the drawing's furniture labels.
std::vector<draw::Label> furniture_labels_clear_of(
    const Plan& plan, const LabelContext& context, const std::vector<draw::Item>& items,
    const std::vector<draw::Label>& labels, const std::vector<std::pair<View, View>>& segments);

}  // namespace plan::furniture
