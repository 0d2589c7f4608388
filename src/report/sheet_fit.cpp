/*
 * Searches for a room plan's page layout and scale by drawing it at candidate scales, then builds
 * the printed result from the winner. `sheet_prep_at` makes the frames and two builders,
 * `fit_names_near` chooses between their fittings, and both run through `sheet_fit_on`. There the
 * plan is reflowed for each layout's area, the search asks `Tried` for sizes, and the winning
 * drawing is taken out, patterned and centred. Indices 0 to 2 mean the same layout in frames,
 * spaces and copies, in `layout_tries` order.
 */
#include "report/sheet_fit.hpp"

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <variant>

#include "geom/exact.hpp"
#include "plan/draw/draw_fills.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/marks/draw_sheet.hpp"
#include "plan/sheet.hpp"
#include "report/ctx.hpp"
#include "report/legend.hpp"
#include "report/pattern.hpp"

namespace report::draw {

Size Tried::size(std::size_t layout, std::int64_t num, std::int64_t den, Size space) {
  return probe(
      layout, num, den, space, [&] { return draw((*copies).at(layout), num, den); },
      [&]() -> std::optional<Size> {
        // Calling an empty std::function throws, so an absent bound is given as none and the probe
        // is drawn.
        if (!least) return std::nullopt;
        return least((*copies).at(layout), num, den);
      });
}

plan::draw::TextSize KnownSizes::operator()(std::string_view text,
                                            const plan::draw::TextLook& look) {
  constexpr std::size_t bucket_count = 1024;
  // Sized once, on the first call, so the bucket reference taken below stays valid.
  if (buckets_.empty()) buckets_.resize(bucket_count);
  std::size_t h = std::hash<std::string_view>{}(text);
  const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  // A missing size hashes as all ones, apart from ordinary sizes; a clash would only share a
  // bucket, since the full look and text are compared below.
  mix(look.size ? static_cast<std::size_t>(*look.size) : ~std::size_t{0});
  mix(static_cast<std::size_t>(look.tabular) | static_cast<std::size_t>(look.italic) << 1 |
      static_cast<std::size_t>(look.style) << 2);
  std::vector<Known>& bucket = buckets_[h % bucket_count];
  for (const Known& k : bucket)
    if (k.look == look && k.text == text) return k.size;
  const plan::draw::TextSize size = ctx_->text_size(text, look);
  bucket.push_back({std::string(text), look, size});
  return size;
}

// This must stay a lower bound: were it larger than the real drawing, a scale that fits would be
// ruled out undrawn.
Size floors_size(const plan::Plan& plan, std::int64_t num, std::int64_t den) {
  plan::draw::Drawing floors;
  floors.scale = plan::Scale{num, den};
  for (const plan::Group& group : plan.groups)
    for (const plan::RoomShape& room : group.rooms)
      for (std::vector<plan::View>& ring : plan::draw::fill_rings(room))
        floors.items.emplace_back(plan::draw::Item::Fill{std::move(ring), plan::draw::Ink{}});
  return floors.size();
}

Size space_of(const Frame& frame) {
  // Flooring keeps a whole-px size that passes within the true area: 10.9 gives 10, and -0.5 gives
  // -1, which no drawing fits.
  return {geom::exact::floor_i64(frame.drawing_width),
          geom::exact::floor_i64(frame.drawing_height)};
}

Size scale_of(const Fit& fit) {
  return std::visit(
      [](const auto& s) -> Size {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, Fit::Fraction>) {
          // At 96 px an inch, n/d inch to the foot is 96n/d px over 192 sixteenths, or n / 2d:
          // 3/16 gives 3/32.
          return {s.numerator, 2 * s.denominator};
        } else if constexpr (std::is_same_v<S, Fit::NotToScale>) {
          return {s.numerator, s.denominator};
        } else {
          // One inch to 24 is 96 / 384, a quarter px a sixteenth. Raising 0 to 1 keeps the
          // denominator above zero.
          return {96, 16 * std::max<std::int64_t>(s.inches, 1)};
        }
      },
      fit.scale);
}

