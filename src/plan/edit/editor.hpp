// The plan editor (`plan::Editor`): the owner of one open job and the only way it changes. Every
// command runs its change on a working copy of the job; only when the user-owned part
// (`plan::Yours`) differs afterwards is a named undo step recorded and the plan derived again.
// The job screen reads the public fields every frame (`job`, `plan`, the step lists, `revision`,
// `note`) and calls the commands; it tells whether a command recorded a step by comparing the
// length of `undo_steps` before and after.
//
// One class, several source files, one per area:
//   editor.cpp              construction, the step protocol, undo and redo, room words
//   editor_job.cpp          job-wide commands: carpet, numbers, photo turn, settings, doors
//   editor_layout.cpp       the job screen's carpet layout steps (over layout_steps.hpp)
//   editor_less_doors.cpp   the Less-doors note wrapper's two ends
//   the room commands and the pick commands add files of their own (see their sections).
//
// The protocol takes callables. An edit is called with the working copy (`job::Job&`); a command
// with the editor (`Editor&`). The templates below are thin: the copy is made inline and all the
// work after it (snapshots, comparison, the step, the rebuild) is out of line.
//
// An editor confines itself to one thread, and nothing here keeps mutable static state: the
// jobs list builds short-lived editors on threads of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/doors.hpp"
#include "plan/edit/al_edit.hpp"
#include "plan/edit/between.hpp"
#include "plan/edit/door_fields.hpp"
#include "plan/edit/pick_moves.hpp"
#include "plan/edit/stairs_edit.hpp"
#include "plan/edit/yours.hpp"
#include "plan/merge_trial.hpp"
#include "plan/merge_tried.hpp"
#include "plan/plan.hpp"
#include "plan/refused.hpp"
#include "plan/view.hpp"
#include "plan/wall_drag.hpp"
#include "plan/windows.hpp"
#include "solve/records.hpp"
#include "units/length.hpp"

namespace plan::leftover {
struct Leftover;
}

namespace plan {

namespace walls_ {
class Walls;
}

// One undo (or redo) step: the user-owned part from before the change and the step's name. The
// name travels with the step between the two lists.
struct Step {
  Yours before{};
  std::string name{};
};

// What the solver last succeeded on: the rooms are solved again only when one of these changed.
// An absent overrides list and an empty one are different keys.
struct SolveKey {
  std::vector<job::Section> sections{};
  std::optional<std::vector<job::Override>> overrides{};
  job::settings::Values values{};
  friend bool operator==(const SolveKey&, const SolveKey&);
};

class Editor {
public:
  // ---- State (read by the job screen and every command) ----------------------------------------
  job::Job job{};
  job::settings::Settings shop{};          // the shop's stored settings, behind the job's own
  solve::Solved solved{};                  // the last successful solve; flights of the last rebuild
  Plan plan{};                             // derived at the last rebuild; never saved
  std::vector<Step> undo_steps{};          // oldest first: the last is what Undo takes back
  std::vector<Step> redo_steps{};          // the last is what Redo makes again
  std::optional<std::string> step_name{};  // pending while a named command runs
  Yours last_saved{};                      // the user-owned part as last saved
  std::optional<std::string> open_merge{};  // the merged room whose parts are open
  std::optional<std::string> note{};        // the last command's sentence for the job screen
  SolveKey solve_key{};
  std::uint64_t revision = 0;  // one more at every rebuild
  // One more at every rebuild that leaves `plan` unequal to what it was: what is drawn from the
  // plan alone keys on it, so that a change to the job that leaves the plan as it was (a seam
  // moved, say) draws nothing again.
  std::uint64_t plan_revision = 0;
  // One more each time the plan is made from the job: at construction, and at every rebuild from
  // inputs other than the last build's (an edit of the carpet layout's own choices makes none).
  std::uint64_t plans_made = 0;
  // Set while a command wrapped by `with_less_doors` runs, so that the commands it calls add no
  // sentence of their own. A trial copy of the editor is made with it set.
  bool busy = false;
  // While set, every new drawn room a command adds also gets a layout entry marked no-product.
  bool new_rooms_no_product = false;

  // ---- Construction and reading --------------------------------------------------------------
  // An editor for a job that solved (`solved` from `solve::solve_with` with the job's values
  // over `shop`). No rebuild runs: the plan is built once from the given solve.
  static Editor with_shop(job::Job job, solve::Solved solved, job::settings::Settings shop);

  Editor();
  Editor(const Editor&);
  Editor(Editor&&) noexcept;
  Editor& operator=(const Editor&);
  Editor& operator=(Editor&&) noexcept;
  ~Editor();

  // The job's effective settings, the job's own over the shop's, worked out at each call.
  job::settings::Values values() const;
  // The plan to print and quote from: `plan` with no merge open, else built with it closed.
  Plan print_plan() const;
  // Whether the job's user-owned part differs from the one last saved. Copies nothing.
  bool dirty() const;

  // ---- The step protocol -----------------------------------------------------------------------
  // Runs `command(*this)` with `name` as the pending step name and returns what it returns. Inside
  // another named command the outer name stays pending: every change is recorded under the
  // outermost name, and a command that changes twice records two steps of that name.
  template <class Command>
  decltype(auto) step_named(std::string name, Command&& command) {
    const NameScope scope(*this, std::move(name));
    return std::forward<Command>(command)(*this);
  }

  // One transaction: `edit(working)` on a copy of the job; when the user-owned part differs, a
  // step named by the pending name (else by `step_word`) is recorded, redo is emptied and the
  // plan rebuilt. Returns whether a step was recorded.
  template <class Edit>
  bool change(Edit&& edit) {
    return change_as(std::nullopt, std::forward<Edit>(edit));
  }
  // As `change`, the name taken from the pending name, else `name`, else `step_word`.
  template <class Edit>
  bool change_as(std::optional<std::string> name, Edit&& edit) {
    job::Job working = job;
    std::forward<Edit>(edit)(working);
    return commit(std::move(working), std::move(name));
  }
  // Folds `edit` into the last recorded step: no step is added, redo is emptied, the plan is
  // rebuilt (even when nothing changed), and one Undo takes back the step with every amendment.
  // With no step recorded yet it is `change`.
  template <class Edit>
  void amend(Edit&& edit) {
    job::Job working = job;
    std::forward<Edit>(edit)(working);
    fold(std::move(working));
  }
  // Derives `solved` (when the solve key changed), the flights, `plan` and `revision` again;
  // `plan_revision` too when the plan came out different.
  void rebuild();

