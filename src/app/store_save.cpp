// The store's saving side: one change at a time under the safe-write check, the product change
// rules, seeding an empty shared folder, and the shop's file names at a folder's top.
#include "app/store.hpp"

#include "app/folders.hpp"
#include "app/logo.hpp"
#include "app/paths.hpp"

#include "json/record.hpp"
#include "units/text.hpp"

#include <sys/stat.h>

#include <cassert>
#include <cerrno>

#include <fmt/core.h>

namespace app::store {

namespace {

using Kind = Read::Kind;

// Counts whole rounds of read, make and write; the waits and retries inside `read_bytes` come on
// top of these.
constexpr int TRIES = 5;

std::string store_save_shown(const fs::path& p) { return paths::lossy(p.native()); }

std::string unreachable(const fs::path& folder) {
  return fmt::format(
      "Not saved: the shared folder can't be reached ({}). Nothing was changed. Make the change "
      "again when it's back.",
      store_save_shown(folder));
}

// One try's work on the text read (none when the file is missing): the text to write, or a
// refusal. `taken` then makes the store hold what was written.
using Make =
    std::function<std::expected<std::string, std::string>(const std::optional<std::string>&)>;

// Runs the shared cycle of the product and settings saves. `make` may run up to TRIES times, so it
// must start from the text it is given and overwrite whatever it captured in an earlier try.
// `taken` runs once, after the write has succeeded, which is why a refusal leaves the store's data
// alone.
std::expected<void, std::string> save_loop(Store& s, safe::Disk& disk, std::string_view word,
                                           std::string_view name, const Make& make,
                                           const std::function<void()>& taken) {
  const fs::path file = s.folder / std::string(name);
  for (int attempt = 0; attempt < TRIES; ++attempt) {
    Read r = read_bytes(*s.io, s.folder, name);
    if (r.kind == Kind::Away) {
      s.away = s.away_now();
      return std::unexpected(unreachable(s.folder));
    }
    if (r.kind == Kind::Held || r.kind == Kind::Denied) {
      // The folder answered and only the file refused, so an earlier "away" sentence no longer
      // holds.
      s.away.reset();
      const bool held = r.kind == Kind::Held;
      return std::unexpected(fmt::format(
          "Not saved: the shared {} file couldn't be read: {} ({}). Nothing was changed. {}", word,
          held ? "another program has the file open"
               : "this computer isn't allowed to open the file",
          store_save_shown(file),
          held ? "It may be a virus scanner, a sync tool or another desk. Wait a moment, then try "
                 "again."
               : "Check you can change files in that folder, then try again."));
    }
    s.away.reset();
    // Stays empty for a missing file, which keeps it apart from a file that is there with no bytes
    // in it.
    std::optional<std::string> read;
    if (r.kind == Kind::Got) read = std::move(r.bytes);
    auto text = make(read);
    if (!text) return std::unexpected(text.error());
    // A view into `read`, which therefore has to stay alive and unchanged until the write is done.
    std::optional<std::string_view> earlier;
    if (read) earlier = *read;
    // The write goes through only if the file still holds `earlier`; with none given, a file that
    // another desk has made meanwhile also sends the loop round again.
    auto w = safe::write_spare_with(disk, file, *text, earlier, false, true);
    if (w) {
      // The store and then the local copy follow the shared file, so a save that is refused
      // changes neither the data nor the copy.
      taken();
      s.say_gone();
      s.keep_copy(name, *text);
      return {};
    }
    // Another desk saved between the read and the write: start again from a fresh read.
    if (w.error().stage == safe::Stage::Check && w.error().reason != safe::Reason::Busy) continue;
    // A file that is busy at the check, or a failure at another stage, ends the save at once: only
    // changed bytes are worth a new read.
    return std::unexpected(s.failed(word, w.error()));
  }
  return std::unexpected(fmt::format(
      "Not saved: other desks were saving the shared {} at the same moment. Try again.", word));
}

// The settings saves: the store's part folded into the part read at each try.
std::expected<void, std::string> save_settings(Store& s, safe::Disk& disk,
                                               const std::function<void(shop::Part&)>& fold) {
  // Carries the merged part from `make` to `taken`. Each try that yields a text overwrites it, so
  // after the write it matches the text written.
  shop::Part changed;
  Make make =
      [&](const std::optional<std::string>& read) -> std::expected<std::string, std::string> {
    shop::Part base;
    if (read) {
      auto part = paths::is_utf8(*read) ? shop::part(*read) : std::nullopt;
      if (!part) {
        // The sentence is kept in the store as well as returned, so it still stands after this
        // save has been refused.
        s.settings_broken = broken_sentence(s.folder, "settings.json");
        return std::unexpected(fmt::format("Not saved. {}", *s.settings_broken));
      }
      base = std::move(*part);
    } else if (s.settings_ok) {
      // With no shared file the store's own settings are the base, so the new file isn't cut down
      // to the one change. If `settings_ok` is false, the base stays empty and what the store
      // holds isn't written.
      base = shop::Part{s.shop.settings, s.details, s.quoting_program};
    }
    fold(base);
    std::optional<std::string_view> earlier;
    if (read) earlier = *read;
    auto text = shop::with_part(earlier, base);
    if (!text)
      return std::unexpected(
          fmt::format("Not saved. {}", broken_sentence(s.folder, "settings.json")));
    // Moved only now, because `with_part` above still needed `base`.
    changed = std::move(base);
    return std::move(*text);
  };
  // Takes over the whole merged part, not just this desk's change, so what other desks saved shows
  // up here too. With `settings_ok` set, a later save can rebuild a missing file from it.
  auto taken = [&] {
    s.shop = shop::Shop{changed.settings};
    s.details = changed.details;
    s.quoting_program = changed.quoting_program;
    s.settings_broken.reset();
    s.held.reset();
    s.settings_note.reset();
    s.settings_ok = true;
    s.read_once = true;
    s.built_in = false;
  };
  return save_loop(s, disk, "settings", "settings.json", make, taken);
}

// The product of `list` equal to `p` nearest to index `at`; the earlier of two as near.
std::optional<std::size_t> nearest(const Products& list, const job::Product& p, std::size_t at) {
  std::optional<std::size_t> best;
  std::size_t best_gap = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] != p) continue;
    // The smaller index is taken from the larger, since an unsigned difference would wrap round
    // below zero.
    std::size_t gap = i > at ? i - at : at - i;
    // Strictly less, so a tie keeps the earlier one: with equal products at 1 and 3 and `at` 2,
    // both gaps are 1 and index 1 stays.
    if (!best || gap < best_gap) {
      best = i;
      best_gap = gap;
    }
  }
  return best;
}

