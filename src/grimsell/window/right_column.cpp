// The Properties column at the right of the plan: its head naming what is picked, the job summary
// at its foot (folding to one line), the body between them, and the cuts dock under the plan on
// the Cuts view. The summary and the customer row take the height they measured last frame, so a
// change of it shows one frame late and asks for that frame at once.
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/shared/properties_parts.hpp"
#include "grimsell/window/panel_frames.hpp"
#include "grimsell/window/viewer.hpp"

#include "app/words.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/views/needs_look_card.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "units/text.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace {

ui::Zoom right_column_zoom(const ui::Installed* installed) {
  return installed ? installed->zoom : ui::Zoom{};
}

// A scroll area of the given id and size (pixels) at the cursor, its inner margins `margin`
// (pixels) left and right and `top` above, with no fill of its own, its controls reached by the
// panel's arrows as the panel's own. End it with EndChild.
// `bar`: it may show a scroll bar; one that holds a measured height shows it only while limited,
// since the bar's width would change the wrapping and so the height measured.
void right_column_area(const char* id, ImVec2 size, float margin, float top, bool bar = true) {
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {margin, top});
  ImGui::BeginChild(id, {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}, false,
                    ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoBackground |
                        ImGuiWindowFlags_NavFlattened | (bar ? 0 : ImGuiWindowFlags_NoScrollbar));
  ImGui::PopStyleVar();
}

// How high what the area holds ran, in points: from its top to its last item's foot (the
// spacing after that item isn't part of it).
float right_column_ran(ui::Zoom z) {
  return z.pt(std::max(ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y, 0.0f));
}

void right_column_note_panel(const char* id, ImVec2 at, ImVec2 size) {
  if (ui::recorder != nullptr)
    ui::recorder->push_back({id, {{at.x, at.y}, {size.x, size.y}}, ui::Role::Panel});
}

// The room of the plan with that id, when there is one.
const plan::RoomShape* right_column_room(const plan::Plan& plan, std::string_view id) {
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (r.id == id) return &r;
  return nullptr;
}

const plan::RoomShape* right_column_room_at(const plan::Plan& plan, std::size_t group,
                                            std::size_t room) {
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size()) return nullptr;
  return &plan.groups[group].rooms[room];
}

}  // namespace

bool Viewer::something_picked() const {
  return door_pick || window_pick || furniture_pick || leftover_pick || flight_pick || cut_pick ||
         !selection.ids().empty();
}

std::string Viewer::picked_name() const {
  if (!editor) return "Job";
  const std::vector<plan::pick::RoomRef> rooms = selection.rooms(editor->plan);
  if (rooms.empty()) return "Job";
  if (rooms.size() == 1)
    if (const plan::RoomShape* r =
            right_column_room_at(editor->plan, rooms[0].first, rooms[0].second))
      return app::jobs::ui_title(r->name);
  std::size_t flights = 0;
  for (const plan::pick::RoomRef& at : rooms)
    if (const plan::RoomShape* r = right_column_room_at(editor->plan, at.first, at.second);
        r && r->flight)
      ++flights;
  return floor::picked_words(rooms.size() - flights, flights);
}

std::string Viewer::properties_title() const {
  if (walls) return "By wall";
  if (!editor) return "Job";
  const plan::Plan& plan = editor->plan;
  const auto title = [](const plan::RoomShape& r) { return app::jobs::ui_title(r.name); };
  if (door_pick)
    if (const auto at = door_pick->find(plan))
      if (const plan::RoomShape* r = right_column_room_at(plan, at->first.first, at->first.second))
        return fmt::format("{}, {}",
                           at->second < r->openings.size() &&
                                   r->openings[at->second].kind == job::DoorKind::doorwall
                               ? "Doorwall"
                               : "Door",
                           title(*r));
  if (window_pick)
    if (const plan::RoomShape* r = right_column_room(plan, window_pick->room))
      if (std::any_of(r->windows.begin(), r->windows.end(),
                      [&](const plan::windows::WindowShape& w) { return w.at.same(*window_pick); }))
        return fmt::format("Window, {}", title(*r));
  if (furniture_pick)
    if (const auto at = plan::furniture::furniture_at(plan.groups, *furniture_pick))
      if (const plan::RoomShape* r = right_column_room_at(plan, at->group, at->room);
          r && at->piece < r->furniture.size()) {
        const std::string_view name = units::text::trim(r->furniture[at->piece].piece.name);
        return fmt::format("{}, {}", name.empty() ? std::string("Furniture") : std::string(name),
                           title(*r));
      }
  if (leftover_pick)
    if (const auto now = plan::leftover::leftover_now(plan, *leftover_pick))
      if (const plan::RoomShape* r = right_column_room_at(plan, now->group, now->room_index))
        return fmt::format("Leftover wall, {}", title(*r));
  if (const std::optional<std::string> cut = cut_title()) return app::jobs::ui_title(*cut);
  if (flight_pick) {
    const plan::RoomShape* r = right_column_room(plan, *flight_pick);
    return app::jobs::ui_title(r ? std::string_view(r->name) : std::string_view(*flight_pick));
  }
  return picked_name();
}

