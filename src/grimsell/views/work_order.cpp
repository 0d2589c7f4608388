// The Work order screen: the printed set previewed page by page in a scroll area that zooms, with
// the side column's cards beside it. The set is built again only when what it is built from
// changed, and the measure sheet's file is looked at no more than once a second. What the user
// asks is handed back to the window (work_order_hook.cpp), which carries it out.
#include "grimsell/views/work_order.hpp"

#include "grimsell/shared/text_styles.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/texture.hpp"
#include "grimsell/views/side_cards.hpp"
#include "plan/date.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include <fmt/core.h>

namespace grimsell {

namespace views {

// Each step is a quarter larger than the one before: step 0 gives 1, step 2 gives 1.5625 and step
// -1 gives 0.8.
float zoom_scale(int step) { return std::pow(1.25f, static_cast<float>(step)); }

// Takes the zoom keys waiting in this frame's events and returns the new step. Each press is
// clamped by itself, so a press of plus at the largest step is lost and a minus after it still
// goes one step down. The pluses are applied before the minuses, whatever order they were typed
// in.
int zoom_keyed(int step) {
  ui::Events& events = ui::events();
  while (events.take(ui::typed('=', ui::ctrl)) || events.take(ui::typed('+', ui::ctrl)) ||
         events.take(ui::key(ui::Key::PadAdd, ui::ctrl)))
    step = std::min(step + 1, most_zoom);
  while (events.take(ui::typed('-', ui::ctrl)) ||
         events.take(ui::key(ui::Key::PadSubtract, ui::ctrl)))
    step = std::max(step - 1, least_zoom);
  bool reset = false;
  while (events.take(ui::key(ui::Key::D0, ui::ctrl)) ||
         events.take(ui::key(ui::Key::Pad0, ui::ctrl)))
    reset = true;
  // A reset wins over the steps typed in the same frame.
  return reset ? 0 : std::clamp(step, least_zoom, most_zoom);
}

// 28 % of the width, held between 300 and 360 points: 1000 gives 300, 1200 gives 336 and 1400
// gives 360.
float side_width(float width) { return std::min(std::max(0.28f * width, 300.0f), 360.0f); }

ImVec2 TwoColumns::side_size() const {
  // At least 1 pixel each way, because ImGui reads a child size of 0 or less as "fill what is
  // left".
  return {std::max(min.x + size.x - main_max.x - gap, 1.0f), std::max(size.y, 1.0f)};
}

TwoColumns two_columns(ui::Zoom zoom, float gap_points) {
  TwoColumns out;
  out.min = ImGui::GetCursorScreenPos();
  out.size = ImGui::GetContentRegionAvail();
  out.gap = zoom.px(gap_points);
  // side_width() works in points, so the pixel width is converted on the way in and the result on
  // the way out. In a window too narrow for both, the main column shrinks to nothing before the
  // side column gives way.
  const float side = zoom.px(side_width(zoom.pt(out.size.x)));
  out.main_max = {std::max(out.min.x + out.size.x - side - out.gap, out.min.x),
                  out.min.y + out.size.y};
  return out;
}

PageRun page_run(float available, float scale) {
  PageRun run;
  run.width = std::max(available - 48.0f, 160.0f) * scale;
  run.content = std::max(available, run.width + 48.0f);
  run.inset = std::max((run.content - run.width) / 2.0f, 24.0f);
  return run;
}

// Logos are compared by pointer, not by their pixels: the same picture loaded into a new object
// counts as a change and has the set built again.
bool same_shop(const app::shop::Details& a, const std::shared_ptr<const report::Picture>& a_logo,
               const app::shop::Details& b, const std::shared_ptr<const report::Picture>& b_logo) {
  return a.shop_name == b.shop_name && a.shop_phone == b.shop_phone &&
         a.shop_address == b.shop_address && a.shop_web == b.shop_web &&
         a_logo.get() == b_logo.get();
}

bool same_sheet(const std::optional<SheetKey>& a, const std::optional<SheetKey>& b) {
  if (!a || !b) return !a && !b;
  return a->path == b->path && a->turn == b->turn && a->mtime_ns == b->mtime_ns &&
         a->size == b->size;
}

// Whether a set made for one key still serves the other. Whatever the printed set is built from
// has to be compared here, or a change to it would leave the old pages on show.
bool PreviewKey::same(const PreviewKey& other) const {
  return revision == other.revision && pages == other.pages && wall_lengths == other.wall_lengths &&
         same_sheet(sheet, other.sheet) && same_shop(shop, logo, other.shop, other.logo) &&
         values == other.values;
}

// The cached read is dropped just at the step from unfocused to focused, so a file changed in
// another program is looked at again at once instead of up to a second later.
void sheet_key_focus(SheetKeyCache& cache, bool focused) {
  if (focused && !cache.focused) cache.last.reset();
  cache.focused = focused;
}

std::optional<SheetKey> sheet_key_cached(SheetKeyCache& cache, double now, std::uint8_t turn,
                                         const std::filesystem::path& path,
                                         std::optional<std::uint64_t> loaded,
                                         const std::function<std::optional<SheetKey>()>& read) {
  // A read is used again while the turn, path and loaded picture are the same and it is less than
  // a second old: one made at 10.0 serves until just before 11.0. A time earlier than the read's
  // own also asks for a new one.
  if (const auto& last = cache.last; last && last->turn == turn && last->path == path &&
                                     last->loaded == loaded && last->at <= now &&
                                     now < last->at + 1.0)
    return last->key;
  ++cache.reads;
  std::optional<SheetKey> key = read ? read() : std::nullopt;
  // An empty result is kept as well, so a read that gives nothing isn't tried again in each frame.
  cache.last = SheetKeyCache::Read{key, now, turn, path, loaded};
  return key;
}

// When stat fails, the time and size stay empty but the key keeps its path and turn. A file that
// appears or goes away therefore changes the key, as an edited one does.
SheetKey sheet_key_of(const std::filesystem::path& path, std::uint8_t turn) {
  SheetKey key{path, turn, std::nullopt, std::nullopt};
  struct stat seen {};
  if (::stat(path.c_str(), &seen) == 0) {
    // Widened to 64 bits before the multiplication, so that seconds turned into nanoseconds fit.
    key.mtime_ns = static_cast<std::int64_t>(seen.st_mtim.tv_sec) * 1'000'000'000 +
                   static_cast<std::int64_t>(seen.st_mtim.tv_nsec);
    key.size = static_cast<std::uintmax_t>(seen.st_size);
  }
  return key;
}

void forget_sheet_texture() { forget_sheet_textures(); }

// Returns a choice just when it differs from the present one; picking the same entry again, or an
// unopened job, gives nothing. The words and the values are paired by index, so the two arrays
// must keep the same order.
std::optional<report::Pages> print_pages_control(const controls::Kit& kit, bool opened,
                                                 report::Pages pages, float width) {
  const shared::Styles styles{kit.installed};
  const char* const words[] = {"All pages", "Room plan only"};
  const report::Pages values[] = {report::Pages::All, report::Pages::RoomPlanOnly};
  const char* shown = pages == report::Pages::RoomPlanOnly ? words[1] : words[0];
  std::optional<report::Pages> picked;
  ImGui::PushFont(styles.font(kit.look.type_ramp.body));
  ImGui::BeginDisabled(!opened);
  ImGui::SetNextItemWidth(std::max(width - kit.zoom.px(8.0f), 1.0f));
  const bool open = controls::combo_begin("##print-pages", shown, kit.zoom);
  ui::note(ui::Role::Field, shown);
  ui::last_item().tip("Choose which pages Print and Save as PDF make");
  if (open) {
    for (std::size_t i = 0; i < 2; ++i) {
      const bool on = values[i] == pages;
      // The three colours are pushed for the chosen entry alone and popped under the same
      // condition after it is noted, which keeps ImGui's style stack level.
      if (on) {
        ImGui::PushStyleColor(ImGuiCol_Header, ui::colour(kit.palette.accent));
        ImGui::PushStyleColor(ImGuiCol_HeaderHovered, ui::colour(kit.palette.accent));
        ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.on_accent));
      }
      if (ImGui::Selectable(words[i], on)) picked = values[i];
      ui::note(ui::Role::MenuItem, words[i], on);
      if (on) ImGui::PopStyleColor(3);
    }
    ImGui::EndCombo();
  }
  ImGui::EndDisabled();
  ImGui::PopFont();
  if (!opened || picked == pages) return std::nullopt;
  return picked;
}