  // ---- The bound on lengths and positions ------------------------------------------------------
  // No command stores a length or a position past `units::reach` (1000'0) (job/reach.hpp). A
  // change or amendment that would add one the job didn't hold (a job read from a file may hold
  // some: they stay until mended) is refused: nothing changes, no step is recorded, `note` holds
  // the sentence, and `refused_reach` answers true until the next change. Commands that answer a
  // result check it after their change; those given lengths or corners check them first with the
  // two below.
  bool refused_reach() const { return refused_reach_; }
  // Whether one of the lengths a command was given is past the bound; `note` then holds the
  // sentence.
  bool too_long(std::initializer_list<std::int64_t> lengths);
  // Whether one of the plan points is past the bound as a drawn corner stores it, counted from
  // the plan's origin; `note` then holds the sentence.
  bool too_far(const std::vector<View>& points);

  // ---- Undo, redo and saving -----------------------------------------------------------------
  bool undo();
  bool redo();
  // Undo, leaving no trace of the step on the redo list.
  bool drop_last();
  void saved();
  // Counts the given job as the one on disk (a job restored from a recovery copy is unsaved).
  void saved_was(const job::Job& on_disk);
  // Sets the day number in the job and in every step's snapshot; no step, no rebuild.
  void renumber_day(std::optional<job::day::DayNumber> day);

  // ---- Words for messages and step names -----------------------------------------------------
  // The name of the first room of the plan with this id, byte for byte, else the id itself.
  std::string room_word(std::string_view id) const;
  std::string rooms_word(const std::vector<std::string>& ids) const;
  // The names of every room of the listed groups; an index past the plan adds nothing.
  std::string groups_word(const std::vector<std::size_t>& groups) const;

  // ---- Less-doors note wrapper ---------------------------------------------------------------
  // Runs a command that can change doors or rooms and returns its result; when a room's Less-doors
  // length changed, adds the sentence to `note` (the command's own note, else `words`). Only the
  // outermost wrapped command reports: inside one, `busy` is set and commands run alone.
  template <class Command>
  decltype(auto) with_less_doors(std::string_view words, Command&& command) {
    if (busy) return std::forward<Command>(command)(*this);
    const LessDoorsWatch watch(*this, words);
    return std::forward<Command>(command)(*this);
  }
  // What the wrapper keeps from before the command. Defined, with the wrapper's two ends, in
  // editor_less_doors.cpp, which the Less-doors report fills in.
  struct LessDoorsBefore;

  // ---- Job-wide commands (editor_job.cpp) ----------------------------------------------------
  // Carpet for the whole job: the step "carpet on" or "carpet off".
  bool set_carpet(bool on);
  // Carpet in one room: "carpet on in {}" / "carpet off in {}". On only clears the room's own
  // switch.
  bool set_room_carpet(std::string_view room, bool on);
  // "show wall lengths" or "show running numbers".
  bool set_numbers(bool walls);
  // The photo's next quarter turn; MeasuredRoom once measuring has begun.
  std::optional<Refused> turn_photo();
  bool can_turn_photo() const;
  // The job's own value of one setting (none unsets it; a value equal to the shop's unsets it
  // too, so the job follows later shop changes). The error is the settings pane's sentence for a
  // value outside the key's range ("Wall thickness takes 0'0 to 2'0."), or the solver's sentence
  // when the rooms wouldn't solve with it; nothing changes then. Else whether a step was
  // recorded.
  std::expected<bool, std::string> set_setting(job::settings::Key key,
                                               std::optional<job::settings::Value> value);
  // Replaces the shop's settings and rebuilds; never refuses. The words say why the rooms don't
  // solve with them (the plan keeps its last outlines), none when they do.
  std::optional<std::string> set_shop(job::settings::Settings shop_settings);
  // The key's value when the job sets none: the shop's, else the built-in default.
  job::settings::Value shop_value(job::settings::Key key) const;
  // None when `j` solves with its values over `shop`, else its first problem's sentence.
  std::optional<std::string> solve_problem(const job::Job& j) const;
  // Moves door `door` of room (group, room) along its wall to start `distance` from the wall's
  // start, through the Less-doors wrapper ("Door moved.").
  std::optional<Refused> place_door(std::size_t group, std::size_t room, std::size_t door,
                                    std::int64_t distance);
  // NoWall when the span [distance, distance + width) along the wall a-b of room (group, room)
  // stands on open floor; none when it has a wall behind it or the plan has no walls.
  std::optional<Refused> wall_behind(std::size_t group, std::size_t room, View a, View b,
                                     std::int64_t distance, std::int64_t width) const;

  // ---- Carpet layout record (editor_layout.cpp) ------------------------------------------------
  // Runs `change(layout)` on the job's layout record (an empty one when the job has none), then
  // drops empty room entries and puts the record back, or leaves the job without one when it is
  // empty. Used inside a step's edit on the working copy. Returns what the change returns.
  template <class Change>
  static decltype(auto) edit_layout(job::Job& working, Change&& change) {
    LayoutScope scope(working);
    return std::forward<Change>(change)(scope.layout());
  }
  // Runs `change(entry)` on the room's first entry, appending an empty one when there is none.
  // Used inside `edit_layout`, which removes the entry again when it is left empty.
  template <class Change>
  static decltype(auto) edit_room_layout(job::Layout& layout, std::string_view room,
                                         Change&& change) {
    return std::forward<Change>(change)(room_entry(layout, room));
  }

