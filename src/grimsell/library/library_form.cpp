// The library page's form of one of the shop's own products, drawn into the page's side panel
// once a frame from the product as it stands in the list. It saves as the user goes: a typed
// field is committed when it lets go of the keyboard, a picked colour when the picker is let go,
// a match or thickness choice at once. The typing lives in the page's `texts`, never in the
// product, until its commit.
#include "grimsell/library/library_form.hpp"

#include "app/library.hpp"
#include "app/shop.hpp"
#include "grimsell/library/library_fields.hpp"
#include "grimsell/library/library_screen.hpp"
#include "grimsell/panels/floor_choices.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/scroll.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"
#include "plan/edit/editor.hpp"
#include "units/text.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

namespace grimsell::library {

namespace library_page {

float button_w(const controls::Kit& kit, const app::theme::Font& style, std::string_view text) {
  return controls::text_w(controls::font_of(kit, style), text) +
         2.0f * ImGui::GetStyle().FramePadding.x;
}

bool use_button(const controls::Kit& kit, const UseWords& words,
                const std::optional<std::string>& reason, float budget) {
  const app::theme::Look& look = kit.look;
  std::string_view label = words.label;
  std::string tip = words.tip;
  if (words.label != words.short_label && words.label != "Use in this job" &&
      button_w(kit, look.type_ramp.strong, words.label) > budget) {
    label = words.short_label;
    if (words.short_label == "Use in this job") tip = fmt::format("{}. {}", words.label, words.tip);
  }
  const controls::KitFont font = controls::font_of(kit, look.type_ramp.strong);
  const float high = kit.zoom.px(look.control_h);
  ImGui::PushFont(font.font);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(ImGui::GetStyle().FramePadding.x,
                             std::max((high - ImGui::GetFontSize()) / 2.0f, 0.0f)));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ui::colour(kit.palette.accent_hover));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ui::colour(kit.palette.accent_pressed));
  ImGui::BeginDisabled(reason.has_value());
  // The words may hold a product's name: shown as they are, under an id of ours.
  const ui::Response r = controls::picked_solid(kit.palette, [&] {
    return ui::user_button(label, ui::Id{"library use", 0});
  });
  ImGui::EndDisabled();
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar();
  ImGui::PopFont();
  r.tip_or(tip, reason.value_or(""));
  return r.clicked;
}

bool only_button(const controls::Kit& kit, std::string_view label, std::string_view tip) {
  const app::theme::Look& look = kit.look;
  const float high = kit.zoom.px(look.control_h);
  ImGui::PushFont(controls::font_of(kit, look.type_ramp.strong).font);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(ImGui::GetStyle().FramePadding.x,
                             std::max((high - ImGui::GetFontSize()) / 2.0f, 0.0f)));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.ink));
  const ui::Response r = ui::user_button(label, ui::Id{"library only", 0});
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  ImGui::PopFont();
  r.tip(tip);
  return r.clicked;
}

float border_take(float width) { return std::round(std::clamp(width - 1.0f, 0.0f, 8.0f)); }

Card::Card(const controls::Kit& kit, const char* id, bool bar_kept)
    : id_(id),
      bar_kept_(bar_kept),
      fits_(bar_kept && ui::memory().get_or(ui::Memory::key("library card fits", id), true)) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& pal = kit.palette;
  const float margin = z.px(20.0f - border_take(pal.stroke_rule));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ui::colour(pal.panel));
  ImGui::PushStyleColor(ImGuiCol_Border, ui::colour(pal.border));
  if (fits_)
    for (const ImGuiCol part : {ImGuiCol_ScrollbarBg, ImGuiCol_ScrollbarGrab,
                                ImGuiCol_ScrollbarGrabHovered, ImGuiCol_ScrollbarGrabActive})
      ImGui::PushStyleColor(part, ImVec4{0.0f, 0.0f, 0.0f, 0.0f});
  ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, z.px(ui::corner(kit.look.radius_card)));
  ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, z.px(pal.stroke_rule));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(margin, margin));
  ImGui::BeginChild(id, ImVec2(0.0f, 0.0f), true,
                    ImGuiWindowFlags_AlwaysUseWindowPadding |
                        (bar_kept ? ImGuiWindowFlags_AlwaysVerticalScrollbar : 0));
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor(fits_ ? 6 : 2);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 0.0f));
}

