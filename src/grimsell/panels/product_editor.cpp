// The product editor's drawing: its chips, typed fields, rows and buttons, from the job as the
// frame began; what they ask goes back to the window (product_editor.hpp).
#include "grimsell/panels/product_editor.hpp"

#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_editor_rules.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/ui/chip_row.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/field_seen.hpp"
#include "grimsell/ui/kept_text.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace {

using product::Typed;
using Bad = product::ProductForm::Bad;

// One typed field of the editor: its kind, toolkit id, the name the recorder knows it by, its
// hint while empty, its width in points and its tip.
struct product_editor_Spec {
  Typed kind;
  const char* id;
  const char* name;
  const char* hint;
  float width;
  const char* tip;
};

// In the order of `Typed`.
constexpr std::array<product_editor_Spec, 12> product_editor_specs{{
    {Typed::roll, "##roll", "Roll width", "13'0", 70, "Type the roll's width, like 13'6"},
    {Typed::width_repeat, "##width repeat", "Width repeat", "W", 50,
     "Type how wide the pattern repeats, side to side"},
    {Typed::length_repeat, "##length repeat", "Length repeat", "L", 50,
     "Type how long the pattern repeats, along the roll"},
    {Typed::box_sf, "##box sf", "SF a carton", "SF", 56,
     "Type the SF in one carton, from its label"},
    {Typed::waste, "##waste", "Waste", "%", 56,
     "Type your own waste, as a percent: it stays until you clear it"},
    {Typed::plank_width, "##plank width", "Plank width", "W", 56,
     "Type the plank's width, like 7 1/2 (inches)"},
    {Typed::plank_length, "##plank length", "Plank length", "L", 56,
     "Type the plank's length, like 48 (inches)"},
    {Typed::pieces, "##pieces", "Pieces", "pcs", 44, "Type how many planks are in one carton"},
    {Typed::name, "##name", "Name", "Style and color", 170,
     "Type the product's name, like its style and color"},
    {Typed::manufacturer, "##manufacturer", "Manufacturer", "Who makes it", 170,
     "Type who makes it"},
    {Typed::style_number, "##style number", "Style number", "The maker's", 170,
     "Type the maker's style number"},
    {Typed::color_name, "##color name", "Color name", "As sold", 170,
     "Type the color's name, as it's sold"},
}};

std::string& product_editor_text(product::ProductForm& form, Typed kind) {
  switch (kind) {
  case Typed::roll: return form.roll;
  case Typed::width_repeat: return form.width_repeat;
  case Typed::length_repeat: return form.length_repeat;
  case Typed::box_sf: return form.box_sf;
  case Typed::waste: return form.waste;
  case Typed::plank_width: return form.plank_width;
  case Typed::plank_length: return form.plank_length;
  case Typed::pieces: return form.pieces;
  case Typed::name: return form.name;
  case Typed::manufacturer: return form.manufacturer;
  case Typed::style_number: return form.style_number;
  case Typed::color_name: break;
  }
  return form.color_name;
}

// What the editor's fields saw this frame: one had the keyboard, one lost it, a text changed,
// and Escape was pressed in one.
using product_editor_Seen = controls::FieldsSeen;

// The height of a typed field: at least 32 points.
float product_editor_field_h(ui::Zoom z) {
  return std::max(ImGui::GetFontSize() + 2.0f * ImGui::GetStyle().FramePadding.y, z.px(32.0f));
}

// The roll width's field, which the "Other" width opens for typing.
constexpr std::string_view product_editor_roll_typing = "product roll width";

