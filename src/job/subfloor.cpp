/*
 * Turns subfloor, wall base and built-in records into display words and check lines, and reads and
 * writes them as JSON. The three kinds that allow free text share one template pair, which
 * converts between enumerator and name by position in a kind table, so table order and enum order
 * must agree. Free text is stored as read and trimmed when words are built, with a fallback when
 * it is blank. Check lines are composed in layers: a phrase is built first, then the room name and
 * closing punctuation are put around it.
 */
#include "job/subfloor.hpp"

#include <fmt/core.h>

#include "units/text.hpp"

namespace job::subfloor {

namespace {

// Trimmed at both ends, then every full stop at the end taken off; white space uncovered by
// that stays.
std::string_view without_end_stops(std::string_view s) {
  // Trimming has to come first: in "about 1/4 inch. " the stop is not the last character until the
  // space is gone. A text such as "..." ends up empty. The result is a view into the caller's
  // text.
  s = units::text::trim(s);
  while (!s.empty() && s.back() == '.') s.remove_suffix(1);
  return s;
}

// Returns an owned copy, so the result does not depend on the lifetime of text. The fallback is
// used as given when nothing is left after trimming.
std::string trimmed_or(std::string_view text, std::string_view fallback) {
  std::string_view t = units::text::trim(text);
  return std::string(t.empty() ? fallback : t);
}

// Reads a kind-with-text enumeration: named kinds by their strings, other from {"other": text}.
template <class T>
std::expected<T, json::Error> read_with_other(const json::Value& v,
                                              std::span<const json::VariantKind> kinds) {
  // A name that is not in the table, or a value of the wrong shape, ends here, and the reader's
  // error is passed on unchanged.
  auto found = json::read_variant(v, kinds);
  if (!found) return std::unexpected(std::move(found.error()));
  // The last table entry must be other. With the seven subfloor kinds, existing-floor has index 5
  // and 6 < 7 makes it a named kind, while index 6 fails the test and goes on to read its text.
  if (found->index + 1 < kinds.size()) {
    return T::named(static_cast<typename T::Kind>(found->index));
  }
  std::string text;
  if (json::Status s = json::read_into(*found->content, text); !s) {
    return std::unexpected(std::move(s.error()));
  }
  // The text is kept untrimmed, so that " tile " is written back with its spaces.
  return T::other(std::move(text));
}

template <class T>
json::Value write_with_other(const T& x, std::span<const json::VariantKind> kinds) {
  // The enumerator's number is the index into the table, the reverse of the cast used in reading.
  // A kind without a table entry would index past the end.
  const json::VariantKind& k = kinds[static_cast<std::size_t>(x.kind)];
  if (k.has_content) return json::write_variant(k.name, json::Value(x.text));
  return json::write_variant(k.name);
}

// Entries stand in the order of Subfloor::Kind, with other last. Inserting or moving a kind means
// changing both places together, or records would be read and written under the wrong name. The
// flag says whether the kind carries content.
constexpr json::VariantKind subfloor_kinds[] = {
    {"concrete", false},      {"plywood", false},        {"osb", false},  {"plank-boards", false},
    {"particleboard", false}, {"existing-floor", false}, {"other", true},
};
// Same order as WallBase::Kind. Here none is an ordinary named kind, written as a string and not
// as null.
constexpr json::VariantKind wall_base_kinds[] = {
    {"wood", false}, {"cove", false}, {"ceramic-tile", false}, {"none", false}, {"other", true},
};
// Same order as BuiltInKind::Kind, again with other last.
constexpr json::VariantKind built_in_kinds[] = {
    {"vanity", false},
    {"kitchen-island", false},
    {"cabinets", false},
    {"other", true},
};

}  // namespace

std::string Subfloor::words() const {
  switch (kind) {
  case Kind::concrete: return "Concrete";
  case Kind::plywood: return "Plywood";
  case Kind::osb: return "OSB";
  case Kind::plank_boards: return "Plank boards";
  case Kind::particleboard: return "Particleboard";
  case Kind::existing_floor: return "Existing floor stays";
  case Kind::other: return trimmed_or(text, "Other");
  }
  // Reached only when kind holds a number that matches no enumerator.
  return {};
}

std::string Subfloor::on_words() const {
  switch (kind) {
  case Kind::concrete: return "a concrete subfloor";
  case Kind::plywood: return "a plywood subfloor";
  case Kind::osb: return "an OSB subfloor";
  case Kind::plank_boards: return "a plank board subfloor";
  case Kind::particleboard: return "a particleboard subfloor";
  case Kind::existing_floor: return "an existing floor that stays";
  case Kind::other: {
    // A blank text gets a phrase of its own, because the usual pattern would leave a gap between
    // the article and "subfloor".
    std::string_view t = units::text::trim(text);
    if (t.empty()) return "a subfloor noted as Other";
    return fmt::format("a {} subfloor", t);
  }
  }
  return {};
}

std::string SubfloorProblem::said() const {
  // The place carries its own leading space, so an absent or blank one leaves no stray space, as
  // in "subfloor uneven, needs leveling".
  std::string where_part;
  if (where) {
    std::string_view w = without_end_stops(*where);
    if (!w.empty()) where_part = fmt::format(" {}", w);
  }
  std::string phrase;
  switch (kind) {
  case ProblemKind::cracks: phrase = fmt::format("subfloor cracks{}", where_part); break;
  case ProblemKind::uneven:
    phrase = fmt::format("subfloor uneven{}, needs leveling", where_part);
    break;
  case ProblemKind::moisture: phrase = fmt::format("subfloor moisture{}", where_part); break;
  case ProblemKind::squeaks: phrase = fmt::format("subfloor squeaks{}", where_part); break;
  case ProblemKind::soft_spots:
    phrase = fmt::format("subfloor soft spot or rot{}", where_part);
    break;
  case ProblemKind::old_adhesive:
    phrase = fmt::format("old adhesive or paint on the subfloor{}", where_part);
    break;
  case ProblemKind::other: phrase = fmt::format("subfloor problem{}", where_part); break;
  }
  // Details go in parentheses at the end, and are dropped when only white space and full stops
  // were given, so empty parentheses do not appear.
  if (words) {
    std::string_view w = without_end_stops(*words);
    if (!w.empty()) phrase += fmt::format(" ({})", w);
  }
  return phrase;
}

// The closing full stop is added here, which is why said() takes stops off the user's texts.
std::string SubfloorProblem::check_words(std::string_view room) const {
  return fmt::format("{}: {}.", room, said());
}

// Consumes the problem: it can be called only on an rvalue, edits both texts in place and moves
// the result out.
SubfloorProblem SubfloorProblem::tidied() && {
  auto tidy = [](std::optional<std::string>& text) {
    if (!text) return;
    // The view points into the optional's own string, so it must not be used once that string has
    // been reset or assigned.
    std::string_view t = units::text::trim(*text);
    if (t.empty()) {
      text.reset();
    } else {
      *text = std::string(t);
    }
  };
  tidy(where);
  tidy(words);
  return std::move(*this);
}

std::string drain_words(std::string_view room, const Subfloor& subfloor) {
  return fmt::format("{}: floor drain on {}. Check the subfloor type.", room, subfloor.on_words());
}

std::string WallBase::words() const {
  switch (kind) {
  case Kind::wood: return "Wood";
  case Kind::cove: return "Vinyl or rubber cove";
  case Kind::ceramic_tile: return "Ceramic tile";
  case Kind::none: return "None";
  case Kind::other: return trimmed_or(text, "Other");
  }
  return {};
}

// No wall base is passed in, so the caller decides when this line applies.
std::string ceramic_words(std::string_view room) {
  return fmt::format("{}: ceramic tile wall base. Plan how the floor meets it.", room);
}

std::string BuiltInKind::words() const {
  switch (kind) {
  case Kind::vanity: return "Vanity";
  case Kind::kitchen_island: return "Kitchen island";
  case Kind::cabinets: return "Cabinets";
  // The fallback is "Built-in" rather than "Other" because base_question uses it as a noun: "is
  // the built-in a cabinet base".
  case Kind::other: return trimmed_or(text, "Built-in");
  }
  return {};
}

std::string_view words(BuiltInBase base) {
  switch (base) {
  case BuiltInBase::cabinet: return "cabinet base, takes shoe molding";
  case BuiltInBase::furniture: return "furniture style, no shoe molding";
  }
  return {};
}

std::string BuiltIn::words() const {
  std::string name = what.words();
  if (count.value() != 1) name = fmt::format("{} ({})", name, count.value());
  // The qualified name is needed, since inside this member a plain words would find BuiltIn::words
  // and not the free function.
  if (base) return fmt::format("{}: {}", name, subfloor::words(*base));
  return fmt::format("{}: base not noted", name);
}

std::string BuiltIn::base_question(std::string_view room) const {
  const bool one = count.value() == 1;
  std::string phrase;
  // Each phrase must run on into "cabinet base or furniture style?". For one item it therefore
  // ends in "a"; counted plurals such as "are the 2 vanities" have no article.
  switch (what.kind) {
  case BuiltInKind::Kind::vanity:
    phrase =
        one ? std::string("is the vanity a") : fmt::format("are the {} vanities", count.value());
    break;
  case BuiltInKind::Kind::kitchen_island:
    phrase =
        one ? std::string("is the island a") : fmt::format("are the {} islands", count.value());
    break;
  // Cabinets are asked about as a group, so the count does not change the question.
  case BuiltInKind::Kind::cabinets: phrase = "are the cabinets"; break;
  case BuiltInKind::Kind::other: {
    // Free text has no known plural, so a count above one becomes "is each bar cart a". Lowering
    // starts from words(), which has already trimmed the text and filled in a blank one.
    const std::string lowered = units::text::lower(what.words());
    phrase = one ? fmt::format("is the {} a", lowered) : fmt::format("is each {} a", lowered);
    break;
  }
  }
  return fmt::format("{}: {} cabinet base or furniture style?", room, phrase);
}

std::expected<Subfloor, json::Error> json_read(json::Tag<Subfloor>, const json::Value& v) {
  return read_with_other<Subfloor>(v, subfloor_kinds);
}
json::Value json_write(const Subfloor& s) { return write_with_other(s, subfloor_kinds); }

std::expected<WallBase, json::Error> json_read(json::Tag<WallBase>, const json::Value& v) {
  return read_with_other<WallBase>(v, wall_base_kinds);
}
json::Value json_write(const WallBase& w) { return write_with_other(w, wall_base_kinds); }

std::expected<BuiltInKind, json::Error> json_read(json::Tag<BuiltInKind>, const json::Value& v) {
  return read_with_other<BuiltInKind>(v, built_in_kinds);
}
json::Value json_write(const BuiltInKind& k) { return write_with_other(k, built_in_kinds); }

std::span<const std::string_view> json_enum(json::Tag<ProblemKind>) {
  // Names follow the order of ProblemKind. The array is static because the returned span only
  // points at it.
  static constexpr std::string_view names[] = {
      "cracks", "uneven", "moisture", "squeaks", "soft-spots", "old-adhesive", "other",
  };
  return names;
}

std::span<const std::string_view> json_enum(json::Tag<BuiltInBase>) {
  static constexpr std::string_view names[] = {"cabinet", "furniture"};
  return names;
}

const json::Fields<SubfloorProblem>& json_fields(json::Tag<SubfloorProblem>) {
  // Built on the first call and shared afterwards, so the returned reference stays valid. List
  // order is also the key order in writing and the element order when a problem is given as an
  // array.
  static const json::Fields<SubfloorProblem> fields{
      "SubfloorProblem",
      {
          json::required("kind", &SubfloorProblem::kind),
          json::optional("where", &SubfloorProblem::where).left_off(),
          json::optional("words", &SubfloorProblem::words).left_off(),
      }};
  return fields;
}

const json::Fields<BuiltIn>& json_fields(json::Tag<BuiltIn>) {
  // The base may be missing or null and is then left out when written, while what and count must
  // be present.
  static const json::Fields<BuiltIn> fields{"BuiltIn",
                                            {
                                                json::required("what", &BuiltIn::what),
                                                json::required("count", &BuiltIn::count),
                                                json::optional("base", &BuiltIn::base).left_off(),
                                            }};
  return fields;
}

}  // namespace job::subfloor
