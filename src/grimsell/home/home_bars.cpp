// The home screen's top bar (New job, Open..., the search with its count, Product library), its
// grouped list and its status line, each drawn into the panel the home frame laid out. They read
// the shell's home fields lent to `HomeScreen` and hand their presses back; the list also keeps
// a clicked job picked.
#include "app/update.hpp"
#include "grimsell/home/home_screen.hpp"
#include "grimsell/home/jobs_list.hpp"
#include "grimsell/home/jobs_list_words.hpp"
#include "grimsell/services/fetch.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/inset.hpp"
#include "grimsell/ui/kept_text.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <utility>

namespace grimsell::home {

namespace {

// A vertical gap of `points`, rounded to 1/32 of a point, from the cursor down.
void home_bars_gap(const controls::Kit& kit, float points) {
  // Only the cursor moves and no item is added, so the style's item spacing isn't put on top of
  // the gap.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({at.x, at.y + kit.zoom.px(controls::to_32nds(points))});
}

// A button in the text style with the words in `colour`, at least `high` pixels high; whether it
// was clicked. The label is one of ours.
bool home_bars_button(const controls::Kit& kit, const app::theme::Font& style,
                      app::theme::Rgba colour, const char* label, float high = 0.0f) {
  const controls::KitFont f = controls::font_of(kit, style);
  // A null font leaves the current one in place. The pop below has to follow the same condition,
  // or the font stack would go out of balance.
  if (f.font != nullptr) ImGui::PushFont(f.font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(colour));
  const bool clicked = ImGui::Button(label, {0.0f, high});
  ImGui::PopStyleColor();
  if (f.font != nullptr) ImGui::PopFont();
  // Nothing since the button has added an item, so callers can ask `ui::last_item()` for it right
  // after this returns and hang a tip on it.
  ui::note(ui::Role::Button, label);
  return clicked;
}

// A frameless button in `small` and `accent` that shows the pointing hand; whether it was clicked.
bool home_bars_link(const controls::Kit& kit, const char* label, std::string_view tip) {
  // All three states are made clear, as otherwise the button's fill would come back on hover or
  // while pressed.
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
  // With no padding at the sides, the link is exactly as wide as its words. `home_status` counts
  // on that when it measures "Download" by its text alone.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0.0f, ImGui::GetStyle().FramePadding.y});
  const bool clicked = home_bars_button(kit, kit.look.type_ramp.small, kit.palette.accent, label);
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(3);
  const ui::Response r = ui::last_item();
  if (r.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  r.tip(tip);
  return clicked;
}

// A button's width in the text style (pixels), with the toolkit's padding.
float home_bars_button_w(const controls::Kit& kit, const app::theme::Font& style,
                         std::string_view label) {
  // The width `ImGui::Button` gives itself. It holds only if the same font and side padding are in
  // force when the button is drawn.
  return controls::text_w(controls::font_of(kit, style), label) +
         2.0f * ImGui::GetStyle().FramePadding.x;
}

}  // namespace

std::vector<const app::jobs::JobRow*> HomeScreen::shown() const {
  // Worked out anew at each call from the rows and the search as they stand: `home_top` needs only
  // the count, `home_body` the rows themselves.
  return display_order(rows, search);
}

HomeTopPresses HomeScreen::home_top() {
  const app::theme::Palette& palette = ui::shown_palette(look, installed);
  const controls::Kit kit{look, palette, installed.zoom, &installed};
  const ui::Zoom z = kit.zoom;
  const app::theme::Type& type = look.type_ramp;
  HomeTopPresses out;
  // The request is taken and cleared at once, so it gives the field the keyboard in one frame.
  // Left set, it would pull the keyboard back every frame.
  const bool focus = focus_search;
  focus_search = false;
  // Counted before the field can change the search, so the words beside it are for the search the
  // frame began with.
  const std::size_t count = shown().size();
  const float high = z.px(look.control_h);
  const float spacing = z.px(look.space_2);

  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {spacing, ImGui::GetStyle().ItemSpacing.y});
  // Read before anything is drawn: the line under the bar starts from here at the end.
  const float row_left = ImGui::GetCursorScreenPos().x;
  bool first = true;
  // Every item but the first is put on the row of the one before. Which one is first varies:
  // without a jobs folder, New job is left out and Open... starts the row.
  const auto next = [&](float extra = 0.0f) {
    if (!first) ImGui::SameLine(0.0f, spacing + extra);
    first = false;
  };
  if (!folder_missing) {
    next();
    bool pressed = false;
    // With nothing to open, New job is the likely next step and gets the primary look; otherwise
    // it is an ordinary button in strong type.
    if (nothing_to_open(rows, selected)) {
      const controls::KitFont f = controls::font_of(kit, type.strong);
      if (f.font != nullptr) ImGui::PushFont(f.font);
      pressed = controls::primary("New job", true, palette, {0.0f, high});
      if (f.font != nullptr) ImGui::PopFont();
    } else {
      pressed = home_bars_button(kit, type.strong, palette.ink, "New job", high);
    }
    ui::last_item().tip_key("Start a new job: you draw its rooms",
                            ui::shown(ui::typed('n', ui::ctrl)));
    out.new_job = pressed;
  }
  next();
  out.open = home_bars_button(kit, type.body, palette.ink, "Open...", high);
  ui::last_item().tip("Open a job file from anywhere on this computer");

