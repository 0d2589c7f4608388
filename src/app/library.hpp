// products.json and the product library in memory: the shop's carpets and hard floors in the
// user's order, the 15 built-in starter products the pickers offer beside them (never stored),
// a product's one-line label and the pickers' search rule. Keys the program doesn't know, at the
// top of the file and inside each product, are carried through every rewrite: a rewrite gives
// them back to the product they came with, found by equality (or as the one product edited).
// The file is read whole and strictly: one bad product makes the whole file unreadable.
#pragma once

#include "job/product.hpp"

#include "json/value.hpp"

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app::library {

namespace fs = std::filesystem;

using Indexed = std::vector<std::pair<std::size_t, job::Product>>;

struct Library {
  std::vector<job::Product> products;

  // Appends the starting plank for a hard surface, else an empty (roll) product; its index.
  std::size_t add(bool hard_surface);
  // A named product replaces the first of its kind with the same trimmed name; anything else is
  // appended. (its index, whether it replaced one)
  std::pair<std::size_t, bool> save(job::Product product);
  std::optional<job::Product> remove(std::size_t index);
  // The products of that kind (unset counting as roll) with their indexes, in order.
  Indexed of_kind(job::ProductKind kind) const;
  // Inserts a copy right after the product, named "{} (copy)" or "Copy"; the name isn't made
  // unique. None when the index is out of range.
  std::optional<std::size_t> duplicate(std::size_t index);
  // Appends a copy of the starter under `copy_name`; its index.
  std::size_t copy_starter(const job::Product& starter);

  friend bool operator==(const Library&, const Library&) = default;
};

// One row of the starter table; empty texts are fields left unset.
struct Starter {
  std::string_view name;
  std::string_view color;
  std::string_view roll;
  std::string_view plank_width;
  std::string_view plank_length;
  std::string_view box_sf;
};

// What a file text holds: the products, the top-level keys kept (file order) and, per product,
// the keys `job::Product` doesn't know.
struct Parts {
  std::vector<job::Product> products;
  json::Object kept;
  std::vector<json::Object> product_kept;
};

struct Loaded {
  Library library;
  std::optional<std::string> note;  // the file exists but couldn't be read
};

// products.json in the folder of `file`; the bare name when `file` has no folder.
fs::path library_file(const fs::path& file);

Loaded load(const fs::path& file);
std::optional<Library> from_text(std::string_view text);
std::optional<Parts> parts(std::string_view text);
// The file text for the library, giving back the kept keys of `earlier` where it can.
std::string text_keeping(std::optional<std::string_view> earlier, const Library& library);
// Writes the file through the safe-write protocol, the old file kept as the spare. A file that
// can't be read is replaced by the plain form (its old content survives as the spare).
std::expected<void, std::string> save(const fs::path& file, const Library& library);

// The 15 starters in table order, made afresh on each call.
std::vector<job::Product> starters();
Indexed starters_of_kind(job::ProductKind kind);

// The trimmed name; else the maker words without their closing full stops; else "Unnamed hard
// surface" or "Unnamed carpet".
std::string label(const job::Product& product);
// Every white-space-separated piece of the search, lower-cased, occurs in the product's name,
// maker, style number and colour name (lower-cased, joined by spaces). No pieces finds all.
bool finds(const job::Product& product, std::string_view search);
// The starter's name without its leading "Starter", first character upper-cased, with
// " (copy)" appended until no product of the library has it.
std::string copy_name(const Library& library, const job::Product& starter);

}  // namespace app::library