// Compares whole products, not names, so a product edited at another desk counts as not in the
// list.
bool in_list(const Products& list, const job::Product& p) {
  for (const job::Product& q : list)
    if (q == p) return true;
  return false;
}

// The first index below `n` at which the two lists differ, else `n`.
std::size_t first_difference(const Products& a, const Products& b, std::size_t n) {
  // `n` must not exceed the size of either list; the callers pass the size of the shorter one.
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return i;
  return n;
}

// Whether a path is there: an error other than "not found" is a failure to ask.
std::expected<bool, std::error_code> exists_at(const fs::path& p) {
  struct stat st;
  if (::stat(p.c_str(), &st) == 0) return true;
  // ENOTDIR means that a part of the path is a plain file, so nothing can stand below it.
  if (errno == ENOENT || errno == ENOTDIR) return false;
  return std::unexpected(std::error_code(errno, std::generic_category()));
}

}  // namespace

// The difference in size picks the kind of change: one more is an add, one fewer a removal, the
// same size an edit. The rest of the lists must then match exactly, so a move or a second change
// gives none.
std::optional<Change> change_of(const Products& had, const Products& edited) {
  if (edited.size() == had.size() + 1) {
    // From A, B to A, N, B the lists first differ at 1, and what follows must be the old list
    // shifted by one: edited[2] equals had[1]. Among equal products the last counts as new: A, B
    // to A, A, B also gives 1.
    std::size_t b = first_difference(had, edited, had.size());
    for (std::size_t j = b + 1; j < edited.size(); ++j)
      if (edited[j] != had[j - 1]) return std::nullopt;
    Added added{std::nullopt, edited[b]};
    // A neighbour is noted only for an add in the middle. At the front or the end there is none,
    // and `apply` then puts the product last.
    if (b > 0 && b < had.size()) added.after = std::pair{b - 1, had[b - 1]};
    return added;
  }
  if (edited.size() + 1 == had.size()) {
    // From A, B, C to A, C this gives 1, and had[2] equals edited[1]. If the last product went,
    // the index is edited.size(), which is still valid in the longer `had`.
    std::size_t i = first_difference(had, edited, edited.size());
    for (std::size_t j = i + 1; j < had.size(); ++j)
      if (had[j] != edited[j - 1]) return std::nullopt;
    return Removed{i, had[i]};
  }
  if (edited.size() != had.size()) return std::nullopt;
  std::optional<std::size_t> only;
  for (std::size_t i = 0; i < had.size(); ++i) {
    if (had[i] == edited[i]) continue;
    if (only) return std::nullopt;
    only = i;
  }
  if (!only) return std::nullopt;
  return Edited{*only, had[*only], edited[*only]};
}