// One typed field editing its form text in place.
void product_editor_field(const controls::Kit& kit, const product_editor_Spec& spec,
                          std::string& text, const char* hint, bool marked,
                          product_editor_Seen& seen) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const ImGuiStyle& style = ImGui::GetStyle();
  const float pad_y = (product_editor_field_h(z) - ImGui::GetFontSize()) / 2.0f;
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {style.FramePadding.x, pad_y});
  if (marked) {
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, z.px(static_cast<float>(p.stroke_control)));
    ImGui::PushStyleColor(ImGuiCol_Border, ui::colour(p.mark_filled));
  }
  // As wide as its kind asks, or narrowed to the panel's room at a larger text size: never cut
  // off at the panel's edge.
  const float room = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x -
                     ImGui::GetCursorScreenPos().x;
  ImGui::SetNextItemWidth(std::min(z.px(spec.width), std::max(room, z.px(40.0f))));
  if (spec.kind == Typed::roll) ui::typing_asked(product_editor_roll_typing, ImGui::GetID(spec.id));
  const bool changed = ui::input_text_with_hint(spec.id, hint, text);
  const bool active = ImGui::IsItemActive();
  const bool lost = ImGui::IsItemDeactivated();
  ui::note(ui::Role::Field, spec.name);
  ui::Response response = ui::last_item();
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  if (marked) {
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
  }
  ImGui::PopStyleVar();
  // A marked field's refusal is said under it: its tip, opening there, waits until it goes.
  response.tip_yields = marked;
  response.tip(spec.tip);
  controls::field_seen(kit, seen, min, max, active, lost, changed);
  if (active)
    if (const std::optional<std::string> kept = product::typed_preview(spec.kind, text)) {
      ImGui::SameLine();
      controls::words(kit, kit.look.type_ramp.small, p.muted, "= " + *kept, false);
    }
}

// The field of this kind with its form text, marked by the last commit's refusal.
void product_editor_typed(const controls::Kit& kit, product::ProductForm& form, Typed kind,
                          product_editor_Seen& seen, const char* hint = nullptr) {
  const product_editor_Spec& spec = product_editor_specs[static_cast<std::size_t>(kind)];
  const auto at = static_cast<std::size_t>(kind);
  const bool marked = kind == Typed::name ? form.taken.has_value() : at < 8 && form.bad[at];
  product_editor_field(kit, spec, product_editor_text(form, kind), hint ? hint : spec.hint, marked,
                       seen);
}

// Words after a field on its line, in the body style and the muted colour.
void product_editor_unit(const controls::Kit& kit, std::string_view words) {
  ImGui::SameLine();
  controls::words(kit, kit.look.type_ramp.body, kit.palette.muted, words, false);
}

// A grid of two columns, 8 points between them and 6 between rows, known by its name.
bool product_editor_grid(const controls::Kit& kit, const char* name) {
  ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {kit.zoom.px(4.0f), kit.zoom.px(3.0f)});
  const bool open = ImGui::BeginTable(name, 2, ImGuiTableFlags_SizingFixedFit);
  ImGui::PopStyleVar();
  return open;
}

// A new row of the grid: its label centred on a field's height, then the cursor in its second
// cell. An empty label leaves the first cell empty.
void product_editor_label(const controls::Kit& kit, std::string_view label) {
  ImGui::TableNextRow();
  ImGui::TableSetColumnIndex(0);
  if (!label.empty()) {
    const controls::KitFont body = controls::font_of(kit, kit.look.type_ramp.body);
    const float down = std::max((product_editor_field_h(kit.zoom) - body.size) / 2.0f, 0.0f);
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + down);
    controls::words(kit, kit.look.type_ramp.body, kit.palette.ink, label, false);
  }
  ImGui::TableSetColumnIndex(1);
}

// A refusal line in the small style.
void product_editor_why(const controls::Kit& kit, std::string_view sentence) {
  field::why_line(kit, kit.look.type_ramp.small, sentence);
}

// A refusal line in a grid's field column, wrapped at the panel's right edge rather than the
// column's, which is only as wide as its fields: a sentence there would go a word or two a line.
void product_editor_cell_why(const controls::Kit& kit, std::string_view sentence) {
  ImGui::PushTextWrapPos(ImGui::GetWindowContentRegionMax().x);
  controls::words(kit, kit.look.type_ramp.small, kit.palette.mark_filled, sentence, false);
  ImGui::PopTextWrapPos();
}

// A help line with a "?" after it.
void product_editor_help(const controls::Kit& kit, std::string_view line, std::string_view words) {
  help_line(kit, line);
  ImGui::SameLine();
  help(kit, words);
}

// The lines among the fields that come and go while the form is filled in: a refusal put right,
// a help line about a field now set.
enum class product_editor_Line : std::uint8_t {
  taken,
  roll_why,
  repeat_why,
  pattern,
  waste,
  carton,
  carton_why,
  pieces
};

// The most room each line took while the editor has stayed on one product, kept from frame to
// frame in the toolkit's memory.
struct product_editor_Room {
  int frame = -1;  // the toolkit's frame the editor was last drawn in
  std::size_t index = 0;
  bool hard = false;
  std::array<float, 8> taken{};  // one for each line: pixels from where it starts to its foot
};

