#include "json/parse.hpp"

#include "json/shortest.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <vector>

namespace json {

namespace {

// Objects with more keys than this look keys written twice up in a hash index rather than by a
// scan, so that a hostile object of many keys costs linear time. The index is only asked for
// one key at a time; nothing is ever taken from it in its own order.
constexpr std::size_t scan_limit = 16;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  } else {
    out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  }
}

// Length of the well-formed UTF-8 sequence at s[i] (lead byte 0x80 or above), or 0.
std::size_t utf8_length(std::string_view s, std::size_t i) {
  auto at = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  auto cont = [&](std::size_t k) { return k < s.size() && (at(k) & 0xc0) == 0x80; };
  unsigned char c = at(i);
  if (c >= 0xc2 && c <= 0xdf) return cont(i + 1) ? 2 : 0;
  if (c >= 0xe0 && c <= 0xef) {
    if (!cont(i + 1) || !cont(i + 2)) return 0;
    unsigned char d = at(i + 1);
    if (c == 0xe0 && d < 0xa0) return 0;  // overlong
    if (c == 0xed && d > 0x9f) return 0;  // a surrogate
    return 3;
  }
  if (c >= 0xf0 && c <= 0xf4) {
    if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
    unsigned char d = at(i + 1);
    if (c == 0xf0 && d < 0x90) return 0;  // overlong
    if (c == 0xf4 && d > 0x8f) return 0;  // beyond U+10FFFF
    return 4;
  }
  return 0;
}

// A decimal number reduced to its value: the significant digits without leading or trailing
// zeros (none for zero) and where the decimal point stands among them.
struct DecimalValue {
  bool negative = false;
  std::string digits;
  std::int64_t point = 0;

  friend bool operator==(const DecimalValue&, const DecimalValue&) = default;
};

void trim_zeros(DecimalValue& d) {
  const std::size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  d.digits.erase(0, lead);
  d.point -= static_cast<std::int64_t>(lead);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// `text` is a number the reader has already checked against the JSON grammar.
DecimalValue decimal_of(std::string_view text) {
  DecimalValue out;
  std::size_t i = 0;
  if (text[i] == '-') {
    out.negative = true;
    ++i;
  }
  for (; i < text.size() && is_digit(text[i]); ++i) out.digits.push_back(text[i]);
  out.point = static_cast<std::int64_t>(out.digits.size());
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && is_digit(text[i]); ++i) out.digits.push_back(text[i]);
  }
  if (i < text.size()) {  // e or E
    ++i;
    bool exp_negative = false;
    if (text[i] == '+' || text[i] == '-') exp_negative = text[i++] == '-';
    // Past this a double is long infinite or zero; the cap only keeps the sum from overflowing.
    constexpr std::int64_t cap = std::int64_t{1} << 50;
    std::int64_t exponent = 0;
    for (; i < text.size(); ++i) {
      if (exponent < cap) exponent = exponent * 10 + (text[i] - '0');
    }
    out.point += exp_negative ? -exponent : exponent;
  }
  trim_zeros(out);
  return out;
}

// Whether writing `d` (its shortest digits) gives back the value of the number `text` it was
// read from. The value alone counts, not the spelling: 1.00 and 1e2 write back as 1.0 and
// 100.0, which are the same numbers. A zero always does, so -0 stays -0.0.
bool writes_back_same(std::string_view text, double d) {
  const DecimalValue source = decimal_of(text);
  if (source.digits.empty()) return true;
  const detail::Shortest s = detail::shortest(d);
  DecimalValue written{s.negative, s.digits, s.point};
  trim_zeros(written);
  return written == source;
}

}  // namespace

