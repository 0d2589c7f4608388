/*
 * Parses a job text strictly, settles its format number, brings older job objects up to the
 * current format and words the errors. A failure travels as a FileError, and `words` picks the
 * sentence for the variant it holds. When the conversion into records fails, `located` writes the
 * job out as pretty text, converts it again to learn the line, and has `path_at` and `path_text`
 * turn that line into a place. The scan in `path_at` relies on the pretty layout, with list
 * elements and closing brackets on lines of their own.
 */
#include "job/file.hpp"

#include <fmt/core.h>

#include <utility>

#include "job/day.hpp"
#include "job/job.hpp"
#include "json/parse.hpp"
#include "json/write.hpp"

namespace job::file {

namespace {

// std::visit compiles only when every alternative of FileError::why has an overload, so a new kind
// of error needs its sentence here.
struct Sentence {
  std::string operator()(const Damaged& e) const {
    return fmt::format("The file is damaged near line {}.", e.line);
  }
  std::string operator()(const Newer& e) const { return newer_words(e.format); }
  std::string operator()(const Unknown& e) const {
    return fmt::format("This job has something {} doesn't know: {}. Nothing was changed.",
                       edition_name, e.what);
  }
  std::string operator()(const Twice& e) const {
    return fmt::format("This job has {} written twice (line {}). Nothing was changed.", e.key,
                       e.line);
  }
  std::string operator()(const NotJob& e) const {
    // A record's own refusal may be a whole sentence with its full stop ("A vent's size can't be
    // 0."); the message ends in one.
    std::string_view why = e.why;
    if (why.ends_with('.')) why.remove_suffix(1);
    // A fault of the whole job has an empty place, which would leave a stray comma in the longer
    // sentence.
    if (e.place.empty()) return fmt::format("It isn't a {} job: {}.", edition_name, why);
    return fmt::format("It isn't a {} job, or part of it doesn't read: {}, {}.", edition_name,
                       e.place, why);
  }
};

std::string_view trim_ascii(std::string_view s) {
  const auto white = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && white(s.front())) s.remove_prefix(1);
  while (!s.empty() && white(s.back())) s.remove_suffix(1);
  return s;
}

// Where the conversion's refusal of an unknown key names it: the kit hands the key over; a
// message of the family's form is read as a fallback.
std::optional<std::string> unknown_key_of(const json::Error& failure) {
  if (failure.unknown_key) return failure.unknown_key;
  // "unknown field `colour`, expected ..." gives colour. A message of another form gives none, and
  // `located` then reports NotJob.
  constexpr std::string_view prefix = "unknown field `";
  const std::string_view m = failure.message;
  if (!m.starts_with(prefix)) return std::nullopt;
  const auto close = m.find('`', prefix.size());
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(m.substr(prefix.size(), close - prefix.size()));
}

}  // namespace

std::string FileError::words() const { return std::visit(Sentence{}, why); }

std::string newer_words(std::uint32_t format) {
  return fmt::format("This job was saved by a newer {0} (format {1}). Update {0} to open it.",
                     edition_name, format);
}

std::expected<json::Value, FileError> strict(std::string_view text) {
  auto parsed = json::parse(text, json::Keys::Strict);
  if (parsed) return std::move(*parsed);
  const json::ParseError& e = parsed.error();
  if (e.kind == json::ParseError::Kind::Twice)
    return std::unexpected(FileError{Twice{e.key, e.line}});
  return std::unexpected(FileError{Damaged{e.line}});
}

std::expected<std::uint32_t, FileError> format_number(const json::Value* value) {
  if (value == nullptr) return 1;
  // 0 falls through to the refusal below, and so does 4294967296, which wouldn't fit the 32-bit
  // result.
  if (value->kind() == json::Value::Kind::U64) {
    const std::uint64_t n = value->as_u64();
    if (n >= 1 && n <= 4294967295u) return static_cast<std::uint32_t>(n);
  }
  return std::unexpected(
      FileError{NotJob{"format", fmt::format("it should be a whole number from 1, not {}",
                                             json::write_compact(*value))}});
}

// LastWins lets a text with a repeated key still answer. An object without "format" gives 1, and a
// number above `written_format` comes back as it stands, so the caller has to compare.
std::optional<std::uint32_t> format_of(std::string_view text) {
  auto value = json::parse(text, json::Keys::LastWins);
  if (!value || !value->is_object()) return std::nullopt;
  auto number = format_number(value->as_object().find("format"));
  if (!number) return std::nullopt;
  return *number;
}

std::expected<void, FileError> format_1_to_2(json::Object&) { return {}; }

std::expected<void, FileError> format_4_to_5(json::Object& job) {
  day::number_from_tag(job);
  return {};
}

