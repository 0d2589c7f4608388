/*
 * Keeps a product library as JSON text: reads it into a list, edits the list in memory and writes
 * it back together with keys that `job::Product` doesn't know. `parts` splits a text into products
 * and leftover keys. `load` passes on the products alone, so `save` reads the file again and
 * `text_keeping` gives the leftovers back by matching new products with old ones. Changes to a
 * `Library` reach the disk only through `save`. The built-in starters live apart from any library
 * until `copy_starter` adds one under a free name.
 */
#include "app/library.hpp"

#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "app/safe.hpp"
#include "app/trash.hpp"
#include "app/unknown_keys.hpp"

#include "json/parse.hpp"
#include "json/record.hpp"
#include "json/write.hpp"
#include "plan/heights.hpp"
#include "units/text.hpp"

#include <cstdlib>
#include <system_error>

#include <fmt/core.h>

namespace app::library {

namespace {

constexpr Starter STARTERS[] = {
    {"Starter carpet 12' A", "#508CDC", "12'0", "", "", ""},
    {"Starter carpet 12' B", "#64B450", "12'0", "", "", ""},
    {"Starter carpet 12' C", "#A064DC", "12'0", "", "", ""},
    {"Starter carpet 15' A", "#28B4AA", "15'0", "", "", ""},
    {"Starter carpet 15' B", "#E66EAA", "15'0", "", "", ""},
    {"Starter carpet 15' C", "#969696", "15'0", "", "", ""},
    {"Starter carpet 13'2", "#DCBE3C", "13'2", "", "", ""},
    {"Starter carpet 13'6", "#E67850", "13'6", "", "", ""},
    {"Starter LVP 7\" x 48\" A", "#DCA046", "", "7\"", "48\"", "23.68"},
    {"Starter LVP 7\" x 48\" B", "#9664C8", "", "7\"", "48\"", "23.68"},
    {"Starter LVP 7\" x 48\" C", "#C84650", "", "7\"", "48\"", "23.68"},
    {"Starter LVP 9\" x 60\"", "#BEB496", "", "9\"", "60\"", "22.38"},
    {"Starter LVT 12\" x 24\"", "#6E9678", "", "12\"", "24\"", "24.03"},
    {"Starter hardwood 7 1/2\" A", "#3CAA8C", "", "7 1/2\"", "", ""},
    {"Starter hardwood 7 1/2\" B", "#F0D278", "", "7 1/2\"", "", ""},
};

const char* const UNREADABLE = "The product library file couldn't be read: it's left as it is.";

std::optional<std::string> text_or_none(std::string_view s) {
  if (s.empty()) return std::nullopt;
  return std::string(s);
}

job::Product starter_product(const Starter& s) {
  job::Product p;
  p.name = std::string(s.name);
  p.color = std::string(s.color);
  // Whether `roll` is filled decides the kind: with one, `kind` keeps its default and the plank
  // fields are ignored; without one the product is boxed.
  if (!s.roll.empty()) {
    p.roll = std::string(s.roll);
  } else {
    p.kind = job::ProductKind::boxed;
    p.plank_width = text_or_none(s.plank_width);
    p.plank_length = text_or_none(s.plank_length);
    p.box_sf = text_or_none(s.box_sf);
  }
  return p;
}

// The trimmed name, empty when there is none.
std::string_view trimmed_name(const job::Product& p) {
  return p.name ? units::text::trim(*p.name) : std::string_view();
}

bool same_kind(const job::Product& a, const job::Product& b) {
  return a.is_boxed() == b.is_boxed();
}

// The untaken old product equal to `p` nearest to index `at`; the earlier on a tie.
std::optional<std::size_t> nearest_untaken(const std::vector<job::Product>& old,
                                           const std::vector<bool>& taken, const job::Product& p,
                                           std::size_t at) {
  std::optional<std::size_t> best;
  std::size_t best_gap = 0;
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (taken[i] || old[i] != p) continue;
    // Subtracts the smaller index from the larger, because a negative difference would wrap around
    // in `size_t`.
    std::size_t gap = i > at ? i - at : at - i;
    if (!best || gap < best_gap) {
      best = i;
      best_gap = gap;
    }
  }
  return best;
}

// The product's JSON object as `job::Product` writes it.
json::Object product_object(const job::Product& p) {
  json::Value v = json::to_value(p);
  return v.is_object() ? std::move(v.as_object()) : json::Object();
}

std::string pretty(json::Object object) {
  return json::write_pretty(json::Value(std::move(object))) + "\n";
}

// The file's text when there are no leftover keys to carry over: an object holding `products`
// alone.
std::string plain_text(const Library& library) {
  json::Array list;
  list.reserve(library.products.size());
  for (const job::Product& p : library.products) list.emplace_back(product_object(p));
  json::Object top;
  top.push_back("products", json::Value(std::move(list)));
  return pretty(std::move(top));
}

bool keeps_anything(const Parts& parts) {
  if (!parts.kept.empty()) return true;
  for (const json::Object& k : parts.product_kept)
    if (!k.empty()) return true;
  return false;
}

// Fits the advice in after the colon of the message `save` builds. Only an ASCII capital is
// lowered, by adding 32: T (84) becomes t (116).
std::string lowered_advice(const safe::Failed& f) {
  std::string advice(jobs::without_stops(f.advice()));
  if (!advice.empty() && advice[0] >= 'A' && advice[0] <= 'Z') advice[0] = char(advice[0] + 32);
  return advice;
}

}  // namespace

