// The job bookkeeping of carrying room contents: floor choices, removing and baking rooms, merge
// ids, names and stored rings. The openings and starts are in carry_openings.cpp.
#include "plan/carry.hpp"

#include <algorithm>
#include <fmt/core.h>

#include "job/job.hpp"
#include "job/problem.hpp"
#include "plan/drawn_points.hpp"
#include "plan/lists.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace plan::merge {

namespace {

// The list is created on the first append, so a field made here is never present but empty.
template <class T>
void append_to(std::optional<std::vector<T>>& list, T item) {
  if (!list) list.emplace();
  list->push_back(std::move(item));
}

// The room's floor choices as a merge weighs them.
struct Floor {
  std::optional<std::size_t> product{};
  bool carpet_off = false;
  bool no_product = false;
};

// The carpet is off only where the room's own entry says false: a room with no entry, or with the
// choice unset, counts as carpeted.
Floor floor_of(const job::Layout& layout, std::string_view id) {
  const job::RoomLayout* entry = layout.room(id);
  return {layout.room_product_index(id), entry && entry->carpet == false,
          layout.room_no_product(id)};
}

std::string product_word(const job::Layout& layout, std::optional<std::size_t> index) {
  // An index past the end of the list reads as "none" instead of reaching outside it.
  if (!index || *index >= layout.products.size()) return "none";
  const auto named = layout.products[*index].named();
  return named ? std::string(*named) : std::string("a product with no name");
}

// At most one sentence on what part `name` loses by taking the kept room's floor.
std::optional<std::string> floor_words(const job::Layout& layout, const Floor& part,
                                       const Floor& kept, std::string_view name) {
  const bool any_products = !layout.products.empty();
  // The no-product flags are weighed before the product indexes, so the comparison further down
  // only sees two rooms that both lack the flag.
  if (part.no_product) {
    if (kept.no_product) return std::nullopt;
    // Without a kept product the word depends on the list: "none" when the layout lists products,
    // "carpet" when it lists none.
    const std::string word = kept.product ? product_word(layout, kept.product)
                                          : std::string(any_products ? "none" : "carpet");
    return fmt::format("{} had no product yet: the merged room is on {}.", name, word);
  }
  if (kept.no_product) {
    if (part.product || any_products) {
      return fmt::format("{} product ({}) wasn't kept: the merged room has no product yet.",
                         job::possessive(name), product_word(layout, part.product));
    }
    return fmt::format("{} carpet wasn't kept: the merged room has no product yet.",
                       job::possessive(name));
  }
  // With the same product only the carpet choice can differ. With different products the last
  // sentence names both and a carpet difference goes unmentioned, which keeps it to one sentence.
  if (part.product == kept.product) {
    if (part.carpet_off == kept.carpet_off) return std::nullopt;
    if (kept.carpet_off) {
      return fmt::format("{} carpet wasn't kept: the merged room has no carpet.",
                         job::possessive(name));
    }
    return fmt::format("{} had no carpet: the merged room has carpet.", name);
  }
  return fmt::format("{} product ({}) wasn't kept: the merged room's is {}.", job::possessive(name),
                     product_word(layout, part.product), product_word(layout, kept.product));
}

}  // namespace

void forget_entry(job::Job& job, std::string_view id) {
  if (!job.layout) return;
  // Duplicate entries for the room all go. `id` must not view text held by one of these entries,
  // because the erase moves and destroys them while it is still being compared.
  std::erase_if(job.layout->rooms, [&](const job::RoomLayout& e) { return e.room == id; });
  job::reset_if_empty(job.layout);
}

void carry_entry(job::Job& job, std::string_view from, std::string_view to) {
  if (!job.layout) return;
  const job::RoomLayout* source = job.layout->room(from);
  if (!source) return;
  job::RoomLayout made = job::RoomLayout::make(std::string(to));
  // The choices are copied out before the erase: `source` points into the same vector, and both
  // the erase and the append can move its elements.
  made.product = source->product;
  made.carpet = source->carpet;
  made.no_product = source->no_product;
  std::erase_if(job.layout->rooms, [&](const job::RoomLayout& e) { return e.room == to; });
  // A source entry that holds none of these three choices still clears the target: its old entries
  // are gone and nothing is added.
  if (!made.unset()) job.layout->rooms.push_back(std::move(made));
  job::reset_if_empty(job.layout);
}

