// The ribbon's tabs and the groups each shows, built afresh every frame from the window's state:
// every button's label, icon, command, tip, lit state and the sentence that greys it out.
#include "app/edition.hpp"
#include "app/progress.hpp"
#include "grimsell/canvas/tool_icon.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/window/acts_waiting.hpp"
#include "grimsell/window/ribbon.hpp"
#include "grimsell/window/rooms.hpp"
#include "grimsell/window/viewer.hpp"
#include "job/layout_record.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace grimsell {

namespace chrome {

// The tab's enum value is the index into the table, so the words must stand in the order of
// `shared::RibbonTab`. The views returned point at literals and outlive the call.
std::string_view ribbon_word(shared::RibbonTab tab) {
  static constexpr std::array<std::string_view, ribbon_tabs> words = {"Draw", "Layout", "Products",
                                                                      "Print", "View"};
  // Clamped, so a value past the last tab gives the last word: 7 becomes index 4, "View". A
  // negative value turns huge in the cast to `std::size_t` and ends there too.
  return words[std::min<std::size_t>(static_cast<std::size_t>(tab), ribbon_tabs - 1)];
}

std::string_view ribbon_description(shared::RibbonTab tab) {
  // Goes by the same index as `ribbon_word`, so a tab moved in one table must move in the other. A
  // sixth entry wouldn't compile, but a missing one would: the array would fill up with an empty
  // view.
  static constexpr std::array<std::string_view, ribbon_tabs> words = {
      "The tools that draw rooms, doors and stairs",
      "The carpet's layout: seams, cuts, the pattern",
      "The job's carpets and hard surfaces",
      "The quote, the work order, printing",
      "What the plan shows, and how big the words are",
  };
  return words[std::min<std::size_t>(static_cast<std::size_t>(tab), ribbon_tabs - 1)];
}

// Copies the label and tip into strings of its own, so a caller may pass text made on the spot, as
// the `fmt::format` tips below are. The button starts enabled, unlit and tall, with its label as
// its name; the `ribbon_` helpers change that afterwards.
RButton button(std::string_view label, ui::Icon icon, shared::Act act, std::string_view tip) {
  RButton b;
  b.label = std::string(label);
  b.name = b.label;
  b.icon = std::move(icon);
  b.tip = std::string(tip);
  b.act = act;
  return b;
}

ui::Icon tool_icon(Tool tool) {
  // In the icon's units the box runs from 4 to 16 down and the cut from 2 to 18, so the line
  // sticks out 2 at each end.
  if (tool == Tool::Split)  // the plan draws none of its own
    return {ui::closed_stroke({{3, 4}, {17, 4}, {17, 16}, {3, 16}}),
            ui::line_stroke({10, 2}, {10, 18})};
  return grimsell::icon(tool);
}

}  // namespace chrome