std::size_t Library::add(bool hard_surface) {
  products.push_back(hard_surface ? job::Product::default_plank() : job::Product{});
  return products.size() - 1;
}

// Replaces the first product with the same name and kind, or appends. The flag is true for a
// replacement. A carpet and a hard surface may share a name, and a product without a name is
// always appended.
std::pair<std::size_t, bool> Library::save(job::Product product) {
  if (auto name = product.named()) {
    for (std::size_t i = 0; i < products.size(); ++i) {
      if (same_kind(products[i], product) && products[i].named() == name) {
        products[i] = std::move(product);
        return {i, true};
      }
    }
  }
  products.push_back(std::move(product));
  return {products.size() - 1, false};
}

// An index past the end changes nothing and gives none. After a removal the later products move
// down by one, so indexes held from before no longer fit them.
std::optional<job::Product> Library::remove(std::size_t index) {
  if (index >= products.size()) return std::nullopt;
  job::Product out = std::move(products[index]);
  products.erase(products.begin() + static_cast<std::ptrdiff_t>(index));
  return out;
}

// Each entry carries its index in the whole list, not in the filtered one, so it can be passed to
// `remove` or `duplicate` while the list is unchanged.
Indexed Library::of_kind(job::ProductKind kind) const {
  Indexed out;
  for (std::size_t i = 0; i < products.size(); ++i)
    if (products[i].is_boxed() == (kind == job::ProductKind::boxed))
      out.emplace_back(i, products[i]);
  return out;
}

std::optional<std::size_t> Library::duplicate(std::size_t index) {
  if (index >= products.size()) return std::nullopt;
  // Works on a copy, since the insert below can move the vector's elements.
  job::Product copy = products[index];
  auto name = copy.named();
  copy.name = name ? fmt::format("{} (copy)", *name) : std::string("Copy");
  products.insert(products.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(copy));
  return index + 1;
}

std::size_t Library::copy_starter(const job::Product& starter) {
  job::Product copy = starter;
  // The name is chosen before the copy joins the list; otherwise the copy could be found as a
  // holder of its own name.
  copy.name = copy_name(*this, starter);
  products.push_back(std::move(copy));
  return products.size() - 1;
}

// The library sits beside the given file: /shop/a.json gives /shop/products.json, and a bare
// a.json gives products.json.
fs::path library_file(const fs::path& file) {
  fs::path parent = file.parent_path();
  if (parent.empty()) return fs::path("products.json");
  return parent / "products.json";
}

