/*
 * Draws one room's floor problems and built-ins as editable lists and turns what the user does
 * into room edits for the caller. Both lists work by place: a row's index goes into its ImGui id,
 * its field ids and its edits, while the words shown count from 1. The details stay unchanged
 * while drawing, so an index means the list as it was before this frame's edits. A removal
 * therefore also drops the remembered typing from that place on. Below each list an adder, open or
 * shut by a flag in `ui::memory()`, offers the kinds to add.
 */
#include "grimsell/panels/subfloor_groups.hpp"

#include "grimsell/panels/choice_lists.hpp"
#include "grimsell/panels/note_rows.hpp"
#include "grimsell/panels/parsers.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/field.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/ui/wrap.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include <fmt/core.h>

namespace grimsell::subfloor {

namespace {

constexpr float subfloor_groups_high = 28.0f;  // a titled row, points

// Only A to Z change; other bytes, such as those of UTF-8 letters, pass through whatever the
// locale. "Add problem" becomes "add problem".
std::string subfloor_groups_lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return out;
}

void subfloor_groups_gap(const controls::Kit& kit, float points) {
  ImGui::Dummy({0.0f, kit.zoom.px(controls::to_32nds(points))});
}

// Words in a style and colour where the layout stands, wrapped to the panel.
void subfloor_groups_words(const controls::Kit& kit, const app::theme::Font& style,
                           app::theme::Rgba colour, std::string_view text) {
  // Text painted on the draw list takes no room in the layout, so it is measured first and a Dummy
  // of that size moves the cursor past it. The width stays at 1 pixel or more when the panel has
  // no room left, and empty text still takes the font's height.
  const controls::KitFont f = controls::font_of(kit, style);
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const ImVec2 size = ui::wrapped_size(*f.font, f.size, text, width);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ui::add_wrapped(*ImGui::GetWindowDrawList(), *f.font, f.size, at, ui::colour_u32(colour), text,
                  width);
  ImGui::Dummy({std::max(size.x, 1.0f), std::max(size.y, f.size)});
  ui::note(ui::Role::Text, text);
}

// The rule between two problems: `stroke-rule` wide across the free width, its centre half
// its width below the top of the free space.
void subfloor_groups_rule(const controls::Kit& kit) {
  const float wide = std::max(kit.zoom.px(kit.look.stroke_rule), 1.0f);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float across = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // ImGui spreads a line's thickness to both sides of its y. With the top at 100 and a width of 2
  // the line goes at 101, so that half of it doesn't land above the space reserved for it.
  const float mid = at.y + wide / 2.0f;
  ImGui::GetWindowDrawList()->AddLine({at.x, mid}, {at.x + across, mid},
                                      ui::colour_u32(kit.palette.row_border), wide);
  ImGui::Dummy({across, wide});
  ui::note(ui::Role::Text, "rule");
}

// The name comes from the list the adder offers, so a problem's title reads like the choice that
// made it. A kind not in that list is called "Other".
std::string subfloor_groups_problem_label(job::subfloor::ProblemKind kind) {
  for (const ui::Choice<job::subfloor::ProblemKind>& c : problem_choices())
    if (c.value == kind) return c.label;
  return "Other";
}

// The view points into the caller's string and must not outlive it. No text and empty text look
// the same from here on.
std::string_view subfloor_groups_shown(const std::optional<std::string>& text) {
  return text ? std::string_view(*text) : std::string_view();
}

}  // namespace

void line(const controls::Kit& kit, app::theme::Rgba colour, std::string_view text) {
  subfloor_groups_words(kit, kit.look.type_ramp.small, colour, text);
}