std::pair<float, float> centred_at(const plan::draw::Drawing& drawing, float scale, float x,
                                   float y, float width, float height) {
  float sum_x = 0.0f;
  float sum_y = 0.0f;
  if (const auto bounds = drawing.bounds()) {
    sum_x = static_cast<float>(bounds->first.x) + static_cast<float>(bounds->second.x);
    sum_y = static_cast<float>(bounds->first.y) + static_cast<float>(bounds->second.y);
  }
  // The box's middle less the drawing's scaled middle. With x 36, width 500, bounds -100 to 2300
  // and scale 0.25, that is 286 - 275 = 11. Without bounds the sums stay 0 and the plan's origin
  // lands in the middle.
  return {x + width / 2.0f - scale * sum_x / 2.0f, y + height / 2.0f - scale * sum_y / 2.0f};
}

std::array<plan::Plan, 3> flowed(const job::Job& job, const plan::Plan& plan,
                                 const std::array<Size, 3>& spaces) {
  std::array<plan::Plan, 3> copies{plan, plan, plan};
  for (std::size_t i = 0; i < 3; ++i) {
    plan::reflow(job, copies[i], spaces[i].first, spaces[i].second);
  }
  return copies;
}

namespace {

// The fitting `fit_on` gives; with `to_scale`, none where it would end not to scale.
std::optional<RoomPrep> sheet_fit_on(std::array<Frame, 3> frames, const job::Job& job,
                                     const plan::Plan& plan, const DrawAt& draw,
                                     std::optional<RoomTable> rows,
                                     const pattern::PatternGrid* pattern, const LeastAt& least,
                                     bool to_scale) {
  const std::array<Size, 3> spaces{space_of(frames[0]), space_of(frames[1]), space_of(frames[2])};
  std::array<plan::Plan, 3> copies = flowed(job, plan, spaces);

  Tried tried;
  tried.copies = &copies;
  tried.draw = draw;
  tried.least = least;
  // Each layout is filed under the lowest-numbered copy equal to its own, so a scale probed for
  // one answers the others.
  tried.which[0] = 0;
  tried.which[1] = copies[1] == copies[0] ? 0 : 1;
  tried.which[2] = copies[2] == copies[0] ? 0 : copies[2] == copies[1] ? 1 : 2;

  const Boxes boxes{spaces[0], spaces[1], spaces[2]};
  const report::Measure measure = [&](std::size_t i, std::int64_t num, std::int64_t den) {
    return tried.size(i, num, den, spaces.at(i));
  };
  const std::optional<Fitted> found =
      to_scale ? fit_to_scale_by(measure, boxes) : fit_scale_by(measure, boxes);
  if (!found) return std::nullopt;
  const Fitted& fitted = *found;

  const auto at = std::find(layout_tries.begin(), layout_tries.end(), fitted.layout);
  // A layout not found in the list falls back to the first.
  const std::size_t index =
      at == layout_tries.end() ? 0 : static_cast<std::size_t>(at - layout_tries.begin());
  const auto [num, den] = scale_of(fitted.fit);

  RoomPrep prep;
  // Records are filed by copy, not layout, hence `which[index]`. Nothing is kept when no probe
  // fitted, or when a shared copy was first drawn against a smaller space; then it is drawn again.
  std::optional<plan::draw::Drawing> kept = tried.take(tried.which[index], num, den);
  prep.drawing = kept ? std::move(*kept) : draw(copies[index], num, den);
  // Lines are added after the search, so they play no part in choosing the scale, but before
  // centring, which reads the finished drawing's bounds.
  if (pattern != nullptr) {
    pattern::add_pattern(prep.drawing, pattern->lines_on(copies[index], units::Length{0}));
  }

  prep.scale = static_cast<float>(num) / static_cast<float>(den);
  const Frame& f = frames[index];
  std::tie(prep.offset_x, prep.offset_y) = centred_at(
      prep.drawing, prep.scale, f.content_x, f.content_y, f.drawing_width, f.drawing_height);
  prep.fit = fitted;
  // Moved only now, because `f` refers to this frame and the pattern and any redraw needed the
  // copy.
  prep.frame = std::move(frames[index]);
  prep.plan = std::move(copies[index]);
  prep.rows = std::move(rows);
  return prep;
}

}  // namespace