namespace {

using chrome::RButton;
using shared::Act;
using Off = std::optional<std::string>;

// Marks the button as a toggle even when `on` is false: an unlit toggle is still one. This and the
// three helpers below take a button and hand it back, so they nest; each sets fields the others
// leave alone, so the nesting order doesn't matter.
RButton ribbon_lit(RButton b, bool on) {
  b.on = on;
  b.toggle = true;
  return b;
}
RButton ribbon_small(RButton b) {
  b.small = true;
  return b;
}
// Changes what accessibility and the button's identity go by, not the words painted on it. A label
// can then be reworded without touching the name.
RButton ribbon_named(RButton b, std::string name) {
  b.name = std::move(name);
  return b;
}
// Sets the sentence outright: an empty `off` clears one set earlier. It is the optional's presence
// that greys the button, not its words.
RButton ribbon_off(RButton b, Off off) {
  b.off = std::move(off);
  return b;
}

// What greys the ribbon's buttons out, worked out once for the tab: each the sentence that
// says why, none while what it greys is on.
struct RibbonOffs {
  Off not_open;          // the job's file didn't open
  // Set just when a job is open, so this and `not_open` never hold a sentence together.
  Off no_carpet;         // the job has no carpet: no Seams or Cuts
  // Used by both Roll strip buttons, in the Layout and View tabs, to unlight and to grey them.
  bool on_cuts = false;  // the Cuts view shows, its cuts table in the roll strip's place
};

// The Draw tab's groups.
std::vector<chrome::RGroup> ribbon_draw(const Viewer& v, const shared::Now& now) {
  namespace icons = ui::icons;
  namespace cicons = context::icons;
  using chrome::button;
  // Groups are shown left to right in the order pushed. A group's title is a view, not a string,
  // so it must point at a literal or at text that outlives the frame's groups.
  std::vector<chrome::RGroup> groups;
  groups.push_back({{v.tool_button(Tool::Select)}, "Select"});
  groups.push_back({{v.tool_button(Tool::Measure)}, "Measure"});
  groups.push_back({{v.tool_button(Tool::ByWall), v.tool_button(Tool::Box)}, "Rooms"});
  // These three take their sentences from `now.shape`, one each, because each asks something
  // different of what's picked. This tab is given no `RibbonOffs`: its sentences come from `now`,
  // from the viewer or from `tool_button`.
  groups.push_back(
      {{ribbon_off(button("Add point", icons::add_point(), Act::AddPoint,
                          "Add a corner at the middle of the wall picked, then drag it (P)"),
                   now.shape.add_off),
        ribbon_off(button("Delete point", icons::delete_point(), Act::DeletePoint,
                          "Take out the corner the picked wall's arrow starts from: its two "
                          "walls become one"),
                   now.shape.delete_off),
        ribbon_off(button("Start corner", icons::start_corner(), Act::StartCorner,
                          "Count this room's numbers from its next corner (a room you drew: "
                          "then from each corner of its box it doesn't reach). On the plan: "
                          "click a corner, or drag the start mark to one"),
                   now.shape.start_off)},
       "Shape"});
  groups.push_back({{v.tool_button(Tool::Door), v.tool_button(Tool::Doorwall),
                     v.tool_button(Tool::Window), v.tool_button(Tool::Stairs)},
                    "Openings"});
  groups.push_back({{v.tool_button(Tool::Furniture)}, "Furnish"});
  // The order of the tests matters: the editor, then its layout, before the products are read. One
  // boxed product is enough; an empty product list gives false.
  const bool hard = v.editor && v.editor->job.layout &&
                    std::ranges::any_of(v.editor->job.layout->products,
                                        [](const job::Product& p) { return p.is_boxed(); });
  // The group is left out, not greyed, when nothing on the job is boxed. The groups after it
  // therefore shift: Edit is at index 7 with Structure and 6 without, so nothing should count on a
  // fixed index in this tab.
  if (hard)
    groups.push_back({{ribbon_off(button("Joists", icons::joists(), Act::Joists,
                                         "Pick the next nail-down or staple-down room whose "
                                         "joists aren't known yet, and answer in Properties"),
                                  v.joists_off())},
                      "Structure"});
  // Built apart from its group because its fields are set by hand afterwards.
  RButton split = ribbon_small(v.tool_button(Tool::Split));
  split.on = v.tool == Tool::Split;
  // Replaces, and doesn't add to, the sentence `tool_button` may have set for want of an editor;
  // from here on `now.edit` alone decides whether Split is greyed.
  split.off = now.edit.split_off;
  // The button's own command carries no side (`std::nullopt`); the sides come from the menu
  // entries filled in below. `button` leaves the menu empty, so it has to be set after the button
  // is made.
  RButton align = ribbon_small(ribbon_off(
      button("Align", cicons::align(), Act::align(std::nullopt),
             "Line the picked rooms up with the first room you picked: left, right, top or "
             "bottom"),
      v.align_off()));
  const auto side = [](plan::pick::AlignTo s) { return Act::align(s); };
  align.menu = {
      {"Align left", side(plan::pick::AlignTo::Left),
       "Move the other picked rooms across so their left sides line up with the first room "
       "you picked"},
      {"Align right", side(plan::pick::AlignTo::Right),
       "Move the other picked rooms across so their right sides line up with the first room "
       "you picked"},
      {"Align top", side(plan::pick::AlignTo::Top),
       "Move the other picked rooms up or down so their tops line up with the first room you "
       "picked"},
      {"Align bottom", side(plan::pick::AlignTo::Bottom),
       "Move the other picked rooms up or down so their bottoms line up with the first room "
       "you picked"},
  };
  // `split` and `align` are moved from here and mustn't be read afterwards. The order in the
  // braces is the order of the buttons. The Delete and Duplicate tips end with their key in
  // brackets, Duplicate's written out by `ui::shown` from the key itself, so its wording follows
  // the kit's.
  groups.push_back(
      {{std::move(split),
        ribbon_small(ribbon_off(button("Merge", cicons::merge(), Act::Merge,
                                       "Join the picked rooms into one: touching, or through a "
                                       "door"),
                                now.edit.merge_off)),
        ribbon_small(
            ribbon_off(button("Delete", cicons::trash(), Act::Delete,
                              fmt::format("{} ({})",
                                          "Delete what's picked: rooms you drew, a door, a window, "
                                          "furniture or a leftover wall",
                                          "Delete")),
                       now.edit.delete_off)),
        ribbon_small(ribbon_off(button("Turn", cicons::rotate(), Act::Turn,
                                       "Turn the room a quarter clockwise, or the furniture "
                                       "picked (R)"),
                                now.edit.turn_off)),
        ribbon_small(
            ribbon_off(button("Cut out", cicons::cut_out(), Act::CutOut, shared::cut_out_says()),
                       now.edit.cut_out_off)),
        ribbon_small(
            ribbon_off(button("Cut hole", cicons::hole(), Act::CutHole, now.edit.cut_hole_tip),
                       now.edit.cut_hole_off)),
        ribbon_small(
            ribbon_off(button("Duplicate", cicons::duplicate(), Act::Duplicate,
                              fmt::format("{} ({})", "A copy of the rooms picked, beside them",
                                          ui::shown(ui::typed('d', ui::ctrl)))),
                       now.edit.room_off)),
        std::move(align)},
       "Edit"});
  return groups;
}

// The Layout tab's groups.
std::vector<chrome::RGroup> ribbon_layout(const Viewer& v, const shared::Now& now,
                                          const RibbonOffs& off) {
  namespace icons = ui::icons;
  namespace cicons = context::icons;
  using chrome::button;
  std::vector<chrome::RGroup> groups;
  // Both commands choose a view of the plan (`shared::Tab`), not a ribbon tab. Neither button is
  // lit for the view now showing, and one sentence greys the pair.
  groups.push_back({{ribbon_off(button("Seams", icons::seams(), Act::view(shared::Tab::Seams),
                                       shared::tab_says(shared::Tab::Seams)),
                                off.no_carpet),
                     ribbon_off(button("Cuts", icons::cuts(), Act::view(shared::Tab::Cuts),
                                       shared::tab_says(shared::Tab::Cuts)),
                                off.no_carpet)},
                    "Views"});
  groups.push_back(
      {{ribbon_off(button("Turn the carpet", cicons::flip_lay(), Act::TurnCarpet,
                          "Turn this room's carpet a quarter: its seams run the other way (L)"),
                   now.lay.turn_off),
        ribbon_off(button("Reset the carpet", cicons::reset(), Act::ResetCarpet,
                          "Put this room's carpet back the way it was first laid"),
                   now.lay.reset_off)},
       "Room's carpet"});
  // Amounts are in sixteenths of an inch: 1" is 16 and 1' is 12 x 16 = 192. The sign is the
  // direction, so each label's sign and number must agree with its amount.
  static constexpr std::pair<std::string_view, std::int64_t> moves[] = {
      {"-1'", -192}, {"-1\"", -16}, {"+1\"", 16}, {"+1'", 192}};
  chrome::RGroup seams{{}, "Seams"};
  // The sign picks the icon too: -192 and -16 take `nudge(false)`, 16 and 192 take `nudge(true)`.
  // The tip needs `now.way` as well, as the same amount reads differently with the way the carpet
  // runs. All four grey with the same sentence as Turn the carpet.
  for (const auto& [label, amount] : moves)
    seams.buttons.push_back(
        ribbon_off(button(label, cicons::nudge(amount > 0), Act::move_seams(amount),
                          shared::nudge_says(now.way, amount)),
                   now.lay.turn_off));
  groups.push_back(std::move(seams));
  const bool patterned = chrome::waiting::pattern_has_rooms(v);
  // `pattern_shown` may stay set on a job with no patterned rooms; asking for both keeps the
  // greyed button from looking lit. The tip follows the same value, so it says what the next click
  // would do.
  const bool pattern_on = patterned && v.pattern_shown;
  const std::string_view strip_tip = "Show or hide the roll under the plan, each cut to scale";
  // On Cuts the button is greyed and unlit, but `strip_shut` isn't touched: with the strip open,
  // `!false && !true` is false there, and the button lights again once another view shows.
  const Off strip_off =
      off.on_cuts ? Off("On Cuts the cuts table is in the roll strip's place.") : Off();
  groups.push_back(
      {{ribbon_off(ribbon_lit(button("Pattern", icons::pattern(), Act::Pattern,
                                     pattern_on ? "Hide the pattern's repeat lines (the "
                                                  "printout keeps them)"
                                                : "Show where the carpet's pattern repeats on "
                                                  "the plan"),
                              pattern_on),
                   patterned ? Off() : Off("No patterned carpet on this job's rooms.")),
        ribbon_off(ribbon_lit(button("Roll strip", icons::roll(), Act::RollStrip, strip_tip),
                              !v.strip_shut && !off.on_cuts),
                   strip_off)},
       "Show"});
  // Has no greying sentence, so it can be clicked even when the job's file didn't open; the same
  // goes for Product library in the Products tab.
  groups.push_back({{button("Seam rules", icons::rules(), Act::SeamRules,
                            "Open Settings: when to add a seam, and the gap between cuts")},
                    "Rules"});
  return groups;
}

// The Products tab's groups.
std::vector<chrome::RGroup> ribbon_products(const Viewer& v, const RibbonOffs& off) {
  namespace icons = ui::icons;
  using chrome::button;
  std::vector<chrome::RGroup> groups;
  // The editor is tested before `has_carpet` is asked. With no job this is false, so the button
  // below reads as "Turn on", but `not_open` greys it.
  const bool carpet_on = v.editor && v.has_carpet();
  groups.push_back(
      {{ribbon_off(button("From the library", icons::library(), Act::FromLibrary, v.library_says()),
                   off.not_open),
        ribbon_off(button("Edit product", icons::pencil(), Act::EditProduct,
                          "Change the job's product: its name, roll width, repeat"),
                   off.not_open)},
       "This job"});
  groups.push_back({{ribbon_off(button("Add carpet", icons::add_carpet(), Act::AddCarpet,
                                       "Another carpet on its own roll"),
                                off.not_open),
                     ribbon_off(button("Add hard surface", icons::add_hard(), Act::AddHardSurface,
                                       "A hard surface (LVP, tile, wood) sold by the box"),
                                off.not_open)},
                    "Add"});
  // The command carries the state wanted, not a bare flip: with carpet on it is
  // `carpet_on_job(false)`. The lit state, the tip and the command must all come from the one
  // `carpet_on`, or the button would say one thing and do another.
  groups.push_back(
      {{ribbon_off(
           ribbon_lit(button("Carpet on this job", icons::roll(), Act::carpet_on_job(!carpet_on),
                             carpet_on ? "Turn off for a job with no carpet (only LVP, tile "
                                         "or wood)"
                                       : "Turn on to lay carpet out on the plan and cut it "
                                         "from the roll"),
                      carpet_on),
           off.not_open)},
       "Carpet"});
  groups.push_back({{button("Product library", icons::library(), Act::Library,
                            "See and change the carpets and floors you sell")},
                    "Shop"});
  return groups;
}

// The Print tab's groups.
std::vector<chrome::RGroup> ribbon_print(const Viewer& v, const RibbonOffs& off) {
  namespace icons = ui::icons;
  using chrome::button;
  std::vector<chrome::RGroup> groups;
  // Read afresh from the job on each call, so a mark put on or taken off shows the next time the
  // groups are built. Without a job the facts are a default set, and the `v.editor` tests below
  // make both marks false whatever that set holds.
  const app::progress::Facts marks =
      v.editor ? app::progress::Facts::of_job(v.editor->job) : app::progress::Facts{};
  const bool quoted = v.editor && marks.quoted.has_value();
  const bool handed = v.editor && marks.handed_off.has_value();
  const Off sheet_off = v.sheet_page_off();
  // The stored choice is kept while the sheet can't be printed, but the box shows unticked:
  // `sheet_last` true with a sentence in `sheet_off` gives false. The command then asks for the
  // opposite of what the box shows.
  const bool last = v.sheet_last && !sheet_off;
  RButton sheet = ribbon_named(
      ribbon_off(ribbon_lit(ribbon_small(button("Measure sheet as the last page", icons::page(),
                                                Act::sheet_last(!last),
                                                "Print the job's measure sheet after the other "
                                                "pages, turned as its panel shows it")),
                            last),
                 sheet_off),
      "Print the measure sheet as the last page");
  // No helper sets this, which is why the button is built ahead of its group. It depends on the
  // `ribbon_small` above, since a tick box is drawn for small buttons alone.
  sheet.tick = true;
  groups.push_back({{ribbon_named(ribbon_off(button("Print", icons::printer(), Act::Print,
                                                    "Print the work order for the installer"),
                                             off.not_open),
                                  "Print the set"),
                     ribbon_named(ribbon_off(button("Save as PDF", icons::pdf(), Act::SavePdf,
                                                    "Save the work order as a PDF file"),
                                             off.not_open),
                                  "Save the set as PDF")},
                    "Print"});
  // Two of these work as a choice of one: both are compared with the single `print_pages`, so they
  // can't be lit together, and clicking the lit one asks for the same pages again. The measure
  // sheet's tick box is independent of them.
  groups.push_back(
      {{ribbon_named(
            ribbon_lit(ribbon_small(
                           button("All pages", icons::pages(), Act::print_pages(report::Pages::All),
                                  "The work order, the room plan, the seam plan and the cut plan")),
                       v.print_pages == report::Pages::All),
            "Print all pages"),
        ribbon_named(ribbon_lit(ribbon_small(button("Room plan only", icons::page(),
                                                    Act::print_pages(report::Pages::RoomPlanOnly),
                                                    "The room plan as shown")),
                                v.print_pages == report::Pages::RoomPlanOnly),
                     "Print the room plan only"),
        std::move(sheet)},
       "What prints"});
  // Label and name stay the same whether the mark is on or off; just the light, the tip and the
  // value in the command turn over. The button thus keeps its identity when a click changes its
  // state.
  groups.push_back(
      {{ribbon_named(
            ribbon_off(ribbon_lit(button("Mark quoted", icons::check(), Act::mark_quoted(!quoted),
                                         quoted ? "Take off the quoted mark"
                                                : "Mark the job as quoted today, once the "
                                                  "customer has the quote"),
                                  quoted),
                       off.not_open),
            "Quoted mark"),
        ribbon_named(ribbon_off(ribbon_lit(button("Mark handed off", icons::handed(),
                                                  Act::mark_handed_off(!handed),
                                                  handed ? "Take off the handed off mark"
                                                         : "Mark the job handed off, once the work "
                                                           "order goes to the installer"),
                                           handed),
                                off.not_open),
                     "Handed off mark")},
       "Marks"});
  return groups;
}

// The View tab's groups.
std::vector<chrome::RGroup> ribbon_view(const Viewer& v, const RibbonOffs& off) {
  namespace icons = ui::icons;
  namespace cicons = context::icons;
  using chrome::button;
  std::vector<chrome::RGroup> groups;

  // The viewer stores what is shut, so each light is the negation. Roll strip is the Layout tab's
  // button again under its own name; its lighting and greying rules are written out in both places
  // and must be changed together.
  chrome::RGroup panels{
      {ribbon_named(ribbon_lit(ribbon_small(button("Contents", icons::left_panel(), Act::Contents,
                                                   "Show or hide the plan's layers and the "
                                                   "rooms, at the left")),
                               !v.contents_shut),
                    "Contents panel"),
       ribbon_named(
           ribbon_lit(ribbon_small(button("Properties", icons::right_panel(), Act::Properties,
                                          "Show or hide what's picked and the job "
                                          "summary, at the right")),
                      !v.properties_shut),
           "Properties panel"),
       ribbon_named(
           ribbon_off(
               ribbon_lit(ribbon_small(button("Roll strip", icons::roll(), Act::RollStrip,
                                              "Show or hide the roll under the plan, each cut "
                                              "to scale")),
                          !v.strip_shut && !off.on_cuts),
               off.on_cuts ? Off("On Cuts the cuts table is in the roll strip's place.") : Off()),
           "Roll strip panel")},
      "Panels"};
  chrome::RGroup sheets{{}, "Measure sheet"};
  bool first = true;
  // The first command goes to Panels and the rest to Measure sheet: with three commands, Panels
  // ends with four buttons and Measure sheet has two. This rests on the order `sheet_commands`
  // returns them in, so a new first entry there would change places here.
  for (const sheetpane::SheetCmd& c : v.sheet_commands()) {
    // Whatever is neither ChooseSheet nor Sheet gets the trash icon, so a new command in the list
    // needs a case of its own here.
    ui::Icon icon = c.act == Act::ChooseSheet ? icons::sheet_choose()
                    : c.act == Act::Sheet     ? icons::photo()
                                              : cicons::trash();
    RButton b = ribbon_off(ribbon_small(button(c.label, std::move(icon), c.act, c.tip)), c.off);
    // Tests whether there is a state at all, not whether it is on: a command whose state is false
    // still becomes an unlit toggle, and one with no state stays a plain button.
    if (c.on) b = ribbon_named(ribbon_lit(std::move(b), *c.on), c.label + " panel");
    (first ? panels : sheets).buttons.push_back(std::move(b));
    first = false;
  }
  // Must come after the loop, which still adds to both groups; once moved, they are done with.
  groups.push_back(std::move(panels));
  groups.push_back(std::move(sheets));
  // A row's index is cast to `app::shop::TextSize` below, so the rows must stand in that enum's
  // order. The percentages are words for the tip; changing them here resizes nothing.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> sizes = {{
      {"Normal", "Everything at its usual size"},
      {"Large", "Everything 15% bigger: words, buttons, panels and the plan"},
      {"Larger", "Everything 30% bigger: words, buttons, panels and the plan"},
  }};
  chrome::RGroup text{{}, "Text size"};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const auto size = static_cast<app::shop::TextSize>(i);
    // The size in the command is the one the light compares with, so at most one of the three is
    // lit. The name gets "Text size" in front, as "Large" by itself would say little to a screen
    // reader.
    text.buttons.push_back(
        ribbon_named(ribbon_lit(ribbon_small(button(sizes[i].first, icons::text(),
                                                    Act::text_size(size), sizes[i].second)),
                                v.text_size == size),
                     fmt::format("Text size {}", sizes[i].first)));
  }
  groups.push_back(std::move(text));
  // With nothing in `installed` this is false, so the button shows unlit and `light_shown` isn't
  // asked.
  const bool dark = v.installed && !ui::light_shown(*v.installed);
  groups.push_back({{ribbon_lit(button("Dark mode", moon(), Act::DarkMode,
                                       fmt::format("Use light words on dark panels, until {} "
                                                   "closes",
                                                   app::edition::title())),
                                dark)},
                    "Colours"});
  groups.push_back({{ribbon_off(button("Set north", icons::compass(), Act::SetNorth,
                                       "Say which way north is on the house: a compass goes "
                                       "on the plan and the printouts"),
                                off.not_open)},
                    "Plan"});
  return groups;
}

}  // namespace

