/*
 * Carries a room drag from the press to the words in the status line. `start_rooms` settles which
 * groups move and asks the editor whether they may; `update_rooms` then refreshes the drag's snap
 * and its record of other rooms changed; `moving_status` turns both into sentences. What they
 * share lives in `drag::Rooms`, whose group and room numbers index the plan, so the same plan has
 * to be passed while the drag lasts.
 */
#include "grimsell/canvas/rooms_drag.hpp"

#include "app/words.hpp"
#include "grimsell/canvas/rooms_hint.hpp"
#include "grimsell/canvas/start_marks.hpp"
#include "grimsell/canvas/words.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/snap_move.hpp"
#include "plan/plan.hpp"

#include <algorithm>

namespace grimsell {

std::pair<Drag, std::optional<std::string>> start_rooms(
    const plan::Plan& plan, const plan::Editor& editor, plan::pick::Selection& selection,
    const Press& press, std::optional<std::string> (*refusal)(plan::Refused)) {
  const plan::pick::Grab& g = press.grab;
  // The selection is replaced before the editor is asked, so a refused press still changes what is
  // picked.
  selection = moving_selection(plan.groups, selection, g.group, g.room, press.shift);
  std::vector<std::size_t> groups = selection.groups(plan);
  const std::optional<plan::Refused> why = editor.can_move(groups);
  if (!why) return {Drag{drag::Rooms{std::move(groups), {}, press.at, std::nullopt}}, std::nullopt};
  // This refusal is worded here and not by `refusal`, because the sentence names the job's origin;
  // a job without a frame shows "?" in its place.
  if (*why == plan::Refused::StartPointAnchors) {
    const auto frame = editor.job.frame();
    const std::string origin = frame ? std::string(frame->origin) : std::string("?");
    return {Drag{drag::NotAllowed{}}, "The plan is laid out from the measured start " + origin +
                                          ", so its rooms stay put. Drag the other rooms to them."};
  }
  // `refusal` may be null; the drag is then refused without a sentence.
  return {Drag{drag::NotAllowed{}}, refusal ? refusal(*why) : std::nullopt};
}

void update_rooms(const plan::Plan& plan, const plan::Editor& editor, drag::Rooms& drag,
                  std::int64_t dx, std::int64_t dy, std::int64_t reach, bool alt, bool no_wall) {
  // Snapped afresh on every call, since `alt`, `no_wall` or `reach` can change the kind of snap
  // while the delta stays the same.
  drag.snap = plan::line_up::snap_move_stop(plan, drag.groups, dx, dy, reach, alt, no_wall);
  const std::int64_t sx = drag.snap.dx, sy = drag.snap.dy;
  // The preview is kept by snapped delta, not by pointer: while the pointer wanders but the snap
  // holds at, say, (192, 0), the editor isn't asked again.
  if (drag.seen && drag.seen->dx == sx && drag.seen->dy == sy) return;
  drag::Rooms::Seen seen{sx, sy, {}};
  if (sx != 0 || sy != 0) {
    if (const auto after = editor.preview_move(drag.groups, sx, sy)) {
      for (std::size_t g = 0; g < plan.groups.size(); ++g) {
        // The dragged groups move by intent; only rooms outside them count as changed.
        if (std::find(drag.groups.begin(), drag.groups.end(), g) != drag.groups.end()) continue;
        for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
          const plan::RoomShape& now = plan.groups[g].rooms[r];
          // Looked up by id, because a room's group and place in the preview need not match those
          // in `plan`. The pair stored is the one from `plan`, which `moving_words` later indexes.
          const auto there = plan::pick::room_of(*after, now.id);
          if (there && after->groups[there->first].rooms[there->second].outline != now.outline)
            seen.changed.emplace_back(g, r);
        }
      }
    }
  }
  // Stored even for a zero move or a preview that gave nothing, so that delta isn't tried again on
  // the next frame.
  drag.seen = std::move(seen);
}

std::vector<std::string> moving_words(const plan::Plan& plan,
                                      std::span<const plan::pick::RoomRef> rooms,
                                      std::optional<plan::pick::RoomRef> but) {
  std::vector<std::string> names;
  for (const plan::pick::RoomRef& at : rooms) {
    if (but && at == *but) continue;
    // A reference past the end of the plan is dropped, so the list can be shorter than `rooms`.
    if (at.first < plan.groups.size() && at.second < plan.groups[at.first].rooms.size())
      names.push_back(plan.groups[at.first].rooms[at.second].name);
  }
  return names;
}

std::string moving_status(const plan::Plan& plan, std::span<const std::size_t> groups,
                          plan::pick::RoomRef pressed, const drag::Rooms* drag) {
  std::vector<std::string> said;
  if (drag && drag->seen && !drag->seen->changed.empty()) {
    const auto names = moving_words(plan, drag->seen->changed, std::nullopt);
    said.push_back("Let go here and " + app::jobs::listed_words(names) +
                   (names.size() == 1 ? " moves" : " move") +
                   " beside the plan: this lands on a start point not placed yet.");
  }
  // The pressed room is left out, so a room moving alone gives an empty list and no sentence.
  const auto with = moving_words(plan, rooms_of_groups(plan.groups, groups), pressed);
  if (!with.empty())
    said.push_back("Moves with " + app::jobs::listed_words(with) + ": " +
                   (with.size() == 1 ? "it's picked too." : "they're picked too."));
  if (drag)
    if (auto snap = snap_words(snap_kind(drag->snap.kind), drag->snap.name, plan.wall.v)) {
      // The hints say how to get the other join (Ctrl held or let go) or how far the next room
      // is: a user reading the status line needs them as much as the chip beside the pointer.
      const std::vector<std::string> hints = rooms_hint(snap_kind(drag->snap.kind), drag->snap);
      if (hints.empty()) {
        said.push_back(std::move(*snap));
      } else {
        // Words "A" with hints "b" and "c" become "A. b. c."; without hints the snap's words stand
        // as they are, with no full stop added.
        std::string line = std::move(*snap);
        for (const std::string& h : hints) line += ". " + h;
        said.push_back(line + '.');
      }
    }
  std::string out;
  for (const std::string& s : said) {
    if (!out.empty()) out += ' ';
    out += s;
  }
  return out;
}

}  // namespace grimsell
