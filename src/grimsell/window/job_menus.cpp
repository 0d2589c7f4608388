// The job window's seven menus, built afresh each frame from the window's state: each entry's
// label, key, tip, tick and the sentence that greys it out are what its command would do now.
// The availability records are worked out once for the whole list.
#include "app/edition.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/window/acts_waiting.hpp"
#include "grimsell/window/bar.hpp"
#include "grimsell/window/rooms.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <fmt/core.h>

namespace grimsell {

namespace {

using shared::Act;
using shared::Tab;
using shared::Tool;
using E = shared::Entry<>;
using Off = std::optional<std::string>;

// The layers mask marks what is hidden, not what shows: job_menus() reads this bit being set as
// the rooms being out of sight.
constexpr std::uint16_t menus_rooms_layer = 1u << 0;

// The two overloads turn a typed character or a named key into the key text an entry shows. With
// no mods given the key stands alone, as in menus_key('r') for Turn.
std::string menus_key(char32_t c, ui::Mods mods = {}) { return ui::shown(ui::typed(c, mods)); }
std::string menus_key(ui::Key k, ui::Mods mods = {}) { return ui::shown(ui::key(k, mods)); }

// The first sentence that is set.
Off first_of(std::initializer_list<const Off*> offs) {
  // The order of the list is the order of importance: the first set sentence wins and the rest are
  // not looked at. The list holds pointers, so just the winning sentence is copied, and a caller
  // passes addresses of values that outlive the call.
  for (const Off* off : offs)
    if (*off) return *off;
  // An empty result leaves the entry on, as off() takes it throughout these menus.
  return std::nullopt;
}

// What greys the menus' entries out, worked out once for all seven: each the sentence that says
// why, none while what it greys is on; and the view tab showing, which the view entries tick.
struct MenuOffs {
  Off not_open;      // the job's file didn't open
  Off no_carpet;     // the job has no carpet: no Seams or Cuts
  // This one, no_room and rooms_hidden are not read by an entry directly. They feed the two
  // combined sentences, room_on_plan and select_all.
  Off off_plan;      // the Quote or Work order screen is in front
  Off no_room;       // no room is picked
  Off rooms_hidden;  // the Rooms layer is hidden
  // Filled by first_of from off_plan and no_room, so both have to be settled before it.
  Off room_on_plan;  // off the plan, else no room picked
  Off select_all;    // off the plan, else the file didn't open, else the rooms are hidden
  Tab tab = Tab::Plan;
};

// A view tab's entry, ticked while its view shows.
E menus_tab_entry(const char* label, Tab t, const Off& off, Tab shown) {
  // Seams and Cuts stand in both the View and Layout menus, Quote and Work order in both View and
  // Print. Building them here keeps tip, key and tick alike in both places; the label and the
  // greying sentence come from the caller. The tick follows the view showing even when the entry
  // is greyed.
  return E::item(label, Act::view(t))
      .tip(shared::tab_words(t))
      .keys(shared::tab_key(t))
      .off(off)
      .ticked(shown == t);
}

// Print and Save as PDF, in the File menu and the Print menu.
E menus_print(const MenuOffs& off) {
  // This overload with one argument makes a single entry. The one that also takes the Viewer makes
  // the whole Print menu and calls this one, so the argument list decides which is meant.
  return E::item("Print...", Act::Print)
      .tip("Print the work order for the installer")
      .keys(menus_key('p', ui::ctrl))
      .off(off.not_open);
}
E menus_save_pdf(const MenuOffs& off) {
  return E::item("Save as PDF...", Act::SavePdf)
      .tip("Save the work order as a PDF file")
      .off(off.not_open);
}

// The File menu.
shared::Menu<> menus_file(const MenuOffs& off) {
  // New job, Jobs, Product library, Settings and Quit carry no off sentence, so they can still be
  // chosen when the job's file didn't open. Save, the two printing entries and Customer need an
  // open job.
  return {
      Viewer::job_menu_titles[0],
      "New job, the list of jobs, save, print, the customer, settings",
      {E::item("New job", Act::NewJob)
           .tip("Start a new job (this one is kept)")
           .keys(menus_key('n', ui::ctrl)),
       E::item("Jobs", Act::Jobs).tip("Go back to the list of jobs").keys(menus_key('o', ui::ctrl)),
       E::separator(),
       E::item("Save", Act::Save)
           .tip("Save the job")
           .keys(menus_key('s', ui::ctrl))
           .off(off.not_open),
       menus_save_pdf(off), menus_print(off), E::separator(),
       E::item("Customer...", Act::Customer)
           .tip("Type the customer's name, address and entry code")
           .off(off.not_open),
       E::item("Product library...", Act::Library)
           .tip("See and change the carpets and floors you sell"),
       E::item("Settings...", Act::Settings)
           .tip("Change this job's and the shop's settings")
           .keys(menus_key(',', ui::ctrl)),
       E::separator(),
       E::item("Quit", Act::Quit)
           .tip(fmt::format("Close {}: unsaved changes are asked about first",
                            app::edition::title()))
           .keys(menus_key('q', ui::ctrl))}};
}

// The Edit menu.
shared::Menu<> menus_edit(const Viewer& v, const shared::Now& now, const MenuOffs& off) {
  // Kept in a variable because Redo's key is this same text with Shift+ put in front. Were undo
  // shown as Ctrl+Z, redo would read Shift+Ctrl+Z, so a change to undo's key here changes both.
  const std::string undo_key = menus_key('z', ui::ctrl);
  // Asked once, since the four align entries are on or off together and give the same reason.
  const Off align_says = v.align_off();
  // The part of the menu up to Duplicate is listed whole; the rest is pushed on after it, so the
  // order of the push_back calls below is the order on screen.
  std::vector<E> edit{
      E::item("Undo", Act::Undo)
          .tip("Undo your last change")
          .keys(undo_key)
          .off(v.can_undo() ? Off() : Off("Nothing to undo yet.")),
      E::item("Redo", Act::Redo)
          .tip("Redo the change you undid")
          .keys("Shift+" + undo_key)
          .off(v.can_redo() ? Off() : Off("Nothing to redo: undo something first.")),
      E::separator(),
      E::item("Delete", Act::Delete)
          .tip("Delete what's picked: rooms you drew, a door, a window, furniture or a leftover "
               "wall")
          .keys(menus_key(ui::Key::Delete))
          .off(now.edit.delete_off),
      E::item("Duplicate", Act::Duplicate)
          .tip("A copy of the rooms picked, beside them")
          .keys(menus_key('d', ui::ctrl))
          .off(now.edit.room_off),
  };
  // Each row ties a label to the side its command carries. The rows differ in words and side
  // alone, and a new row needs nothing else.
  const struct {
    const char* label;
    plan::pick::AlignTo side;
    const char* tip;
  } aligns[] = {
      {"Align left", plan::pick::AlignTo::Left,
       "Move the other picked rooms across so their left sides line up with the first room you "
       "picked"},
      {"Align right", plan::pick::AlignTo::Right,
       "Move the other picked rooms across so their right sides line up with the first room you "
       "picked"},
      {"Align top", plan::pick::AlignTo::Top,
       "Move the other picked rooms up or down so their tops line up with the first room you "
       "picked"},
      {"Align bottom", plan::pick::AlignTo::Bottom,
       "Move the other picked rooms up or down so their bottoms line up with the first room you "
       "picked"},
  };
  for (const auto& a : aligns)
    edit.push_back(E::item(a.label, Act::align(a.side)).tip(a.tip).off(align_says));
  edit.push_back(E::item("Merge", Act::Merge)
                     .tip("Join the picked rooms into one: touching, or through a door")
                     .keys(menus_key('m', ui::ctrl))
                     .off(now.edit.merge_off));
  edit.push_back(
      E::item("Cut out", Act::CutOut).tip(shared::cut_out_says()).off(now.edit.cut_out_off));
  // Both the tip and the greying sentence come from now.edit, so the tip can change with the state
  // while the label stays the same.
  edit.push_back(
      E::item("Cut hole", Act::CutHole).tip(now.edit.cut_hole_tip).off(now.edit.cut_hole_off));
  edit.push_back(E::separator());
  // Turn takes its reason from now.edit and not from room_on_plan, because it also works on
  // furniture. With room_on_plan it would be greyed whenever furniture but no room is picked.
  edit.push_back(E::item("Turn", Act::Turn)
                     .tip("Turn the room, or the furniture picked, a quarter clockwise")
                     .keys(menus_key('r'))
                     .off(now.edit.turn_off));
  edit.push_back(E::item("Flip side to side", Act::FlipSide)
                     .tip("Flip the room you drew side to side")
                     .keys(menus_key('h'))
                     .off(off.room_on_plan));
  edit.push_back(E::item("Flip top to bottom", Act::FlipTop)
                     .tip("Flip the room you drew top to bottom")
                     .keys(menus_key('v'))
                     .off(off.room_on_plan));
  // In the Seams view L turns the carpet instead.
  edit.push_back(E::item("Lock or unlock", Act::Lock)
                     .tip("Lock the rooms picked so a drag can't move them, or unlock them")
                     .keys(v.seams_view() ? std::string() : menus_key('l'))
                     .off(off.room_on_plan));
  edit.push_back(E::separator());
  // Needs no picked room, so it is greyed by select_all, which looks at the screen in front, the
  // open file and the Rooms layer instead.
  edit.push_back(E::item("Select every room", Act::SelectAll)
                     .tip("Select every room on the plan")
                     .keys(menus_key('a', ui::ctrl))
                     .off(off.select_all));
  return {Viewer::job_menu_titles[1], "Undo, redo, and what to do with the rooms picked",
          std::move(edit)};
}

// The View menu.
shared::Menu<> menus_view(const Viewer& v, const MenuOffs& off) {
  // A job that has no choice stored counts as running numbers, and so does a window with no job.
  // In both cases this is false and Running gets the tick while the Plan view shows.
  const bool walls_shown =
      v.editor && v.editor->job.numbers.value_or(job::Numbers::running) == job::Numbers::walls;
  // With no installed look there is nothing to ask, and Dark mode is left unticked. The null test
  // has to come before light_shown, which is given the dereferenced pointer.
  const bool dark = v.installed != nullptr && !ui::light_shown(*v.installed);
  // The closed file is tested first because facts() reports no issues when there is no editor, and
  // the entry would then say "Nothing to look at." about a job that couldn't be read. Asking
  // facts() each frame doesn't work the issues out each time: kept_issues() holds the list until
  // the plan's revision or the layout changes.
  const Off nothing_to_look =
      off.not_open ? off.not_open : (v.facts().issues == 0 ? Off("Nothing to look at.") : Off());
  // The two number entries are ticked in the Plan view alone, so on Seams or Quote neither is. The
  // panels store whether they are shut, hence the negated ticks. On Cuts the Roll strip entry is
  // both greyed and unticked, whatever strip_shut says, because the cuts table takes its place.
  std::vector<E> view{
      menus_tab_entry("Plan", Tab::Plan, std::nullopt, off.tab),
      menus_tab_entry("Seams", Tab::Seams, off.no_carpet, off.tab),
      menus_tab_entry("Cuts", Tab::Cuts, off.no_carpet, off.tab),
      menus_tab_entry("Quote", Tab::Quote, std::nullopt, off.tab),
      menus_tab_entry("Work order", Tab::WorkOrder, std::nullopt, off.tab),
      E::separator(),
      E::item("Show what needs a look", Act::NeedsLook)
          .tip(bar::check_hover(v.facts().issues))
          .off(nothing_to_look),
      E::separator(),
      E::heading("Numbers on the plan"),
      E::item("Running", Act::numbers(job::Numbers::running))
          .tip("Show running numbers: how far each wall is from the room's start corner")
          .keys(menus_key(ui::Key::D1))
          .off(off.not_open)
          .ticked(off.tab == Tab::Plan && !walls_shown),
      E::item("Wall lengths", Act::numbers(job::Numbers::walls))
          .tip("Show each wall's own length")
          .keys(menus_key(ui::Key::D2))
          .off(off.not_open)
          .ticked(off.tab == Tab::Plan && walls_shown),
      E::item("Fit plan", Act::FitPlan)
          .tip("Fit every room in view")
          .keys(menus_key(ui::Key::D0, ui::ctrl))
          .off(off.not_open),
      E::item("Set north...", Act::SetNorth)
          .tip("Say which way north is on the house: a compass goes on the plan and the "
               "printouts")
          .off(off.not_open),
      E::separator(),
      E::item("Contents", Act::Contents)
          .tip("Show or hide the plan's layers and the rooms, at the left")
          .ticked(!v.contents_shut),
      E::item("Properties", Act::Properties)
          .tip("Show or hide what's picked and the job summary, at the right")
          .ticked(!v.properties_shut),
      E::item("Roll strip", Act::RollStrip)
          .tip("Show or hide the roll under the plan, each cut to scale")
          .off(off.tab == Tab::Cuts ? Off("On Cuts the cuts table is in the roll strip's place.")
                                    : Off())
          .ticked(!v.strip_shut && off.tab != Tab::Cuts),
  };
  for (const sheetpane::SheetCmd& s : v.sheet_commands()) {
    // Choosing a sheet is the one command here whose label goes through names::dots; the others
    // show the label as it was given.
    E entry = E::item(s.act.kind() == Act::ChooseSheet ? app::names::dots(s.label) : s.label, s.act)
                  .tip(s.tip)
                  .off(s.off);
    // This tests whether the command has an on or off state at all, not whether it is on. A
    // command whose state is false still gets the '[' key but no tick; one without a state gets
    // neither. The entry is moved through its own setters and assigned back.
    if (s.on) entry = std::move(entry).ticked(*s.on).keys(menus_key('['));
    view.push_back(std::move(entry));
  }
  view.push_back(E::separator());
  view.push_back(E::heading("Text size"));
  // The three sizes exclude one another: the loop below ticks the row equal to the window's
  // present text_size, and each entry's command carries its own size.
  const struct {
    const char* label;
    app::shop::TextSize size;
    const char* tip;
  } sizes[] = {
      {"Normal", app::shop::TextSize::Normal, "Everything at its usual size"},
      {"Large", app::shop::TextSize::Large,
       "Everything 15% bigger: words, buttons, panels and the plan"},
      {"Larger", app::shop::TextSize::Larger,
       "Everything 30% bigger: words, buttons, panels and the plan"},
  };
  for (const auto& s : sizes)
    view.push_back(
        E::item(s.label, Act::text_size(s.size)).tip(s.tip).ticked(v.text_size == s.size));
  view.push_back(E::item("Dark mode", Act::DarkMode)
                     .tip(fmt::format("Use light words on dark panels, until {} closes",
                                      app::edition::title()))
                     .ticked(dark));
  return {Viewer::job_menu_titles[2],
          "The views, the plan's numbers, the panels, the text size, dark", std::move(view)};
}

// The Draw menu.
shared::Menu<> menus_draw(const Viewer& v, const shared::Now& now, const MenuOffs& off) {
  // Inside this lambda off is the one sentence passed in and hides the MenuOffs of the same name
  // outside. The tick is passed in too, because Select is ticked for more than one tool.
  const auto tool_entry = [&](Tool t, const Off& off, bool ticked) {
    return E::item(shared::tool_name(t), Act::tool(t))
        .tip(shared::tool_tip(t))
        .keys(shared::tool_key(t))
        .off(off)
        .ticked(ticked);
  };
  const Tool current = v.tool;
  std::vector<E> draw;
  // Box select counts as a form of selecting, so while it is the current tool both this entry and
  // its own further down are ticked.
  draw.push_back(tool_entry(Tool::Select, off.not_open,
                            current == Tool::Select || current == Tool::BoxSelect));
  // The order of this list is the order in the menu. These tools need nothing but an open job, and
  // each is ticked just while it is the current one.
  for (const Tool t : {Tool::Measure, Tool::ByWall, Tool::Box, Tool::Door, Tool::Doorwall,
                       Tool::Window, Tool::Stairs, Tool::Furniture})
    draw.push_back(tool_entry(t, off.not_open, current == t));
  // A command and not a tool: it has no tick, and the viewer gives its own reason for greying it.
  draw.push_back(E::item("Joists...", Act::Joists)
                     .tip("Pick the next nail-down or staple-down room whose joists aren't known "
                          "yet, and answer in Properties")
                     .off(v.joists_off()));
  draw.push_back(E::separator());
  draw.push_back(tool_entry(Tool::Split, now.edit.split_off, current == Tool::Split));
  // Shares its reasons with Select every room: there is nothing to box when the plan isn't in
  // front, the file didn't open or the rooms are hidden.
  draw.push_back(tool_entry(Tool::BoxSelect, off.select_all, current == Tool::BoxSelect));
  draw.push_back(E::separator());
  draw.push_back(E::heading("Shape"));
  // The three shape entries each have their own sentence in now.shape, so one can be greyed while
  // another stays on.
  draw.push_back(E::item("Add point", Act::AddPoint)
                     .tip("Add a corner at the middle of the wall picked, then drag it (P)")
                     .keys(menus_key('p'))
                     .off(now.shape.add_off));
  draw.push_back(E::item("Delete point", Act::DeletePoint)
                     .tip("Take out the corner the picked wall's arrow starts from: its two walls "
                          "become one")
                     .off(now.shape.delete_off));
  draw.push_back(
      E::item("Start corner", Act::StartCorner)
          .tip("Count this room's numbers from its next corner (a room you drew: then from each "
               "corner of its box it doesn't reach). On the plan: click a corner, or drag the "
               "start mark to one")
          .off(now.shape.start_off));
  return {Viewer::job_menu_titles[3], "The tools that draw rooms, doors and stairs",
          std::move(draw)};
}

// The Layout menu.
shared::Menu<> menus_layout(const Viewer& v, const shared::Now& now, const MenuOffs& off) {
  // The editor is tested before the carpet is asked about. With no job open this is false, so the
  // carpet entry at the end of the menu is unticked and greyed.
  const bool carpet_on = v.editor && v.has_carpet();
  // Used twice below: it greys Pattern out, and it holds back the tick. pattern_shown may still be
  // set when no room has a patterned carpet, and the entry would otherwise look switched on while
  // greyed.
  const bool patterned = chrome::waiting::pattern_has_rooms(v);
  std::vector<E> lay{
      menus_tab_entry("Seams", Tab::Seams, off.no_carpet, off.tab),
      menus_tab_entry("Cuts", Tab::Cuts, off.no_carpet, off.tab),
      E::separator(),
      E::item("Turn the carpet", Act::TurnCarpet)
          .tip("Turn this room's carpet a quarter: its seams run the other way (L)")
          .keys(menus_key('l'))
          .off(now.lay.turn_off),
      E::item("Reset the carpet", Act::ResetCarpet)
          .tip("Put this room's carpet back the way it was first laid")
          .off(now.lay.reset_off),
      E::separator(),
      E::heading("Move seams"),
  };
  // The amounts are in sixteenths of an inch: 1" is 16, and 1' is 12 x 16 = 192. The sign gives
  // the direction. Label and amount are written separately, so a changed step needs both changed.
  const struct {
    const char* label;
    std::int64_t amount;
  } moves[] = {{"-1'", -192}, {"-1\"", -16}, {"+1\"", 16}, {"+1'", 192}};
  // Moving the seams is greyed by the same sentence as turning the carpet. The tip is made from
  // now.way as well as the amount, so it can differ between rooms for the same button.
  for (const auto& m : moves)
    lay.push_back(E::item(m.label, Act::move_seams(m.amount))
                      .tip(shared::nudge_says(now.way, m.amount))
                      .off(now.lay.turn_off));
  lay.push_back(E::separator());
  lay.push_back(E::item("Pattern", Act::Pattern)
                    .tip("Show where the carpet's pattern repeats on the plan")
                    .off(patterned ? Off() : Off("No patterned carpet on this job's rooms."))
                    .ticked(v.pattern_shown && patterned));
  lay.push_back(E::item("Seam rules...", Act::SeamRules)
                    .tip("Open Settings: when to add a seam, and the gap between cuts"));
  lay.push_back(E::separator());
  lay.push_back(E::heading("Products"));
  lay.push_back(
      E::item("From the library...", Act::FromLibrary).tip(v.library_says()).off(off.not_open));
  lay.push_back(E::item("Edit product...", Act::EditProduct)
                    .tip("Change the job's product: its name, roll width, repeat")
                    .off(off.not_open));
  lay.push_back(E::item("Add carpet...", Act::AddCarpet)
                    .tip("Another carpet on its own roll")
                    .off(off.not_open));
  lay.push_back(E::item("Add hard surface...", Act::AddHardSurface)
                    .tip("A hard surface (LVP, tile, wood) sold by the box")
                    .off(off.not_open));
  // The command carries the state to change to, not a plain toggle: with carpet on it holds false
  // and the tip offers to turn it off. Since the menus are built again each frame, the state it
  // was made from is the present one.
  lay.push_back(E::item("Carpet on this job", Act::carpet_on_job(!carpet_on))
                    .tip(carpet_on ? "Turn off for a job with no carpet (only LVP, tile or wood)"
                                   : "Turn on to lay carpet out on the plan and cut it from the "
                                     "roll")
                    .off(off.not_open)
                    .ticked(carpet_on));
  return {Viewer::job_menu_titles[4],
          "The carpet's seams and cuts, its pattern, the seam rules, the job's products",
          std::move(lay)};
}

// The Print menu.
shared::Menu<> menus_print(const Viewer& v, const MenuOffs& off) {
  // Read from the job alone, not through facts(), which would also count the issues. With no job
  // open the blank Facts has neither mark, and both mark entries are unticked and greyed.
  const app::progress::Facts marks =
      v.editor ? app::progress::Facts::of_job(v.editor->job) : app::progress::Facts{};
  // The stored mark is a date, and having one is what counts, whatever day it holds. A job marked
  // 2026-09-21 gives true, so the entry is ticked and its command carries false, which takes the
  // mark off. To put today's date on an already marked job from here, it is chosen twice: once to
  // take the mark off, once to set it.
  const bool quoted = marks.quoted.has_value();
  const bool handed = marks.handed_off.has_value();
  // The two page choices exclude one another and tick by comparison with print_pages. They belong
  // to the window and not to the job, so they stay on when no job is open, unlike the print
  // entries above them.
  return {Viewer::job_menu_titles[5],
          "The quote, the work order, printing and the marks",
          {menus_tab_entry("Quote", Tab::Quote, std::nullopt, off.tab),
           menus_tab_entry("Work order", Tab::WorkOrder, std::nullopt, off.tab), E::separator(),
           menus_print(off), menus_save_pdf(off), E::separator(), E::heading("What prints"),
           E::item("All pages", Act::print_pages(report::Pages::All))
               .tip("The work order, the room plan, the seam plan and the cut plan")
               .ticked(v.print_pages == report::Pages::All),
           E::item("Room plan only", Act::print_pages(report::Pages::RoomPlanOnly))
               .tip("The room plan as shown")
               .ticked(v.print_pages == report::Pages::RoomPlanOnly),
           E::separator(),
           E::item("Mark quoted", Act::mark_quoted(!quoted))
               .tip(quoted ? "Take off the quoted mark"
                           : "Mark the job as quoted today, once the customer has the quote")
               .off(off.not_open)
               .ticked(quoted),
           E::item("Mark handed off", Act::mark_handed_off(!handed))
               .tip(handed ? "Take off the handed off mark"
                           : "Mark the job handed off, once the work order goes to the installer")
               .off(off.not_open)
               .ticked(handed)}};
}

// The Help menu.
shared::Menu<> menus_help() {
  // This menu takes no MenuOffs: none of its entries depends on the job, so help stays within
  // reach when the file didn't open.
  return {Viewer::job_menu_titles[6],
          "Help, every keyboard shortcut, About",
          {E::item("Show the getting-started guide", Act::Guide)
               .tip(fmt::format("Learn the basics in {} short steps", 9)),
           E::item("Help and keyboard shortcuts", Act::KeyboardSheet)
               .tip("Every keyboard shortcut, and what the plan's colours mean")
               .keys(menus_key('?')),
           E::separator(),
           E::item(fmt::format("About {}", app::edition::title()), Act::About)
               .tip(fmt::format("See {}'s version, its maker and its licenses",
                                app::edition::title()))}};
}

}  // namespace

// Settles the state first, then hands the same Now and MenuOffs to the menu builders, so entries
// in different menus agree within a frame. A new reason for greying out belongs here, ahead of the
// combined sentences that may use it.
std::vector<shared::Menu<>> Viewer::job_menus() const {
  // The this-> is needed: the local variable has the member function's name and already hides it
  // within its own initializer.
  const shared::Now now = this->now();
  MenuOffs off;
  if (!editor) off.not_open = std::string(shared::file_didnt_open);
  // Set only for an open job, since has_carpet() is not asked without one. When the file didn't
  // open, Seams and Cuts are therefore not greyed by this sentence.
  if (editor && !has_carpet()) off.no_carpet = std::string(shared::no_carpet);
  if (quote_view() || order_view()) off.off_plan = std::string(shared::plan_first);
  // The editor test must stay on the left, as the right side reads editor->plan. No job open
  // counts as no room picked.
  if (!editor || selection.rooms(editor->plan).empty())
    off.no_room = std::string(shared::pick_a_room);
  if (layers & menus_rooms_layer) off.rooms_hidden = std::string(shared::rooms_hidden);
  // Comes after the sentences it picks from, or it would find them empty. On the Quote screen with
  // no room picked it gives the plan_first sentence; back on the plan, with still none picked, it
  // gives pick_a_room.
  off.room_on_plan = first_of({&off.off_plan, &off.no_room});
  // With the file not open and the Rooms layer hidden as well, the reason given is the file,
  // because showing the layer would not help.
  off.select_all = first_of({&off.off_plan, &off.not_open, &off.rooms_hidden});
  off.tab = current_tab();
  // The order here matches the numbers 0 to 6 with which the builders index job_menu_titles.
  // Moving a menu means changing its index and the titles along with this list.
  return {menus_file(off),
          menus_edit(*this, now, off),
          menus_view(*this, off),
          menus_draw(*this, now, off),
          menus_layout(*this, now, off),
          menus_print(*this, off),
          menus_help()};
}

}  // namespace grimsell