  // The job screen's layout steps that touch only room entries and the gap. Each is one named
  // step and returns whether it recorded one (the seam shift returns nothing).
  // "plank direction in {}": the room's `lay`.
  bool set_plank_direction(std::string_view room, std::optional<job::Axis> lay);
  // "pattern start in {}": own, or lined up with its group (none).
  bool set_pattern_start(const std::vector<std::string>& rooms, bool own);
  // "pieces on {}": a flight cut into pieces at these steps (evenly, or one split moved).
  bool set_flight_pieces(std::string_view flight, std::vector<std::uint32_t> split);
  // "reset pieces on {}".
  bool reset_flight_pieces(std::string_view flight);
  // "cut gap on the roll": the job's gap choice.
  bool set_gap(std::optional<bool> gap);
  // "reset lay on {}".
  bool reset_lay(std::string_view room);
  // "fill pieces in {}": `way` is the room's way in the current carpet layout.
  bool set_fill(std::string_view room, std::uint64_t piece, std::uint64_t count,
                const std::vector<units::Length>& at, std::optional<job::Axis> way);
  // "flip lay on {}": `in_force` is the lay in force, `own_way` the way the carpet layout chooses
  // for the room by itself.
  bool flip_lay(std::string_view room, job::Axis in_force, std::optional<job::Axis> own_way);
  // "shift seams in {}" (`dragged` false) or "move seams in {}" (a seam dragged on the plan).
  void shift_seams(std::string_view room, units::Length shift, std::optional<job::Axis> way,
                   bool zero_mark, bool dragged);

  // ---- Room commands -------------------------------------------------------------------------
  // (each area in a source file of its own, named in its section below)

  // Drawn rooms' corners as plan points (editor_drawn.cpp, over drawn_points.hpp), through the
  // plan's origin. `drawn_holes` refuses NotMovable for a hole that doesn't read.
  std::expected<job::DrawnRoom, Refused> with_shape_in(
      const job::Job& in, std::string_view id, const std::vector<View>& outline,
      const std::optional<std::vector<std::vector<View>>>& holes) const;
  std::optional<std::size_t> drawn_room(std::string_view id) const;
  std::expected<std::vector<View>, Refused> drawn_corners(std::string_view id) const;
  std::expected<std::vector<std::vector<View>>, Refused> drawn_holes(std::string_view id) const;

  // Moving and aligning groups (editor_move.cpp). A move is written into the job (drawn rooms'
  // corners, measured groups' placements), never into the plan; the delta is taken as given.
  // None when the groups (with the part groups of merged rooms among them) may move.
  std::optional<Refused> can_move(const std::vector<std::size_t>& groups) const;
  // The groups with the part groups of their merged rooms, in order and without repeats.
  static std::expected<std::vector<std::size_t>, Refused> with_part_groups(
      const std::vector<Group>& all, const std::vector<std::size_t>& groups);
  // The ids of every room of the listed groups, group by group.
  std::vector<std::string> keys_of(const std::vector<std::size_t>& groups) const;
  // `in` with the move written into it; present positions are read from the editor's own job
  // and plan.
  std::expected<job::Job, Refused> moved_into(job::Job in, const std::vector<std::size_t>& groups,
                                              std::int64_t dx, std::int64_t dy) const;
  // One step "move {}"; a neighbour whose Less doors changed is told in the note.
  std::optional<Refused> move_groups(const std::vector<std::size_t>& groups, std::int64_t dx,
                                     std::int64_t dy);
  // The plan after the move, from the present solve; the editor is not changed.
  std::expected<Plan, Refused> preview_move(const std::vector<std::size_t>& groups, std::int64_t dx,
                                            std::int64_t dy) const;
  // Moves rooms just made, together, to the spot nearest where they stand at which each room they
  // stand beside shares one wall with them (stairs: or joins them floor to floor) or stands clear
  // by a foot between the two walls (land_apart.hpp), lined up by a dragged room's snap where that
  // keeps to the rule; folded into the last step. Rooms with no such spot within 200 feet stay,
  // and the job's checks name them.
  void land_made_clear(const std::vector<std::string>& ids);
  std::optional<pick::AlignStop> align_stop(const std::vector<std::string>& ids) const;
  // Lines the picked rooms up with the first one's side as one step "align {}"; the number of
  // rooms moved.
  std::expected<std::size_t, pick::AlignStop> align(const std::vector<std::string>& ids,
                                                    pick::AlignTo side);

  // Turning (editor_turn.cpp): a quarter turn clockwise about the group's centre, one step
  // "turn {}", through the Less-doors wrapper ("Turned.").
  std::optional<Refused> turn_group(std::size_t group);
  // The turn itself, under whatever step name is pending (editor_turn.cpp).
  std::optional<Refused> turn_now(std::size_t group);

  // Deleting and duplicating drawn rooms (editor_copy.cpp). `delete_` runs through the
  // Less-doors wrapper ("Deleted."); `duplicate` answers the copies' ids, in pick order, the
  // copies landed clear of every other room.
  pick::Deleted delete_(const std::vector<std::string>& ids);
  std::vector<std::string> duplicate(const std::vector<std::string>& ids);

  // Start corners picked on the plan (editor_starts.cpp).
  void pick_start(std::string_view id, std::size_t corner);
  void next_corner(std::string_view id);
  // The start-corner commands (editor_start_writes.cpp): whether the room's start may be set
  // (Locked), whether it may go on a box corner, and the three writes, each one step. A start on a
  // box corner that no corner reaches is stored on the nearest corner with the box corner.
  std::optional<Refused> start_refused(std::string_view id) const;
  std::optional<Refused> box_start_refused(std::string_view id) const;
  std::optional<Refused> set_box_start(std::string_view id, job::box_corner::BoxCorner corner);
  void write_start(std::string_view id, std::size_t corner,
                   std::optional<job::box_corner::BoxCorner> box);
  void clear_start(std::string_view id);

