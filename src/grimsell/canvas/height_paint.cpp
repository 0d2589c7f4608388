#include "grimsell/canvas/height_tags.hpp"

#include "app/look.hpp"
#include "grimsell/canvas/caches.hpp"
#include "grimsell/canvas/drawing.hpp"
#include "grimsell/canvas/overlays.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/text.hpp"
#include "job/job.hpp"
#include "plan/draw/handles.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace grimsell {

// A tag's words laid out in the small text style, and the tag's size around them.
struct HeightPaintText {
  std::string text;
  app::theme::LayoutJob job;
  ImVec2 size;  // the tag's: the text's and 10 by 4 more
};

// What laying out and measuring a tag's words depends on but the words: every bake of the
// fonts and the monospace face, the small text style, the ink and the text zoom.
struct HeightTextsKey {
  std::vector<std::tuple<report::fonts::Face, float, const ImFont*>> bakes;
  const ImFont* monospace = nullptr;
  app::theme::Font font;
  app::theme::Rgba ink;
  ui::Zoom zoom;
  friend bool operator==(const HeightTextsKey&, const HeightTextsKey&) = default;
};

struct HeightTexts {
  HeightTextsKey key;
  std::vector<HeightPaintText> short_form;                // entry by entry
  std::vector<std::optional<HeightPaintText>> long_form;  // made when first asked
};

namespace {

HeightPaintText height_paint_text(const Pen& pen, std::string text) {
  HeightPaintText t{std::move(text), {}, {pen.px(10.0f), pen.px(4.0f)}};
  t.job = app::theme::Font::job(pen.look.type_ramp.small, t.text, pen.palette.ink);
  if (!t.text.empty()) {
    const ImVec2 size = ui::measure(pen.fonts, t.job, pen.zoom);
    t.size = {size.x + pen.px(10.0f), size.y + pen.px(4.0f)};
  }
  return t;
}

HeightTextsKey height_texts_key(const Pen& pen) {
  HeightTextsKey key{{}, pen.fonts.monospace, pen.look.type_ramp.small, pen.palette.ink, pen.zoom};
  key.bakes.reserve(pen.fonts.baked.size());
  for (const ui::Baked& b : pen.fonts.baked) key.bakes.emplace_back(b.face, b.size, b.font);
  return key;
}

// The last frame's laid-out words when they were made the same way and are the entries' words,
// entry by entry; else the entries' words laid out afresh. (A wheel step lays out the same words
// at the same text size as the frame before: 480 tags on a large plan.)
std::shared_ptr<HeightTexts> height_texts_for(const Pen& pen, const HeightsPlaced* held,
                                              std::span<const HeightEntry> entries) {
  HeightTextsKey key = height_texts_key(pen);
  if (held && held->texts && held->texts->key == key &&
      std::ranges::equal(
          held->texts->short_form, entries,
          [](const HeightPaintText& t, const HeightEntry& e) { return t.text == e.text; }))
    return held->texts;
  auto texts = std::make_shared<HeightTexts>();
  texts->key = std::move(key);
  texts->short_form.reserve(entries.size());
  for (const HeightEntry& entry : entries)
    texts->short_form.push_back(height_paint_text(pen, entry.text));
  texts->long_form.resize(entries.size());
  return texts;
}

// Entry `i`'s long words laid out, as kept when they are the same words.
const HeightPaintText& height_long_text(const Pen& pen, HeightTexts& texts, std::size_t i,
                                        const std::string& words) {
  std::optional<HeightPaintText>& kept = texts.long_form[i];
  if (!kept || kept->text != words) kept = height_paint_text(pen, words);
  return *kept;
}

struct HeightPaintKept {
  ScreenBox box;
  const HeightPaintText* text;
  const HeightTag* tag;  // among the frame's, which outlive the painting
};

}  // namespace

