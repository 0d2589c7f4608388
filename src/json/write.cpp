/*
 * Turns a value tree into JSON text. The two write functions first walk the tree to add up the
 * exact length, then append into a string reserved at that size; the append functions can also be
 * called alone on an existing string. Compact and pretty share the scalar and string code and
 * differ only in white space. The sizing functions mirror the appending ones case by case, so a
 * change to the output form belongs in both; a mismatch would cost time or memory but not alter
 * the text. Doubles without a kept text go through shortest and then double_text.
 */
#include "json/write.hpp"

#include "json/shortest.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>

namespace json {

namespace {

void append_integer(std::string& out, const Value& v) {
  // The longest results, 18446744073709551615 and -9223372036854775808, take 20 characters each,
  // so to_chars can't run out of room and its error code is ignored.
  std::array<char, 24> buf{};
  auto [end, ec] = v.kind() == Value::Kind::U64
                       ? std::to_chars(buf.data(), buf.data() + buf.size(), v.as_u64())
                       : std::to_chars(buf.data(), buf.data() + buf.size(), v.as_i64());
  (void)ec;
  out.append(buf.data(), end);
}

void append_indent(std::string& out, std::size_t depth) { out.append(2 * depth, ' '); }

void append_scalar(std::string& out, const Value& v) {
  switch (v.kind()) {
  case Value::Kind::Null: out += "null"; break;
  case Value::Kind::Bool: out += v.as_bool() ? "true" : "false"; break;
  case Value::Kind::U64:
  case Value::Kind::I64: append_integer(out, v); break;
  case Value::Kind::Double:
    // A kept text wins over the double, whose shortest digits would be another number.
    if (const std::string* text = v.number_text()) {
      out += *text;
    } else {
      out += double_text(v.as_double());
    }
    break;
  case Value::Kind::String: append_string(out, v.as_string()); break;
  case Value::Kind::Array:
  case Value::Kind::Object: assert(false && "append_scalar given a container"); break;
  }
}

// The length of `text` written as a JSON string, quotes included.
std::size_t string_size(std::string_view text) {
  std::size_t n = text.size() + 2;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      n += 1;
    } else if (c < 0x20) {
      n += (c == '\b' || c == '\t' || c == '\n' || c == '\f' || c == '\r') ? 1 : 5;
    }
  }
  return n;
}

std::size_t scalar_size(const Value& v) {
  switch (v.kind()) {
  case Value::Kind::Null: return 4;
  case Value::Kind::Bool: return v.as_bool() ? 4 : 5;
  case Value::Kind::U64:
  case Value::Kind::I64: {
    std::array<char, 24> buf{};
    auto [end, ec] = v.kind() == Value::Kind::U64
                         ? std::to_chars(buf.data(), buf.data() + buf.size(), v.as_u64())
                         : std::to_chars(buf.data(), buf.data() + buf.size(), v.as_i64());
    (void)ec;
    return static_cast<std::size_t>(end - buf.data());
  }
  case Value::Kind::Double:
    if (const std::string* text = v.number_text()) return text->size();
    return double_text(v.as_double()).size();
  case Value::Kind::String: return string_size(v.as_string());
  case Value::Kind::Array:
  case Value::Kind::Object: break;
  }
  // text_size handles containers itself and passes only scalars here.
  return 0;
}

// The length of the text the writers give for `v` (pretty at `depth`, or compact), so that the
// text is made in one piece: growing a text of a megabyte step by step costs more than
// measuring it first.
std::size_t text_size(const Value& v, bool pretty, std::size_t depth) {
  // Per entry: a line break and the indent (pretty), and a comma after all but the last.
  const auto entries = [&](std::size_t n) {
    // Each entry's indent is one level deeper than the container; the closing bracket adds its own
    // line break and indent. For {"a": 1} at depth 0 this gives 3 + 1 + 0 = 4, and with 2
    // brackets, 3 for the key, 2 for the colon and space and 1 for the value the total is 12.
    return (pretty ? n * (1 + 2 * (depth + 1)) + 1 + 2 * depth : 0) + (n - 1);
  };
  if (v.is_object()) {
    const Object& o = v.as_object();
    std::size_t n = 2;
    // Empty containers must leave before entries is called, since n - 1 would wrap around at 0.
    if (o.empty()) return n;
    n += entries(o.size());
    for (const Member& m : o) {
      n += string_size(m.key) + (pretty ? 2 : 1) + text_size(m.value, pretty, depth + 1);
    }
    return n;
  }
  if (v.is_array()) {
    const Array& a = v.as_array();
    std::size_t n = 2;
    if (a.empty()) return n;
    n += entries(a.size());
    for (const Value& e : a) n += text_size(e, pretty, depth + 1);
    return n;
  }
  return scalar_size(v);
}

}  // namespace

