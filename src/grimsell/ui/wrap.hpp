// Where the program's words break onto new lines: at their line breaks, and else only between
// words, never inside one. The toolkit's own wrapping also breaks after a full stop or a comma
// inside a word, which splits a figure ("12." over "5'", "223." over "80 SF"); the texts the
// screens wrap go through these lines instead, then are drawn line by line unwrapped.
//
// A figure keeps its unit and its fraction: the blank between a number and a unit word after it
// ("223.80 SF", "12 LF."), the inches after its feet ("12 6") or a fraction after it ("2 1/2\"")
// is no place to break. Only a word
// (or such a figure) wider than a whole line is broken inside, where the line runs out.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ImDrawList;
struct ImFont;
struct ImVec2;
struct ImVec4;

namespace grimsell::ui {

// The width a piece of one line of text takes, in the caller's units.
using Measure = std::function<float(std::string_view)>;

// The lines `text` takes at `width`, each a piece of `text`: the blanks a line breaks at belong
// to no line; an empty paragraph (two line breaks together) is an empty line; every other
// character is in exactly one line, in order.
std::vector<std::string_view> wrap_lines(std::string_view text, float width,
                                         const Measure& measure);

// The same lines in a font at a size (pixels), as the toolkit measures them.
std::vector<std::string_view> wrap_lines(const ImFont& font, float size, std::string_view text,
                                         float width);

// The lines joined by line breaks: the text to hand the toolkit unwrapped.
std::string joined_lines(const std::vector<std::string_view>& lines);

// The text as it is drawn at the cursor in the current font: broken into lines at the wrap place
// in force (`ImGui::PushTextWrapPos`), or itself when none is.
std::string wrapped_here(std::string_view text);

// Words drawn straight onto a draw list, broken by the same rule at `width` pixels (unbroken but
// at their line breaks when `width` is 0 or less): in place of the toolkit's own wrap width, which
// would split a figure. The size is the block the words take, as `ImFont::CalcTextSizeA` gives it.
ImVec2 wrapped_size(const ImFont& font, float size, std::string_view text, float width);
void add_wrapped(ImDrawList& list, const ImFont& font, float size, ImVec2 at, unsigned colour,
                 std::string_view text, float width, const ImVec4* clip = nullptr);

// The size of the words in the current font at `width`, as `ImGui::CalcTextSize` with a wrap
// width measures them, broken by the same rule.
ImVec2 wrapped_size(std::string_view text, float width);

}  // namespace grimsell::ui