bool paint_height_tags(const Pen& pen, const HeightAsk& ask) {
  // The last frame's, kept alive through this one: its entries may serve as this frame's.
  const std::shared_ptr<const HeightsPlaced> last = ask.caches ? ask.caches->heights : nullptr;
  const HeightsPlaced* held = last.get();
  // Which doors get a tag and their words: the same for the editor's plan at the same revision
  // (every door's heights worked out again would cost a pan frame on a large plan as much as
  // any other part of the tags).
  const bool read_before =
      held && ask.revision && held->revision == ask.revision && held->unit == ask.unit;
  std::vector<HeightEntry> read;
  if (!read_before) read = height_tags(ask.shown, ask.job, ask.unit);
  const std::vector<HeightEntry>& entries = read_before ? held->entries : read;
  if (entries.empty()) return false;

  std::vector<ScreenBox> obstacles;
  if (ask.labels) obstacles.assign(ask.labels->get().begin(), ask.labels->get().end());
  obstacles.insert(obstacles.end(), ask.markers.begin(), ask.markers.end());
  if (ask.one_room) {
    const plan::handles::HandleBoxes grips = plan::handles::handles_of(
        ask.shown, *ask.one_room, plan::Scale{ask.zoom.first, ask.zoom.second});
    for (const plan::draw::Bx& b : grips.boxes) {
      const ui::Vec a = screen_from_plan(pen.camera, pen.view.min, {b.min_x, b.min_y});
      const ui::Vec c = screen_from_plan(pen.camera, pen.view.min, {b.max_x, b.max_y});
      const float g = pen.px(3.0f);
      obstacles.push_back({std::min(a.x, c.x) - g, std::min(a.y, c.y) - g, std::max(a.x, c.x) + g,
                           std::max(a.y, c.y) + g});
    }
  }
  DoorMarks doors = door_marks(ask.shown, pen.camera, pen.view.min);
  obstacles.insert(obstacles.end(), doors.ends.begin(), doors.ends.end());
  const std::span<const ui::Vec> anchors = doors.middles;

  // What the search depends on. The search is the dear part (each tag tries up to two thousand
  // spots), and an idle frame sees all of it as the last frame did.
  auto seen = std::make_shared<HeightsPlaced>();
  seen->texts = height_texts_for(pen, held, entries);
  HeightTexts& texts = *seen->texts;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const HeightEntry& entry = entries[i];
    const plan::RoomShape& room = ask.shown.groups[entry.room.first].rooms[entry.room.second];
    seen->tags.push_back(
        height_tag_of(ask.shown, pen.camera, pen.view.min, entry.room, entry.opening, entry.level));
    const ImVec2 size = texts.short_form[i].size;
    seen->sizes.push_back({size.x, size.y});
    seen->long_words.push_back(room.name + ": " + entry.text);
  }
  seen->point = pen.px(1.0f);
  seen->obstacles = obstacles;
  seen->anchors = doors.middles;
  const bool same = held && held->tags == seen->tags && held->sizes == seen->sizes &&
                    held->long_words == seen->long_words && held->point == seen->point &&
                    held->obstacles == seen->obstacles && held->anchors == seen->anchors &&
                    held->entries == entries;

  const float margin = pen.px(320.0f);
  const ScreenBox around{pen.view.min.x - margin, pen.view.min.y - margin,
                         pen.view.min.x + pen.view.size.x + margin,
                         pen.view.min.y + pen.view.size.y + margin};
  std::vector<HeightPaintKept> kept;
  kept.reserve(entries.size());
  if (same) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const HeightPaintText* text = &texts.short_form[i];
      if (held->long_form[i]) text = &height_long_text(pen, texts, i, seen->long_words[i]);
      kept.push_back({held->boxes[i], text, &seen->tags[i]});
    }
  } else {
    const TagsAmong among{seen->tags,
                          entries,
                          seen->sizes,
                          [&](std::size_t i) {
                            const ImVec2 size =
                                height_long_text(pen, texts, i, seen->long_words[i]).size;
                            return ui::Vec{size.x, size.y};
                          },
                          obstacles,
                          anchors,
                          around};
    TagsPlaced placed = place_height_tags(among);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const HeightPaintText* text = &texts.short_form[i];
      if (placed.long_form[i]) text = &height_long_text(pen, texts, i, seen->long_words[i]);
      kept.push_back({placed.boxes[i], text, &seen->tags[i]});
    }
    seen->boxes = std::move(placed.boxes);
    seen->long_form = std::move(placed.long_form);
  }
  if (!same && ask.caches) {
    seen->entries = entries;
    seen->revision = ask.revision;
    seen->unit = ask.unit;
    ask.caches->heights = std::move(seen);
  }

  const LeaderAnchors leader_anchors(anchors);
  const ImU32 muted = ui::colour_u32(pen.palette.muted);
  for (const HeightPaintKept& k : kept)
    if (const auto leader = height_leader_ends(k.box, *k.tag, leader_anchors.near(k.box)))
      pen.painter.AddLine({leader->first.x, leader->first.y}, {leader->second.x, leader->second.y},
                          muted, pen.px(1.5f));
  const float radius = pen.px(ui::corner(pen.look.radius_sm));
  const ImU32 panel = ui::colour_u32(pen.palette.panel);
  const ImU32 edge = ui::colour_u32(pen.palette.plan_edge);
  for (const HeightPaintKept& k : kept) {
    const ImVec2 min{k.box.min_x, k.box.min_y}, max{k.box.max_x, k.box.max_y};
    pen.painter.AddRectFilled(min, max, panel, radius);
    ui::stroke_inside(pen.painter, min, max, edge, radius, pen.px(1.0f));
    if (!k.text->text.empty())
      ui::paint(pen.painter, pen.fonts, {min.x + pen.px(5.0f), min.y + pen.px(2.0f)}, k.text->job,
                pen.zoom);
    // Tests find the tags by their words and boxes.
    if (ui::recorder)
      ui::recorder->push_back(
          {k.text->text, ui::Rect{{min.x, min.y}, {max.x - min.x, max.y - min.y}}, ui::Role::Text});
  }
  return true;
}

void paint_height_tags(const OverlayScene& scene) {
  if (scene.layers & layer_bit::heights) return;
  std::optional<plan::pick::RoomRef> one;
  if (!(scene.drag && std::holds_alternative<drag::Rooms>(scene.drag->kind)))
    one = scene.selection.one(scene.shown);
  const HeightAsk ask{scene.shown,
                      scene.editor.job,
                      scene.editor.values().thickness_unit,
                      one,
                      zoom_fraction(scene.pen.camera),
                      &scene.boxes,
                      scene.notes_boxes,
                      scene.caches,
                      &scene.shown == &scene.editor.plan
                          ? std::optional<std::uint64_t>(scene.editor.revision)
                          : std::nullopt};
  if (paint_height_tags(scene.pen, ask)) overlay_note("height tags");
}

}  // namespace grimsell
