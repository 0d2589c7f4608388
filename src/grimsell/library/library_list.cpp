// The product library page's top bar, its list of the shop's products and the Starters, and the
// delete box. Rows are cards of known height, so those outside the scrolled view are only
// stepped over: a shop with a thousand products draws the few that show.
#include "app/library.hpp"
#include "grimsell/library/library_screen.hpp"
#include "grimsell/library/library_words.hpp"
#include "grimsell/panels/product_line.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/empty_state.hpp"
#include "grimsell/ui/kept_text.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"
#include "units/text.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace grimsell::library {

namespace {

// What the list shows of one product.
struct LibraryRow {
  // For an own product this is its place in `products`. For a Starter it is the Starter index, so
  // the number means nothing without `starter` beside it.
  std::size_t index = 0;
  bool starter = false;
  // Borrowed, never owned: it points into `products` or at a product of the Starter list fetched
  // for this draw. Nothing may add to or remove from `products` while the rows are in use.
  const job::Product* product = nullptr;
};

}  // namespace

// Lays the title, the search field and the add button on one line. The cursor must already stand
// on that line, since its height on entry is taken as the row's top. The search text is written
// straight into the page, where `lib_list` reads it; a click on the add button is only reported in
// `library_act`.
void LibraryScreen::lib_top() {
  library_page::Page& page = library_page;
  const app::theme::Palette& palette = ui::shown_palette(look, installed);
  const controls::Kit kit{look, palette, installed.zoom, &installed};
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  // The row's items are centred on the back link before them, the row's tallest.
  const float row_top = ImGui::GetCursorPosY();
  const float row_h = kit.zoom.px(look.control_h_lg);
  // Each offset is measured from the saved `row_top`, so the offsets of earlier items don't add up
  // along the line. In a row 40 high an item 24 high starts 8 down; one 48 high starts at the top
  // instead of 4 above it.
  const auto centred = [row_top, row_h](float height) {
    ImGui::SetCursorPosY(row_top + std::max(0.0f, (row_h - height) / 2.0f));
  };

  centred(controls::font_of(kit, look.type_ramp.title).size);
  controls::words(kit, look.type_ramp.title, palette.ink, "Product library", false);
  ImGui::SameLine(0.0f, 2.0f * spacing);

  centred(ImGui::GetFrameHeight());
  ImGui::SetNextItemWidth(kit.zoom.px(240));
  ui::input_text_with_hint("##library search", "Find a product", page.search);
  ui::note(ui::Role::Field, "Find a product");
  ui::last_item().tip("Find a product: type part of its name or maker");
  // ImGui's item queries answer for the last item submitted, so the ring has to be drawn before
  // the add button is.
  if (ImGui::IsItemActive()) {
    const float gap = kit.zoom.px(look.focus_gap);
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    ImGui::GetWindowDrawList()->AddRect(
        {a.x - gap, a.y - gap}, {b.x + gap, b.y + gap}, ui::colour_u32(palette.accent),
        ImGui::GetStyle().FrameRounding, 0, kit.zoom.px(look.focus_ring));
  }

  const library_page::EmptyWords add = library_page::empty_words(page.hard_surface);
  // The button's width has to be known before it is drawn, to set it against the right edge. With
  // 90 of text and a padding of 8 it is 106 wide, and in content ending at 1000 it starts at 894.
  const float add_w = controls::text_w(controls::font_of(kit, look.type_ramp.body), add.add) +
                      2.0f * ImGui::GetStyle().FramePadding.x;
  ImGui::SameLine(std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - add_w));
  centred(ImGui::GetFrameHeight());
  bool none_of_tab = true;
  for (const job::Product& p : products)
    if (p.is_boxed() == page.hard_surface) none_of_tab = false;
  // The add button is the primary one only while the tab has no product of the shop's own and the
  // search is blank. Spaces alone count as blank, and Starters don't count as products here.
  const bool lead = units::text::trim(page.search).empty() && none_of_tab;
  bool clicked = false;
  if (lead) {
    clicked = controls::primary(add.add.data(), !library_locked, palette);
  } else {
    // The plain button takes no enabled flag, so the disabled state is wrapped round it. Begin and
    // End must stay paired on every path.
    ImGui::BeginDisabled(library_locked);
    clicked = ui::button(add.add.data());
    ImGui::EndDisabled();
  }
  ui::last_item().tip_or(add.add_tip,
                         "The shop's product file didn't open, so nothing can be "
                         "added to it. Jobs says why.");
  if (clicked && !library_locked) library_act = LibraryAct{LibraryAct::Kind::Add};

  // The hairline under the bar, reaching past the content at both ends.
  const ImVec2 origin = ImGui::GetWindowPos();
  // The content region is measured from the window's corner while the draw list works in screen
  // coordinates, so the window's position is added.
  const float line_y = origin.y + ImGui::GetWindowContentRegionMax().y;
  const float reach = kit.zoom.px(24);
  ImGui::GetWindowDrawList()->AddLine(
      {origin.x + ImGui::GetWindowContentRegionMin().x - reach, line_y},
      {origin.x + ImGui::GetWindowContentRegionMax().x + reach, line_y},
      ui::colour_u32(palette.border), kit.zoom.px(look.stroke_rule));
}

