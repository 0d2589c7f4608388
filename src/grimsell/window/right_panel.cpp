// The right panel: what the Properties column shows under its head each frame. While walls are
// drawn by typed lengths, the By-wall card alone; with something picked, its details with the
// customer at the foot; otherwise the job view: customer, carpet, products and the notes for
// the installer. The foot takes the height it measured last frame: a change of it shows one
// frame late, and that frame is asked for at once.
#include "grimsell/panels/installer_notes.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/panels/product_section.hpp"
#include "grimsell/panels/right_panel_parts.hpp"
#include "grimsell/shared/job_panel_kit.hpp"
#include "grimsell/shared/properties_parts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/scroll.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/views/layout_words.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace {

// The gap under each item of the column and the back button's height, in points; twice their
// sum is what the picked details keep for themselves above the foot.
constexpr float right_panel_spacing = 6.0f;
constexpr float right_panel_back_h = 32.0f;
constexpr float right_panel_kept = 2.0f * (right_panel_spacing + right_panel_back_h);

// A scroll area at the cursor with no fill of its own, its controls reached by the panel's arrows
// as the panel's own; end it with EndChild. The recorder knows it as a panel by its id, which is
// one of ours. A control holding the keyboard is ringed outside its edge: with `ring_room` the
// area reaches that far past its room on each side and keeps it as its margin, so that its edge
// doesn't cut the ring of a field as wide as the panel (the picked details' typed rows).
void right_panel_area(const controls::Kit& kit, const char* id, ImVec2 size,
                      ImGuiWindowFlags flags = 0, bool ring_room = false) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 shown{std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
  if (ui::recorder != nullptr)
    ui::recorder->push_back({id, {{at.x, at.y}, {shown.x, shown.y}}, ui::Role::Panel});
  const float reach =
      ring_room
          ? kit.zoom.px(static_cast<float>(kit.palette.focus_gap + kit.palette.focus_ring) + 2.0f)
          : 0.0f;
  ImGui::SetCursorScreenPos({at.x - reach, at.y});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {reach, 0.0f});
  ImGui::BeginChild(id, {shown.x + 2.0f * reach, shown.y}, false,
                    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NavFlattened |
                        ImGuiWindowFlags_AlwaysUseWindowPadding | flags);
  ImGui::PopStyleVar();
}

// What the picked details show, as a key: the picks and the picked rooms.
std::string right_panel_shows(const Viewer& v) {
  std::string key;
  const auto add = [&key](std::string_view what, std::string_view room, std::uint64_t index) {
    key += fmt::format("{} {} {}\n", what, room, index);
  };
  if (v.door_pick) add("door", v.door_pick->room, static_cast<std::uint64_t>(v.door_pick->index));
  if (v.window_pick) add("window", v.window_pick->room, v.window_pick->index);
  if (v.furniture_pick) add("furniture", v.furniture_pick->room, v.furniture_pick->index);
  if (v.leftover_pick) add("leftover", v.leftover_pick->room, v.leftover_pick->number);
  if (v.flight_pick) add("flight", *v.flight_pick, 0);
  if (v.cut_pick) add("cut", "", v.cut_pick->index);
  for (const std::string& id : v.selection.ids()) add("room", id, 0);
  return key;
}

// The notes block's asks, carried out at once on the window.
class RightPanelNotes final : public panels::NotesAsks {
public:
  explicit RightPanelNotes(Viewer& v) : v_(v) {}
  void commit_notes() override { v_.commit_notes(); }
  void drop_held() override {
    v_.editing.reset();
    v_.drag.reset();
    v_.press.reset();
  }

private:
  Viewer& v_;
};

}  // namespace

