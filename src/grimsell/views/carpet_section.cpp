// The job panel's carpet to order: the square yards as a big number, the rolls that make it up,
// one block a hard-surface product with its cartons, and why nothing can be ordered yet. The
// numbers copy themselves for the shop's own quoting program.
#include "grimsell/views/carpet_section.hpp"
#include "grimsell/shared/job_panel_kit.hpp"
#include "grimsell/shared/legend.hpp"
#include "grimsell/shared/product_swatch.hpp"
#include "grimsell/views/carpet_words.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/strip_model.hpp"

#include "app/progress.hpp"
#include "grimsell/ui/hover.hpp"
#include "layout/records.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "report/hard.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>

#include <fmt/core.h>

namespace grimsell {

namespace jobpanel {

namespace {

// The words of one run in a style and colour, no wider than the line has left; starts a new line
// when they don't fit after what came before on this one.
void carpet_section_run(const controls::Kit& kit, const app::theme::Font& style,
                        app::theme::Rgba colour, std::string_view text, bool first) {
  // The cursor has to be back on the previous line before the free width is read, since
  // GetContentRegionAvail counts from the cursor. With 80 pixels left, a 100 pixel run goes to a
  // new line and a 60 pixel one stays. SameLine adds no gap, so any blank between runs must be in
  // the words.
  if (!first) {
    const float w = controls::text_w(controls::font_of(kit, style), text);
    ImGui::SameLine(0.0f, 0.0f);
    if (w > ImGui::GetContentRegionAvail().x) ImGui::NewLine();
  }
  controls::words(kit, style, colour, text, false);
}

}  // namespace

bool big_number(const controls::Kit& kit, std::string_view text, app::theme::Rgba colour,
                float highlight, bool updating) {
  const app::theme::Look& look = kit.look;
  const ui::Zoom z = kit.zoom;
  // Only the number is drawn in the big style, but the whole `text` is handed over as what a click
  // copies. The unit is drawn apart and takes no click.
  const auto [number, unit] = number_and_unit(text);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  // The highlight lies behind the row, so it is painted on a channel below once the row is laid.
  list.ChannelsSplit(2);
  // Text goes to channel 1 now and the highlight to channel 0 later; merging puts the lower
  // channel underneath. A draw list's channels can't be split again before they are merged, so
  // nothing called in between may split this same list, and no return may skip the merge.
  list.ChannelsSetCurrent(1);
  const ImVec2 top = ImGui::GetCursorScreenPos();
  // The group makes the number, the unit and "Updating" one item, so the GetItemRectMax right
  // after EndGroup gives the corner of the whole row. Another item drawn between those two calls
  // would give the highlight the wrong extent.
  ImGui::BeginGroup();
  const bool copied =
      field::copyable(kit, app::theme::Font::numbers(look.type_ramp.big, number, colour), text,
                      ui::Id{"big number", 0});
  if (!unit.empty()) {
    const std::string_view shown = unit_spelled(unit);
    const controls::KitFont font = controls::font_of(kit, look.type_ramp.title);
    const float w = controls::text_w(font, shown);
    const float drop = 0.3f * (look.type_ramp.big.size - look.type_ramp.title.size);
    ImGui::SameLine(0.0f, z.px(6.0f));
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // AddText takes no room in the layout, so a Dummy reserves it; without one, "Updating" would
    // land on top of the unit. The position is read first because the Dummy moves the cursor. The
    // max keeps the extra height from going negative when the title style is larger than the big
    // one.
    ImGui::Dummy({w, font.size + z.px(std::max(drop, 0.0f))});
    ImGui::GetWindowDrawList()->AddText(font.font, font.size, at, ui::colour_u32(colour),
                                        shown.data(), shown.data() + shown.size());
    ui::note(ui::Role::Text, shown);
  }
  if (updating) {
    ImGui::SameLine(0.0f, z.px(6.0f));
    controls::words(kit, look.type_ramp.small, kit.palette.muted, "Updating", false);
  }
  ImGui::EndGroup();
  const ImVec2 bottom = ImGui::GetItemRectMax();
  list.ChannelsSetCurrent(0);
  if (highlight > 0.0f) {
    // The toolkit blends straight alpha: fading the alpha alone fades all four channels alike.
    app::theme::Rgba soft = kit.palette.accent_soft;
    // An alpha of 40 at highlight 0.5 becomes 20. A highlight above 1 counts as 1, and the clamp
    // keeps the value within what a byte holds before the cast, which drops any fraction.
    soft.a = static_cast<std::uint8_t>(
        std::clamp(static_cast<float>(soft.a) * std::min(highlight, 1.0f), 0.0f, 255.0f));
    list.AddRectFilled({top.x - z.px(6.0f), top.y - z.px(2.0f)},
                       {bottom.x + z.px(6.0f), bottom.y + z.px(2.0f)}, ui::colour_u32(soft),
                       z.px(look.radius_md));
  }
  list.ChannelsMerge();
  return copied;
}

std::optional<std::string> hard_block(const controls::Kit& kit,
                                      const report::hard::HardSurface& surface) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& p = kit.palette;
  // Every block uses the same "cartons" id inside, so the product in the scope is what tells the
  // blocks' click targets apart when several are drawn in one frame.
  const ui::IdScope scope(ui::Id{"hard block", surface.product});
  shared::number_heading(kit, fmt::format("{} to order", surface.name));
  if (surface.rooms.empty() && surface.flights.empty()) {
    controls::words(kit, look.type_ramp.body, p.muted,
                    "No rooms yet: pick it in a room's panel (click the room).");
    return std::nullopt;
  }
  std::optional<std::string> copied;
  // The test is whether a count exists, not whether it is above zero: a count of 0 is drawn as "0
  // cartons", and only a missing one reads NOT SET.
  if (surface.cartons.count) {
    const std::int64_t n = *surface.cartons.count;
    const std::string digits = std::to_string(n);
    // A click copies the bare digits, while the caller gets the fuller cartons_text() to show as
    // what was copied.
    if (field::copyable(kit, app::theme::Font::numbers(look.type_ramp.big, digits, p.ink), digits,
                        ui::Id{"cartons", 0}))
      copied = surface.cartons_text();
    ImGui::SameLine(0.0f, kit.zoom.px(6.0f));
    controls::words(kit, look.type_ramp.key, p.ink, n == 1 ? "carton" : "cartons", false);
  } else {
    controls::words(kit, look.type_ramp.key, p.warn_ink, "NOT SET", false);
    hover::tip("Cartons need the product's waste and its SF a carton. Nothing is guessed.");
  }
  // A product used only on stairs has flights but no rooms; it skips the order line and is
  // described by the stairs sentence below.
  if (!surface.rooms.empty())
    controls::words(kit, look.type_ramp.body, p.ink, surface.order_line());
  for (const std::string& missing : surface.missing())
    controls::words(kit, look.type_ramp.body, p.warn_ink, missing);
  // Rooms and stairs share one paragraph. The blank goes in only when there are words before it,
  // so a product with stairs alone doesn't start with a space.
  std::string where = surface.where_text().value_or("");
  if (!surface.flights.empty()) {
    if (!where.empty()) where += ' ';
    where += fmt::format("{}, ordered by the step.", surface.stairs_text().value_or(""));
  }
  if (!where.empty()) controls::words(kit, look.type_ramp.body, p.muted, where);
  return copied;
}

std::optional<std::string> roll_line(const controls::Kit& kit, const layout::Layout& layout,
                                     bool in_summary, std::size_t cuts, app::theme::Rgba colour) {
  const app::theme::Font& body = kit.look.type_ramp.body;
  const RollLineWords words = roll_line_words(layout, in_summary, cuts);
  std::optional<std::string> copied;
  if (field::copyable(kit, body, colour, words.length, words.length, ui::Id{"roll length", 0}))
    copied = words.length;
  carpet_section_run(kit, body, colour, words.words, false);
  hover::tip(words.tip);
  // The cuts form never shows waste, even when the words carry one. The comma is a run of its own,
  // so the waste can move to a new line without taking the comma along.
  if (in_summary && words.waste) {
    carpet_section_run(kit, body, colour, ", ", false);
    carpet_section_run(kit, body, colour, *words.waste, false);
    hover::tip(waste_tip);
  }
  return copied;
}

bool carpet_off_row(const controls::Kit& kit) {
  static constexpr std::array<shared::Link, 1> turn_on{
      shared::Link{"Turn on", "Turn on to lay carpet out on the plan and cut it from the roll"}};
  // There is one link in the row, so any value returned means Turn on was clicked.
  return link_row(kit, "Carpet: off for this job", turn_on).has_value();
}

CarpetAsked carpet_to_order(const controls::Kit& kit, const CarpetSeen& seen, SyShown& shown) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  const app::theme::Type& type = look.type_ramp;
  const ui::Zoom z = kit.zoom;
  const plan::Editor& e = seen.editor;
  const layout::Layout* const layout = seen.layout;
  const std::vector<strip::RollShown>& rolls_shown = seen.rolls;
  const bool stale = seen.stale;
  const bool carpet = seen.carpet;
  CarpetAsked asked;
  const bool cut_groups = layout && !layout->groups.empty();
  // Only the numbers part shows the total, and it shows only with carpet cut.
  const std::string& total = seen.total;
  jobpanel::Flash flash;
  // `shown` is left alone while the layout is stale or no carpet is cut, so the next total is
  // compared with the last one seen from a current layout, not with a passing one.
  if (layout && !stale && carpet && cut_groups) {
    flash = jobpanel::sy_flash(shown, total, seen.now);
    if (flash.repaint) asked.repaint = true;
  }
  // Past this block `layout` is never null, which the single-roll line below relies on when it
  // dereferences it. With carpet off and no layout, nothing is drawn, the hard surfaces included.
  if (!layout) {
    if (!carpet) return asked;
    shared::number_heading(kit, "Carpet to order");
    controls::words(kit, type.body, palette.muted, "Updating");
    return asked;
  }
  const app::theme::Rgba numbers = stale ? palette.muted : palette.ink;
  const job::settings::Values values = e.values();
  const std::vector<report::hard::HardSurface> hard =
      report::hard::hard_surface(e.job, e.plan, values.hard_waste_tenths);
  const std::vector<std::string> unfloored = report::hard::no_product_rooms(e.job, e.plan);
  // A product listed on the job but used in no room and on no flight doesn't count as in use,
  // though it still gets its block below with the "No rooms yet" words.
  const bool hard_in_use = std::ranges::any_of(hard, [](const report::hard::HardSurface& h) {
    return !h.rooms.empty() || !h.flights.empty();
  });
  // The five flags are matched by position and are all bools, so swapping two would still compile
  // and quietly pick another part.
  const jobpanel::CarpetPart part = jobpanel::carpet_part(
      {carpet, cut_groups, hard_in_use, !e.plan.groups.empty() || !e.solved.flights.empty(),
       !unfloored.empty()});
  // One variable collects the click from whichever number was hit; if more than one were set in a
  // frame, the last drawn would win.
  std::optional<std::string> copied;
  // Tells whether something stands above the next hard block, so that the first block gets no gap
  // over it when the part is none.
  bool drawn = part != jobpanel::CarpetPart::none;

