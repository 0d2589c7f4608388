// The shop data store: one desk's view of a folder several desks share for their product library,
// shop settings and logo. It holds what it last took of the three files and keeps a local last
// copy of them, so that the program goes on working while the shared folder is away, slow or
// busy, and says so in plain sentences. Every read of the shared folder is preceded by a probe
// on a thread of its own that the caller waits for at most a second, so a hung network drive
// never blocks the window for good.
//
// Saving goes one change at a time: the shared file is read afresh, the one change applied to
// what was read, and the result written with the safe-write check against the bytes just read,
// up to 5 tries; so another desk's save is never undone, and no lock is needed.
//
// Sections: reading (store.cpp), saving and seeding (store_save.cpp).
#pragma once

#include "app/library.hpp"
#include "app/safe.hpp"
#include "app/shop.hpp"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace app::store {

namespace fs = std::filesystem;
using Products = std::vector<job::Product>;

// ---- Reading the shared folder -----------------------------------------------------------------

// How the store reaches the shared folder: whether the folder is there (run on a probe thread,
// so it must own what it uses), a whole-file read, and the wait between read tries. The real
// ones by default; tests put in their own.
struct Io {
  std::function<bool(const fs::path& folder)> probe;
  std::function<std::expected<std::string, std::error_code>(const fs::path& file)> read;
  std::function<void(std::uint32_t ms)> sleep;
};
std::shared_ptr<const Io> real_io();

// Runs the probe on a new detached thread and waits at most a second for its answer; no answer
// in time counts as false, and a late answer is dropped.
bool in_time(std::function<bool()> probe);
// Whether the folder is there, by the probe under `in_time`.
bool there(const Io& io, const fs::path& folder);

struct Read {
  enum class Kind : std::uint8_t { Got, Missing, Away, Held, Denied };
  Kind kind = Kind::Missing;
  std::string bytes;  // Got only
};
// One file of the shared folder, retried 50, 150 and 250 ms apart (each after a fresh probe)
// unless it simply isn't there.
Read read_bytes(const Io& io, const fs::path& folder, std::string_view name);

// The sentence for a shared file whose text doesn't read: nothing is saved to it.
std::string broken_sentence(const fs::path& folder, std::string_view name);
// The sentence for a shared settings.json held open by another program.
std::string held_line(bool last_copy_in_use);

// ---- Changes of the product list ---------------------------------------------------------------

struct Added {
  std::optional<std::pair<std::size_t, job::Product>> after;  // the product it follows
  job::Product product;
  friend bool operator==(const Added&, const Added&) = default;
};
struct Edited {
  std::size_t index = 0;
  job::Product before;
  job::Product after;
  friend bool operator==(const Edited&, const Edited&) = default;
};
struct Removed {
  std::size_t index = 0;
  job::Product product;
  friend bool operator==(const Removed&, const Removed&) = default;
};
using Change = std::variant<Added, Edited, Removed>;

// A saved product change: where the added or edited product stands now, and a note for the user.
struct Saved {
  std::optional<std::size_t> index;
  std::optional<std::string> note;
  friend bool operator==(const Saved&, const Saved&) = default;
};

// The one change from the list this desk had to the edited one; none for no change or several.
std::optional<Change> change_of(const Products& had, const Products& edited);
// The change made to the list read from the shared file (which another desk may have changed).
Saved apply(Products& read, const Change& change, const Products& had);
// Why the product at `index` of `had` isn't in the list read: a note, or none when it simply
// counts as deleted.
std::optional<std::string> gone_how(const Products& read, const Products& had, std::size_t index);

// ---- The store ---------------------------------------------------------------------------------

struct Store {
  fs::path folder;
  std::optional<fs::path> local;  // the last-copy folder
  Products products;
  std::optional<std::string> quoting_program;
  shop::Details details;
  std::optional<std::string> logo;  // logo.png's bytes
  std::optional<std::string> away;
  std::optional<std::string> products_broken;
  std::optional<std::string> settings_broken;
  std::optional<std::string> held;
  std::optional<std::string> gone;
  std::optional<std::string> products_note;
  std::optional<std::string> settings_note;
  shop::Shop shop;
  bool products_ok = false;
  bool settings_ok = false;
  bool read_once = false;
  bool built_in = false;
  bool from_last_copy = false;
  std::shared_ptr<const Io> io = real_io();

  // Never fails: what went wrong stands in the sentences.
  static Store open(fs::path folder, std::optional<fs::path> local,
                    std::shared_ptr<const Io> io = real_io());
  void refresh();
  std::optional<std::string> said() const;
  std::optional<std::string> line() const;
  std::optional<std::string> reading() const;
  fs::path products_file() const;

  // Whether `local` holds copies of this shared folder (its folder.txt names it).
  static bool copy_is_of_this(const fs::path& shared, const fs::path& local);
  // Makes `local` ready to hold copies of this shared folder, dropping another folder's copies.
  static bool copy_for_this(const fs::path& shared, const fs::path& local);
  std::optional<std::string> copy_of(std::string_view name) const;
  void keep_copy(std::string_view name, std::string_view bytes) const;
  void keep_logo_copy(const std::optional<std::string>& bytes) const;
  std::string away_now() const;
  std::string away_line() const;
  void say_gone();

  // Saving (store_save.cpp). A refusal is a sentence; the store's data stay as they were.
  std::expected<Saved, std::string> save_library(const Products& edited);
  std::expected<Saved, std::string> change_with(safe::Disk& disk, const Change& change);
  std::expected<void, std::string> set_shop(const shop::Shop& shop);
  std::expected<void, std::string> set_shop_with(safe::Disk& disk, const shop::Shop& shop);
  std::expected<void, std::string> set_details(const shop::Details& details);
  std::expected<void, std::string> set_program(const std::optional<std::string>& program);
  // PNG bytes, or none to take the logo away.
  std::expected<void, std::string> set_logo(const std::optional<std::string>& png);
  std::string failed(std::string_view word, const safe::Failed& f);

  friend bool operator==(const Store&, const Store&) = default;
};

// Fills a shared folder that lacks the shop files from this computer's own, never replacing a
// file: what was copied (none when nothing), or a refusal.
std::expected<std::optional<std::string>, std::string> seed_from(
    safe::Disk& disk, const fs::path& folder, const std::optional<library::Library>& library,
    const shop::Part& part, const std::optional<std::string>& logo);
std::expected<std::optional<std::string>, std::string> seed_part_if(
    const fs::path& folder, const std::optional<library::Library>& library, const shop::Part& part,
    const std::optional<std::string>& logo);

// Whether a name at a folder's top is one of the shop's files (products.json, settings.json and
// logo.png, their spares and safe-write temporaries): a jobs-folder move leaves them in place.
bool kept_at_top(std::string_view name);

}  // namespace app::store