void Viewer::right_panel(const app::theme::Palette& palette) {
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  const ui::Zoom z = kit.zoom;
  const float spacing_x = ImGui::GetStyle().ItemSpacing.x;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {spacing_x, z.px(right_panel_spacing)});
  const auto done = [] { ImGui::PopStyleVar(); };

  // The notes field lives in the job view: when the view gives way, the field has lost the
  // keyboard without seeing it go, and what was typed goes in now.
  const bool job_view = !(walls && editor) && !(something_picked() && editor);
  if (!job_view && notes_ui.typed) commit_notes();

  if (walls && editor) {
    right_panel_area(kit, "draw walls", ImGui::GetContentRegionAvail());
    walls_panel(kit);
    ImGui::EndChild();
    done();
    return;
  }

  const bool picked = something_picked();
  if (picked) {
    // The way back also drops a picked leftover wall: left picked, it would keep the details.
    if (controls::back_button(kit, "Job", right_panel_back_h, palette.accent)
            .tip_key("Go back to the job's carpet, customer and notes", "Esc")
            .clicked)
      unpick();
    shared::rule(kit);
  }

  // A name typed for the room that is still the one thing picked is written again by its field
  // this frame; one typed for a room no longer picked alone goes in now.
  if (rename_pending) {
    const std::vector<std::string>& ids = selection.ids();
    if (ids.size() == 1 && ids.front() == rename_pending->first)
      rename_pending.reset();
    else
      commit_rename();
  }

  if (!(picked && editor)) {
    // The bar's room is kept while the view fits, its bar unseen, so that a form being filled in
    // never widens and rewraps under the pointer as its lines come and go.
    const bool fits = ui::memory().get_or("job view fits", true);
    if (fits)
      for (const ImGuiCol part : {ImGuiCol_ScrollbarBg, ImGuiCol_ScrollbarGrab,
                                  ImGuiCol_ScrollbarGrabHovered, ImGuiCol_ScrollbarGrabActive})
        ImGui::PushStyleColor(part, ImVec4{0.0f, 0.0f, 0.0f, 0.0f});
    right_panel_area(kit, "job view", ImGui::GetContentRegionAvail(),
                     ImGuiWindowFlags_AlwaysVerticalScrollbar);
    if (fits) ImGui::PopStyleColor(4);
    job_panel(palette);
    const bool fit =
        ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y <= ImGui::GetWindowHeight();
    if (fit != fits) {
      ui::memory().set("job view fits", fit);
      pane_repaint = true;
    }
    ImGui::EndChild();
    done();
    return;
  }

  const float room = z.pt(ImGui::GetContentRegionAvail().y);
  const float kept = ui::memory().get_or("customer foot", 0.0f);
  const float most = std::max(0.0f, room - right_panel_kept);
  // Before the foot is measured it has no height; the frame that measures it is followed at once.
  const float foot = std::min(kept, most);
  // The toolkit skips the items of a scroll area wholly out of sight, which would leave the foot
  // unmeasured: a foot with no height still keeps its rule and a pixel of its area in sight.
  const float held = std::max(foot, shared::rule_height(kit) + z.pt(1.0f));
  // A card opened for another thing, from a list on the last one or from the plan, starts at its
  // top: at the last card's scroll its title and first rows would be out of sight.
  ui::top_when_new("picked details", right_panel_shows(*this));
  right_panel_area(kit, "picked details",
                   {ImGui::GetContentRegionAvail().x,
                    z.px(std::max(room - held - 2.0f * right_panel_spacing, 1.0f))},
                   0, true);
  if (seams_view())
    seams_inspector(palette);
  else
    inspector(palette);
  ImGui::EndChild();

  const float rule_top = ImGui::GetCursorPosY();
  shared::rule(kit);
  const float rule_h = z.pt(ImGui::GetCursorPosY() - rule_top);
  const float rest = z.pt(ImGui::GetContentRegionAvail().y);
  // What is left under the rule, and nothing while the foot has no height (at least a pixel: the
  // toolkit reads a zero height as "fill the window").
  const float area = foot > 0.0f ? std::min(rest, std::max(32.0f, most - rule_h)) : 0.0f;
  right_panel_area(kit, "customer foot",
                   {ImGui::GetContentRegionAvail().x, std::max(z.px(area), 1.0f)});
  customer_foot(palette);
  const float ran = z.pt(std::max(ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y, 0.0f));
  ImGui::EndChild();
  const float took = rule_h + ran;
  if (std::fabs(took - kept) > 0.5f) {
    ui::memory().set("customer foot", took);
    // This frame was laid out with the old height ("the customer row's height changed"): the
    // next one follows at once.
    pane_repaint = true;
  }
  // The toolkit weighs a scroll bar by the area's size the frame before: a frame after the area
  // changed size takes away a bar its old size needed.
  const float drawn = ui::memory().get_or("customer foot area", -1.0f);
  if (std::fabs(area - drawn) > 0.5f) {
    ui::memory().set("customer foot area", area);
    pane_repaint = true;
  }
  done();
}