std::optional<std::string> carry_floor(job::Job& job,
                                       std::span<const std::pair<std::string, std::string>> parts,
                                       std::string_view keep, std::string_view made) {
  if (!job.layout) return std::nullopt;
  job::Layout& layout = *job.layout;
  // The kept floor is read once, before the merged room's entry is appended, and each other part
  // is weighed against that copy.
  const Floor kept = floor_of(layout, keep);
  std::string note;
  for (const auto& [id, name] : parts) {
    if (id == keep) continue;
    const auto words = floor_words(layout, floor_of(layout, id), kept, name);
    if (!words) continue;
    if (!note.empty()) note += ' ';
    note += *words;
  }
  // Unlike carry_entry, this doesn't erase entries already stored for `made`, so `made` needs to
  // be an id without one, as next_merge_id gives.
  job::RoomLayout entry = job::RoomLayout::make(std::string(made));
  // `from` points into the list that grows below, so its fields are copied before the append can
  // reallocate it.
  if (const job::RoomLayout* from = layout.room(keep)) {
    entry.product = from->product;
    entry.carpet = from->carpet;
    entry.no_product = from->no_product;
  }
  if (!entry.unset()) layout.rooms.push_back(std::move(entry));
  if (note.empty()) return std::nullopt;
  return note;
}

// `id` is still compared after the drawn room is gone, so it must not view that room's own id
// string.
void drop_drawn(job::Job& job, std::string_view id) {
  forget_entry(job, id);
  lists::remove_if(job.drawn, [&](const job::DrawnRoom& r) { return r.id == id; });
  lists::remove_if(job.starts, [&](const job::Start& s) { return s.room == id; });
  lists::remove_if(job.locked, [&](const std::string& s) { return s == id; });
}

// The merge's parts are left alone here; bake deals with them from the shape's own list.
void drop_merge(job::Job& job, std::string_view id) {
  forget_entry(job, id);
  lists::remove_if(job.merges, [&](const job::Merge& m) { return m.id == id; });
  lists::remove_if(job.windows, [&](const job::PlacedWindow& w) { return w.room == id; });
}

void bake_measured(job::Job& job, std::string_view id) {
  forget_entry(job, id);
  // The check comes after forget_entry, so baking a room again still clears an entry it gained
  // since, without listing it twice.
  if (job.baked && std::ranges::find(*job.baked, id) != job.baked->end()) return;
  append_to(job.baked, std::string(id));
}

void bake(job::Job& job, const RoomShape& room) {
  // Merged is tested first because a merged shape can carry a measured_by of its own. The parts
  // come from the shape, not from the job's merge record, so the merge can be dropped before they
  // are walked.
  if (room.merged) {
    drop_merge(job, room.id);
    for (const std::string& part : room.merged->parts) {
      if (job.drawn_index(part)) {
        drop_drawn(job, part);
      } else {
        bake_measured(job, part);
      }
    }
  } else if (room.measured_by) {
    drop_drawn(job, room.id);
  } else {
    bake_measured(job, room.id);
  }
}

// Counting restarts at 1 on each call, so a dropped merge's id is used again once nothing names
// it. Reusing an id that a leftover window or layout entry still names would hand that record to
// the new merge.
std::string next_merge_id(const job::Job& job) {
  const auto named_by = [](const auto& list, std::string_view id) {
    return list && std::ranges::any_of(*list, [&](const auto& r) { return r.room == id; });
  };
  for (std::uint64_t n = 1;; ++n) {
    std::string id = fmt::format("M{}", n);
    const bool used = job.room_index(id) || job.drawn_index(id) || job.merge_index(id) ||
                      (job.layout && job.layout->room(id)) || named_by(job.windows, id) ||
                      job.placed_details(id) || named_by(job.furniture, id);
    if (!used) return id;
  }
}

std::string base_name(const job::Job& job, const RoomShape& room) {
  // A merged shape is left out even when measured_by is set, and a drawn room the job doesn't list
  // falls back to the shown name.
  if (room.measured_by && !room.merged) {
    if (const auto at = job.drawn_index(room.id)) return (*job.drawn)[*at].name;
  }
  return room.name;
}

std::string measured_by(const RoomShape& room) {
  if (room.merged) return room.merged->measured_by;
  return room.measured_by.value_or(std::string{});
}

Rings frame_rings(const Plan& plan, const RoomShape& shape) {
  const auto texts = [&](const std::vector<View>& ring) {
    std::vector<job::CornerText> out;
    out.reserve(ring.size());
    for (const View p : ring) out.push_back(edit::stored_corner(plan.origin, p));
    return out;
  };
  // Without holes the field stays absent, since an absent list and an empty one would compare
  // unequal.
  Rings rings{texts(shape.outline), std::nullopt};
  if (!shape.holes.empty()) {
    rings.holes.emplace();
    for (const auto& hole : shape.holes) rings.holes->push_back(texts(hole));
  }
  return rings;
}

}  // namespace plan::merge
