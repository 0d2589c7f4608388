// The By-wall card: drawn from the drawing as the frame began, it records the one thing the user
// did (the last control drawn wins) and hands it back for the window to carry out once the card
// is drawn, so no control sees the drawing change under it halfway through the card.
#include "grimsell/panels/walls_card.hpp"

#include "geom/exact.hpp"
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/wrap.hpp"
#include "plan/other_walls.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace walls {

namespace {

// The way's name as the arrow keys and the recorder know it.
const char* walls_card_way_name(shared::Way w) {
  switch (w) {
  case shared::Way::Right: return "Right";
  case shared::Way::Left: return "Left";
  case shared::Way::Up: return "Up";
  case shared::Way::Down: return "Down";
  }
  return "Right";
}

const char* walls_card_way_lower(shared::Way w) {
  switch (w) {
  case shared::Way::Right: return "right";
  case shared::Way::Left: return "left";
  case shared::Way::Up: return "up";
  case shared::Way::Down: return "down";
  }
  return "right";
}

std::int64_t walls_card_abs(std::int64_t v) {
  if (v == std::numeric_limits<std::int64_t>::min())
    return std::numeric_limits<std::int64_t>::max();
  return v < 0 ? -v : v;
}

// A text painted left-aligned at `x`, centred in the height between `top` and `bottom`.
void walls_card_paint(ImDrawList& list, const controls::KitFont& f, float x, float top,
                      float bottom, ImU32 colour, std::string_view text) {
  if (text.empty()) return;
  list.AddText(f.font, f.size, {x, (top + bottom - f.size) / 2.0f}, colour, text.data(),
               text.data() + text.size());
}

// A label painted in a space of its own, `w` by `h` points, centred down it, noted as text.
void walls_card_label(const controls::Kit& kit, std::string_view label, float w, float h) {
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.small);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(kit.zoom.px(w), controls::text_w(f, label));
  const float high = kit.zoom.px(h);
  walls_card_paint(*ImGui::GetWindowDrawList(), f, at.x, at.y, at.y + high,
                   ui::colour_u32(kit.palette.muted), label);
  ImGui::Dummy({std::max(width, 1.0f), high});
  ui::note(ui::Role::Text, label);
}

// Whether `points` more fit beside the item drawn last in a row begun at `row_left` (the cursor on
// the line under it).
bool walls_card_fits(const controls::Kit& kit, float row_left, float points) {
  return ImGui::GetItemRectMax().x + kit.zoom.px(points) <=
         row_left + ImGui::GetContentRegionAvail().x;
}

// The way buttons of a row begun at `row_left`; the way clicked this frame, if any. `owner` is the
// row's label, empty for the Length row. Beside the box while they fit in the card's width, else
// on a line of their own under it, and a button that doesn't fit beside the one before it on the
// next: a card that scrolls is a scroll bar narrower, and a button under the bar can't be seen or
// clicked.
template <std::size_t N>
std::optional<shared::Way> walls_card_ways(const controls::Kit& kit,
                                           const std::array<shared::Way, N>& ways,
                                           std::optional<shared::Way> selected,
                                           std::string_view owner, float row_left) {
  const float gap = kit.zoom.px(4.0f);
  const bool own_line = !walls_card_fits(kit, row_left, static_cast<float>(N) * (4.0f + 32.0f));
  std::optional<shared::Way> clicked;
  bool first = true;
  for (const shared::Way w : ways) {
    if (std::exchange(first, false) ? !own_line : walls_card_fits(kit, row_left, 4.0f + 32.0f))
      ImGui::SameLine(0.0f, gap);
    const std::string tip = owner.empty()
                                ? fmt::format("The wall goes {}", walls_card_way_lower(w))
                                : fmt::format("{} goes {}", owner, walls_card_way_lower(w));
    const std::string key = fmt::format("{} arrow", walls_card_way_name(w));
    if (way_button(kit, w, selected == w, 6.0f).tip_key(tip, key).clicked) clicked = w;
  }
  return clicked;
}

}  // namespace

