// The paper text styles as the design tokens give them. Only the type section's groups are read,
// and of each style only its name, size, weight and letter spacing; every other key, at every
// level, is passed over. The tokens are read strictly (a key twice, a missing key, a wrong type
// or text after the document refuse the whole text); a style that is missing or malformed is
// reported by name and the load gathers every such name before it refuses.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/record.hpp"
#include "report/look.hpp"

namespace report::draw {

struct TypeToken {
  std::string name{};
  std::string fontSize{};  // NOLINT: named as the tokens write it
  std::uint16_t fontWeight = 0;
  std::optional<std::string> letterSpacing{};
  friend bool operator==(const TypeToken&, const TypeToken&) = default;
};

struct TypeGroup {
  std::vector<TypeToken> styles{};
  friend bool operator==(const TypeGroup&, const TypeGroup&) = default;
};

struct TypeTable {
  std::vector<TypeGroup> groups{};
  friend bool operator==(const TypeTable&, const TypeTable&) = default;
};

struct TokenFile {
  TypeTable type{};
  friend bool operator==(const TokenFile&, const TokenFile&) = default;
};

const json::Fields<TypeToken>& json_fields(json::Tag<TypeToken>);
const json::Fields<TypeGroup>& json_fields(json::Tag<TypeGroup>);
const json::Fields<TypeTable>& json_fields(json::Tag<TypeTable>);
const json::Fields<TokenFile>& json_fields(json::Tag<TokenFile>);

// The token text parsed strictly (a key twice or text after the document refused), or
// "tokens.json: " and the parser's fault with its line and column; shared by every reader of
// the tokens.
std::expected<json::Value, std::string> parse_tokens(std::string_view text);
// "tokens.json: " and a record fault with its line and column.
std::string tokens_fault(const json::Error& e);

// The token text read as a TokenFile, or "tokens.json: " and the reader's fault with its line
// and column.
std::expected<TokenFile, std::string> read_tokens(std::string_view text);

// Reads styles by name from one token file, gathering the names that failed.
struct Reader {
  std::vector<std::string> errors{};
  TokenFile file{};

  // The first token of that name in file order, or the unreadable style (Regular, size 0)
  // after adding "type {name}" to `errors`.
  Style style(std::string_view name);
};

// "14.5px" gives 14.5; none for anything else ("13", "px", "13pt", "infpx", "1e999px").
std::optional<float> number_before(std::string_view text, std::string_view unit);

// The face a font weight picks: up to 500 regular, to 650 semibold, above bold.
fonts::Face face_of_weight(std::uint16_t weight);

// The nine floor looks several carpets are told apart by on paper, in the order handed out.
const std::vector<Floor>& carpet_floors();

}  // namespace report::draw