std::optional<bool> sheet_last_control(const controls::Kit& kit, bool on,
                                       const std::optional<std::string>& off) {
  const char* const label = "Measure sheet as the last page";
  // While there is a reason in `off`, the box shows unticked and nothing is returned, so the
  // caller's own setting isn't changed and shows again once the reason is gone.
  bool ticked = on && !off;
  ImGui::BeginDisabled(off.has_value());
  const ui::Response r = controls::tick_box_named(kit, ticked, label, kit.look.control_h_sm, label);
  ImGui::EndDisabled();
  r.tip_or("Print the job's measure sheet after the other pages, turned as its panel shows it",
           off.value_or(std::string()));
  if (off || !r.changed) return std::nullopt;
  return ticked;
}

namespace {

// A line of words in the style and colour; wrapping at `wrap` (window pixels from its left) when
// that is above 0.
void work_order_words(const shared::Styles& styles, const app::theme::Font& style,
                      app::theme::Rgba colour, std::string_view words, float wrap) {
  ImGui::PushFont(styles.font(style));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(colour));
  if (wrap > 0.0f) ImGui::PushTextWrapPos(wrap);
  // Wrapped at `wrap` as pushed: the kit's own wrapping would take the area's edge instead.
  ui::text(words, false);
  if (wrap > 0.0f) ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

// A button's width for its label in the current font, at least `least` pixels.
float work_order_button_w(const char* label, float least) {
  // The last argument leaves out whatever follows "##" in a label, as the drawn button does.
  const ImVec2 text = ImGui::CalcTextSize(label, nullptr, true);
  return std::max(text.x + 2.0f * ImGui::GetStyle().FramePadding.x, least);
}

// The measure sheet's picture among the pages: the one picture without a mask (the shop logo
// has one); none when the set has none.
std::shared_ptr<const report::Picture> sheet_picture(const std::vector<report::Page>* pages) {
  if (pages == nullptr) return nullptr;
  for (const report::Page& page : *pages)
    for (const report::Op& op : page.ops)
      if (const auto* picture = std::get_if<report::Op::Picture>(&op.what);
          picture && picture->picture && !picture->picture->alpha)
        return picture->picture;
  return nullptr;
}

}  // namespace

