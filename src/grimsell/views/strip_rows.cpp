// The roll strip's rows: each roll a band standing for its width, every cut a box to scale
// along it with the pieces where they are cut, the cut's number and figure above and the rooms
// it covers below. Hovering a cut or a piece is written to the strip's hover record for the plan
// to light; a click is handed back to the panel.
#include "grimsell/views/strip_rows.hpp"

#include "geom/cuts.hpp"
#include "grimsell/canvas/triangulate.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/note_at.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/views/cut_pieces.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/views/strip_words.hpp"
#include "grimsell/views/waste_rows.hpp"
#include "layout/records.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace grimsell {

namespace {

// Words in a style from `x`, centred on `cy` (pixels); their width. With `numbers` the digits
// are tabular where the fonts are installed.
float strip_rows_text(ImDrawList* list, const controls::Kit& kit, const app::theme::Font& style,
                      float x, float cy, app::theme::Rgba colour, std::string_view words,
                      bool numbers = false) {
  // The digits go through the installed fonts' layout job only when those fonts are baked;
  // otherwise the words fall through to the plain path below. Both paths measure the words even
  // with a null list, which is how callers ask for a width without painting.
  if (numbers && kit.installed != nullptr && !kit.installed->fonts.baked.empty()) {
    const app::theme::LayoutJob job = app::theme::Font::numbers(style, words, colour);
    const ImVec2 size = ui::measure(kit.installed->fonts, job, kit.zoom);
    if (list) ui::paint(*list, kit.installed->fonts, {x, cy - size.y / 2.0f}, job, kit.zoom);
    return size.x;
  }
  const controls::KitFont f = controls::font_of(kit, style);
  const float w = controls::text_w(f, words);
  // A view need not end in a zero byte, so the end pointer is passed explicitly. Empty words are
  // skipped because a null end would make the toolkit look for that byte itself.
  if (list && !words.empty())
    list->AddText(f.font, f.size, {x, cy - f.size / 2.0f}, ui::colour_u32(colour), words.data(),
                  words.data() + words.size());
  return w;
}

}  // namespace

