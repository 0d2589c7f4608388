// The "Needs a look" section of the job summary.
#include "grimsell/views/needs_look_card.hpp"

#include "grimsell/shared/properties_parts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/views/issue_row.hpp"

#include <imgui.h>

#include <fmt/core.h>

namespace grimsell::jobpanel {

namespace {

void needs_look_gap(const controls::Kit& kit, float points) {
  ImGui::Dummy({1.0f, kit.zoom.px(points)});
}

}  // namespace

// Neither list is changed here: clicks come back as indexes into `open` and `looked` as passed, so
// they hold only while those lists keep their order. The two flags are the only state changed in
// place.
LookDrawn needs_look(const controls::Kit& kit, std::span<const app::progress::Issue> open,
                     std::span<const app::progress::Issue> looked, bool& show_all, bool& unfolded) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& p = kit.palette;
  LookDrawn drawn;
  if (!open.empty()) {
    // A click on the fold is held here and applied once the card is drawn, so the row count and
    // the fold words work from the same show_all.
    bool flip = false;
    grimsell::warn_card(kit, [&] {
      controls::words(kit, look.type_ramp.strong, p.warn_ink, card_heading(open.size()));
      needs_look_gap(kit, look.space_1);
      const std::size_t rows = card_rows(open.size(), show_all);
      for (std::size_t i = 0; i < rows; ++i) {
        const app::progress::Issue& issue = open[i];
        const std::vector<Action> actions = open_actions(issue);
        const RowAsked row =
            issue_row(kit, i, issue_heading(issue), issue_detail(issue), p.warn_text, actions);
        if (row.over && !issue.photo_lit.empty()) drawn.lit = issue.photo_lit;
        const bool shows = shows_on_plan(issue) || shows_on_photo(issue);
        // The mark button is tested before the row's click, so a frame reporting both marks the
        // issue rather than showing it. A click on a row with nothing to show is ignored.
        if (row.key == "Mark looked at") {
          drawn.asks.looked = i;
        } else if (shows && (row.key || row.row.clicked)) {
          drawn.asks.shown = i;
        }
      }
      if (const std::optional<std::string> fold = card_fold(open.size(), show_all)) {
        const ui::IdScope scope(ui::Id{"needs look fold", 0});
        flip = fold_line(kit, *fold, !show_all);
      }
    });
    ui::note(ui::Role::Box, "needs-a-look");
    if (flip) show_all = !show_all;
  } else {
    controls::words(kit, look.type_ramp.strong, p.ink, "Needs a look");
    needs_look_gap(kit, look.space_1);
    controls::words(kit, look.type_ramp.body, p.ok_ink, nothing_open(looked.size()));
  }
  if (looked.empty()) return drawn;
  needs_look_gap(kit, look.space_1);
  {
    // The index 1 keeps this fold's id apart from the card's, which uses the same name with 0.
    const ui::IdScope scope(ui::Id{"needs look fold", 1});
    if (fold_line(kit, fmt::format("Looked at ({})", looked.size()), !unfolded))
      unfolded = !unfolded;
  }
  // Tested after the flip above, so the list opens or closes in the frame of the click, whereas
  // the card's new row count waits for the next call.
  if (!unfolded) return drawn;
  for (std::size_t i = 0; i < looked.size(); ++i) {
    const std::vector<Action> actions = looked_actions(looked[i]);
    // Past the open rows' indexes, so that a row keeps no id of another list.
    const RowAsked row = issue_row(kit, open.size() + i, issue_heading(looked[i]),
                                   issue_detail(looked[i]), p.muted, actions);
    // The index reported is the place in `looked`, not the row's id: with four open issues, the
    // second looked-at row is drawn as 5 but asks for 1.
    if (row.key) drawn.asks.again = i;
  }
  return drawn;
}

}  // namespace grimsell::jobpanel
