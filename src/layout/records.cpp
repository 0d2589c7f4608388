// The records' special members (defined once here: a room layout is a dozen lists deep), the
// settings of a job's carpet, and the size and step words printed on pieces, fills and drops.
#include "layout/records.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "geom/exact.hpp"

namespace layout {

RoomLay::RoomLay() = default;
RoomLay::RoomLay(const RoomLay&) = default;
// The `noexcept` on the move matters to `std::vector<RoomLay>`: when it grows it moves the rooms,
// where a move that might throw would make it copy all their lists.
RoomLay::RoomLay(RoomLay&&) noexcept = default;
RoomLay& RoomLay::operator=(const RoomLay&) = default;
RoomLay& RoomLay::operator=(RoomLay&&) noexcept = default;
RoomLay::~RoomLay() = default;
bool operator==(const RoomLay&, const RoomLay&) = default;

Layout::Layout() = default;
Layout::Layout(const Layout&) = default;
Layout::Layout(Layout&&) noexcept = default;
Layout& Layout::operator=(const Layout&) = default;
Layout& Layout::operator=(Layout&&) noexcept = default;
Layout::~Layout() = default;
bool operator==(const Layout&, const Layout&) = default;

std::string StepRun::words() const {
  // Only exactly 1 is singular, so a run of 0 reads "0 steps".
  std::string text = steps == 1 ? std::string("1 step") : fmt::format("{} steps", steps);
  if (top_riser) text = fmt::format("{} + top riser", text);
  return text;
}

std::string Piece::size() const { return fmt::format("{} x {}", width.fmt_inch(), cut.fmt_inch()); }

std::optional<std::string> Piece::what() const {
  if (!run) return std::nullopt;
  return run->words();
}

std::string Fill::size() const { return fmt::format("{} x {}", width.fmt_inch(), cut.fmt_inch()); }

Length Group::along_roll(std::size_t slot) const {
  // `along` may be shorter than the group's slots: with two entries, slot 2 gets offset 0 and
  // lands on the group's start instead of reading past the end.
  const std::int64_t offset = slot < along.size() ? along[slot].v : 0;
  return Length{geom::exact::sat_add(start.v, offset)};
}

std::string Group::figure() const { return length.fmt_inch(); }

std::string drop_figure(Length length) { return length.fmt_inch(); }

Settings Settings::for_job_with(const std::optional<job::Layout>& layout, bool stairs_only,
                                const job::settings::Values& values) {
  Settings s;
  // Set first so that it stands whenever the record is absent, has no roll text, or has text
  // `roll_width` rejects.
  s.width = values.roll;
  if (layout) {
    if (const auto text = layout->roll_text()) {
      if (const auto width = job::roll_width(*text)) s.width = *width;
    }
    // Without a patterned product `repeat` stays 0 and `half_drop` false, which means plain
    // carpet; the two are set together or not at all.
    if (const job::Product* product = layout->product(); product && product->patterned()) {
      s.repeat = product->length_repeat_length().value_or(Length{});
      s.half_drop = product->match == job::Match::half_drop;
    }
  }
  s.values = values;
  s.seam_pay = std::min<std::uint16_t>(values.seam_pay_tenths, 500);
  // A stored choice wins even when it is false or the carpet is for stairs only; `stairs_only`
  // holds back only the setting.
  if (layout && layout->gap) {
    s.gap = *layout->gap;
    s.gap_unset = false;
  } else {
    s.gap = values.gap && !stairs_only;
    s.gap_unset = true;
  }
  return s;
}

Length Settings::usable() const {
  // 2304 less a trim of 48 gives 2256; 40 less 48 is -8 and becomes 16. A wrapping subtraction
  // could turn a hugely negative width into a huge positive one, which the floor of 16 would let
  // through.
  return Length{std::max<std::int64_t>(geom::exact::sat_sub(width.v, values.trim.v), 16)};
}

}  // namespace layout