ui::Response way_button(const controls::Kit& kit, shared::Way way, bool selected, float radius) {
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float side = z.px(32.0f);
  const char* name = walls_card_way_name(way);
  const bool clicked = ImGui::InvisibleButton(name, {side, side});
  ui::Response r = ui::last_item();
  r.clicked = clicked;
  ui::note(ui::Role::Button, name, selected);

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 max{at.x + side, at.y + side};
  const app::theme::Palette& p = kit.palette;
  list.AddRectFilled(at, max,
                     ui::colour_u32(selected    ? p.accent
                                    : r.hovered ? p.subtle
                                                : p.plan),
                     z.px(radius));
  if (!selected)
    list.AddRect(at, max, ui::colour_u32(p.field_border), z.px(radius), 0,
                 z.px(static_cast<float>(p.stroke_control)));
  // A shaft through the centre along the way and a head of two strokes at its tip.
  float ux = 0, uy = 0;
  switch (way) {
  case shared::Way::Right: ux = 1; break;
  case shared::Way::Left: ux = -1; break;
  case shared::Way::Up: uy = -1; break;
  case shared::Way::Down: uy = 1; break;
  }
  const ImVec2 c{at.x + side / 2.0f, at.y + side / 2.0f};
  const float half = z.px(7.0f), head = z.px(4.5f), width = z.px(1.8f);
  const ImU32 ink = ui::colour_u32(selected ? p.on_accent : p.ink);
  const ImVec2 tip{c.x + ux * half, c.y + uy * half};
  list.AddLine({c.x - ux * half, c.y - uy * half}, tip, ink, width);
  list.AddLine(tip, {tip.x - ux * head - uy * head, tip.y - uy * head + ux * head}, ink, width);
  list.AddLine(tip, {tip.x - ux * head + uy * head, tip.y - uy * head - ux * head}, ink, width);
  return r;
}

void typed_box(const controls::Kit& kit, std::string_view text, bool focused) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 max{at.x + z.px(96.0f), at.y + z.px(32.0f)};
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float radius = z.px(6.0f), edge = z.px(static_cast<float>(p.stroke_control));
  list.AddRectFilled(at, max, ui::colour_u32(focused ? p.accent_soft : p.plan), radius);
  list.AddRect(at, max, ui::colour_u32(p.field_border), radius, 0, edge);
  if (focused) {
    const float g = edge * 2.0f;
    list.AddRect({at.x - g, at.y - g}, {max.x + g, max.y + g}, ui::colour_u32(p.accent), radius + g,
                 0, edge);
  }
  const std::string shown = focused ? fmt::format("{}|", text) : std::string(text);
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  list.PushClipRect(at, max, true);
  walls_card_paint(list, f, at.x + z.px(8.0f), at.y, max.y, ui::colour_u32(p.ink), shown);
  list.PopClipRect();
  ImGui::Dummy({max.x - at.x, max.y - at.y});
  ui::note(ui::Role::Text, shown, focused);
}

std::optional<shared::Way> length_row(const controls::Kit& kit, std::string_view typed,
                                      std::optional<shared::Way> picked) {
  const ui::IdScope scope(ui::Id{"length row", 0});
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.small);
  const float left = ImGui::GetCursorScreenPos().x;
  walls_card_label(kit, "Length", kit.zoom.pt(controls::text_w(f, "Length")), 32.0f);
  // The box under its label when the card hasn't the room for both.
  if (walls_card_fits(kit, left, 8.0f + 96.0f)) ImGui::SameLine(0.0f, kit.zoom.px(8.0f));
  typed_box(kit, typed, true);
  return walls_card_ways(
      kit, std::array{shared::Way::Left, shared::Way::Up, shared::Way::Right, shared::Way::Down},
      picked, {}, left);
}

std::optional<shared::Way> pair_row(const controls::Kit& kit, std::string_view label,
                                    std::string_view text, bool typed_into,
                                    std::optional<shared::Way> way, bool across) {
  const ui::IdScope scope(ui::Id{"pair row", across ? 0u : 1u});
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // The label's space sits centred beside the 32-point box.
  ImGui::SetCursorScreenPos({at.x, at.y + kit.zoom.px(6.0f)});
  walls_card_label(kit, label, 48.0f, 20.0f);
  if (walls_card_fits(kit, at.x, 8.0f + 96.0f)) {
    ImGui::SameLine(0.0f, kit.zoom.px(8.0f));
    ImGui::SetCursorScreenPos({ImGui::GetCursorScreenPos().x, at.y});
  }
  typed_box(kit, text, typed_into);
  if (across)
    return walls_card_ways(kit, std::array{shared::Way::Left, shared::Way::Right}, way, label,
                           at.x);
  return walls_card_ways(kit, std::array{shared::Way::Up, shared::Way::Down}, way, label, at.x);
}

