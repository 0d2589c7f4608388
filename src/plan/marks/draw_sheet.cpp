#include "plan/marks/draw_sheet.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_names.hpp"
#include "plan/draw/furniture_labels.hpp"
#include "plan/draw/joist_arrows.hpp"
#include "plan/marks/draw_base.hpp"
#include "plan/marks/draw_ranks.hpp"
#include "plan/marks/place_marks.hpp"
#include "plan/plan.hpp"

namespace plan::draw {

namespace {

// The candidate record of a placed number, before the keep test.
RunSpot candidate(const Plan& numbers, const RunRank& rank, const marks::MarkSpot& spot,
                  std::span<const marks::Told> told) {
  RunSpot s;
  s.rank = rank;
  s.leader = spot.leader;
  s.floor = run_floor(numbers.groups, rank.group, rank.key, spot.centre.x, spot.centre.y,
                      spot.half.first, spot.half.second);
  s.spot_try = {marks::SpotTry::Stage::Untold, 0};
  for (const marks::Told& t : told)
    if (t.mark == spot.mark && t.how) s.spot_try = *t.how;
  s.centre = spot.centre;
  s.half = spot.half;
  s.reach = leader_reach(spot.leader);
  return s;
}

std::optional<marks::MarkSpot> spot_of(const marks::Marks& placed, const RunRank& rank) {
  for (const marks::MarkSpot& m : placed.marks)
    if (m.mark == std::pair{rank.group, rank.mark}) return m;
  return std::nullopt;
}

}  // namespace

bool run_clear_of(const RunSpot& s, std::span<const Item> items, std::int64_t c) {
  // The number's box with the clearance round it.
  const Bx b = Bx::around(s.centre, s.half.first, s.half.second).grown(c);
  for (const Item& item : items) {
    const Label* label = item.label();
    if (!label || label->text.empty() || label->subject.is<Subject::Furniture>()) continue;
    const Bx l = Bx::of_label(*label);
    if (l.overlaps(b)) return false;
    if (s.leader &&
        (label->subject.is<Subject::Number>() || label->subject.is<Subject::ZeroCorner>()) &&
        l.crossed_by(s.leader->first, s.leader->second))
      return false;
  }
  return true;
}

namespace {

// A copy of the numbers plan offering the placer nothing: no group's "0" (its own or its start
// marks'), every running number hidden. The loop shows one number at a time.
Plan ranking_plan(const Plan& numbers) {
  Plan ranking = numbers;
  for (Group& g : ranking.groups) {
    g.zero_hidden = true;
    g.starts.clear();
    for (RunMark& m : g.marks) m.hidden = true;
  }
  return ranking;
}

bool tried_at(std::uint8_t level, const RunRank& rank) {
  if (level == 1) return rank.importance == 0;
  if (level == 2) return rank.importance < 2;
  return true;
}

// The running numbers placed one at a time by importance, each tested and, when kept, drawn at
// once so that every later one keeps clear of it. The "0"s come from the placing of every mark.
void by_importance(Drawing& drawing, const Plan& numbers, Measure measure,
                   std::vector<marks::ZeroSpot> zeros) {
  const std::uint8_t level = drawing.setup.thinning;
  const std::int64_t num = drawing.scale.pixels, den = drawing.scale.units;
  marks::Marks zero_marks;
  zero_marks.zeros = std::move(zeros);
  marks::add_marks(drawing, numbers, zero_marks, {});
  drawing.zeros_crowded =
      static_cast<std::uint64_t>(std::count_if(zero_marks.zeros.begin(), zero_marks.zeros.end(),
                                               [](const marks::ZeroSpot& z) { return z.crowded; }));

  // Lives through the whole loop: every placer of the loop refers to it.
  Plan ranking = ranking_plan(numbers);
  const std::int64_t clearance = drawing.scale.world(5);
  std::vector<RunRank> ranks = running_ranks(numbers, drawing.setup);
  ByImportance{level}.order(ranks);

  // One placer for the whole loop, brought up to date as numbers are drawn: making it afresh for
  // every number took time in the square of the plan's size.
  marks::Placer placer = marks::Placer::of(ranking, drawing);
  for (const RunRank& rank : ranks) {
    std::optional<RunSpot> cand;
    std::optional<marks::MarkSpot> spot;
    if (tried_at(level, rank)) {
      RunMark& shown = ranking.groups[rank.group].marks[rank.mark];
      shown.hidden = false;
      const auto [placed, told] = marks::place_marks_told_by(placer, measure, std::nullopt);
      spot = spot_of(placed, rank);
      if (spot) cand = candidate(numbers, rank, *spot, told);
      if (level == 4 && rank.importance == 2 && !rank.held && spot && !spot->crowded &&
          !ByImportance::spot_ok(4, *cand, num, den)) {
        RunOffer offer{4, rank, &numbers, num, den};
        const auto [again, told_again] = marks::place_marks_told_by(placer, measure, offer);
        if (auto better = spot_of(again, rank); better && !better->crowded) {
          spot = better;
          cand = candidate(numbers, rank, *spot, told_again);
        }
      }
      shown.hidden = true;
    }

    const bool kept = cand && !spot->crowded && ByImportance::spot_ok(level, *cand, num, den) &&
                      run_clear_of(*cand, drawing.items, clearance);
    if (kept) {
      marks::Marks one;
      one.marks.push_back(*spot);
      const std::size_t before = drawing.items.size();
      marks::add_marks(drawing, numbers, one, {});
      placer.follow(drawing, before);
      cand->shown = true;
    } else {
      drawing.dropped[std::min<std::size_t>(rank.importance, 2)] += 1;
      if (rank.held) drawing.held_dropped += 1;
    }
    if (cand) drawing.runs.push_back(*cand);
  }
}

// Measures every dimension text without a size of its own at `size`.
struct SizedNumbers {
  Measure inner;
  std::int64_t size = 0;
  TextSize operator()(std::string_view text, const TextLook& look) const {
    if (look.style != TextStyle::Dimension || look.size) return inner(text, look);
    TextLook sized = look;
    sized.size = size;
    return inner(text, sized);
  }
};

}  // namespace

Drawing drawing_as(const Plan& plan, Mode mode, Measure measure, std::int64_t num, std::int64_t den,
                   const Setup& setup, WallsDrawn* walls) {
  Drawing drawing =
      base_in(plan, mode, measure, num, den, setup, std::nullopt, AboveNames::all, walls);
  // On paper a name set away from its room would read as a neighbour's: it points back at its
  // room, and the numbers placed next keep clear of that line too.
  lead_names(plan, drawing.items, num, den);
  if (mode == Mode::Running) {
    std::optional<Plan> copy;
    if (!setup.keep_filled) copy = without_filled(plan);
    const Plan& numbers = copy ? *copy : plan;
    marks::Marks all = marks::place_marks(numbers, drawing, measure);
    if (setup.thinning == 255)
      marks::add_marks(drawing, numbers, all, {});
    else
      by_importance(drawing, numbers, measure, std::move(all.zeros));
    furniture_words_again(drawing, numbers, measure);
  }
  joists::add_joists(drawing, plan, measure);
  clear_planks(drawing.items, num, den);
  return drawing;
}

Drawing numbers_at(const Plan& plan, Mode mode, Measure measure, std::int64_t num, std::int64_t den,
                   const Setup& setup, WallsDrawn* walls) {
  if (!setup.numbers_rule) return drawing_as(plan, mode, measure, num, den, setup, walls);
  SizedNumbers sized{measure, setup.numbers_rule->at(num, den)};
  Drawing drawing = drawing_as(plan, mode, sized, num, den, setup, walls);
  for (Item& item : drawing.items)
    if (Label* label = item.label(); label && label->look.style == TextStyle::Dimension)
      if (!label->look.size) label->look.size = sized.size;
  return drawing;
}

void furniture_words_again(Drawing& drawing, const Plan& plan, Measure measure) {
  const auto furniture = [](const Item& item) {
    const Label* label = item.label();
    return label && label->subject.is<Subject::Furniture>();
  };
  if (std::none_of(drawing.items.begin(), drawing.items.end(), furniture)) return;
  // Sized by the area rule, as when the drawing first placed them.
  std::vector<Label> fresh = furniture::furniture_labels_clear_of(
      plan, {measure, drawing.scale, drawing.setup.area_rule}, drawing.items, {}, {});
  std::erase_if(drawing.items, furniture);
  for (Label& label : fresh) drawing.items.emplace_back(Item::Text{std::move(label)});
}

}  // namespace plan::draw
