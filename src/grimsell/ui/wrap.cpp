#include "grimsell/ui/wrap.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <cfloat>

namespace grimsell::ui {

namespace {

bool wrap_blank(char c) { return c == ' ' || c == '\t'; }
bool wrap_digit(char c) { return c >= '0' && c <= '9'; }

// A word that ends a figure: "223.80", "12'6", "$40".
bool wrap_figure(std::string_view word) { return !word.empty() && wrap_digit(word.back()); }

// A word that goes with the figure before it: a unit, the inches of a length written with a blank
// ("12 6"), or a fraction (1/2, 3/4"), with the marks that close a sentence, a list or an aside
// after it.
bool wrap_unit(std::string_view word) {
  std::size_t n = word.size();
  while (n > 0 && (word[n - 1] == '.' || word[n - 1] == ',' || word[n - 1] == ';' ||
                   word[n - 1] == ':' || word[n - 1] == ')'))
    --n;
  const std::string_view bare = word.substr(0, n);
  static constexpr std::array<std::string_view, 7> units{"SF", "SY", "LF", "ft", "in", "yd", "%"};
  for (const std::string_view unit : units)
    if (bare == unit) return true;
  std::size_t i = 0;
  while (i < bare.size() && wrap_digit(bare[i])) ++i;
  if (i > 0 && i == bare.size()) return true;
  if (i == 0 || bare[i] != '/') return false;
  const std::size_t below = ++i;
  while (i < bare.size() && wrap_digit(bare[i])) ++i;
  if (i == below) return false;
  const std::string_view mark = bare.substr(i);
  return mark.empty() || mark == "\"" || mark == "'";
}

// The end of the whole character that starts at `at`.
std::size_t wrap_next_char(std::string_view s, std::size_t at) {
  ++at;
  while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
  return at;
}

// One paragraph (no line breaks in it) laid into lines.
class WrapLines {
public:
  WrapLines(std::string_view para, float width, const Measure& measure,
            std::vector<std::string_view>& out)
      : para_(para), width_(width), measure_(measure), out_(out) {}

  // A piece to keep on one line: beside what the line holds when it fits there, else first on the
  // next line. False when it is wider than a line of its own (nothing placed).
  bool place(std::size_t begin, std::size_t end) {
    if (holds_) {
      const float more = measure_(para_.substr(end_, end - end_));
      if (width_ready_ + more <= width_) {
        width_ready_ += more;
        end_ = end;
        return true;
      }
      out_.push_back(para_.substr(start_, end_ - start_));
      start_ = begin;
      holds_ = false;
    }
    const float alone = measure_(para_.substr(start_, end - start_));
    if (alone > width_) return false;
    width_ready_ = alone;
    end_ = end;
    holds_ = true;
    return true;
  }

  // A word wider than a line, first on its line: cut where each line runs out, a whole character
  // at least on every line.
  void cut(std::size_t end) {
    while (measure_(para_.substr(start_, end - start_)) > width_) {
      std::size_t at = wrap_next_char(para_, start_);
      while (at < end) {
        const std::size_t next = wrap_next_char(para_, at);
        if (measure_(para_.substr(start_, next - start_)) > width_) break;
        at = next;
      }
      if (at >= end) break;
      out_.push_back(para_.substr(start_, at - start_));
      start_ = at;
    }
    width_ready_ = measure_(para_.substr(start_, end - start_));
    end_ = end;
    holds_ = true;
  }

  void finish() {
    if (holds_)
      out_.push_back(para_.substr(start_, end_ - start_));
    else
      out_.push_back(para_.substr(0, 0));
  }

private:
  std::string_view para_;
  float width_;
  const Measure& measure_;
  std::vector<std::string_view>& out_;
  std::size_t start_ = 0;     // where the line being filled starts
  std::size_t end_ = 0;       // where its last piece ends, while it holds one
  bool holds_ = false;        // it holds a piece
  float width_ready_ = 0.0f;  // its width so far
};

void wrap_paragraph(std::string_view para, float width, const Measure& measure,
                    std::vector<std::string_view>& out) {
  struct Word {
    std::size_t begin, end;
  };
  std::vector<Word> words;
  for (std::size_t i = 0; i < para.size();) {
    if (wrap_blank(para[i])) {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    while (i < para.size() && !wrap_blank(para[i])) ++i;
    words.push_back({begin, i});
  }
  WrapLines lines(para, width, measure, out);
  const auto word_of = [&](const Word& w) { return para.substr(w.begin, w.end - w.begin); };
  for (std::size_t k = 0; k < words.size();) {
    // A figure with the unit or fraction after it is placed as one piece.
    std::size_t last = k;
    while (last + 1 < words.size() && wrap_figure(word_of(words[last])) &&
           wrap_unit(word_of(words[last + 1])))
      ++last;
    if (!lines.place(words[k].begin, words[last].end))
      // Too wide for a line even alone: its words go one by one, a word too wide cut.
      for (std::size_t j = k; j <= last; ++j)
        if (!lines.place(words[j].begin, words[j].end)) lines.cut(words[j].end);
    k = last + 1;
  }
  lines.finish();
}

}  // namespace

std::vector<std::string_view> wrap_lines(std::string_view text, float width,
                                         const Measure& measure) {
  std::vector<std::string_view> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t nl = text.find('\n', from);
    const std::size_t to = nl == std::string_view::npos ? text.size() : nl;
    wrap_paragraph(text.substr(from, to - from), width, measure, out);
    if (nl == std::string_view::npos) break;
    from = nl + 1;
  }
  return out;
}

std::vector<std::string_view> wrap_lines(const ImFont& font, float size, std::string_view text,
                                         float width) {
  return wrap_lines(text, width, [&](std::string_view s) {
    if (s.empty()) return 0.0f;
    return font.CalcTextSizeA(size, FLT_MAX, 0.0f, s.data(), s.data() + s.size()).x;
  });
}

std::string joined_lines(const std::vector<std::string_view>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

std::string wrapped_here(std::string_view text) {
  const ImGuiWindow* window = ImGui::GetCurrentWindow();
  const float wrap_at = window->DC.TextWrapPos;
  if (wrap_at < 0.0f || text.empty()) return std::string(text);
  // Where the toolkit would wrap the text drawn at the cursor.
  const float width = ImGui::CalcWrapWidthForPos(window->DC.CursorPos, wrap_at);
  const ImGuiContext& g = *GImGui;
  return joined_lines(wrap_lines(*g.Font, g.FontSize, text, width));
}

namespace {

std::string wrap_block(const ImFont& font, float size, std::string_view text, float width) {
  if (width <= 0.0f) return std::string(text);
  return joined_lines(wrap_lines(font, size, text, width));
}

}  // namespace

ImVec2 wrapped_size(const ImFont& font, float size, std::string_view text, float width) {
  const std::string lines = wrap_block(font, size, text, width);
  return font.CalcTextSizeA(size, FLT_MAX, 0.0f, lines.data(), lines.data() + lines.size());
}

void add_wrapped(ImDrawList& list, const ImFont& font, float size, ImVec2 at, unsigned colour,
                 std::string_view text, float width, const ImVec4* clip) {
  const std::string lines = wrap_block(font, size, text, width);
  list.AddText(&font, size, at, colour, lines.data(), lines.data() + lines.size(), 0.0f, clip);
}

ImVec2 wrapped_size(std::string_view text, float width) {
  const ImGuiContext& g = *GImGui;
  return wrapped_size(*g.Font, g.FontSize, text, width);
}

}  // namespace grimsell::ui