// Works on `read` in place and finds products by their whole value, using the old index only to
// choose between equal ones. `had` is needed only for a removal that finds nothing.
Saved apply(Products& read, const Change& change, const Products& had) {
  auto append = [&](job::Product p) {
    read.push_back(std::move(p));
    return read.size() - 1;
  };
  if (const auto* a = std::get_if<Added>(&change)) {
    if (a->after) {
      // If A stood at 0 and the list read is X, Y, A, B, A is found at 2 and the new product goes
      // in at 3. If the neighbour is gone, the product is appended.
      if (auto n = nearest(read, a->after->second, a->after->first)) {
        read.insert(read.begin() + static_cast<std::ptrdiff_t>(*n) + 1, a->product);
        return Saved{*n + 1, std::nullopt};
      }
    }
    return Saved{append(a->product), std::nullopt};
  }
  if (const auto* e = std::get_if<Edited>(&change)) {
    // Looks for the product as it was before the edit, so a version changed at another desk is
    // never overwritten; this desk's version is appended beside it.
    if (auto n = nearest(read, e->before, e->index)) {
      read[*n] = e->after;
      return Saved{*n, std::nullopt};
    }
    return Saved{append(e->after),
                 "It was changed or deleted at another desk meanwhile, so yours was kept as a "
                 "product of its own."};
  }
  const auto& r = std::get<Removed>(change);
  // Takes out one product even if several are equal: the one nearest to where this desk saw it.
  if (auto n = nearest(read, r.product, r.index)) {
    read.erase(read.begin() + static_cast<std::ptrdiff_t>(*n));
    return Saved{};
  }
  // Nothing is removed, yet this is no refusal: the save goes on, and this desk takes over the
  // list it read.
  return Saved{std::nullopt, gone_how(read, had, r.index)};
}

