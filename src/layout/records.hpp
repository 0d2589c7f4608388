// The records of a carpet layout: one room's or stair flight's strips, pieces, seams, butt seams,
// fills and warnings (`RoomLay`), the drops cut across the roll (`Group`), the settings of one
// carpet (`Settings`) and the whole roll (`Layout`), with the small read-only questions reports
// and screens ask of a finished layout (totals.cpp). Room planning builds the room records,
// packing the groups, the layout search keeps them in a `Layout`; nothing here is ever saved.
//
// Every record is a plain value whose equality covers every field: the search compares whole
// room layouts to tell changed ones apart. Lengths are sixteenths of an inch, plan points are
// `plan::View` (y grows downward) and shapes are `geom::Shape`. "Along" is the coordinate of a
// room's way (the strips' length), "across" the other one; the roll's length runs along.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "job/layout_record.hpp"
#include "job/section.hpp"
#include "job/settings.hpp"
#include "plan/view.hpp"
#include "units/length.hpp"

namespace layout {

using units::Length;

// Why a room's strips run the way they do. The numbers are read by other code.
enum class Why : std::uint8_t {
  Held = 0,    // the job holds a way that differs from the program's own choice
  Nose = 1,    // the carpet runs over a stair nose of the room
  Best = 2,    // the program's pick: least roll, or the way asked for
  Stairs = 3,  // a stair flight: down the steps, never turned
};

// The steps one stair piece covers, counted from 1 at the top of the flight.
struct StepRun {
  std::uint32_t first = 0;
  std::uint32_t steps = 0;
  bool top_riser = false;

  // "1 step" or "12 steps", with " + top riser" when it carries the top riser.
  std::string words() const;

  friend bool operator==(const StepRun&, const StepRun&) = default;
};

// One carpet piece of a room or flight.
struct Piece {
  std::optional<plan::View> label;   // a point well inside the piece, where its name goes
  std::string name;                  // "{room number}.{piece number}"
  std::optional<geom::Shape> shape;  // its outline on the floor; stair pieces may have none
  Length length;                     // extent along the strip
  Length cut;                        // the length cut off the roll, allowance and rounding in
  Length offset;                     // pattern allowance at its start (the head trim); 0 plain
  Length width;                      // extent across the strip
  std::optional<StepRun> run;        // present exactly for a stair piece

  // "{width} x {cut}" in whole inches, sheet form: "12'0 x 8'4".
  std::string size() const;
  // The step words of a stair piece; none for a room piece.
  std::optional<std::string> what() const;

  friend bool operator==(const Piece&, const Piece&) = default;
};

// A strip narrower than the usable roll width, cut from what the roll leaves beside wider cuts,
// possibly in several pieces end to end.
struct Fill {
  std::vector<Length> butts;  // butt positions from `start` along the strip, ascending
  std::size_t strip = 0;      // which strip of the room it is, counted from 1
  Length start;               // its least along-coordinate; butts are measured from here
  Length length;              // extent along
  std::size_t pieces = 1;     // butts + 1
  std::size_t most = 3;       // 3 when its cut is at most 24 ft, else 5
  Length width;               // extent across
  Length cut;                 // its cut length, rounded as a piece's
  bool held = false;          // the butts came from the job's stored fill edit

  // "{width} x {cut}" in whole inches, as `Piece::size`.
  std::string size() const;

  friend bool operator==(const Fill&, const Fill&) = default;
};

// A seam line between neighbouring strips (for a flight: a step line).
struct Seam {
  plan::View a;
  plan::View b;
  friend bool operator==(const Seam&, const Seam&) = default;
};

// A butt seam where a fill is cut end to end: its line, the fill's index in the room's fill list
// and the index of its position in that fill's butt list.
struct Butt {
  plan::View a;
  plan::View b;
  std::size_t fill = 0;
  std::size_t index = 0;
  friend bool operator==(const Butt&, const Butt&) = default;
};

enum class CheckKind : std::uint8_t {
  Doorway,  // a seam runs through a doorway
  Sliver,   // a piece narrower than `min_piece`
  TooWide,  // a stair flight wider than the usable roll
};

// One warning of a room's layout; a sliver's text begins with the piece's name.
struct Check {
  std::optional<plan::View> at;  // where it is pinned and marked on the seam plan
  std::string text;
  CheckKind kind = CheckKind::Sliver;
  friend bool operator==(const Check&, const Check&) = default;
};

// The split choice of a stair flight.
struct FlightLay {
  std::vector<std::uint32_t> splits;  // steps after which the next piece begins, ascending
  std::vector<Seam> lines;            // line k between step k and step k + 1
  Length step;                        // carpet length of one step
  Length riser;                       // the top riser's length, 0 without one
  std::size_t most = 1;               // the smaller of the steps and 3
  std::uint32_t steps = 0;
  std::uint8_t riser_flag = 0;  // the solved flight's top-riser flag, copied
  bool held = false;            // the splits came from the job's stored choice

  // The whole split list with split `i` moved by `delta` steps, held between its neighbours (1
  // and steps - 1 at the ends); none when `i` is not a split's index.
  std::optional<std::vector<std::uint32_t>> moved(std::size_t i, std::int64_t delta) const;