// While the editor stays on one product, each line keeps the most room it took, shown or not, so
// that the fields under it hold still under the pointer as it goes; the room goes with the editor
// shut or on another product.
class product_editor_Lines {
public:
  product_editor_Lines(std::size_t index, bool hard)
      : room_(ui::memory().get_or(key, product_editor_Room{})) {
    const int now = ImGui::GetFrameCount();
    if (room_.frame != now - 1 || room_.index != index || room_.hard != hard)
      room_ = product_editor_Room{.frame = now, .index = index, .hard = hard, .taken = {}};
    else
      room_.frame = now;
  }
  ~product_editor_Lines() { ui::memory().set(key, room_); }
  product_editor_Lines(const product_editor_Lines&) = delete;
  product_editor_Lines& operator=(const product_editor_Lines&) = delete;

  // Whether the line has room kept for it.
  bool held(product_editor_Line line) const { return slot(line) > 0.0f; }
  // Draws the line when shown, and keeps its room.
  template <class Draw>
  void line(product_editor_Line line, bool shown, Draw draw) {
    const float top = ImGui::GetCursorPosY();
    const float gap = ImGui::GetStyle().ItemSpacing.y;
    float took = 0.0f;
    if (shown) {
      draw();
      took = ImGui::GetCursorPosY() - gap - top;
    }
    float& most = slot(line);
    most = std::max(most, took);
    if (most <= took) return;
    if (shown)
      ImGui::SetCursorPosY(top + most + gap);
    else
      ImGui::Dummy({0.0f, most});
  }

private:
  static constexpr const char* key = "product lines";
  float& slot(product_editor_Line line) { return room_.taken[static_cast<std::size_t>(line)]; }
  float slot(product_editor_Line line) const { return room_.taken[static_cast<std::size_t>(line)]; }
  product_editor_Room room_;
};

// The last commit's refusals in a row of their own under the grid's fields, while one of the
// fields `first` to `last` is refused and they weren't `said` above: said where the marked field
// is, never below the panel's fold, its room kept as the other lines' is. Whether they are said.
bool product_editor_why_row(const controls::Kit& kit, const product::ProductForm& form,
                            product::ProductForm::Bad first, product::ProductForm::Bad last,
                            bool said, product_editor_Lines& lines, product_editor_Line line) {
  const bool shown =
      !said && form.why &&
      std::any_of(form.bad.begin() + first, form.bad.begin() + last + 1, [](bool b) { return b; });
  if (shown || lines.held(line)) {
    product_editor_label(kit, "");
    lines.line(line, shown, [&] { product_editor_cell_why(kit, *form.why); });
  }
  return said || shown;
}

// The Name row, and the refusal of a name another product has.
void product_editor_name(const controls::Kit& kit, product::ProductForm& form,
                         product_editor_Seen& seen, product_editor_Lines& lines) {
  product_editor_label(kit, "Name");
  product_editor_typed(kit, form, Typed::name, seen);
  if (form.taken || lines.held(product_editor_Line::taken)) {
    product_editor_label(kit, "");
    lines.line(product_editor_Line::taken, form.taken.has_value(), [&] {
      product_editor_cell_why(
          kit,
          fmt::format("Not renamed: another product already has the name \"{}\".", *form.taken));
    });
  }
}

}  // namespace