Card::~Card() {
  ImGui::PopStyleVar();
  if (bar_kept_) {
    const bool fit =
        ImGui::GetCursorPosY() + ImGui::GetStyle().WindowPadding.y <= ImGui::GetWindowHeight();
    if (fit != fits_) ui::memory().set(ui::Memory::key("library card fits", id_), fit);
  }
  ImGui::EndChild();
}

}  // namespace library_page

namespace {

using library_page::F;

// One field's words and size on the form.
struct LibraryFormLook {
  const char* label;
  const char* hint;
  const char* tip;
  float width;  // points
  bool right;
};

// In the order of `F`.
constexpr std::array<LibraryFormLook, 13> library_form_looks{{
    {"Name", "Style and color, as you'd say it",
     "Type the product's name, like its style and color", 220, false},
    {"Manufacturer", "Who makes it", "Type who makes it", 220, false},
    {"Style number", "The maker's style number", "Type the maker's style number", 220, false},
    {"Color name", "As sold", "Type the color's name, as it's sold", 220, false},
    {"Swatch", "Pick it, or type a code like #D8CBB1",
     "Type a color code like #D8CBB1, or pick it beside", 120, false},
    {"Roll width", "Like 12'0 or 13'6", "Type the roll's width, like 12'0 or 13'6", 96, true},
    {"Width repeat", "Across the roll, like 18\"",
     "Type how wide the pattern repeats, side to side", 96, true},
    {"Length repeat", "Down the roll, like 20\"",
     "Type how long the pattern repeats, along the roll", 96, true},
    {"SF per carton", "On the carton, like 22.5", "Type the SF in one carton, from its label", 96,
     true},
    {"Waste %", "Percent, like 10",
     "Type your own waste, as a percent: empty, it goes by the plank and how it's laid", 96, true},
    {"Plank width", "Inches, like 7 1/2", "Type the plank's width, like 7 1/2 (inches)", 96, true},
    {"Plank length", "Inches, like 48", "Type the plank's length, like 48 (inches)", 96, true},
    {"Pieces per carton", "Planks, like 9", "Type how many planks are in one carton", 96, true},
}};

struct LibraryFormMatch {
  const char* label;
  job::Match match;
  const char* tip;
};
constexpr std::array<LibraryFormMatch, 3> library_form_matches{{
    {"Straight", job::Match::straight, "The pattern lines up straight across each seam"},
    {"Half-drop", job::Match::half_drop,
     "The pattern lines up half a repeat lower on every other strip"},
    {"No match", job::Match::none, "Plain carpet: no pattern to line up"},
}};

// The key under which the toolkit's memory knows that the swatch picker was up last frame.
constexpr std::string_view library_form_picker_up = "library swatch picker up";

void library_form_gap(ui::Zoom z, float points) { ImGui::Dummy(ImVec2(0.0f, z.px(points))); }

// The colour the swatch shows for a typed text; none when the text is no colour.
std::optional<job::Rgb> library_form_rgb(std::string_view typed) {
  job::Product probe;
  probe.color = std::string(typed);
  return probe.rgb();
}

// "#" and the three bytes as upper-case hex: what a picked colour is typed as.
std::string library_form_hex(const std::array<float, 3>& picked) {
  const auto byte = [](float v) {
    return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(picked[0]), byte(picked[1]), byte(picked[2]));
}

// The swatch and its picker: whether a pick was let go this frame (or its picker closed after a
// pick), which asks for the colour to be committed.
bool library_form_swatch(const controls::Kit& kit, library_page::Page& page) {
  const app::theme::Palette& pal = kit.palette;
  const ui::Zoom z = kit.zoom;
  std::string& text = page.texts[F::Color];
  const float side = z.px(kit.look.control_h);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // A click while the picker is up lands outside it, which closes it: the toolkit shuts it
  // before the swatch could see the click.
  const bool pressed = ImGui::InvisibleButton("swatch", ImVec2(side, side));
  if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  ui::note(ui::Role::Button, "Swatch color");
  ui::last_item().tip("Pick the swatch's color");
  const std::optional<job::Rgb> shown = library_form_rgb(text);
  const app::theme::Rgba fill =
      shown ? app::theme::Rgba{shown->r, shown->g, shown->b, 255} : kit.look.light.room_fill;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float radius = z.px(ui::corner(kit.look.radius_md));
  const ImVec2 end(at.x + side, at.y + side);
  list.AddRectFilled(at, end, ui::colour_u32(app::theme::Rgba{fill.r, fill.g, fill.b, 255}),
                     radius);
  list.AddRect(at, end, ui::colour_u32(pal.field_border), radius, ImDrawFlags_None,
               z.px(pal.stroke_control));

  if (pressed) ImGui::OpenPopup("swatch picker");
  ui::Memory& memory = ui::memory();
  const bool was_up = memory.get_or(library_form_picker_up, false);
  bool take = false;
  // Below the swatch, its right side on the card's content edge, so that it stays on the panel.
  const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
  ImGui::SetNextWindowPos(ImVec2(right, end.y + z.px(4.0f)), ImGuiCond_Always, ImVec2(1.0f, 0.0f));
  if (ImGui::BeginPopup("swatch picker")) {
    memory.set(library_form_picker_up, true);
    // From the colour the swatch shows.
    std::array<float, 3> picked{fill.r / 255.0f, fill.g / 255.0f, fill.b / 255.0f};
    if (ImGui::ColorPicker3("##picker", picked.data(),
                            ImGuiColorEditFlags_NoAlpha | ImGuiColorEditFlags_NoSidePreview)) {
      text = library_form_hex(picked);
      page.edited.insert(F::Color);
    }
    // A drag changes the colour every frame: it is taken once, when let go.
    if (ImGui::IsItemDeactivatedAfterEdit()) take = true;
    ui::note(ui::Role::Field, "Swatch picker");
    if (ui::take_key(ImGuiKey_Escape)) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
  } else if (was_up) {
    memory.forget(library_form_picker_up);
    // Closed with a pick the picker never saw let go (typed into its own fields).
    take = page.edited.contains(F::Color);
  }
  return take;
}

// The typed field of `f`: the same one for every product, its typing dropped on every move to
// another (`afresh` in shell/library_page.cpp).
field::FieldId library_form_id(F f) {
  return field::FieldId::of("library field", std::to_string(static_cast<int>(f)),
                            library_form_looks[static_cast<std::size_t>(f)].label);
}

// What one typed field did this frame: a text or a colour to commit, and where Tab took the
// keyboard when it left.
struct LibraryFormField {
  bool commit = false;
  field::Tab tab = field::Tab::None;
};

// One typed field: its row, the swatch before it for `Color`, the refusal under it. The text is
// typed in the value field, which holds the page's typing and refusals (`texts`, `problems`) as
// its own, so that what the page commits together before an action and what the field commits
// when it is left are one typing; what the field did goes back into them.
LibraryFormField library_form_field(const controls::Kit& kit, library_page::Page& page,
                                    const job::Product& product, F f) {
  using units::text::trim;
  const LibraryFormLook& words = library_form_looks[static_cast<std::size_t>(f)];
  const app::theme::Look& look = kit.look;
  const ui::Zoom z = kit.zoom;
  const ui::IdScope scope(ui::Id{"library field", static_cast<std::uint64_t>(f)});
  const field::FieldId id = library_form_id(f);
  const std::string stored = library_page::value(f, product).value_or("");
  LibraryFormField did;

  const auto body = [&] {
    if (f == F::Color) {
      did.commit = library_form_swatch(kit, page);
      ImGui::SameLine(0.0f, z.px(look.space_2));
    }
    // A text kept that isn't the stored one (typed, refused, or not written: 12 in a roll of
    // 12'0, or a library that can't be read) stays in the field.
    const std::string before = page.texts[f];
    const auto problem = page.problems.find(f);
    if (trim(before) != trim(stored) || problem != page.problems.end()) {
      field::hold(id,
                  {before, stored,
                   problem == page.problems.end() ? std::nullopt : std::optional(problem->second)});
    } else {
      field::forget(id);
    }
    if (page.focus == f) {
      field::focus(id);
      page.focus.reset();
      page.select_all = false;
    }
    const bool had = field::has_keyboard(id);
    const bool escape = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape));
    std::string read_text;  // the text the field last read: at a commit, the one committed
    const field::FieldOut<std::optional<std::string>> out = field::value_field(
        kit, id, stored, {words.width, look.control_h, words.right},
        [f, &read_text](std::string_view text) -> field::Read<std::optional<std::string>> {
          read_text = std::string(text);
          auto read = library_page::read(f, text);
          if (!read) return std::unexpected(std::move(read.error()));
          std::string shown = read->value_or("");
          return field::Accepted<std::optional<std::string>>{*std::move(read), std::move(shown)};
        });
    out.widget.tip(words.tip);
    did.tab = out.tab;
    if (had && escape && !field::has_keyboard(id)) {
      // The form commits a field however it is left: Escape doesn't undo the typing here. The
      // toolkit has put back the text the field took the keyboard with, so the form's own
      // typing is the one committed.
      page.texts[f] = before;
      did.commit = true;
    } else if (const std::optional<field::Typing> typing = field::read_typing(id)) {
      page.texts[f] = typing->typed;
      page.edited.insert(f);
      if (typing->why)
        page.problems.insert_or_assign(f, *typing->why);
      else
        page.problems.erase(f);
    } else if (out.value) {
      page.texts[f] = read_text;
      did.commit = true;
    } else {
      page.texts[f] = stored;
      if (!did.commit) page.edited.erase(f);
      page.problems.erase(f);
    }
  };
  // Its room is kept while it is hidden, so that the form holds still as the field takes and
  // lets go of the keyboard.
  const auto hint = [&] {
    if (field::has_keyboard(id) || units::text::trim(page.texts[f]).empty())
      controls::words(kit, look.type_ramp.small, kit.palette.muted, words.hint, false);
    else
      controls::words_room(kit, look.type_ramp.small, words.hint, false);
  };
  controls::row(kit, words.label, 220.0f, words.hint, body, hint);
  if (const auto problem = page.problems.find(f); problem != page.problems.end()) {
    library_form_gap(z, look.space_1);
    field::why_line(kit, look.type_ramp.small, problem->second);
  }
  return did;
}