  next(z.px(controls::to_32nds(look.space_2)));
  // The room left is read after `next` has moved to the row, so the buttons already drawn are
  // taken off. `search_width` works in points, hence the change from pixels and back.
  const float width = z.px(search_width(z.pt(ImGui::GetContentRegionAvail().x)));
  const controls::KitFont body = controls::font_of(kit, type.body);
  // ImGui makes a field as high as its font plus twice this padding. For a bar of 36 pixels and a
  // font of 16 it is 10, and 16 + 20 = 36, level with the buttons. The style's own padding is the
  // least it gets.
  ImGui::PushStyleVar(
      ImGuiStyleVar_FramePadding,
      {z.px(12.0f), std::max(ImGui::GetStyle().FramePadding.y, (high - body.size) / 2.0f)});
  if (body.font != nullptr) ImGui::PushFont(body.font);
  // ImGui gives the keyboard to the next item added, so this has to stay ahead of the field with
  // no other item between.
  if (focus) ImGui::SetKeyboardFocusHere();
  ImGui::SetNextItemWidth(width);
  ui::input_text_with_hint("##home-search", "Find a job: last name, area or date", search);
  if (body.font != nullptr) ImGui::PopFont();
  ImGui::PopStyleVar();
  ui::note(ui::Role::Field, "home-search");
  ui::last_item().tip_key("Find a job: type a last name, area or date",
                          ui::shown(ui::typed('f', ui::ctrl)));
  // Active and focused are both asked, so the ring also shows when the field has been reached by
  // keyboard but isn't being edited. The rect is the last item's, so the field must still be that
  // here.
  if (ImGui::IsItemActive() || ImGui::IsItemFocused()) {
    controls::ring(*ImGui::GetWindowDrawList(), ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                   z.px(palette.focus_gap), ImGui::GetStyle().FrameRounding,
                   z.px(palette.focus_ring), ui::colour_u32(palette.accent));
  }
  // Tested after the field, so Clear and the count come in with the first letter typed.
  if (!search.empty()) {
    next();
    if (home_bars_button(kit, type.body, palette.ink, "Clear")) search.clear();
    ui::last_item().tip("Empty the search and show every job");
    next();
    ImGui::AlignTextToFramePadding();
    controls::words(kit, type.small, palette.muted, shown_count(count, rows.size()), false);
  }

