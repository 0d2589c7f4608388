// Where wrapped words break: between words only, a figure kept whole with its unit, its inches
// and its fraction, at every width the line can take; a word too wide for a line cut where it
// runs out.
#include "grimsell/ui/wrap.hpp"

#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <map>

#include <string>
#include <string_view>
#include <vector>

namespace grimsell::ui {
namespace {

// Each character one unit wide: widths are counts of characters.
float wrap_test_chars(std::string_view s) { return static_cast<float>(s.size()); }

std::vector<std::string> wrap_test_lines(std::string_view text, float width) {
  std::vector<std::string> out;
  for (const std::string_view line : wrap_lines(text, width, wrap_test_chars))
    out.emplace_back(line);
  return out;
}

TEST(WrapLines, NeverBreaksInsideAFigureAtAnyWidth) {
  const struct {
    std::string_view text;
    std::vector<std::string_view> whole;  // each on one line, at every width it fits
  } cases[] = {
      {"Width: that isn't a length. Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\".",
       {"12'6,", "12-6,", "12 6,", "12.5'", "150\"."}},
      {"Carpet to order 223.80 SF", {"223.80 SF"}},
      {"Stairs: 14 steps, 36.5 LF. of nosing", {"36.5 LF."}},
      {"The start is 2 1/2\" right and 1'0 1/2\" down from here.", {"2 1/2\"", "1'0 1/2\""}},
  };
  for (const auto& c : cases)
    for (float width = 10; width <= 90; ++width) {
      const std::vector<std::string> lines = wrap_test_lines(c.text, width);
      std::string words;
      for (const std::string& line : lines) {
        EXPECT_LE(line.size(), static_cast<std::size_t>(width)) << c.text << " at " << width;
        words += (words.empty() ? "" : " ") + line;
      }
      EXPECT_EQ(words, c.text) << "at " << width << ": only blanks are broken at";
      for (const std::string_view figure : c.whole) {
        bool kept = false;
        for (const std::string& line : lines) kept = kept || line.find(figure) != line.npos;
        EXPECT_TRUE(kept) << "\"" << figure << "\" split at " << width << " in: " << c.text;
      }
    }
}

TEST(WrapLines, BreaksAtLineBreaksAndCutsOnlyAWordWiderThanALine) {
  const struct {
    std::string_view text;
    float width;
    std::vector<std::string> want;
  } cases[] = {
      {"Type a width from 1\" to 12.5' or 150\".",
       20,
       {"Type a width from 1\"", "to 12.5' or 150\"."}},
      {"Total 223.80 SF here", 10, {"Total", "223.80 SF", "here"}},
      {"one two", 3, {"one", "two"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"a\n\nb", 4, {"a", "", "b"}},
      {"", 5, {""}},
      {"  lead words", 6, {"  lead", "words"}},
      {"caf\u00e9s", 4, {"caf", "\u00e9s"}},  // a character is never split
  };
  for (const auto& c : cases) EXPECT_EQ(wrap_test_lines(c.text, c.width), c.want) << c.text;
}

// Words drawn straight onto a draw list break where the lines above break, at every width, and
// take the size those lines take: the toolkit's own wrap width would draw "12." over "5'".
TEST(WrapLines, DrawnWordsBreakWhereTheLinesBreakAtEveryWidth) {
  testing::Toolkit toolkit;
  toolkit.bake_fonts();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {1200.0f, 800.0f};
  io.DeltaTime = 1.0f / 60.0f;
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0.0f, 0.0f});
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("words");
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImFont& font = *ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  const ImVec2 at{40.0f, 30.0f};
  const std::string_view texts[] = {
      "Width: that isn't a length. Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\".",
      "Carpet 223.80 SF, pad 223.80 SF, tack strip 61.5 LF.",
  };
  for (const std::string_view text : texts)
    for (float width = 60.0f; width <= 700.0f; width += 1.0f) {
      const std::vector<std::string_view> lines = wrap_lines(font, size, text, width);
      const int from = list.VtxBuffer.Size;
      add_wrapped(list, font, size, at, IM_COL32_WHITE, text, width);
      // Four corners a glyph, its top left first; blanks draw none.
      std::map<int, int> glyphs_in_line;
      for (int v = from; v < list.VtxBuffer.Size; v += 4)
        ++glyphs_in_line[static_cast<int>(std::floor((list.VtxBuffer[v].pos.y - at.y) / size))];
      list.VtxBuffer.resize(from);
      list.IdxBuffer.resize(0);
      std::map<int, int> want;
      for (std::size_t i = 0; i < lines.size(); ++i)
        for (const char c : lines[i])
          if (c != ' ') ++want[static_cast<int>(i)];
      EXPECT_EQ(glyphs_in_line, want) << text << " at " << width;
      const ImVec2 block = wrapped_size(font, size, text, width);
      EXPECT_EQ(block.y, size * static_cast<float>(lines.size())) << text << " at " << width;
      EXPECT_LE(block.x, width) << text << " at " << width;
      EXPECT_EQ(wrapped_size(text, width).y, block.y) << "the current font, as drawn";
    }
  ImGui::End();
  ImGui::EndFrame();
}

}  // namespace
}  // namespace grimsell::ui
