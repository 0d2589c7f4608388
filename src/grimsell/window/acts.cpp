// The job window's one dispatcher: every command from the menus, the ribbon, the view tabs and the
// status bar is carried out here, by the window's own operations. Commands on the plan's rooms run
// only while the plan screen is in front; elsewhere the surfaces have already greyed them out
// with their sentence, so they leave no message.
#include "grimsell/shared/acts.hpp"

#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/window/acts_waiting.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

namespace grimsell {

namespace {

using shared::Act;

constexpr std::uint16_t acts_rooms_layer = 1u << 0;

bool acts_plan_only(Act::Kind kind) {
  switch (kind) {
  case Act::Delete:
  case Act::Duplicate:
  case Act::Align:
  case Act::Merge:
  case Act::CutOut:
  case Act::CutHole:
  case Act::Turn:
  case Act::FlipSide:
  case Act::FlipTop:
  case Act::Lock:
  case Act::SelectAll: return true;
  default: return false;
  }
}

}  // namespace

void Viewer::unpick() { drop_picks(); }

void Viewer::to_plan() {
  if (!quote_view() && !order_view()) return;
  commit_rename();
  view.screen = window::JobView::Plan;
}

void Viewer::show_tab(shared::Tab tab) {
  if (!switch_settling) switch_waits.reset();
  refit_waits = false;
  switch (tab) {
  case shared::Tab::Plan:
    commit_rename();
    view = {};
    return;
  case shared::Tab::Seams:
  case shared::Tab::Cuts:
    if (editor && !has_carpet()) {
      message = std::string(shared::no_carpet);
      return;
    }
    if (wait_for_opening(tab == shared::Tab::Cuts, [this, tab] { show_tab(tab); })) return;
    commit_rename();
    view = {window::JobView::Plan,
            tab == shared::Tab::Cuts ? window::PlanView::Cuts : window::PlanView::Seams};
    // The carpet view opens fitted, unless the user is in the middle of moving the plan.
    if (!drag && !press) camera.fitted = false;
    return;
  case shared::Tab::Quote:
    commit_rename();
    open_quote();
    return;
  case shared::Tab::WorkOrder: show_view(window::JobView::WorkOrder); return;
  }
}

void Viewer::act(ui::Window& window, shared::Act act) {
  if (acts_plan_only(act.kind()) && (quote_view() || order_view())) return;
  switch (act.kind()) {
  case Act::AddPoint: chrome::waiting::add_point(*this); return;
  case Act::DeletePoint: chrome::waiting::delete_point(*this); return;
  case Act::StartCorner: next_start_corner(); return;
  case Act::SetNorth: open_north(); return;
  case Act::Joists: joists_act(); return;
  case Act::NewJob: leave(window, services::Go::new_job()); return;
  case Act::Jobs: leave(window, services::Go::home()); return;
  case Act::Save: save_how(SaveHow::Save); return;
  case Act::Customer: chrome::waiting::edit_customer(*this); return;
  case Act::Library:
    commit_notes();
    requests.emplace_back(services::LibraryAsk{});
    return;
  case Act::Settings: toggle_settings(); return;
  case Act::Undo: undo(); return;
  case Act::Redo: redo(); return;
  case Act::Delete: delete_(); return;
  case Act::Duplicate: duplicate(); return;
  case Act::Align:
    if (const auto side = act.side()) align(*side);
    return;
  case Act::Merge: merge(); return;
  case Act::CutOut: punch_out(); return;
  case Act::CutHole: chrome::waiting::cut_hole(*this, window); return;
  case Act::Turn: turn(); return;
  case Act::FlipSide: flip(false); return;
  case Act::FlipTop: flip(true); return;
  case Act::Lock: {
    if (!editor) return;
    const std::vector<plan::pick::RoomRef> rooms = selection.rooms(editor->plan);
    if (rooms.empty()) return;
    bool all_locked = true;
    for (const auto& [g, r] : rooms)
      all_locked = all_locked && editor->plan.groups[g].rooms[r].locked;
    lock(!all_locked);
    return;
  }
  case Act::SelectAll:
    if (editor && !(layers & acts_rooms_layer)) selection.all(editor->plan);
    return;
  case Act::View: show_tab(act.tab()); return;
  case Act::NeedsLook:
    commit_rename();
    view.screen = window::JobView::Plan;
    unpick();
    chrome::waiting::needs_look(*this);
    return;
  case Act::Numbers:
    to_plan();
    wall_lengths = act.numbers_shown() == job::Numbers::walls;
    view.plan = window::PlanView::Plan;
    view_numbers();
    return;
  case Act::FitPlan:
    to_plan();
    fit_again();
    return;
  case Act::Contents: set_contents_shut(!contents_shut); return;
  case Act::Properties: set_shut(!properties_shut); return;
  case Act::RollStrip:
    // On the Cuts tab the cuts table stands where the roll strip would.
    if (seams_view() && cuts_view() && !quote_view() && !order_view()) return;
    toggle_strip();
    return;
  case Act::TextSize: set_text_size(act.size()); return;
  case Act::DarkMode:
    // For this run only: the look the user starts with is the shop's.
    if (installed) ui::use_theme(*installed, !ui::light_shown(*installed));
    return;
  case Act::Pattern:
    pattern_shown = !pattern_shown;
    message = pattern_shown ? "Pattern shown on the plan"
                            : "Pattern hidden on screen: paper still shows it";
    return;
  case Act::Sheet: toggle_sheet(); return;
  case Act::ChooseSheet:
    requests.emplace_back(services::SheetAsk{services::SheetAsk::Which::Choose});
    return;
  case Act::RemoveSheet:
    requests.emplace_back(services::SheetAsk{services::SheetAsk::Which::Remove});
    return;
  case Act::Tool:
    to_plan();
    tool = act.tool_picked();
    return;
  case Act::TurnCarpet: flip_lay(); return;
  case Act::ResetCarpet: chrome::waiting::reset_carpet(*this); return;
  case Act::MoveSeams:
    // Across the way the carpet runs: up and down for a way along x, left and right along y.
    if (const std::optional<job::Axis> way = picked_lay()) {
      if (*way == job::Axis::x) {
        nudge_seams(0, act.amount());
      } else {
        nudge_seams(act.amount(), 0);
      }
    }
    return;
  case Act::SeamRules:
    if (!settings.open) toggle_settings();
    return;
  case Act::Print: print(); return;
  case Act::SavePdf: save_pdf(); return;
  case Act::PrintPages:
    print_pages = act.pages();
    ui::memory().set(ui::Memory::key(remembered::print_pages, top.path.string()), print_pages);
    return;
  case Act::SheetLast:
    sheet_last = act.on();
    window.repaint_after(0.0);
    return;
  case Act::MarkQuoted: mark(MarkOffer::Kind::Quoted, act.on()); return;
  case Act::MarkHandedOff: mark(MarkOffer::Kind::HandedOff, act.on()); return;
  case Act::FromLibrary:
    commit_rename();
    view.screen = window::JobView::Plan;
    // A job with products to replace gets the picker ready to replace its first; any other
    // job's pick becomes its carpet.
    if (editor && editor->job.layout && !editor->job.layout->products.empty()) {
      change_product();
    } else {
      open_picker(job::ProductKind::roll);
    }
    return;
  case Act::EditProduct: show_product_fields(0); return;
  case Act::AddCarpet:
  case Act::AddHardSurface:
    commit_rename();
    view.screen = window::JobView::Plan;
    unpick();
    add_product(act.kind() == Act::AddHardSurface);
    return;
  case Act::CarpetOnJob: chrome::waiting::carpet_on_job(*this, act.on()); return;
  case Act::KeyboardSheet: keys_open = true; return;
  case Act::Guide: requests.emplace_back(services::GuideAsk{}); return;
  case Act::About: requests.emplace_back(services::AboutAsk{}); return;
  case Act::Quit: leave(window, services::Go::quit()); return;
  }
}

}  // namespace grimsell