product::EditorAsk product::editor_box(const controls::Kit& kit, const EditorSeen& facts,
                                       ProductForm& form) {
  // The job as the frame began.
  const std::optional<job::Layout>& record = facts.record;
  const std::vector<job::Product> listed = record ? record->products : std::vector<job::Product>{};
  const job::settings::Values& values = facts.values;
  const std::size_t i = product::editor_index(form.index, listed.size());
  form.index = i;
  const job::Product shown = record && i < listed.size() ? listed[i] : product::product_of(record);
  const product::FloorCounts& changes = facts.changes;
  std::optional<std::string> goes;
  if (record && listed.size() >= 2) goes = product::rooms_go(*record, i);
  const units::Length roll = product::roll_in_force(shown, values.roll);
  const bool other = product::roll_other(form.roll_typing, roll);
  const std::optional<job::Match> match = product::shown_match(shown);
  const bool hard = shown.is_boxed();

  if (product::needs_fill(form, shown)) product::fill_form(form, shown);

  product::EditorAsk ask;
  product_editor_Seen seen;
  product_editor_Lines lines(i, hard);
  const ui::IdScope scope(ui::Id{"product", 0});

  if (listed.size() >= 2) {
    controls::ChipLine chips(kit, "", controls::ChipLine::FormRow{"product chips"});
    for (std::size_t k = 0; k < listed.size(); ++k) {
      const char* tip =
          listed[k].is_boxed() ? "Edit this hard floor (sold by the carton)" : "Edit this carpet";
      if (chips.chip(k == i, product::chip_name_in(listed, k), tip) && k != i) ask.switch_to = k;
    }
  }

  {
    const auto [rooms, flights] = product::counts_at(changes, i);
    const ui::Response change =
        ui::user_button(product::change_words(rooms, flights), ui::Id{"product change", 0});
    if (const std::string tip = product::change_tip(rooms, flights); !tip.empty()) change.tip(tip);
    ask.change = change.clicked;
  }

  {
    controls::ChipLine kind(kit, "Kind", controls::ChipLine::FormRow{"product kind chips"});
    if (kind.chip(!hard, "Roll", "Make it carpet: cut from a roll, with seams") && hard)
      ask.hard_wanted = false;
    if (kind.chip(hard, "Carton",
                  "Make it a hard floor sold by the carton (LVP, laminate, wood, tile)") &&
        !hard)
      ask.hard_wanted = true;
  }

  bool why_shown = false;
  if (!hard) {
    if (product_editor_grid(kit, "product")) {
      product_editor_name(kit, form, seen, lines);
      ImGui::EndTable();
    }
    {
      controls::ChipLine widths(kit, "Roll width",
                                controls::ChipLine::FormRow{"product roll chips"});
      for (const std::int64_t w : product::standard_rolls) {
        const units::Length width{w};
        const bool picked = roll.v == w && !other;
        if (widths.chip(picked, width.fmt_sheet(), product::roll_chip_tip(width, values.trim)) &&
            !picked)
          ask.roll = width;
      }
      if (widths.chip(other, "Other", "Type another roll width") && !other) {
        ask.other = true;
        ui::ask_typing(product_editor_roll_typing);
      }
    }
    if (product_editor_grid(kit, "product-roll")) {
      if (other) {
        product_editor_label(kit, "");
        product_editor_typed(kit, form, Typed::roll, seen);
        const bool refused = form.bad[product::ProductForm::roll_bad] && form.why;
        if (refused || lines.held(product_editor_Line::roll_why)) {
          product_editor_label(kit, "");
          lines.line(product_editor_Line::roll_why, refused,
                     [&] { product_editor_cell_why(kit, *form.why); });
          why_shown = refused;
        }
      }
      product_editor_label(kit, "Repeat");
      product_editor_typed(kit, form, Typed::width_repeat, seen);
      product_editor_unit(kit, "x");
      ImGui::SameLine();
      product_editor_typed(kit, form, Typed::length_repeat, seen);
      why_shown = product_editor_why_row(kit, form, Bad::width_repeat_bad, Bad::length_repeat_bad,
                                         why_shown, lines, product_editor_Line::repeat_why);
      ImGui::EndTable();
    }
    {
      controls::ChipLine matches(kit, "Match", controls::ChipLine::FormRow{"product match chips"});
      const std::array<std::tuple<job::Match, const char*, const char*>, 3> choices{{
          {job::Match::straight, "Straight", "The pattern lines up straight across each seam"},
          {job::Match::half_drop, "Half-drop",
           "The pattern lines up half a repeat lower on every other strip"},
          {job::Match::none, "None", "Plain carpet: no pattern to line up"},
      }};
      for (const auto& [value, words, tip] : choices)
        if (matches.chip(match == value, words, tip) && match != value) ask.match = value;
    }
    lines.line(product_editor_Line::pattern, true, [&] {
      if (shown.patterned())
        product_editor_help(kit, product::pattern_line(shown),
                            product::pattern_help(shown, match == job::Match::half_drop));
      else if (match == job::Match::none)
        help_line(kit, "Plain carpet: cuts round up to 3\".");
      else
        help_line(kit, "Type the length repeat for the match to count.");
    });
  } else {
    if (product_editor_grid(kit, "product-boxed")) {
      product_editor_name(kit, form, seen, lines);
      product_editor_label(kit, "Plank");
      product_editor_typed(kit, form, Typed::plank_width, seen);
      product_editor_unit(kit, "x");
      ImGui::SameLine();
      product_editor_typed(kit, form, Typed::plank_length, seen);
      product_editor_unit(kit, "in");
      product_editor_label(kit, "Carton");
      product_editor_typed(kit, form, Typed::box_sf, seen);
      product_editor_unit(kit, "SF");
      ImGui::SameLine();
      product_editor_typed(kit, form, Typed::pieces, seen);
      product_editor_unit(kit, "pieces");
      product_editor_label(kit, "Waste");
      const std::string hint = product::waste_hint(shown, values.hard_waste_tenths);
      product_editor_typed(kit, form, Typed::waste, seen, hint.c_str());
      product_editor_unit(kit, "%");
      why_shown = product_editor_why_row(kit, form, Bad::box_sf_bad, Bad::pieces_bad, why_shown,
                                         lines, product_editor_Line::carton_why);
      ImGui::EndTable();
    }
    {
      using job::plank::Laid;
      controls::ChipLine laid(kit, "Laid", controls::ChipLine::FormRow{"product laid chips"});
      const bool straight = !shown.laid || shown.laid == Laid::straight;
      if (laid.chip(straight, "Straight",
                    "Laid straight: waste by the plank's size (5%, 7% or 10%)") &&
          !straight)
        ask.laid = std::optional<Laid>{};
      if (laid.chip(shown.laid == Laid::diagonal, "Diagonal", "Laid on the diagonal: 15% waste") &&
          shown.laid != Laid::diagonal)
        ask.laid = Laid::diagonal;
      if (laid.chip(shown.laid == Laid::herringbone, "Herringbone",
                    "Laid in herringbone: waste is each floor's edge in LF over its SF") &&
          shown.laid != Laid::herringbone)
        ask.laid = Laid::herringbone;
    }
    lines.line(product_editor_Line::waste, true, [&] {
      if (const std::optional<std::string> waste =
              product::waste_in_use(shown, values.hard_waste_tenths))
        help_line(kit, *waste);
      else
        product_editor_why(kit,
                           "Waste not set: type this product's waste, its plank size, or "
                           "the shop's in Settings.");
    });
    lines.line(product_editor_Line::carton, !shown.per_box(),
               [&] { product_editor_why(kit, "Carton size not set: type the SF in one carton."); });
    const std::optional<std::string> off = product::pieces_off_line(shown);
    lines.line(product_editor_Line::pieces, off.has_value(), [&] { help_line(kit, *off); });
    product_editor_help(kit, "Hard surface: no layout, seams or roll.",
                        "Cartons are the rooms' SF plus the waste, over the SF a carton, rounded "
                        "up to a whole carton. Stairs count as steps. Pick it in a room's panel.");
  }

  if (product_editor_grid(kit, "product-maker")) {
    product_editor_label(kit, "Manufacturer");
    product_editor_typed(kit, form, Typed::manufacturer, seen);
    product_editor_label(kit, "Style number");
    product_editor_typed(kit, form, Typed::style_number, seen);
    product_editor_label(kit, "Color name");
    product_editor_typed(kit, form, Typed::color_name, seen);
    ImGui::EndTable();
  }
  if (hard) ask.install = product::install_rows(kit, shown);
  ask.thick = product::thickness_rows(kit, shown, i, values.thickness_unit);

  {
    const ui::IdScope buttons(ui::Id{"product buttons", 0});
    ask.save = ui::button("Save to library");
    ui::last_item().tip("Save it to the shop's list of products");
    if (listed.size() >= 2) {
      const char* remove = "Remove this product";
      const float wide = ImGui::CalcTextSize(remove).x + 2.0f * ImGui::GetStyle().FramePadding.x;
      ImGui::SameLine();
      if (ImGui::GetContentRegionAvail().x < wide) ImGui::NewLine();
      ask.remove = ui::button(remove);
      ui::last_item().tip(
          goes ? fmt::format("Take it off the job. Its rooms go on {}. Undo puts it back.", *goes)
               : std::string("Take it off the job. Its rooms will have no product until you pick "
                             "one. Undo puts it back."));
    }
  }
  form.typed = form.typed || seen.focus;
  form.edited = form.edited || seen.changed;
  if (!ask.change && !ask.save && form.why && !why_shown) product_editor_why(kit, *form.why);
  ask.index = i;
  ask.hard = hard;
  ask.goes = std::move(goes);
  if (ask.remove) ask.chip = product::chip_name_in(listed, i);
  ask.escaped = seen.escape && seen.lost;
  ask.lost = seen.lost;
  return ask;
}

}  // namespace grimsell
