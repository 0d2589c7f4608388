// The job window's layout refresh: every reader calls it before it reads the layout, so it costs
// a counter and a settings comparison while the layout is current. A stale layout stays on show
// while one run makes the next; a result that no longer fits the job is never shown, and a run
// whose job has moved on is called off, so the run for the job as it is starts without waiting
// for a whole stale search.
#include "grimsell/canvas/pieces_ahead.hpp"
#include "grimsell/views/layout_ahead.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/layout_runs.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/edits.hpp"
#include "plan/edit/editor.hpp"
#include "report/pattern.hpp"
#include "report/strip.hpp"

namespace grimsell {

void Viewer::refresh_layout() {
  if (!editor) {
    layout.reset();
    laid_from.reset();
    first_strip.reset();
    rolls_shown.clear();
    pattern_grids.reset();
    layout_run.reset();
    run_pieces.reset();
    return;
  }
  // Each pass either stops or starts a run; a thread that can't be started sends it round once
  // more to lay out inline.
  for (;;) {
    const job::settings::Values values = editor->values();
    const std::uint64_t revision = editor->revision;
    if (layout && layout_at == revision && layout->settings.values == values) {
      layout_run.reset();
      return;
    }
    if (layout_run) {
      std::optional<std::pair<layout::rolls::Rolls, seams::LaidFrom>> result;
      seams::LaidMade made;
      switch (layout_run->channel->poll(result, &made)) {
      case seams::Channel::Poll::Nothing:
        // The job moved on: the run's result would be dropped, so its search stops early and the
        // next run starts as soon as it has.
        if (layout_run->revision != revision || layout_run->values != values)
          layout_run->channel->call_off();
        return;
      case seams::Channel::Poll::Stopped: layout_run.reset(); break;
      case seams::Channel::Poll::Gone:
        layout_run.reset();
        layout_threaded = false;
        break;
      case seams::Channel::Poll::Result: {
        const std::unique_ptr<seams::LayoutRun> run = std::move(layout_run);
        if (run->revision == revision && run->values == values) {
          // The labels placed with the layout, for the key the canvas will ask with if nothing
          // of the placing has changed since the run began.
          if (made.marks && run_pieces && run_pieces->key.layout == run->revision) {
            canvas_caches.pieces_ahead = std::move(*run_pieces);
            canvas_caches.pieces_ahead->marks = std::move(made.marks);
          } else {
            canvas_caches.pieces_ahead.reset();
          }
          put_layout(run->revision, std::move(result->first), std::move(result->second),
                     std::move(made));
          return;
        }
        break;
      }
      }
    }
    seams::LaidFrom from{editor->plan, editor->solved.flights, editor->job.layout, values};
    if (!layout_threaded) {
      layout::rolls::Rolls rolls = seams::job_rolls(from);
      put_layout(revision, std::move(rolls), std::move(from), {});
      return;
    }
    // The start's run for this job, begun before the window was made, goes on in its place.
    if (auto ahead = seams::take_ahead(*editor, revision, ctx)) {
      run_pieces.reset();
      layout_run = std::make_unique<seams::LayoutRun>(std::move(*ahead));
      continue;
    }
    // The Seams view's labels for the new layout are placed on the run's thread too.
    std::optional<PiecesRun> pieces;
    if (seams_view() && installed)
      pieces = pieces_run(canvas_caches, editor->plan_revision, revision, installed->fonts, look,
                          marks_text);
    if (pieces) from.place_marks = std::move(pieces->place);
    if (layout_starter) {
      layout_run = layout_starter(std::move(from), revision);
    } else if (seams::default_runs() == seams::Runs::Never) {
      layout_run = std::make_unique<seams::LayoutRun>();
      layout_run->channel = std::make_shared<seams::Channel>();
      layout_run->values = values;
      layout_run->revision = revision;
    } else if (auto run = seams::start_run(std::move(from), revision, ctx, seams::job_rolls)) {
      layout_run = std::make_unique<seams::LayoutRun>(std::move(*run));
    }
    run_pieces.reset();
    if (pieces) run_pieces = PiecesAhead{std::move(pieces->key), std::move(pieces->symbols), {}};
    if (layout_run) return;
    layout_threaded = false;
  }
}

void Viewer::put_layout(std::uint64_t revision, layout::rolls::Rolls rolls, seams::LaidFrom from,
                        seams::LaidMade made) {
  pattern_grids = std::make_unique<report::pattern::PatternGrid>(
      editor ? report::pattern::PatternGrid::of(editor->plan, rolls.rolls, editor->job.layout)
             : report::pattern::PatternGrid{});
  // The run's own thread made the strip's rolls, their waste and the layout's copy, when it was
  // a thread's.
  seams::make_shown(rolls, made);
  rolls_shown = std::move(*made.shown);
  first_strip = rolls_shown.empty()
                    ? nullptr
                    : std::make_unique<report::strip::Strip>(rolls_shown.front().strip);
  layout = std::move(made.merged);
  layout_at = revision;
  laid_groups = from.plan.groups;
  laid_from = std::make_unique<seams::Laid>(seams::Laid{std::move(from), std::move(rolls)});

  // The waste notes keep what the waste was before the last change, unless the products changed.
  std::vector<std::pair<std::optional<std::string>, job::ProductKind>> products;
  if (editor && editor->job.layout)
    for (const job::Product& p : editor->job.layout->products)
      products.emplace_back(p.name, p.kind.value_or(job::ProductKind::roll));
  const bool same = products == waste_products;
  waste_products = std::move(products);
  std::vector<std::pair<std::optional<std::size_t>, seams::WasteNow>> keyed;
  keyed.reserve(rolls_shown.size());
  for (std::size_t k = 0; k < rolls_shown.size(); ++k)
    keyed.emplace_back(rolls_shown[k].product, std::move(made.waste[k]));
  roll_waste = seams::renew_waste(roll_waste, keyed, same);

  // Seam commands that waited for their room; each may record a step, which only starts the
  // next run.
  for (const seams::SeamWait& wait : std::exchange(seam_waits, {})) {
    if (const auto* flip = std::get_if<seams::SeamWait::Flip>(&wait.wait)) {
      flip_room(flip->room);
      continue;
    }
    const auto& shift = std::get<seams::SeamWait::Shift>(wait.wait);
    if (!layout || !editor) continue;
    const layout::RoomLay* room = layout->room(shift.room);
    if (!room) continue;
    const job::Axis way =
        layout::edits_for(editor->job.layout, shift.room).first.value_or(room->best);
    if (shift.axis != way) shift_room(shift.room, shift.by);
  }
}

std::optional<std::string> Viewer::waits_for_layout() const {
  if (!editor) return std::nullopt;
  const auto one = selection.one(editor->plan);
  if (!one) return std::nullopt;
  const std::string& id = editor->plan.groups[one->first].rooms[one->second].id;
  if (layout_current()) return std::nullopt;
  if (!editor->plan.carpeted(id) || editor->plan.hard_of(id)) return std::nullopt;
  return id;
}

const layout::Layout* Viewer::laid() const { return layout.get(); }

}  // namespace grimsell