bool title_row(const controls::Kit& kit, std::string_view title, std::string_view remove_name,
               std::string_view remove_tip) {
  const ui::Zoom z = kit.zoom;
  const ui::IdScope scope(ui::Id::of("title row", remove_name));
  const float high = z.px(subfloor_groups_high);
  const controls::KitFont small = controls::font_of(kit, kit.look.type_ramp.small);
  // The width the row kit gives its Remove link.
  const float link = controls::text_w(small, "Remove") + z.px(16.0f);
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  // The title gets what the link and one spacing leave: of 300 pixels, with a link of 60 and a
  // spacing of 8, it gets 232. In a narrow panel it still keeps 40 points.
  const float wide = std::max(ImGui::GetContentRegionAvail().x - link - gap, z.px(40.0f));
  ImGui::BeginGroup();
  ImGui::Dummy({wide, high});
  ui::note(ui::Role::Text, title);
  // This is the Dummy's corner, so it is read before the link becomes the last item. The title is
  // centred from it: 18 high in a row of 28, it starts 5 down.
  const ImVec2 min = ImGui::GetItemRectMin();
  const controls::KitFont strong = controls::font_of(kit, kit.look.type_ramp.strong);
  const ImVec2 size = ui::wrapped_size(*strong.font, strong.size, title, wide);
  ui::add_wrapped(*ImGui::GetWindowDrawList(), *strong.font, strong.size,
                  {min.x, min.y + (high - size.y) / 2.0f}, ui::colour_u32(kit.palette.ink), title,
                  wide);
  ImGui::SameLine();
  const bool clicked =
      noted::remove_slot(kit, noted::RemoveLink{std::string(remove_name), remove_tip});
  ImGui::EndGroup();
  return clicked;
}

namespace detail {

// The flag is kept per adder and room, and reads as shut until set. The click that opens it still
// returns false, so the grid first shows on the next frame.
bool add_kind_open(const controls::Kit& kit, std::string_view room, const Adder& adder) {
  const std::string key = ui::Memory::key(adder.key, room);
  if (ui::memory().get_or(key, false)) return true;
  const ui::IdScope scope(ui::Id::of("adder", adder.key));
  if (noted::add_button(kit, adder.button, adder.button, adder.tip)) ui::memory().set(key, true);
  return false;
}

// Runs after the grid, in a frame where `add_kind_open` returned true. Clearing the flag brings
// the add button back on the next frame.
void add_kind_close(const controls::Kit& kit, std::string_view room, const Adder& adder,
                    bool picked) {
  subfloor_groups_gap(kit, kit.look.space_1);
  const ui::IdScope scope(ui::Id::of("adder", adder.key));
  const bool cancel = ImGui::Button("Cancel");
  ui::note(ui::Role::Button, fmt::format("Cancel: {}", subfloor_groups_lower(adder.button)));
  ui::last_item().tip("Add nothing");
  if (picked || cancel) ui::memory().set(ui::Memory::key(adder.key, room), false);
}

}  // namespace detail

