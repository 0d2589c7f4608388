/*
 * Draws sections of the facts panel from const data and turns clicks into requests, so no room,
 * flight or job is altered here. The split section returns its request, the flight section appends
 * to a list, and a changed number writes its request and index into a slot the caller passes in.
 * Words outside the rows go through one helper that sets font and colour and restores both. Each
 * section opens an id scope from the room, flight or index it shows, which keeps equal button
 * labels apart in ImGui.
 */
#include "grimsell/panels/split_facts.hpp"

#include "grimsell/panels/note_rows.hpp"
#include "grimsell/shared/typed.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "job/finished_floor.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/details.hpp"
#include "plan/edit/al_edit.hpp"
#include "plan/shape.hpp"
#include "solve/records.hpp"

#include <imgui.h>

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace grimsell {

namespace {

// Words in a text style and colour, wrapped at the panel's right edge when `wrap` is set.
void split_facts_words(const controls::Kit& kit, const app::theme::Font& style,
                       app::theme::Rgba colour, std::string_view words, bool wrap = true) {
  // Both pushes stay on ImGui's stacks until popped, so a return added before the pops would
  // restyle whatever is drawn next.
  ImGui::PushFont(controls::font_of(kit, style).font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(colour));
  ui::text(words, wrap);
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

}  // namespace

std::optional<RoomAsk> split_facts(const controls::Kit& kit, const plan::RoomShape& room,
                                   bool splitting) {
  std::optional<RoomAsk> asked;
  const ui::IdScope scope(ui::Id::of("split facts", room.id));
  section(kit, "Split in two");
  if (!splitting) {
    // BeginDisabled needs its EndDisabled even when the room is unlocked, so the return waits
    // until after it. The click checks the lock too, so a locked room gives no Split.
    ImGui::BeginDisabled(room.locked);
    if (ui::button("Split") && !room.locked) asked = RoomAsk::Split;
    hover::tip_or("Cut the picked room in two with a straight line (K)",
                  "Locked: press L to unlock it.");
    ImGui::EndDisabled();
    return asked;
  }
  // A merged room fails this test and gets the warning only through `has_measured`; an unmerged
  // one with `measured_by` or `flight` set gets none.
  const bool measured = !room.measured_by && !room.merged && !room.flight;
  if (measured || (room.merged && room.merged->has_measured)) {
    split_facts_words(kit, kit.look.type_ramp.small, kit.palette.ink,
                      "The pieces become rooms you drew.", false);
    ImGui::SameLine();
    help(kit,
         "Splitting turns a measured room into your drawn rooms; the measured numbers stay in "
         "the file but stop driving these.");
  }
  split_facts_words(kit, kit.look.type_ramp.small, kit.palette.muted,
                    "Click where the line starts, then where it ends.");
  hover::tip(
      "It snaps to the walls and to 45° and 90°. Enter finishes at the pointer, Esc "
      "cancels, Alt is free.");
  // The lock isn't read in this branch, so EndSplit can be asked for a locked room too.
  if (ui::button("Cancel")) asked = RoomAsk::EndSplit;
  hover::tip_key("Stop: keep the room in one piece", "Esc");
  return asked;
}

void measured_flight_facts(const controls::Kit& kit, const solve::SolvedFlight& flight,
                           const job::settings::Values& values, const job::Job* job,
                           std::vector<noted::NoteAsk>& notes) {
  const ui::IdScope scope(ui::Id::of("measured flight", flight.id));
  split_facts_words(kit, kit.look.type_ramp.title, kit.palette.ink, flight.id);
  section(kit, "Stairs");
  fact_row(kit, "Width", flight.width.fmt_inch());
  fact_row(kit, "Steps", std::to_string(flight.steps));
  fact_row(kit, "Each step", flight.step.fmt_inch());
  // Only the length goes through `round_cut`; the width is shown as the solver gave it.
  fact_row(
      kit, "Cut",
      fmt::format("{} x {}", flight.width.fmt_inch(), values.round_cut(flight.length).fmt_inch()));
  fact_row(kit, "Stairs SF", flight.counted.fmt())
      .tip(fmt::format("{} wide x {} steps x 1' a step: what the totals count for these "
                       "stairs. Not floor area.",
                       flight.width.fmt_inch(), flight.steps));
  // Without a job there is no tread row and `notes` stays as it was. With one, a flight that has
  // no floor product counts as not boxed.
  if (job) {
    const auto thick = plan::details::tread_thickness(*job, flight.id);
    const auto product = job::heights::floor_product(job->layout, flight.id);
    const bool boxed = product && product->kind == job::ProductKind::boxed;
    if (auto tread = noted::tread_row(
            kit, flight.id, thick ? std::optional<std::string>(thick->text) : std::nullopt, boxed))
      notes.push_back(*std::move(tread));
  }
  split_facts_words(kit, kit.look.type_ramp.small, kit.palette.muted,
                    "Measured flight: drawn on the plan from its numbers; drag it to place it.");
}

void changes_facts(const controls::Kit& kit, const plan::al_edit::Changed& change,
                   std::size_t index, std::optional<std::pair<RoomAsk, std::size_t>>& asked) {
  // The index goes back in the request, so it must be the change's place in the caller's list.
  // `asked` is written only on a click, so rows sharing one slot don't wipe each other's answer.
  const ui::IdScope scope(ui::Id{"measured change", index});
  split_facts_words(kit, kit.look.type_ramp.mark, kit.palette.mark_changed,
                    fmt::format("{} {}", change.axis == job::Axis::x ? "X" : "Y", change.value),
                    false);
  ImGui::SameLine();
  split_facts_words(kit, kit.look.type_ramp.small, kit.palette.muted,
                    fmt::format("Measured {}", change.measured), false);
  ImGui::SameLine();
  if (ui::button("Revert to measured")) asked = std::pair{RoomAsk::RevertNumber, index};
  hover::tip("Put the measured number back: its walls move back too");
}

}  // namespace grimsell
