// A Starter product shown read-only beside the library list: what it is, the buttons that use it
// in the job the page came from or copy it into the shop's own products, and its facts.
#include "app/library.hpp"
#include "grimsell/library/library_form.hpp"
#include "grimsell/library/library_screen.hpp"
#include "grimsell/library/library_words.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace grimsell::library {

// Draws the card from a Starter list fetched anew on this call. A click only records a LibraryAct
// carrying the index into that Starter list, not into the shop's own products, so nothing is
// changed while the card is being drawn.
void LibraryScreen::lib_starter() {
  const library_page::Page& page = library_page;
  const std::vector<job::Product> all = app::library::starters();
  // With no Starter chosen, or an index past the end of the list, nothing at all is drawn, not
  // even the card. After this check the index is good for the rest of the call.
  if (!page.starter || *page.starter >= all.size()) return;
  const std::size_t index = *page.starter;
  const job::Product& product = all[index];
  const app::theme::Palette& palette = ui::shown_palette(look, installed);
  const controls::Kit kit{look, palette, installed.zoom, &installed};
  const ui::Zoom zoom = kit.zoom;
  const auto gap = [&](float points) { ImGui::Dummy({0, zoom.px(points)}); };

  // The same card as the library form's; every gap below is its own.
  const library_page::Card card(kit, "starter view");

  controls::words(kit, look.type_ramp.title, palette.ink, app::library::label(product));
  gap(look.space_1);
  controls::words(
      kit, look.type_ramp.body, palette.muted,
      product.is_boxed() ? "Hard surface, sold by the carton." : "Carpet, cut from the roll.");
  gap(look.space_2);
  controls::words(kit, look.type_ramp.body, palette.ink,
                  "A Starter product: built in, so it can't be changed or deleted here. Copy it "
                  "to your products to make it yours.");
  gap(look.space_3);

  // A lambda because the button has three possible places: alone when there is no use to offer,
  // beside the use button, or on a row of its own when the "only" button takes that place.
  const auto copy_button = [&] {
    ImGui::BeginDisabled(library_locked);
    const bool clicked = ui::button("Copy to my products");
    ImGui::EndDisabled();
    ui::last_item().tip_or("Add a copy to the shop's own products, to name and change",
                           "The shop's product file didn't open, so nothing can be added to it. "
                           "Jobs says why.");
    // The lock is tested again here, so a locked library records no copy whatever the button
    // reports.
    if (clicked && !library_locked) library_act = LibraryAct{LibraryAct::Kind::CopyStarter, index};
  };
  const std::optional<library_page::UseOffer> use = asks.use_offer(product);
  if (!use) {
    copy_button();
  } else {
    // Only the sideways spacing changes, to the same space_2 the budget below subtracts; the two
    // must stay equal for the row to fit. The matching pop comes before the copy button's own row.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                        {zoom.px(look.space_2), ImGui::GetStyle().ItemSpacing.y});
    const float avail = ImGui::GetContentRegionAvail().x;
    // The "only" button's width and the gap are set aside first, so both buttons fit on one row:
    // with 400 px available, a 120 px button and an 8 px gap, the use button may take 272.
    const float budget =
        use->only ? avail - library_page::button_w(kit, look.type_ramp.strong, use->only->first) -
                        zoom.px(look.space_2)
                  : avail;
    if (library_page::use_button(kit, use->words, use->reason, budget))
      library_act = LibraryAct{LibraryAct::Kind::UseStarterInJob, index};
    ImGui::SameLine();
    if (use->only) {
      if (library_page::only_button(kit, use->only->first, use->only->second))
        library_act = LibraryAct{LibraryAct::Kind::UseStarterForRooms, index};
    } else {
      copy_button();
    }
    ImGui::PopStyleVar();
    if (use->only) {
      gap(look.space_2);
      copy_button();
    }
  }

  gap(look.space_6);
  const controls::KitFont small = controls::font_of(kit, look.type_ramp.small);
  const controls::KitFont body = controls::font_of(kit, look.type_ramp.body);
  const float row_h = zoom.px(28);
  const float square = zoom.px(20);
  for (const library_page::Fact& fact : library_page::starter_facts(product)) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    // The dummy item reserves the row in the layout and moves the cursor on. The painting below
    // goes straight to the draw list at absolute positions, which moves nothing.
    ImGui::Dummy({width, row_h});
    // Draw list text is no item of its own, so label and value are noted here as one text.
    ui::note(ui::Role::Text, fmt::format("{}: {}", fact.label, fact.value));
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const auto paint = [&list](const controls::KitFont& f, ImVec2 p, app::theme::Rgba colour,
                               std::string_view words) {
      // Without a font the toolkit's current font and size are used. Both ends of the words are
      // passed because a string_view need not end in a null.
      if (f.font != nullptr)
        list.AddText(f.font, f.size, p, ui::colour_u32(colour), words.data(),
                     words.data() + words.size());
      else
        list.AddText(p, ui::colour_u32(colour), words.data(), words.data() + words.size());
    };
    // Centred by height: a 14 px font in a 28 px row starts 7 px down.
    paint(small, {at.x, at.y + (row_h - small.size) / 2.0f}, palette.muted, fact.label);
    float right = at.x + width;
    // Found by its label, so the wording must stay the same as in starter_facts. Without a
    // readable colour no square is drawn and the value keeps the row's right edge.
    if (fact.label == "Swatch") {
      if (const std::optional<job::Rgb> rgb = product.rgb()) {
        const ImVec2 sq{right - square, at.y + (row_h - square) / 2.0f};
        list.AddRectFilled(sq, {sq.x + square, sq.y + square},
                           ui::colour_u32({rgb->r, rgb->g, rgb->b, 255}), zoom.px(look.radius_sm));
        right = sq.x - zoom.px(look.space_2);
      }
    }
    // Measured in the font it is painted with, so that it ends exactly at `right`: a 60 px value
    // with its right edge at 300 starts at 240.
    const float value_w = controls::text_w(body, fact.value);
    paint(body, {right - value_w, at.y + (row_h - body.size) / 2.0f},
          fact.value == "Not set" ? palette.muted : palette.ink, fact.value);
    list.AddLine({at.x, at.y + row_h}, {at.x + width, at.y + row_h},
                 ui::colour_u32(palette.row_border), zoom.px(look.stroke_rule));
  }
  if (page.note) {
    gap(look.space_2);
    controls::words(kit, look.type_ramp.small, palette.muted, *page.note);
  }
}

}  // namespace grimsell::library