// Called when the product is no longer in `read` as this desk knew it. Products unknown to `had`
// that stand between the surviving neighbours may be its changed version; their names and number
// decide which note is given. `index` must lie within `had`.
std::optional<std::string> gone_how(const Products& read, const Products& had, std::size_t index) {
  // The nearest neighbours on each side that are still there bound where another desk's
  // version of the product would stand.
  std::optional<std::size_t> left_had, left_read, right_had, right_read;
  // The test comes before the decrement, so `k` runs from index - 1 down to 0 and the loop is
  // skipped for index 0.
  for (std::size_t k = index; k-- > 0;) {
    if (auto n = nearest(read, had[k], k)) {
      left_had = k;
      left_read = *n;
      break;
    }
  }
  for (std::size_t k = index + 1; k < had.size(); ++k) {
    if (auto n = nearest(read, had[k], k)) {
      right_had = k;
      right_read = *n;
      break;
    }
  }
  // Without a surviving neighbour the range reaches to that end of the list. If another desk
  // reordered the list, `start` may pass `end`; the loop below then finds no candidates.
  const std::size_t start = left_read ? *left_read + 1 : 0;
  const std::size_t end = right_read ? *right_read : read.size();
  std::vector<const job::Product*> candidates;
  for (std::size_t r = start; r < end; ++r)
    if (!in_list(had, read[r])) candidates.push_back(&read[r]);
  if (candidates.empty()) return std::nullopt;

  // Counts this desk's products between the same neighbours that are gone. For B of A, B, C, D
  // with A, X, D read, B and C are missing and X is the only candidate.
  std::size_t missing = 0;
  for (std::size_t k = left_had.value_or(0); k < right_had.value_or(had.size()); ++k)
    if (!in_list(read, had[k])) ++missing;

  const char* changed = "It was changed at another desk meanwhile, so it wasn't deleted.";
  // A candidate of the same name settles the matter before any counting. A product without a name
  // goes straight to the count.
  if (auto name = had[index].named()) {
    for (const job::Product* c : candidates)
      if (c->named() == name) return changed;
  }
  // With 1 candidate for 2 missing products, not every missing one can have a changed version, so
  // the product is taken as deleted. With as many candidates as missing, it is taken as changed.
  if (candidates.size() < missing) return "Another desk already deleted it.";
  return changed;
}

std::string Store::failed(std::string_view word, const safe::Failed& f) {
  // A write may fail because the share has just dropped out, so the folder is probed again before
  // the file gets the blame.
  if (!there(*io, folder)) {
    away = away_now();
    return unreachable(folder);
  }
  return fmt::format("Not saved: the shared {} file couldn't be written ({}). {}", word, f.words(),
                     f.advice());
}

// The edited list is compared with the one this desk holds, not with the shared file; only the
// change found goes on to the save.
std::expected<Saved, std::string> Store::save_library(const Products& edited) {
  auto change = change_of(products, edited);
  if (!change) {
    // `change_of` gives none both for no change and for several. Equal lists are a success that
    // reads and writes nothing.
    if (products == edited) return Saved{};
    return std::unexpected(std::string("Not saved: more than one change at once. Make it again."));
  }
  safe::Real real;
  return change_with(real, *change);
}

// `out` and `changed` are written afresh by each try, so after a retry they describe the list that
// was really saved.
std::expected<Saved, std::string> Store::change_with(safe::Disk& disk, const Change& change) {
  Saved out;
  Products changed;
  Make make =
      [&](const std::optional<std::string>& read) -> std::expected<std::string, std::string> {
    Products base;
    if (read) {
      auto library = paths::is_utf8(*read) ? library::from_text(*read) : std::nullopt;
      if (!library) {
        products_broken = broken_sentence(folder, "products.json");
        return std::unexpected(fmt::format("Not saved. {}", *products_broken));
      }
      base = std::move(library->products);
    } else if (products_ok) {
      // With no shared file the change goes onto this desk's list, or onto an empty one if
      // `products_ok` is false.
      base = products;
    }
    // `products` is still the list the change was made from, as only `taken` replaces it; `apply`
    // needs that old list on every try.
    out = apply(base, change, products);
    changed = std::move(base);
    std::optional<std::string_view> earlier;
    if (read) earlier = *read;
    // The earlier text is passed along so that keys other programs gave the products are kept.
    return library::text_keeping(earlier, library::Library{changed});
  };
  auto taken = [&] {
    products = std::move(changed);
    products_broken.reset();
    products_note.reset();
    products_ok = true;
    read_once = true;
  };
  if (auto saved = save_loop(*this, disk, "products", "products.json", make, taken); !saved)
    return std::unexpected(saved.error());
  return out;
}