// Gives none for text that isn't a JSON object, for a `products` that isn't an array and for a
// single element that can't be read as a product: one bad element refuses the whole text instead
// of dropping out of the list unnoticed.
std::optional<Parts> parts(std::string_view text) {
  auto value = json::parse(text);
  if (!value || !value->is_object()) return std::nullopt;
  Parts out;
  std::optional<json::Value> list;
  for (json::Member& m : value->as_object()) {
    if (m.key == "products") {
      list = std::move(m.value);
    } else {
      out.kept.push_back(std::move(m.key), std::move(m.value));
    }
  }
  // An object without `products` is an empty library, and its other keys are still kept.
  if (!list) return out;
  if (!list->is_array()) return std::nullopt;
  for (json::Value& element : list->as_array()) {
    if (!element.is_object()) return std::nullopt;
    // The unknown keys come out first and `from_value` reads what remains. Both lists grow
    // together, so `product_kept[i]` always belongs to `products[i]`.
    json::Object kept = take_unknown<job::Product>(element.as_object());
    auto product = json::from_value<job::Product>(element);
    if (!product) return std::nullopt;
    out.products.push_back(std::move(*product));
    out.product_kept.push_back(std::move(kept));
  }
  return out;
}

std::optional<Library> from_text(std::string_view text) {
  auto p = parts(text);
  if (!p) return std::nullopt;
  return Library{std::move(p->products)};
}

Loaded load(const fs::path& file) {
  auto bytes = paths::read_file(file);
  if (!bytes) {
    // A missing file or folder is simply an empty library with no message. Any other failure also
    // gives an empty library, but with the sentence that tells it apart.
    if (bytes.error() == std::errc::no_such_file_or_directory ||
        bytes.error() == std::errc::not_a_directory)
      return Loaded{};
    return Loaded{{}, UNREADABLE};
  }
  if (!paths::is_utf8(*bytes)) return Loaded{{}, UNREADABLE};
  auto library = from_text(*bytes);
  if (!library) return Loaded{{}, UNREADABLE};
  return Loaded{std::move(*library), std::nullopt};
}

// With no earlier text, one that `parts` refuses, or one without leftover keys, the result is the
// plain text. Otherwise each old product's leftover keys go to at most one new product.
std::string text_keeping(std::optional<std::string_view> earlier, const Library& library) {
  std::optional<Parts> old;
  if (earlier) old = parts(*earlier);
  if (!old || !keeps_anything(*old)) return plain_text(library);

  const std::vector<job::Product>& was = old->products;
  const std::vector<job::Product>& now = library.products;
  std::vector<bool> taken(was.size(), false);
  std::vector<std::optional<std::size_t>> paired(now.size());
  // Pairs equal products first, so keys follow a product that moved. From A, B, C to B, C: B takes
  // old index 1, C takes old index 2, and A's keys go with A.
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (auto j = nearest_untaken(was, taken, now[i], i)) {
      paired[i] = *j;
      taken[*j] = true;
    }
  }
  // One product edited in place keeps its keys though it no longer equals its old self.
  if (now.size() == was.size()) {
    std::optional<std::size_t> only;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
      // Compares by position, so two different products changing places count as two differences
      // and don't pass for an edit.
      if (now[i] != was[i]) {
        ++differing;
        only = i;
      }
    }
    // From A, B to A, X only index 1 differs and neither side is paired, so X gets B's keys. From
    // B, A to A, A index 0 has already been paired with the old A and keeps that pairing.
    if (differing == 1 && !paired[*only] && !taken[*only]) paired[*only] = *only;
  }

  json::Array list;
  list.reserve(now.size());
  for (std::size_t i = 0; i < now.size(); ++i) {
    json::Object object = product_object(now[i]);
    if (paired[i]) {
      // What the product writes itself wins; an old key is added only where the new object has
      // none of that name.
      for (const json::Member& m : old->product_kept[*paired[i]])
        if (!object.contains(m.key)) object.push_back(m.key, m.value);
    }
    list.emplace_back(std::move(object));
  }
  // `products` comes first wherever it stood before, and the other top-level keys follow in their
  // old order.
  json::Object top;
  top.push_back("products", json::Value(std::move(list)));
  for (json::Member& m : old->kept)
    if (!top.contains(m.key)) top.push_back(std::move(m.key), std::move(m.value));
  return pretty(std::move(top));
}

