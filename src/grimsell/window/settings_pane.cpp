// The settings pane: its title row, the switch between this job's settings and the shop's
// defaults, the find row and the scrolling groups of setting rows. The rows only answer; what
// they ask is carried out after the body, so a frame never changes what it is still drawing.
#include "grimsell/window/settings_pane.hpp"
#include "app/look.hpp"
#include "app/shop.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/field.hpp"
#include "grimsell/ui/kept_text.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/setting_parsers.hpp"
#include "grimsell/window/settings_rows.hpp"
#include "grimsell/window/viewer.hpp"
#include "units/text.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace {

using job::settings::Key;
using job::settings::Value;

// Draws the settings pane from top to bottom and then carries out what was asked of it.
// settings_panel lays out the title and the Close button and passes the click on to settings_body,
// which draws the switch, the find row and the groups. The rows for setting keys leave their
// answers in local variables, applied after the body in a fixed order; the quoting program, hard
// waste and updates rows are applied where they are drawn. What has to last between frames is in
// the viewer's `settings` and, for folded groups, in the interface's memory.
constexpr std::string_view settings_pane_product = "Vandrel Pro";
constexpr std::string_view settings_pane_program = "Quoting program";

// Pushes the style's font for the life of the scope.
class SettingsPaneFont {
public:
  SettingsPaneFont(const controls::Kit& kit, const app::theme::Font& style)
      : font_(controls::font_of(kit, style).font) {
    // The same test here and in the destructor keeps pushes and pops in step: with no font the
    // toolkit's current one stays in use and nothing is popped.
    if (font_ != nullptr) ImGui::PushFont(font_);
  }
  ~SettingsPaneFont() {
    if (font_ != nullptr) ImGui::PopFont();
  }
  SettingsPaneFont(const SettingsPaneFont&) = delete;
  SettingsPaneFont& operator=(const SettingsPaneFont&) = delete;

private:
  ImFont* font_ = nullptr;
};

// A vertical gap of `points`, rounded to a 32nd of a point.
void settings_pane_gap(const controls::Kit& kit, float points) {
  // 2.3 points become 74/32, or 2.3125; 0.01 becomes 0 and draws nothing, as even an empty item
  // would add the toolkit's spacing between items.
  const float rounded = std::round(points * 32.0f) / 32.0f;
  if (rounded > 0.0f) ImGui::Dummy({0.0f, kit.zoom.px(rounded)});
}

// The pane's note line: wrapping words in the small style and `muted`.
void settings_pane_note(const controls::Kit& kit, std::string_view words) {
  const SettingsPaneFont font(kit, kit.look.type_ramp.small);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.muted));
  ui::text(words, true);
  ImGui::PopStyleColor();
  ui::note(ui::Role::Text, words);
}

std::string settings_pane_fold_key(std::string_view title) {
  return ui::Memory::key("settings-fold", title);
}

// A group's heading after its gap: whether its rows show. A click on its chevron is the frame's
// fold toggle, except while filtering, when every group shows unfolded.
bool settings_pane_group(const controls::Kit& kit, std::string_view title, bool filtering,
                         std::optional<std::string>& fold_toggle) {
  const bool open = filtering || !ui::memory().get_or(settings_pane_fold_key(title), false);
  settings_pane_gap(kit, 24.0f);
  const std::string name(title);
  // The heading is drawn first and `filtering` tested after it: with the two swapped, a filter
  // would hide the headings. The click is only noted, and settings_body changes the memory after
  // the body.
  if (controls::fold_heading_tail(kit, title, {}, name.c_str(), open, "Show this group's settings",
                                  "Hide this group's settings") &&
      !filtering)
    fold_toggle = name;
  if (open) settings_pane_gap(kit, 8.0f);
  return open;
}

// The row's field: the same for its row in every frame, its side's byte first.
field::FieldId settings_pane_field(bool shop, Key key) {
  const std::string_view label = settings::label(key);
  // The one byte in front is 0 on the job's side and 1 on the shop's, so the same setting has two
  // fields and neither is taken for the other.
  return field::FieldId::of("setting", std::string(1, char(shop)) + std::string(label), label);
}

