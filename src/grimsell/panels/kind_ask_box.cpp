// The product-kind question's box (kind_ask_box.hpp).
#include "grimsell/panels/kind_ask_box.hpp"

#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <cstdint>
#include <span>
#include <utility>

#include <fmt/core.h>

namespace grimsell {

namespace {

constexpr const char* kind_ask_id = "product kind";

}  // namespace

std::optional<product::KindAsk> product::kind_ask_box(const controls::Kit& kit,
                                                      const plan::Editor* editor,
                                                      std::optional<KindAsk>& asking) {
  if (!asking) return std::nullopt;
  const product::KindAsk ask = *asking;
  // A question no longer asks anything once the job can't be edited, the product is gone or it
  // already has the kind (an undo under the box); the toolkit takes its box down next frame.
  const std::optional<job::Layout>* layout = editor ? &editor->job.layout : nullptr;
  const bool listed = layout && *layout && !(*layout)->products.empty();
  const bool gone = listed && ask.index >= (*layout)->products.size();
  if (!editor || gone) {
    asking.reset();
    return std::nullopt;
  }
  const job::Product product =
      listed ? (*layout)->products[ask.index] : product::product_of(*layout);
  if (product.is_boxed() == ask.hard) {
    asking.reset();
    return std::nullopt;
  }

  const std::string chip = listed ? product::chip_name_in((*layout)->products, ask.index)
                                  : product::chip_name_in(std::span(&product, 1), 0);
  const floor::Counts counts = floor::all_on_counts(*editor);
  const auto [rooms, flights] = product::counts_at(counts, ask.index);
  const std::size_t off = floor::off_on(*editor, ask.index);

  // Taken before the box, so that neither the box's buttons nor anything under it act on them.
  // A user who keeps Enter down after the typing that asked must not answer the box with it.
  const bool enter =
      ui::take_fresh_enter() && static_cast<std::uint64_t>(ImGui::GetFrameCount()) > ask.frame;
  ui::take_key(ImGuiKey_Space);

  const ui::Zoom zoom = kit.zoom;
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  ImGui::PushStyleColor(ImGuiCol_PopupBg, ui::colour(palette.panel));
  ImGui::PushStyleColor(ImGuiCol_Border, ui::colour(palette.border));
  ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize,
                      zoom.px(static_cast<float>(palette.stroke_rule)));
  ImGui::PushStyleVar(ImGuiStyleVar_PopupRounding, zoom.px(ui::corner(look.radius_md)));
  const bool shown =
      ui::begin_box(kind_ask_id, {ui::box_width(zoom, 300, 420), ui::frame_margin(palette)}, zoom);
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(2);
  if (!shown) return std::nullopt;

  const std::string heading = ask.hard ? fmt::format("Make {} a hard surface?", chip)
                                       : fmt::format("Make {} carpet?", chip);
  controls::words(kit, look.type_ramp.title, palette.ink, heading);
  ImGui::Dummy(ImVec2(0, zoom.px(ui::gap(look.space_2))));
  controls::words(kit, look.type_ramp.body, palette.ink,
                  product::kind_body(rooms, flights, off, ask.hard));
  ImGui::Dummy(ImVec2(0, zoom.px(ui::gap(look.space_4))));

  const char* keep_label = ask.hard ? "Keep it carpet" : "Keep it a hard surface";
  const char* make_label = ask.hard ? "Make it a hard surface" : "Make it carpet";
  // Tab rings the buttons; Enter was taken before the box and changes nothing, wherever the ring
  // is: the kind changes only by a click on its button.
  const char* const buttons[] = {keep_label, make_label};
  ui::box_row_keys(buttons);
  const bool keep = controls::primary(keep_label, true, palette);
  hover::tip_key("Change nothing", "Enter or Esc");
  ui::next_in_row(make_label);
  const bool make = ui::button(make_label);
  hover::tip(ask.hard ? "Make it a hard floor sold by the carton (LVP, laminate, wood, tile)"
                      : "Make it carpet: cut from a roll, with seams");
  const bool dismissed = !keep && !make && !enter && ui::box_dismissed();
  ui::end_box(keep || make || enter || dismissed);
  if (!(keep || make || enter || dismissed)) return std::nullopt;

  asking.reset();
  if (!make) return std::nullopt;
  return ask;
}

}  // namespace grimsell
