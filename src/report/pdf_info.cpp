// The incremental update that gives a finished PDF our Info dictionary: a new Info object, a
// cross-reference section for it alone, and a trailer pointing back at the previous one.
#include <fmt/core.h>
#include <unicode/utf8.h>

#include <charconv>
#include <string>
#include <string_view>

#include "report/pdf.hpp"

namespace report::pdf {

namespace {

// The text as a PDF string of UTF-16BE code units in hex, after a byte order mark. Bytes that
// aren't UTF-8 become U+FFFD; nothing in the text can end the string early.
std::string utf16_hex(std::string_view text) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out = "<FEFF";
  auto unit = [&](std::uint32_t u) {
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(u >> shift) & 0xF];
  };
  std::int32_t at = 0;
  std::int32_t length = static_cast<std::int32_t>(text.size());
  while (at < length) {
    UChar32 c = 0;
    U8_NEXT(text.data(), at, length, c);
    if (c < 0) c = 0xFFFD;
    if (c > 0xFFFF) {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      unit(static_cast<std::uint32_t>(c));
    }
  }
  return out + ">";
}

bool is_space(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// The unsigned number that follows `key` (and white space) within the text, if any.
std::optional<std::uint64_t> number_after(std::string_view text, std::string_view key) {
  std::size_t at = text.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  at += key.size();
  while (at < text.size() && is_space(text[at])) ++at;
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (error != std::errc{} || end == text.data() + at) return std::nullopt;
  return value;
}

// The document's dates as the old Info dictionary wrote them ("/CreationDate (D:...)"), so the
// new one keeps them; only date characters are copied.
std::string dates_of(std::string_view text, std::string_view trailer) {
  auto info = number_after(trailer, "/Info");
  if (!info) return {};
  std::string head = fmt::format("\n{} 0 obj", *info);
  std::size_t at = text.rfind(head);
  if (at == std::string_view::npos) return {};
  std::string_view object = text.substr(at, text.find("endobj", at) - at);
  std::string out;
  for (std::string_view key : {"/CreationDate", "/ModDate"}) {
    std::size_t k = object.find(std::string(key) + " (D:");
    if (k == std::string_view::npos) continue;
    std::size_t open = k + key.size() + 1;
    std::size_t close = object.find(')', open);
    if (close == std::string_view::npos) continue;
    std::string_view date = object.substr(open + 1, close - open - 1);
    if (date.find_first_not_of("D:0123456789+-Z'") != std::string_view::npos) continue;
    out += fmt::format("\n   {} ({})", key, date);
  }
  return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> with_info(std::vector<std::uint8_t> pdf,
                                                   const Metadata& metadata) {
  std::string_view text(reinterpret_cast<const char*>(pdf.data()), pdf.size());
  std::size_t startxref = text.rfind("startxref");
  if (startxref == std::string_view::npos) return std::nullopt;
  auto prev = number_after(text.substr(startxref), "startxref");
  std::size_t trailer = text.rfind("trailer", startxref);
  if (!prev || *prev >= startxref || trailer == std::string_view::npos) return std::nullopt;
  std::string_view dict = text.substr(trailer, startxref - trailer);
  auto size = number_after(dict, "/Size");
  auto root = number_after(dict, "/Root");
  if (!size || !root || *size == 0) return std::nullopt;
  std::size_t root_at = dict.find("/Root") + 5;
  std::size_t root_end = dict.find('R', root_at);
  if (root_end == std::string_view::npos) return std::nullopt;
  std::string root_ref(dict.substr(root_at, root_end + 1 - root_at));
  std::size_t first = root_ref.find_first_not_of(" \n\r\t");
  root_ref = root_ref.substr(first);

  std::string update;
  if (text.back() != '\n') update += '\n';
  std::uint64_t info = *size;
  std::size_t info_at = pdf.size() + update.size();
  update += fmt::format(
      "{} 0 obj\n<< /Title {}\n   /Subject {}\n   /Creator {}\n   /Producer {}{}\n>>\nendobj\n",
      info, utf16_hex(metadata.title), utf16_hex(metadata.subject), utf16_hex(metadata.creator),
      utf16_hex(metadata.producer), dates_of(text, dict));
  std::size_t xref_at = pdf.size() + update.size();
  update += fmt::format("xref\n{} 1\n{:010} 00000 n \n", info, info_at);
  update += fmt::format(
      "trailer\n<< /Size {}\n   /Root {}\n   /Info {} 0 R\n   /Prev {}\n>>\nstartxref\n{}\n%%EOF\n",
      info + 1, root_ref, info, *prev, xref_at);
  pdf.insert(pdf.end(), update.begin(), update.end());
  return pdf;
}

}  // namespace report::pdf