// A move of the keyboard along the Tab order: the next row's field, none at either end.
std::optional<field::FieldId> settings_pane_tab_to(const std::vector<field::FieldId>& order,
                                                   const field::FieldId& from, bool forward) {
  // In the order A, B, C, forward from B gives C and back from B gives A; forward from C and back
  // from A give none. Without the checks for either end, the step would leave the list.
  const auto at = std::ranges::find(order, from);
  if (at == order.end()) return std::nullopt;
  if (forward) {
    if (std::next(at) == order.end()) return std::nullopt;
    return *std::next(at);
  }
  if (at == order.begin()) return std::nullopt;
  return *std::prev(at);
}

}  // namespace

namespace settings {

ShopFacts shop_facts(const Viewer& viewer) {
  ShopFacts facts;
  const app::shop::Details& d = viewer.shop;
  facts.details_or_logo = !d.is_empty() || viewer.logo != nullptr;
  facts.program = viewer.quoting_program.has_value();
  facts.hard_waste = viewer.shop_settings.hard_waste_tenths.has_value();
  facts.updates = viewer.updates_allowed;
  facts.text_size_normal = viewer.text_size == app::shop::TextSize::Normal;
  return facts;
}

// Trims the typed name and keeps it, with blank text meaning no program. The same name again does
// nothing: no saving and no message. With a shared store, the store saves first and a failure
// leaves the old name in place. Without one, the name is set first and then written to this
// computer's settings file, so a failed save still leaves it in use until the program closes. With
// neither folder it is held in memory only.
void set_program(Viewer& viewer, std::string_view text) {
  const std::string_view trimmed = units::text::trim(text);
  std::optional<std::string> program;
  if (!trimmed.empty()) program = std::string(trimmed);
  if (program == viewer.quoting_program) return;
  if (viewer.store) {
    if (auto saved = viewer.store->set_program(program); !saved) {
      viewer.fail(std::move(saved.error()));
      return;
    }
    viewer.quoting_program = viewer.store->quoting_program;
  } else {
    viewer.quoting_program = program;
    if (viewer.own_folder)
      if (!app::shop::save_program(*viewer.own_folder / "settings.json", program)) {
        viewer.fail(
            fmt::format("The quoting program wasn't saved: it holds until {} closes. Check "
                        "the disk has room, then type it again.",
                        settings_pane_product));
        return;
      }
  }
  viewer.message = viewer.quoting_program
                       ? fmt::format("Quoting program: {}.", *viewer.quoting_program)
                       : std::string(
                             "Quoting program taken off: the Quote step says \"your "
                             "quote\".");
}

}  // namespace settings

void Viewer::program_row(const controls::Kit& kit) {
  {
    const SettingsPaneFont font(kit, kit.look.type_ramp.body);
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.ink));
    ImGui::TextUnformatted(settings_pane_program.data(),
                           settings_pane_program.data() + settings_pane_program.size());
    ImGui::PopStyleColor();
    ui::note(ui::Role::Text, settings_pane_program);
    ui::last_item().tip(settings::quoting_program_help);
  }
  settings_pane_gap(kit, 2.0f);
  settings_pane_note(kit, "Named on the Quote step: \"Type these into Quotewright\".");
  settings_pane_gap(kit, kit.look.space_2);
  const field::FieldId id = field::FieldId::of("quoting-program", {}, settings_pane_program);
  const field::FieldOut<std::string> out = field::value_field(
      kit, id, quoting_program.value_or(std::string()),
      field::Size{kit.zoom.pt(ImGui::GetContentRegionAvail().x), kit.look.control_h, false},
      field::plain_words);
  out.widget.tip(settings::quoting_program_help);
  if (out.value) settings::set_program(*this, *out.value);
}

