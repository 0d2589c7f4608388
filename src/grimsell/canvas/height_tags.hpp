// The height tags of the plan's doors: which doors say how the floor steps there, and where each
// tag goes. A tag is placed anew every frame while the Heights layer shows: inside its room near
// its door, clear of the plan's words, the grips, the door ends and the tags placed before it,
// and nearer its own door than any other; failing that further off with a leader to its door.
// Everything here is screen points (floats, y downward) and paints nothing.
#pragma once

#include "grimsell/canvas/crowded_cells.hpp"
#include "grimsell/canvas/tags.hpp"
#include "grimsell/ui/window.hpp"
#include "job/settings.hpp"
#include "plan/edit/pick.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace job {
struct Job;
}
namespace plan {
struct Plan;
struct OpeningShape;
}  // namespace plan

namespace grimsell {

struct Camera;

// One door's tag as the search sees it, in screen points.
struct HeightTag {
  std::vector<ui::Vec> outline;      // the room's outline
  ui::Vec at;                        // the door's middle
  std::pair<ui::Vec, ui::Vec> ends;  // the door's two ends
  ui::Vec toward;                    // unit vector into the room; zero when it has no length
  bool level = false;                // the floor reads level at the door
  friend bool operator==(const HeightTag&, const HeightTag&) = default;
};

// A tag's spot: its box, how good it is (0 best, 6 no spot) and whether the box lies inside the
// room (its corners, each 2 points in, inside the outline).
struct TagPlace {
  ScreenBox box;
  std::uint8_t grade = 6;
  bool inside = true;
  friend bool operator==(const TagPlace&, const TagPlace&) = default;
};

// A door that gets a tag: its room, its index among the room's openings, the words and whether
// the floor reads level there.
struct HeightEntry {
  plan::pick::RoomRef room;
  std::size_t opening = 0;
  std::string text;
  bool level = false;
  friend bool operator==(const HeightEntry&, const HeightEntry&) = default;
};

// Whether an opening is a door drawn with the door symbol (not a doorway or doorwall) and has its
// two ends.
bool shows_as_door(const plan::OpeningShape& opening);

// The doors with a transition record whose floors are known on both sides, stairs passed over, in
// plan order; then stably the steps first, the level doors after, so steps get the first pick.
std::vector<HeightEntry> height_tags(const plan::Plan& plan, const job::Job& job,
                                     job::settings::ThicknessUnit unit);

// The offsets the search falls back to: every (6i, 6j) for i and j in -26..26 no longer than 160
// points, shortest first, equal lengths in the order made (i outer). Made once for the process.
const std::vector<ui::Vec>& height_ring();

// Whether no other anchor (more than 4 points from `anchor`) comes within 6 points of being as
// near the box as `anchor` is.
bool reads_as_its_own(const ScreenBox& box, std::span<const ui::Vec> anchors, ui::Vec anchor);

// The leader from the box to the tag's door: from the box's point nearest the door's middle to
// that middle; none when the box reads as its own, lies within 22 points and sits beside the
// door's span.
std::optional<std::pair<ui::Vec, ui::Vec>> height_leader_ends(const ScreenBox& box,
                                                              const HeightTag& tag,
                                                              std::span<const ui::Vec> anchors);

// The doors' middles sorted across, to give each tag's leader only those that may count:
// whether a tag needs its leader turns on the other middles only for a box within 22 points of
// its own door, and then only on those within 28 points of the box. `near` gives the middles
// within 30 points of the box across (all of them for a box with no size it can tell), and
// `height_leader_ends` gives the same leader with them as with all.
class LeaderAnchors {
public:
  explicit LeaderAnchors(std::span<const ui::Vec> anchors);
  std::span<const ui::Vec> near(const ScreenBox& box) const;

private:
  std::span<const ui::Vec> all_;
  std::vector<ui::Vec> across_;
};

// The lists a search gathers (the obstacles and doors near its door, the doors by distance),
// held for the next search to fill again: a frame's searches allocate them once, not each
// search. What one search leaves in them means nothing to the next.
struct TagSearchLists {
  struct Other {
    ui::Vec p;
    float apart;  // from the door's middle
  };
  std::vector<ScreenBox> near;
  std::vector<ui::Vec> others;
  std::vector<Other> nearest;
  std::vector<Other> unsorted;
  std::vector<std::uint64_t> keys;
  std::vector<std::uint64_t> passed;
};

// The spot for a w × h tag, clear of the obstacles by 3 points and read as its door's among the
// anchors (the middles of all doors). `crowd`, when given, holds marks of the obstacles only (of
// all or some of them), and makes no difference to the spot; nor does `near`, when given: the
// obstacles, all of them in their order, kept in strips; nor does `lists`, when given.
TagPlace tag_search(const HeightTag& tag, bool outside, std::span<const ScreenBox> obstacles,
                    std::span<const ui::Vec> anchors, float w, float h,
                    const CrowdedCells* crowd = nullptr, const NearBoxes* near = nullptr,
                    TagSearchLists* lists = nullptr);

// The same search marking each obstacle's crowded ring offsets one by one: the plain way, kept
// to check the quick one against.
TagPlace tag_search_cell_by_cell(const HeightTag& tag, bool outside,
                                 std::span<const ScreenBox> obstacles,
                                 std::span<const ui::Vec> anchors, float w, float h);

// Whether every spot of a w × h tag's ring (its first spot moved by each offset) holds the same
// spot of an inner_w × inner_h tag's ring at the same door, edges included, and the larger tag's
// search gathers its obstacles from at least as far: then every spot crowded for the smaller
// tag is crowded for the larger, and a smaller tag that found its whole ring crowded (grade 6)
// leaves the larger only a first spot (grade 0) or none (grade 6). False where a sum can't tell
// (NaN).
bool tag_ring_holds(const HeightTag& tag, float w, float h, float inner_w, float inner_h);

// A frame's tags in placing order and what they are placed among.
struct TagsAmong {
  std::span<const HeightTag> tags;
  std::span<const HeightEntry> entries;  // the tags' doors: whether each reads level
  std::span<const ui::Vec> sizes;        // of the short words' tags
  // Of entry i's long words' tag ("{room}: {step}"), asked only for steps that try it.
  std::function<ui::Vec(std::size_t)> long_size;
  std::span<const ScreenBox> obstacles;  // before any tag
  std::span<const ui::Vec> anchors;      // every door's middle
  ScreenBox around;  // the canvas grown by a tag's reach: where the quick search keeps marks
};

// Where each tag went, and whether its long words took it.
struct TagsPlaced {
  std::vector<ScreenBox> boxes;
  std::vector<char> long_form;
  friend bool operator==(const TagsPlaced&, const TagsPlaced&) = default;
};

// The tags placed one after another, each kept clear of those placed before it. A step that finds
// no good spot inside its room (grade 3 or worse) tries its long words, and takes them at a spot
// of grade 2, or at any spot when the short words' lies outside the room. `plain`: every search
// made cell by cell and every long form searched, the plain way kept to check the quick one
// against; the same spots either way.
TagsPlaced place_height_tags(const TagsAmong& among, bool plain = false);

// The tag of door `opening` of room (group, room) of the plan seen through the camera.
HeightTag height_tag_of(const plan::Plan& plan, const Camera& camera, ui::Vec canvas_min,
                        plan::pick::RoomRef room, std::size_t opening, bool level);

// Every door's ends as 10 × 10 boxes (to keep clear of) and its middle (an anchor), every room
// of the plan, stairs too.
struct DoorMarks {
  std::vector<ScreenBox> ends;
  std::vector<ui::Vec> middles;
};
DoorMarks door_marks(const plan::Plan& plan, const Camera& camera, ui::Vec canvas_min);

struct Pen;
class LabelBoxes;
struct Caches;
// The tags' words laid out and measured, with the fonts, text style, ink and text zoom they were
// made with (`height_paint.cpp`).
struct HeightTexts;

// The tags' spots as last placed and all they were placed among (the doors, their words and the
// sizes of them, the obstacles before any tag): a frame that sees all of these the same takes the
// spots as they are instead of searching again, with the same result.
struct HeightsPlaced {
  std::vector<HeightEntry> entries;
  // What the entries were read for: the editor's revision (none for a plan other than the
  // editor's own, a drag's preview) and the unit of their words.
  std::optional<std::uint64_t> revision;
  job::settings::ThicknessUnit unit{};
  std::vector<HeightTag> tags;
  std::vector<ui::Vec> sizes;           // of the short words' tags
  std::vector<std::string> long_words;  // "{room}: {step}"
  std::vector<ScreenBox> obstacles;
  std::vector<ui::Vec> anchors;
  float point = 0.0f;            // a point in pixels
  std::vector<ScreenBox> boxes;  // the spots
  std::vector<char> long_form;   // whether the long words took it
  // The entries' words, short and long, as laid out for painting: kept over frames that lay them
  // out the same (the words, the fonts, the text style and ink, the text zoom), the long ones
  // added as a search first asks for them.
  std::shared_ptr<HeightTexts> texts;
};

// What the height tags of a frame are placed among.
struct HeightAsk {
  const plan::Plan& shown;  // the plan painted (a drag's preview while it shows one)
  const job::Job& job;
  job::settings::ThicknessUnit unit;
  std::optional<plan::pick::RoomRef> one_room;  // its grips are kept clear of
  std::pair<std::int64_t, std::int64_t> zoom;   // the camera's exact zoom, for the grips' size
  const LabelBoxes* labels = nullptr;           // the plan's words painted this frame
  std::span<const ScreenBox> markers;           // the room-notes markers painted this frame
  Caches* caches = nullptr;                     // keeps the spots from frame to frame
  // The editor's revision when `shown` is the editor's own plan: the doors' words are read
  // again only after an edit (the job and the plan as they were for an equal revision).
  std::optional<std::uint64_t> revision = std::nullopt;
};

// Places and paints the frame's height tags: the leaders first, then the tags in placing order.
// Steps that find no good spot inside their room try their long form, "{room}: {step}".
// Whether any was painted.
bool paint_height_tags(const Pen& pen, const HeightAsk& ask);

}  // namespace grimsell
