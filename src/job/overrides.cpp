/*
 * Gives the JSON fields of Override and OriginId, reads lengths with a leading minus, and puts the
 * user's changed length texts in place of the measured ones. `with_overrides` and `override_of`
 * both pick the override through `first_override` and then test its text with
 * `units::Length::from_str`. The two must keep the same choice and the same test, or the text
 * reported for a mark would differ from the one used.
 */
#include "job/overrides.hpp"

#include "units/text.hpp"

namespace job {

const json::Fields<Override>& json_fields(json::Tag<Override>) {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const json::Fields<Override> fields{"Override",
                                             {
                                                 json::required("section", &Override::section),
                                                 json::required("mark", &Override::mark),
                                                 json::required("value", &Override::value),
                                             }};
  return fields;
}

const json::Fields<OriginId>& json_fields(json::Tag<OriginId>) {
  static const json::Fields<OriginId> fields{"OriginId",
                                             {
                                                 json::required("section", &OriginId::section),
                                                 json::required("origin", &OriginId::origin),
                                             }};
  return fields;
}

std::expected<units::Length, units::parse::ParseError> parse_signed(std::string_view text) {
  // The trimmed view lies inside `text`, so the distance between their starts is the count of
  // leading white space bytes. For "  -3'4" it is 2, the rest is "-3'4", and "3'4" is read as 640
  // and returned as -640.
  std::string_view trimmed = units::text::trim(text);
  // White space is taken off the start only; the stored form trims both ends itself.
  std::string_view rest = trimmed.empty()
                              ? std::string_view()
                              : text.substr(static_cast<std::size_t>(trimmed.data() - text.data()));
  if (!rest.empty() && rest.front() == '-') {
    std::expected<units::Length, units::parse::ParseError> len =
        units::Length::from_str(rest.substr(1));
    if (!len) return len;
    // The stored form never gives a negative length, so negating can't overflow.
    return units::Length{-len->v};
  }
  // Without a leading minus the untouched text is read, so errors come from the stored form's own
  // rules.
  return units::Length::from_str(text);
}

namespace {

// The first override of the mark, whether or not its text reads.
const Override* first_override(const std::vector<Override>& overrides, std::string_view section,
                               std::string_view mark) {
  for (const Override& o : overrides) {
    if (o.section == section && o.mark == mark) return &o;
  }
  return nullptr;
}

}  // namespace

std::vector<Section> with_overrides(std::vector<Section> sections,
                                    const std::optional<std::vector<Override>>& overrides) {
  if (!overrides || overrides->empty()) return sections;
  for (Section& s : sections) {
    for (Mark& m : s.marks) {
      const Override* o = first_override(*overrides, s.id, m.id);
      // The text is copied as the user left it, not rewritten. It is tested without
      // `parse_signed`, so a text such as "-1'0" leaves the measured value.
      if (o && units::Length::from_str(o->value)) m.value = o->value;
    }
  }
  return sections;
}

std::optional<std::string_view> override_of(const std::optional<std::vector<Override>>& overrides,
                                            std::string_view section, std::string_view mark) {
  if (!overrides) return std::nullopt;
  const Override* o = first_override(*overrides, section, mark);
  if (!o || !units::Length::from_str(o->value)) return std::nullopt;
  // The view points into the caller's list and is good only while that list stays unchanged.
  return std::string_view(o->value);
}

}  // namespace job
