// The plan legend: its rows made from the job, laid out over the plan pane, drawn and handled
// once a frame after the canvas.
#include "grimsell/shared/legend.hpp"

#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/shared/product_swatch.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/window/viewer.hpp"
#include "job/layout_record.hpp"
#include "job/product.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>
#include <numbers>

#include <fmt/core.h>

namespace grimsell {

namespace {

// Shows which product is on which rooms, and lets the pointer light or pick those rooms.
// legend_rows() makes one row per product from the job, legend_laid() measures them and has
// plan_legend::lay_out() place them in the pane, and legend_ui() draws that result and takes the
// clicks. Layout is worked in points and drawing in pixels, with legend_points() and
// legend_pixels() converting between them. A tight legend shrinks to a head that opens and closes
// the rows through legend_open. This constant is the bit of the viewer's layers that is set while
// the rooms are hidden.
constexpr std::uint16_t legend_rooms_hidden = 1u << 0;

// Turns a corner and size in pixels into four edges in points. At two pixels to the point, a left
// of 100 and a width of 50 become edges at 50 and 75.
plan_legend::Box legend_points(const ui::Rect& r, ui::Zoom zoom) {
  return {zoom.pt(r.min.x), zoom.pt(r.min.y), zoom.pt(r.min.x + r.size.x),
          zoom.pt(r.min.y + r.size.y)};
}

ui::Rect legend_pixels(const plan_legend::Box& b, ui::Zoom zoom) {
  return {{zoom.px(b.left), zoom.px(b.top)},
          {zoom.px(b.right - b.left), zoom.px(b.bottom - b.top)}};
}

float legend_width(const ui::Fonts& fonts, const app::theme::LayoutJob& job, ui::Zoom zoom) {
  return zoom.pt(ui::measure(fonts, job, zoom).x);
}

// The rows box's and the head's frame: a filled box with its border inside its edge.
void legend_frame(ImDrawList& list, const ui::Rect& r, float radius, app::theme::Rgba fill,
                  app::theme::Rgba edge, float width) {
  // ImGui centres a stroke on its path, so the border is drawn half its width inside the fill and
  // its radius shrinks by as much: a width of 2 and a radius of 8 give an inset of 1 and a radius
  // of 7. The radius stops at zero.
  const ImVec2 a(r.min.x, r.min.y), b(r.min.x + r.size.x, r.min.y + r.size.y);
  list.AddRectFilled(a, b, ui::colour_u32(fill), radius);
  if (width > 0.0f) {
    const float h = width / 2.0f;
    list.AddRect(ImVec2(a.x + h, a.y + h), ImVec2(b.x - h, b.y - h), ui::colour_u32(edge),
                 std::max(radius - h, 0.0f), 0, width);
  }
}

}  // namespace

// Gives no rows, and so no legend, in the quote and order views, with fewer than two products, or
// while no group has a room. Otherwise row i is product i, an order the counts, room ids and
// colours all rely on.
std::vector<plan_legend::Row> Viewer::legend_rows(const app::theme::Palette& palette) const {
  if (!editor || quote_view() || order_view()) return {};
  const auto& layout = editor->job.layout;
  if (!layout || layout->products.size() < 2) return {};
  const plan::Plan& plan = editor->plan;
  if (std::none_of(plan.groups.begin(), plan.groups.end(),
                   [](const plan::Group& g) { return !g.rooms.empty(); }))
    return {};
  const std::vector<job::Product>& products = layout->products;
  const auto counts = floor::on_counts(*editor);
  // Index of the first boxed product. With none it equals products.size(), which no row matches,
  // so no row takes the hard fill below.
  const auto first_hard = std::find_if(products.begin(), products.end(),
                                       [](const job::Product& p) { return p.is_boxed(); }) -
                          products.begin();
  std::vector<plan_legend::Row> rows;
  for (std::size_t i = 0; i < products.size(); ++i) {
    plan_legend::Row row;
    row.name = product::chip_name_in(products, i);
    // A product past the end of the counts reads as zero for both numbers.
    const auto [r, f] = i < counts.size() ? counts[i] : std::pair<std::size_t, std::size_t>{};
    row.words = floor::on_words(r, f);
    row.rooms = floor::keys_on(*editor, i);
    // Only the first boxed product is shown in the palette's hard room fill; later boxed ones take
    // the fill of their own index, as the others do.
    row.colour =
        shared::swatch_colour(palette, i,
                              products[i].is_boxed() && static_cast<std::ptrdiff_t>(i) == first_hard
                                  ? palette.room_fill_hard
                                  : app::theme::Palette::product_fill(palette, i));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<plan_legend::Legend> Viewer::legend_laid(const ui::Rect& pane,
                                                       const app::theme::Palette& palette,
                                                       ui::Zoom zoom) const {
  // Without baked fonts no text can be measured, so nothing is laid out.
  if (installed == nullptr || installed->fonts.baked.empty()) return std::nullopt;
  std::vector<plan_legend::Row> rows = legend_rows(palette);
  if (rows.empty()) return std::nullopt;
  const ui::Fonts& fonts = installed->fonts;
  const app::theme::Type& type = look.type_ramp;
  // Width in points of the widest row, name and words together. The fonts must match those
  // legend_ui() paints with, or the names would be cut at the wrong place.
  float natural = 0.0f;
  for (const plan_legend::Row& row : rows)
    natural = std::max(
        natural, legend_width(fonts, app::theme::Font::numbers(type.body, row.name, {}), zoom) +
                     plan_legend::name_in + plan_legend::words_gap +
                     legend_width(fonts, app::theme::Font::job(type.small, row.words, {}), zoom));
  const std::string head = fmt::format("{} products", rows.size());
  // The extra 40 points leave room for the head's left inset of 10 and the chevron, centred 14
  // from the right edge.
  const float head_w =
      legend_width(fonts, app::theme::Font::job(type.body, head, {}), zoom) + 40.0f;
  // The tool row's box is passed on only when there is one, so the layout can take account of it.
  std::optional<plan_legend::Box> tools;
  if (tool_row) tools = legend_points(*tool_row, zoom);
  return plan_legend::lay_out(std::move(rows), natural, head_w, look.control_h_sm,
                              legend_points(pane, zoom), tools);
}

void Viewer::legend_ui(const std::optional<plan_legend::Legend>& laid,
                       const app::theme::Palette& palette, ui::Zoom zoom) {
  if (!laid || installed == nullptr) return;
  const plan_legend::Legend& lg = *laid;
  const ui::Fonts& fonts = installed->fonts;
  const app::theme::Type& type = look.type_ramp;
  const float radius = zoom.px(ui::corner(look.radius_md));
  const float rule = zoom.px(static_cast<float>(palette.stroke_rule));
  const std::string head_words = fmt::format("{} products", lg.rows.size());
  // Read once, before any click is handled, so a click on the head changes what is drawn from the
  // next frame.
  const bool rows_shown = !lg.tight || legend_open;

  // The child window clips its drawing and its buttons to this area, so a tight legend that is
  // open needs the box round both the head and the rows.
  plan_legend::Box area = lg.tight ? lg.head : lg.rows_box;
  if (lg.tight && legend_open)
    area = {std::min(lg.head.left, lg.rows_box.left), std::min(lg.head.top, lg.rows_box.top),
            std::max(lg.head.right, lg.rows_box.right),
            std::max(lg.head.bottom, lg.rows_box.bottom)};
  const ui::Rect box = legend_pixels(area, zoom);
  legend_box = box;

  // An area of its own over the canvas, so that the pointer over it is the legend's, not the
  // plan's.
  ImGui::SetCursorScreenPos(ImVec2(box.min.x, box.min.y));
  // Kept before the padding is set to zero for the child, because the row's tip is a window of its
  // own and puts the usual padding back.
  const ImVec2 tip_padding = ImGui::GetStyle().WindowPadding;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
  ImGui::BeginChild("plan legend", ImVec2(box.size.x, box.size.y), false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                        ImGuiWindowFlags_NoBackground);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const auto paint = [&](const app::theme::LayoutJob& job, float x, float mid) {
    const ImVec2 size = ui::measure(fonts, job, zoom);
    ui::paint(list, fonts, ImVec2(x, mid - size.y / 2.0f), job, zoom);
    return size;
  };

  bool head_clicked = false;
  if (lg.tight) {
    const ui::Rect h = legend_pixels(lg.head, zoom);
    ImGui::SetCursorScreenPos(ImVec2(h.min.x, h.min.y));
    head_clicked = ImGui::InvisibleButton("plan legend head", ImVec2(h.size.x, h.size.y));
    // Reads the item just added, so it must directly follow the button.
    const ui::Response r = ui::last_item();
    ui::note(ui::Role::Button, head_words, legend_open);
    r.tip(legend_open ? "Hide the products' list"
                      : "Show the products on this job, and how many rooms each is on");
    if (r.hovered) ui::set_cursor(ui::Cursor::PointingHand);
    legend_frame(list, h, radius, palette.panel, r.hovered ? palette.ink : palette.border,
                 r.hovered ? zoom.px(static_cast<float>(palette.stroke_control)) : rule);
    const float mid = h.min.y + h.size.y / 2.0f;
    paint(app::theme::Font::job(type.body, head_words, palette.ink), h.min.x + zoom.px(10.0f), mid);
    controls::chevron(list, ui::colour_u32(r.hovered ? palette.ink : palette.muted),
                      ImVec2(h.min.x + h.size.x - zoom.px(14.0f), mid), zoom.px(10.0f),
                      (legend_open ? 0.5f : -0.5f) * std::numbers::pi_v<float>, zoom);
  }

  std::optional<std::size_t> picked;
  if (rows_shown) {
    const ui::Rect rb = legend_pixels(lg.rows_box, zoom);
    legend_frame(list, rb, radius, palette.panel, palette.border, rule);
    const float row_h = zoom.px(lg.row_h);
    const float right = rb.min.x + rb.size.x;
    for (std::size_t i = 0; i < lg.rows.size(); ++i) {
      const plan_legend::Row& row = lg.rows[i];
      // Rows start 6 points under the box's top and are placed by index: with rows of 24 at a zoom
      // of 1, the third starts 54 below it.
      const ImVec2 a(rb.min.x + rule, rb.min.y + zoom.px(6.0f) + static_cast<float>(i) * row_h);
      const ImVec2 b(right - rule, a.y + row_h);
      ImGui::SetCursorScreenPos(a);
      ImGui::PushID("plan legend");
      // Every row's button is called "row", so the index is what keeps their ids apart.
      ImGui::PushID(static_cast<int>(i));
      // ImGui asserts on a button of zero width, hence the floor of one pixel.
      if (ImGui::InvisibleButton("row", ImVec2(std::max(b.x - a.x, 1.0f), row_h))) picked = i;
      const ui::Response r = ui::last_item();
      ImGui::PopID();
      ImGui::PopID();
      ui::note(ui::Role::Button, fmt::format("{}, {}", row.name, row.words));
      const float mid = a.y + row_h / 2.0f;
      if (r.hovered) {
        ui::set_cursor(ui::Cursor::PointingHand);
        list.AddRectFilled(a, b, ui::colour_u32(palette.subtle), radius);
        // Hovering lights the row's rooms, unless they are hidden. An id that is no longer found
        // in the plan is passed over.
        if (editor && !(layers & legend_rooms_hidden))
          for (const std::string& id : row.rooms)
            if (const auto at = plan::pick::room_of(editor->plan, id)) flash.push_back(*at);
        // The row's tip, above the rows once the pointer has rested on the row.
        if (hover::rested(r.id, r.rect)) {
          const std::string tip = hover::glued(fmt::format(
              "{}: {}. Point to light them on the plan; click to pick them", row.name, row.words));
          // The pivot of (1, 1) pins the tip's bottom right corner 4 points above the rows, so it
          // grows up and to the left. With NoInputs it can't take the pointer from the row under
          // it.
          ImGui::SetNextWindowPos(ImVec2(right, rb.min.y - zoom.px(4.0f)), ImGuiCond_Always,
                                  ImVec2(1.0f, 1.0f));
          ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, tip_padding);
          ImGui::Begin("plan legend tip", nullptr,
                       ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                           ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                           ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
          ImGui::PushTextWrapPos(hover::tip_width());
          ui::text(tip, false);
          ImGui::PopTextWrapPos();
          ImGui::End();
          ImGui::PopStyleVar();
        }
      }
      shared::paint_swatch_dot(list, palette, ImVec2(rb.min.x + zoom.px(17.0f), mid), row.colour,
                               zoom.factor);
      const app::theme::LayoutJob words =
          app::theme::Font::job(type.small, row.words, palette.muted);
      const float words_w = ui::measure(fonts, words, zoom).x;
      const float words_x = right - zoom.px(10.0f) - words_w;
      paint(words, words_x, mid);
      const float name_x = rb.min.x + zoom.px(32.0f);
      // The words keep their full width at the right and the name is cut to what is left, less a
      // gap of 12. At a zoom of 1, with the right edge at 200 and words 50 wide, the words start
      // at 140 and the name at 32, leaving 96. The floor of 20 holds when the words fill the row.
      const float room = std::max(zoom.pt(words_x - name_x) - 12.0f, 20.0f);
      const auto wide = [&](std::string_view text) {
        return legend_width(fonts, app::theme::Font::numbers(type.body, text, {}), zoom);
      };
      paint(
          app::theme::Font::numbers(type.body, plan_legend::cut(row.name, room, wide), palette.ink),
          name_x, mid);
    }
  }
  ImGui::EndChild();
  // Takes off the two style values pushed before the child; the tip has already popped its own.
  ImGui::PopStyleVar(2);

  if (head_clicked) legend_open = !legend_open;
  if (picked) {
    // Hidden rooms aren't picked: the click only leaves a message, and the present picks stay.
    if (layers & legend_rooms_hidden) {
      message = "The rooms are hidden: tick Rooms in Contents first.";
    } else {
      // Earlier picks are dropped first, so the click replaces them with the product's rooms. A
      // product on no rooms leaves nothing picked.
      drop_picks();
      selection.set(lg.rows[*picked].rooms);
    }
  }
}

}  // namespace grimsell