namespace strip {

// Here `y` is the top of the words' box, not the centre line that the painting functions take, so
// callers subtract half a height first.
void note_words(std::string_view words, float x, float y, float w, float h) {
  ui::note_at(ui::Role::Text, words, ui::Rect{{x, y}, {w, h}});
}

// Doubling the sum and adding 255 before dividing by 510 rounds to the nearest whole in integers.
// With weights 215 and 40, channels 200 and 20 give 43800, then 87855 / 510 = 172. The weights are
// expected to total 255; the clamp keeps the narrowing cast in range if they do not.
app::theme::Rgba strip_mix(app::theme::Rgba a, int wa, app::theme::Rgba b, int wb) {
  const auto one = [&](std::uint8_t x, std::uint8_t y) {
    const int sum = x * wa + y * wb;
    return static_cast<std::uint8_t>(std::clamp((sum * 2 + 255) / 510, 0, 255));
  };
  return {one(a.r, b.r), one(a.g, b.g), one(a.b, b.b), one(a.a, b.a)};
}

// A roll without a product, or with an index beyond the palette's products, takes the room fill as
// its base. The order of the assignments matters: the edge comes from the roll's colour, `lit`
// needs the hover colour, and the hatching needs both edge and tint.
RollColours roll_colours(const app::theme::Palette& p, std::optional<std::size_t> product) {
  const app::theme::Rgba base =
      product && *product < p.products.size() ? p.products[*product] : p.room_fill;
  RollColours out;
  out.c = app::theme::Palette::strip_colour(p, base);
  out.edge = strip_mix(out.c, 215, p.ink, 40);
  // The palette keeps the hover tint premultiplied: opaque, it is the tint's own colour, not the
  // darker one its low opacity leaves in the channels.
  const auto straight = [a = p.hover.a](std::uint8_t v) {
    // Divides the opacity back out, rounding to nearest: a channel of 20 at alpha 51 gives (10200
    // + 51) / 102 = 100. A zero alpha would divide by zero, so it yields 0, and the minimum holds
    // a channel larger than its alpha to 255.
    return a == 0 ? std::uint8_t{0}
                  : static_cast<std::uint8_t>(std::min((v * 510 + a) / (2 * a), 255));
  };
  // The alpha is set to full because `strip_mix` blends alpha as well; a faint hover colour would
  // make the lit pieces partly transparent.
  out.hover = {straight(p.hover.r), straight(p.hover.g), straight(p.hover.b), 255};
  out.lit = strip_mix(out.c, 115, out.hover, 140);
  out.tint = strip_mix(out.c, 60, p.panel, 195);
  out.hatch = strip_mix(out.edge, 110, out.tint, 145);
  return out;
}

// Measures the same words in the same styles as `paint_waste`. The 21 is that function's 8 gap, 9
// for the mark and 4 gap, so a change to the spacing there has to be made here too.
float waste_w(const controls::Kit& kit, std::string_view waste,
              const std::optional<std::pair<std::string, bool>>& change) {
  const app::theme::Type& type = kit.look.type_ramp;
  float w = strip_rows_text(nullptr, kit, type.strong, 0, 0, kit.palette.ink, waste, true);
  if (change)
    w += strip_rows_text(nullptr, kit, type.small, 0, 0, kit.palette.muted,
                         fmt::format("was {}", change->first), true) +
         kit.zoom.px(21.0f);
  return w;
}

float paint_waste(ImDrawList& list, const controls::Kit& kit, std::string_view waste,
                  const std::optional<std::pair<std::string, bool>>& change, float x, float y) {
  const app::theme::Type& type = kit.look.type_ramp;
  const ui::Zoom z = kit.zoom;
  const float w = strip_rows_text(&list, kit, type.strong, x, y, kit.palette.ink, waste, true);
  note_words(waste, x, y - z.px(7.0f), w, z.px(14.0f));
  if (!change) return x + w;
  // The mark is placed by its centre: 8 past the figure plus half of its 9. The words then start
  // at 8 + 9 + 4 = 21 past the figure.
  jobpanel::waste_mark(list, kit.palette, change->second, {x + w + z.px(8.0f + 4.5f), y}, z);
  const std::string was = fmt::format("was {}", change->first);
  const float at = x + w + z.px(8.0f + 9.0f + 4.0f);
  const float ww = strip_rows_text(&list, kit, type.small, at, y, kit.palette.muted, was, true);
  note_words(was, at, y - z.px(7.0f), ww, z.px(14.0f));
  return at + ww;
}

}  // namespace strip

namespace {

// A clickable area at a rectangle (pixels) under its own id; what the pointer does there.
ui::Response strip_rows_hit(const char* salt, std::uint64_t n, ImVec2 a, ImVec2 b) {
  // Every area uses the same "##hit" label, so the salt and number in this scope are what keep
  // their ids apart. Two areas with the same pair would share their pressed state.
  ui::IdScope scope(ui::Id{salt, n});
  ImGui::SetCursorScreenPos(a);
  // The toolkit asserts on a button of zero size, so each side is held to at least one pixel; a
  // very short cut or an empty box still gets an area.
  const bool pressed =
      ImGui::InvisibleButton("##hit", {std::max(b.x - a.x, 1.0f), std::max(b.y - a.y, 1.0f)});
  // This reads the item submitted last, so nothing may be submitted between the button and this
  // line. The click is taken from the button's own result.
  ui::Response r = ui::last_item();
  r.clicked = pressed;
  if (r.hovered) ui::set_cursor(ui::Cursor::PointingHand);
  return r;
}

// Where a length along the roll is drawn (pixels), in double so that long rolls keep their
// sixteenths.
float strip_rows_x(const strip::RowContext& row, double along) {
  // A longest length of zero would divide by zero, hence the floor of 1. With left 100, width 800
  // and longest 6400, a length of 1600 lands at 100 + 800 * 1600 / 6400 = 300. All rolls share
  // this scale, so a shorter roll ends before the right edge.
  const double longest = static_cast<double>(std::max<std::int64_t>(row.longest.v, 1));
  return static_cast<float>(static_cast<double>(row.left) +
                            static_cast<double>(row.width) * along / longest);
}

// Maps a distance across the roll to the band's height: 0 is the top edge and the full width the
// bottom, so 36 across a width of 144 in a band 72 high lies 18 below the top. A width under 1
// counts as 1.
float strip_rows_y(float band_top, float band_h, std::int64_t across, std::int64_t width) {
  const double w = static_cast<double>(std::max<std::int64_t>(width, 1));
  return static_cast<float>(static_cast<double>(band_top) +
                            static_cast<double>(band_h) * static_cast<double>(across) / w);
}

}  // namespace

