// The job window's commands as values: every menu entry, ribbon button, view tab and status-bar
// button carries one `shared::Act`, and the one clicked goes to the window's single dispatcher,
// `Viewer::act` (acts.cpp). Builders only describe; nothing here changes the window.
//
// Also here: the view tabs and drawing tools with their words and keys, and the availability
// records the menus and the ribbon grey their entries out with (`EditNow`, `ShapeNow`, `LayNow`,
// availability.cpp), so that a menu entry and a ribbon button refuse a command with the same
// sentence. The records are worked out from the window's fields; `Now` holds all of them for one
// frame, so a surface built several times a frame reads them once.
#pragma once

#include "app/view.hpp"
#include "grimsell/canvas/tool.hpp"
#include "job/section.hpp"
#include "plan/edit/pick_moves.hpp"
#include "report/page.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grimsell::shared {

// The view tabs, in the order the tab row shows them.
enum class Tab : std::uint8_t { Plan, Seams, Cuts, Quote, WorkOrder };
// The key shown beside the tab ("Ctrl+1", the bare "3" for Seams), empty for Cuts.
std::string tab_key(Tab tab);
// What the tab shows, in a few words.
std::string_view tab_words(Tab tab);
// The tab's tip: its words, with its key in parentheses when it has one.
std::string tab_says(Tab tab);

// The ribbon's tabs, in the order its tab row shows them.
enum class RibbonTab : std::uint8_t { Draw, Layout, Products, Print, View };

// The drawing tools, named here as the commands name them.
using grimsell::Tool;
std::string_view tool_name(Tool tool);
std::string_view tool_key(Tool tool);  // empty for the tools without one
std::string_view tool_tip(Tool tool);

// One command of the job window with its payload, if it takes one. `Act::Delete` and the other
// plain commands convert from their kind; the commands with a payload are made by the named
// functions below, and an `Act` made from such a kind alone carries the payload's zero value
// (Align without a side, which does nothing).
class Act {
public:
  enum class Kind : std::uint8_t {
    AddPoint,
    DeletePoint,
    StartCorner,
    SetNorth,
    Joists,
    NewJob,
    Jobs,
    Save,
    Customer,
    Library,
    Settings,
    Undo,
    Redo,
    Delete,
    Duplicate,
    Align,
    Merge,
    CutOut,
    CutHole,
    Turn,
    FlipSide,
    FlipTop,
    Lock,
    SelectAll,
    View,
    NeedsLook,
    Numbers,
    FitPlan,
    Contents,
    Properties,
    RollStrip,
    TextSize,
    DarkMode,
    Pattern,
    Sheet,
    ChooseSheet,
    RemoveSheet,
    Tool,
    TurnCarpet,
    ResetCarpet,
    MoveSeams,
    SeamRules,
    Print,
    SavePdf,
    PrintPages,
    SheetLast,
    MarkQuoted,
    MarkHandedOff,
    FromLibrary,
    EditProduct,
    AddCarpet,
    AddHardSurface,
    CarpetOnJob,
    KeyboardSheet,
    Guide,
    About,
    Quit,  // leave the program, through the same leave request as the window's close button
  };
  using enum Kind;

  constexpr Act(Kind kind) : kind_(kind) {}  // NOLINT: a plain command is its kind

