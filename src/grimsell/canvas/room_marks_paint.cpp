// Painting the "Subfloor" tags: the box, its warning diamond and, on a wide tag, the word.
#include "app/look.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/canvas/room_marks.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/text.hpp"
#include "job/job.hpp"
#include "plan/plan.hpp"

#include <imgui.h>

#include <string>

namespace grimsell {

namespace {

constexpr std::string_view room_marks_word = "Subfloor";

// A null `word` makes the tag compact: the diamond then sits in the middle of the box. On a wide
// tag it is centred 11.5 in, so with its radius of 5.5 it ends at 17 and leaves 5 before the word
// at 22.
void room_marks_tag(const Pen& pen, const ScreenBox& box, const app::theme::LayoutJob* word,
                    ImVec2 word_size) {
  const ImU32 ink = ui::colour_u32(pen.palette.warn_ink);
  const ImVec2 min{box.min_x, box.min_y};
  const ImVec2 max{box.max_x, box.max_y};
  pen.painter.AddRectFilled(min, max, ui::colour_u32(pen.palette.plan), pen.px(2.0f));
  ui::stroke_inside(pen.painter, min, max, ink, pen.px(2.0f), pen.px(1.0f));
  const float y = (box.min_y + box.max_y) / 2.0f;
  const float x = word ? box.min_x + pen.px(11.5f) : (box.min_x + box.max_x) / 2.0f;
  const float r = pen.px(5.5f);
  const ImVec2 diamond[4] = {{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}};
  if (pen.palette.warn_ink.a != 0)
    pen.painter.AddPolyline(diamond, 4, ink, ImDrawFlags_Closed, pen.px(1.6f));
  if (word)
    ui::paint(pen.painter, pen.fonts, {box.min_x + pen.px(22.0f), y - word_size.y / 2.0f}, *word,
              pen.zoom);
  // A compact tag is recorded under the same word though it paints none, so a count by label finds
  // both kinds.
  if (ui::recorder)
    ui::recorder->push_back(
        {std::string(room_marks_word),
         ui::Rect{{box.min_x, box.min_y}, {box.max_x - box.min_x, box.max_y - box.min_y}},
         ui::Role::Text});
}

}  // namespace

std::vector<ScreenBox> paint_marks(const Pen& pen, const std::vector<plan::Group>& groups,
                                   const job::Job& job, std::vector<ScreenBox> taken) {
  std::vector<ScreenBox> out;
  const std::vector<const plan::RoomShape*> rooms = rooms_with_problems(groups, job);
  // With no room to tag, neither the word is measured nor the lock signs are gathered.
  if (rooms.empty()) return out;
  const app::theme::LayoutJob word =
      app::theme::Font::job(pen.look.type_ramp.small, room_marks_word, pen.palette.warn_ink);
  const ImVec2 word_size = ui::measure(pen.fonts, word, pen.zoom);
  // The word starts 22 in, past the diamond, and keeps 6 free after it.
  const float wide = word_size.x + pen.px(22.0f + 6.0f);

  // The lock signs' places, 10 in from the top-left corner of each locked room's box.
  for (const plan::Group& g : groups)
    for (const plan::RoomShape& r : g.rooms) {
      // `front()` below needs at least one point, so an empty outline is skipped here.
      if (!r.locked || r.outline.empty()) continue;
      ImVec2 corner = pen.screen(r.outline.front());
      for (const plan::View& v : r.outline) {
        const ImVec2 s = pen.screen(v);
        // The least x and the least y are taken apart, so on an L-shaped room the corner may be a
        // point outside the outline.
        corner = {std::min(corner.x, s.x), std::min(corner.y, s.y)};
      }
      taken.push_back({corner.x + pen.px(10.0f), corner.y + pen.px(10.0f), corner.x + pen.px(22.0f),
                       corner.y + pen.px(25.0f)});
    }

  std::vector<ui::Vec> outline;
  for (const plan::RoomShape* r : rooms) {
    outline.clear();
    for (const plan::View& v : r->outline) {
      const ImVec2 s = pen.screen(v);
      outline.push_back({s.x, s.y});
    }
    // The wide tag is tried first and the 18 by 18 one only when that finds no spot; `has_word`
    // must be read before the second try fills `box`.
    std::optional<ScreenBox> box = mark_spot(outline, taken, wide, pen.px(20.0f));
    const bool has_word = box.has_value();
    if (!box) box = mark_spot(outline, taken, pen.px(18.0f), pen.px(18.0f));
    if (!box) continue;
    room_marks_tag(pen, *box, has_word ? &word : nullptr, word_size);
    // Later rooms' tags must keep clear of this one. `taken` is the function's own copy, so the
    // caller's list doesn't grow.
    taken.push_back(*box);
    out.push_back(*box);
  }
  return out;
}

}  // namespace grimsell