void Viewer::settings_panel(const controls::Kit& kit) {
  const ui::Zoom z = kit.zoom;
  bool close = false;
  {
    const float top = ImGui::GetCursorPosY();
    const float high = z.px(kit.look.row_h);
    {
      const SettingsPaneFont font(kit, kit.look.type_ramp.title);
      const float words_h = ImGui::GetTextLineHeight();
      ImGui::SetCursorPosY(top + std::max(0.0f, (high - words_h) / 2.0f));
      ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.ink));
      ImGui::TextUnformatted("Settings");
      ImGui::PopStyleColor();
      ui::note(ui::Role::Text, "Settings");
    }
    const float close_w =
        controls::text_w(controls::font_of(kit, kit.look.type_ramp.body), "Close") +
        2.0f * ImGui::GetStyle().FramePadding.x;
    const float right = ImGui::GetWindowContentRegionMax().x;
    ImGui::SameLine(std::max(0.0f, right - close_w));
    ImGui::SetCursorPosY(top + std::max(0.0f, (high - z.px(kit.look.control_h_sm)) / 2.0f));
    close = settings::close_button(kit);
    ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY(), top + high));
  }
  // The click is passed on, not acted on here, because the pane must first draw its rows to learn
  // of text still being typed.
  settings_body(kit, close);
}

