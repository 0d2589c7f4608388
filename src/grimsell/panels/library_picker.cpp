// The library picker's box (library_picker.hpp).
#include "grimsell/panels/library_picker.hpp"

#include "app/edition.hpp"
#include "app/library.hpp"
#include "grimsell/panels/library_pick.hpp"
#include "grimsell/panels/library_picker_rules.hpp"
#include "grimsell/panels/product_line.hpp"
#include "grimsell/shared/product_swatch.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/kept_text.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"
#include "units/text.hpp"

#include <imgui.h>

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace grimsell {

namespace {

// What one frame of the picker asked for.
struct LibraryPickerAsked {
  // Set only by a click on the tab that isn't shown, so clicking the current tab does nothing.
  std::optional<job::ProductKind> tab;
  // Set by Enter, a row's Use button or a click on a whole row. Rows are drawn after the Enter
  // test, so a click in the same frame replaces Enter's product.
  std::optional<job::Product> use;
  // Set by the label at a first-pick row's right end. It is tested before `use` when the asks are
  // made.
  std::optional<job::Product> use_for_waiting;
  bool edit = false;
  bool library = false;
  bool close = false;
};

constexpr const char* library_picker_hint = "Search name, maker or style number";

}  // namespace

// Draws the box for one frame and only notes in `asked` what was clicked. The window is called
// after the last widget, by an if-else chain that makes at most one ask, so the job, the rows and
// the lines stay as they were while they are being drawn. `state` is the exception: the search
// text and the focus flag are worked on in place as the widgets run.
void picker::library_picker(const controls::Kit& kit, const PickerSeen& seen, PickerState& state,
                            PickerAsks& asks) {
  if (!state.tab) return;
  // A copy, so a tab click, written to `state.tab` at the end, can't make the rows and chips of
  // one frame disagree.
  const job::ProductKind tab = *state.tab;
  const ui::Zoom zoom = kit.zoom;
  const app::theme::Palette& palette = kit.palette;
  const app::theme::Look& lk = kit.look;
  const app::theme::Type& type = lk.type_ramp;
  const picker::Lines& lines = seen.lines;
  const std::span<const job::Product> products = seen.shop;
  // With no editor the test stops at the null pointer and no product counts as taken.
  const auto library_taken = [&seen](const job::Product& p) {
    return seen.editor && library_pick::taken(*seen.editor, seen.pick, p);
  };
  LibraryPickerAsked asked;

  // The look's own box frame (its panel fill, border and corners), with the theme's margin.
  const bool shown = ui::begin_box("library picker", {520.0f, ui::frame_margin(palette)}, zoom);
  // A box that isn't shown gets no `end_box`, and a waiting focus request is left set, since it is
  // used up further down.
  if (!shown) return;

  // Kept so the height used above the list can be measured once everything there has been laid
  // out.
  const float top = ImGui::GetCursorPosY();
  const float width = zoom.px(520.0f);
  const auto gap = [&zoom](float points) { ImGui::Dummy(ImVec2(0.0f, zoom.px(ui::gap(points)))); };
  // A separator of the look: a line at the palette's rule width in row-border across the area.
  const auto separator = [&] {
    // The line is centred half its thickness below the cursor and the dummy then takes the full
    // thickness: a rule of 2 pixels at y 100 is drawn at 101 and fills 100 to 102. The right edge
    // is read from the current window at each call, so inside the list it is the list's edge and
    // not the box's.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float rule = zoom.px(static_cast<float>(palette.stroke_rule));
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    ImGui::GetWindowDrawList()->AddLine(ImVec2(at.x, at.y + rule / 2.0f),
                                        ImVec2(right, at.y + rule / 2.0f),
                                        ui::colour_u32(palette.row_border), rule);
    ImGui::Dummy(ImVec2(0.0f, rule));
  };

  // The heading and whom the pick is for.
  controls::words(kit, type.title, palette.ink, "From the library", false);
  if (lines.for_line) controls::words(kit, type.body, palette.ink, *lines.for_line, true);
  gap(lk.space_2);

  // The search field. Enter, which lets go of the field, tries the one product found.
  if (std::exchange(state.focus, false)) ImGui::SetKeyboardFocusHere();
  // The focus call above and this width both act on the next widget submitted, so nothing may come
  // between them and the field.
  ImGui::SetNextItemWidth(width);
  // The flag makes the result true on Enter and not at each edit, so typing alone never picks a
  // product.
  const bool entered = ui::input_text_with_hint("##library-picker-search", library_picker_hint,
                                                state.search, ImGuiInputTextFlags_EnterReturnsTrue);
  ui::note(ui::Role::Field, library_picker_hint);
  ui::last_item().tip("Find a product: type part of its name or maker. Enter uses the first.");
  // This asks about the last item submitted, so it has to stay ahead of the next widget.
  if (ImGui::IsItemActive())
    controls::ring(*ImGui::GetWindowDrawList(), ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                   zoom.px(palette.focus_gap), ImGui::GetStyle().FrameRounding,
                   zoom.px(palette.focus_ring), ui::colour_u32(palette.accent));
  // Only this copy is trimmed. The field keeps the spaces as typed, so a space between two words
  // isn't lost while the user is still typing.
  const std::string search(units::text::trim(state.search));
  // The tab's rows are found once; the other tab is only counted.
  const picker::Rows rows = picker::rows_of(products, tab, search);

  // The tabs, each with what the search finds of its class.
  gap(lk.space_2);
  for (const job::ProductKind kind : {job::ProductKind::roll, job::ProductKind::boxed}) {
    const bool carpet = kind == job::ProductKind::roll;
    if (!carpet) ImGui::SameLine();
    const bool picked = kind == tab;
    // The shown tab's count comes from the rows already found: 2 own and 1 Starter make 3.
    // `tab_count` applies the same tests to the other tab, so the number doesn't change when that
    // tab is opened with the same search.
    const std::size_t count =
        picked ? rows.own.size() + rows.starters.size() : picker::tab_count(products, kind, search);
    const ui::Response chip = controls::chip(kit, picked, picker::tab_words(kind, count));
    ui::note(ui::Role::Tab, carpet ? "Carpet" : "Hard surface", picked);
    chip.tip(carpet ? "Show the shop's carpets" : "Show the shop's hard floors");
    if (chip.clicked && !picked) asked.tab = kind;
  }
  if (lines.joins) controls::words(kit, type.small, palette.muted, *lines.joins, true);
  gap(lk.space_2);

  if (seen.locked) {
    // The file is kept as it is until it is mended: no lists, and Enter picks nothing.
    field::why_line(kit, type.body,
                    fmt::format("The product library file couldn't be read. Fix products.json, "
                                "then open {} again.",
                                app::edition::title()));
  } else {
    if (entered) {
      // Nothing found, several found or a taken name all give no product. The field let go of the
      // keyboard on Enter, so the focus flag hands it back next frame and the user can go on
      // typing.
      if (const std::optional<job::Product> only = picker::enter_pick(rows, library_taken))
        asked.use = *only;
      else
        state.focus = true;
    }

    // This looks at the whole shop and ignores the search, to tell a shop with no products of this
    // class from a search that found none. With one carpet in the shop and a search that misses
    // it, this is true and the "nothing matches" words can follow.
    const bool own_any = std::ranges::any_of(products, [tab](const job::Product& p) {
      return p.is_boxed() == (tab == job::ProductKind::boxed);
    });
    if (!own_any) {
      controls::words(kit, type.strong, palette.ink, picker::none_of_own(tab), true);
      // The button is offered only when the lines carry an index, which the edit ask needs at the
      // end.
      if (lines.edit) {
        controls::words(kit, type.body, palette.muted,
                        "Click Edit product to type this one's name and size, or Product library "
                        "to add the ones you sell.",
                        true);
        gap(lk.space_2);
        if (ui::button("Edit product")) asked.edit = true;
        hover::tip("Close this and type the product's name, size and thickness yourself");
      } else {
        controls::words(kit, type.body, palette.muted,
                        "Click Product library to add the ones you sell.", true);
      }
    } else if (rows.own.empty() && rows.starters.empty()) {
      controls::words(kit, type.body, palette.muted, picker::nothing_matches(search), true);
    }

    // The list, as tall as the window leaves room for.
    const float window_h = zoom.pt(ImGui::GetMainViewport()->WorkSize.y);
    // Both heights are turned into points before `list_height`, whose limits are in points, and
    // its answer goes back to pixels.
    const float used = zoom.pt(ImGui::GetCursorPosY() - top);
    // ImGui wants `EndChild` whatever `BeginChild` returns, so the result is ignored and the rows
    // are always submitted.
    ImGui::BeginChild("library picker list",
                      ImVec2(width, zoom.px(picker::list_height(window_h, used))));
    // Read inside the child, so a scroll bar's width is already taken off.
    const float list_right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    // The hover fill reaches 4 points left of a row and 2 above it: room for it in the list.
    ImGui::Indent(zoom.px(4.0f));
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + zoom.px(2.0f));
    const controls::KitFont body = controls::font_of(kit, type.body);
    // Measured once for all rows, in points. Zero stands for no label, and `text_width` then
    // doesn't use it.
    const float label_w =
        lines.first_words ? zoom.pt(controls::text_w(body, lines.first_words->first)) : 0.0f;
    const float radius_md = zoom.px(ui::corner(lk.radius_md));
    // Runs on through both lists to give each row its own widget id. The index within a list
    // wouldn't do: the first own product and the first Starter can both be 0. With 4 own rows
    // drawn, the first Starter row is 4.
    std::size_t position = 0;

    const auto row = [&](const job::Product& p) {
      const std::size_t at_row = position++;
      const std::string label = app::library::label(p);
      const bool taken = library_taken(p);
      // In first-pick mode a row whose name is taken gets neither click areas nor a Use button,
      // only its warning.
      const bool areas = lines.first_pick && !taken;
      ImDrawList& list = *ImGui::GetWindowDrawList();
      // The hover fill goes in a layer under the row's content, once the row's height is known.
      ImDrawListSplitter layers;
      if (areas) {
        // Content goes to channel 1 and the hover fill later to channel 0. Merging puts channel 0
        // first, so the fill lies under text that was drawn before it.
        layers.Split(&list, 2);
        layers.SetCurrentChannel(&list, 1);
      }
      const ImVec2 at = ImGui::GetCursorScreenPos();
      const float side = zoom.px(28.0f);
      const std::optional<job::Rgb> rgb = p.rgb();
      // The product's own colour is used when it has one; otherwise the fill follows the class, as
      // on the plan's palette.
      const app::theme::Rgba fill = rgb            ? app::theme::Rgba{rgb->r, rgb->g, rgb->b, 255}
                                    : p.is_boxed() ? palette.room_fill_hard
                                                   : palette.room_fill;
      shared::product_swatch(list, ui::Rect{{at.x, at.y}, {side, side}}, fill, p.is_boxed(),
                             palette, zoom.px(ui::corner(lk.radius_sm)), zoom);
      // Drawing on the draw list takes no room in the layout, so the dummy reserves the swatch's
      // square for `SameLine` to follow.
      ImGui::Dummy(ImVec2(side, side));
      ImGui::SameLine();

      // The text column: the label, the maker's words for a named product, the spec line, and
      // why the product can't be used here.
      const float left = ImGui::GetCursorScreenPos().x;
      const float column_w = zoom.px(picker::text_width(
          lines.first_words ? std::optional(zoom.pt(list_right - left)) : std::nullopt, label_w,
          lk.space_3));
      ImGui::BeginGroup();
      // The wrap position is counted from the window's left edge, unlike `left` above, which is a
      // screen position.
      ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + column_w);
      controls::words(kit, type.strong, palette.ink, label, false);
      if (p.named())
        if (const std::optional<std::string> maker = p.maker_words())
          controls::words(kit, type.body, palette.ink, *maker, false);
      controls::words(kit, type.body, palette.muted, panels::spec_line(p), false);
      // The warning line's look (`field::why_line`), wrapped in the column.
      if (taken)
        controls::words(kit, type.body, palette.mark_filled,
                        "Another product on this job already has this name.", false);
      ImGui::PopTextWrapPos();
      // Keeps the group as wide as the column even when its words are short, since the Use button
      // is placed from the group's right edge.
      ImGui::Dummy(ImVec2(column_w, 0.0f));
      ImGui::EndGroup();
      // A row ends at the lower of swatch and text, so a short text column can't make the click
      // area cut through the swatch.
      const float bottom = std::max(at.y + side, ImGui::GetItemRectMax().y);

      if (!lines.first_pick) {
        const ui::IdScope scope(ui::Id{"library picker use", at_row});
        // The width is needed before the button exists: its text plus the frame padding on both
        // sides.
        const float use_w = ImGui::CalcTextSize("Use").x + 2.0f * ImGui::GetStyle().FramePadding.x;
        const float after_column =
            ImGui::GetItemRectMax().x - ImGui::GetWindowPos().x + ImGui::GetStyle().ItemSpacing.x;
        // `SameLine` takes an offset within the window, so screen positions have the window's own
        // taken off. With the list ending at 500, a button of 40 and a column that ends at 388
        // with spacing, the button starts at 460. In a list ending at 400 it would start at 360,
        // over the text, so 388 is used.
        ImGui::SameLine(std::max(after_column, list_right - ImGui::GetWindowPos().x - use_w));
        ImGui::BeginDisabled(taken);
        const bool use = ui::button("Use");
        ImGui::EndDisabled();
        ui::note(ui::Role::Button, fmt::format("Use: {}", label));
        hover::tip_or("Use this product on the job",
                      "This job has a product by that name already: rooms would mix them up.");
        if (use && !taken) asked.use = p;
      } else if (areas) {
        // The area reaches past the row by the same 4 and 2 points that the list was indented and
        // lowered by, so the first row's fill isn't clipped.
        const ImVec2 area_min(at.x - zoom.px(4.0f), at.y - zoom.px(2.0f));
        const ImVec2 area_max(list_right, bottom + zoom.px(2.0f));
        const float space_2 = zoom.px(lk.space_2);
        // The click areas move the cursor back up over the row, so its place below the row is kept
        // first.
        const ImVec2 after = ImGui::GetCursorScreenPos();
        // A click area laid over the row, the cursor put back after it.
        const auto click_area = [](const char* id, ImVec2 min, ImVec2 max) {
          ImGui::SetCursorScreenPos(min);
          const bool clicked = ImGui::InvisibleButton(id, ImVec2(max.x - min.x, max.y - min.y));
          if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
          return clicked;
        };
        bool hovered_any = false;
        // The label's area first: where the two overlap, the pointer is on the label's.
        if (lines.first_words) {
          const auto& [only, only_tip] = *lines.first_words;
          const float text_w = controls::text_w(body, only);
          // Centred on the row's height: for an area from 10 to 50 and a text size of 16, the top
          // is 22 and the text ends at 38.
          const ImVec2 text_at(list_right - space_2 - text_w,
                               (area_min.y + area_max.y - body.size) / 2.0f);
          const ui::IdScope scope(ui::Id{"first pick only", at_row});
          if (click_area("area", ImVec2(text_at.x - space_2, area_min.y), area_max))
            asked.use_for_waiting = p;
          // Read at once, because the next widget becomes the last item.
          const ui::Response said = ui::last_item();
          hovered_any |= said.hovered;
          list.AddText(body.font, body.size, text_at, ui::colour_u32(palette.ink), only.data(),
                       only.data() + only.size());
          if (controls::keyed(said.id)) {
            const float grow = zoom.px(3.0f);
            controls::ring(list, ImVec2(text_at.x - grow, text_at.y - grow),
                           ImVec2(text_at.x + text_w + grow, text_at.y + body.size + grow),
                           zoom.px(palette.focus_gap), radius_md, zoom.px(palette.focus_ring),
                           ui::colour_u32(palette.accent));
          }
          // The product's label is added because the visible words are the same on each row.
          ui::note(ui::Role::Button, fmt::format("{}: {}", only, label));
          said.tip(only_tip);
        }
        {
          // A different scope name from the label's, so the two widgets called "area" in one row
          // don't share an id.
          const ui::IdScope scope(ui::Id{"first pick", at_row});
          if (click_area("area", area_min, area_max)) asked.use = p;
          const ui::Response said = ui::last_item();
          hovered_any |= said.hovered;
          if (controls::keyed(said.id))
            controls::ring(list, area_min, area_max, zoom.px(palette.focus_gap), radius_md,
                           zoom.px(palette.focus_ring), ui::colour_u32(palette.accent));
          ui::note(ui::Role::Button, label);
        }
        // Puts the layout back below the row, as if the areas had never been placed.
        ImGui::SetCursorScreenPos(after);
        // Either area lights the whole row. This can only be settled here, after both have been
        // submitted.
        if (hovered_any) {
          layers.SetCurrentChannel(&list, 0);
          list.AddRectFilled(area_min, area_max, ui::colour_u32(palette.subtle), radius_md);
        }
      }
      // Has to come before the separator and the next row, which draw on the same list and expect
      // it whole.
      if (areas) layers.Merge(&list);
      separator();
    };

    for (const auto& [index, product] : rows.own) row(product);
    if (!rows.starters.empty()) {
      // The gap parts the Starter heading from own rows, so without any it is left out.
      if (!rows.own.empty()) gap(lk.space_2);
      controls::words(kit, type.strong, palette.ink, "Starter", false);
      controls::words(kit, type.small, palette.muted,
                      "Built in, to use until you add your own. Copy one to your products to "
                      "change it.",
                      true);
      separator();
      for (const auto& [index, product] : rows.starters) row(product);
    }
    // Undoes the indent made before the rows, by the same amount.
    ImGui::Unindent(zoom.px(4.0f));
    ImGui::EndChild();
    ui::note(ui::Role::Panel, "library picker list");
  }

  // The bottom row: Close at the left, Product library at the right end.
  gap(lk.space_3);
  if (ui::button("Close")) asked.close = true;
  hover::tip_key("Close this without picking one", "Esc");
  {
    static constexpr const char* library_label = "Product library";
    const float w = ImGui::CalcTextSize(library_label).x + 2.0f * ImGui::GetStyle().FramePadding.x;
    const float after_close =
        ImGui::GetItemRectMax().x - ImGui::GetWindowPos().x + ImGui::GetStyle().ItemSpacing.x;
    // Right-aligned like the Use button, but never closer to Close than the normal item spacing.
    ImGui::SameLine(std::max(after_close, ImGui::GetWindowContentRegionMax().x - w));
    if (ui::button(library_label)) asked.library = true;
    hover::tip("Open the shop's list of products, to add or change one");
  }
  // A click that picks a product isn't also taken as dismissing the box.
  if (!asked.use && !asked.use_for_waiting && ui::box_dismissed()) asked.close = true;

  // What was asked, once drawn.
  if (asked.tab) {
    // Handled outside the chain below, so a tab change needs no ask. The new tab's rows appear
    // next frame, with the keyboard in the search field.
    state.tab = *asked.tab;
    state.focus = true;
  }
  // The order settles frames with more than one request: a pick goes before editing, the library
  // and closing.
  if (asked.use_for_waiting) {
    asks.use_for_waiting(*asked.use_for_waiting);
  } else if (asked.use) {
    asks.use(*asked.use);
  } else if (asked.edit && lines.edit) {
    asks.edit(*lines.edit);
  } else if (asked.library) {
    asks.library();
  } else if (asked.close) {
    asks.close();
  }
  // An ask may have shut the picker, as `state.tab` refers to the window's own field. A shut
  // picker must not keep the index, or the next pick could replace a product nobody chose. This
  // and `end_box` therefore come after the asks.
  if (!state.tab) state.replace.reset();
  ui::end_box(!state.tab);
}

}  // namespace grimsell