RoomPrep fit_on(std::array<Frame, 3> frames, const job::Job& job, const plan::Plan& plan,
                const DrawAt& draw, std::optional<RoomTable> rows,
                const pattern::PatternGrid* pattern, const LeastAt& least) {
  // The full search ends at 1 / 65536 even when nothing fits, so there is a fitting to
  // dereference.
  return *sheet_fit_on(std::move(frames), job, plan, draw, std::move(rows), pattern, least, false);
}

RoomPrep fit_names_near(const std::array<Frame, 3>& frames, const job::Job& job,
                        const plan::Plan& plan, const DrawAt& draw, const DrawAt& near,
                        const std::optional<RoomTable>& rows, const pattern::PatternGrid* pattern,
                        const LeastAt& least) {
  // Set by any probe, not just the winning one: a name left off at a rejected scale may already
  // have steered the search away from the plain result.
  bool left_off = false;
  const DrawAt watched = [&](const plan::Plan& p, std::int64_t num, std::int64_t den) {
    plan::draw::Drawing d = near(p, num, den);
    if (d.names_crowded > 0) left_off = true;
    return d;
  };
  // Frames and rows are copied here, as a second fitting may need them.
  RoomPrep fitted = fit_on(frames, job, plan, watched, rows, pattern, least);
  if (!left_off) return fitted;
  // Where it leaves names off, the sheet is fitted as it always was, but for the search of the
  // factors not to scale, which would be dropped.
  std::optional<RoomPrep> plain = sheet_fit_on(frames, job, plan, draw, rows, pattern, least, true);
  return plain ? std::move(*plain) : std::move(fitted);
}

RoomPrep sheet_prep_at(const Ctx& ctx, const job::Job& job, const plan::Plan& plan,
                       plan::draw::Mode mode, const std::vector<std::string>& notes,
                       std::optional<RoomTable> rows,
                       const std::optional<pattern::PatternGrid>& pattern) {
  const std::vector<Entry> legend = room_legend(plan, ctx.look->legend);
  std::array<Frame, 3> frames;
  for (std::size_t i = 0; i < 3; ++i) {
    frames[i] =
        ctx.frame(layout_tries[i].landscape, layout_tries[i].table_beside, notes, rows, legend);
  }
  KnownSizes measure{ctx};
  // Every probe draws one of at most three copies, mostly in a wall look drawn before.
  plan::draw::WallsDrawn walls;
  // Both builders share this setup, the text sizes and the walls, so a second fitting reuses what
  // the first one measured.
  const plan::draw::Setup setup = plan::draw::Setup::room_sheet();
  const DrawAt draw = [&](const plan::Plan& p, std::int64_t num, std::int64_t den) {
    return plan::draw::numbers_at(p, mode, plan::draw::Measure(measure), num, den, setup, &walls);
  };
  plan::draw::Setup names_near = setup;
  names_near.names_near = true;
  const DrawAt near = [&](const plan::Plan& p, std::int64_t num, std::int64_t den) {
    plan::draw::Drawing d =
        plan::draw::numbers_at(p, mode, plan::draw::Measure(measure), num, den, names_near, &walls);
    // Every name set where it would be without the flag: the drawing is the plain one.
    if (d.names_crowded == 0) d.setup = setup;
    return d;
  };
  RoomPrep prep = fit_names_near(frames, job, plan, draw, near, rows, pattern ? &*pattern : nullptr,
                                 floors_size);
  // Needs the chosen frame, so it follows the fitting; without rows there are no further pages.
  if (prep.rows) prep.continued = ctx.table_pages(*prep.rows, prep.frame);
  return prep;
}

}  // namespace report::draw
