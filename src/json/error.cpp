/*
 * Builds the refusal messages for JSON reading. The invalid_type and invalid_value forms that take
 * a Value describe it through found_words and pass its spot to the form that takes words, so the
 * sentence is put together in one place. Field and variant refusals quote names in backquotes and
 * list the choices through name_list. The helpers only return an Error; handing it on is up to the
 * caller.
 */
#include "json/error.hpp"

#include <array>
#include <charconv>
#include <cstdint>

#include "json/shortest.hpp"
#include "json/value.hpp"

namespace json {

namespace {

void append_hex(std::string& out, std::uint32_t c) {
  // Eight hex digits hold any 32-bit number, so the conversion can't run out of room and its error
  // code needs no check. There is no zero padding: 0x1b gives 1b.
  std::array<char, 8> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), c, 16);
  (void)ec;
  out.append(buf.data(), end);
}

// A text inside the found words: in double quotes, with \" \\ \t \n \r \0 and the other
// control characters (C0, DEL and C1) escaped as \u{..}, so that no raw control character
// reaches a message or a log line.
void append_quoted(std::string& out, std::string_view s) {
  out.push_back('"');
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the c < 0x20 test below,
    // so the comparisons need the unsigned form.
    unsigned char c = static_cast<unsigned char>(s[i]);
    switch (c) {
    // Each continue goes on with the for loop, past the control character tests below.
    case '"': out += "\\\""; continue;
    case '\\': out += "\\\\"; continue;
    case '\t': out += "\\t"; continue;
    case '\n': out += "\\n"; continue;
    case '\r': out += "\\r"; continue;
    case 0: out += "\\0"; continue;
    default: break;
    }
    if (c < 0x20 || c == 0x7f) {
      out += "\\u{";
      append_hex(out, c);
      out.push_back('}');
    } else if (c == 0xc2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(s[i + 1]) <= 0x9f) {
      // U+0080 to U+009F, the C1 controls, are two bytes in UTF-8: C2 80 to C2 9F.
      out += "\\u{";
      append_hex(out, static_cast<unsigned char>(s[i + 1]));
      out.push_back('}');
      ++i;
    } else {
      // Other bytes pass through one at a time, so longer UTF-8 characters come out whole.
      out.push_back(static_cast<char>(c));
    }
  }
  out.push_back('"');
}

std::string backquoted(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back('`');
  out += s;
  out.push_back('`');
  return out;
}

}  // namespace

// The point says how many digits stand before the decimal point, and may be zero, negative or past
// the last digit. The three branches follow from that.
std::string plain_double(double d) {
  // The shortest digits, padded with zeros to the point: never an exponent.
  const detail::Shortest s = detail::shortest(d);
  std::string out = s.negative ? "-" : "";
  const int length = static_cast<int>(s.digits.size());
  // Whole numbers: digits 15 with point 4 give 1500.0.
  if (s.point >= length) {
    out += s.digits;
    out.append(static_cast<std::size_t>(s.point - length), '0');
    out += ".0";
  } else if (s.point > 0) {
    // The point falls inside the digits: 15 with point 1 gives 1.5.
    out.append(s.digits, 0, static_cast<std::size_t>(s.point));
    out.push_back('.');
    out.append(s.digits, static_cast<std::size_t>(s.point));
  } else {
    // Nothing stands before the point: 15 with point -2 gives 0.0015, with two zeros filled in.
    out += "0.";
    out.append(static_cast<std::size_t>(-s.point), '0');
    out += s.digits;
  }
  return out;
}

std::string found_words(const Value& v) {
  switch (v.kind()) {
  case Value::Kind::Null: return "null";
  case Value::Kind::Bool: return v.as_bool() ? "boolean `true`" : "boolean `false`";
  case Value::Kind::U64: return "integer `" + std::to_string(v.as_u64()) + "`";
  case Value::Kind::I64: return "integer `" + std::to_string(v.as_i64()) + "`";
  case Value::Kind::Double: return "floating point `" + plain_double(v.as_double()) + "`";
  // Strings are the one kind whose content can hold control characters, so they go through
  // append_quoted. Arrays and objects are named by kind only, which keeps the message short
  // however large they are.
  case Value::Kind::String: {
    std::string out = "string ";
    append_quoted(out, v.as_string());
    return out;
  }
  case Value::Kind::Array: return "sequence";
  case Value::Kind::Object: return "map";
  }
  return "";
}

std::string name_list(std::span<const std::string_view> names) {
  if (names.empty()) return "";
  if (names.size() == 1) return backquoted(names[0]);
  // Two names are joined by "or"; from three on the list starts with "one of" and uses commas
  // only.
  if (names.size() == 2) return backquoted(names[0]) + " or " + backquoted(names[1]);
  std::string out = "one of ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += ", ";
    out += backquoted(names[i]);
  }
  return out;
}

Error invalid_type(const Value& found, std::string_view expected) {
  return invalid_type(found_words(found), expected, found.spot());
}

// The found words go in as given, without quoting, so the caller passes them already in the form
// found_words uses.
Error invalid_type(std::string_view found, std::string_view expected, Spot at) {
  std::string m = "invalid type: ";
  m += found;
  m += ", expected ";
  m += expected;
  return Error{std::move(m), at.line, at.column, std::nullopt};
}

Error invalid_value(const Value& found, std::string_view expected) {
  return invalid_value(found_words(found), expected, found.spot());
}

Error invalid_value(std::string_view found, std::string_view expected, Spot at) {
  std::string m = "invalid value: ";
  m += found;
  m += ", expected ";
  m += expected;
  return Error{std::move(m), at.line, at.column, std::nullopt};
}

Error invalid_length(std::size_t n, std::string_view expected, Spot at) {
  std::string m = "invalid length " + std::to_string(n) + ", expected ";
  m += expected;
  return Error{std::move(m), at.line, at.column, std::nullopt};
}

Error missing_field(std::string_view key, Spot at) {
  return Error{"missing field " + backquoted(key), at.line, at.column, std::nullopt};
}

Error duplicate_field(std::string_view key, Spot at) {
  return Error{"duplicate field " + backquoted(key), at.line, at.column, std::nullopt};
}

Error unknown_field(std::string_view key, std::span<const std::string_view> expected, Spot at) {
  std::string m = "unknown field " + backquoted(key);
  m += expected.empty() ? ", there are no fields" : ", expected " + name_list(expected);
  // The key is copied into the error as well as into the message, so it stays valid after the
  // caller's view is gone. The other builders leave unknown_key empty.
  return Error{std::move(m), at.line, at.column, std::string(key)};
}

Error unknown_variant(std::string_view name, std::span<const std::string_view> expected, Spot at) {
  std::string m = "unknown variant " + backquoted(name);
  m += expected.empty() ? ", there are no variants" : ", expected " + name_list(expected);
  return Error{std::move(m), at.line, at.column, std::nullopt};
}

// Line and column 0 mark the error as not yet placed.
Error custom(std::string message) { return Error{std::move(message), 0, 0, std::nullopt}; }

}  // namespace json
