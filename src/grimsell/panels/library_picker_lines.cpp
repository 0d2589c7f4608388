// The library picker's lines, worked out from the job window each frame before the picker draws.
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/library_pick.hpp"
#include "grimsell/panels/library_picker_rules.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <vector>

namespace grimsell::picker {

Lines lines_of(const Viewer& v, job::ProductKind tab) {
  Lines out;
  if (!v.editor) return out;
  const plan::Editor& editor = *v.editor;
  const std::optional<job::Layout>& record = editor.job.layout;
  static const std::vector<job::Product> no_products;
  const std::vector<job::Product>& list = record ? record->products : no_products;
  const std::vector<std::string>& waiting = v.asked_rooms;
  const std::size_t n = waiting.size();
  const auto clamped = [&list](std::size_t i) { return std::min(i, list.size() - 1); };

  // The waiting floors would all take a first product: the job has none listed and none of them
  // is switched off.
  const bool takes_first =
      library_pick::waiting_all(editor, {v.picker_replace, v.product_form.index, waiting});

  if (n == 0) {
    const std::size_t i = v.picker_replace.value_or(v.product_form.index);
    const std::size_t k = record && !list.empty() ? clamped(i) : 0;
    const job::Product current = record && k < list.size() ? list[k] : product::product_of(record);
    if (library_pick::class_of(current) == tab) out.edit = k;
    out.first = library_pick::first_job(editor, tab);
  }

  if (!out.first && v.picker_replace) {
    const std::size_t r = *v.picker_replace;
    const bool listed = record && r < list.size();
    const job::Product replaced = listed ? list[r] : product::product_of(record);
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
    const auto [found, i] = v.library_place(tab);
    if (found || (tab == job::ProductKind::roll && (!record || list.empty()))) {
      const auto [a, b] = v.use_on(tab);
      const std::string chip = list.empty() ? std::string("Carpet")
                                            : product::chip_name_in(list, found ? clamped(i) : 0);
      out.for_line = for_on(a, b, chip);
    }
  }

  out.first_pick = takes_first;
  if (out.first_pick) out.first_words = v.first_only(tab, true);
  return out;
}

}  // namespace grimsell::picker
