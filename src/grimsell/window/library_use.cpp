// The job window taking a library product into its job: the picker's and the library page's
// questions answered from the window's library pick state, and each use carried out as one
// named plan edit with its sentence on the message line.
#include "app/library.hpp"
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/library_pick.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/window/library_picker_hook.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <fmt/core.h>

namespace grimsell {

// Reads the three fields afresh on each call, so a caller that clears picker_replace or
// asked_rooms must ask its questions first.
library_pick::Pick window::pick_of(const Viewer& v) {
  return {v.picker_replace, v.product_form.index, v.asked_rooms};
}

namespace {

// One use, one step: the product's list change in the job's layout record, the step named for
// the product's label. Answers what the change answers.
template <class Change>
std::size_t library_use_step(plan::Editor& editor, const std::string& label, Change&& change) {
  // Written through the nested lambdas by reference; it stays 0 if the editor never runs the
  // change.
  std::size_t now = 0;
  editor.step_named(fmt::format("{} from the library", label), [&](plan::Editor& e) {
    return e.change([&](job::Job& working) {
      plan::Editor::edit_layout(working, [&](job::Layout& layout) { now = change(layout); });
    });
  });
  return now;
}

// The use's sentence on the message line, its toast offering Undo when the use made a step.
void library_use_said(Viewer& v, std::size_t steps_before, std::string sentence) {
  v.message = std::move(sentence);
  // Undo is offered only if the undo list grew past the count the caller took before its step: 3
  // before and 4 after offers it, 3 and 3 does not. Taking that count after the step would never
  // offer it.
  v.undo_offer =
      v.editor && v.editor->undo_steps.size() > steps_before ? UndoOffer::Undo : UndoOffer::Nothing;
  v.toast.reset();
}

}  // namespace

// The index means something only when the first value is true; with no editor the answer is
// {false, 0}.
std::pair<bool, std::size_t> Viewer::library_place(job::ProductKind kind) const {
  if (!editor) return {false, 0};
  return library_pick::place(*editor, window::pick_of(*this), kind);
}

// False with no editor, so a use then passes the name check and has to be stopped further on.
bool Viewer::library_taken(const job::Product& product) const {
  return editor && library_pick::taken(*editor, window::pick_of(*this), product);
}

std::pair<std::size_t, std::size_t> Viewer::use_on(job::ProductKind kind) const {
  if (!editor) return {0, 0};
  return library_pick::use_on(*editor, window::pick_of(*this), kind);
}

std::optional<std::pair<std::string, std::string>> Viewer::first_only(job::ProductKind kind,
                                                                      bool short_words) const {
  if (!editor) return std::nullopt;
  return library_pick::first_only(*editor, window::pick_of(*this), kind, short_words);
}

std::string Viewer::use_short(const job::Product& product) const {
  if (!editor) return "Use in this job";
  return library_pick::use_short(*editor, window::pick_of(*this), product);
}

std::pair<std::string, std::string> Viewer::use_says(const job::Product& product) const {
  // With no job to ask, the words depend on the product's class alone.
  if (!editor) return library_pick::plain_says(library_pick::class_of(product));
  return library_pick::use_says(*editor, window::pick_of(*this), product);
}

// Tries the outcomes in a fixed order, each ending the call: a name already taken is refused, then
// a use for the whole job, then the waiting rooms, and last a single product put in the list.
void Viewer::use_from_library(const job::Product& given) {
  // A copy: the caller may hand a product of a list this step changes.
  const job::Product product = given;
  const job::ProductKind kind = library_pick::class_of(product);
  // A refusal leaves the job as it was but still closes the picker and forgets the pending
  // replacement and rooms.
  if (library_taken(product)) {
    picker_replace.reset();
    asked_rooms.clear();
    picker_tab.reset();
    fail(fmt::format("Not used: another product on this job already has the name \"{}\".",
                     product.named().value_or("")));
    return;
  }
  // Asked before the waiting rooms are looked at, so when both hold the whole-job use wins and
  // empties that list itself.
  if (editor && library_pick::to_all(*editor, window::pick_of(*this), kind)) {
    use_for_all(product);
    return;
  }
  if (!asked_rooms.empty()) {
    use_for_rooms(product, std::exchange(asked_rooms, {}));
    return;
  }
  // The place and the counts both depend on picker_replace through pick_of, so they are read
  // before the exchange below clears it, and before the step changes the job.
  const auto [found, i] = library_place(kind);
  const auto [rooms, flights] = use_on(kind);
  const std::optional<std::size_t> replace = std::exchange(picker_replace, std::nullopt);
  if (!editor) return;
  const std::string label = app::library::label(product);
  // A pending replacement wins over the editor's product: replacing 2 while the form shows 0 gives
  // 2, and with none pending it gives 0.
  const std::size_t current = replace.value_or(product_form.index);
  // Turns {false, 0} into no place at all, so that 0 is not taken for the first product.
  const std::optional<std::size_t> place = found ? std::optional<std::size_t>(i) : std::nullopt;
  const std::size_t steps = editor->undo_steps.size();
  const std::size_t now = library_use_step(*editor, label, [&](job::Layout& layout) {
    return library_pick::put_in(layout, product, place, replace, current);
  });
  product_form.index = now;
  product_form.drop();
  picker_tab.reset();
  library_use_said(*this, steps,
                   fmt::format("{} from the library.{} The job keeps its own copy.", label,
                               product::all_changed(rooms, flights)));
}

void Viewer::use_for_rooms(const job::Product& given, const std::vector<std::string>& rooms) {
  if (!editor) return;
  // Copies: the caller may hand the window's own waiting list, which this step empties.
  const job::Product product = given;
  const std::vector<std::string> floors = rooms;
  const std::string label = app::library::label(product);
  // Settled from the job as it stands before the step, since put_on changes the layout.
  const bool keep_others = library_pick::keeps_others(*editor, floors);
  const std::size_t steps = editor->undo_steps.size();
  const std::size_t now = library_use_step(*editor, label, [&](job::Layout& layout) {
    return library_pick::put_on(layout, product, floors, keep_others);
  });

  // The sentence names the product as the list holds it after the step, by its own name if it has
  // one; the label stands if there is no layout or the index is past its end.
  std::string name = label;
  if (const std::optional<job::Layout>& layout = editor->job.layout;
      layout && now < layout->products.size()) {
    const job::Product& on = layout->products[now];
    const auto named = on.named();
    name = named ? std::string(*named) : app::library::label(on);
  }
  const std::string words = library_pick::floor_words(*editor, floors);

  product_form.index = now;
  product_form.shown.reset();
  picker_tab.reset();
  asked_rooms.clear();
  library_use_said(*this, steps,
                   fmt::format("{} {} now on {}. No other room changed.", words,
                               floors.size() == 1 ? "is" : "are", name));
}

void Viewer::use_for_all(const job::Product& given) {
  if (!editor) return;
  const job::Product product = given;
  // Counted before the step, so the sentence tells what the use is about to change.
  const floor::FirstCounts first = floor::first_counts(*editor, product.is_boxed());
  const std::string label = app::library::label(product);
  const std::size_t steps = editor->undo_steps.size();
  // The product goes in as the first, so the change answers 0 and the form is set to 0 below
  // without reading the result.
  library_use_step(*editor, label, [&](job::Layout& layout) {
    library_pick::first_product(layout, product);
    return std::size_t{0};
  });
  product_form.index = 0;
  product_form.shown.reset();
  picker_tab.reset();
  asked_rooms.clear();
  // use_from_library comes here before its own exchange of picker_replace, so the pending
  // replacement has to be dropped here.
  picker_replace.reset();
  library_use_said(*this, steps,
                   fmt::format("{} from the library.{} The job keeps its own copy.", label,
                               product::all_changed(first.rooms, first.flights)));
}

}  // namespace grimsell
