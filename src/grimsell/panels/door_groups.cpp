/*
 * Draws the extras and the heights of a door card afresh each frame from the shapes passed in, and
 * turns changes the controls report into request values. Typed rows are keyed by door_groups_field
 * from the door's reference, so both functions draw nothing for a door without one. The extras can
 * hand back several requests at once, with a clicked one last. The heights group hands back one at
 * most: when two of its rows commit in one frame, the lower row's request stands.
 */
#include "grimsell/panels/door_groups.hpp"

#include "grimsell/panels/door_chips.hpp"
#include "grimsell/panels/parsers.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "job/job.hpp"
#include "job/problem.hpp"
#include "plan/heights.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

#include <fmt/core.h>
#include <imgui.h>

#include <algorithm>
#include <string>

namespace grimsell::openings {

namespace {

// The room, the index and the drawn flag all go into the key, so typing on one door's row can't
// surface on another door. Both groups share the same prefix, so a row word must be unique across
// the two of them: "other" and "now" here, "rise" and "sill-words" there.
field::FieldId door_groups_field(const plan::OpeningRef& door, std::string_view row) {
  return field::FieldId::of_thing("door-field", door.room, door.index, door.drawn, row);
}

// Gives back the stored text, not a formatted number, so a rise typed as 5/8 shows as 5/8 whatever
// the unit. An unset thickness gives an empty string, as value_or("") does for the rows of words.
std::string door_groups_thick_text(const std::optional<job::Thick>& thick) {
  return thick ? thick->text : std::string();
}

}  // namespace

std::vector<ExtAsk> door_extras(const controls::Kit& kit, const plan::OpeningShape& door,
                                std::optional<std::string_view> locked) {
  std::vector<ExtAsk> asked;
  if (!door.door) return asked;
  const plan::OpeningRef& ref = *door.door;
  // Only one chip or the box can be clicked in a frame; should two be, the later one stands.
  std::optional<ExtAsk> clicked;

  // The kind chips and the box share a row while both fit.
  const float right =
      ImGui::GetCursorScreenPos().x + std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  // A click on the chip already lit gives nothing, so a value here is a change of kind.
  if (const auto kind = kind_row(kit, door.kind)) clicked = ExtAsk{ExtAsk::Kind{*kind}};
  static constexpr const char* exterior_label = "Exterior";
  // The width is needed before the box is drawn, so it is added up from the label in the body font
  // and the zoomed room beside it. A sum that came out too small would let the box run past the
  // right edge.
  const float box_w =
      controls::text_w(controls::font_of(kit, kit.look.type_ramp.body), exterior_label) +
      kit.zoom.px(20.0f + kit.look.space_2);
  // The item rectangle is that of the last item drawn, so nothing may be drawn between the chips
  // and this test. With right at 330, chips ending at 200, spacing 8 and a box of 90, 298 fits and
  // the box stays on the row; chips ending at 240 give 338 and it drops below.
  if (ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + box_w <= right)
    ImGui::SameLine();
  // The box flips this copy, as the door is const, and the copy's new value is what the request
  // carries.
  bool exterior = door.exterior.has_value();
  const ui::Response box =
      controls::tick_box_named(kit, exterior, exterior_label, 24.0f, exterior_label)
          .tip("It goes outside, or to a garage: note its threshold");
  if (box.changed) clicked = ExtAsk{ExtAsk::Exterior{exterior}};

  // This reads the door, not the ticked copy: after a tick the threshold rows appear once the
  // caller passes a door that has a threshold.
  if (door.exterior) {
    const job::Threshold& threshold = *door.exterior;
    group_header(kit, "Threshold");
    // The result is nested: the outer optional says that the row committed, the inner one holds
    // the words, so a cleared row asks for LeadsTo with no words.
    if (auto got = field_typed_or(kit, door_groups_field(ref, "leads"), "Leads to", "NOT MEASURED",
                                  locked, threshold.leads_to.value_or(""),
                                  "What's out there, in words: garage, patio, outside", words))
      asked.push_back({ExtAsk::LeadsTo{*std::move(got)}});
    // Nested too: an inner none means back to not measured. The request waits in clicked so that
    // it lands behind the typed rows drawn further down. The chips don't take the lock, so they
    // still ask in a locked room.
    if (const auto sill = sill_row(kit, threshold.sill)) clicked = ExtAsk{ExtAsk::Sill{*sill}};
    if (threshold.sill && threshold.sill->kind == job::Sill::Kind::other) {
      if (auto got =
              field_typed_or(kit, door_groups_field(ref, "sill-words"), "Sill is", "NOT MEASURED",
                             locked, threshold.sill->other,
                             "What the sill is, in words: stone, marble", field::plain_words))
        asked.push_back({ExtAsk::SillWords{*std::move(got)}});
    }
    if (auto got =
            field_typed_or(kit, door_groups_field(ref, "rise"), "Rise off subfloor", "NOT MEASURED",
                           locked, door_groups_thick_text(threshold.rise),
                           "How high the sill rises off the subfloor: 3/4, 5/8\", 12mm", thickness))
      asked.push_back({ExtAsk::Rise{*std::move(got)}});
    if (auto got = field_typed_or(
            kit, door_groups_field(ref, "bottom"), "Door bottom off subfloor", "NOT MEASURED",
            locked, door_groups_thick_text(threshold.door_bottom),
            "How far the door's sweep or weatherstrip is off the subfloor: 5/8, 16mm", thickness))
      asked.push_back({ExtAsk::DoorBottom{*std::move(got)}});
    if (auto got = field_typed_or(
            kit, door_groups_field(ref, "transition"), "Transition", "NOT MEASURED", locked,
            threshold.transition.value_or(""),
            "Your pick of molding or method, in words: carpet tucked to the sill. The app never "
            "picks one",
            words))
      asked.push_back({ExtAsk::Transition{*std::move(got)}});
  }
  // For a caller that applies the list in order, a rise committed in the same frame as an untick
  // of Exterior is handled while the threshold is still there.
  if (clicked) asked.push_back(*std::move(clicked));
  return asked;
}

std::optional<HeightAsk> heights_group(const controls::Kit& kit, const plan::Plan& plan,
                                       const job::Job& job, const plan::RoomShape& room,
                                       const plan::OpeningShape& door,
                                       job::settings::ThicknessUnit unit) {
  if (!door.door) return std::nullopt;
  const plan::OpeningRef& ref = *door.door;
  const plan::heights::DoorHeights sides =
      plan::heights::door_heights(plan.groups, job, room, door);
  std::optional<std::string_view> locked;
  // Only a drawn room's lock counts here. The lock is looked up by the reference's room, while the
  // rows are given the room's name to show.
  if (ref.drawn && job.is_locked(ref.room)) locked = room.name;
  const job::heights::Heights noted = door.heights.value_or(job::heights::Heights{});
  const job::heights::Noted other = noted.other_side.value_or(job::heights::Noted{});
  const job::heights::Noted now = noted.there_now.value_or(job::heights::Noted{});

  std::optional<HeightAsk> asked;
  group_header(kit, "Heights");
  fact_row(kit, "This side", fmt::format("{}: {}", room.name, floor_text(sides.here, unit)))
      .tip(fmt::format("{} floor: its product's thickness and its pad's (the product's Edit)",
                       job::possessive(room.name)));
  // A room of the job past the doorway supplies its own floor, so its side is a fact; otherwise
  // the user types the thickness and the words.
  if (sides.other_room) {
    fact_row(kit, "Other side", fmt::format("{}: {}", sides.other, floor_text(sides.there, unit)))
        .tip(fmt::format("{} floor, past this doorway: its product's thickness and its pad's",
                         job::possessive(sides.other)));
  } else {
    if (auto got = field_typed_or(
            kit, door_groups_field(ref, "other"), "Other side", "NOT MEASURED", locked,
            door_groups_thick_text(other.thickness),
            "How high the floor past this doorway is off the subfloor: 1/2, 3/4\", 12mm",
            thickness))
      asked = HeightAsk{HeightAsk::OtherThick{*std::move(got)}};
    if (auto got = field_typed_or(kit, door_groups_field(ref, "other-words"), "Other side is",
                                  "Not noted", locked, other.words.value_or(""),
                                  "What the floor past this doorway is, in words: existing tile, "
                                  "oak",
                                  words))
      asked = HeightAsk{HeightAsk::OtherWords{*std::move(got)}};
  }
  // With 15/16 on this side and 3/4 on the other, the difference is 3/16. While a side has no
  // thickness, the words say so instead.
  fact_row(kit, "Difference", sides.words(unit))
      .tip("This side's floor less the other side's, worked out. Pick the molding from it");
  if (auto got =
          field_typed_or(kit, door_groups_field(ref, "now"), "There now", "Not noted", locked,
                         now.words.value_or(""),
                         "What's in the doorway today, in words: oak saddle, metal strip", words))
    asked = HeightAsk{HeightAsk::NowWords{*std::move(got)}};
  if (auto got = field_typed_or(kit, door_groups_field(ref, "now-thick"), "Its thickness",
                                "NOT MEASURED", locked, door_groups_thick_text(now.thickness),
                                "How thick what's in the doorway today is: 5/8, 16mm", thickness))
    asked = HeightAsk{HeightAsk::NowThick{*std::move(got)}};
  if (auto got = field_typed_or(kit, door_groups_field(ref, "molding"), "Molding", "Not picked",
                                locked, noted.molding.value_or(""),
                                "Your pick of molding, in words: reducer, T-molding, threshold. "
                                "The app never picks one",
                                words))
    asked = HeightAsk{HeightAsk::Molding{*std::move(got)}};
  return asked;
}

}  // namespace grimsell::openings
