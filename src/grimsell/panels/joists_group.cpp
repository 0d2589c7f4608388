/*
 * Draws the joists question for one fastened room as two grids of choices, the joists' way and
 * then the planks', with sentences around them, and returns a click as an Answer. The plan and job
 * are only read, so the sentences tell the stored answers; a click shows up in them once the
 * caller has carried it out and the group is drawn again. The note, the planks' line and the test
 * for a missing answer come from the joists rules.
 */
#include "grimsell/panels/joists_group.hpp"

#include "grimsell/panels/choice_lists.hpp"
#include "grimsell/panels/joists_rules.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "grimsell/ui/widgets.hpp"
#include "job/job.hpp"
#include "plan/plan.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <vector>

namespace grimsell::joists {

namespace {

void joists_group_gap(const controls::Kit& kit) {
  ImGui::Dummy({0.0f, kit.zoom.px(controls::to_32nds(kit.look.space_1))});
}

}  // namespace

std::optional<Answer> joists_group(const controls::Kit& kit, const plan::Plan& plan,
                                   const job::Job& job, std::string_view room) {
  const plan::HardRoom* hard = plan.hard_of(room);
  // Leaving before the header keeps a room that isn't asked from showing an empty heading.
  if (!hard || !hard->fastened) return std::nullopt;
  const app::theme::Type& type = kit.look.type_ramp;
  const app::theme::Palette& p = kit.palette;
  const ui::IdScope scope(ui::Id::of("joists group", room));

  controls::group_header(kit, "Joists");
  card_words(kit, type.small, p.muted, note_words(job, *hard));

  joists_group_gap(kit);
  card_words(kit, type.strong, p.ink, "Which way do the joists run?");
  const std::vector<ui::Choice<job::joists::Joists>> ways = joists_choices(job.north, hard->joists);
  const std::optional<job::joists::Joists> joists =
      ui::pick_grid<job::joists::Joists>(kit, joists_head, ways);
  if (waiting(*hard))
    card_words(kit, type.small, p.warn_ink,
               "Not known yet: it's in Needs a look and the work order's Check box until "
               "it's answered.");
  card_words(kit, type.small, p.muted, "Don't know yet flags it in Needs a look.");

  joists_group_gap(kit);
  card_words(kit, type.strong, p.ink, "Planks");
  // A set `planks` stands for along, so a room nobody has answered shows across as picked.
  const std::vector<ui::Choice<job::joists::Planks>> lie =
      planks_choices(hard->planks ? job::joists::Planks::along : job::joists::Planks::across);
  const std::optional<job::joists::Planks> planks =
      ui::pick_grid<job::joists::Planks>(kit, planks_head, lie);
  card_words(kit, type.small, p.muted, plank_line(*hard, job.north));

  if (planks) return Answer{std::string(room), *planks};
  if (joists) return Answer{std::string(room), *joists};
  return std::nullopt;
}

}  // namespace grimsell::joists