// Runs one frame of the screen: settles which printed set is on show, draws the preview with its
// header and pages, then the side column. The zoom keys change `state` directly; the zoom buttons,
// the way back and the cards just fill in `asked`, which the caller acts on. A set moves through
// three places: its key waits in cache.asked while it is made, the finished set waits in
// state.pending for its measure sheet, and then it replaces the cache.
WorkOrderAsked work_order_screen(const controls::Kit& kit, const WorkOrderSeen& seen,
                                 WorkOrderUi& state, const PrintSetMaker& maker) {
  const ui::Zoom zoom = kit.zoom;
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  const ui::Installed* const installed = kit.installed;
  const shared::Styles styles{installed};
  const plan::Editor* const editor = seen.editor;
  WorkOrderAsked asked;
  // 1-2. The zoom keys, and the sheet's key dropped when the window has just gained the focus.
  state.page_zoom = views::zoom_keyed(state.page_zoom);
  // Comes before the key is read further down, so that regaining the focus has the file looked at
  // in this same frame.
  views::sheet_key_focus(state.sheet_keys, seen.focused);
  const double now = ImGui::GetTime();
  // 3-6. The printed set, asked for again only when what it is built from changed; the last one
  // stays on show until the new one is taken whole.
  if (!state.preview) state.preview = std::make_unique<views::PreviewCache>();
  PreviewCache& cache = *state.preview;
  SheetTextures& sheet = sheet_textures();
  if (sheet.loads && seen.wake) sheet.loads->set_wake(seen.wake);
  // Tiles still to make: another frame comes at once, the window drawing on between them.
  if (settle_sheet(sheet) && seen.wake) seen.wake();
  std::unique_ptr<PreviewCache>& pending = state.pending;
  std::optional<std::string> no_plan;
  bool updating = false;
  if (!editor) {
    // Without an editor, what was asked for and what is pending are dropped, but the cache keeps
    // its last set. If the job solves again with the same key, that set is back on show without
    // being made again.
    no_plan = "the job doesn't solve, so there's no plan";
    state.sheet_keys.last.reset();
    cache.asked.reset();
    pending.reset();
  } else {
    std::optional<SheetKey> key;
    // The sheet belongs to the key just when it is to be printed. Otherwise the cached read is
    // dropped, so turning the sheet on again looks at the file afresh.
    if (seen.sheet_last && !seen.sheet_off && seen.sheet_path) {
      key = views::sheet_key_cached(
          state.sheet_keys, now, seen.sheet_turn, *seen.sheet_path, seen.sheet_loaded,
          [&seen] { return sheet_key_of(*seen.sheet_path, seen.sheet_turn); });
    } else {
      state.sheet_keys.last.reset();
    }
    views::PreviewKey want{.revision = editor->revision,
                           .values = editor->values(),
                           .pages = seen.print_pages,
                           .wall_lengths = seen.wall_lengths,
                           .sheet = std::move(key),
                           .shop = seen.shop,
                           .logo = seen.logo};
    // A `built` of 0 means no set has been shown yet, whatever the key holds. Cache and key are
    // captured by reference, so the second call below sees a set that was swapped in between.
    const auto shown_fits = [&] { return cache.built != 0 && cache.key.same(want); };
    // Four cases: the set on show fits, the pending one fits, the right one is already asked for
    // (nothing to do), or a new one must be asked for. The last stores the key first, which is
    // what keeps later frames from asking again.
    if (shown_fits()) {
      cache.asked.reset();  // a set still being made for an older key is dropped when it comes
      pending.reset();
    } else if (pending && pending->key.same(want)) {
      cache.asked.reset();  // made, its measure sheet on its way
    } else if (!cache.asked || !cache.asked->same(want)) {
      pending.reset();
      cache.asked = want;
      maker.ask(want.sheet);
    }
    // Called in each frame, even with nothing asked for, so that a set no longer wanted is taken
    // out and dropped.
    if (std::optional<PrintSetSaid> made = maker.take(); made && cache.asked) {
      auto& [set, note] = *made;
      pending = std::make_unique<views::PreviewCache>();
      views::PreviewCache& fresh = *pending;
      fresh.key = *std::move(cache.asked);
      cache.asked.reset();
      // A set that failed is stored under its key too, with a sentence in place of pages. That key
      // then counts as made, and the failing work isn't started again in each frame.
      if (set) {
        fresh.drawn.resize(set->pages.size());
        fresh.pages = std::make_shared<const std::vector<report::Page>>(std::move(set->pages));
      } else {
        fresh.sentence = std::move(set.error());
      }
      fresh.note = std::move(note);
      // The sheet's picture is asked for as soon as the pages are known, while the old set is
      // still on show; the check below then holds the new set back until it is ready.
      want_sheet(sheet, sheet_picture(fresh.pages.get()));
      if (sheet.loads && seen.wake) sheet.loads->set_wake(seen.wake);
    }
    // The new set is shown once its measure sheet can be drawn whole: never a page half made.
    if (pending && sheet_ready(sheet, sheet_picture(pending->pages.get()).get())) {
      // Counted up from the old cache before the assignment overwrites it, so each set shown gets
      // a number other than 0 and other than the last one's.
      pending->built = cache.built + 1;
      cache = std::move(*pending);
      pending.reset();
    }
    // Worked out after the swap, so a set that arrived in this frame is drawn at full strength at
    // once.
    updating = !shown_fits();
  }
  const std::optional<std::string>& sentence = editor ? cache.sentence : no_plan;
  // Without an editor the cached pages are held back here, so the preview shows the sentence and
  // the cards get no titles.
  const std::shared_ptr<const std::vector<report::Page>> pages = editor ? cache.pages : nullptr;

  // 7. The preview at the left, the side column at the right.
  const views::TwoColumns columns = views::two_columns(zoom, look.space_3);
  const ImVec2 p_min = columns.min;
  const ImVec2 p_max = columns.main_max;
  const float radius = zoom.px(std::clamp(std::round(look.radius_card), 0.0f, 255.0f));
  ImDrawList& outer = *ImGui::GetWindowDrawList();
  outer.AddRectFilled(p_min, p_max, ui::colour_u32(palette.panel), radius);
  const float one = zoom.px(1.0f);

  // The child starts one point inside the panel. ImGui renders a child window over its parent, so
  // the border, drawn on the outer list at the end, would otherwise be covered by it.
  ImGui::SetCursorScreenPos({p_min.x + one, p_min.y + one});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
  ImGui::BeginChild(
      "work-order-preview",
      {std::max(p_max.x - p_min.x - 2 * one, 1.0f), std::max(p_max.y - p_min.y - 2 * one, 1.0f)},
      false, ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar);
  // Switched to, the view takes the keyboard: the arrows, Tab and Enter reach its controls at once.
  if (ImGui::IsWindowAppearing()) ui::keyboard_to_area();
  {
    // 8. The header: the title, and at the right the zoom buttons and the way back. A preview too
    // narrow for them beside the title has them on a row of their own under it, still at the
    // right, and the way back over the zoom buttons when even that row is too narrow for both.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float inner_w = ImGui::GetContentRegionAvail().x;
    const float margin = zoom.px(20.0f);
    const float room = std::max(inner_w - 2 * margin, 1.0f);
    const float right = origin.x + inner_w - margin;
    const float top = origin.y + zoom.px(18.0f);
    const float four = zoom.px(4.0f);
    const float sixteen = zoom.px(look.space_4);
    constexpr const char* title = "The work order as it prints";
    app::theme::Font heading = look.type_ramp.key;
    heading.size = 20.0f;
    ImGui::PushFont(styles.font(heading));
    const float title_w = ImGui::CalcTextSize(title).x;
    ImGui::PopFont();
    ImGui::PushFont(styles.font(look.type_ramp.body));
    const float square = zoom.px(look.control_h_sm);
    const float back_w = work_order_button_w("Back to the plan", 0.0f);
    const float plus_w = work_order_button_w("+", square);
    const float fit_w = work_order_button_w("Fit width", square);
    const float minus_w = work_order_button_w("\u2212", square);
    const float zooms_w = plus_w + four + fit_w + four + minus_w;
    // Counts its own gap, and is 0 when nothing is being made, so it can be added to the sums
    // below without a condition.
    const float updating_w = updating ? sixteen + ImGui::CalcTextSize(preview_updating).x : 0.0f;
    ImGui::PopFont();
    // With a title of 250, a way back of 120, zoom buttons of 150 and gaps of 16, a room of 552
    // holds them beside the title. From 286 up to that they share a row under it, and below 286
    // they take a row each.
    const bool beside = title_w + updating_w + sixteen + back_w + sixteen + zooms_w <= room;
    const bool one_row = beside || back_w + sixteen + zooms_w <= room;

    ImGui::SetCursorScreenPos({origin.x + margin, top});
    work_order_words(styles, heading, palette.ink, title, ImGui::GetCursorPosX() + room);
    float title_bottom = ImGui::GetItemRectMax().y;
    if (updating) {
      const ImVec2 title_max = ImGui::GetItemRectMax();
      const ImVec2 title_min = ImGui::GetItemRectMin();
      ImGui::PushFont(styles.font(look.type_ramp.body));
      const float words_h = ImGui::GetTextLineHeight();
      ImGui::PopFont();
      // Uses the title's drawn box, not the width measured before, because a title that wrapped
      // ends elsewhere. Words that don't fit after it go under it and push the buttons down.
      if (title_max.x - origin.x - margin + updating_w <= room) {
        ImGui::SetCursorScreenPos(
            {title_max.x + sixteen, (title_min.y + title_max.y - words_h) / 2.0f});
      } else {
        ImGui::SetCursorScreenPos({origin.x + margin, title_bottom + four});
      }
      work_order_words(styles, look.type_ramp.body, palette.muted, preview_updating, 0.0f);
      title_bottom = std::max(title_bottom, ImGui::GetItemRectMax().y);
    }
    ImGui::PushFont(styles.font(look.type_ramp.body));
    const float back_y = beside ? top : title_bottom + four;
    const auto back = [&] {
      ImGui::SetCursorScreenPos({right - back_w, back_y});
      ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.accent));
      if (ui::button("Back to the plan")) asked.back = true;
      ImGui::PopStyleColor();
      hover::tip_key("Go back to the plan", ui::shown(ui::key(ui::Key::Escape)));
    };
    // Drawn as they read, left to right and the row above first, which is the order Tab takes:
    // the way back before the zoom buttons when it stands over them, else after them.
    if (!one_row) back();
    const struct {
      const char* label;
      float w;
      bool on;
      int to;
      const char* tip;
      ui::Shortcut key;
      const char* off;
    } zooms[] = {
        {"\u2212", minus_w, state.page_zoom > views::least_zoom, state.page_zoom - 1, "Zoom out",
         ui::typed('-', ui::ctrl), "The pages are as small as they go."},
        {"Fit width", fit_w, state.page_zoom != 0, 0, "Make each page as wide as the view",
         ui::key(ui::Key::D0, ui::ctrl), "Each page is as wide as the view already."},
        {"+", plus_w, state.page_zoom < views::most_zoom, state.page_zoom + 1, "Zoom in",
         ui::typed('=', ui::ctrl), "The pages are as big as they go."},
    };
    // Starts far enough left that the last button ends at the right margin, or 16 points before
    // the way back when both share a row. With the right margin at 700 and the widths above, the
    // buttons run from 414 to 564.
    float x = (one_row ? right - back_w - sixteen : right) - zooms_w;
    const float y = one_row ? back_y : back_y + std::max(square, ImGui::GetFrameHeight()) + four;
    for (const auto& z : zooms) {
      ImGui::SetCursorScreenPos({x, y});
      ImGui::BeginDisabled(!z.on);
      const bool pressed = ImGui::Button(z.label, {z.w, std::max(square, 0.0f)});
      ui::note(ui::Role::Button, z.label);
      ImGui::EndDisabled();
      ui::last_item().tip_or(fmt::format("{} ({})", z.tip, ui::shown(z.key)), z.off);
      // The step is handed to the caller instead of being set here, so the buttons after this one
      // are still judged by the zoom the frame began with.
      if (pressed && z.on) asked.zoom_to = z.to;
      x += z.w + four;
    }
    if (one_row) back();
    ImGui::PopFont();
    const float row_bottom = std::max(title_bottom, y + square);
    ImGui::SetCursorScreenPos({origin.x + margin, row_bottom + zoom.px(4.0f)});
    const float wrap = ImGui::GetCursorPosX() + std::max(inner_w - 2 * margin, 1.0f);
    work_order_words(styles, look.type_ramp.body, palette.muted,
                     "Look it over before it goes to the installer: each page as it prints.", wrap);
    ImGui::Dummy({0.0f, columns.gap});

    // The words and pages of the last set stay on show, faded, while the next is being made.
    std::optional<ui::Faded> faded;
    if (updating) faded.emplace(*ImGui::GetWindowDrawList(), 0.4f);
    if (sentence) {
      ImGui::Dummy({0.0f, zoom.px(look.space_2)});
      ImGui::SetCursorPosX(ImGui::GetCursorPosX() + margin);
      work_order_words(styles, look.type_ramp.body, palette.warn_ink,
                       fmt::format("Nothing to print yet: {}.", *sentence), wrap);
    } else if (pages) {
      if (cache.note) {
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + margin);
        work_order_words(styles, look.type_ramp.body, palette.warn_ink, *cache.note, wrap);
        ImGui::Dummy({0.0f, zoom.px(look.space_2)});
      }
      // 9-10. The pages, one under another, scrolled to a page asked for.
      ImGui::SetCursorScreenPos({origin.x, ImGui::GetCursorScreenPos().y});
      // No spacing between items, so the distance from one page to the next is just what is drawn
      // plus the Dummy after each page.
      ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0.0f, 0.0f});
      // The pages scroll in a child of their own, both ways, while the header above them stays in
      // place.
      ImGui::BeginChild("work-order-pages", ImGui::GetContentRegionAvail(), false,
                        ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_HorizontalScrollbar);
      std::optional<ui::Faded> pages_faded;
      // A child window draws into a list of its own, which the fade on the outer one doesn't
      // reach.
      if (updating) pages_faded.emplace(*ImGui::GetWindowDrawList(), 0.4f);
      // Taken out of the state, so the view is scrolled to the page once and the user can scroll
      // on from there.
      std::optional<std::size_t> wanted = std::exchange(state.scroll_to_page, std::nullopt);
      // The tops come from the last frame, so a page already laid out is scrolled to before
      // anything is drawn. A page without a known top is left in `wanted` and scrolled to when the
      // loop below reaches it.
      if (wanted && *wanted < state.page_tops.size()) {
        ImGui::SetScrollY(state.page_tops[*wanted]);
        wanted.reset();
      }
      const views::PageRun run = views::page_run(zoom.pt(ImGui::GetContentRegionAvail().x),
                                                 views::zoom_scale(state.page_zoom));
      const views::PageHooks hooks =
          installed != nullptr ? views::screen_hooks(installed->fonts, ui::gl_linear_texture,
                                                     ui::gl_largest_side(), &sheet)
                               : views::PageHooks{};
      const ImU32 border = ui::colour_u32(palette.border);
      const float rule = zoom.px(palette.stroke_rule);
      std::vector<float> tops;
      tops.reserve(pages->size());
      // One drawing cache for each page; when the counts differ they all start empty, since each
      // page is handed its own by index.
      if (cache.drawn.size() != pages->size()) cache.drawn.assign(pages->size(), {});
      for (std::size_t i = 0; i < pages->size(); ++i) {
        const report::Page& page = (*pages)[i];
        // The cursor's position in the window counts from the top of the content, whatever the
        // scroll, so it can be given to SetScrollY as it is.
        tops.push_back(ImGui::GetCursorPosY());
        if (wanted == i) ImGui::SetScrollY(tops.back());
        const std::string caption = fmt::format("Page {}: {}", i + 1, page.title);
        if (installed != nullptr) {
          views::painted_line(installed->fonts, zoom, zoom.px(run.content), zoom.px(run.inset),
                              caption, look.type_ramp.small, palette.muted);
        } else {
          ImGui::SetCursorPosX(ImGui::GetCursorPosX() + zoom.px(run.inset));
          ui::text(caption, false);
        }
        views::page_sheet(page, i, zoom.px(run.content), zoom.px(run.inset), zoom.px(run.width),
                          border, rule, hooks, &cache.drawn[i]);
        ImGui::Dummy({zoom.px(run.content), zoom.px(look.space_4)});
      }
      state.page_tops = std::move(tops);
      // The fade is ended while the child whose list it works on is still open.
      pages_faded.reset();
      ImGui::EndChild();
      ImGui::PopStyleVar();
    }
  }
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ui::stroke_inside(outer, p_min, p_max, ui::colour_u32(palette.border), radius,
                    zoom.px(palette.stroke_rule));

  // 11. The side column.
  quoting::OrderCards given;
  given.opened = editor != nullptr;
  given.pages = seen.print_pages;
  given.sheet_last = seen.sheet_last;
  given.sheet_off = seen.sheet_off;
  // The titles stay unset when there are no pages, which the cards can tell from a set whose list
  // of titles is empty.
  if (pages) {
    given.titles.emplace();
    for (const report::Page& page : *pages) given.titles->push_back(page.title);
  }
  if (editor && editor->job.handed_off)
    given.handed_off = plan::date::date_text(*editor->job.handed_off);
  ImGui::SetCursorScreenPos(columns.side_min());
  ImGui::BeginChild("work-order-side", columns.side_size(), false, ImGuiWindowFlags_NoBackground);
  asked.cards = quoting::order_cards(kit, given);
  ImGui::EndChild();

  return asked;
}

}  // namespace views

}  // namespace grimsell