  // -- Box tool (editor_box.cpp) --
  // A new box room "Room {}" (id "D{}", the next free number) with opposite corners (x1, y1),
  // corner 0, and (x2, y2), as one step "draw {}"; its id. WallsWouldCross for a box that doesn't
  // solve (of no area), which uses up no number.
  std::expected<std::string, Refused> draw_rect(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                                std::int64_t y2);
  // The box just drawn given a typed size, folded into the last step so that one Undo takes back
  // the box with its size. NotMovable for a room not drawn or with corners that don't read;
  // WallsWouldCross for a room that isn't a box or doesn't solve at that size.
  std::optional<Refused> size_new(std::string_view id, units::Length width, units::Length length);

  // Measured rooms reshaped through overrides of their numbers (editor_measured.cpp, over
  // al_edit.hpp). A refusal's sentence, when it has one, becomes `note`.
  std::optional<Refused> set_measured_corners(std::string_view room,
                                              const std::vector<View>& corners);
  // Makes `given`'s user-owned part the job's as one step when it solves ("a measured number on
  // {}", or "put back a measured number" for an empty room), and names in `note` the other rooms
  // whose numbers changed with it; NumbersRefuse, with the solver's sentence in `note`, when not.
  std::optional<Refused> commit_numbers(const job::Job& given, std::string_view room);
  std::optional<Refused> revert_number(std::string_view section, std::string_view mark);
  // The overridden numbers the room's corners and closets use; empty for a room not measured.
  std::vector<al_edit::Changed> measured_changes(std::string_view room) const;
  // A drawn room's corners, or a measured room's outline, as plan points.
  std::expected<std::vector<View>, Refused> shape_corners(std::string_view room) const;

  // Renaming (editor_rename.cpp): whether a step "rename {}" was recorded; NotMovable for an id
  // that is no measured room, drawn room or merge, NeedsName for a name of white space only.
  std::expected<bool, Refused> rename_room(std::string_view id, std::string_view text);

  // New rooms, flips, cut-outs and the job's marks (editor_insert.cpp, editor_flip.cpp,
  // editor_marks.cpp).
  // A drawn room on the corners, stored turning clockwise on the plan, as one step "draw {}":
  // its id, or WallsWouldCross.
  std::expected<std::string, Refused> draw_shape(const std::vector<View>& corners,
                                                 std::optional<std::string> name);
  // The By-wall tool's finished walls as a new drawn room, through `draw_shape` (editor_walls.cpp):
  // its id, or draw_shape's refusal. Walls drawn with no thickness in a job that has one are
  // left open to every room a side runs along, folded into the same step.
  std::expected<std::string, Refused> draw_walls(const walls_::Walls& walls);
  // The drawn room of `group` mirrored within its bounding box, side to side or top to bottom,
  // as one step "flip {}"; its doors, windows, furniture, starts and open walls follow.
  std::optional<Refused> flip_group(std::size_t group, bool top_to_bottom);
  // Tells doors that no longer sit on a wall after an outline change in `note`; nothing for none.
  void say_dropped(std::size_t count);
  // Cuts drawn shape `hole` out of the room under its middle as one step "cut a hole in {}"; the
  // id of the room that now has the hole.
  std::expected<std::string, Refused> cut_hole(std::string_view hole);
  // The job's marks: each records one step when the value changes and says whether it did.
  bool set_quoted(std::optional<std::string> text);
  bool set_handed_off(std::optional<std::string> text);
  bool set_customer(job::Customer customer);
  bool set_customer_numbered(job::Customer customer, std::optional<job::day::DayNumber> day);
  void set_notes(std::vector<std::string> lines);
  // Locks or unlocks the rooms (a merge's id stands for its parts) as one step "lock {}" or
  // "unlock {}".
  void set_locked_all(const std::vector<std::string>& ids, bool lock);
  // Marks an issue as looked at ("done with a look") or not ("look again"). `count` is the
  // issue's count of unplaced photo marks when it is that issue: older keys carrying a count go.
  bool set_looked_as(std::string_view key, bool looked, std::optional<std::int64_t> count);

  // -- Cutting out and splitting rooms (editor_cut_out.cpp, editor_split.cpp) --
  // A floor shape made a new drawn room "D{n}" in `in`: its rings framed to the plan, the door
  // spans and the window spans (but those at `leave_out`) that sit on its walls placed on it.
  // WallsWouldCross, with nothing added, when it doesn't solve.
  struct Added {
    std::string id{};
    std::vector<std::size_t> doors{};    // the positions of the door spans it took
    std::vector<std::size_t> windows{};  // the positions of the window spans it took
  };
  std::expected<Added, Refused> add_drawn(job::Job& in, std::string name, std::string measured_by,
                                          const geom::Shape& shape,
                                          const std::vector<doors::Gap>& doors,
                                          const std::vector<doors::Gap>& windows,
                                          const std::vector<std::size_t>& leave_out) const;
  // The smaller of two picked overlapping rooms cut out of the larger, one step "punch {} out of
  // {}": a drawn room is reshaped in place, any other is replaced by a drawn room with the hole.
  // The id of the room that now has the hole; the inner room never changes.
  std::expected<std::string, Refused> punch_out(const std::vector<std::string>& ids);
  // Room `id` cut in two along the line through a and b, one step "split {}" through the
  // Less-doors wrapper ("Split."): the ids of the new drawn rooms "{} A" (the upper, else the
  // left piece) and "{} B".
  std::expected<std::pair<std::string, std::string>, Refused> split(std::string_view id, View a,
                                                                    View b);

