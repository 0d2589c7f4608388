// settings.json: what a shop sets once for all its jobs, namely its defaults for the job settings,
// the details printed at the head of its reports and a few program options. Keys this program
// doesn't know are carried through every rewrite. Everything is a free function over a path or a
// text and nothing is cached: each read opens the file afresh, each change reads the file, changes
// one thing and writes the whole file back. Paths are those of settings.json itself.
#pragma once

#include "job/settings.hpp"

#include "json/value.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace report {
struct Picture;
struct ShopHead;
}  // namespace report

namespace app::shop {

namespace fs = std::filesystem;

// The shop's defaults for the job settings.
struct Shop {
  job::settings::Settings settings;

  // The shop's default for one key changed: none, or the key's built-in default, unsets it (so
  // the file never stores a default); a value the key doesn't hold unsets it too.
  Shop with(job::settings::Key key, const std::optional<job::settings::Value>& value) const;
  // Each key's shop value where set and valid, else its built-in default.
  job::settings::Values values() const;

  friend bool operator==(const Shop&, const Shop&) = default;
};

// The shop's details; the field names are the file's keys.
struct Details {
  std::string shop_name;
  std::string shop_phone;
  std::string shop_address;
  std::string shop_web;

  Details trimmed() const;
  bool is_empty() const;
  // (file key, text) for each text that isn't empty, in field order; nothing is trimmed here.
  std::vector<std::pair<std::string_view, std::string>> keys() const;
  report::ShopHead head(std::shared_ptr<const report::Picture> logo = nullptr) const;

  friend bool operator==(const Details&, const Details&) = default;
};

// Everything in the file but the settings keys.
struct Extras {
  Details details;
  json::Object unknown;  // in the order reading set them aside
  std::optional<std::string> quoting_program;
  std::optional<std::uint32_t> trace_sheet_width;  // kept only
  bool check_for_updates = true;
  bool getting_started_seen = false;
  bool old_folder_note_seen = false;  // kept only
};

// The part of the file the shop data store reads and writes as a whole.
struct Part {
  job::settings::Settings settings;
  Details details;
  std::optional<std::string> quoting_program;

  friend bool operator==(const Part&, const Part&) = default;
};

struct Loaded {
  job::settings::Settings settings;
  std::optional<std::string> note;  // the file exists but couldn't be read
};

// settings.json in the folder of `file`; the bare name when `file` has no folder.
fs::path shop_file(const fs::path& file);

Loaded load(const fs::path& file);
// A missing or unreadable file gives the default extras.
Extras extras(const fs::path& file);
std::expected<void, std::string> save(const fs::path& file,
                                      const job::settings::Settings& settings);
// Refuses a file that exists but can't be read, leaving it as it is.
std::expected<void, std::string> write(const fs::path& file,
                                       const job::settings::Settings& settings,
                                       const Extras& extras);
std::expected<std::string, std::string> file_text(const job::settings::Settings& settings,
                                                  const Extras& extras);

struct Split {
  json::Object rest;  // what is left for the settings record to read
  Extras extras;
};
std::optional<Split> split(std::string_view text);

Details load_details(const fs::path& file);
std::expected<void, std::string> save_details(const fs::path& file, const Details& details);
// Trimmed; none when absent or blank.
std::optional<std::string> load_program(const fs::path& file);
std::expected<void, std::string> save_program(const fs::path& file,
                                              const std::optional<std::string>& program);
bool load_updates(const fs::path& file);
std::expected<void, std::string> save_updates(const fs::path& file, bool check);
bool load_guide_seen(const fs::path& file);
std::expected<void, std::string> save_guide_seen(const fs::path& file);

// The store's view of a file's text: none when it doesn't split or its settings don't read.
std::optional<std::pair<job::settings::Settings, std::optional<std::string>>> shop_part(
    std::string_view text);
std::optional<Part> part(std::string_view text);
// The text with the part written over the earlier text's; the earlier text's options and unknown
// keys pass through. None when the earlier text can't be read: it is never replaced.
std::optional<std::string> with_part(const std::optional<std::string_view>& earlier,
                                     const Part& part);

}  // namespace app::shop
