#include "report/seam_drawing.hpp"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "geom/exact.hpp"
#include "layout/records.hpp"
#include "plan/draw/draw_doors.hpp"
#include "plan/draw/draw_fills.hpp"
#include "plan/draw/draw_openings.hpp"
#include "plan/draw/furniture_labels.hpp"
#include "plan/draw/joist_arrows.hpp"
#include "plan/geometry.hpp"
#include "plan/marks/draw_base.hpp"
#include "plan/plan.hpp"

namespace report::seams {

using plan::draw::Item;
using plan::draw::Label;
using plan::draw::Subject;

SeamDrawing::SeamDrawing() = default;
SeamDrawing::SeamDrawing(const SeamDrawing&) = default;
SeamDrawing::SeamDrawing(SeamDrawing&&) noexcept = default;
SeamDrawing& SeamDrawing::operator=(const SeamDrawing&) = default;
SeamDrawing& SeamDrawing::operator=(SeamDrawing&&) noexcept = default;
SeamDrawing::~SeamDrawing() = default;
bool operator==(const SeamDrawing&, const SeamDrawing&) = default;

plan::draw::Drawing SeamDrawing::whole() const {
  plan::draw::Drawing out = base;
  out.items.reserve(out.items.size() + labels.size());
  for (const Label& label : labels) out.items.emplace_back(Item::Text{label});
  return out;
}

plan::draw::TextSize SeamDrawing::size() const { return whole().size(); }

namespace {

// The texts the seam plan doesn't show: the piece labels name the rooms instead.
bool stripped_text(const plan::Plan& plan, const Item& item) {
  const Label* label = item.label();
  if (label == nullptr) return false;
  const Subject& s = label->subject;
  if (s.is<Subject::RoomName>()) return !plan::draw::no_carpet_name(plan, item);
  return s.is<Subject::RoomArea>() || s.is<Subject::StartLetter>() || s.is<Subject::WallLength>() ||
         s.is<Subject::SeamDim>();
}

bool is_furniture_label(const Item& item) {
  const Label* label = item.label();
  return label != nullptr && label->subject.is<Subject::Furniture>();
}

// A stair's step lines and its arrow: lines that may run through a piece label.
bool stair_line(const Item& item) {
  const Item::Line* line = item.as<Item::Line>();
  return line != nullptr && (line->stroke == plan::draw::Stroke::Tread ||
                             line->stroke == plan::draw::Stroke::StairArrow);
}

}  // namespace

void strip_base(const plan::Plan& plan, std::vector<Item>& items) {
  std::erase_if(items, [&](const Item& item) {
    if (item.as<Item::Circle>() != nullptr) return true;
    if (const Item::Line* line = item.as<Item::Line>())
      return line->stroke == plan::draw::Stroke::StartArrow;
    return stripped_text(plan, item);
  });
}

std::vector<plan::draw::Bx> clearing_boxes(const std::vector<Item>& items,
                                           const std::vector<Label>& labels, std::int64_t num,
                                           std::int64_t den) {
  std::vector<Segment> lines;
  for (const Item& item : items)
    if (stair_line(item)) {
      const Item::Line& line = *item.as<Item::Line>();
      lines.emplace_back(line.a, line.b);
    }
  std::vector<plan::draw::Bx> out;
  if (lines.empty()) return out;
  const std::int64_t pad = plan::Scale{num, den}.world(1);
  for (const Label& label : labels) {
    const plan::draw::Bx box = plan::draw::Bx::of_label(label).grown(pad);
    if (std::any_of(lines.begin(), lines.end(),
                    [&](const Segment& s) { return box_meets(box, s); }))
      out.push_back(box);
  }
  return out;
}

SeamDrawing seam_drawing(const plan::Plan& plan, const layout::Layout& layout,
                         plan::draw::Measure measure, std::int64_t num, std::int64_t den) {
  return seam_drawing(plan, layout, piece_tints(layout), measure, num, den);
}

namespace {

// The box of plan units a page's drawing area `space` shows at num / den when the drawing is
// centred on the base's bounds.
std::optional<plan::draw::Bx> area_around(const plan::draw::Drawing& base,
                                          plan::draw::TextSize space, std::int64_t num,
                                          std::int64_t den) {
  const auto bounds = base.bounds();
  if (!bounds || num <= 0 || den <= 0) return std::nullopt;
  // The most plan units that come to no more than the space at num / den, as `Drawing::size`
  // rounds: floor(space x den / num) on each axis.
  const auto most = [&](std::int64_t page) {
    const __int128 v = static_cast<__int128>(std::max<std::int64_t>(page, 0)) * den / num;
    return v > std::numeric_limits<std::int64_t>::max() ? std::numeric_limits<std::int64_t>::max()
                                                        : static_cast<std::int64_t>(v);
  };
  const auto span = [](std::int64_t lo, std::int64_t hi, std::int64_t width) {
    const std::int64_t start = geom::exact::sat_sub(
        std::midpoint(lo, hi), static_cast<std::int64_t>(static_cast<__int128>(width) / 2));
    return std::pair{start, geom::exact::sat_add(start, width)};
  };
  const auto [x0, x1] = span(bounds->first.x, bounds->second.x, most(space.first));
  const auto [y0, y1] = span(bounds->first.y, bounds->second.y, most(space.second));
  return plan::draw::Bx{x0, y0, x1, y1};
}

}  // namespace

SeamDrawing seam_drawing(const plan::Plan& plan, const layout::Layout& layout,
                         std::vector<TintedRing> tints, plan::draw::Measure measure,
                         std::int64_t num, std::int64_t den, plan::draw::WallsDrawn* walls,
                         const std::optional<plan::draw::TextSize>& space, bool names_near) {
  SeamDrawing out;
  plan::draw::Setup setup = plan::draw::Setup::seam_sheet();
  setup.names_near = names_near;
  out.base = plan::draw::base_in(plan, plan::draw::Mode::Running, measure, num, den, setup,
                                 std::nullopt, plan::draw::AboveNames::uncarpeted, walls);
  std::vector<Item>& items = out.base.items;
  strip_base(plan, items);
  // The flights' steps were cut around their rooms' words, which went with the rest.
  plan::draw::stair_lines_again(plan, num, den, items);
  plan::joists::add_joists(out.base, plan, measure);
  plan::draw::clear_planks(items, num, den);

  const std::vector<std::pair<plan::View, plan::View>> symbols =
      plan::symbols::symbol_boxes(plan, measure, num, den, setup);
  // The furniture words are placed again below, clear of the piece labels.
  std::vector<plan::draw::Bx> texts;
  for (const Item& item : items)
    if (const Label* label = item.label(); label != nullptr && !is_furniture_label(item))
      texts.push_back(plan::draw::Bx::of_label(*label));
  std::optional<plan::draw::Bx> within;
  if (space) within = area_around(out.base, *space, num, den);
  PieceMarks marks = piece_marks_around(plan, layout, Look{measure, num, den, setup},
                                        FigureSizes{2100, 1300}, symbols, texts, within);
  out.seams = seam_lines(layout);

  // The furniture words were placed before the piece labels existed: place them again clear of
  // the labels and of the seams. A plan without them keeps its items exactly as they are.
  if (std::any_of(items.begin(), items.end(), is_furniture_label)) {
    std::vector<Label> fresh = plan::furniture::furniture_labels_clear_of(
        plan, {measure, plan::Scale{num, den}, setup.area_rule}, items, marks.labels, out.seams);
    std::erase_if(items, is_furniture_label);
    for (Label& label : fresh) items.emplace_back(Item::Text{std::move(label)});
    plan::draw::clear_planks(items, num, den);
  }
  plan::draw::clear_furniture(items, marks.labels, num, den);
  // Furniture is drawn as its outline only, so the tints show through it.
  std::erase_if(items, [](const Item& item) {
    const Item::Fill* fill = item.as<Item::Fill>();
    return fill != nullptr && fill->ink == plan::draw::Ink::Furniture;
  });

  out.tints = std::move(tints);
  for (const layout::RoomCheck& check : layout.checks())
    if (check.check->at) out.check_spots.push_back(*check.check->at);
  out.clears = clearing_boxes(items, marks.labels, num, den);

  out.labels = std::move(marks.labels);
  out.arrows = std::move(marks.arrows);
  out.leaders = std::move(marks.leaders);
  out.dims = std::move(marks.dims);
  out.blocks = std::move(marks.blocks);
  out.unplaced = std::move(marks.unplaced);
  return out;
}

}  // namespace report::seams