  // -- Reshaping drawn rooms by corners and walls (editor_reshape.cpp, over reshape.hpp) --
  // Each re-seats the room's doors and windows on the new outline and carries its starts, merge
  // starts and open walls over; a door left on no wall is dropped and said in `note`.
  // All the corners at once (a corner drag): a measured room goes to `set_measured_corners`;
  // one step "reshape {}" through the Less-doors wrapper ("Reshaped.").
  std::optional<Refused> set_corners(std::string_view id, const std::vector<View>& outline);
  // Wall `wall` dragged by the offset, as `wall_drag` gives it; "reshape {}", through the wrapper.
  std::optional<Refused> drag_wall(std::string_view id, std::size_t wall, View offset);
  // The drag of wall `wall` by (dx, dy): a drawn room's with jogs and vanishing walls, any other
  // room's moving just the wall's two corners.
  std::expected<edit::WallDrag, Refused> wall_drag(std::string_view id, std::size_t wall,
                                                   std::int64_t dx, std::int64_t dy) const;
  // Wall `wall` given `length`: with `second` set corner wall + 1 moves, else corner `wall`; a box
  // stays a box. Over 1000'0 is refused with a sentence in `note`. Step "wall length on {}" unless
  // a step name is pending.
  std::optional<Refused> set_wall(std::string_view id, std::size_t wall, units::Length length,
                                  bool second);
  // A corner half-way along wall `wall`, as step "add a corner to {}".
  std::optional<Refused> add_point(std::string_view id, std::size_t wall);
  // Corner `corner` taken away, as step "delete a corner of {}"; a triangle keeps its corners.
  std::optional<Refused> delete_point(std::string_view id, std::size_t corner);
  // Drawn room `id` rebuilt on the outline, its doors and windows re-seated; not stored.
  std::expected<job::DrawnRoom, Refused> with_corners(std::string_view id,
                                                      const std::vector<View>& outline);
  // NumbersRefuse, with its sentence in `note`, for a measured room; none otherwise.
  std::optional<Refused> not_measured(std::string_view id);

  // -- Doors of drawn rooms (editor_doors.cpp) --
  // Each is one step through `edit_doors` and refuses Locked, NotMovable (no such room, wall or
  // door, or texts that don't read), DoorDoesntFit, NoWall or WallsWouldCross. The four public
  // commands run inside the Less-doors wrapper.
  // A door of the door-width setting where the wall was clicked ("Door added."): its index.
  std::expected<std::size_t, Refused> add_door(std::string_view id, std::size_t wall,
                                               std::int64_t offset);
  // The same with a given width and kind, without the wrapper; the width is cut down to leave
  // eight inches of the wall free, in whole inches, and the spot is the free one nearest the click.
  std::expected<std::size_t, Refused> add_door_as(std::string_view id, std::size_t wall,
                                                  std::int64_t offset, units::Length width,
                                                  bool doorwall);
  // The door moved to start `distance` from its wall's first corner ("Door moved.").
  std::optional<Refused> set_door_from(std::string_view id, std::size_t door,
                                       units::Length distance);
  // The door resized about its middle, held within its wall ("Door resized.").
  std::optional<Refused> set_door_width(std::string_view id, std::size_t door, units::Length width);
  // The door taken away; later doors move down one place ("Door deleted.").
  std::optional<Refused> delete_door(std::string_view id, std::size_t door);
  // The common tail: the changed doors checked for a wall behind them, the room solved alone,
  // and one step under the pending name, else "door on {}". `before` is the room's door list as
  // it was and `points` its corners on the plan.
  std::optional<Refused> edit_doors(job::DrawnRoom room, std::vector<job::DrawnDoor> doors,
                                    const std::vector<job::DrawnDoor>& before,
                                    const std::vector<View>& points);

  // -- Doorwalls, door spans, door kinds, exterior doors and the compass (editor_door_kinds.cpp) --
  // A doorwall of the double-door width where a drawn room's wall was clicked, "doorwall on {}",
  // through the Less-doors wrapper ("Door added."); a refusal of the door command as it is.
  std::expected<OpeningRef, Refused> add_doorwall(std::string_view id, std::size_t wall,
                                                  std::int64_t offset);
  // A drawn door's span dragged to `from` and `width` along the shown wall, "door width on {}",
  // through the wrapper ("Door resized."); refuses DoorDoesntFit under an inch or past the wall.
  std::optional<Refused> set_door_span(const OpeningRef& door, units::Length from,
                                       units::Length width);
  // "door kind on {}" and "exterior on {}": whether a step was recorded. A door kind is stored
  // as no kind; an exterior door keeps the threshold it has, a new one gets an empty threshold.
  std::expected<bool, Refused> set_door_kind(const OpeningRef& door, job::DoorKind kind);
  std::expected<bool, Refused> set_exterior(const OpeningRef& door, bool on);
  // "set north", or "no compass" for none: whether the job changed.
  bool set_north(std::optional<job::North> north);