std::expected<void, std::string> Store::set_shop(const shop::Shop& new_shop) {
  safe::Real real;
  return set_shop_with(real, new_shop);
}

std::expected<void, std::string> Store::set_shop_with(safe::Disk& disk,
                                                      const shop::Shop& new_shop) {
  // Only the keys this desk changed are carried over: another desk's other keys stay.
  const json::Value old_keys = json::to_value(shop.settings);
  const json::Value new_keys = json::to_value(new_shop.settings);
  return save_settings(*this, disk, [&](shop::Part& part) {
    json::Value read_keys = json::to_value(part.settings);
    if (!read_keys.is_object() || !old_keys.is_object() || !new_keys.is_object()) return;
    auto carry = [&](const std::string& key) {
      const json::Value* before = old_keys.as_object().find(key);
      const json::Value* after = new_keys.as_object().find(key);
      if (!before && !after) return;
      // A key with the same value before and after was not changed here, so the value just read
      // stands, even if another desk has changed it.
      if (before && after && *before == *after) return;
      if (after) {
        read_keys.as_object().set(key, *after);
      } else {
        // If wall was in the old keys and isn't in the new, it is removed, while a door that only
        // the file has stays.
        read_keys.as_object().remove(key);
      }
    };
    // The old keys cover what was changed or taken away, the new ones what was added. A key in
    // both is carried twice with the same result.
    for (const json::Member& m : old_keys.as_object()) carry(m.key);
    for (const json::Member& m : new_keys.as_object()) carry(m.key);
    if (auto settings = json::from_value<job::settings::Settings>(read_keys))
      part.settings = std::move(*settings);
  });
}

std::expected<void, std::string> Store::set_details(const shop::Details& new_details) {
  // Both sides are trimmed, so a difference in outer spaces alone is no change, and a changed
  // field is stored trimmed.
  const shop::Details before = details.trimmed();
  const shop::Details after = new_details.trimmed();
  safe::Real real;
  return save_settings(*this, real, [&](shop::Part& part) {
    // The fields are named one by one: a text field added to Details must join this list, or this
    // method won't save it.
    for (std::string shop::Details::*field :
         {&shop::Details::shop_name, &shop::Details::shop_phone, &shop::Details::shop_address,
          &shop::Details::shop_web})
      if (before.*field != after.*field) part.details.*field = after.*field;
  });
}

std::expected<void, std::string> Store::set_program(const std::optional<std::string>& program) {
  // Stays empty for no program and for a blank name, so both take the entry out of the settings.
  std::optional<std::string> name;
  if (program) {
    std::string_view t = units::text::trim(*program);
    if (!t.empty()) name = std::string(t);
  }
  safe::Real real;
  return save_settings(*this, real, [&](shop::Part& part) { part.quoting_program = name; });
}

// The logo is replaced whole, without the merging and retries of `save_loop`. The member and the
// local copy change only after the shared file has, and with no bytes the copy is taken away too.
std::expected<void, std::string> Store::set_logo(const std::optional<std::string>& png) {
  if (!there(*io, folder)) {
    away = away_now();
    return std::unexpected(unreachable(folder));
  }
  away.reset();
  if (png) {
    if (auto w = app::logo::write(folder, *png); !w) return std::unexpected(w.error());
    logo = *png;
  } else {
    if (auto r = app::logo::remove(folder); !r) return std::unexpected(r.error());
    logo.reset();
  }
  keep_logo_copy(png);
  return {};
}

