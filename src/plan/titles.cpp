/*
 * Builds the display texts for jobs, customers and rooms from the job's stored fields. A case name
 * is cut at its first underscore into a date part and an area part; area words that repeat the
 * customer's last name are dropped, and what is left is joined to the name. job_title rests on
 * name_and_area, which rests on area_beside and area_title, and name_shown compares against what
 * room_name yields, so a change to a lower helper shows in everything built on it. No state is
 * kept between calls, and a part that isn't there travels as an empty optional.
 */
#include "plan/titles.hpp"

#include <fmt/format.h>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>

#include <algorithm>

#include "job/text_rules.hpp"
#include "plan/date.hpp"
#include "units/area.hpp"
#include "units/text.hpp"

namespace plan {

namespace {

using units::text::decode;
using units::text::Decoded;

constexpr std::string_view titles_dot = " \u00B7 ";

// The words are views into `s`, so the caller's text must outlive them. An ill-formed byte
// (negative `d.c`) separates words just as punctuation does, and a run of separators yields no
// empty words because `i` then equals `start`.
std::vector<std::string_view> words_of(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size();) {
    const Decoded d = decode(s, i);
    if (d.c < 0 || !units::text::is_alphanumeric(static_cast<char32_t>(d.c))) {
      if (i > start) out.push_back(s.substr(start, i - start));
      start = d.next;
    }
    i = d.next;
  }
  // The last word has no separator after it to close it, so it is added here.
  if (s.size() > start) out.push_back(s.substr(start));
  return out;
}

// Uses ICU's full mapping, where the result can be longer than the input (one sharp s becomes
// "SS"), so it writes to a growing string instead of changing bytes in place.
std::string upper(std::string_view s) {
  std::string out;
  icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(s.size()));
  UErrorCode err = U_ZERO_ERROR;
  icu::CaseMap::utf8ToUpper("", 0, icu::StringPiece(s.data(), static_cast<int32_t>(s.size())), sink,
                            nullptr, err);
  if (U_FAILURE(err)) return std::string(s);  // only on exhausted memory; the text then stays
  return out;
}

// The part before the first "_" and the part after it, when there is one.
struct Split {
  std::string_view date;
  std::string_view area;
};
// Only the first underscore cuts: "2026-10-02_a_b" gives "2026-10-02" and "a_b". Both parts are
// views into `case_name`.
std::optional<Split> split_case(std::string_view case_name) {
  const auto at = case_name.find('_');
  if (at == std::string_view::npos) return std::nullopt;
  return Split{case_name.substr(0, at), case_name.substr(at + 1)};
}

}  // namespace

std::string area_title(std::string_view tag) {
  std::string spaced(tag);
  std::replace(spaced.begin(), spaced.end(), '-', ' ');
  std::replace(spaced.begin(), spaced.end(), '_', ' ');
  // Tested after the separators became spaces, so "a-b" fails on its space and ends as "A b", not
  // "A B". An empty tag passes, since all_of holds for no characters, and comes back empty.
  const bool short_letters =
      spaced.size() <= 4 && std::all_of(spaced.begin(), spaced.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      });
  if (short_letters) {
    for (char& c : spaced) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return spaced;
  }
  if (spaced.empty()) return spaced;
  const Decoded first = decode(spaced, 0);
  if (first.c < 0) return spaced;
  // Decoding began at 0, so `first.next` is the byte length of the first character; the rest keeps
  // its case.
  return upper(std::string_view(spaced).substr(0, first.next)) + spaced.substr(first.next);
}

std::string case_title(std::string_view case_name) {
  const auto split = split_case(case_name);
  if (!split) return std::string(case_name);
  return fmt::format("{}{}{}", date::date_text(split->date), titles_dot, area_title(split->area));
}

std::optional<std::string> area_beside(std::string_view name, std::string_view tag) {
  std::vector<std::string> name_words;
  // Lower-cased copies are kept for comparing only; `kept` holds the tag's own spelling.
  for (auto w : words_of(name)) name_words.push_back(units::text::lower(w));
  const auto tag_words = words_of(tag);
  std::vector<std::string_view> kept;
  for (auto w : tag_words) {
    if (std::find(name_words.begin(), name_words.end(), units::text::lower(w)) ==
        name_words.end()) {
      kept.push_back(w);
    }
  }
  // Covers both a tag made up wholly of name words and a tag with no words at all.
  if (kept.empty()) return std::nullopt;
  // Equal counts mean nothing was dropped, so the tag keeps its own separators: "main_floor" is
  // not rejoined as "main-floor".
  if (kept.size() == tag_words.size()) return std::string(tag);
  return fmt::format("{}", fmt::join(kept, "-"));
}

