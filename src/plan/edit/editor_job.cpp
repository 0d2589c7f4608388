// The job-wide commands: carpet for the job and for one room, the numbers the plan shows, the
// photo's quarter turn, the job's own settings and the shop's behind them, and a door moved along
// its wall with the open-floor check every door and window command shares.
#include <fmt/core.h>

#include <array>

#include "geom/exact.hpp"
#include "plan/doorways.hpp"
#include "plan/edit/editor.hpp"
#include "plan/geometry.hpp"
#include "plan/writers.hpp"
#include "solve/solve.hpp"

namespace plan {

namespace {

// The step name of each setting key: its label in lower case, in key order.
constexpr std::array<std::string_view, job::settings::Key::count> kSettingSteps{
    "wall thickness",
    "door width, none typed",
    "double door width, none typed",
    "carpet into a doorway",
    "carpet stops at other floors",
    "bifold closet opening, each end",
    "roll width",
    "edge trim off the roll",
    "cuts round up to",
    "cut gap on the roll",
    "cut gap size",
    "gap between cuts along the roll",
    "gap between pieces across the roll",
    "narrowest piece cut",
    "shortest piece, end to end",
    "extra seams must save",
    "least cut per step",
    "split stairs to save carpet",
    "stairs share the roll",
    "new stairs: steps",
    "new stairs: width",
    "new stairs: tread",
    "new stairs: riser",
    "thickness shown in",
};

std::optional<bool> off_unless(bool on) { return on ? std::nullopt : std::optional<bool>(false); }

// The settings pane's words for a value outside its key's range: "Wall thickness takes 0'0 to
// 2'0.", "Extra seams must save takes 0% to 50.0%, in tenths of a percent (6.5)." Only for the
// keys with a range (lengths, the count and the tenths).
std::string out_of_range_words(job::settings::Key key) {
  std::string label(kSettingSteps[key.index]);
  if (!label.empty() && label[0] >= 'a' && label[0] <= 'z')
    label[0] = static_cast<char>(label[0] - 'a' + 'A');
  const std::string high = key.highest() ? key.highest()->words() : std::string();
  if (key.kind() == job::settings::Value::Kind::Tenths)
    return fmt::format("{} takes 0% to {}, in tenths of a percent (6.5).", label, high);
  const std::string low = key.lowest() ? key.lowest()->words() : std::string();
  return fmt::format("{} takes {} to {}.", label, low, high);
}

}  // namespace

bool Editor::set_carpet(bool on) {
  return step_named(on ? "carpet on" : "carpet off", [&](Editor& e) {
    return e.change(
        [&](job::Job& w) { edit_layout(w, [&](job::Layout& l) { l.carpet = off_unless(on); }); });
  });
}

bool Editor::set_room_carpet(std::string_view room, bool on) {
  std::string name = fmt::format("carpet {} in {}", on ? "on" : "off", room_word(room));
  return step_named(std::move(name), [&](Editor& e) {
    return e.change([&](job::Job& w) {
      edit_layout(w, [&](job::Layout& l) {
        edit_room_layout(l, room, [&](job::RoomLayout& r) { r.carpet = off_unless(on); });
      });
    });
  });
}

bool Editor::set_numbers(bool walls) {
  return change_as(walls ? "show wall lengths" : "show running numbers", [&](job::Job& w) {
    w.numbers = walls ? std::optional(job::Numbers::walls) : std::nullopt;
  });
}

bool Editor::can_turn_photo() const {
  for (const job::Section& s : job.sections)
    if (!s.origins.empty() || !s.marks.empty() || !s.rooms.empty()) return false;
  return !job.reader || job.reader->proposals.empty();
}

std::optional<Refused> Editor::turn_photo() {
  if (!can_turn_photo()) return Refused::MeasuredRoom;
  change(
      [](job::Job& w) { w.turn.quarters = static_cast<std::uint8_t>((w.turn.quarters + 1) % 4); });
  return std::nullopt;
}

job::settings::Value Editor::shop_value(job::settings::Key key) const {
  return job::settings::Values::of(std::nullopt, shop).get(key);
}

std::optional<std::string> Editor::solve_problem(const job::Job& j) const {
  auto solved = solve::solve_with(j, j.values(shop));
  if (solved) return std::nullopt;
  if (solved.error().empty()) return "The rooms don't solve.";
  return solved.error().front().words();
}

std::expected<bool, std::string> Editor::set_setting(job::settings::Key key,
                                                     std::optional<job::settings::Value> value) {
  // A value of the key's kind outside its range is never stored: the job file's reader refuses
  // a negative length, and no part of the program would use the rest. (A value of another kind
  // unsets the key, as the record's `set` does.)
  if (value && value->kind() == key.kind() && !key.holds(*value))
    return std::unexpected(out_of_range_words(key));
  job::settings::Settings settings = job.settings.value_or(job::settings::Settings{});
  settings.set(key, value);
  // The job never stores the value it would get anyway, so it follows later shop changes.
  if (value && shop_value(key) == *value) settings.set(key, std::nullopt);
  std::optional<job::settings::Settings> next;
  if (!settings.is_empty()) next = std::move(settings);
  job::Job trial = job;
  trial.settings = next;
  if (auto words = solve_problem(trial)) return std::unexpected(std::move(*words));
  return change_as(std::string(kSettingSteps[key.index]),
                   [&](job::Job& w) { w.settings = std::move(next); });
}

std::optional<std::string> Editor::set_shop(job::settings::Settings shop_settings) {
  shop = std::move(shop_settings);
  std::optional<std::string> words = solve_problem(job);
  rebuild();
  return words;
}

std::optional<Refused> Editor::place_door(std::size_t group, std::size_t room, std::size_t door,
                                          std::int64_t distance) {
  return with_less_doors("Door moved.", [&](Editor& e) -> std::optional<Refused> {
    if (group >= e.plan.groups.size() || room >= e.plan.groups[group].rooms.size())
      return Refused::NotMovable;
    if (e.too_long({distance})) return Refused::DoorDoesntFit;
    const RoomShape& shape = e.plan.groups[group].rooms[room];
    if (door >= shape.openings.size()) return Refused::NotMovable;
    const OpeningShape& opening = shape.openings[door];
    // A merged room shows its parts' doors: the part's lock counts, and a drawn part's door is
    // moved in that part, along its own wall.
    if (opening.door) {
      if (e.job.is_locked(opening.door->room)) return Refused::Locked;
      if (opening.door->drawn)
        return e.set_door_from(opening.door->room, opening.door->index,
                               units::Length{geom::exact::sat_add(opening.door->offset, distance)});
    } else if (shape.locked) {
      return Refused::Locked;
    }
    auto placement = door_moved(e.job, e.plan, {group, room}, door, distance);
    if (!placement) return placement.error();
    if (auto no = e.wall_behind(group, room, opening.wall_start, opening.wall_end, distance,
                                opening.width.v))
      return no;
    e.change_as(fmt::format("move door on {}", shape.name),
                [&](job::Job& w) { w.placement = std::move(*placement); });
    if (e.refused_reach()) return Refused::DoorDoesntFit;
    return std::nullopt;
  });
}

std::optional<Refused> Editor::wall_behind(std::size_t group, std::size_t room, View a, View b,
                                           std::int64_t distance, std::int64_t width) const {
  using geom::exact::i128;
  const View d = unit(geom::exact::sat_sub(b.x, a.x), geom::exact::sat_sub(b.y, a.y));
  if (plan.wall.v <= 0) return std::nullopt;
  // start + d * t / 1024, truncated; a coordinate whose quotient passes 64 bits stays the start's.
  const auto along = [&](std::int64_t t) {
    const auto step = [](std::int64_t from, std::int64_t dir, std::int64_t t) {
      const auto q = geom::exact::fit64(i128{dir} * t / 1024);
      return q ? geom::exact::sat_add(from, *q) : from;
    };
    return View{step(a.x, d.x, t), step(a.y, d.y, t)};
  };
  const auto open = no_wall_at(plan.groups, {group, room}, along(distance),
                               along(geom::exact::sat_add(distance, width)));
  if (open && open->room.first < plan.groups.size() &&
      open->room.second < plan.groups[open->room.first].rooms.size())
    return Refused::NoWall;
  return std::nullopt;
}

}  // namespace plan