void Viewer::job_panel(const app::theme::Palette& palette) {
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  const ui::Zoom z = kit.zoom;
  if (!editor) {
    if (something_picked()) {
      if (seams_view())
        seams_inspector(palette);
      else
        inspector(palette);
      return;
    }
    section(kit, "Needs a look");
    warn_card(kit, [&] {
      const std::size_t n = problems.size();
      controls::words(
          kit, look.type_ramp.strong, palette.warn_ink,
          n == 1 ? std::string("1 problem stops the plan: the measured numbers don't add up here.")
                 : fmt::format("{} problems stop the plan: the measured numbers don't add up here.",
                               n));
      for (const std::string& problem : problems)
        controls::words(kit, look.type_ramp.body, palette.warn_text, problem);
    });
    return;
  }
  if (editor->open_merge) inspector(palette);

  customer_section(palette);
  shared::rule(kit);
  refresh_layout();
  // With the carpet on, the carpet's numbers show in the Seams view only, once it is laid; while
  // the next layout is worked out the last one stays, muted.
  const bool laid_out = layout && !layout->groups.empty();
  if (!has_carpet() || (seams_view() && !cuts_view() && laid_out)) {
    carpet_section(palette, true);
    shared::rule(kit);
  }

  // ---- Products ----
  const std::optional<job::Layout>& record = editor->job.layout;
  const job::Product carpet = product::product_of(record);
  const job::settings::Values values = editor->values();
  units::Length roll = values.roll;
  if (record && record->roll)
    if (const std::optional<units::Length> read = job::roll_width(*record->roll)) roll = *read;
  const std::vector<job::Product> listed =
      record && !record->products.empty() ? record->products : std::vector<job::Product>{carpet};
  const bool none = record && record->products.empty() && record->no_default.value_or(false);

  if (product_open) {
    const bool finished = shared::titled(kit, "Product", "Done", "Done with the product");
    product_box(palette);
    refresh_layout();
    // The edited product's own roll where each carpet has its own, else the job's one layout; a
    // layout still being made anew stays on show meanwhile, as its numbers do.
    const layout::Layout* rolls = strip::roll_of_product(rolls_shown, product_form.index);
    if (rolls == nullptr) rolls = layout.get();
    if (rolls != nullptr)
      controls::words(kit, look.type_ramp.small, palette.muted, seams::roll_words(*rolls));
    if (finished) {
      commit_product();
      product_open = false;
    }
  } else {
    controls::words(kit, look.type_ramp.strong, palette.ink, "Product");
    ImGui::Dummy({1.0f, z.px(look.space_1)});
    const std::vector<std::size_t> shown = panels::product_rows_shown(listed, has_carpet(), none);
    const product::FloorCounts counts = product::change_counts(*editor);
    std::optional<std::size_t> change, edit;
    for (std::size_t k = 0; k < shown.size(); ++k) {
      const std::size_t i = shown[k];
      ImGui::Dummy({1.0f, z.px(look.space_1)});
      const ui::IdScope scope(ui::Id{"product row", i});
      const product::RowAsk ask =
          product::product_section(kit, listed[i], i, counts, roll, values, record);
      if (ask.change && !change) change = i;
      if (ask.edit && !edit) edit = i;
      if (k + 1 < shown.size()) {
        // Half the rule's width below the row, and the cursor past the rule.
        const float rule = z.px(static_cast<float>(palette.stroke_rule));
        const ImVec2 at = ImGui::GetCursorScreenPos();
        ImGui::SetCursorScreenPos({at.x, at.y - ImGui::GetStyle().ItemSpacing.y + rule / 2.0f});
        shared::rule(kit);
      }
    }
    if (none)
      controls::words(kit, look.type_ramp.body, palette.muted, "Add one on the Products tab.");
    if (change) {
      // The picker opens afresh (the form committed, no search, no waiting floors) to replace
      // this row's product.
      const bool hard = record && *change < record->products.size()
                            ? record->products[*change].is_boxed()
                            : carpet.is_boxed();
      open_picker(hard ? job::ProductKind::boxed : job::ProductKind::roll);
      picker_replace = *change;
    } else if (edit) {
      // The editor opens on this row's product, its last refusals and marks dropped.
      commit_product();
      product_form.index = *edit;
      product_form.drop();
      product_open = true;
    }
  }
  shared::rule(kit);
  RightPanelNotes asks(*this);
  const panel::Notes no_notes;
  panels::notes_block(kit, editor ? editor->job.notes : no_notes, properties_slack, notes_ui, asks);
}

}  // namespace grimsell