std::expected<void, FileError> migrate(json::Object& job, std::uint32_t format) {
  // A format 4 job runs entries 3 and 4. The bounds keep the index between 0 and 4; a format of 6
  // or more runs no step and succeeds, so newer files aren't refused here.
  for (std::uint32_t from = format; from >= 1 && from < written_format; ++from) {
    if (auto done = migration_steps[from - 1](job); !done) return done;
  }
  return {};
}

// Keeps a stack of the objects and lists still open; the answer is their steps plus the target
// line's own key or position. Lines count from 1, so target 0 is never met and gives the empty
// place once the brackets have balanced.
Place path_at(std::string_view text, std::size_t target) {
  // `step` is how the parent reaches this container, none for the outermost; `next` is the
  // position the next element of a list gets.
  struct Entry {
    std::optional<Seg> step;
    bool list = false;
    std::size_t next = 0;
  };
  std::vector<Entry> stack;
  const auto steps_of = [&stack] {
    Place place;
    for (const auto& e : stack) {
      if (e.step) place.push_back(*e.step);
    }
    return place;
  };

  std::size_t number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    auto end = text.find('\n', at);
    std::string_view line;
    if (end == std::string_view::npos) {
      line = text.substr(at);
      at = text.size();
    } else {
      line = text.substr(at, end - at);
      at = end + 1;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;

    std::string_view trimmed = trim_ascii(line);
    if (!trimmed.empty() && trimmed.back() == ',') trimmed.remove_suffix(1);

    if (!trimmed.empty() && (trimmed.front() == '}' || trimmed.front() == ']')) {
      // A closing bracket belongs to the container it closes, so the place is taken before the
      // pop.
      if (number == target) return steps_of();
      if (!stack.empty()) stack.pop_back();
      continue;
    }

    std::optional<Seg> step;
    std::string_view rest = trimmed;
    if (stack.empty()) {
    } else if (stack.back().list) {
      // Lines of a nested container are read while that container is on top of the stack, so they
      // don't move this count.
      step = Index{stack.back().next++};
    } else if (trimmed.empty() || trimmed == "\"") {
    } else if (trimmed.front() == '"') {
      bool escaped = false;
      std::size_t close = std::string_view::npos;
      // A backslash toggles `escaped`: in "a\\" the pair cancels out and the last quote closes the
      // key, while in "a\"b" the middle quote is passed over.
      for (std::size_t i = 1; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (c == '\\') {
          escaped = !escaped;
        } else if (c == '"' && !escaped) {
          close = i;
          break;
        } else {
          escaped = false;
        }
      }
      if (close != std::string_view::npos) {
        // Parsing the key with its quotes decodes its escapes, so the place shows the key itself.
        auto key = json::parse(trimmed.substr(0, close + 1));
        std::string_view after = trim_ascii(trimmed.substr(close + 1));
        if (key && key->is_string() && after.starts_with(':')) {
          step = Key{key->as_string()};
          rest = trim_ascii(after.substr(1));
        }
      }
    }

    if (number == target) {
      Place place = steps_of();
      if (step) place.push_back(*step);
      return place;
    }
    // `{}` and `[]` close on their own line and aren't pushed, as no later line would pop them.
    if (rest == "{" || rest == "[") stack.push_back(Entry{step, rest == "[", 0});
  }
  return steps_of();
}

std::string path_text(const Place& place) {
  std::string out;
  for (const auto& seg : place) {
    if (const auto* index = std::get_if<Index>(&seg)) {
      out += fmt::format("[{}]", index->index);
    } else {
      // The dot goes between a key and what precedes it, so sections, 0, rooms gives
      // sections[0].rooms, and a leading key has none.
      if (!out.empty()) out += '.';
      out += std::get<Key>(seg).key;
    }
  }
  return out;
}

FileError located(const json::Object& job, const json::Error& failure) {
  const std::string text = json::write_pretty(json::Value(job));
  // Stays 0, and so gives the empty place, when the text doesn't read back or converts this time.
  std::size_t target = 0;
  // The second reading runs the same record rules on values that know their lines; only the
  // line of its stop is used.
  if (auto reread = json::parse(text); reread && reread->is_object()) {
    if (auto converted = Job::from_value(*reread); !converted) {
      target = converted.error().line;
    }
  }
  Place place = path_at(text, target);
  if (auto key = unknown_key_of(failure)) {
    // The line may be the unknown key's own or that of the object around it. sections[0].rooms[1]
    // gets colour added; sections[0].rooms[1].colour already ends with it and would otherwise name
    // it twice.
    const bool ends_with_key = !place.empty() && std::holds_alternative<Key>(place.back()) &&
                               std::get<Key>(place.back()).key == *key;
    if (!ends_with_key) place.push_back(Key{*key});
    return FileError{Unknown{path_text(place)}};
  }
  return FileError{NotJob{path_text(place), failure.message}};
}

}  // namespace job::file