// Every tool button is made here, so they all light and grey by one rule. It sets `on` without
// `toggle`: picking a tool is a choice among tools, not a switch.
chrome::RButton Viewer::tool_button(Tool which) const {
  RButton b = chrome::button(shared::tool_name(which), chrome::tool_icon(which), Act::tool(which),
                             shared::tool_tip(which));
  // Looked up from the label, so it has to come after `button` has set that; it replaces the plain
  // copy of the label.
  b.name = app::names::tool(b.label);
  // Box select is Select's second way: Select stays lit while it is in use.
  const Tool current = tool == Tool::BoxSelect ? Tool::Select : tool;
  // While box select is in use `current` is Select, so the Select button lights. It follows that a
  // button made for BoxSelect itself would never light.
  b.on = current == which;
  if (!editor) b.off = std::string(shared::file_didnt_open);
  return b;
}

// The way in for the ribbon and its drop list: it works out the shared greying sentences, then
// hands over to the one builder for `tab`. It changes nothing in the viewer, and the groups
// returned belong to the caller.
std::vector<chrome::RGroup> Viewer::ribbon_groups(shared::RibbonTab tab,
                                                  const shared::Now& now) const {
  RibbonOffs off;
  if (!editor) off.not_open = std::string(shared::file_didnt_open);
  if (editor && !has_carpet()) off.no_carpet = std::string(shared::no_carpet);
  // This is the plan's view, not the ribbon's `tab`: the Layout tab can be showing while the plan
  // is on any view.
  off.on_cuts = current_tab() == shared::Tab::Cuts;
  switch (tab) {
  case shared::RibbonTab::Draw: return ribbon_draw(*this, now);
  case shared::RibbonTab::Layout: return ribbon_layout(*this, now, off);
  case shared::RibbonTab::Products: return ribbon_products(*this, off);
  case shared::RibbonTab::Print: return ribbon_print(*this, off);
  case shared::RibbonTab::View: return ribbon_view(*this, off);
  }
  // Reached for a value outside the enum: no groups, which `drop_rows` turns into one empty row.
  // `ribbon_word` differs here, falling back to the last tab.
  return {};
}

}  // namespace grimsell
