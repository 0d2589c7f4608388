/*
 * Places the plan's labels one wish at a time, each kept label becoming an obstacle for the wishes
 * after it. place_told does the work, starting from the marks it is given; the other entry points
 * feed it all wishes of the plan sorted by rank, so the order of the wishes decides which label
 * gets a contested spot. A label that finds no spot is still returned, marked crowded and shown at
 * the placer's fallback spot.
 */
#include "plan/place_marks.hpp"

#include <algorithm>

#include "plan/place_wants.hpp"
#include "plan/place_zeros.hpp"
#include "plan/plan.hpp"

namespace plan::marks {

Marks place_told(const Plan& plan, const draw::Drawing& drawing, draw::Measure measure,
                 std::span<const Want> wants, Marks marks, std::vector<Told>& told,
                 std::optional<Judge> judge) {
  Placer placer = Placer::of(plan, drawing);
  placer.told = judge;

  std::vector<Placed> placed;
  std::vector<draw::Segment> leaders;
  // Crowded labels are left out of the obstacles here, as they are for new labels below: they hold
  // no spot that others must avoid.
  for (const MarkSpot& m : marks.marks)
    if (!m.crowded)
      placed.emplace_back(draw::Bx::around(m.centre, m.half.first, m.half.second),
                          What::run(m.mark.first, m.mark.second));
  for (const ZeroSpot& z : marks.zeros)
    if (!z.crowded) placed.emplace_back(draw::Bx::of_label(*z.label.label()), What::zero(z.group));
  for (const MarkSpot& m : marks.marks)
    if (m.leader) leaders.push_back(*m.leader);
  for (const ZeroSpot& z : marks.zeros)
    if (z.leader) leaders.push_back(*z.leader);

  for (const Want& w : wants) {
    auto size = measure(w.text, w.look);
    // Swapped before halving, so that the tries, the obstacle box and the stored half extents all
    // use the size as drawn: 40 by 10 becomes 10 by 40.
    if (w.turned) std::swap(size.first, size.second);
    const auto [hw, hh] = draw::half_of(size, placer.num, placer.den);
    const Placer::OneKept got = placer.one(w, hw, hh, placed, leaders);
    const bool crowded = !got.kept.placed();
    const View spot = crowded ? placer.first(w, hw, hh) : got.kept.spot;
    std::optional<draw::Segment> leader;
    if (got.kept.state == Kept::State::Led) leader = got.kept.leader;
    const bool over_grips = !crowded && got.over_grips;

    // Only run marks are reported, in the order of the wishes; none stands for a crowded one.
    if (w.what.tag == What::Tag::Mark)
      told.push_back({{w.what.group, w.what.mark},
                      crowded ? std::nullopt : std::optional<SpotTry>{got.kept.how}});
    // A wall length adds nothing to `marks`, but its box and leader still block later wishes.
    if (!crowded) placed.emplace_back(draw::Bx::around(spot, hw, hh), w.what);
    if (leader) leaders.push_back(*leader);

    if (w.what.tag == What::Tag::Mark) {
      marks.marks.push_back(
          {leader, {w.what.group, w.what.mark}, spot, {hw, hh}, w.flip, crowded, over_grips});
    } else if (w.what.tag == What::Tag::Zero) {
      draw::Label label;
      label.look = w.look;
      label.subject = draw::Subject::ZeroCorner{w.what.group};
      label.text = w.text;
      label.centre = spot;
      label.half = {hw, hh};
      label.ink = draw::Ink::Muted;
      label.turned = w.turned;
      marks.zeros.push_back({draw::Item(draw::Item::Text{std::move(label)}), leader, w.what.group,
                             crowded, over_grips});
    }
  }
  // Wishes arrive by rank, so the marks are put back in (group, mark) order; zeros and `told` keep
  // the order of placement.
  std::stable_sort(marks.marks.begin(), marks.marks.end(),
                   [](const MarkSpot& a, const MarkSpot& b) { return a.mark < b.mark; });
  return marks;
}

namespace {

std::vector<Want> ranked(const Plan& plan) {
  std::vector<Want> all = wants(plan);
  // Stable, so wishes of equal rank keep the order wants() gave them and the result is repeatable.
  std::stable_sort(all.begin(), all.end(),
                   [](const Want& a, const Want& b) { return rank(a) < rank(b); });
  return all;
}

}  // namespace

Marks place_marks(const Plan& plan, const draw::Drawing& drawing, draw::Measure measure) {
  std::vector<Told> told;
  // The temporary list from ranked() lives until the call returns, which is as long as the span
  // over it is used.
  return place_told(plan, drawing, measure, ranked(plan), {}, told, std::nullopt);
}

std::pair<Marks, std::vector<Told>> place_marks_told(const Plan& plan, const draw::Drawing& drawing,
                                                     draw::Measure measure) {
  std::vector<Told> told;
  Marks marks = place_told(plan, drawing, measure, ranked(plan), {}, told, std::nullopt);
  return {std::move(marks), std::move(told)};
}

std::pair<Marks, std::vector<Told>> place_marks_told_if(const Plan& plan,
                                                        const draw::Drawing& drawing,
                                                        draw::Measure measure, Judge judge) {
  std::vector<Told> told;
  Marks marks = place_told(plan, drawing, measure, ranked(plan), {}, told, judge);
  return {std::move(marks), std::move(told)};
}

}  // namespace plan::marks
