/*
 * Copies a template from left to right, swapping each brace pair that names an existing argument
 * for that argument's text.
 */
#include "plan/fill.hpp"

#include <cstddef>

namespace plan::words {

std::string fill(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  std::size_t next = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      const std::size_t close = text.find('}', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view inside = text.substr(i + 1, close - i - 1);
        std::size_t at = next;
        bool ok = inside.empty();
        if (!ok && inside.size() <= 2) {
          ok = true;
          at = 0;
          for (const char c : inside) {
            if (c < '0' || c > '9') ok = false;
            at = at * 10 + static_cast<std::size_t>(c - '0');
          }
        }
        // A refused pair gives up just its '{' below and scanning resumes right after it, so in
        // "{a {}" the inner "{}" is still filled.
        if (ok && at < args.size()) {
          out += *(args.begin() + at);
          // Numbered places leave next alone: in "Move {4} out, {}" the "{}" still takes argument
          // 0.
          if (inside.empty()) ++next;
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i];
    ++i;
  }
  return out;
}

}  // namespace plan::words