// Each cut is handled in two passes: hit areas for its pieces, box and head first, then the
// painting, which needs to know what is hovered. Hovers are written but not cleared here, so the
// caller must pass a fresh record each frame. It has to run inside a toolkit window, whose draw
// list and cursor it uses.
strip::Click strip::rows(const controls::Kit& kit, const std::vector<strip::RollShown>& rolls,
                         const std::vector<std::string>& names, float top,
                         const strip::RowContext& row, strip::StripHover& hover) {
  // A missing waste list is replaced by an empty one; it is static so that the reference below
  // stays valid.
  static const std::vector<seams::RollWaste> no_waste;
  const std::vector<seams::RollWaste>& roll_waste = row.roll_waste ? *row.roll_waste : no_waste;
  const std::optional<std::size_t> hovered_cut = row.hovered_cut;
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const app::theme::Type& type = kit.look.type_ramp;
  const controls::KitFont small = controls::font_of(kit, type.small);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  // Held outside the condition so that the fade lasts until the function returns and covers every
  // row, not just the `if`.
  std::optional<ui::Faded> faded;
  if (row.updating) faded.emplace(list, 0.4f);
  strip::Click click;
  float y = top;
  std::size_t before = 0;  // cuts of the earlier drawn rolls
  for (std::size_t k = 0; k < rolls.size(); ++k) {
    const strip::RollShown& roll = rolls[k];
    // A roll's row scrolled out of view only takes its room, but while the keyboard's ring moves
    // among the cuts (the arrows reach one out of view) and with a recorder, which finds any cut.
    {
      // The height is built from the same pieces as a drawn row: 20 for the heading when there are
      // several rolls, 90 down to the band's bottom and 24 below it, so 134 or 114 before zoom. If
      // it differed from the drawn height, the rows below would jump while scrolling.
      const float head_h = row.several ? z.px(20.0f) : 0.0f;
      const float next = y + head_h + z.px(90.0f) + z.px(2.0f + 16.0f + 6.0f);
      if (ui::recorder == nullptr && !ui::keyboard_shown() &&
          !ImGui::IsRectVisible({row.left, y}, {row.left + row.width, next})) {
        // A skipped roll's cuts still count, or the indices of all later cuts would shift and
        // hovers and clicks would name the wrong ones.
        before += roll.strip.cuts.size();
        y = next;
        continue;
      }
    }
    // The names run parallel to the rolls; a roll beyond their end gets a plain word instead of an
    // out-of-range read.
    const std::string name = k < names.size() ? names[k] : std::string("Carpet");
    const strip::RollColours colours = strip::roll_colours(p, roll.product);
    // With a single roll there is no heading and `y` stays put. Otherwise `x` runs on through
    // name, line and waste, each starting from the measured end of the one before.
    if (row.several) {
      const ImVec2 dot{row.left + z.px(5.0f), y + z.px(10.0f)};
      list.AddCircleFilled(dot, z.px(5.0f), ui::colour_u32(colours.c));
      list.AddCircle(dot, z.px(5.0f), ui::colour_u32(colours.edge), 0, z.px(1.0f));
      float x = row.left + z.px(16.0f);
      const float cy = y + z.px(10.0f);
      const float nw = strip_rows_text(&list, kit, type.strong, x, cy, p.ink, name);
      strip::note_words(name, x, y, nw, z.px(20.0f));
      x += nw;
      const std::string line = strip::roll_line(roll.strip, roll.layout.sy_text());
      const float lw = strip_rows_text(&list, kit, type.small, x, cy, p.muted, line);
      strip::note_words(line, x, y, lw, z.px(20.0f));
      x += lw;
      if (const std::optional<std::string> waste = roll.layout.waste_text())
        strip::paint_waste(list, kit, *waste, seams::waste_change(roll_waste, roll.product),
                           x + z.px(24.0f), cy);
      y += z.px(20.0f);
    }
    // From here `y` is the top of the cut's head row, 18 high, and the band fills the remaining 72
    // down to 90. `y` must not move until the roll's cuts are done, since their head areas start
    // from it.
    const float band_top = y + z.px(18.0f);
    const float band_bottom = y + z.px(90.0f);
    const float band_h = band_bottom - band_top;
    const std::int64_t roll_w = roll.strip.width.v;
    const std::optional<std::string_view> roll_named =
        row.several ? std::optional<std::string_view>(name) : std::nullopt;
    for (std::size_t c = 0; c < roll.strip.cuts.size(); ++c) {
      const report::strip::StripCut& cut = roll.strip.cuts[c];
      // The cut's index over all rolls, used for hover, click and the plan's cuts. After a first
      // roll of 3 cuts, the second roll's first cut is 3, while `c` restarts at 0.
      const std::size_t g = before + c;
      const float x0 = strip_rows_x(row, static_cast<double>(cut.start.v));
      const float xe =
          strip_rows_x(row, static_cast<double>(cut.start.v) + static_cast<double>(cut.length.v));
      // One pixel is taken off each side, so cuts that touch show a gap of two. The floor on `b`
      // keeps a tiny cut from turning inside out: from 300 to 301 the box is 301 to 302 at zoom 1.
      const float a = x0 + z.px(1.0f);
      const float b = std::max(xe - z.px(1.0f), x0 + z.px(2.0f));
      // The cut's pieces: its own first, then those from its leftover.
      std::vector<const strip::OnRoll*> pieces = strip::pieces_of_cut(roll, c);
      // The order sets two things: earlier pieces win the pointer, and later ones are painted over
      // them. The sort is stable, so pieces of the same kind keep the order they came in.
      std::ranges::stable_sort(pieces, {},
                               [](const strip::OnRoll* on) { return on->from_leftover; });
      const std::string label = strip::cut_label(cut, roll_named);
      const std::string cut_tip = fmt::format("Pick the rooms this cut covers. {}.", cut.covers());

      // Hit areas first, pieces before the box they lie in, so that a piece wins the pointer.
      struct Laid {
        const strip::OnRoll* on;
        ImVec2 min, max;
        bool hovered;
      };
      std::vector<Laid> laid;
      laid.reserve(pieces.size());
      std::optional<std::size_t> piece_under;
      for (const strip::OnRoll* on : pieces) {
        // The recorded ranges are the fallback for a shape without bounds. In the shape's own
        // coordinates x runs across the roll and y along it, which is why the axes swap when the
        // bounds are copied.
        std::int64_t x_lo = on->along.first.v, x_hi = on->along.second.v;
        std::int64_t y_lo = on->across.first.v, y_hi = on->across.second.v;
        if (const auto box = geom::bounds({on->shape})) {
          y_lo = box->least.x;
          y_hi = box->greatest.x;
          x_lo = box->least.y;
          x_hi = box->greatest.y;
        }
        const ImVec2 mn{strip_rows_x(row, static_cast<double>(x_lo)),
                        strip_rows_y(band_top, band_h, y_lo, roll_w)};
        const ImVec2 mx{strip_rows_x(row, static_cast<double>(x_hi)),
                        strip_rows_y(band_top, band_h, y_hi, roll_w)};
        // Packs roll, room and piece into one number, such as roll 1, room 2, piece 3. The fields
        // stay apart while room and piece are below 2^24 and the roll is below 2^16.
        const std::uint64_t salt = (static_cast<std::uint64_t>(k) << 48) ^
                                   (static_cast<std::uint64_t>(on->room) << 24) ^ on->index;
        ui::Response r = strip_rows_hit("piece", salt, mn, mx);
        // Pieces' boxes may overlap (a piece cut from a leftover lies in another's box); the first
        // one under the pointer takes a click, so it alone is under the pointer.
        if (piece_under) r.hovered = false;
        ui::note(ui::Role::Button, fmt::format("{}, {} {}", label, on->room_name, on->piece));
        r.tip(
            fmt::format("Pick this piece's room. {} {}, {}.", on->room_name, on->piece, on->size));
        if (r.hovered) {
          // A hovered piece also marks its cut, so both fields are set together.
          hover.piece = std::array<std::size_t, 3>{roll.first_room, on->room, on->index};
          hover.cut = g;
          // The size before the push is the index this piece is about to get in `laid`, which the
          // painting pass compares against.
          piece_under = laid.size();
        }
        // The room index counts within this roll's layout; adding the roll's first room gives the
        // index in the merged one. With first room 4, room 1 becomes 5.
        if (r.clicked) click = {strip::ClickOn::Room, roll.first_room + on->room};
        laid.push_back({on, mn, mx, r.hovered});
      }
      ui::Response box = strip_rows_hit("cut", g, {a, band_top}, {b, band_bottom});
      // The toolkit calls every item under the pointer hovered, the box under a piece too; the
      // piece took the pointer first, so the box is under it only where no piece lies.
      if (piece_under) box.hovered = false;
      ui::note(ui::Role::Button, label);
      box.tip(cut_tip);
      // The head row above the band acts for the cut as well. Its own salt keeps it distinct from
      // the box, which uses the same number.
      ui::Response head = strip_rows_hit("cut head", g, {a, y}, {b, band_top});
      head.tip(cut_tip);
      const bool cut_under = box.hovered || head.hovered;
      if (cut_under) hover.cut = g;
      if (box.clicked || head.clicked) click = {strip::ClickOn::Cut, g};

      // An empty hovered cut compares unequal to every index, so no check for a value is needed.
      const bool lit = cut_under || piece_under || hovered_cut == g;
      // Picked means the cut covers the room hovered on the plan. It gets the same tint and
      // outline as a lit cut, but its pieces are lit one by one further down.
      const bool picked = std::ranges::find(row.room_cuts, g) != row.room_cuts.end();
      const float round = z.px(2.0f);
      if (lit || picked) {
        list.AddRectFilled({a, band_top}, {b, band_bottom}, ui::colour_u32(colours.tint), round);
        // The slanted lines overhang the box at both ends, so they are clipped to it; the clip
        // also intersects the window's, so nothing spills out of a scrolled view.
        list.PushClipRect({a, band_top}, {b, band_bottom}, true);
        const float step = z.px(6.0f);
        // Each line rises by the band's height over the same distance, so the first must start
        // that far left of the box. With `a` at 100 and a band of 72, it runs from 28 at the
        // bottom to 100 at the top, just reaching the corner.
        for (float x = a - band_h; x < b; x += step)
          list.AddLine({x, band_bottom}, {x + band_h, band_top}, ui::colour_u32(colours.hatch),
                       z.px(1.0f));
        list.PopClipRect();
      }
      // Leaves out a hovered piece and a picked cut on purpose of the choice below: only the cut
      // itself, hovered here or in the cuts list, lights all its pieces.
      const bool whole_lit = cut_under || hovered_cut == g;
      for (std::size_t i = 0; i < laid.size(); ++i) {
        const strip::OnRoll& on = *laid[i].on;
        bool piece_lit = false;
        // The cases go by precedence: the whole cut, then the single piece under the pointer, then
        // pieces of the plan's hovered room. Rooms are matched by id, since an index holds only
        // within one roll's layout; the bounds check comes before the lookup.
        if (whole_lit)
          piece_lit = true;
        else if (piece_under)
          piece_lit = *piece_under == i;
        else
          piece_lit = row.room_id && on.room < roll.layout.rooms.size() &&
                      roll.layout.rooms[on.room].room == *row.room_id;
        const app::theme::Rgba fill = piece_lit ? colours.lit : colours.c;
        // Swaps the axes as the hit boxes do: the shape's y runs along the roll and its x across.
        const auto to_screen = [&](const geom::Point& pt) {
          return ImVec2{strip_rows_x(row, static_cast<double>(pt.y)),
                        strip_rows_y(band_top, band_h, pt.x, roll_w)};
        };
        // When the shape yields no pieces to fill, the fill is skipped and the outline below is
        // still drawn. Both point lists are filled in the same order, because the triangles found
        // from one are drawn with the other.
        if (const auto rings = geom::fill_pieces(on.shape)) {
          for (const geom::Ring& ring : *rings) {
            std::vector<ui::Vec> pts;
            std::vector<ImVec2> im;
            for (const geom::Point& pt : ring) {
              const ImVec2 s = to_screen(pt);
              pts.push_back({s.x, s.y});
              im.push_back(s);
            }
            const std::vector<Triangle> tris = triangulate(pts);
            ui::mesh(list, im, tris, ui::colour_u32(fill));
          }
        }
        // The outline follows the shape's own rings rather than the pieces used for filling. A
        // ring of fewer than two points has no line to draw.
        for (const std::span<const geom::Point> ring : on.shape.rings()) {
          std::vector<ImVec2> im;
          for (const geom::Point& pt : ring) im.push_back(to_screen(pt));
          if (im.size() >= 2)
            list.AddPolyline(im.data(), static_cast<int>(im.size()), ui::colour_u32(colours.edge),
                             ImDrawFlags_Closed, z.px(1.0f));
        }
        // The dashed box uses the piece's recorded ranges, not the shape's bounds that gave its
        // hit area, so the two may differ.
        if (on.from_leftover) {
          const ImVec2 mn{strip_rows_x(row, static_cast<double>(on.along.first.v)),
                          strip_rows_y(band_top, band_h, on.across.first.v, roll_w)};
          const ImVec2 mx{strip_rows_x(row, static_cast<double>(on.along.second.v)),
                          strip_rows_y(band_top, band_h, on.across.second.v, roll_w)};
          const std::array<ImVec2, 4> edge{mn, ImVec2{mx.x, mn.y}, mx, ImVec2{mn.x, mx.y}};
          ui::dashed(list, edge, true, z.px(3.0f), z.px(2.0f), ui::colour_u32(colours.edge),
                     z.px(1.0f));
        }
        const float tw = controls::text_w(small, on.room_name);
        const ImVec2 mn = laid[i].min, mx = laid[i].max;
        // The room's name is drawn whole or not at all. It needs 3 free on each side and 1 above
        // and below: at zoom 1 a name 40 wide needs a box of at least 46.
        if (mx.x - mn.x >= tw + z.px(6.0f) && mx.y - mn.y >= small.size + z.px(2.0f)) {
          // The ink is chosen against the fill actually used, so the name's colour can change when
          // the piece lights up.
          const app::theme::Rgba ink = app::theme::ink_on(kit.look.light, kit.look.dark, fill);
          const float tx = (mn.x + mx.x - tw) / 2.0f;
          strip_rows_text(&list, kit, type.small, tx, (mn.y + mx.y) / 2.0f, ink, on.room_name);
        }
      }
      // Drawn after the pieces so that their fills and edges do not cover the cut's outline.
      if (lit || picked)
        list.AddRect({a, band_top}, {b, band_bottom}, ui::colour_u32(colours.hover), round, 0,
                     z.px(2.0f));
      else
        list.AddRect({a, band_top}, {b, band_bottom}, ui::colour_u32(colours.edge), round, 0,
                     z.px(1.0f));

      // The head row: number and figure as the room allows.
      const std::string number = fmt::format("{}", cut.number);
      // Measured exactly as painted below, the figure with tabular digits and the number without;
      // otherwise the choice of what fits would be off.
      const float wn = strip_rows_text(nullptr, kit, type.tick, 0, 0, p.muted, number);
      const float wf = strip_rows_text(nullptr, kit, type.key, 0, 0, p.ink, cut.figure, true);
      // The head may run past its own box as far as the next cut's, so this repeats that box's
      // left edge, inset included. It relies on the cuts lying in order along the roll. The last
      // cut may use the space up to the right end of the row.
      const float next_a =
          c + 1 < roll.strip.cuts.size()
              ? strip_rows_x(row, static_cast<double>(roll.strip.cuts[c + 1].start.v)) + z.px(1.0f)
              : row.left + row.width;
      // Both widths go from pixels to points and lose 4 for the margins. At zoom 1, a box from 100
      // to 160 with the next at 180 has a room of 56 and 76 free.
      const float room = z.pt(b - a) - 4.0f;
      const float free = z.pt(next_a - a) - 4.0f;
      const float hy = (y + band_top) / 2.0f;
      const float hx = a + z.px(2.0f);
      switch (strip::head_shows(room, free, z.pt(wn), z.pt(wf))) {
      case strip::Head::Both:
        strip_rows_text(&list, kit, type.tick, hx, hy, p.muted, number);
        strip_rows_text(&list, kit, type.key, hx + wn + z.px(6.0f), hy, p.ink, cut.figure, true);
        strip::note_words(cut.figure, hx + wn + z.px(6.0f), y, wf, band_top - y);
        break;
      case strip::Head::Figure:
        strip_rows_text(&list, kit, type.key, hx, hy, p.ink, cut.figure, true);
        strip::note_words(cut.figure, hx, y, wf, band_top - y);
        break;
      case strip::Head::Number:
        strip_rows_text(&list, kit, type.tick, hx, hy, p.muted, number);
        break;
      case strip::Head::Nothing: break;
      }

      // The covers line under the box.
      const strip::Covers covers = strip::covers_fit(
          strip::covers_names(roll, c), z.pt(b - a),
          [&](std::string_view words) { return z.pt(controls::text_w(small, words)); });
      if (!covers.names.empty()) {
        // The whole line is measured once to centre it under the box, then painted name by name
        // because each may be muted or not.
        const float cw = controls::text_w(small, strip::covers_text(covers));
        float x = (a + b - cw) / 2.0f;
        const float cy = band_bottom + z.px(2.0f + 8.0f);
        for (std::size_t i = 0; i < covers.names.size(); ++i) {
          const bool last = i + 1 == covers.names.size();
          // The parts must add up to the text that was measured. Two names with more to follow
          // give "A, " and "B ", and the plus sign is painted after the loop.
          const std::string part = covers.names[i].name + (!last ? ", " : covers.more ? " " : "");
          x += strip_rows_text(&list, kit, type.small, x, cy,
                               covers.names[i].muted ? p.muted : p.ink, part);
        }
        if (covers.more) strip_rows_text(&list, kit, type.small, x, cy, p.muted, "+");
        strip::note_words(strip::covers_text(covers), (a + b - cw) / 2.0f, band_bottom, cw,
                          z.px(16.0f));
      }
    }
    before += roll.strip.cuts.size();
    // The same 24 as in the skipped row's height: a gap of 2, the covers line of 16 and 6 before
    // the next roll.
    y = band_bottom + z.px(2.0f + 16.0f + 6.0f);
  }
  return click;
}

}  // namespace grimsell