  // -- Windows (editor_windows.cpp) --
  // Window commands record one step "window on {}" (or "delete window on {}") under any pending
  // name and leave no sentence. They refuse NotMovable (no such room, wall or window), Locked,
  // StairsNotShaped (add only) and WindowDoesntFit.
  // The first window shape of the plan that shows the reference, groups and rooms in order.
  std::optional<windows::WindowShape> window_shape(const windows::WindowRef& at) const;
  // A new window where the wall was clicked: 3'0 at most, eight inches of the wall left free.
  std::expected<windows::WindowRef, Refused> add_window(std::string_view id, std::size_t wall,
                                                        std::int64_t offset);
  // `from` and `width` along the shown wall; the wall index is never changed.
  std::optional<Refused> set_window(const windows::WindowRef& at, units::Length from,
                                    units::Length width);
  // The offset as typed, measured like the stored one.
  std::optional<Refused> set_window_from(const windows::WindowRef& at, units::Length offset);
  // The width about the window's middle, held within its wall.
  std::optional<Refused> set_window_width(const windows::WindowRef& at, units::Length width);
  std::optional<Refused> delete_window(const windows::WindowRef& at);
  // -- Doorways of measured rooms (editor_opening.cpp, over opening.hpp) --
  // The user's own doorways, placed by a click and kept in the placement's doors. Every change is
  // solved in full before it is committed; a change that stops the measured rooms solving is
  // DoorDoesntFit (NumbersRefuse for a carpet edge).
  // (section, room) of measured room `id`; Locked, or NotMovable when there is none.
  std::expected<std::pair<std::size_t, std::size_t>, Refused> measured(std::string_view id) const;
  // The placed offset of doorway `index` of room `id`, when it has one.
  std::optional<units::Length> spot_of(std::string_view id, std::size_t index) const;
  // Whether the stretch from `offset`, `width` long, on wall `wall` (same corner order) overlaps
  // another placed doorway of the room; touching ends don't overlap.
  bool overlaps_placed(std::string_view id, std::size_t index, job::WallPair wall,
                       std::int64_t offset, std::int64_t width) const;
  // The measured rooms of `j` solved with the editor's settings, or DoorDoesntFit.
  std::expected<solve::Solved, Refused> solves(const job::Job& j) const;
  // A doorway of the default width near `clicked` on wall `wall`, as step "door on {}" through the
  // Less-doors wrapper ("Door added."); its index in the room's openings.
  std::expected<std::size_t, Refused> add_opening(std::string_view id, std::size_t wall,
                                                  std::int64_t clicked);
  // The same with a typed width (cut down to leave eight inches of the wall) and a kind.
  std::expected<std::size_t, Refused> add_opening_as(std::string_view id, std::size_t wall,
                                                     std::int64_t clicked,
                                                     std::optional<units::Length> width,
                                                     bool doorwall);
  // A user doorway resized about its middle, step "door width on {}" (wrapped: "Door resized.").
  std::optional<Refused> set_opening_width(std::string_view id, std::size_t index,
                                           units::Length width);
  std::optional<Refused> set_opening_width_now(std::string_view id, std::size_t index,
                                               units::Length width);
  // The user doorway's span set to start `offset` from its wall's start, `width` long, as one step
  // under the pending name (the doorwall span command's measured half; no wrapper of its own).
  std::optional<Refused> set_opening_span(std::string_view id, std::size_t index,
                                          std::int64_t offset, units::Length width);
  // A user doorway and its placed spot deleted, step "delete door on {}" (wrapped: "Door
  // deleted."); the room's later placed doorways are renumbered.
  std::optional<Refused> delete_opening(std::string_view id, std::size_t index);
  std::optional<Refused> delete_opening_now(std::string_view id, std::size_t index);
  // The offer with id `mark` made the doorway's carpet edge, step "carpet edge on {}"; a reader's
  // unplaced number becomes a transition mark of the section.
  std::optional<Refused> use_edge(std::string_view id, std::size_t index, std::string_view mark);
  // The door's code set (none clears it), step "door code on {}"; whether a step was recorded.
  std::expected<bool, Refused> set_door_code(const OpeningRef& door,
                                             std::optional<std::string> code);

  // -- Thresholds and floor heights of picked doors (editor_door_fields.cpp) --
  // One field of the door's threshold, step "threshold on {}": whether a step was recorded.
  // NotMovable for a door with no threshold record; that edit still drops a stored kind "door"
  // and records it as its step first (the one refusal that records a step).
  std::expected<bool, Refused> set_threshold(const OpeningRef& door,
                                             const door_fields::ThresholdChange& change);
  // One part of the door's floor heights, step "heights on {}": whether a step was recorded.
  std::expected<bool, Refused> set_heights(const OpeningRef& door,
                                           const door_fields::HeightsChange& change);
  // The edit of one drawn room's door at `door.index` through `edit_doors`: whether the revision
  // moved. A door index past the list is NotMovable with `must_exist`, else it changes nothing.
  std::expected<bool, Refused> drawn_door_edit(const OpeningRef& door,
                                               const std::function<void(job::DrawnDoor&)>& edit,
                                               bool must_exist = true);

  // -- The door between two rooms (editor_between.cpp, over between.hpp) --
  // The card for opening `opening` of the plan room `id`, when it is a door through a wall into
  // another room; none otherwise. Runs a whole merge trial: key it on `revision`.
  std::optional<between::Between> door_between(std::string_view id, std::size_t opening) const;
  // Makes the two rooms one by the merge command; NotMovable when there is no card.
  std::expected<std::string, Refused> open_door(std::string_view id, std::size_t opening);

  // -- The Merge command and its trial (editor_merge.cpp) --
  // The picked rooms merged on a copy of the editor, which is dropped: the merge's job, room,
  // step name, area text, openings and sentences; or the refusal with the copy's sentence
  // (WallApart from `joined`, the refusal of `merge_drawn` or `link_merge`, ChangesOtherRoom when
  // the merge would change anything outside the merged rooms). Reads the editor only.
  std::expected<merge::Tried, merge::TrialRefused> merge_tried(
      const std::vector<std::string>& ids) const;
  // The trial taken as one step "merge {}" (or the pending name), through the Less-doors wrapper
  // ("Merged."): the merged room's id, the trial's sentences in `note`. A refusal changes only
  // `note`, to the refusal's sentence or nothing.
  std::expected<std::string, Refused> merge(const std::vector<std::string>& ids);

  // -- Rooms a wall apart (editor_joined.cpp, over gaps.hpp and apart_words.hpp) --
  // The key held while dragging a room to put it against another, floor to floor with no wall
  // between (the canvas's no-wall snap), as merge refusals name it. Alt, not this key, frees a
  // drag of every snap.
  static constexpr std::string_view against_key = "Ctrl";
  // Whether `id` is one of the user's plain drawn rooms: the plan's first room with that id is
  // drawn, neither merged nor stairs, and no stored merge lists it as a part.
  bool yours(std::string_view id) const;
  // Which doors on walls between the picked rooms (`ids` in plan order) become openings, and the
  // strips of wall between rooms facing each other a wall apart. Empty when there is nothing to
  // examine. WallApart, with the sentence in `note`, when the rooms can't be joined across a wall.
  std::expected<merge::Joined, Refused> joined(const std::vector<std::string>& ids);

  // -- Merging the user's drawn rooms into one (editor_merge_drawn.cpp) --
  // The picked rooms (`ids`, each one of the user's plain drawn rooms, in the order the trial
  // sorted them) replaced by one new drawn room on their united floor with the openings `joined`
  // found, as one step "merge {}" (or the pending name): its id. Refused NotMovable for an id not
  // on the plan, SelectTwoOrMore, DontTouch, WouldMakeHole (a picked room's hole reached, with a
  // sentence in `note`; a piece of wall closed round, with a sentence; a room left out, without),
  // WallsWouldCross. Doors and windows that find no wall are dropped and said in `note`, after
  // the floor choice and details that weren't kept.
  std::expected<std::string, Refused> merge_drawn(const std::vector<std::string>& ids,
                                                  const merge::Joined& joined);