ui::Response wall_row(const controls::Kit& kit, std::size_t index, const plan::walls_::Run& run,
                      bool highlighted, bool clickable) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const bool square = (run.dx.v == 0) != (run.dy.v == 0);
  const std::string len =
      units::Length{square ? std::max(walls_card_abs(run.dx.v), walls_card_abs(run.dy.v))
                           : run.shown_len().v}
          .fmt_sheet();
  const std::string_view way = way_word(run.dx.v, run.dy.v);
  const std::string right = square ? len : fmt::format("{}  ({})", len, run.words());
  const std::string name = fmt::format("Wall {}: {} {}", index + 1, way, len);

  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f), h = z.px(28.0f);
  ui::Response r;
  if (clickable) {
    const ui::IdScope scope(ui::Id{"wall row", index});
    const bool clicked = ImGui::InvisibleButton("wall", {w, h});
    r = ui::last_item();
    r.clicked = clicked;
    ui::note(ui::Role::Button, name, highlighted);
  } else {
    ImGui::Dummy({w, h});
    r = ui::last_item();
    ui::note(ui::Role::Text, name, highlighted);
  }
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 max{at.x + w, at.y + h};
  const float radius = z.px(kit.look.radius_sm);
  if (highlighted) {
    list.AddRectFilled(at, max, ui::colour_u32(p.accent_soft), radius);
  } else if (clickable && r.hovered) {
    list.AddRectFilled(at, max, ui::colour_u32(p.plan), radius);
    list.AddRect(at, max, ui::colour_u32(p.field_border), radius, 0,
                 z.px(static_cast<float>(p.stroke_control)));
  }
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  const std::string number = std::to_string(index + 1);
  walls_card_paint(list, f, at.x + z.px(10.0f), at.y, max.y,
                   ui::colour_u32(highlighted ? p.accent : p.muted), number);
  walls_card_paint(list, f, at.x + z.px(34.0f), at.y, max.y, ui::colour_u32(p.ink), way);
  walls_card_paint(list, f, max.x - z.px(10.0f) - controls::text_w(f, right), at.y, max.y,
                   ui::colour_u32(p.ink), right);
  if (clickable) r.tip("Fix this wall: type its length again");
  return r;
}

void next_row(const controls::Kit& kit, std::size_t index) {
  const ui::Zoom z = kit.zoom;
  constexpr std::string_view next = "Next: type its length or click its corner";
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // The words wrap between words short of the card's right side, and the row grows to hold
  // them: a narrow card at a large text size would otherwise cut them off.
  const float left = z.px(34.0f);
  const std::string words = ui::joined_lines(
      ui::wrap_lines(*f.font, f.size, next, std::max(w - left - z.px(10.0f), 1.0f)));
  const ImVec2 block =
      f.font->CalcTextSizeA(f.size, FLT_MAX, 0.0f, words.data(), words.data() + words.size());
  const float h = std::max(z.px(28.0f), block.y + z.px(8.0f));
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImU32 weak = ui::colour_u32(kit.palette.muted);
  walls_card_paint(list, f, at.x + z.px(10.0f), at.y, at.y + z.px(28.0f), weak,
                   std::to_string(index + 1));
  const ImVec2 words_at{at.x + left, at.y + (h - block.y) / 2.0f};
  list.AddText(f.font, f.size, words_at, weak, words.data(), words.data() + words.size());
  // Known by the words' own box, so that words running past the card show as cut off.
  ImGui::SetCursorScreenPos(words_at);
  ImGui::Dummy({std::max(block.x, 1.0f), std::max(block.y, 1.0f)});
  ui::note(ui::Role::Text, fmt::format("Wall {}: {}", index + 1, next));
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({w, h});
}

}  // namespace walls

namespace {

// The snap steps the card offers, in sixteenths: an inch, six inches, a foot.
constexpr std::array<std::int64_t, 3> walls_card_steps{16, 96, 192};

// The space between the card's blocks: the look's token, on whole thirty-seconds of a point.
void walls_card_gap(const controls::Kit& kit) {
  const float gap = std::round(kit.look.space_3 * 32.0f) / 32.0f;
  ImGui::Dummy({1.0f, kit.zoom.px(gap)});
}

// Beside the control drawn last when a button of these words still fits in the row, else on a
// line of its own: the panel may be narrower than the three buttons.
void walls_card_beside(const char* label) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const float right = ImGui::GetItemRectMax().x + style.ItemSpacing.x;
  const float need = ImGui::CalcTextSize(label, nullptr, true).x + 2.0f * style.FramePadding.x;
  const float edge = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
  if (right + need <= edge) ImGui::SameLine();
}

// A choice of the card's segmented rows, always on, known by its words.
controls::Seg walls_card_seg(std::string_view label, std::string_view tip) {
  return controls::Seg{
      .label = label, .name = label, .tip = tip, .off_reason = {}, .enabled = true};
}

