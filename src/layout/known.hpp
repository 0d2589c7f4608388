// The cache of recent layouts: the answers of the 12 most recent searches, process-wide. An answer
// is kept as the few choices that decided it (each item's strip way, its edge-aligned variant,
// its butt places, its flight splits, the packing on the roll), under a key holding everything
// the search reads, so a key that matches is always right and nothing is ever invalidated.
//
// A key compares exactly, but a room whose edges all run along the axes is keyed relative to its
// own corner, so moving it on the plan keeps the answer; the phase of a shared pattern grid
// against the room is keyed instead of the grid's place. The window's thread and the "layout"
// worker may use the cache at once: one mutex guards the list; the search's workers never use it.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/settings.hpp"
#include "layout/flights.hpp"
#include "layout/records.hpp"
#include "layout/start.hpp"
#include "plan/plan.hpp"
#include "solve/records.hpp"

namespace layout::known {

using Pts = std::vector<plan::View>;
using Line = std::pair<plan::View, plan::View>;

// One opening as the carpet reads it.
struct OpeningKey {
  std::optional<Line> edge;  // the carpet edge's ends, relative
  Length depth;
  std::pair<std::int64_t, std::int64_t> direction;  // into the room, 1024 = 1; never moved
  std::optional<std::string> text;
  friend bool operator==(const OpeningKey&, const OpeningKey&) = default;
};

// The stair a room carries, as the stair item reads it.
struct StairKey {
  solve::SolvedFlight solved;  // its texts and numbers as they stand
  Length tread, riser, cut_step, repeat;
  std::vector<Line> lines;  // relative
  job::StairStyle style = job::StairStyle::hollywood;
  bool vertical = false;
  friend bool operator==(const StairKey&, const StairKey&) = default;
};

// One room of the question; points relative to the room's key origin.
struct RoomKey {
  std::string id;
  std::string name;
  Pts outline;
  std::vector<Pts> holes, closets, connectors;
  std::vector<OpeningKey> openings;
  std::vector<Line> marks;      // direction marks
  std::vector<Line> furniture;  // boxes, least corner then greatest
  std::optional<StairKey> stair;
  plan::View label;
  std::pair<std::int64_t, std::int64_t> phase;  // of a shared pattern grid against the room
  bool measured_stair = false;                  // carries a flight and isn't a drawn room
  bool rectilinear = false;
  bool alone = false;  // kept only where the phase is 0 because the grid stands alone

  RoomKey();
  RoomKey(const RoomKey&);
  RoomKey(RoomKey&&) noexcept;
  RoomKey& operator=(const RoomKey&);
  RoomKey& operator=(RoomKey&&) noexcept;
  ~RoomKey();

  // `zero` is the room group's pattern zero point, `repeat` the pattern length repeat (0 for
  // plain carpet), `own` whether the record gives the room its own grid.
  static RoomKey of(const plan::RoomShape& room, plan::View zero, Length repeat, bool own,
                    bool alone);

  friend bool operator==(const RoomKey&, const RoomKey&);
};

// The question: every input of one carpet's search.
struct Key {
  std::vector<std::vector<RoomKey>> rooms;  // per plan group, in plan order
  std::vector<solve::SolvedFlight> flights;
  std::optional<job::Layout> layout;  // the one-product view for a job of several carpets
  job::settings::Values values;

  Key();
  Key(const Key&);
  Key(Key&&) noexcept;
  Key& operator=(const Key&);
  Key& operator=(Key&&) noexcept;
  ~Key();

  static Key of(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
                const std::optional<job::Layout>& layout, const job::settings::Values& values);

  friend bool operator==(const Key&, const Key&);
};

// One item's stair choice: its split points, and whether its floor comes from its step lines
// (rather than its first piece). None when it is no flight or needs nothing beyond the set-up.
struct Split {
  std::vector<std::uint32_t> splits;
  bool from_lines = false;
  friend bool operator==(const Split&, const Split&) = default;
};
using FlightWay = std::optional<Split>;

// The remembered answer; one entry per laid item in the lists.
struct Choices {
  std::vector<job::Axis> ways;
  std::vector<bool> aligned;  // the item ended as one of its edge-aligned variants
  std::vector<std::vector<std::vector<Length>>> fills;  // per item, per fill: its butt places
  std::vector<FlightWay> flights;
  std::vector<Group> groups;
  std::vector<std::pair<Why, job::Axis>> reasons;  // (reason, preferred way), from the held search
  std::optional<std::string> freed;                // the held room the winner was laid without
  Length roll_length;
  Length unnested;
  bool from_main = true;

  Choices();
  Choices(const Choices&);
  Choices(Choices&&) noexcept;
  Choices& operator=(const Choices&);
  Choices& operator=(Choices&&) noexcept;
  ~Choices();

  friend bool operator==(const Choices&, const Choices&);
};

inline constexpr std::size_t most = 12;

// The process-wide list, oldest first, no two keys equal, never more than `most`.
struct Known {
  std::mutex lock;
  std::vector<std::pair<Key, Choices>> pairs;
};
extern Known KNOWN;

// The choices kept under an equal key, which becomes the most recent; none on a miss.
std::optional<Choices> find(const Key& key);

// Stores the pair as the most recent, replacing one with an equal key; the least recently used
// goes past 12.
void keep(Key key, Choices choices);

// While one lives, a search for its key is under way on its thread. One made for an equal key
// meanwhile waits first until that search has ended (or this thread's own search is called off,
// `run::stopped`), so that the answer it keeps is found in the cache rather than searched for a
// second time beside it: the home list's row of a job and the job's own window, opened at once,
// ask the same question. A search that keeps no answer (called off, or one that can't be rebuilt)
// leaves the next to search for itself.
class Searching {
public:
  explicit Searching(const Key& key);
  ~Searching();
  Searching(const Searching&) = delete;
  Searching& operator=(const Searching&) = delete;

  // Whether another search of an equal key was waited for.
  bool waited() const { return waited_; }

private:
  const Key* key_ = nullptr;  // registered, until this ends
  bool waited_ = false;
};

// The choices that rebuild `final`, a layout searched from `start` (prepared with `layout`), or
// none when its room count differs from the set-up's, a split flight can't be laid again from its
// split points, or the rebuild differs from `final` in any field: an answer that can't be
// reproduced exactly is never remembered. Reasons and the freed room are left for the caller.
std::optional<Choices> choices(const Start& start, const Layout& final,
                               const std::optional<job::Layout>& layout, bool from_main);

// The layout the choices make of the set-up's rooms, without searching or packing: each item
// laid its remembered way (as its edge-aligned variant where remembered), each fill given its
// remembered butts, each flight its split points, then the remembered cut groups and lengths.
// None when the lists don't fit the set-up or an item won't lay its remembered way or fill count.
std::optional<Layout> rebuild(const Start& start, const Choices& choices,
                              const std::optional<job::Layout>& layout);

// Lays the flight `room` with the remembered split points, building its pieces again with the
// set-up's `settings`: its floor from its first piece's outline, or with `from_lines` (or no piece
// outline to go by) from its first and last step lines. Nothing happens for no flight way or a
// room that is no flight.
void split_flight(RoomLay& room, const FlightWay& way, const Settings& settings);

}  // namespace layout::known