  // Measured once the field's own padding is popped, so it has the padding the button will be
  // drawn with. Taken from the content's right edge, it gives the button's left: 900 - 130 = 770.
  const float library_w = home_bars_button_w(kit, type.body, "Product library");
  ImGui::SameLine(
      std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - library_w));
  out.library = home_bars_button(kit, type.body, palette.ink, "Product library", high);
  ui::last_item().tip("See and change the carpets and floors you sell");
  ImGui::PopStyleVar();

  // The hairline under the bar, reaching 16 points past the row at both ends.
  const ImVec2 origin = ImGui::GetWindowPos();
  const float stroke = z.px(palette.stroke_rule);
  // A line is drawn centred on its path, so it is raised by half its width to keep all of it
  // inside the window: a stroke of 2 runs 1 pixel above the bottom edge.
  const float line_y = origin.y + ImGui::GetWindowHeight() - stroke / 2.0f;
  const float reach = z.px(16.0f);
  ImGui::GetWindowDrawList()->AddLine(
      {row_left - reach, line_y}, {origin.x + ImGui::GetWindowContentRegionMax().x + reach, line_y},
      ui::colour_u32(palette.border), stroke);
  return out;
}

// Draws from the top down: warnings and notes, then the grouped jobs, then the foot line. An empty
// list ends it early, with no foot line. Presses on the cards are left as flags in the fields,
// while picks and opens are returned.
HomeBodyAsks HomeScreen::home_body(std::int32_t step) {
  const app::theme::Palette& palette = ui::shown_palette(look, installed);
  const controls::Kit kit{look, palette, installed.zoom, &installed};
  const float margin = kit.zoom.px(24.0f);
  HomeBodyAsks out;

  std::optional<std::string> first = folder_missing ? folder_problem : std::nullopt;
  std::optional<std::string> second = message;
  // The same sentence in both places is shown once, as the folder's problem.
  if (first && second && *first == *second) second.reset();
  // Something done has a card of its own, after the folder's warning when there is one; a missing
  // folder with no sentence of its own keeps Change folder after the note in the warning.
  std::optional<std::string> done;
  if (second && message_done && (first || !folder_missing))
    done = std::exchange(second, std::nullopt);
  // A message moved to `done` has left `second` empty, so it can't appear in this card as well as
  // in its own.
  if (first || second) {
    home_bars_gap(kit, look.space_4);
    const ui::Inset inset(margin, margin);
    if (folder_card(kit, first, second, folder_missing)) pick_jobs_folder = true;
  }
  if (done) {
    home_bars_gap(kit, first ? look.space_2 : look.space_4);
    const ui::Inset inset(margin, margin);
    done_note(kit, *done);
  }
  if (rows.empty()) {
    home_bars_gap(kit, look.space_6);
    const ui::Inset inset(margin, margin);
    if (empty_list(kit, !folder_missing)) new_form_next = true;
    return out;
  }

  // There are jobs from here on, so an empty result means that the search matched none, and gets
  // other words than an empty list.
  const std::vector<const app::jobs::JobRow*> now = shown();
  if (now.empty()) {
    home_bars_gap(kit, look.space_6);
    const ui::Inset inset(margin, margin);
    no_match(kit, search);
  }
  // One set of asks is passed to every group's table, so a press in any of them ends up in the
  // same place. The legend goes to the first table alone.
  ListAsks asks;
  bool legend_due = true;
  for (const JobGroup& group : groups_of(now)) {
    home_bars_gap(kit, 24.0f);
    group_table(kit, {group.heading, group.rows, &selected, waiting, legend_due, step != 0}, asks);
    legend_due = false;
  }
  home_bars_gap(kit, look.space_4);
  {
    const ui::Inset inset(margin, margin);
    foot_line(kit);
  }
  // Copied into `selected` before it is moved out below; the other way round, `selected` would get
  // what the move left behind.
  if (asks.pick) selected = asks.pick;
  out.pick = std::move(asks.pick);
  out.open = std::move(asks.open);
  return out;
}