  // -- Merges that keep their parts (editor_link.cpp) --
  // The rooms linked into a new stored merge "M{n}" (a merged room among them brings its parts
  // and its record goes) as one step "merge {names}": the new merge's id. The largest room names
  // it and gives its start. The floor choice, details and furniture go to the merge; windows of an
  // absorbed merged room are carried onto the new outline. The note says, in this order, whose
  // floor choice, which windows and which details weren't kept. Refused, with nothing changed:
  // NotMovable for an id on no room, StairsNotShaped, NotPlacedYet, PartOfMerge (the merged room
  // must be named), SelectTwoOrMore, DontTouch, WouldMakeHole (with a sentence in `note` when
  // another room reaches a hole). The merge trial calls it on its copy of the editor.
  std::expected<std::string, Refused> link_merge(const std::vector<std::string>& ids);
  // Opens merge `id`'s parts for editing: the plan shows them as rooms of their own. No step;
  // NotMovable when the job has no such merge.
  std::optional<Refused> edit_parts(std::string_view id);
  // Shows the open merge as one room again. No step.
  void close_parts();
  // Dissolves merge `id` as one step "unmerge {name}": its details go to the part named like it
  // (else the first), its joists and planks to every part, its furniture to the part under each
  // piece's middle; windows placed on the merged room go with it. NotMovable for no such merge.
  std::optional<Refused> unmerge(std::string_view id);

  // ---- Stairs commands (editor_stairs.cpp) ----------------------------------------------------
  // A new drawn flight "Stairs {n}" (id "S{n}", the next free number) on four corners, corner 0 to
  // 1 its top and 1 to 2 down its steps, as one step "place {}"; its id. FlightNeedsSteps when it
  // doesn't solve (nothing changes and no number is used up).
  std::expected<std::string, Refused> add_flight(const std::vector<View>& corners,
                                                 std::uint32_t steps, units::Length tread,
                                                 units::Length riser);
  // A flight of the settings' stair width, tread, riser and steps centred on `at`, on whole
  // inches from the origin, snapped onto the other rooms within `reach`; as `add_flight`.
  std::expected<std::string, Refused> drop_flight(View at, std::int64_t reach);
  // One change of drawn flight `id`, one step named by the change and the flight's name before
  // it ("steps on Stairs 1"). Refused: Locked; NotMovable for no drawn flight, or corners that
  // don't read or are fewer than 3; NeedsName for a blank name; FlightNeedsSteps for a value out
  // of range or a flight that doesn't solve.
  std::optional<Refused> set_flight(std::string_view id, const stairs::FlightEdit& edit);
  // The top riser of a drawn flight (Locked, NotMovable without a flight) or, for any other id, of
  // the measured flight with that id (NotMovable when there is none; a measured riser refuses a
  // typed height or clearing it with NumbersRefuse). A height under 1 is FlightNeedsSteps. One
  // step "top riser on {}"; the add flag is stored only when it isn't the default.
  std::optional<Refused> set_riser(std::string_view id, const stairs::TopRiser& change);
  // The flight record of drawn room `id`; none when there is no such room or it is no flight.
  std::optional<job::DrawnFlight> flight_of(std::string_view id) const;
  // The first measured flight with this id, section by section.
  std::optional<job::Flight> measured_flight(std::string_view id) const;
  // The placement of `in` with the measured flight alone in plan group `group` moved by (dx, dy)
  // and, with `turn`, turned a quarter about its middle; `in` is not changed. NotMovable for a
  // group past the plan or one that isn't exactly one measured flight.
  std::expected<job::Placement, Refused> measured_flight_placed(const job::Job& in,
                                                                std::size_t group, std::int64_t dx,
                                                                std::int64_t dy, bool turn) const;
  // ---- End of stairs commands -------------------------------------------------------------

  // -- Room details and tread thicknesses (editor_details.cpp, over details.hpp) --
  // `edit` applied to the room's details, tidied and put back as one step "details on {}":
  // whether a step was recorded. NotMovable for a room not on the plan or a flight, PartOfMerge
  // for a part of a merge (the merged room takes the edit). The properties panel passes its
  // edit's apply.
  std::expected<bool, Refused> set_details(
      std::string_view room, const std::function<void(job::details::RoomDetails&)>& edit);
  // A flight's measured tread thickness set (none clears it) as one step "tread thickness on {}":
  // a drawn flight's in its flight record, a measured flight's filed under its id. NotMovable for
  // anything else.
  std::expected<bool, Refused> set_tread_thickness(std::string_view room,
                                                   std::optional<job::Thick> thickness);

  // -- Joists and planks of fastened hard floors (editor_joists.cpp, over joists.hpp) --
  // The room's joists answer (none clears it) as one step "joists in {}", or its planks along the
  // joists (false stores the default, across) as "planks in {}": whether a step was recorded. The
  // refusals of `joists::fastened_room`.
  std::expected<bool, Refused> set_joists(std::string_view room,
                                          std::optional<job::joists::Joists> joists);
  std::expected<bool, Refused> set_planks(std::string_view room, bool along);

  // -- Leftover walls (editor_leftover.cpp, over leftover.hpp) --
  // The job with the leftover wall taken out of its drawn room (the band made floor, the outline
  // redrawn, doors, windows, open walls and start carried) and the outcome sentence; or the
  // refusal with its sentence. Nothing of the editor changes.
  struct LeftoverTrial {
    job::Job job;
    std::string words;
  };
  std::expected<LeftoverTrial, std::pair<Refused, std::string>> leftover_tried(
      const leftover::Leftover& wall) const;
  // Records the trial as one step named "remove a wall in {room}"; none when it was taken out,
  // else the refusal. Sets `note` either way.
  std::optional<Refused> delete_leftover(const leftover::Leftover& wall);