std::optional<NameArea> name_and_area(const job::Job& job) {
  if (!job.customer) return std::nullopt;
  auto last = job::Customer::last(*job.customer);
  if (!last) return std::nullopt;
  // A job named by last name gets no area; its day number, when set, goes in brackets after the
  // name, as in "Smith (2)".
  if (job.named_by_last_name) {
    if (auto day = job.day()) return NameArea{fmt::format("{} ({})", *last, *day), std::nullopt};
    return NameArea{*last, std::nullopt};
  }
  std::optional<std::string> area;
  if (auto split = split_case(job.case_)) {
    if (auto words = area_beside(*last, split->area)) area = area_title(*words);
  } else {
    // A case without an underscore is compared whole and not passed through area_title, so
    // "kitchen" stays lower-case.
    area = area_beside(*last, job.case_);
  }
  return NameArea{*last, std::move(area)};
}

// `second` is filled only when the job isn't named by last name, a customer name exists and the
// case has a date part. In the other branches the title already holds the date or there is none.
JobTitle job_title(const job::Job& job) {
  std::optional<std::string> date;
  if (auto split = split_case(job.case_)) date = date::date_text(split->date);
  auto n = name_and_area(job);
  if (job.named_by_last_name) {
    if (!n) {
      // With neither name nor date the case stands as it is, and a day number is not shown.
      if (!date) return {job.case_, std::nullopt};
      if (auto day = job.day()) return {fmt::format("{} ({})", *date, *day), std::nullopt};
      return {*date, std::nullopt};
    }
    if (!date) return {n->name, std::nullopt};
    return {fmt::format("{}{}{}", n->name, titles_dot, *date), std::nullopt};
  }
  if (!n) return {case_title(job.case_), std::nullopt};
  if (!n->area) return {n->name, date};
  return {fmt::format("{}{}{}", n->name, titles_dot, *n->area), date};
}

std::optional<std::string> customer_line(const job::Job& job) {
  if (!job.customer) return std::nullopt;
  const auto& c = *job.customer;
  std::vector<std::string> parts;
  // The name can be present yet empty, which would leave a stray dot at the start of the line.
  if (auto who = job::Customer::who(c); who && !who->empty()) parts.push_back(*who);
  if (auto address = job::written(c.address)) parts.push_back(*address);
  if (auto city = job::written(c.city)) parts.push_back(*city);
  if (parts.empty()) return std::nullopt;
  return fmt::format("{}", fmt::join(parts, titles_dot));
}

std::string names_word(const std::vector<std::string>& names) {
  switch (names.size()) {
  case 0: return "rooms";
  case 1: return names[0];
  case 2: return fmt::format("{} and {}", names[0], names[1]);
  case 3: return fmt::format("{}, {} and {}", names[0], names[1], names[2]);
  default: return fmt::format("{} rooms", names.size());
  }
}

// A typed name wins over both id and name, but a blank one counts as not given.
std::string room_name(const job::Room& room) {
  if (auto named = job::written(room.named)) return *named;
  return shown_name(room.id, room.name);
}

// One capital anywhere in the id is enough, so "B2" is shown itself while "b2" gives way to the
// name.
std::string shown_name(const std::optional<std::string>& id, std::string_view name) {
  if (id) {
    for (std::size_t i = 0; i < id->size();) {
      const Decoded d = decode(*id, i);
      if (d.c >= 0 && job::text::is_upper(static_cast<char32_t>(d.c))) {
        return *id;
      }
      i = d.next;
    }
  }
  return std::string(name);
}

bool name_shown(const job::Job& job, std::string_view name) {
  for (const auto& section : job.sections) {
    for (const auto& room : section.rooms) {
      // Measured rooms match by the name shown, not the stored one: with id "K1" and name
      // "Kitchen", only "K1" matches. Drawn and merged rooms match by their stored name.
      if (room_name(room) == name) return true;
    }
  }
  if (job.drawn) {
    for (const auto& room : *job.drawn) {
      if (room.name == name) return true;
    }
  }
  if (job.merges) {
    for (const auto& merge : *job.merges) {
      if (merge.name == name) return true;
    }
  }
  return false;
}

std::string sf_text(std::int64_t hundredths) { return units::area::sf_text(hundredths); }

// Rounds before formatting, so 184 sixteenths (11.5 inches) becomes 12 inches and reads "1'0".
std::string ft_in(units::Length length) { return length.round_inch().fmt_short(); }

std::vector<std::string> ref_ids(const job::Ref& ref) {
  std::vector<std::string> out;
  for (auto id : job::marks_of(ref)) out.emplace_back(id);
  return out;
}

}  // namespace plan