void problems_list(const controls::Kit& kit, std::string_view room,
                   const job::details::RoomDetails& details, bool asbestos, Edits& typed,
                   Edits& clicked) {
  const app::theme::Palette& p = kit.palette;
  const ui::IdScope scope(ui::Id::of("problems", room));
  if (asbestos) {
    subfloor_groups_gap(kit, kit.look.space_1);
    line(kit, p.warn_ink,
         "9x9 tile (asbestos) is noted in this room. Needs a look and the work order's page 1 "
         "say so.");
  }
  subfloor_groups_gap(kit, kit.look.space_2);
  subfloor_groups_words(kit, kit.look.type_ramp.strong, p.ink, "Problems");
  const std::vector<job::subfloor::SubfloorProblem>& problems = details.subfloor_problems;
  if (problems.empty()) line(kit, p.muted, "No problems noted.");
  std::optional<std::size_t> removed;
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const job::subfloor::SubfloorProblem& problem = problems[i];
    const std::size_t n = i + 1;
    const std::string label = subfloor_groups_problem_label(problem.kind);
    const ui::IdScope row(ui::Id{"problem", i});
    subfloor_groups_gap(kit, kit.look.space_1);
    if (i > 0) {
      subfloor_groups_rule(kit);
      subfloor_groups_gap(kit, kit.look.space_1);
    }
    if (title_row(kit, label, fmt::format("Remove problem {}: {}", n, label),
                  "Take this problem off")) {
      // The rest of the row is still drawn, so the same frame can also hold text typed for place
      // `i`. That works because typed edits are applied first, before the removal moves any place.
      clicked.push_back({noted::RoomEdit::RemoveProblem{i}});
      removed = i;
    }
    const std::string where_name = fmt::format("Problem {}, where", n);
    if (auto where = controls::typed_row_said(
            kit, noted::row_field_id(room, "problem-where", i), {"Where", where_name, "Not noted"},
            subfloor_groups_shown(problem.where),
            "Where in the room, in words: by the slider, under the window", openings::words))
      typed.push_back({noted::RoomEdit::ProblemWhere{std::move(*where), i}});
    // The title "Other" doesn't say what is wrong, so the field asks for it. Its full name is then
    // "Problem 1, what it is", else "Problem 1, note"; both edit the same `words`.
    const bool other = problem.kind == job::subfloor::ProblemKind::other;
    const std::string_view what_label = other ? "What it is" : "Note";
    const std::string what_name =
        fmt::format("Problem {}, {}", n, subfloor_groups_lower(what_label));
    if (auto words = controls::typed_row_said(kit, noted::row_field_id(room, "problem-words", i),
                                              {what_label, what_name, "Not noted"},
                                              subfloor_groups_shown(problem.words),
                                              other ? "What's wrong, in words: nail pops, a hump"
                                                    : "Anything more, in words: about 2 ft across",
                                              openings::words))
      typed.push_back({noted::RoomEdit::ProblemWords{std::move(*words), i}});
  }
  // With three problems and the second removed, `removed` is 1 and the old third moves to place 1,
  // where text half typed for the removed one could otherwise turn up.
  if (removed) {
    // The problems after the removed one move up a place: no typing may follow them there.
    noted::forget_rows(room, "problem-where", *removed, problems.size());
    noted::forget_rows(room, "problem-words", *removed, problems.size());
  }
  static constexpr Adder adder{"adding-problem", "Add problem",
                               "Note something wrong with the subfloor: pick what, then say where",
                               problem_head};
  const std::vector<ui::Choice<job::subfloor::ProblemKind>> kinds = problem_choices();
  if (const auto kind = add_kind<job::subfloor::ProblemKind>(kit, room, adder, kinds)) {
    // The new problem has no row yet, so the focus is asked for by the id it will have: with two
    // problems now, place 2. This counts on the new one going to the end of the list.
    clicked.push_back({noted::RoomEdit::AddProblem{*kind}});
    // Picked what, the user says where.
    field::focus(noted::row_field_id(room, "problem-where", problems.size()));
  }
}