namespace detail {

// Builds each value where it will stay, rather than building it aside and moving it there.
struct Reader {
  static std::string& string_in(Value& v) { return v.data_.emplace<std::string>(); }
  static Array& array_in(Value& v) { return v.data_.emplace<Array>(); }
  static std::vector<Member>& members_in(Value& v) { return v.data_.emplace<Object>().members_; }
  // The double read from `text`, keeping the text when the double alone would write back
  // another number.
  static void number_in(Value& v, double d, std::string_view text) {
    Value::Decimal& decimal = v.data_.emplace<Value::Decimal>(d, nullptr);
    if (!writes_back_same(text, d)) decimal.text = std::make_shared<const std::string>(text);
  }
};

}  // namespace detail

namespace {

// Bytes a text can't hold as they are: the closing quote, the backslash, control characters,
// and the start of a multi-byte character, which must be checked for well-formed UTF-8. All
// other bytes are copied in runs.
constexpr auto special = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 0x20; ++c) t[static_cast<std::size_t>(c)] = true;
  for (int c = 0x80; c < 0x100; ++c) t[static_cast<std::size_t>(c)] = true;
  t['"'] = true;
  t['\\'] = true;
  return t;
}();

// Keys written twice in a large object are looked up by index into the reader's member stack,
// so the index holds no copies of the keys and survives the stack growing. The index answers
// one key at a time; nothing is ever taken from it in its own order.
struct KeyIndex {
  using is_transparent = void;
  const std::vector<Member>* members;

  std::string_view key(std::size_t i) const { return (*members)[i].key; }
  std::size_t operator()(std::size_t i) const { return std::hash<std::string_view>{}(key(i)); }
  std::size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
  bool operator()(std::size_t a, std::size_t b) const { return key(a) == key(b); }
  bool operator()(std::string_view a, std::size_t b) const { return a == key(b); }
  bool operator()(std::size_t a, std::string_view b) const { return key(a) == b; }
};

class Parser {
public:
  Parser(std::string_view text, Keys keys) : s_(text), keys_(keys) {}

  std::expected<Value, ParseError> run() {
    skip_space();
    Value root;
    if (!value(Place{&root}, 0)) return std::unexpected(std::move(*error_));
    skip_space();
    root.set_after(here());
    if (pos_ != s_.size()) {
      fail("trailing characters");
      return std::unexpected(std::move(*error_));
    }
    return root;
  }

private:
  // Where a value being read goes: the root, or an entry on one of the stacks below, found
  // again by its index each time, since reading the value's own entries may move the stack.
  struct Place {
    Value* root = nullptr;
    std::vector<Value>* items = nullptr;
    std::vector<Member>* members = nullptr;
    std::size_t i = 0;

    Value& get() const { return root ? *root : items ? (*items)[i] : (*members)[i].value; }
  };

  bool fail(std::string message) {
    const Spot at = here();
    error_ = ParseError{ParseError::Kind::Syntax, at.line, at.column, "", std::move(message)};
    return false;
  }

  // Where the reader stands: the column counts the characters since the last line feed, a
  // character of several bytes once.
  Spot here() const {
    return Spot{static_cast<std::uint32_t>(line_),
                static_cast<std::uint32_t>(pos_ - line_start_ - wide_ + 1)};
  }

  // A line feed at pos_ - 1 has just been passed.
  void new_line() {
    ++line_;
    line_start_ = pos_;
    wide_ = 0;
  }

  bool at_end() const { return pos_ >= s_.size(); }
  char peek() const { return s_[pos_]; }

  void skip_space() {
    // Most of it is the indent of pretty text: a line feed, then spaces.
    const char* p = s_.data() + pos_;
    const char* const end = s_.data() + s_.size();
    while (p != end) {
      const char c = *p;
      if (c == ' ') {
        ++p;
      } else if (c == '\n') {
        ++p;
        ++line_;
        line_start_ = static_cast<std::size_t>(p - s_.data());
        wide_ = 0;
      } else if (c == '\t' || c == '\r') {
        ++p;
      } else {
        break;
      }
    }
    pos_ = static_cast<std::size_t>(p - s_.data());
  }