  // -- Furniture (editor_furniture.cpp, over furniture.hpp) --
  // Each command is one step named after the piece's short word (`furniture::word` of the piece
  // as it was): "move sofa", "size TV", "turn furniture", "rename sofa", "remove sofa"; adding
  // names its step "{name in lower case} in {room}". A change that leaves the job as it was
  // records nothing and still answers. Every command refuses NotMovable for a reference that
  // matches no piece (stale after a removal before it in the same list).
  // A piece centred on `at` in room shape (group, room), its smaller corner on a whole inch of
  // the room's frame; StairsNotShaped on stairs, PartOfMerge in a part of a merge.
  std::expected<furniture::FurnitureRef, Refused> add_furniture(std::size_t group, std::size_t room,
                                                                View at, std::string_view name,
                                                                units::Length width,
                                                                units::Length depth);
  // The box's smaller corner moved to (x, y); the piece is filed under the room now holding its
  // middle. The returned reference replaces the one held.
  std::expected<furniture::FurnitureRef, Refused> move_furniture(const furniture::FurnitureRef& at,
                                                                 std::int64_t x, std::int64_t y);
  // The box from `fixed` to the dragged corner, each side held from 6 inches to 100 feet.
  std::expected<furniture::FurnitureRef, Refused> size_furniture(const furniture::FurnitureRef& at,
                                                                 View fixed, View dragged);
  // Typed sizes, the smaller corner kept; the piece stays filed where it is.
  std::optional<Refused> set_furniture_size(const furniture::FurnitureRef& at,
                                            job::furniture::Size width, job::furniture::Size depth);
  // A quarter turn about the box's middle.
  std::optional<Refused> turn_furniture(const furniture::FurnitureRef& at);
  // The name trimmed; NeedsName for a blank one.
  std::optional<Refused> name_furniture(const furniture::FurnitureRef& at, std::string_view text);
  // Later pieces of the same list move up one place.
  std::optional<Refused> delete_furniture(const furniture::FurnitureRef& at);
  // The job's record of the piece.
  std::optional<job::furniture::Furniture> furniture(const furniture::FurnitureRef& at) const;
  // The piece as the plan shows it, with its room's frame.
  std::optional<std::pair<furniture::Frame, furniture::FurnitureShape>> furniture_now(
      const furniture::FurnitureRef& at) const;
  // The record at the reference replaced, as one step named `name` (else the pending name).
  std::optional<Refused> put_furniture(const furniture::FurnitureRef& at,
                                       job::furniture::Furniture record,
                                       std::optional<std::string> name);
  // The record given the box (a, b) and plan-turned flag, filed under the smallest room holding
  // the box's middle (stairs and parts of merges skipped), else where it was; one step `name`.
  std::expected<furniture::FurnitureRef, Refused> rehome(const furniture::FurnitureRef& at,
                                                         job::furniture::Furniture record, View a,
                                                         View b, bool plan_turned,
                                                         std::string name);
  // Carries the furniture of the listed drawn rooms and merges along in `in`, the job a move or
  // turn step is changing by `quarters` quarter turns: a room whose outline on the plan of `in`
  // is its present outline turned and moved whole takes its pieces with it; a reshaped room
  // leaves them where they stood. Part of the caller's step.
  void furniture_follows(job::Job& in, const std::vector<std::string>& ids,
                         std::uint8_t quarters) const;

  // ---- End of room commands ------------------------------------------------------------------

  // ---- Picked rooms, hit tests and reports ---------------------------------------------------

  // ---- End of picked rooms, hit tests and reports --------------------------------------------

private:
  // Keeps the pending name for the length of a named command.
  class NameScope {
  public:
    NameScope(Editor& editor, std::string name);
    ~NameScope();
    NameScope(const NameScope&) = delete;
    NameScope& operator=(const NameScope&) = delete;

  private:
    Editor& editor_;
    std::optional<std::string> remembered_;
  };

  // The two ends of the Less-doors wrapper: before (busy set, the records and note taken) and
  // after (busy cleared, the sentence added).
  class LessDoorsWatch {
  public:
    LessDoorsWatch(Editor& editor, std::string_view words);
    ~LessDoorsWatch();
    LessDoorsWatch(const LessDoorsWatch&) = delete;
    LessDoorsWatch& operator=(const LessDoorsWatch&) = delete;

  private:
    Editor& editor_;
    std::string_view words_;
    std::unique_ptr<LessDoorsBefore> before_;
  };

  // Takes the layout record out of a job for `edit_layout` and puts it back tidied.
  class LayoutScope {
  public:
    explicit LayoutScope(job::Job& working);
    ~LayoutScope();
    LayoutScope(const LayoutScope&) = delete;
    LayoutScope& operator=(const LayoutScope&) = delete;
    job::Layout& layout() { return layout_; }

  private:
    job::Job& working_;
    job::Layout layout_;
  };
  static job::RoomLayout& room_entry(job::Layout& layout, std::string_view room);

  // The end of a transaction: compares, records, rebuilds. Whether a step was recorded.
  bool commit(job::Job working, std::optional<std::string> name);
  // Whether `working` keeps a length or position past the bound that the job doesn't; sets
  // `note` and `refused_reach_` when it does.
  bool past_reach(const job::Job& working);
  bool refused_reach_ = false;
  // The end of an amendment.
  void fold(job::Job working);
  // One named layout step over the room's entry (or the whole record); whether it recorded.
  bool layout_step(std::string name, const std::function<void(job::Layout&)>& change);
  // What `plan` was built from at the last rebuild or at construction, shared by copies of the
  // editor: a rebuild from the same inputs keeps the plan it has rather than making it again.
  // None while the plan's inputs aren't known (an editor put together field by field).
  struct PlanMadeOf;
  std::shared_ptr<const PlanMadeOf> plan_made_of_{};
  void keep_plan_made_of(const job::settings::Values& values);
};

}  // namespace plan