// Draws the counts from the left and the text size, with any update note, up against the right
// end. The folder link's press is returned for the caller to act on, but Download is carried out
// here.
bool HomeScreen::home_status() {
  const app::theme::Palette& palette = ui::shown_palette(look, installed);
  const controls::Kit kit{look, palette, installed.zoom, &installed};
  const ui::Zoom z = kit.zoom;
  const app::theme::Type& type = look.type_ramp;
  const float spacing = z.px(6.0f);
  // One line across the bar's height: every item's words centred in it.
  const float line = std::max(ImGui::GetContentRegionAvail().y, 0.0f);
  const float strong_size = controls::font_of(kit, type.strong).size;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {spacing, ImGui::GetStyle().ItemSpacing.y});
  // Half of what the strong type leaves of the line goes above the words: a line of 24 and a type
  // of 16 give 4. A bar lower than the type gets 0 instead of a negative padding.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {ImGui::GetStyle().FramePadding.x, std::max((line - strong_size) / 2, 0.0f)});
  ImGui::AlignTextToFramePadding();

  const std::size_t total = rows.size();
  const std::size_t look_at = to_look_at(rows);
  controls::words(kit, type.strong, palette.ink, std::to_string(total), false);
  ImGui::SameLine();
  controls::words(kit, type.small, palette.muted, jobs_word(total), false);
  if (look_at != 0) {
    ImGui::SameLine(0.0f, spacing + z.px(10.0f));
    controls::words(kit, type.strong, palette.warn_ink, std::to_string(look_at), false);
    ImGui::SameLine();
    controls::words(kit, type.small, palette.muted, "to look at", false);
  }
  ImGui::SameLine(0.0f, spacing + z.px(10.0f));
  const bool folder =
      home_bars_link(kit, "Show in file manager", "Open the folder your jobs are saved in");

  // From the right end leftwards: the text size, then the update note.
  const std::string_view size = size_name(text_size);
  const float size_w = controls::text_w(controls::font_of(kit, type.strong), size);
  const float label_w = controls::text_w(controls::font_of(kit, type.small), "Text size");
  // Widths are taken off the right edge first, then the words are drawn left to right from `x`.
  // With the edge at 1000, a size of 50, a spacing of 6 and a label of 60, `x` is 884. Each font
  // measured must be the one drawn with, or the end drifts off the edge.
  float x = ImGui::GetWindowContentRegionMax().x - size_w - spacing - label_w;
  const bool offer = update_offer.has_value() && updates_allowed;
  std::string offer_words;
  float offer_w = 0.0f;
  float download_w = 0.0f;
  if (offer) {
    offer_words = update_words(*update_offer);
    offer_w = controls::text_w(controls::font_of(kit, type.small), offer_words);
    download_w = controls::text_w(controls::font_of(kit, type.small), "Download");
    // Has to add up to the gaps used in drawing below. With 150 for the offer and 70 for Download,
    // 884 - 244 = 640; drawing from there comes back to 640 + 150 + 6 + 70 + 18 = 884.
    x -= z.px(12.0f) + download_w + spacing + offer_w + spacing;
  }
  ImGui::SameLine(std::max(ImGui::GetCursorPosX(), x));
  if (offer) {
    controls::words(kit, type.small, palette.ink, offer_words, false);
    ImGui::SameLine();
    if (home_bars_link(kit, "Download", "Open the download page in your web browser")) {
      // With no address the press does nothing. A browser that opened clears whatever message was
      // up; a failure puts its reason there, where `home_body` shows it.
      if (const std::optional<std::string> address = app::update::download_url()) {
        const auto opened = services::open_url(*address);
        if (opened) {
          message.reset();
        } else {
          message = opened.error();
        }
      }
    }
    ImGui::SameLine(0.0f, spacing + z.px(12.0f));
  }
  controls::words(kit, type.small, palette.muted, "Text size", false);
  ImGui::SameLine();
  controls::words(kit, type.strong, palette.ink, size, false);
  // Takes off both style changes made at the top. The link's press is held in `folder` until here
  // so that no return skips this.
  ImGui::PopStyleVar(2);
  return folder;
}

}  // namespace grimsell::home
