/*
 * Places numbers and "0"s in two separate steps. The placing functions all end in `place_by`,
 * which takes the wishes strictly in the order given and lets each settled label and leader block
 * the later ones; they differ in who makes the placer, which wishes go in, whether a judge is set
 * and whether the told list is handed back. The result is plain data in plan units, and
 * `add_marks` later turns it into drawing items, reading the numbers' texts and kinds from the
 * plan again.
 */
#include "plan/marks/place_marks.hpp"

#include <algorithm>
#include <optional>

#include "geom/exact.hpp"
#include "plan/marks/place_crowd.hpp"
#include "plan/marks/place_wants.hpp"
#include "plan/marks/place_zeros.hpp"
#include "plan/plan.hpp"

namespace plan::marks {

std::uint64_t Marks::crowded() const {
  return static_cast<std::uint64_t>(
      std::count_if(marks.begin(), marks.end(), [](const MarkSpot& m) { return m.crowded; }));
}

namespace {

// One pass without backtracking: a wish that finds no spot doesn't move earlier labels. Marks
// passed in are kept as they are and only serve as obstacles. `told` is appended to, not cleared,
// and stays in placing order while the marks are sorted at the end.
Marks place_by(Placer& placer, draw::Measure measure, std::span<const Want> wants, Marks marks,
               std::vector<Told>& told) {
  std::vector<Placed> placed;
  std::vector<draw::Segment> leaders;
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

  // Marked once two numbers have found no spot, at the wish then placed, whose size sets the
  // cells' side, and kept up to date with `placed` and `leaders` as they grow: zoomed out on a
  // large plan most numbers find nothing, and the cells pass over most of their spots untested.
  // Where nearly every number finds a spot, marking would cost more than it saves.
  std::optional<CrowdCells> crowd;
  // Counts failed wishes of every kind, "0"s and lengths included, not just running numbers.
  std::size_t unplaced = 0;
  for (const Want& w : wants) {
    auto size = measure(w.text, w.look);
    // Swapped before halving, so from here on `hw` and `hh` are the extents of the box as it
    // stands on the drawing.
    if (w.turned) std::swap(size.first, size.second);
    const auto [hw, hh] = draw::half_of(size, placer.num, placer.den);
    if (!crowd && unplaced >= 2) {
      crowd.emplace(placer, std::min(hw, hh));
      // The cells start empty, so everything settled so far is replayed once; after this each new
      // label and leader is added to the list and to the cells together. Adding to only one would
      // leave the two disagreeing about what is taken.
      for (const Placed& p : placed) crowd->add_label(p.first);
      for (const draw::Segment& l : leaders) crowd->add_leader(l);
    }
    // Where numbers are crowded, most go through the ring search; until then few do.
    if (crowd && w.what.tag == What::Tag::Mark) placer.keep_rings(hw, hh);
    const Placer::OneKept got = placer.one(w, hw, hh, placed, leaders, crowd ? &*crowd : nullptr);
    const bool crowded = !got.kept.placed();
    // A crowded wish still gets a position, the placer's first one, so that it can be drawn when
    // every number is asked for.
    const View spot = crowded ? placer.first(w, hw, hh) : got.kept.spot;
    std::optional<draw::Segment> leader;
    if (got.kept.state == Kept::State::Led) leader = got.kept.leader;
    const bool over_grips = !crowded && got.over_grips;

    if (w.what.tag == What::Tag::Mark)
      told.push_back({{w.what.group, w.what.mark},
                      crowded ? std::nullopt : std::optional<SpotTry>{got.kept.how}});
    unplaced += crowded;
    // A crowded label isn't an obstacle: its box may lie on top of others, and counting it would
    // take room from wishes that can still be placed.
    if (!crowded) {
      placed.emplace_back(draw::Bx::around(spot, hw, hh), w.what);
      if (crowd) crowd->add_label(placed.back().first);
    }
    if (leader) {
      leaders.push_back(*leader);
      if (crowd) crowd->add_leader(*leader);
    }

    // A wall length matches neither branch: its box has joined `placed` and blocks later wishes,
    // but it leaves no entry in the result.
    if (w.what.tag == What::Tag::Mark) {
      marks.marks.push_back(
          {leader, {w.what.group, w.what.mark}, spot, {hw, hh}, w.flip, crowded, over_grips});
    } else if (w.what.tag == What::Tag::Zero) {
      // A "0" gets its whole label here, since its text and look come from the wish; a number
      // keeps only its geometry and its (group, mark) key, and its label is made in `add_marks`.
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
  // Only the numbers are sorted; the "0"s stay in placing order, those passed in first.
  std::stable_sort(marks.marks.begin(), marks.marks.end(),
                   [](const MarkSpot& a, const MarkSpot& b) { return a.mark < b.mark; });
  return marks;
}

}  // namespace

Marks place_told(const Plan& plan, const draw::Drawing& drawing, draw::Measure measure,
                 std::span<const Want> wants, Marks marks, std::vector<Told>& told,
                 std::optional<Judge> judge) {
  // The placer lives for this call only, so the judge set on it can't leak into another placing.
  Placer placer = Placer::of(plan, drawing);
  placer.told = judge;
  return place_by(placer, measure, wants, std::move(marks), told);
}

namespace {

std::vector<Want> ranked(const Plan& plan) {
  std::vector<Want> all = wants(plan);
  // Stable, so wishes of equal rank keep the order `wants` gave them and the same plan is placed
  // the same way each time.
  std::stable_sort(all.begin(), all.end(),
                   [](const Want& a, const Want& b) { return rank(a) < rank(b); });
  return all;
}

// The three entries differ only in the judge and in what they hand back.
std::pair<Marks, std::vector<Told>> placed_told(const Plan& plan, const draw::Drawing& drawing,
                                                draw::Measure measure, std::optional<Judge> judge) {
  std::vector<Told> told;
  Marks marks = place_told(plan, drawing, measure, ranked(plan), {}, told, judge);
  return {std::move(marks), std::move(told)};
}

}  // namespace

// Reads the plan through `placer.plan`, which must therefore be set. The judge is put on the
// caller's placer for this one run and taken off again, so a later use of that placer doesn't
// consult it.
std::pair<Marks, std::vector<Told>> place_marks_told_by(Placer& placer, draw::Measure measure,
                                                        std::optional<Judge> judge) {
  std::vector<Told> told;
  placer.told = judge;
  Marks marks = place_by(placer, measure, ranked(*placer.plan), {}, told);
  placer.told.reset();
  return {std::move(marks), std::move(told)};
}

Marks place_marks(const Plan& plan, const draw::Drawing& drawing, draw::Measure measure) {
  return placed_told(plan, drawing, measure, std::nullopt).first;
}

std::pair<Marks, std::vector<Told>> place_marks_told(const Plan& plan, const draw::Drawing& drawing,
                                                     draw::Measure measure) {
  return placed_told(plan, drawing, measure, std::nullopt);
}

std::pair<Marks, std::vector<Told>> place_marks_told_if(const Plan& plan,
                                                        const draw::Drawing& drawing,
                                                        draw::Measure measure, Judge judge) {
  return placed_told(plan, drawing, measure, judge);
}

Marks place(const Plan& plan, const draw::Drawing& drawing, draw::Measure measure,
            std::span<const Want> wants, Marks marks) {
  std::vector<Told> told;
  return place_told(plan, drawing, measure, wants, std::move(marks), told, std::nullopt);
}

// Old marks of group g are dropped even when the plan has no wishes for it any more. The other
// groups' marks go in first, so the new labels give way to them and not the reverse.
Marks place_group_marks(const Plan& plan, const draw::Drawing& drawing, draw::Measure measure,
                        std::size_t g, const Marks& marks) {
  std::vector<Want> own;
  for (Want& w : wants(plan))
    if (w.what.group == g) own.push_back(std::move(w));
  std::stable_sort(own.begin(), own.end(),
                   [](const Want& a, const Want& b) { return rank(a) < rank(b); });
  Marks others;
  for (const MarkSpot& m : marks.marks)
    if (m.mark.first != g) others.marks.push_back(m);
  for (const ZeroSpot& z : marks.zeros)
    if (z.group != g) others.zeros.push_back(z);
  return place(plan, drawing, measure, own, std::move(others));
}

namespace {

// Saturates instead of overflowing at the ends of the 64-bit range.
View shifted(View p, std::pair<std::int64_t, std::int64_t> by) {
  return {geom::exact::sat_add(p.x, by.first), geom::exact::sat_add(p.y, by.second)};
}

}  // namespace

void add_marks(draw::Drawing& drawing, const Plan& plan, const Marks& marks, const Shift& shift) {
  const bool every = drawing.setup.no_minimum;
  const bool computed_measured = drawing.setup.length_ink == 1;
  // Zero for a group that isn't listed, so the callers below can shift without a test.
  const auto offset = [&](std::size_t g) {
    return std::find(shift.groups.begin(), shift.groups.end(), g) != shift.groups.end()
               ? shift.by
               : std::pair<std::int64_t, std::int64_t>{0, 0};
  };
  // Collected apart, because a leader is met together with its label but has to follow all the
  // labels in the drawing.
  std::vector<draw::Item> leaders;
  for (const MarkSpot& m : marks.marks) {
    if (m.crowded && !every) continue;
    const auto [g, i] = m.mark;
    // The marks may be older than the plan, so both indices are checked before use.
    if (g >= plan.groups.size() || i >= plan.groups[g].marks.size()) continue;
    const RunMark& mark = plan.groups[g].marks[i];
    const auto by = offset(g);
    if (m.leader)
      leaders.emplace_back(draw::Item::Line{shifted(m.leader->first, by),
                                            shifted(m.leader->second, by), draw::Stroke::Leader});
    const auto kind = static_cast<std::uint8_t>(mark.kind);
    draw::Label label;
    label.look = look_of(true, kind);
    draw::Subject::Number number{std::nullopt, g, i, m.leader.has_value()};
    // A number pinned to no room keeps an empty room in its subject.
    if (mark.pin.room) number.room = std::pair{g, *mark.pin.room};
    label.subject = number;
    label.text = mark.label;
    label.centre = shifted(m.centre, by);
    label.half = m.half;
    // Other kinds take the ink role that lies `kind` steps after Measured, at most 5: kind 0 gives
    // Measured itself, kind 7 the same as kind 5. The order of the ink roles therefore has to
    // follow that of the mark kinds.
    if (mark.kind == MarkKind::Computed)
      label.ink = computed_measured ? draw::Ink::Measured : draw::Ink::Muted;
    else
      label.ink = draw::Ink{static_cast<draw::Ink::Role>(
          static_cast<std::uint8_t>(draw::Ink::Role::Measured) + std::min<std::uint8_t>(kind, 5))};
    // `half` was already swapped at placing by the wish's own turned flag, so this must agree with
    // it for the text to fit its box.
    label.turned = mark.plan_axis == job::Axis::y;
    drawing.items.emplace_back(draw::Item::Text{std::move(label)});
  }
  for (const ZeroSpot& z : marks.zeros) {
    if (z.crowded) continue;
    const auto by = offset(z.group);
    if (z.leader)
      leaders.emplace_back(draw::Item::Line{shifted(z.leader->first, by),
                                            shifted(z.leader->second, by), draw::Stroke::Leader});
    // A copy, so shifting and inking it leaves `marks` as they were and they can be added to
    // another drawing.
    draw::Item item = z.label;
    if (draw::Label* label = item.label()) {
      label->centre = shifted(label->centre, by);
      if (computed_measured) label->ink = draw::Ink::Measured;
    }
    drawing.items.push_back(std::move(item));
  }
  for (draw::Item& line : leaders) drawing.items.push_back(std::move(line));
}

}  // namespace plan::marks
