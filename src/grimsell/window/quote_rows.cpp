// The Quote view's state in the job window: opening it, the checklist kept until the plan or its
// settings change, the copy ticks kept for the run under the job file's path, and the press of a
// frame carried out. No toolkit here.
#include "app/issues.hpp"
#include "app/quote.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/quote_act.hpp"
#include "grimsell/views/quote_rules.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "report/summary.hpp"

#include <string>
#include <type_traits>
#include <variant>

#include <fmt/core.h>

namespace grimsell {

void Viewer::open_quote() {
  view.screen = window::JobView::Quote;
  // A picked leftover wall stays picked; every other pick, and a wall length being typed, goes.
  selection.clear();
  door_pick.reset();
  window_pick.reset();
  furniture_pick.reset();
  flight_pick.reset();
  cut_pick.reset();
  editing.reset();
}

std::shared_ptr<const app::quote::Quote> Viewer::quote_rows() {
  if (!editor) return nullptr;
  const job::settings::Values values = editor->values();
  const auto fits = [&](const job::settings::Values& v, std::uint64_t revision) {
    return quoting::rows_fit(v, revision, values, editor->revision);
  };
  if (quote_kept && quote_kept->rows && fits(quote_kept->values, quote_kept->revision))
    return quote_kept->rows;
  // The layout on show serves when it was made from this very job; otherwise the job is laid
  // out afresh on a worker, and the rows last built stay on show until it is done. Rows built so
  // are kept after the background layout arrives, until the next change: the two layouts
  // describe the same job.
  const plan::Plan printed = editor->print_plan();
  std::optional<app::quote::Summary> summary;
  if (laid_from && laid_from->from.is(printed, *editor)) {
    summary =
        report::summary::summary_of(editor->job, printed, laid_from->rolls, std::string_view());
  } else {
    if (!quote_laying) quote_laying = std::make_unique<Newest<app::quote::Summary>>();
    if (!quote_asked || !fits(quote_asked->first, quote_asked->second)) {
      quote_asked.emplace(values, editor->revision);
      quote_laying->ask(
          [job = editor->job, printed, flights = editor->solved.flights, values] {
            const layout::rolls::Rolls rolls =
                layout::rolls::lay_out_rolls(printed, flights, job.layout, values);
            return report::summary::summary_of(job, printed, rolls, std::string_view());
          },
          ctx);
    }
    summary = quote_laying->take();
    if (!summary) return quote_kept ? quote_kept->rows : nullptr;
  }
  quote_asked.reset();
  auto rows = std::make_shared<const app::quote::Quote>(app::quote::quote_for(*editor, *summary));
  quote_kept = QuoteKept{values, editor->revision, rows};
  return rows;
}

bool Viewer::quote_updating() const { return editor && quote_asked; }

app::quote::Ticks Viewer::ticks() const {
  return ui::memory().get_or(ui::Memory::key("quote-ticks", top.path.string()),
                             app::quote::Ticks{});
}

void Viewer::quote_press(const quoting::Act& act) {
  using Act = quoting::Act;
  std::visit(
      [this](const auto& press) {
        using Press = std::decay_t<decltype(press)>;
        if constexpr (std::is_same_v<Press, Act::Copy>) {
          app::quote::Ticks now = ticks();
          now.copied(press.row);
          ui::memory().set(ui::Memory::key("quote-ticks", top.path.string()), std::move(now));
          message = fmt::format("Copied {}", press.row.shown);
        } else if constexpr (std::is_same_v<Press, Act::GoTo>) {
          view.screen = window::JobView::Plan;
          if (press.fix.kind == app::quote::Fix::Kind::AddCustomer) {
            customer_open = true;
            return;
          }
          commit_product();
          std::size_t index = press.fix.product;
          if (press.fix.kind == app::quote::Fix::Kind::PickProduct)
            index = editor ? quoting::product_to_pick(editor->job.layout) : 0;
          product_form.index = index;
          product_form.drop();
          product_form.typed = false;
          product_open = true;
        } else if constexpr (std::is_same_v<Press, Act::LookAt>) {
          look_at(press.issue, true);
        } else if constexpr (std::is_same_v<Press, Act::SavePdf>) {
          save_pdf();
        } else if constexpr (std::is_same_v<Press, Act::TakeOffQuoted>) {
          mark_quoted(false);
        } else {
          view.screen = window::JobView::Plan;
        }
      },
      act.what);
}

}  // namespace grimsell
