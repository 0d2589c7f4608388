// The By-wall tool's keys: with the tool in hand the user types walls without clicking into a
// field. Digits and the length marks go into the drawing's entry box, arrows pick ways, Enter puts
// the wall, Tab starts the room off another room's corner, Backspace and Esc step back, and A, C
// and F switch to an angled wall, close and fix. The keys are taken out of the frame, so no
// single-key shortcut of the window acts on them; those with Ctrl stay for the shortcuts.
//
// Within a frame the typed characters come before the keys, so a length typed and Enter pressed
// in the same frame put the wall with that length.
#include "geom/exact.hpp"
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/shared/typed.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"
#include "units/text.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {

namespace {

// An entry box holds at most this many characters.
constexpr std::size_t walls_keys_box_max = 16;

constexpr const char* walls_keys_pick_way = "Pick the way: an arrow key, or point with the mouse.";

std::optional<shared::Way> walls_keys_arrow(ui::Key k) {
  switch (k) {
  case ui::Key::Right: return shared::Way::Right;
  case ui::Key::Left: return shared::Way::Left;
  case ui::Key::Up: return shared::Way::Up;
  case ui::Key::Down: return shared::Way::Down;
  default: return std::nullopt;
  }
}

// The box a typed character goes into.
std::string& walls_keys_box(shared::WallDraw& draw) {
  if (draw.pair) return draw.pair->on_down ? draw.pair->down : draw.pair->across;
  return draw.typed;
}

plan::walls_::Run walls_keys_run(shared::Way way, units::Length length) {
  const units::Length back{geom::exact::sat_sub(0, length.v)};
  switch (way) {
  case shared::Way::Right: return {length, units::Length{0}};
  case shared::Way::Left: return {back, units::Length{0}};
  case shared::Way::Up: return {units::Length{0}, back};
  case shared::Way::Down: break;
  }
  return {units::Length{0}, length};
}

// The way a square wall runs; none for an angled one or one of no length.
std::optional<shared::Way> walls_keys_way_of(const plan::walls_::Run& run) {
  if (run.dx.v != 0 && run.dy.v == 0) return run.dx.v > 0 ? shared::Way::Right : shared::Way::Left;
  if (run.dy.v != 0 && run.dx.v == 0) return run.dy.v > 0 ? shared::Way::Down : shared::Way::Up;
  return std::nullopt;
}

// Where a room starts when nothing says where: 3'0 right of the plan's rooms and level with their
// top, or a spot up and right of the plan's zero on an empty plan; as a frame point on the step.
geom::Point walls_keys_default_start(const plan::Plan& plan, std::int64_t step) {
  plan::View at{384, -2'688};
  if (!plan.groups.empty()) {
    std::int64_t right = std::numeric_limits<std::int64_t>::min();
    std::int64_t top = std::numeric_limits<std::int64_t>::max();
    for (const plan::Group& g : plan.groups) {
      right = std::max(right, g.bounds.second.x);
      top = std::min(top, g.bounds.first.y);
    }
    at = {geom::exact::sat_add(right, 576), top};
  }
  geom::Point p = plan::walls_::to_frame(plan, at);
  if (step > 1) p = {walls::to_step(p.x, step), walls::to_step(p.y, step)};
  return p;
}

}  // namespace

bool Viewer::walls_keys() {
  // 1. The drawing lives exactly as long as the tool is in hand.
  if (tool != Tool::ByWall) {
    walls.reset();
    return false;
  }
  if (!walls) start_walls();
  if (!walls) return false;
  // 2. A text field keeps its own keys (also one the keyboard is on its way to), and the Quote
  // and Work order views show no plan to draw on: Undo there is the job's.
  if (ui::typing() || ui::keyboard_waits() || quote_view() || order_view()) return false;
  // 3. Tab and the arrows come to the tool, not to a control; a button the mouse is pressing
  // still takes its click.
  ui::release_keyboard();
  // 4. Once the start is placed, Undo takes back walls and Redo has nothing to redo; before it
  // both are the job's own.
  ui::Events& events = ui::events();
  if (walls->walls) {
    events.take_all(ui::typed('z', ui::shift | ui::ctrl));
    while (walls && walls->walls && events.take(ui::typed('z', ui::ctrl)))
      shared::take_back(*walls);
  }
  // 5. Everything without Ctrl is the tool's.
  const TypedKeys taken = take_typed_keys();
  empty_typed(walls_keys_box(*walls), taken);
  // 6. The characters, in order. A, C and F are commands only while the box is empty: once a
  // length is begun they are its text, so that "12 ft" is read as 12 feet.
  for (const char32_t c : taken.text) {
    if (!walls) break;
    const bool begun = !walls_keys_box(*walls).empty();
    if (c == U'?') {
      keys_open = true;
    } else if (!begun && (c == U'A' || c == U'a')) {
      walls_angled();
    } else if (!begun && (c == U'C' || c == U'c')) {
      walls_close();
    } else if (!begun && (c == U'F' || c == U'f')) {
      walls_fix(false, 0);
    } else if (kept_typed(c)) {
      // The other letters go into the box too, so that a length typed wrong ("1o'6") is refused
      // with the reader's sentence, never read as another one.
      std::string& box = walls_keys_box(*walls);
      if (!(c == U' ' && box.empty()) && units::text::count_chars(box) < walls_keys_box_max)
        ui::append_utf8(box, c);
      walls->said.reset();
      walls->offer.reset();
    }
  }
  // 7. Then the keys, in order.
  for (const auto& [key, shift] : taken.keys) {
    if (!walls) break;
    shared::WallDraw& draw = *walls;
    if (const std::optional<shared::Way> way = walls_keys_arrow(key)) {
      draw.offer.reset();
      if (!draw.pair) {
        draw.way = way;
      } else if (*way == shared::Way::Left || *way == shared::Way::Right) {
        draw.pair->across_way = way;
        draw.pair->on_down = true;
      } else {
        draw.pair->down_way = way;
      }
      draw.said.reset();
    } else if (key == ui::Key::Backspace || key == ui::Key::Delete) {
      draw.offer.reset();
      if (draw.pair) {
        std::string& box = walls_keys_box(draw);
        pop_typed(box);
        if (box.empty() && draw.pair->on_down) draw.pair->on_down = false;
      } else if (!draw.typed.empty()) {
        pop_typed(draw.typed);
      } else if (draw.fixing) {
        draw.fixing.reset();
      } else {
        draw.closing_one_more = false;
        draw.said.reset();
        draw.way.reset();
        shared::take_back(draw);
      }
    } else if (key == ui::Key::Escape) {
      // One step back a press; with nothing left to step back, the tool is put down.
      draw.said.reset();
      if (draw.offer) {
        draw.offer.reset();
      } else if (!draw.typed.empty() || draw.way) {
        draw.typed.clear();
        draw.way.reset();
      } else if (draw.pair) {
        draw.pair.reset();
        draw.corner.reset();
        draw.fixing.reset();
      } else if (draw.corner) {
        draw.corner.reset();
      } else if (draw.fixing) {
        draw.fixing.reset();
      } else if (draw.closing_one_more) {
        draw.closing_one_more = false;
      } else if (draw.walls) {
        shared::take_back(draw);
      } else {
        tool = Tool::Select;
        walls_put_down();
      }
    } else if (key == ui::Key::Tab) {
      draw.offer.reset();
      const auto corners =
          editor ? plan_corners(editor->plan) : std::vector<std::pair<std::string, geom::Point>>{};
      if (draw.walls) {
        if (draw.fixing) {
          const std::size_t n = std::max<std::size_t>(draw.walls->corners.size() - 1, 1);
          const std::size_t at = *draw.fixing % n;
          walls_fix(true, shift ? (at + n - 1) % n : (at + 1) % n);
        } else if (draw.pair) {
          draw.pair->on_down = !draw.pair->on_down;
        }
      } else if (corners.empty()) {
        draw.said =
            "No room drawn yet to start off: click where the room starts, or just type its "
            "first wall.";
      } else {
        const std::size_t n = corners.size();
        if (draw.corner) {
          const std::size_t at = *draw.corner % n;
          draw.corner = shift ? (at + n - 1) % n : (at + 1) % n;
        } else {
          std::size_t best = 0;
          if (draw.pointer && editor) {
            const geom::Point p = plan::walls_::to_frame(editor->plan, draw.pointer->at);
            unsigned __int128 nearest = ~static_cast<unsigned __int128>(0);
            for (std::size_t i = 0; i < n; ++i) {
              const geom::Point& c = corners[i].second;
              const auto apart = [](std::int64_t a, std::int64_t b) {
                const __int128 d = static_cast<__int128>(a) - b;
                return static_cast<unsigned __int128>(d < 0 ? -d : d);
              };
              const unsigned __int128 d = apart(c.x, p.x) + apart(c.y, p.y);
              if (d < nearest) {
                nearest = d;
                best = i;
              }
            }
          }
          draw.corner = best;
        }
        if (!draw.pair) draw.pair.emplace();
        draw.said.reset();
      }
    } else if (key == ui::Key::Enter || key == ui::Key::PadEnter) {
      walls_enter(editor ? plan_corners(editor->plan)
                         : std::vector<std::pair<std::string, geom::Point>>{});
    }
  }
  return true;
}

void Viewer::walls_enter(const std::vector<std::pair<std::string, geom::Point>>& corners) {
  if (!walls) return;
  shared::WallDraw& draw = *walls;
  const bool nothing_typed = units::text::trim(draw.typed).empty() && !draw.pair;
  // 1. Nothing typed: the wall offered after running into a room is put.
  if (nothing_typed && draw.offer) {
    const plan::walls_::Run offered = *std::exchange(draw.offer, std::nullopt);
    walls_put(offered.dx.v, offered.dy.v);
    return;
  }
  if (nothing_typed) draw.offer.reset();
  // 2. The start offset across and down from another room's corner.
  if (draw.corner) {
    if (*draw.corner >= corners.size()) {
      draw.corner.reset();
      return;
    }
    const auto run = walls::pair_run(draw.pair.value_or(shared::Pair{}), std::nullopt);
    if (!run) {
      draw.said = run.error();
      return;
    }
    const geom::Point& c = corners[*draw.corner].second;
    const geom::Point start{geom::exact::sat_add(c.x, run->dx.v),
                            geom::exact::sat_sub(c.y, run->dy.v)};
    if (walls_begin(start) && walls) {
      walls->corner.reset();
      walls->pair.reset();
    }
    return;
  }
  // 3. A wall typed again.
  if (draw.fixing && draw.walls) {
    const std::vector<plan::walls_::Run> runs = draw.walls->runs();
    const std::size_t index = *draw.fixing;
    if (index >= runs.size()) {
      draw.fixing.reset();
      return;
    }
    plan::walls_::Run run;
    if (draw.pair) {
      const auto typed = walls::pair_run(*draw.pair, std::nullopt);
      if (!typed) {
        draw.said = typed.error();
        return;
      }
      run = *typed;
    } else {
      const auto typed = walls::typed_len(draw.typed);
      if (!typed) {
        draw.said = "Type the wall's new length, then Enter.";
        return;
      }
      if (!*typed) {
        draw.said = typed->error();
        return;
      }
      // A square wall keeps its way unless an arrow picked another.
      const std::optional<shared::Way> way = draw.way ? draw.way : walls_keys_way_of(runs[index]);
      if (!way) {
        draw.said = walls_keys_pick_way;
        return;
      }
      run = walls_keys_run(*way, **typed);
    }
    const plan::walls_::WallPut put = draw.walls->set_run(index, run.dx, run.dy);
    using Kind = plan::walls_::WallPut::Kind;
    switch (put.kind) {
    case Kind::Put:
      draw.fixing.reset();
      draw.typed.clear();
      draw.way.reset();
      draw.pair.reset();
      draw.closing_one_more = false;
      draw.said.reset();
      return;
    case Kind::Closed: walls_write(plan::walls_::Walls(*draw.walls)); return;
    case Kind::Refusal: draw.said = put.refusal; return;
    case Kind::RunsInto:
      // No stop is offered while a wall is fixed.
      draw.said = plan::walls_::into_words(put.into.name, put.into.gap, false);
      return;
    }
    return;
  }
  // 4. A wall, and the start first when there is none.
  const bool something_typed = !nothing_typed;
  if (!draw.walls) {
    if (!editor) return;
    const std::optional<walls::Aim> aim = walls_aim();
    if (!draw.way && !draw.pair && aim && !aim->wall() && aim->on_wall) {
      // A length typed over another room's wall is how far along it the room starts.
      const auto typed = walls::typed_len(draw.typed);
      if (typed && *typed) {
        const auto at = aim->on_wall->at_distance(**typed);
        if (!at) {
          draw.said = at.error();
          return;
        }
        if (walls_begin(*at) && walls) walls->typed.clear();
        return;
      }
    }
    const geom::Point start =
        aim && !aim->wall() ? aim->point : walls_keys_default_start(editor->plan, snap);
    if (!walls_begin(start) || !walls || !something_typed) return;
  }
  shared::WallDraw& now = *walls;
  const geom::Point last = now.walls->corners.back();
  if (!now.pair) {
    const auto typed = walls::typed_len(now.typed);
    const std::optional<walls::Aim> aim = walls_aim();
    if (!typed) {
      if (aim && aim->wall()) {
        walls_put(aim->run->dx.v, aim->run->dy.v);
      } else {
        now.said = "Type the wall's length and an arrow for its way, or click its corner.";
      }
    } else if (!*typed) {
      now.said = typed->error();
    } else if (aim && aim->wall() && aim->typed) {
      walls_put(aim->run->dx.v, aim->run->dy.v);
    } else {
      now.said = walls_keys_pick_way;
    }
    return;
  }
  std::optional<plan::walls_::Run> pointer_run;
  if (now.pointer && editor) {
    const geom::Point p = plan::walls_::to_frame(editor->plan, now.pointer->at);
    pointer_run = plan::walls_::Run{units::Length{geom::exact::sat_sub(p.x, last.x)},
                                    units::Length{geom::exact::sat_sub(last.y, p.y)}};
  }
  const auto run = walls::pair_run(*now.pair, pointer_run);
  if (!run) {
    now.said = run.error();
    return;
  }
  walls_put(run->dx.v, run->dy.v);
}

}  // namespace grimsell