void Viewer::settings_body(const controls::Kit& kit, bool close) {
  const app::theme::Look& lk = kit.look;
  // With no vertical spacing from the toolkit, the distance between rows is set by the gaps drawn
  // explicitly.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0.0f});
  struct PopSpacing {
    ~PopSpacing() { ImGui::PopStyleVar(); }
  } pop_spacing;

  // The mode switch: a text still being typed belongs to the side it was typed on.
  settings_pane_gap(kit, lk.space_4);
  {
    const std::array segs{controls::Seg{.label = "This job",
                                        .name = "This job",
                                        .tip = "Change the settings for this job only",
                                        .off_reason = {},
                                        .enabled = true},
                          controls::Seg{.label = "Shop defaults",
                                        .name = "Shop defaults",
                                        .tip = "Change the settings every new job starts with",
                                        .off_reason = {},
                                        .enabled = true}};
    const controls::SegStyle style{&lk.type_ramp.body, lk.stroke_control, kit.palette.field_border};
    const std::size_t current = settings.shop ? 1 : 0;
    const std::optional<std::size_t> picked = controls::segmented_in(
        kit, segs, current, kit.zoom.pt(ImGui::GetContentRegionAvail().x), lk.control_h, style);
    if (picked && *picked != current) {
      // Taken out and applied with its own side and key before the side changes. After the switch
      // the old rows are no longer drawn, so the text would be lost. A refusal belongs to a row of
      // the old side and goes too.
      if (std::optional<settings::Held> held = std::exchange(settings.typed, std::nullopt))
        apply_typed(held->shop, held->key, held->text);
      settings.shop = *picked == 1;
      settings.refusal.reset();
    }
  }
  // Read after the switch, so the rest of the frame, and the values applied at its end, use the
  // side just picked.
  const bool shop = settings.shop;

  settings_pane_gap(kit, lk.space_3);
  if (shop) {
    settings_pane_note(
        kit, fmt::format("Every job uses these unless it has its own. Kept with {}, not in a job, "
                         "so {} can't undo them.",
                         settings_pane_product, ui::shown(ui::typed('z', ui::ctrl))));
  } else {
    settings_pane_note(kit, "Saved with this job. Anything not set here uses the shop default.");
  }

  // Filled by the rows and used after the body: at most one fold, one held text and one move of
  // the keyboard, but as many values as the rows give.
  std::optional<std::string> fold_toggle;
  std::optional<settings::Held> held;
  std::optional<std::pair<field::FieldId, bool>> focus_move;
  std::vector<std::pair<Key, settings::Ask>> asks;
  std::vector<field::FieldId> tab_order;
  // Whether "Your shop" is shown unfolded: a picture dropped on the window is then the logo.
  bool your_shop_showing = false;

  if (!shop && !editor) {
    settings_pane_gap(kit, lk.space_3);
    settings_pane_note(kit, "This job didn't open, so it has no settings to change.");
  } else {
    // The find row: the box takes what the "Changed" button leaves.
    settings_pane_gap(kit, lk.space_4);
    {
      const SettingsPaneFont font(kit, lk.type_ramp.body);
      const ImGuiStyle& style = ImGui::GetStyle();
      const float spacing = kit.zoom.px(lk.space_2);
      const float changed_w =
          controls::text_w(controls::font_of(kit, lk.type_ramp.body), "Changed") +
          2.0f * style.FramePadding.x;
      // With 300 px to share, a 70 px button and an 8 px gap, the box gets 222. In a narrow pane
      // it never goes below 80 points, scaled by the zoom.
      const float box_w =
          std::max(kit.zoom.px(80.0f), ImGui::GetContentRegionAvail().x - changed_w - spacing);
      ImGui::SetNextItemWidth(box_w);
      // Tab belongs to the rows' own order: the find box is no stop of the toolkit's.
      ImGui::PushAllowKeyboardFocus(false);
      ui::input_text_with_hint("##settings-find", "Search settings", settings.find);
      ImGui::PopAllowKeyboardFocus();
      ui::note(ui::Role::Field, "Search settings");
      ui::last_item().tip("Find a setting: type a word from its name");
      if (ImGui::IsItemActive()) {
        const float gap = kit.zoom.px(lk.focus_gap);
        const ImVec2 a = ImGui::GetItemRectMin();
        const ImVec2 b = ImGui::GetItemRectMax();
        ImGui::GetWindowDrawList()->AddRect({a.x - gap, a.y - gap}, {b.x + gap, b.y + gap},
                                            ui::colour_u32(kit.palette.accent), style.FrameRounding,
                                            0, kit.zoom.px(lk.focus_ring));
      }
      const float box_h = ImGui::GetItemRectSize().y;
      ImGui::SameLine(0.0f, spacing);
      // A copy from before the click: the pops below must match the pushes, two or four, even when
      // this click changes the setting.
      const bool on = settings.changed_only;
      const app::theme::Palette& p = kit.palette;
      ImGui::PushStyleColor(ImGuiCol_Button, ui::colour(on ? p.accent : p.panel));
      ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(on ? p.on_accent : p.ink));
      // Its words are on the accent while it is on: so are its fills under the pointer and
      // pressed, or the toolkit's pale ones would leave the words unreadable.
      if (on) {
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ui::colour(p.accent_hover));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, ui::colour(p.accent_pressed));
      }
      const bool flipped = ImGui::Button("Changed##settings-changed", {changed_w, box_h});
      ImGui::PopStyleColor(on ? 4 : 2);
      ui::note(ui::Role::Button, "Changed", on);
      ui::last_item().tip(shop ? "Show only the shop settings you changed"
                               : "Show only the settings this job changed");
      if (flipped) settings.changed_only = !settings.changed_only;
    }

    refresh_layout();
    const bool blank_find = units::text::trim(settings.find).empty();
    const bool filtering = !blank_find || settings.changed_only;
    std::vector<std::pair<Key, settings::Row>> rows;
    // Only rows that pass both filters are kept, in the order of Key::all(), which the rows inside
    // each group then follow. A key with no row on this side is passed over.
    for (const Key key : Key::all()) {
      std::optional<settings::Row> r = row(shop, key);
      if (!r || !settings::key_listed(key, r->own, settings.find, settings.changed_only)) continue;
      rows.emplace_back(key, std::move(*r));
    }
    settings::ShopFacts facts = settings::shop_facts(*this);
    const std::string graphics_line = in_use && in_use->shown() ? in_use->line() : std::string();
    if (in_use && in_use->shown()) facts.graphics_line = graphics_line;
    const auto listed = [&](settings::ShopRow r) {
      return shop && settings::shop_row_listed(r, facts, settings.find, settings.changed_only);
    };
    using settings::ShopRow;
    const bool program = listed(ShopRow::quoting_program);
    const bool hard_waste = listed(ShopRow::hard_waste);
    const bool updates = listed(ShopRow::updates);
    const bool text_size = listed(ShopRow::text_size);
    const bool dark = listed(ShopRow::dark_mode);
    const bool folders = listed(ShopRow::folders);
    const bool graphics = listed(ShopRow::graphics);
    const bool your_shop = listed(ShopRow::your_shop);

    // A control holding the keyboard is ringed outside its edge: the body reaches that far past
    // the rows on each side and keeps it as its margin, so that neither its edge nor its scroll
    // bar cuts the ring of a control at the side. The rows are the pane's own to the keyboard:
    // the arrows cross into them from the find row.
    const float reach =
        kit.zoom.px(static_cast<float>(kit.palette.focus_gap + kit.palette.focus_ring) + 2.0f);
    // With 300 px free and a reach of 6, the body starts 6 to the left and is 312 wide; its
    // padding of 6 on each side puts the rows back on the same 300.
    const float body_w = ImGui::GetContentRegionAvail().x + 2.0f * reach;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() - reach);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {reach, 0.0f});
    // A child without a border ignores the window padding unless AlwaysUseWindowPadding is set.
    // The padding is read when the child begins, so it can be popped straight after.
    ImGui::BeginChild("settings body", {body_w, 0.0f}, false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NavFlattened);
    ImGui::PopStyleVar();
    // The group's heading is drawn only if one of its rows is listed: && stops before the call
    // otherwise. The groups below work the same way.
    if ((program || hard_waste) &&
        settings_pane_group(kit, "Quotes & hard surface", filtering, fold_toggle)) {
      if (program) program_row(kit);
      if (hard_waste) {
        if (program) settings_pane_gap(kit, 8.0f);
        const field::FieldOut<std::optional<std::uint16_t>> waste =
            hard_waste_row(kit, shop_settings.hard_waste_tenths);
        if (waste.why) {
          settings_pane_gap(kit, lk.space_2);
          field::why_line(kit, lk.type_ramp.small, *waste.why);
          ui::note(ui::Role::Text, *waste.why);
        }
        if (waste.value) apply_hard_waste(*waste.value);
      }
    }
    if (updates && settings_pane_group(kit, "Updates", filtering, fold_toggle)) {
      if (updates_row(kit, updates_allowed)) apply_updates(!updates_allowed);
    }
    if ((text_size || dark) && settings_pane_group(kit, "Look", filtering, fold_toggle))
      settings::look_group(*this, kit, text_size, dark);
    if (folders && settings_pane_group(kit, "Folders", filtering, fold_toggle))
      settings::folders_group(*this, kit);
    // `graphics` is left out: when the find text matches only the graphics line, the pane still
    // says that no setting matches.
    const bool shop_rows_shown =
        program || hard_waste || updates || text_size || dark || folders || your_shop;
    if (rows.empty() && !shop_rows_shown) {
      settings_pane_gap(kit, lk.space_3);
      // An empty list with "Changed" on and no find text means that nothing was changed. With find
      // text as well, it can't be told which filter emptied the list, so the general words are
      // used.
      if (settings.changed_only && blank_find) {
        settings_pane_note(kit, shop ? "Every shop default is the built-in value."
                                     : "This job has no settings of its own: it follows the "
                                       "shop's.");
      } else {
        settings_pane_note(kit, "No setting matches.");
      }
    }

    for (const settings::Group group :
         {settings::Group::Walls, settings::Group::Layout, settings::Group::Stairs}) {
      const auto first = std::ranges::find_if(
          rows, [group](const auto& r) { return settings::group(r.first) == group; });
      // A group with no listed row gets no heading. A folded one keeps its heading but draws no
      // rows, so it adds nothing to the Tab order and holds no typed text.
      if (first == rows.end()) continue;
      if (!settings_pane_group(kit, settings::group_title(group), filtering, fold_toggle)) continue;
      bool first_row = true;
      for (const auto& [key, r] : rows) {
        if (settings::group(key) != group) continue;
        if (!first_row) settings_pane_gap(kit, 8.0f);
        first_row = false;
        const field::FieldId id = settings_pane_field(shop, key);
        const auto [got, reset] = settings_row(kit, shop, key, r, id, field::has_keyboard(id));
        if (got.value) asks.emplace_back(key, settings::Ask{got.value});
        if (reset) asks.emplace_back(key, settings::Ask{std::nullopt});
        // The text of a row that is still being typed, kept with its side and key so that
        // switching sides or closing can apply it later.
        if (got.typed) held = settings::Held{shop, key, *got.typed};
        // The row's own refusal from this frame comes first; the one kept in `settings` shows only
        // under the same key on the same side.
        std::optional<std::string_view> why = got.refusal;
        if (!why && settings.refusal && settings.refusal->shop == shop &&
            settings.refusal->key == key)
          why = settings.refusal->text;
        if (why) {
          settings_pane_gap(kit, lk.space_2);
          field::why_line(kit, lk.type_ramp.small, *why);
          ui::note(ui::Role::Text, *why);
        }
        // Tab passes over Flag and Unit rows; the others are stops in the order drawn. The order
        // is complete only after the last group, so a move is noted now and looked up after the
        // body.
        const Value::Kind kind = r.value.kind();
        if (kind != Value::Kind::Flag && kind != Value::Kind::Unit) tab_order.push_back(id);
        if (got.tab != settings::TabWay::None)
          focus_move = std::pair{id, got.tab == settings::TabWay::Forward};
      }
    }

    settings_pane_gap(kit, 24.0f);
    settings_pane_note(kit,
                       "Lengths in feet and inches: 12'6, 12-6, 12 6, 12.5' or 150. A bare "
                       "number is inches for the small ones (4 is 0'4) and feet for doors, "
                       "the roll and a stair's width. Enter or Tab puts a value in; Esc puts "
                       "the old one back.");
    if (graphics) {
      settings_pane_gap(kit, 24.0f);
      settings::graphics_group(*this, kit);
    }
    if (your_shop && settings_pane_group(kit, "Your shop", filtering, fold_toggle)) {
      your_shop_showing = true;
      settings::your_shop_group(*this, kit);
    }
    settings_pane_gap(kit, lk.space_3);
    ImGui::EndChild();
  }

  // Set in each frame, also when the rows were not drawn, so it goes back to false once the group
  // is folded or filtered out.
  settings.your_shop_open = your_shop_showing;
  // After the body, in this order: the fold, the held text, the Tab move, the values, closing.
  if (fold_toggle) {
    // Nothing stored counts as not folded, so the first click stores true and the group closes in
    // the next frame.
    const std::string fold_key = settings_pane_fold_key(*fold_toggle);
    ui::memory().set(fold_key, !ui::memory().get_or(fold_key, false));
  }
  // Replaces the text of the frame before, with none if no row is being typed in. It comes before
  // the values, which clear it, and before closing, which applies it.
  settings.typed = std::move(held);
  // The rows' Tab is the pane's own: at either end of its order the keyboard stays in the pane.
  if (focus_move) {
    if (std::optional<field::FieldId> to =
            settings_pane_tab_to(tab_order, focus_move->first, focus_move->second))
      field::focus(*to);
    else
      ui::tab_taken();
  }
  for (const auto& [key, ask] : asks) {
    // A value that was put in replaces the text still held, so closing in the same frame doesn't
    // apply that text over it. The old refusal goes first, so it can't outlast the new value.
    settings.typed.reset();
    settings.refusal.reset();
    apply_setting(shop, key, ask.value);
  }
  if (close) {
    // The pane is about to stop drawing its rows, so a text not yet put in is applied now or it
    // would be lost. The exchange empties the holder first, so it is applied once.
    if (std::optional<settings::Held> h = std::exchange(settings.typed, std::nullopt))
      apply_typed(h->shop, h->key, h->text);
    settings.open = false;
  }
}

}  // namespace grimsell