// A body-style button `control-h` high in the colour given.
bool library_form_button(const controls::Kit& kit, const char* label, app::theme::Rgba colour,
                         std::string_view tip) {
  const float high = kit.zoom.px(kit.look.control_h);
  ImGui::PushFont(controls::font_of(kit, kit.look.type_ramp.body).font);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(ImGui::GetStyle().FramePadding.x,
                             std::max((high - ImGui::GetFontSize()) / 2.0f, 0.0f)));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(colour));
  const bool clicked = ui::button(label);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  ImGui::PopFont();
  hover::tip(tip);
  return clicked;
}

}  // namespace

void LibraryScreen::lib_form() {
  library_page::Page& page = library_page;
  if (!page.open || *page.open >= products.size()) return;
  const std::size_t open = *page.open;
  // The frame draws the product as it stood when the frame began; commits change the list's.
  const job::Product product = products[open];
  const app::theme::Palette& pal = ui::shown_palette(look, installed);
  const controls::Kit kit{look, pal, installed.zoom, &installed};
  const ui::Zoom z = installed.zoom;
  const auto set_act = [this](LibraryAct act) { library_act = act; };

  // Another product's form, or the one just added, starts at its heading.
  ui::top_when_new("library card", fmt::format("{}", open));
  const library_page::Card card(kit, "card", true);

  controls::words(kit, look.type_ramp.title, pal.ink, app::library::label(product));
  library_form_gap(z, look.space_1);
  controls::words(
      kit, look.type_ramp.body, pal.muted,
      product.is_boxed() ? "Hard surface, sold by the carton." : "Carpet, cut from the roll.");

  if (const std::optional<library_page::UseOffer> offer = asks.use_offer(product)) {
    const library_page::UseWords& use = offer->words;
    const std::optional<std::string>& reason = offer->reason;
    const std::optional<std::pair<std::string, std::string>>& only = offer->only;
    library_form_gap(z, look.space_3);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(z.px(look.space_2), 0.0f));
    const float avail = ImGui::GetContentRegionAvail().x;
    if (!only) {
      if (library_page::use_button(kit, use, reason, avail))
        set_act(LibraryAct{LibraryAct::Kind::UseInJob, open});
    } else {
      const float budget = avail - library_page::button_w(kit, look.type_ramp.strong, only->first) -
                           z.px(look.space_2);
      if (library_page::use_button(kit, use, reason, budget))
        set_act(LibraryAct{LibraryAct::Kind::UseInJob, open});
      ImGui::SameLine();
      if (library_page::only_button(kit, only->first, only->second))
        set_act(LibraryAct{LibraryAct::Kind::UseForRooms, open});
    }
    ImGui::PopStyleVar();
  }

  library_form_gap(z, look.space_6);
  std::optional<F> commit;
  const std::span<const F> fields = library_page::fields_of(product);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) library_form_gap(z, 8.0f);
    const LibraryFormField did = library_form_field(kit, page, product, fields[k]);
    if (did.commit) commit = fields[k];
    // Tab goes on to the next field as drawn, Shift+Tab back, round the form.
    if (did.tab != field::Tab::None) {
      const std::size_t next = did.tab == field::Tab::Forward
                                   ? (k + 1) % fields.size()
                                   : (k + fields.size() - 1) % fields.size();
      field::focus(library_form_id(fields[next]));
    }
  }
  if (commit) page.pending = commit;

  if (!product.is_boxed()) {
    library_form_gap(z, look.space_6);
    controls::words(kit, look.type_ramp.strong, pal.ink, "Match", false);
    library_form_gap(z, look.space_3);
    std::array<controls::Seg, 3> segs;
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < segs.size(); ++i) {
      segs[i] = controls::Seg{library_form_matches[i].label,
                              library_form_matches[i].label,
                              library_form_matches[i].tip,
                              {},
                              true};
      if (product.match == library_form_matches[i].match) current = i;
    }
    const controls::SegStyle style{&look.type_ramp.body, static_cast<float>(pal.stroke_control),
                                   pal.field_border};
    if (const auto clicked = controls::segmented_in(
            kit, segs, current, z.pt(ImGui::GetContentRegionAvail().x), look.control_h, style))
      set_act(
          LibraryAct{LibraryAct::Kind::SetMatch, 0, false, library_form_matches[*clicked].match});
    if (!product.match) {
      library_form_gap(z, look.space_2);
      controls::words(kit, look.type_ramp.small, pal.muted,
                      product.length_repeat
                          ? "Not picked: a length repeat with no match is taken as straight."
                          : "Not picked: plain carpet has no match.");
    }
  }

  library_form_gap(z, look.space_6);
  const std::vector<product::ThickEdit> edits = product::thickness_rows(
      kit, product, open + 1'000'000, app::shop::Shop{shop_settings}.values().thickness_unit);
  if (!edits.empty() && !library_locked && open < products.size()) {
    job::Product changed = products[open];
    product::apply_thickness(changed, edits);
    if (changed != products[open]) {
      products[open] = std::move(changed);
      asks.lib_write("Saved to the library.");
    }
  }

  library_form_gap(z, look.space_6);
  controls::words(kit, look.type_ramp.small, pal.muted,
                  "Saved as you go. Jobs that picked it keep their own copy.");
  if (page.note) {
    library_form_gap(z, look.space_1);
    controls::words(kit, look.type_ramp.small, pal.muted, *page.note);
  }

  library_form_gap(z, look.space_3);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(z.px(look.space_2), 0.0f));
  if (library_form_button(kit, "Duplicate", pal.ink, "Make a copy of it, to change"))
    set_act(LibraryAct{LibraryAct::Kind::Duplicate});
  ImGui::SameLine();
  if (library_form_button(kit, "Delete", pal.warn_ink,
                          "Delete it from the shop's list (asks first)"))
    set_act(LibraryAct{LibraryAct::Kind::AskDelete, open});
  ImGui::PopStyleVar();
}

}  // namespace grimsell::library