  friend bool operator==(const FlightLay&, const FlightLay&) = default;
};

// The carpet layout of one room or stair flight. Heavy: its special members live in records.cpp.
struct RoomLay {
  std::string room;  // the room's id; the job's stored choices find it by this
  std::string name;  // the shown name, for messages and summaries
  // (plan group index, room index in the group); absent for entries that are not plan rooms.
  // Present also means the room is shown (laid) on the plan and the seam plan.
  std::optional<std::pair<std::size_t, std::size_t>> at;
  std::size_t number = 1;  // counted from 1; piece names begin with it
  job::Axis way = job::Axis::x;
  job::Axis best = job::Axis::x;  // the way the program would use if nothing were held
  Why why = Why::Best;
  Length shift;           // the held strip shift (whole inches), 0 when none
  Length pattern_origin;  // where a pattern repeat begins along; 0 for plain carpet
  // Parts of the floor within one band of the usable width: band by band across, each band's
  // parts ordered along.
  std::vector<geom::Shape> strips;
  std::vector<Length> pattern_shifts;  // one per strip, 0 or half the repeat; missing count as 0
  std::vector<Piece> pieces;
  std::vector<Seam> seams;  // for a flight: its split lines
  std::vector<Butt> butts;
  std::vector<Fill> fills;
  std::vector<Check> checks;
  std::optional<FlightLay> flight;  // present exactly for a stair flight

  RoomLay();
  RoomLay(const RoomLay&);
  RoomLay(RoomLay&&) noexcept;
  RoomLay& operator=(const RoomLay&);
  RoomLay& operator=(RoomLay&&) noexcept;
  ~RoomLay();

  friend bool operator==(const RoomLay&, const RoomLay&);
};

// Which piece a slot cuts: (room index in the layout, piece index in that room).
using PieceKey = std::pair<std::size_t, std::size_t>;

// One drop: cuts laid side by side or nested across the roll and cut off together.
struct Group {
  std::vector<PieceKey> ids;
  std::vector<Length> across;  // each slot's offset across from the roll's near edge
  std::vector<Length> along;   // each slot's offset along from the group's start
  std::vector<bool> nested;    // the slot was nested into a leftover, not laid beside
  Length start;                // the sum of the lengths of the groups before it
  Length length;               // along the roll

  // The group's start plus the slot's along offset (0 past the list), saturating.
  Length along_roll(std::size_t slot) const;
  // The length in whole inches, sheet form.
  std::string figure() const;

  friend bool operator==(const Group&, const Group&) = default;
};

// The big figure of a drop of that length: whole inches, sheet form.
std::string drop_figure(Length length);

// How a layout is packed: whether small cuts may nest in leftovers, and whether stair cuts may
// share the roll as the `flight_share` setting allows.
struct Packing {
  bool nest = false;
  bool share = false;
  friend bool operator==(const Packing&, const Packing&) = default;
};

// The layout settings of one carpet.
struct Settings {
  Length width;                  // the roll width, trims included
  Length repeat;                 // the pattern's length repeat; 0 for plain carpet
  job::settings::Values values;  // the job's resolved settings, whole
  std::uint16_t seam_pay = 0;    // `seam_pay_tenths` held to at most 500
  bool gap = false;              // cut gaps are left between cuts on the roll
  bool gap_unset = true;         // no stored gap choice: `gap` came from the settings
  bool half_drop = false;        // the pattern matches half-drop

  // The settings of the job's carpet: `layout` is the job's stored layout record (none for a job
  // never laid out), `stairs_only` whether its carpet goes on stairs only. Never fails: a roll
  // text that doesn't read falls back to the `roll` setting.
  static Settings for_job_with(const std::optional<job::Layout>& layout, bool stairs_only,
                               const job::settings::Values& values);

  // The roll width less the edge trim, saturating, and never under one inch (16), so a roll
  // narrower than its trims still lays something.
  Length usable() const;

  friend bool operator==(const Settings&, const Settings&) = default;
};

// Where a piece is cut: its drop and whether it was nested into a leftover there.
struct Drop {
  const Group* group = nullptr;
  bool nested = false;
};

// One warning with its room, as the summary and the seam plan list them.
struct RoomCheck {
  const RoomLay* room = nullptr;
  const Check* check = nullptr;
};

// Seam lines plus butt seams of every room that is not a stair flight: a layout's `seams`.
std::size_t seams_of(const std::vector<RoomLay>& rooms);

// The carpet layout of one roll (or all rolls of a job merged). Heavy: special members out of
// line.
struct Layout {
  std::vector<RoomLay> rooms;  // rooms and stair flights in laying order
  std::vector<Group> groups;   // in roll order, as packing gave them
  Settings settings;
  Length roll_length;  // the saturating sum of the groups' lengths
  Length unnested;     // the roll the same cuts need with nothing nested; never under roll_length
  bool stairs_only = false;  // every carpeted item of the roll is a stair flight

  Layout();
  Layout(const Layout&);
  Layout(Layout&&) noexcept;
  Layout& operator=(const Layout&);
  Layout& operator=(Layout&&) noexcept;
  ~Layout();

  // "Waste 12.3%" from the roll area and the area the pieces cover, tenths of a percent rounded
  // half away from zero (it can be negative: slivers count as covered but are never packed);
  // none when the roll area is 0.
  std::optional<std::string> waste_text() const;
  // The roll area in square yards, hundredths rounded half up: "13.44 SY".
  std::string sy_text() const;
  // Seam lines plus butt seams of every room that is not a stair flight.
  std::size_t seams() const;
  // The area the pieces cover, 1/256 square inch, saturating at the top.
  std::int64_t covered() const;
  // The first drop listing the piece, with the slot's nested flag; none for a piece never packed.
  std::optional<Drop> drop_of(PieceKey key) const;
  // The first room layout whose id equals `id` exactly, or null.
  const RoomLay* room(std::string_view id) const;
  // Every warning, rooms in order and each room's checks in order.
  std::vector<RoomCheck> checks() const;

  friend bool operator==(const Layout&, const Layout&);
};

}  // namespace layout