chrome::SummaryLine Viewer::summary_line() const {
  chrome::SummaryLine line;
  if (!editor) return line;
  const bool carpet = has_carpet();
  if (layout && carpet && !layout->rooms.empty()) {
    line.main = carpet_sy();
  } else {
    line.main = editor->plan.area_total;
  }
  if (const std::size_t open = open_issues(); open > 0)
    line.issues = fmt::format("{} to look at", open);
  line.updating = carpet && !layout_current();
  return line;
}

void Viewer::right_column(const app::theme::Palette& palette, float limit) {
  const ui::Zoom z = right_column_zoom(installed);
  const controls::Kit kit{look, palette, z, installed};
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  properties_slack = std::max(0.0f, limit - z.pt(size.x));
  const float spacing_x = ImGui::GetStyle().ItemSpacing.x;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {spacing_x, 0.0f});

  if (chrome::panel_head(kit, fmt::format("Properties \u2013 {}", properties_title()),
                         chrome::head_properties))
    set_shut(true);
  const ImVec2 top = ImGui::GetCursorScreenPos();
  const std::size_t now = something_picked() ? 1 : 0;
  const bool forms = product_open || customer_open || notes_ui.open;
  const bool open = summary_open[now] && !forms;
  const std::string height_key = ui::Memory::key("job summary height", "inspector");
  const float kept = ui::memory().get_or(height_key, 220.0f);
  const float most = std::max(0.45f * z.pt(size.y), 120.0f);
  const float body_h = open ? std::min(kept, most) : 0.0f;
  const std::optional<chrome::SummaryLine> line =
      open ? std::nullopt : std::optional(summary_line());

  // The summary at the foot of the column.
  const float bottom = at.y + size.y;
  const ImVec2 summary_at{at.x, std::max(bottom - z.px(body_h + 32.0f), top.y)};
  const ImVec2 summary_size{size.x, bottom - summary_at.y};
  ImGui::SetCursorScreenPos(summary_at);
  ImGui::BeginChild("job summary", summary_size, false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                        ImGuiWindowFlags_NavFlattened);
  right_column_note_panel("job summary", summary_at, summary_size);
  ImGui::GetWindowDrawList()->AddRectFilled(
      summary_at, {summary_at.x + summary_size.x, summary_at.y + summary_size.y},
      ui::colour_u32(palette.panel));
  const bool head = chrome::summary_head(kit, open, line);
  float measured = kept;
  const float margin = std::round(look.space_3);
  if (open) {
    // Without its bar the area stays as narrow as with it: the words wrap alike either way, so a
    // height that crosses the limit settles in one frame.
    const bool bar = kept > most;
    right_column_area("job summary",
                      {size.x - (bar ? 0.0f : ImGui::GetStyle().ScrollbarSize), z.px(body_h)},
                      z.px(margin), z.px(10.0f), bar);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {spacing_x, z.px(6.0f)});
    summary_body(palette);
    measured = right_column_ran(z) + margin;
    ImGui::PopStyleVar();
    ImGui::EndChild();
  }
  ImGui::EndChild();

  if (head) {
    summary_open[now] = !open;
    // The summary takes the place of a form open in the column.
    if (!open && forms) {
      commit_notes();
      product_open = false;
      customer_open = false;
      notes_ui.open = false;
    }
  }
  if (open && std::fabs(measured - kept) > 0.5f) {
    ui::memory().set(height_key, measured);
    // This frame was laid out with the old height: the next one follows at once.
    pane_repaint = true;
  }

  // The rest above the summary: a rule along its foot, then the body inside its margin.
  const float rule = z.px(static_cast<float>(palette.stroke_rule));
  ImGui::GetWindowDrawList()->AddLine({at.x, summary_at.y - rule / 2.0f},
                                      {at.x + size.x, summary_at.y - rule / 2.0f},
                                      ui::colour_u32(palette.border), rule);
  ImGui::SetCursorScreenPos(top);
  right_column_area("properties body", {size.x, summary_at.y - top.y - rule}, z.px(margin),
                    z.px(margin));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {spacing_x, z.px(6.0f)});
  right_panel(palette);
  ImGui::PopStyleVar();
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