std::expected<void, std::string> save(const fs::path& file, const Library& library) {
  fs::path parent = file.parent_path();
  if (!parent.empty()) {
    if (auto ec = jobs::make_folders(parent)) return std::unexpected(paths::error_text(ec));
  }
  std::optional<std::string> earlier;
  // Read at the moment of saving, so the leftover keys are those in the file now and not those
  // from when the library was loaded.
  if (auto bytes = paths::read_file(file)) earlier = std::move(*bytes);
  std::string text = text_keeping(earlier, library);
  if (auto w = safe::write_keeping(file, text); !w)
    return std::unexpected(fmt::format("{}: {}", w.error().words(), lowered_advice(w.error())));
  return {};
}

std::vector<job::Product> starters() {
  std::vector<job::Product> out;
  out.reserve(std::size(STARTERS));
  for (const Starter& s : STARTERS) out.push_back(starter_product(s));
  return out;
}

// The indexes count within the starter list and mean nothing in a user's library.
Indexed starters_of_kind(job::ProductKind kind) {
  Library all{starters()};
  return all.of_kind(kind);
}

// Falls back step by step: the product's name, then its maker words, then a fixed phrase for its
// kind.
std::string label(const job::Product& product) {
  if (auto name = product.named()) return std::string(*name);
  if (auto words = product.maker_words()) return std::string(jobs::without_stops(*words));
  return product.is_boxed() ? "Unnamed hard surface" : "Unnamed carpet";
}

// Each piece of the search must occur somewhere in the four fields, in any order and also inside a
// word, without regard to case. For name Gray Oak and manufacturer Mill the text is "gray oak
// mill": "mil gray" finds it, "gray pine" doesn't. An empty search finds every product.
bool finds(const job::Product& product, std::string_view search) {
  std::string joined;
  for (const std::optional<std::string>* field :
       {&product.name, &product.manufacturer, &product.style_number, &product.color_name}) {
    if (!*field) continue;
    // The space keeps a piece from matching across the end of one field and the start of the next.
    if (!joined.empty()) joined += ' ';
    joined += units::text::lower(**field);
  }
  std::string pieces = units::text::collapse(search);
  std::string_view rest = pieces;
  while (!rest.empty()) {
    std::size_t space = rest.find(' ');
    std::string_view piece = rest.substr(0, space);
    if (joined.find(units::text::lower(piece)) == std::string::npos) return false;
    // Without this the loop wouldn't end: `npos + 1` wraps to 0 and `rest` would never get
    // shorter.
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  return true;
}

// "Starter carpet 12' A" loses its first word and becomes "Carpet 12' A"; if that is taken,
// "Carpet 12' A (copy)", and so on.
std::string copy_name(const Library& library, const job::Product& starter) {
  std::string_view base = trimmed_name(starter);
  if (base.size() > 6 && base.starts_with("Starter")) {
    base.remove_prefix(7);
    // Only the white space right after the word goes; the name was trimmed already.
    std::string_view rest = units::text::trim(base);
    base.remove_prefix(base.size() - rest.size());
  }
  std::string name = plan::heights::upper_first(base);
  // Compares with products of both kinds, unlike `Library::save`. Each pass makes the name longer
  // and the list is finite, so a free name is reached.
  for (;;) {
    bool taken = false;
    for (const job::Product& p : library.products) {
      if (p.named() == std::string_view(name)) {
        taken = true;
        break;
      }
    }
    if (!taken) return name;
    name += " (copy)";
  }
}

}  // namespace app::library
