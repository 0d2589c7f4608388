// The library picker's lines, worked out from the job and the window's pick state each frame
// before the picker draws.
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/library_pick.hpp"
#include "grimsell/panels/library_picker_rules.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <span>
#include <vector>

namespace grimsell::picker {

// Works out what a pick on this tab would do, in three cases taken in order: floors are waiting
// for a product, the pick would be the job's first, or it goes where `library_pick::place` finds.
// Editing is offered only with no floors waiting.
Lines lines_of(const plan::Editor& editor, const library_pick::Pick& pick, job::ProductKind tab) {
  Lines out;
  const std::optional<job::Layout>& record = editor.job.layout;
  // Static, so the reference below has a living list to bind to when the job has no layout.
  static const std::vector<job::Product> no_products;
  const std::vector<job::Product>& list = record ? record->products : no_products;
  const std::span<const std::string> waiting = pick.waiting;
  const std::size_t n = waiting.size();
  // Needs a list with something in it: on an empty one, size less one wraps round to a huge
  // number. Callers test for that first.
  const auto clamped = [&list](std::size_t i) { return std::min(i, list.size() - 1); };

  // The waiting floors would all take a first product: the job has none listed and none of them
  // is switched off.
  const bool takes_first = library_pick::waiting_all(editor, pick);

  if (n == 0) {
    const std::size_t i = pick.replace.value_or(pick.shown);
    // An index past the end falls back to the last product: 5 in a list of 3 gives 2. With nothing
    // listed it is 0, and the product is made from the record itself.
    const std::size_t k = record && !list.empty() ? clamped(i) : 0;
    const job::Product current = record && k < list.size() ? list[k] : product::product_of(record);
    if (library_pick::class_of(current) == tab) out.edit = k;
    out.first = library_pick::first_job(editor, tab);
  }

  if (!out.first && pick.replace) {
    const std::size_t r = *pick.replace;
    // Unlike the edit index this one isn't clamped; past the end, the record's own product stands
    // in.
    const bool listed = record && r < list.size();
    const job::Product replaced = listed ? list[r] : product::product_of(record);
    // Only a pick of the other class joins. One of the same class takes the replaced product's
    // place and needs no note.
    if (library_pick::class_of(replaced) != tab) {
      const std::string chip = listed ? product::chip_name_in(list, r)
                                      : product::chip_name_in(std::span(&replaced, 1), 0);
      out.joins = joins_note(tab, chip);
    }
  }

  const floor::FirstCounts firsts = floor::first_counts(editor, tab == job::ProductKind::boxed);
  if (n > 0) {
    if (takes_first)
      out.for_line = product::first_line(firsts.rooms, firsts.flights, firsts.off);
    else
      out.for_line = for_only(library_pick::floor_words(editor, waiting));
  } else if (out.first) {
    out.for_line = product::first_for(firsts.rooms, firsts.flights, firsts.off);
  } else {
    const auto [found, i] = library_pick::place(editor, pick, tab);
    // With no place found, the carpet tab still gets a line when the job lists no products, and
    // the chip is then plain "Carpet".
    if (found || (tab == job::ProductKind::roll && (!record || list.empty()))) {
      const auto [a, b] = library_pick::use_on(editor, pick, tab);
      const std::string chip = list.empty() ? std::string("Carpet")
                                            : product::chip_name_in(list, found ? clamped(i) : 0);
      // Stays empty when the pick would reach no floor.
      out.for_line = for_on(a, b, chip);
    }
  }

  out.first_pick = takes_first;
  if (out.first_pick) out.first_words = library_pick::first_only(editor, pick, tab, true);
  return out;
}

}  // namespace grimsell::picker