// A button of the card's button rows, greyed out with its reason when off.
bool walls_card_button(const char* label, bool on, std::string_view tip, std::string_view why) {
  ImGui::BeginDisabled(!on);
  // Words wider than the card go on two lines or more inside the button, which stays in reach.
  const float room = ImGui::GetContentRegionAvail().x - 2.0f * ImGui::GetStyle().FramePadding.x;
  const std::string lines = ui::joined_lines(
      ui::wrap_lines(*ImGui::GetFont(), ImGui::GetFontSize(), label, std::max(room, 1.0f)));
  bool clicked = false;
  if (lines == label) {
    clicked = ui::button(label);
  } else {
    // Known by its words whatever lines they take.
    clicked = ImGui::Button(fmt::format("{}###{}", lines, label).c_str());
    ui::note(ui::Role::Button, label);
  }
  ImGui::EndDisabled();
  hover::tip_or(tip, why);
  return clicked && on;
}

std::string walls_card_instruction(
    const shared::WallDraw& draw, const std::optional<walls::Aim>& aim,
    const std::vector<std::pair<std::string, geom::Point>>& corners) {
  if (draw.corner) {
    const std::string_view label =
        *draw.corner < corners.size() ? std::string_view(corners[*draw.corner].first) : "a corner";
    return fmt::format(
        "Start off {}: type how far across and down from it, an arrow each way, then Enter. Tab: "
        "another corner.",
        label);
  }
  if (draw.fixing)
    return fmt::format("Fixing wall {}: type its length, Enter puts it in. Tab: the next wall.",
                       *draw.fixing + 1);
  if (!draw.walls) {
    if (aim && !aim->wall() && aim->on_wall)
      return "Click to start here, against this wall, or type how far along from the corner and "
             "Enter.";
    return "Click where the room starts: by another room's wall, it goes against that wall. Or "
           "Tab to start off a room's corner, or just type the first wall.";
  }
  const std::size_t n = draw.walls->corners.size();
  if (!draw.pair)
    return fmt::format(
        "Wall {}: type its length, an arrow sets the way, Enter puts it in. Or click its corner.",
        n);
  return fmt::format("Wall {}, angled: how far across and how far down.", n);
}

}  // namespace

