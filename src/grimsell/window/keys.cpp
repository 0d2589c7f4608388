// The job window's keyboard shortcuts and Escape, as the frame runs them after the prompts and the
// typed fields: what each key asks for comes from the shortcut table (shortcuts.hpp); this file
// carries it out on the job window.
#include "grimsell/panels/door_menu.hpp"
#include "grimsell/shared/menu_model.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/ribbon.hpp"
#include "grimsell/window/shortcuts.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

namespace grimsell {

namespace {

using ShortcutAct = shortcuts::Act;

Tool tool_of(ShortcutAct act) {
  switch (act) {
  case ShortcutAct::Measure: return Tool::Measure;
  case ShortcutAct::BoxSelect: return Tool::BoxSelect;
  case ShortcutAct::Box: return Tool::Box;
  case ShortcutAct::ByWall: return Tool::ByWall;
  case ShortcutAct::Split: return Tool::Split;
  case ShortcutAct::Door: return Tool::Door;
  case ShortcutAct::Stairs: return Tool::Stairs;
  default: return Tool::Select;
  }
}

constexpr std::uint16_t keys_rooms_layer = 1u << 0;

// The frame's conditions, worked out once before any key is tried. A value field being typed in
// is a text field holding the keyboard; a side panel holds it while one of its controls shows
// the ring.
shortcuts::Conditions conditions_of(const Viewer& v) {
  return {
      .modal = v.modal_open(),
      .focused = v.typed || ui::focused() || Viewer::keyboard_in_panel(),
      .quote_view = v.quote_view(),
      .order_view = v.order_view(),
      .seams_view = v.seams_view(),
      .field_typing = ui::typing(),
      .keys_open = v.keys_open,
      .picker_open = v.picker_tab.has_value(),
  };
}

bool home(const std::optional<services::Go>& go) {
  return go && go->kind == services::Go::Kind::Home;
}

}  // namespace

bool Viewer::panel_clicked() {
  const std::string_view panel = ui::keyboard_panel();
  return panel == "contents" || panel == "inspector" || panel == "settings";
}

// The toolkit keeps the clicked panel as the one its navigation starts from, with no ring: that
// alone takes no key from the plan, or the plan would lose them with nothing on screen to say so.
bool Viewer::keyboard_in_panel() { return panel_clicked() && ui::keyboard_shown(); }

bool Viewer::covered_but_sheet() const { return covered_but_picker() || picker_tab; }

bool Viewer::covered_but_picker() const {
  return pending_go || differs || autosave.offer || shell_box_up || north_open || kind_ask;
}

void Viewer::keys(ui::Window& window) {
  // Ctrl+F's wish lives only as long as its Home request: one dropped at a prompt takes it along,
  // or a later Home would open the jobs list ready to find a job nobody asked for.
  if (!home(pending_go) && !home(go_out) && !(differs && home(differs->then))) find_after = false;

  // The door-between choices keep the arrows while one of them holds the keyboard.
  doormenu::choice_arrows();
  // F10 and Alt with a menu's letter, before the letters' own shortcuts see the press.
  menu_keyed = modal_open() ? std::nullopt : shared::menu_keyed(job_menu_titles);
  const shortcuts::Pressed pressed = shortcuts::read(ui::events(), conditions_of(*this));
  for (const ShortcutAct act : pressed.acts) {
    switch (act) {
    case ShortcutAct::Sheet: toggle_sheet(); break;
    case ShortcutAct::PlanView:
      switch_waits.reset();
      commit_rename();
      view = {};
      break;
    case ShortcutAct::QuoteView: show_view(window::JobView::Quote); break;
    case ShortcutAct::OrderView: show_view(window::JobView::WorkOrder); break;
    case ShortcutAct::Settings: toggle_settings(); break;
    case ShortcutAct::Find:
      find_after = true;
      leave(window, services::Go::home());
      break;
    case ShortcutAct::Fit: fit_again(); break;
    case ShortcutAct::KeySheet: keys_open = !keys_open; break;
    case ShortcutAct::Running:
      switch_waits.reset();
      wall_lengths = false;
      view.plan = window::PlanView::Plan;
      if (editor && editor->job.numbers == job::Numbers::walls) editor->set_numbers(false);
      break;
    case ShortcutAct::Lengths:
      switch_waits.reset();
      wall_lengths = true;
      view.plan = window::PlanView::Plan;
      if (editor && editor->job.numbers != job::Numbers::walls) editor->set_numbers(true);
      break;
    case ShortcutAct::Seams:
      if (!editor || has_carpet()) {
        open_when_made(false, [this] { view.plan = window::PlanView::Seams; });
      } else {
        message =
            "This job has no carpet. Turn on Carpet on this job, in the panel at the right, "
            "first.";
      }
      break;
    case ShortcutAct::Door:
    case ShortcutAct::Measure:
    case ShortcutAct::BoxSelect:
    case ShortcutAct::Box:
    case ShortcutAct::Split:
    case ShortcutAct::ByWall:
    case ShortcutAct::Stairs: tool = tool_of(act); break;
    default: break;  // carried out below
    }
  }
  // Leaving the program, else for the jobs list, else for a new job.
  if (pressed.has(ShortcutAct::Quit)) {
    leave(window, services::Go::quit());
  } else if (pressed.has(ShortcutAct::Open)) {
    leave(window, services::Go::home());
  } else if (pressed.has(ShortcutAct::New)) {
    leave(window, services::Go::new_job());
  }

  // The rest waits while the pointer presses or drags on the plan; their keys are taken all the
  // same, so a Delete pressed mid-drag doesn't act once the drag ends.
  if (drag || press) return;
  if (pressed.has(ShortcutAct::SelectAll)) {
    if (layers & keys_rooms_layer) {
      message = "The rooms are hidden: tick Rooms in Contents first.";
    } else if (editor) {
      selection.all(editor->plan);
    }
  }
  if (pressed.has(ShortcutAct::Duplicate)) duplicate();
  if (pressed.has(ShortcutAct::Merge)) merge();
  if (pressed.has(ShortcutAct::Delete)) delete_();
  if ((pressed.dx != 0 || pressed.dy != 0) && editor) {
    const std::vector<std::size_t> groups = selection.groups(editor->plan);
    if (!groups.empty()) message = refusal(editor->move_groups(groups, pressed.dx, pressed.dy));
  }
  if (pressed.has(ShortcutAct::Save)) save_how(SaveHow::Save);
  if (pressed.has(ShortcutAct::Print)) print();
  if (pressed.has(ShortcutAct::Redo)) {
    redo();
  } else if (pressed.has(ShortcutAct::Undo)) {
    undo();
  }
  if (pressed.has(ShortcutAct::Turn)) turn();
  if (pressed.has(ShortcutAct::FlipAcross) || pressed.has(ShortcutAct::FlipDown))
    flip(pressed.has(ShortcutAct::FlipDown));
  if (pressed.has(ShortcutAct::Lock) && editor) {
    const auto rooms = selection.rooms(editor->plan);
    if (!rooms.empty()) {
      bool all_locked = true;
      for (const auto& [g, r] : rooms)
        all_locked = all_locked && editor->plan.groups[g].rooms[r].locked;
      lock(!all_locked);
    }
  }
}

void Viewer::escape() {
  // With the library picker open the typed fields were skipped as under any box, and its search
  // box is no value field: Escape shuts the picker and goes on down the steps below as well.
  escape_ok = picker_tab ? !field_typed && !keys_open && !covered_but_picker()
                         : !typed && !field_typed && !modal_open();
  ribbon_menu_escape = false;
  if (!escape_ok || !ui::events().seen(ui::key(ui::Key::Escape))) return;
  // An open menu takes the Escape and shuts; nothing else is cancelled with it.
  if (menu_open) {
    menu_escape = true;
    return;
  }
  if (const std::optional<chrome::OpenList> list = chrome::open_list();
      list && list->frame >= ui::frame_number() - 1) {
    ribbon_menu_escape = true;
    return;
  }
  // So does a panel's open list (a card's Product list, a drop-down): it shuts as it is drawn.
  if (ui::list_open()) return;
  if (ribbon_drop) {
    ribbon_drop.reset();
    return;
  }
  // A side panel holding the keyboard gives the plan its keys back.
  if (panel_clicked()) ui::keyboard_to_screen();
  const bool dropped = press || drag;
  press.reset();
  drag.reset();
  if (quote_view() || order_view()) {
    commit_rename();
    view.screen = window::JobView::Plan;
  } else if (tool == Tool::Split) {
    split.reset();
    tool = Tool::Select;
  } else if (furnish_at) {
    furnish_at.reset();
  } else if (tool == Tool::Measure) {
    if (!dropped && !tape.drop_in_hand()) tool = Tool::Select;
  } else if (!dropped) {
    drop_picks();
    tool = Tool::Select;
  }
}

}  // namespace grimsell