  static constexpr Act align(std::optional<plan::pick::AlignTo> side) {
    return {Align, side ? static_cast<std::int64_t>(*side) + 1 : 0};
  }
  static constexpr Act view(Tab tab) { return {View, static_cast<std::int64_t>(tab)}; }
  static constexpr Act numbers(job::Numbers n) { return {Numbers, static_cast<std::int64_t>(n)}; }
  static constexpr Act text_size(app::shop::TextSize size) {
    return {TextSize, static_cast<std::int64_t>(size)};
  }
  static constexpr Act tool(shared::Tool t) { return {Tool, static_cast<std::int64_t>(t)}; }
  // By `sixteenths` across the way the picked room's carpet runs.
  static constexpr Act move_seams(std::int64_t sixteenths) { return {MoveSeams, sixteenths}; }
  static constexpr Act print_pages(report::Pages pages) {
    return {PrintPages, static_cast<std::int64_t>(pages)};
  }
  // The flag commands carry the new state.
  static constexpr Act sheet_last(bool on) { return {SheetLast, on}; }
  static constexpr Act mark_quoted(bool on) { return {MarkQuoted, on}; }
  static constexpr Act mark_handed_off(bool on) { return {MarkHandedOff, on}; }
  static constexpr Act carpet_on_job(bool on) { return {CarpetOnJob, on}; }

  constexpr Kind kind() const { return kind_; }
  constexpr std::optional<plan::pick::AlignTo> side() const {
    if (value_ < 1 || value_ > 4) return std::nullopt;
    return static_cast<plan::pick::AlignTo>(value_ - 1);
  }
  constexpr Tab tab() const { return static_cast<Tab>(value_); }
  constexpr job::Numbers numbers_shown() const { return static_cast<job::Numbers>(value_); }
  constexpr app::shop::TextSize size() const { return static_cast<app::shop::TextSize>(value_); }
  constexpr shared::Tool tool_picked() const { return static_cast<shared::Tool>(value_); }
  constexpr std::int64_t amount() const { return value_; }
  constexpr report::Pages pages() const { return static_cast<report::Pages>(value_); }
  constexpr bool on() const { return value_ != 0; }

  friend constexpr bool operator==(const Act&, const Act&) = default;

private:
  constexpr Act(Kind kind, std::int64_t value) : kind_(kind), value_(value) {}
  Kind kind_;
  std::int64_t value_ = 0;
};

// Why each edit command can't run now; none where it can.
struct EditNow {
  std::optional<std::string> delete_off;
  std::optional<std::string> merge_off;
  std::optional<std::string> split_off;
  std::optional<std::string> cut_hole_off;
  std::optional<std::string> turn_off;
  std::optional<std::string> cut_out_off;
  std::optional<std::string> room_off;  // Duplicate
  std::string cut_hole_tip;
  std::size_t rooms = 0;  // rooms picked
  friend bool operator==(const EditNow&, const EditNow&) = default;
};

// Why Add point, Delete point and Start corner can't run now.
struct ShapeNow {
  std::optional<std::string> add_off;
  std::optional<std::string> delete_off;
  std::optional<std::string> start_off;
  friend bool operator==(const ShapeNow&, const ShapeNow&) = default;
};

// Why Turn the carpet (and the seam moves) and Reset the carpet can't run now.
struct LayNow {
  std::optional<std::string> turn_off;
  std::optional<std::string> reset_off;
  friend bool operator==(const LayNow&, const LayNow&) = default;
};

// Everything a surface reads of the window's availability, worked out once for a frame.
struct Now {
  EditNow edit;
  ShapeNow shape;
  LayNow lay;
  std::optional<job::Axis> way;  // the picked room's carpet way in the Seams view
  friend bool operator==(const Now&, const Now&) = default;
};

// The seam-move tip for a move by `sixteenths` (a foot when its size is 192, else an inch): with
// the picked room's carpet way, the direction and its arrow key; without, the arrows in general.
std::string nudge_says(std::optional<job::Axis> way, std::int64_t sixteenths);

// The sentences the commands share.
inline constexpr std::string_view plan_first = "Go to the Plan first: this works on the plan.";
inline constexpr std::string_view file_didnt_open = "This job's file didn't open. Go back to Jobs.";
inline constexpr std::string_view no_carpet =
    "This job has no carpet. Turn on Carpet on this job, in the panel at the right, first.";
inline constexpr std::string_view pick_a_room = "Pick a room on the plan first.";
inline constexpr std::string_view rooms_hidden =
    "The rooms are hidden: tick Rooms in Contents first.";

}  // namespace grimsell::shared