std::optional<walls::CardAct> walls::by_wall_card(const controls::Kit& kit, const CardSeen& seen) {
  const shared::WallDraw& draw = seen.draw;
  const std::optional<Aim>& aim = seen.aim;
  const std::vector<std::pair<std::string, geom::Point>>& corners = seen.corners;
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& p = kit.palette;
  const std::size_t wall_count = draw.walls ? draw.walls->corners.size() - 1 : 0;
  std::optional<walls::CardAct> act;
  using Kind = walls::CardAct::Kind;

  controls::words(kit, look.type_ramp.title, p.ink, "By wall");
  walls_card_gap(kit);
  controls::words(kit, look.type_ramp.body, p.ink, walls_card_instruction(draw, aim, corners));
  walls_card_gap(kit);

  std::optional<shared::Way> way;
  if (draw.pair) {
    const auto across = walls::pair_row(kit, "Across", draw.pair->across, !draw.pair->on_down,
                                        draw.pair->across_way, true);
    const auto down = walls::pair_row(kit, "Down", draw.pair->down, draw.pair->on_down,
                                      draw.pair->down_way, false);
    way = down ? down : across;
  } else if (!draw.corner) {
    way = walls::length_row(kit, draw.typed, draw.way);
  }
  if (way) act = walls::CardAct{.kind = Kind::Way, .way = *way};

  if (draw.said && !draw.said->empty()) {
    walls_card_gap(kit);
    controls::words(kit, look.type_ramp.body, p.warn_ink, *draw.said);
  }

  if (draw.offer) {
    walls_card_gap(kit);
    const plan::walls_::Run& offered = *draw.offer;
    const bool stop = controls::primary("Stop at its wall", true, p);
    hover::tip_key(
        fmt::format("Put in the wall that ends on that room's wall: {}", offered.words()), "Enter");
    if (stop) act = walls::CardAct{.kind = Kind::Stop};
  }

  if (!draw.walls) {
    section(kit, "Between rooms");
    const units::Length wall = seen.wall;
    const std::string wall_tip = fmt::format(
        "A wall {} thick between this room and the others (the job's wall setting): it starts "
        "past their walls",
        plan::walls_::gap_len(wall));
    const std::array segs{
        walls_card_seg("Wall between", wall_tip),
        walls_card_seg(
            "Open floor, no wall",
            "No wall between: it starts on their wall lines, open to them, as one floor")};
    const controls::SegStyle style{&look.type_ramp.body, look.stroke_control, p.field_border};
    // As wide as its words, unless that passes the card's edge (a scroll bar takes its width).
    const controls::KitFont words_font = controls::font_of(kit, look.type_ramp.body);
    std::vector<float> words;
    for (const controls::Seg& seg : segs)
      words.push_back(kit.zoom.pt(controls::text_w(words_font, seg.label)));
    float natural = 0.0f;
    for (const float w : controls::segment_widths(words, std::nullopt, style.edge_width))
      natural += w;
    const float room = kit.zoom.pt(ImGui::GetContentRegionAvail().x);
    const std::optional<float> across = natural > room ? std::optional<float>(room) : std::nullopt;
    if (const auto picked = controls::segmented_in(kit, segs, draw.open_floor ? 1u : 0u, across,
                                                   look.control_h, style))
      act = walls::CardAct{.kind = Kind::OpenFloor, .open = *picked == 1};
  }

  walls_card_gap(kit);
  if (walls_card_button("Angled\u2026", draw.walls && !draw.corner,
                        "Draw an angled wall by how far across and how far down (A)",
                        "Set the start corner first."))
    act = walls::CardAct{.kind = Kind::Angled};
  walls_card_beside("Take back the last wall");
  if (walls_card_button("Take back the last wall", wall_count >= 1,
                        "Take the last wall back (Backspace)", "No wall to take back yet."))
    act = walls::CardAct{.kind = Kind::TakeBack};
  if (draw.walls && !draw.closing_one_more) {
    walls_card_beside("Close the room");
    if (walls_card_button("Close the room", wall_count >= 2, "Close the room back to its start (C)",
                          "Draw two walls or more first: then C closes the room."))
      act = walls::CardAct{.kind = Kind::Close};
  }

  if (draw.walls && draw.closing_one_more) {
    walls_card_gap(kit);
    const geom::Point start = draw.walls->corners.front(), last = draw.walls->corners.back();
    const units::Length across{geom::exact::sat_sub(start.x, last.x)};
    const units::Length down{geom::exact::sat_sub(last.y, start.y)};
    card(kit, CardFrame{p.panel, static_cast<float>(p.stroke_rule), p.border}, [&] {
      card_words(kit, look.type_ramp.body, p.ink,
                 fmt::format("The last corner isn't on the start: {}.",
                             plan::walls_::short_words(across, down)));
      card_words(kit, look.type_ramp.body, p.ink, "It never stretches a wall to make it fit.");
      if (ui::button("Fix a wall"))
        act = walls::CardAct{.kind = Kind::Fix, .index = wall_count - 1};
      hover::tip_key("Pick a wall and type its length again", "F");
      walls_card_beside("Close with one more wall");
      if (ui::button("Close with one more wall")) act = walls::CardAct{.kind = Kind::Close};
      hover::tip_key("Add a wall from the last corner straight back to the start", "C");
    });
  }

  if (draw.walls) {
    section(kit, "Walls");
    const std::vector<plan::walls_::Run> runs = draw.walls->runs();
    for (std::size_t i = 0; i < runs.size(); ++i)
      if (walls::wall_row(kit, i, runs[i], draw.fixing == i, true).clicked)
        act = walls::CardAct{.kind = Kind::Fix, .index = i};
    if (!draw.fixing) {
      if (aim && aim->run)
        walls::wall_row(kit, runs.size(), *aim->run, true, false);
      else
        walls::next_row(kit, runs.size());
    }
    section(kit, "To close");
    controls::words(kit, look.type_ramp.body, p.ink, walls::closing_words(draw.walls->closing()));
    controls::words(kit, look.type_ramp.small, p.muted,
                    "If the walls don't meet the start, it says by how much. It never stretches "
                    "a wall.");
  }

  section(kit, "Snap to");
  {
    constexpr std::string_view step_tip = "Clicked corners land on this step";
    const std::array segs{walls_card_seg("1\"", step_tip), walls_card_seg("6\"", step_tip),
                          walls_card_seg("1'", step_tip)};
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < walls_card_steps.size(); ++i)
      if (seen.snap == walls_card_steps[i]) current = i;
    const controls::SegStyle style{&look.type_ramp.body, look.stroke_control, p.field_border};
    if (const auto picked =
            controls::segmented_in(kit, segs, current, std::nullopt, look.control_h, style))
      act = walls::CardAct{.kind = Kind::Snap, .step = walls_card_steps[*picked]};
  }

  walls_card_gap(kit);
  for (const std::string_view line :
       {"A click puts a corner in. Shift keeps the wall square.",
        "A typed length beats the pointer: it goes the way you point.",
        "Click the start, or C, to close. Esc: one step back."})
    controls::words(kit, look.type_ramp.small, p.muted, line);

  return act;
}

}  // namespace grimsell