void built_ins_group(const controls::Kit& kit, std::string_view room,
                     const job::details::RoomDetails& details, Edits& typed, Edits& clicked) {
  const app::theme::Palette& p = kit.palette;
  const std::string words = noted::total_words(details.built_in_total());
  const std::string tail = bases_tail(details);
  // The total and the tail are worked out before this so that the heading has them even while
  // folded. Folded, nothing below is drawn and no edit is made.
  if (!noted::heading_tail(kit, room, {"Built-ins", words, tail}, false)) return;
  const ui::IdScope scope(ui::Id::of("built-ins", room));
  const std::vector<job::subfloor::BuiltIn>& built_ins = details.built_ins;
  if (built_ins.empty()) line(kit, p.muted, "No built-ins noted.");
  std::optional<std::size_t> removed;
  for (std::size_t i = 0; i < built_ins.size(); ++i) {
    const job::subfloor::BuiltIn& b = built_ins[i];
    const std::size_t n = i + 1;
    const ui::IdScope row(ui::Id{"built-in", i});
    if (i > 0) subfloor_groups_gap(kit, kit.look.space_2);
    const std::string label = fmt::format("Built-in {}", n);
    const std::string named = b.what.words();
    const bool other = b.what.kind == job::subfloor::BuiltInKind::Kind::other;
    // Filled by the inner lambda while `noted::row` runs and read after it, so it has to outlive
    // the call.
    std::optional<std::string> name;
    const noted::RowOut out = noted::flush([&] {
      return noted::row(
          kit, std::string_view(label), std::uint32_t{b.count.value()}, std::uint32_t{1},
          noted::RemoveLink{fmt::format("Remove built-in {}: {}", n, named),
                            "Take this built-in off"},
          [&] {
            if (other) {
              auto answer = noted::row_field(
                  kit, room, "built-in-name", i, b.what.text, field::plain_words, "Name it",
                  "Its name: hutch, bar, peninsula", fmt::format("{}, its name", label));
              name = std::move(answer.value);
              return;
            }
            const ui::Zoom z = kit.zoom;
            const float wide = std::max(ImGui::GetContentRegionAvail().x, z.px(40.0f));
            const float high = z.px(subfloor_groups_high);
            ImGui::Dummy({wide, high});
            ui::note(ui::Role::Text, named);
            const ImVec2 min = ImGui::GetItemRectMin();
            const controls::KitFont body = controls::font_of(kit, kit.look.type_ramp.body);
            // FLT_MAX and a wrap width of 0 measure the words as unwrapped. Just the height is
            // used, to centre them: 16 high in a row of 28, they start 6 down.
            const float tall = body.font
                                   ->CalcTextSizeA(body.size, FLT_MAX, 0.0f, named.data(),
                                                   named.data() + named.size())
                                   .y;
            ImGui::GetWindowDrawList()->AddText(
                body.font, body.size, {min.x, min.y + (high - tall) / 2.0f}, ui::colour_u32(p.ink),
                named.data(), named.data() + named.size());
          });
    });
    if (out.count) clicked.push_back({noted::RoomEdit::BuiltInCount{i, *out.count}});
    if (out.removed) {
      clicked.push_back({noted::RoomEdit::RemoveBuiltIn{i}});
      removed = i;
    }
    if (name) typed.push_back({noted::RoomEdit::BuiltInName{std::move(*name), i}});
    const std::string grid = built_in_base_name(label);
    const std::vector<ui::Choice<std::optional<job::subfloor::BuiltInBase>>> bases =
        built_in_base_choices(b.base);
    // The result is two optionals deep: the outer one says whether anything was picked, the inner
    // one is the base. `*base` can itself be empty, and the edit then carries no base.
    if (const auto base = ui::pick_grid<std::optional<job::subfloor::BuiltInBase>>(
            kit, ui::GridHead{grid}, bases))
      clicked.push_back({noted::RoomEdit::BuiltInBase{i, *base}});
    // An unset base is tested first, since `*b.base` may only be read once there is one.
    if (!b.base)
      line(kit, p.warn_ink,
           "A cabinet base takes shoe molding; furniture style (legs or detailed trim) doesn't.");
    else if (*b.base == job::subfloor::BuiltInBase::cabinet)
      line(kit, p.muted, "Takes shoe molding.");
    else
      line(kit, p.muted, "Legs or detailed trim: no shoe molding.");
  }
  if (removed) noted::forget_rows(room, "built-in-name", *removed, built_ins.size());
  static constexpr Adder adder{
      "adding-built-in", "Add built-in",
      "Note a vanity, an island or cabinets, and whether shoe molding goes round it",
      built_in_head};
  const std::vector<ui::Choice<job::subfloor::BuiltInKind>> kinds = built_in_choices();
  // The kind is tested before the edit is appended, because appending moves it away. Only an
  // `other` built-in has a name field to focus, at the place after the last one now.
  if (auto kind = add_kind<job::subfloor::BuiltInKind>(kit, room, adder, kinds)) {
    // An other one is named next.
    if (kind->kind == job::subfloor::BuiltInKind::Kind::other)
      field::focus(noted::row_field_id(room, "built-in-name", built_ins.size()));
    clicked.push_back({noted::RoomEdit::AddBuiltIn{std::move(*kind)}});
  }
}

}  // namespace grimsell::subfloor