namespace detail {

// Expects a finite d, as the parsing below relies on an exponent being there. For 123.456 the
// scientific form is 1.23456e+02, which gives digits 123456 and point 3; zero gives digits 0 and
// point 1.
Shortest shortest(double d) {
  // std::to_chars gives the shortest round trip; its scientific form d.ddde±x carries the
  // digits and where the point falls.
  std::array<char, 40> buf{};
  auto [end, ec] =
      std::to_chars(buf.data(), buf.data() + buf.size(), d, std::chars_format::scientific);
  (void)ec;
  std::string_view sci(buf.data(), static_cast<std::size_t>(end - buf.data()));
  Shortest out;
  if (!sci.empty() && sci[0] == '-') {
    out.negative = true;
    sci.remove_prefix(1);
  }
  const std::size_t e_at = sci.find('e');
  for (char c : sci.substr(0, e_at)) {
    if (c != '.') out.digits.push_back(c);
  }
  int exp10 = 0;
  std::string_view exp_text = sci.substr(e_at + 1);
  // std::from_chars accepts a minus sign but not a plus, so the plus has to go first.
  if (!exp_text.empty() && exp_text[0] == '+') exp_text.remove_prefix(1);
  std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exp10);
  // The scientific form has one digit before its point, hence one more than the exponent.
  out.point = exp10 + 1;
  return out;
}

}  // namespace detail

std::string double_text(double d) {
  assert(std::isfinite(d) && "a JSON number must be finite");
  const detail::Shortest s = detail::shortest(d);
  const std::string& digits = s.digits;
  std::string out = s.negative ? "-" : "";
  const int length = static_cast<int>(digits.size());
  const int kk = s.point;     // digits before the decimal point
  const int k = kk - length;  // power of ten of the last digit
  // Whole numbers below 1e16: 1e15 has digits 1, kk 16 and k 15, so 15 zeros follow the digit. The
  // ".0" makes the text read back as a double instead of an integer.
  if (k >= 0 && kk <= 16) {
    out += digits;
    out.append(static_cast<std::size_t>(k), '0');
    out += ".0";
  } else if (kk > 0 && kk <= 16) {
    // The point falls inside the digits: 123456 with kk 3 becomes 123.456.
    out.append(digits, 0, static_cast<std::size_t>(kk));
    out.push_back('.');
    out.append(digits, static_cast<std::size_t>(kk));
  } else if (kk > -5 && kk <= 0) {
    // 1.25e-5 has digits 125 and kk -4, so four zeros come between the point and the digits:
    // 0.0000125. At 1e-6 kk is -5 and the exponent form takes over.
    out += "0.";
    out.append(static_cast<std::size_t>(-kk), '0');
    out += digits;
  } else {
    out.push_back(digits[0]);
    if (length > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out.push_back('e');
    // One digit stands before the point here, so the exponent is kk - 1: 1e16 has kk 17.
    out += std::to_string(kk - 1);
  }
  return out;
}

void append_string(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  out.push_back('"');
  // Start of the stretch not yet copied; plain bytes are appended in one piece when an escape or
  // the end is reached.
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, bytes of 0x80 and up would be negative and pass for control characters
    // without this cast.
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\b': out += "\\b"; break;
    case '\t': out += "\\t"; break;
    case '\n': out += "\\n"; break;
    case '\f': out += "\\f"; break;
    case '\r': out += "\\r"; break;
    default:
      out += "\\u00";
      // The two hex digits are the high and low half of the byte, so 0x1f gives 1 and f.
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 0xf]);
    }
  }
  // Copies what follows the last escape, or the whole text if there was none.
  out.append(text.data() + run, text.size() - run);
  out.push_back('"');
}

// The opening bracket gets no indent, because the caller has already placed the cursor, after a
// key or after an entry's indent. depth affects only the lines that follow.
void append_pretty(std::string& out, const Value& v, std::size_t depth) {
  if (v.is_object()) {
    const Object& o = v.as_object();
    if (o.empty()) {
      out += "{}";
      return;
    }
    out.push_back('{');
    for (std::size_t i = 0; i < o.size(); ++i) {
      out.push_back('\n');
      append_indent(out, depth + 1);
      append_string(out, o[i].key);
      out += ": ";
      append_pretty(out, o[i].value, depth + 1);
      if (i + 1 < o.size()) out.push_back(',');
    }
    out.push_back('\n');
    append_indent(out, depth);
    out.push_back('}');
    return;
  }
  if (v.is_array()) {
    const Array& a = v.as_array();
    if (a.empty()) {
      out += "[]";
      return;
    }
    out.push_back('[');
    for (std::size_t i = 0; i < a.size(); ++i) {
      out.push_back('\n');
      append_indent(out, depth + 1);
      append_pretty(out, a[i], depth + 1);
      if (i + 1 < a.size()) out.push_back(',');
    }
    out.push_back('\n');
    append_indent(out, depth);
    out.push_back(']');
    return;
  }
  // Only scalars get here, as append_scalar requires; both container kinds have returned above.
  append_scalar(out, v);
}

void append_compact(std::string& out, const Value& v) {
  if (v.is_object()) {
    out.push_back('{');
    bool first = true;
    for (const Member& m : v.as_object()) {
      if (!first) out.push_back(',');
      first = false;
      append_string(out, m.key);
      out.push_back(':');
      append_compact(out, m.value);
    }
    out.push_back('}');
    return;
  }
  if (v.is_array()) {
    out.push_back('[');
    bool first = true;
    for (const Value& e : v.as_array()) {
      if (!first) out.push_back(',');
      first = false;
      append_compact(out, e);
    }
    out.push_back(']');
    return;
  }
  append_scalar(out, v);
}

std::string write_compact(const Value& v) {
  std::string out;
  // The flag and depth must match the append call below for the length to be exact.
  out.reserve(text_size(v, false, 0));
  append_compact(out, v);
  return out;
}

std::string write_pretty(const Value& v) {
  std::string out;
  out.reserve(text_size(v, true, 0));
  append_pretty(out, v, 0);
  return out;
}

}  // namespace json