  // Reads one value starting at pos_ (white space already skipped) into the null at `at`.
  // `depth` counts the lists and objects around it.
  bool value(Place at, std::size_t depth) {
    if (at_end()) return fail("end of text where a value should stand");
    const Spot start = here();
    switch (peek()) {
    case '{': return object(at, depth + 1);
    case '[': return array(at, depth + 1);
    case '"':
      if (!string(detail::Reader::string_in(at.get()))) return false;
      break;
    case 't':
      if (!literal("true")) return false;
      at.get() = Value(true);
      break;
    case 'f':
      if (!literal("false")) return false;
      at.get() = Value(false);
      break;
    case 'n':
      if (!literal("null")) return false;
      break;
    default:
      if (peek() == '-' || is_digit(peek())) {
        if (!number(at.get())) return false;
        break;
      }
      return fail("expected a value");
    }
    // A value other than a list or an object never spans a line, so it ends one character back.
    const Spot after = here();
    at.get().set_spots(start, Spot{after.line, after.column - 1}, after);
    return true;
  }

  bool literal(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) return fail("expected a value");
    pos_ += word.size();
    return true;
  }

  bool nest_check(std::size_t depth) {
    if (depth > max_depth) return fail("nested too deep");
    return true;
  }

  // The entries of a list (and the members of an object) gather on a stack shared by all the
  // lists being read, and move into a list of their exact number when it closes: no list
  // grows step by step, and each entry moves once.
  bool array(Place at, std::size_t depth) {
    if (!nest_check(depth)) return false;
    const Spot start = here();
    const std::size_t base = items_.size();
    ++pos_;  // [
    skip_space();
    Spot close;
    if (!at_end() && peek() == ']') {
      close = here();
      ++pos_;
    } else {
      while (true) {
        skip_space();
        const std::size_t i = items_.size();
        items_.emplace_back();
        if (!value(Place{nullptr, &items_, nullptr, i}, depth)) return false;
        skip_space();
        items_[i].set_after(here());
        if (at_end()) return fail("end of text inside a list");
        if (peek() == ',') {
          ++pos_;
          continue;
        }
        if (peek() == ']') {
          close = here();
          ++pos_;
          break;
        }
        return fail("expected , or ] in a list");
      }
    }
    Value& out = at.get();
    const auto first = items_.begin() + static_cast<std::ptrdiff_t>(base);
    detail::Reader::array_in(out).assign(std::make_move_iterator(first),
                                         std::make_move_iterator(items_.end()));
    items_.erase(first, items_.end());
    out.set_spots(start, close, here());
    return true;
  }

  bool object(Place at, std::size_t depth) {
    if (!nest_check(depth)) return false;
    const Spot start = here();
    const std::size_t base = members_.size();
    ++pos_;  // {
    std::optional<std::unordered_set<std::size_t, KeyIndex, KeyIndex>> index;
    skip_space();
    Spot close;
    if (!at_end() && peek() == '}') {
      close = here();
      ++pos_;
    } else {
      while (true) {
        skip_space();
        if (at_end()) return fail("end of text inside an object");
        if (peek() != '"') return fail("expected a key in double quotes");
        const std::size_t i = members_.size();
        members_.emplace_back();
        if (!string(members_[i].key)) return false;
        skip_space();
        // The key is judged here, before its colon, on its decoded text.
        const std::string& key = members_[i].key;
        const std::size_t count = i - base;
        std::size_t earlier = i;  // where the same key stands, if anywhere
        if (count <= scan_limit) {
          for (std::size_t k = base; k < i; ++k) {
            if (members_[k].key == key) earlier = k;
          }
        } else {
          if (!index) {
            const KeyIndex by_key{&members_};
            index.emplace(2 * count, by_key, by_key);
            for (std::size_t k = base; k < i; ++k) index->insert(k);
          }
          if (auto it = index->find(std::string_view(key)); it != index->end()) earlier = *it;
        }
        const Spot key_end = here();
        if (earlier != i && keys_ == Keys::Strict) {
          error_ = ParseError{ParseError::Kind::Twice, key_end.line, key_end.column, key,
                              "written twice: " + key};
          return false;
        }
        members_[i].key_line = key_end.line;
        members_[i].key_column = key_end.column;
        if (at_end() || peek() != ':') return fail("expected : after a key");
        ++pos_;
        skip_space();
        if (!value(Place{nullptr, nullptr, &members_, i}, depth)) return false;
        skip_space();
        Value& item = members_[i].value;
        item.set_after(here());
        if (earlier != i) {
          // Lenient reading: the later value counts, in the place of the first.
          members_[earlier].value = std::move(item);
          members_[earlier].key_line = members_[i].key_line;
          members_[earlier].key_column = members_[i].key_column;
          members_.pop_back();
        } else if (index) {
          index->insert(i);
        }
        if (at_end()) return fail("end of text inside an object");
        if (peek() == ',') {
          ++pos_;
          continue;
        }
        if (peek() == '}') {
          close = here();
          ++pos_;
          break;
        }
        return fail("expected , or } in an object");
      }
    }
    Value& out = at.get();
    const auto first = members_.begin() + static_cast<std::ptrdiff_t>(base);
    detail::Reader::members_in(out).assign(std::make_move_iterator(first),
                                           std::make_move_iterator(members_.end()));
    members_.erase(first, members_.end());
    out.set_spots(start, close, here());
    return true;
  }

  bool hex4(std::uint32_t& out) {
    if (s_.size() - pos_ < 4) {
      pos_ = s_.size();
      return fail("end of text in an escape");
    }
    out = 0;
    for (int k = 0; k < 4; ++k) {
      int h = hex_value(s_[pos_]);
      if (h < 0) return fail("bad \\u escape");
      out = out * 16 + static_cast<std::uint32_t>(h);
      ++pos_;
    }
    return true;
  }

  bool string(std::string& out) {
    ++pos_;  // opening quote
    while (true) {
      // Copy the plain run in one go.
      std::size_t run = pos_;
      while (run < s_.size() && !special[static_cast<unsigned char>(s_[run])]) ++run;
      out.append(s_.data() + pos_, run - pos_);
      pos_ = run;
      if (at_end()) return fail("end of text inside a string");
      unsigned char c = static_cast<unsigned char>(peek());
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c < 0x20) {
        if (c == '\n') {
          ++pos_;
          new_line();
        }
        return fail("control character inside a string");
      }
      if (c >= 0x80) {
        std::size_t n = utf8_length(s_, pos_);
        if (n == 0) return fail("text that isn't UTF-8");
        out.append(s_.data() + pos_, n);
        pos_ += n;
        wide_ += n - 1;
        continue;
      }
      // A backslash.
      ++pos_;
      if (at_end()) return fail("end of text in an escape");
      char e = peek();
      ++pos_;
      switch (e) {
      case '"': out.push_back('"'); break;
      case '\\': out.push_back('\\'); break;
      case '/': out.push_back('/'); break;
      case 'b': out.push_back('\b'); break;
      case 'f': out.push_back('\f'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case 'u': {
        std::uint32_t cp = 0;
        if (!hex4(cp)) return false;
        if (cp >= 0xdc00 && cp <= 0xdfff) return fail("unpaired surrogate in a \\u escape");
        if (cp >= 0xd800 && cp <= 0xdbff) {
          if (s_.substr(pos_, 2) != "\\u") return fail("unpaired surrogate in a \\u escape");
          pos_ += 2;
          std::uint32_t low = 0;
          if (!hex4(low)) return false;
          if (low < 0xdc00 || low > 0xdfff) return fail("unpaired surrogate in a \\u escape");
          cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
        }
        append_utf8(out, cp);
        break;
      }
      default:
        if (e == '\n') new_line();
        return fail("bad escape");
      }
    }
  }

  bool number(Value& out) {
    const std::size_t begin = pos_;
    bool negative = false;
    if (peek() == '-') {
      negative = true;
      ++pos_;
    }
    if (at_end() || !is_digit(peek())) return fail("bad number");
    const std::size_t int_begin = pos_;
    if (peek() == '0') {
      ++pos_;
      if (!at_end() && is_digit(peek())) return fail("leading zero in a number");
    } else {
      while (!at_end() && is_digit(peek())) ++pos_;
    }
    const std::size_t int_end = pos_;
    bool whole = true;
    if (!at_end() && peek() == '.') {
      whole = false;
      ++pos_;
      if (at_end() || !is_digit(peek())) return fail("bad number");
      while (!at_end() && is_digit(peek())) ++pos_;
    }
    if (!at_end() && (peek() == 'e' || peek() == 'E')) {
      whole = false;
      ++pos_;
      if (!at_end() && (peek() == '+' || peek() == '-')) ++pos_;
      if (at_end() || !is_digit(peek())) return fail("bad number");
      while (!at_end() && is_digit(peek())) ++pos_;
    }
    const char* first = s_.data() + begin;
    const char* last = s_.data() + pos_;
    if (whole) {
      std::uint64_t magnitude = 0;
      auto [p, ec] = std::from_chars(s_.data() + int_begin, s_.data() + int_end, magnitude);
      (void)p;
      if (ec == std::errc()) {
        // "-0" is the whole number 0, which isn't negative: unsigned like "0".
        if (!negative || magnitude == 0) {
          out = Value(magnitude);
          return true;
        }
        constexpr std::uint64_t limit = std::uint64_t{1} << 63;
        if (magnitude <= limit) {
          out = Value(magnitude == limit ? INT64_MIN : -static_cast<std::int64_t>(magnitude));
          return true;
        }
      }
      // Too big for 64 bits: a double.
    }
    double d = 0;
    auto [p, ec] = std::from_chars(first, last, d);
    if (ec == std::errc::result_out_of_range) {
      if (overflows(int_begin, int_end)) return fail("number out of range");
      d = negative ? -0.0 : 0.0;
    } else if (ec != std::errc() || p != last) {
      return fail("bad number");
    }
    detail::Reader::number_in(out, d, std::string_view(first, last));
    return true;
  }

  // Whether a number that from_chars found out of range is too large rather than too small:
  // the decimal exponent of its first non-zero digit decides.
  bool overflows(std::size_t int_begin, std::size_t int_end) const {
    std::int64_t lead = 0;  // power of ten of the first non-zero digit, before the exponent
    bool found = false;
    for (std::size_t i = int_begin; i < int_end; ++i) {
      if (s_[i] != '0') {
        lead = static_cast<std::int64_t>(int_end - i) - 1;
        found = true;
        break;
      }
    }
    std::size_t i = int_end;
    if (i < pos_ && s_[i] == '.') {
      ++i;
      std::int64_t place = -1;
      for (; i < pos_ && is_digit(s_[i]); ++i, --place) {
        if (!found && s_[i] != '0') {
          lead = place;
          found = true;
        }
      }
    }
    if (!found) return false;
    std::int64_t exponent = 0;
    bool exp_negative = false;
    if (i < pos_ && (s_[i] == 'e' || s_[i] == 'E')) {
      ++i;
      if (s_[i] == '+' || s_[i] == '-') exp_negative = s_[i++] == '-';
      for (; i < pos_; ++i) {
        if (exponent < 100000000) exponent = exponent * 10 + (s_[i] - '0');
      }
    }
    return lead + (exp_negative ? -exponent : exponent) >= 0;
  }

  std::string_view s_;
  Keys keys_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
  std::size_t line_start_ = 0;  // where the current line starts
  std::size_t wide_ = 0;        // bytes past the first of each character on it before pos_
  std::optional<ParseError> error_;
  std::vector<Value> items_;     // entries of the lists being read, the innermost last
  std::vector<Member> members_;  // members of the objects being read, the innermost last
};

}  // namespace

std::expected<Value, ParseError> parse(std::string_view text, Keys keys) {
  return Parser(text, keys).run();
}

}  // namespace json