// Gathers the rows that pass the tab and the search, own products first and Starters after, then
// draws them in that order. It changes neither the page nor the products: a tab, add or row click
// goes into `library_act`, and the rest of the frame is still drawn from the old state.
void LibraryScreen::lib_list() {
  library_page::Page& page = library_page;
  const app::theme::Palette& palette = ui::shown_palette(look, installed);
  const controls::Kit kit{look, palette, installed.zoom, &installed};
  const ui::Zoom zoom = kit.zoom;

  // A locked library shows its sentence and nothing else. The path named is the open store's file,
  // or else the library file, or none when neither is set.
  if (library_locked) {
    std::optional<std::string> file;
    if (store) {
      file = store->products_file().string();
    } else if (library_file) {
      file = library_file->string();
    }
    field::why_line(kit, look.type_ramp.body,
                    library_page::unreadable_words(store.has_value(), file));
    return;
  }

  const controls::Seg segs[] = {{"Carpet", "Carpet", "Show the carpets", "", true},
                                {"Hard surface", "Hard surface",
                                 "Show the hard floors (LVP, laminate, wood, tile)", "", true}};
  const controls::SegStyle seg_style{&look.type_ramp.body, look.stroke_control, palette.border};
  // The numbers follow the order of `segs`: 0 is carpet and 1 is hard surface. Reordering the
  // segments means changing this line and the `*picked == 1` below.
  const std::size_t current = page.hard_surface ? 1 : 0;
  if (const std::optional<std::size_t> picked =
          controls::segmented_in(kit, segs, current, std::nullopt, look.control_h, seg_style);
      picked && *picked != current)
    library_act = LibraryAct{LibraryAct::Kind::Tab, 0, *picked == 1};
  // Counted without the search and without the Starters: with three carpets and a search that
  // finds one, it still says 3.
  std::size_t of_tab = 0;
  for (const job::Product& p : products)
    if (p.is_boxed() == page.hard_surface) ++of_tab;
  ImGui::SameLine();
  ImGui::AlignTextToFramePadding();
  controls::words(kit, look.type_ramp.body, palette.muted, fmt::format("{} in the library", of_tab),
                  false);
  // Below the tabs every gap is the list's own.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0.0f});
  // Pops the spacing pushed above however the function is left, as ImGui needs each push matched
  // by a pop. It must be declared after the push.
  struct LibraryListSpacing {
    ~LibraryListSpacing() { ImGui::PopStyleVar(); }
  } spacing;
  ImGui::Dummy({0, zoom.px(look.space_4)});

  const std::string needle = library_page::needle_of(page.search);
  std::vector<LibraryRow> rows;
  for (std::size_t i = 0; i < products.size(); ++i)
    if (products[i].is_boxed() == page.hard_surface && library_page::matches(products[i], needle))
      rows.push_back({i, false, &products[i]});
  // Taken before the Starters are added, so it is both the number of own rows found and the
  // position of the first Starter row.
  const std::size_t own_rows = rows.size();
  // Held in a local to the end of the function because the rows keep the addresses of its
  // products.
  const app::library::Indexed starters = app::library::starters_of_kind(
      page.hard_surface ? job::ProductKind::boxed : job::ProductKind::roll);
  // The index stored is the one paired with the product, not its position in this list of one
  // kind.
  for (const auto& [index, product] : starters)
    if (library_page::matches(product, needle)) rows.push_back({index, true, &product});
  const bool any_starter = rows.size() > own_rows;

  // With no own row there are three outcomes. A blank search shows the empty state, a search that
  // finds nothing shows the sentence, and a search that finds only Starters, such as "starter",
  // shows neither and goes on to their rows.
  if (own_rows == 0 && needle.empty()) {
    const library_page::EmptyWords empty = library_page::empty_words(page.hard_surface);
    bool add = false;
    if (ImGui::GetContentRegionAvail().x >= zoom.px(360)) {
      controls::EmptyState card;
      card.drawing = page.hard_surface ? controls::planks_drawing : controls::roll_drawing;
      card.heading = empty.heading;
      card.words = empty.words;
      // While a Starter is shown the empty state has no button, which leaves the top bar's as the
      // way to add.
      if (!page.starter) card.first = controls::EmptyAction{empty.add, empty.add_tip};
      add = controls::empty_state_in(kit, card, 40, 360).first;
    } else {
      controls::words(kit, look.type_ramp.title, palette.ink, empty.heading);
      ImGui::Dummy({0, zoom.px(look.space_1)});
      controls::words(kit, look.type_ramp.body, palette.muted, empty.words);
      ImGui::Dummy({0, zoom.px(look.space_2)});
      if (!page.starter) {
        const controls::KitFont label = controls::font_of(kit, look.type_ramp.strong);
        // The push and the pop test the same pointer, so the font stack stays balanced when there
        // is no such font.
        if (label.font != nullptr) ImGui::PushFont(label.font);
        add = controls::primary(empty.add.data(), !library_locked, palette,
                                ImVec2(0, zoom.px(look.control_h)));
        if (label.font != nullptr) ImGui::PopFont();
        ui::last_item().tip(empty.add_tip);
      }
    }
    // No kind is passed along: a new product gets the kind of the tab shown.
    if (add) library_act = LibraryAct{LibraryAct::Kind::Add};
  } else if (own_rows == 0 && !any_starter) {
    controls::words(kit, look.type_ramp.body, palette.muted,
                    "Nothing in this tab has those letters.");
  }

  const controls::KitFont strong = controls::font_of(kit, look.type_ramp.strong);
  const controls::KitFont body = controls::font_of(kit, look.type_ramp.body);
  // The border's share comes off the padding, so a take of 1 leaves 13 and 9 of the 14 and 10.
  const float take = library_page::border_take(look.stroke_rule);
  const float pad_x = zoom.px(14 - take);
  const float pad_y = zoom.px(10 - take);
  const float swatch = zoom.px(36);
  const float gap = zoom.px(look.space_2);
  const float radius = zoom.px(look.radius_md);
  const float stroke = zoom.px(look.stroke_rule);

  for (std::size_t r = 0; r < rows.size(); ++r) {
    const LibraryRow& row = rows[r];
    // Reached only when at least one Starter row exists, so the heading never stands over nothing.
    if (r == own_rows) {
      ImGui::Dummy({0, zoom.px(own_rows > 0 ? look.space_4 : look.space_2)});
      controls::words(kit, look.type_ramp.title, palette.ink, "Starter");
      ImGui::Dummy({0, zoom.px(look.space_1)});
      controls::words(kit, look.type_ramp.body, palette.muted,
                      "Built in, to use until you add your own. Copy one to your products to "
                      "change it.");
      ImGui::Dummy({0, zoom.px(look.space_2)});
    }
    const job::Product& product = *row.product;
    // A product without a name has its maker in its label already, as in "Brantwell Mills, style
    // 40", so the maker gets a line only under a name.
    const std::optional<std::string> maker = product.named() ? product.maker_words() : std::nullopt;
    // Must add up the same lines that `paint` draws below, as the card's height is fixed before
    // any text is. With a strong size of 16, a body size of 14, a padding of 9 and a swatch of 36,
    // a card with a maker is 18 + 44 = 62 high; without one the text is 30, the swatch is taller,
    // and the card is 54.
    const float lines = strong.size + (maker ? body.size : 0.0f) + body.size;
    const float width = ImGui::GetContentRegionAvail().x;
    const ImVec2 size{width, 2.0f * pad_y + std::max(swatch, lines)};
    // Each kind is compared with its own index, so own product 2 and Starter 2 are not taken for
    // each other.
    const bool shown = row.starter ? page.starter == row.index : page.open == row.index;

    const ImVec2 at = ImGui::GetCursorScreenPos();
    // Every row uses the id "row", so the scope carries the kind and the index to tell them apart.
    // It covers both branches below, which gives a row the same id in view and out of it.
    const ui::IdScope id({row.starter ? "library row starter" : "library row", row.index});
    if (!ImGui::IsRectVisible(size) && !ui::navigation_looks()) {
      // Out of view the row is only stepped over, yet Tab still reaches it, and an arrow's
      // frame lays it out so that the arrow can move on to it.
      ui::control_stop_at(ImGui::GetID("row"), ui::Rect{{at.x, at.y}, {size.x, size.y}});
      // Takes the same height as the drawn card, so the scroll range and the places of later rows
      // don't depend on what is in view.
      ImGui::Dummy(size);
    } else {
      // Only takes the clicks and the keyboard; the card is painted over its rectangle afterwards,
      // from the background up.
      const bool clicked = ImGui::InvisibleButton("row", size);
      const std::string label = app::library::label(product);
      ui::note(ui::Role::Button, fmt::format("Product: {}", label), shown);
      const ui::Response response = ui::last_item();
      if (response.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
      response.tip(row.starter ? "Open this Starter product, to see it, use it or copy it"
                               : "Open this product, to see or change it");

      ImDrawList& list = *ImGui::GetWindowDrawList();
      const ImVec2 end{at.x + size.x, at.y + size.y};
      list.AddRectFilled(at, end, ui::colour_u32(shown ? palette.accent_soft : palette.panel),
                         radius);
      list.AddRect(at, end, ui::colour_u32(palette.border), radius, 0, stroke);
      if (controls::keyed(response.id))
        controls::ring(list, at, end, zoom.px(palette.focus_gap), radius,
                       zoom.px(palette.focus_ring), ui::colour_u32(palette.accent));
      // The product's own colour, fully opaque, replaces the fill for its kind. Planks are still
      // drawn over it for boxed products.
      app::theme::Rgba fill = product.is_boxed() ? palette.room_fill_hard : palette.room_fill;
      if (const std::optional<job::Rgb> rgb = product.rgb()) fill = {rgb->r, rgb->g, rgb->b, 255};
      const ImVec2 sw{at.x + pad_x, at.y + (size.y - swatch) / 2.0f};
      list.AddRectFilled(sw, {sw.x + swatch, sw.y + swatch}, ui::colour_u32(fill),
                         zoom.px(look.radius_sm));
      if (product.is_boxed())
        controls::planks_drawing(list, sw, {sw.x + swatch, sw.y + swatch}, palette.plank, zoom);
      float x = sw.x + swatch + gap;
      // The text block is centred on its own height: 44 of text in a card of 62 starts 9 down, and
      // 30 in a card of 54 starts 12 down.
      float y = at.y + (size.y - lines) / 2.0f;
      // The shop's words are painted as they are, never read as a format or an id.
      const auto paint = [&](const controls::KitFont& f, app::theme::Rgba colour,
                             std::string_view words) {
        // Both calls pass the end of the words, so the view needn't end in a null. Without a font
        // of its own the text falls back to ImGui's current one.
        if (f.font != nullptr)
          list.AddText(f.font, f.size, {x, y}, ui::colour_u32(colour), words.data(),
                       words.data() + words.size());
        else
          list.AddText({x, y}, ui::colour_u32(colour), words.data(), words.data() + words.size());
        // Moves down one line for the next call, so the order of the calls is the order on the
        // card.
        y += f.size;
      };
      paint(strong, palette.ink, label);
      if (maker) paint(body, palette.ink, *maker);
      paint(body, palette.muted, panels::spec_line(product));
      // A click on the row already shown reports nothing, so it can't disturb what the page has
      // open.
      if (clicked && !shown) {
        library_act = LibraryAct{
            row.starter ? LibraryAct::Kind::OpenStarter : LibraryAct::Kind::OpenProduct, row.index};
        // The product is copied, since the list may be replaced before the action is carried out.
        // A Starter is found by its index alone.
        if (!row.starter) library_act->shown = product;
      }
    }
    ImGui::Dummy({0, zoom.px(look.space_1)});
  }
}

// Draws the question and its two answers for the product in `page.asking`, under the label the
// caller gives. Neither answer touches the list or the page here: both are reported in
// `library_act`, and `page.asking` is left as it was.
void LibraryScreen::lib_delete(const std::string& label) {
  library_page::Page& page = library_page;
  const app::theme::Palette& palette = ui::shown_palette(look, installed);
  const controls::Kit kit{look, palette, installed.zoom, &installed};
  const std::size_t asking = page.asking.value_or(0);
  controls::words(kit, look.type_ramp.title, palette.ink, fmt::format("Delete {}?", label));
  ImGui::Dummy({0, kit.zoom.px(look.space_2)});
  controls::words(kit, look.type_ramp.body, palette.ink,
                  "It goes from the library. Jobs that use it keep their own copy.");
  ImGui::Dummy({0, kit.zoom.px(look.space_3)});
  const bool remove = controls::primary("Delete it", true, palette);
  ui::last_item().tip("Delete it from the shop's list");
  ImGui::SameLine();
  const bool keep = ui::button("Keep it");
  ui::last_item().tip_key("Keep it, and close this", "Esc");
  if (remove) {
    library_act = LibraryAct{LibraryAct::Kind::Delete, asking};
    // The box names the product it shows: that one is deleted, or none when it has gone.
    if (asking < products.size()) library_act->shown = products[asking];
  }
  if (keep) library_act = LibraryAct{LibraryAct::Kind::CancelDelete};
}

}  // namespace grimsell::library
