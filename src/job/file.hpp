// The job file's reading pipeline, apart from the records themselves: the load errors with
// their sentences, the format number, the migration steps that bring formats 1 to 5 up to 6,
// and the placing of a conversion failure at a place such as sections[0].rooms[1].colour.
// `job::Job::from_json` and `job::file::read` (job.hpp) run the five stages in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json/error.hpp"
#include "json/value.hpp"

namespace job::file {

// The edition name the load-error sentences use.
inline constexpr std::string_view edition_name = "Vandrel Pro";
// The format the writer writes; newer files are refused.
inline constexpr std::uint32_t written_format = 6;

// Why a job file could not be read: five variants, each with one fixed sentence.
struct Damaged {
  std::size_t line = 0;
  friend bool operator==(const Damaged&, const Damaged&) = default;
};
struct Newer {
  std::uint32_t format = 0;
  friend bool operator==(const Newer&, const Newer&) = default;
};
struct Unknown {
  std::string what{};
  friend bool operator==(const Unknown&, const Unknown&) = default;
};
struct Twice {
  std::string key{};
  std::size_t line = 0;
  friend bool operator==(const Twice&, const Twice&) = default;
};
struct NotJob {
  std::string place{};
  std::string why{};
  friend bool operator==(const NotJob&, const NotJob&) = default;
};

struct FileError {
  std::variant<Damaged, Newer, Unknown, Twice, NotJob> why;

  // The sentence shown to the user, e.g. "The file is damaged near line 3."
  std::string words() const;
  friend bool operator==(const FileError&, const FileError&) = default;
};

// The `Newer` sentence for a format number.
std::string newer_words(std::uint32_t format);

// Stage 1: the text read strictly into a generic JSON value (a key written twice in one object
// refuses it, with the key and its line; any other fault is damage near its line).
std::expected<json::Value, FileError> strict(std::string_view text);

// Stage 3 on the value stored under "format" (nullptr: there was none, which is format 1).
std::expected<std::uint32_t, FileError> format_number(const json::Value* value);

// The format number of a job file's text, read leniently; nothing when it has none that reads.
std::optional<std::uint32_t> format_of(std::string_view text);

// Migration steps: each brings a job object one format up.
using Step = std::expected<void, FileError> (*)(json::Object& job);
// Changes nothing (several formats needed no change).
std::expected<void, FileError> format_1_to_2(json::Object& job);
// Reads the day number out of an older case text.
std::expected<void, FileError> format_4_to_5(json::Object& job);
// Entry k brings format k + 1 to k + 2 (entry 0: format 1 to 2).
inline constexpr Step migration_steps[5] = {format_1_to_2, format_1_to_2, format_1_to_2,
                                            format_4_to_5, format_1_to_2};
// Runs the steps from `format` up to the current one, oldest first.
std::expected<void, FileError> migrate(json::Object& job, std::uint32_t format);

// One step of a place: a key of an object or a position in a list.
struct Key {
  std::string key{};
  friend bool operator==(const Key&, const Key&) = default;
};
struct Index {
  std::size_t index = 0;
  friend bool operator==(const Index&, const Index&) = default;
};
using Seg = std::variant<Key, Index>;
using Place = std::vector<Seg>;

// The place of a line of a pretty JSON text, by the keys and list positions it stands inside.
Place path_at(std::string_view text, std::size_t line);
// "sections[0].rooms[1].colour"; the empty place is the empty text.
std::string path_text(const Place& place);

// Turns a conversion failure of the (migrated) job object into the user's error, placed by
// re-reading the object written out as pretty text. Always `Unknown` or `NotJob`.
FileError located(const json::Object& job, const json::Error& failure);

}  // namespace job::file