void Viewer::summary_body(const app::theme::Palette& palette) {
  const controls::Kit kit{look, palette, right_column_zoom(installed), installed};
  const ui::Zoom z = kit.zoom;
  if (!editor) {
    controls::words(kit, look.type_ramp.body, palette.warn_ink,
                    "No plan: the measured numbers don't add up.");
    return;
  }
  carpet_section(palette, false);
  ImGui::Dummy({1.0f, z.px(look.space_3)});
  const std::vector<app::progress::Issue> all = all_issues();
  std::vector<app::progress::Issue> open;
  std::vector<app::progress::Issue> looked;
  for (const app::progress::Issue& issue : all) (issue.looked ? looked : open).push_back(issue);
  jobpanel::LookDrawn drawn = jobpanel::needs_look(kit, open, looked, look_card, looked_unfolded);
  photo_lit = std::move(drawn.lit);

  const auto looked_as = [&](const app::progress::Issue& issue, bool on) {
    const std::optional<std::int64_t> count =
        issue.photo_count ? std::optional(static_cast<std::int64_t>(*issue.photo_count))
                          : std::nullopt;
    if (!editor->set_looked_as(issue.text, on, count)) return;
    message = on ? "Moved to Looked at." : "Open again.";
    undo_offer = on ? UndoOffer::Undo : UndoOffer::Nothing;
    toast.reset();
  };
  using Kind = jobpanel::LookRequest::Kind;
  const std::optional<jobpanel::LookRequest> asked = jobpanel::one_request(drawn.asks);
  if (!asked) return;
  if (asked->kind == Kind::Mark && asked->index < open.size()) {
    looked_as(open[asked->index], true);
  } else if (asked->kind == Kind::Again && asked->index < looked.size()) {
    looked_as(looked[asked->index], false);
  } else if (asked->kind == Kind::Show && asked->index < open.size()) {
    look_at(open[asked->index]);
  }
}

void Viewer::cuts_dock(const app::theme::Palette& palette) {
  const controls::Kit kit{look, palette, right_column_zoom(installed), installed};
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled(at, {at.x + size.x, at.y + size.y}, ui::colour_u32(palette.panel));
  const float rule = z.px(static_cast<float>(palette.stroke_rule));
  list.AddLine({at.x, at.y + rule / 2.0f}, {at.x + size.x, at.y + rule / 2.0f},
               ui::colour_u32(palette.border), rule);
  const bool updating = editor && !layout_current();
  const float spacing_x = ImGui::GetStyle().ItemSpacing.x;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {spacing_x, 0.0f});
  chrome::panel_head(kit, "Cuts off the roll", chrome::head_plain);
  ImGui::PopStyleVar();
  right_column_area("cuts dock", {size.x, ImGui::GetContentRegionAvail().y}, z.px(12.0f),
                    z.px(6.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {spacing_x, z.px(6.0f)});
  if (layout && !layout->rooms.empty()) {
    seams_cuts(palette, updating, true);
  } else {
    controls::words(kit, look.type_ramp.body, palette.muted,
                    "Each cut shows here, to scale on the roll, once the plan has rooms.");
  }
  ImGui::PopStyleVar();
  ImGui::EndChild();
}

}  // namespace grimsell
