// The stairs panel: the flight's facts drawn from the shown layout, and what was asked of a flight,
// from them or from the stairs card, carried out on the job.
#include "grimsell/shared/flight_ask.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/views/flight_facts.hpp"
#include "grimsell/window/viewer.hpp"
#include "job/flight.hpp"
#include "layout/flights.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/stairs_edit.hpp"

#include <variant>

namespace grimsell {

namespace {

// The split list a moved split starts from: the job's own when it fits the flight, else the
// layout's.
std::vector<std::uint32_t> flight_panel_splits(const plan::Editor& editor, std::string_view flight,
                                               const layout::FlightLay& lay) {
  const job::RoomLayout* entry = editor.job.layout ? editor.job.layout->room(flight) : nullptr;
  if (entry && entry->split && job::split_holds(*entry->split, lay.steps)) return *entry->split;
  return lay.splits;
}

// The flight's lay in the shown layout; none when the layout has no such flight.
const layout::RoomLay* flight_panel_lay(const layout::Layout* layout, std::string_view flight) {
  if (!layout) return nullptr;
  for (const layout::RoomLay& r : layout->rooms)
    if (r.room == flight && r.flight) return &r;
  return nullptr;
}

}  // namespace

std::optional<flights::RiserFacts> Viewer::riser_of(std::string_view flight) const {
  if (!editor) return std::nullopt;
  if (std::optional<job::Flight> measured = editor->measured_flight(flight)) {
    flights::RiserFacts facts;
    if (measured->top_riser)
      if (auto height = units::Length::from_str(*measured->top_riser)) facts.height = *height;
    facts.measured = measured->riser;
    return facts;
  }
  if (std::optional<job::DrawnFlight> drawn = editor->flight_of(flight))
    return flights::RiserFacts{drawn->riser_height(), std::nullopt};
  return std::nullopt;
}

void Viewer::flight_panel(const controls::Kit& kit, std::string_view flight) {
  refresh_layout();
  const layout::RoomLay* room = flight_panel_lay(layout.get(), flight);
  const std::optional<flights::RiserFacts> riser = riser_of(flight);
  if (!room || !riser) return;
  const FlightField* field =
      flight_field && flight_field->room == flight ? &*flight_field : nullptr;
  if (const std::optional<FlightAsk> asked = flights::flight_facts(kit, *room, *riser, field))
    flight_ask(flight, *asked);
}

void Viewer::flight_ask(std::string_view flight, const FlightAsk& asked) {
  if (!editor) return;
  using Ask = FlightAsk;
  if (const auto* open = std::get_if<Ask::OpenField>(&asked.what)) {
    flight_field = FlightField{std::string(flight), "", open->kind};
    return;
  }
  if (std::holds_alternative<Ask::CloseField>(asked.what)) {
    flight_field.reset();
    return;
  }
  if (const auto* style = std::get_if<Ask::SetStyle>(&asked.what)) {
    plan::stairs::FlightEdit edit;
    edit.change = plan::stairs::FlightEdit::Style{style->style};
    message = refusal(editor->set_flight(flight, edit));
    return;
  }
  if (std::holds_alternative<Ask::ResetPieces>(asked.what)) {
    editor->reset_flight_pieces(flight);
    return;
  }
  // The rest work from the flight's layout and riser as the panel showed them. The answer changes
  // the job, not the layout on show; the flight's layout is kept by value all the same, so that
  // nothing here leans on what a later refresh replaces.
  const layout::RoomLay* room = flight_panel_lay(layout.get(), flight);
  const std::optional<flights::RiserFacts> riser = riser_of(flight);
  if (!room || !riser) return;
  const layout::FlightLay lay = *room->flight;
  if (const auto* r = std::get_if<Ask::Riser>(&asked.what)) {
    message = refusal(
        editor->set_riser(flight, plan::stairs::TopRiser{plan::stairs::top_riser::Add{r->on}}));
    // Nothing to add without a height: ask for one straight away, once the riser is on.
    if (r->on && !message && !riser->height && !riser->measured)
      flight_field = FlightField{std::string(flight), "", FlightFieldKind::TopRiser};
  } else if (const auto* c = std::get_if<Ask::CutIn>(&asked.what)) {
    editor->set_flight_pieces(flight, layout::even_split(lay.steps, c->n));
  } else if (const auto* m = std::get_if<Ask::MoveSplit>(&asked.what)) {
    layout::FlightLay from = lay;
    from.splits = flight_panel_splits(*editor, flight, lay);
    if (std::optional<std::vector<std::uint32_t>> moved = from.moved(m->index, m->step))
      editor->set_flight_pieces(flight, *std::move(moved));
  }
}

}  // namespace grimsell