  switch (part) {
  case jobpanel::CarpetPart::none: break;
  case jobpanel::CarpetPart::floor: {
    shared::number_heading(kit, "Floor");
    const std::string& area = e.plan.area_total;
    // "412 SF" splits into "412", drawn big, and "SF" after it, while a click copies both. With no
    // space, find gives npos, substr then takes the whole text as the number, and the unit is
    // skipped.
    const std::size_t space = area.find(' ');
    const std::string_view number = std::string_view(area).substr(0, space);
    if (field::copyable(kit, app::theme::Font::numbers(type.big, number, palette.ink), area,
                        ui::Id{"floor area", 0}))
      copied = area;
    if (space != std::string::npos) {
      ImGui::SameLine(0.0f, z.px(6.0f));
      controls::words(kit, type.key, palette.ink, std::string_view(area).substr(space + 1), false);
    }
    controls::words(kit, type.body, palette.muted,
                    "No carpet on this job: rooms, SF and perimeter only.");
    break;
  }
  case jobpanel::CarpetPart::numbers: {
    shared::number_heading(kit, "Carpet to order");
    if (jobpanel::big_number(kit, total, numbers, flash.highlight, stale)) copied = total;
    const bool details = seen.details;
    if (rolls_shown.size() >= 2) {
      controls::words(kit, type.body, palette.muted,
                      fmt::format("{} rolls, one for each carpet.", rolls_shown.size()));
      if (details) {
        const std::optional<job::Layout>& record = e.job.layout;
        const std::size_t products = record ? record->products.size() : 0;
        for (std::size_t k = 0; k < rolls_shown.size(); ++k) {
          const strip::RollShown& roll = rolls_shown[k];
          // The ids "roll sy" and "roll length" repeat for each roll, so the roll's index has to
          // set them apart.
          const ui::IdScope scope(ui::Id{"roll", k});
          ImGui::Dummy({1.0f, z.px(look.space_1)});
          const ImVec2 at = ImGui::GetCursorScreenPos();
          // Reserves a 14 by 14 square for the dot, which is painted around its middle, 7 in from
          // the corner read just before.
          ImGui::Dummy({z.px(14.0f), z.px(14.0f)});
          const app::theme::Rgba fill = shared::roll_swatch(palette, roll.product, products);
          shared::paint_swatch_dot(*ImGui::GetWindowDrawList(), palette,
                                   {at.x + z.px(7.0f), at.y + z.px(7.0f)}, fill, z.factor);
          ImGui::SameLine(0.0f, z.px(6.0f));
          controls::words(kit, type.strong, numbers, shared::roll_name(record, roll.product),
                          false);
          const std::string sy = roll.layout.sy_text();
          const float w = controls::text_w(controls::font_of(kit, type.body), sy);
          ImGui::SameLine(0.0f, z.px(6.0f));
          // Pushes the square yards to the right edge: with 300 pixels left and a 60 pixel text,
          // the cursor moves on by 240. When the name leaves too little room, the text simply
          // follows it.
          const float right = ImGui::GetContentRegionAvail().x - w;
          if (right > 0.0f) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + right);
          if (field::copyable(kit, app::theme::Font::numbers(type.body, sy, numbers), sy,
                              ui::Id{"roll sy", 0}))
            copied = sy;
          if (auto length = jobpanel::roll_line(kit, roll.layout, true, 0, palette.muted))
            copied = std::move(length);
        }
      }
    } else if (details) {
      // With fewer than two rolls the line comes from the layout itself, and no name or swatch is
      // needed to tell rolls apart.
      if (auto length = jobpanel::roll_line(kit, *layout, true, 0, palette.muted))
        copied = std::move(length);
    }
    break;
  }
  case jobpanel::CarpetPart::no_rooms:
    shared::number_heading(kit, "Carpet to order");
    controls::words(kit, type.body, palette.muted, "Nothing to cut yet: the plan has no rooms.");
    break;
  // Only a heading here: the rooms without a product are named by the warning line at the end of
  // the section.
  case jobpanel::CarpetPart::no_product: shared::number_heading(kit, "Nothing to order yet"); break;
  case jobpanel::CarpetPart::no_carpet_cut:
    shared::number_heading(kit, "Carpet to order");
    controls::words(kit, type.body, palette.muted, "Nothing to cut yet: no room has carpet.");
    break;
  }

  if (carpet && cut_groups)
    if (const std::optional<std::string> so_far = app::progress::so_far_words(e))
      controls::words(kit, type.body, palette.warn_ink, *so_far);

  for (const report::hard::HardSurface& surface : hard) {
    if (drawn) ImGui::Dummy({1.0f, z.px(look.space_3)});
    drawn = true;
    if (auto cartons = jobpanel::hard_block(kit, surface)) copied = std::move(cartons);
  }
  if (!unfloored.empty()) {
    ImGui::Dummy({1.0f, z.px(look.space_2)});
    controls::words(kit, type.body, palette.warn_ink, report::hard::no_product_line(unfloored));
  }
  asked.copied = std::move(copied);
  return asked;
}

}  // namespace jobpanel

}  // namespace grimsell