// Goes in a fixed order: products, logo, settings. A failure may come after some files are in, so
// the refusal tells whether the products were already copied.
std::expected<std::optional<std::string>, std::string> seed_from(
    safe::Disk& disk, const fs::path& folder, const std::optional<library::Library>& library,
    const shop::Part& part, const std::optional<std::string>& logo) {
  const std::string cant_reach =
      fmt::format("That folder can't be reached ({}). Nothing changed.", store_save_shown(folder));
  if (!there(*real_io(), folder)) return std::unexpected(cant_reach);
  auto has_products = exists_at(folder / "products.json");
  auto has_settings = exists_at(folder / "settings.json");
  // Both files are asked about before anything is written, so a folder that can't answer is
  // refused untouched.
  if (!has_products || !has_settings) return std::unexpected(cant_reach);

  auto nothing_copied = [](const safe::Failed& f) {
    return fmt::format("Nothing was copied to the shared folder: {}. {}", f.words(), f.advice());
  };
  bool products_copied = false;
  bool settings_copied = false;
  if (library && !*has_products) {
    auto w = safe::write_new_with(disk, folder / "products.json",
                                  library::text_keeping(std::nullopt, *library));
    if (!w) return std::unexpected(nothing_copied(w.error()));
    // Takes the write's own answer, so the closing sentence names only what it reported as copied.
    products_copied = *w;
  }
  if (!*has_settings) {
    auto settings_not_copied = [&](std::string_view why) {
      return fmt::format(
          "Products were copied to the shared folder; shop settings weren't ({}). This "
          "computer's own are kept as they were.",
          why);
    };
    auto refuse = [&](const safe::Failed& f) {
      return products_copied ? settings_not_copied(f.words()) : nothing_copied(f);
    };
    // The logo goes along only when settings.json is lacking, and before it. If the logo can't be
    // written, settings.json stays missing and a later seeding tries both again.
    if (logo) {
      auto has_logo = exists_at(folder / "logo.png");
      if (!has_logo) {
        if (!products_copied) return std::unexpected(cant_reach);
        return std::unexpected(settings_not_copied(folders::why(has_logo.error())));
      }
      if (!*has_logo) {
        if (auto w = safe::write_new_with(disk, folder / "logo.png", *logo); !w)
          return std::unexpected(refuse(w.error()));
      }
    }
    auto text = shop::with_part(std::nullopt, part);
    assert(text && "settings without an earlier text always make a file text");
    auto w = safe::write_new_with(disk, folder / "settings.json", *text);
    if (!w) return std::unexpected(refuse(w.error()));
    settings_copied = *w;
  }
  if (products_copied && settings_copied)
    return fmt::format("This computer's products and shop settings were copied to {}: it had none.",
                       store_save_shown(folder));
  if (products_copied || settings_copied)
    return fmt::format("This computer's {} were copied to {}: it had none.",
                       products_copied ? "products" : "shop settings", store_save_shown(folder));
  // Neither file was copied, which is a success with nothing to tell the user.
  return std::optional<std::string>();
}

std::expected<std::optional<std::string>, std::string> seed_part_if(
    const fs::path& folder, const std::optional<library::Library>& library, const shop::Part& part,
    const std::optional<std::string>& logo) {
  safe::Real real;
  return seed_from(real, folder, library, part, logo);
}

// Names are compared exactly, with upper and lower case distinct. A path with a folder in front
// doesn't match, as only names at the top are meant.
bool kept_at_top(std::string_view name) {
  for (std::string_view file : {"products.json", "settings.json", "logo.png"}) {
    if (name == file) return true;
    std::string spare = std::string(file) + ".bak";
    if (name == spare) return true;
    // Temporary files have varying names, so the safe-write module is asked whether the name
    // belongs to this file.
    if (safe::is_new_of(fs::path(std::string(file)), fs::path(std::string(name)))) return true;
  }
  return false;
}

}  // namespace app::store
