// The toast's life and where it sits, apart from drawing it: how long an ordinary toast stays,
// the Seams view's wording of the locked-room hint, and the toast's bottom edge and widths in
// the room it is given. All lengths are points.
#pragma once

#include "grimsell/shared/plan_state.hpp"
#include "grimsell/ui/window.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace grimsell::toasts {

inline constexpr double slide_in = 0.12;  // seconds
inline constexpr float rise = 8.0f;       // points risen while sliding in

// How long the toast stays in seconds: none for a failure, which stays until dismissed; 12 s with
// a mark or a file; else 4 s and 0.05 s a character, at most 12 s.
std::optional<double> life(const Toast& toast);

// The message as the toast says it: in the Seams view, where L turns the carpet, the locked-room
// hint names the menu instead.
std::string seams_words(const std::string& message, bool seams_view);

// The words the toast shows of a message: the whole message up to `words_most` bytes, else its
// start to a character's end and an ellipsis. A message can carry what was typed (a size of
// 20,000 digits says them back), and the toolkit lays out every wrapped row of a text, seen or
// scrolled away, in one draw list that holds at most 65,536 corners: four a character.
inline constexpr std::size_t words_most = 2000;
std::string shown_words(std::string_view message);

// The look's gaps the toast is placed with.
struct Gaps {
  float space_2 = 0.0f;
  float space_4 = 0.0f;
};

struct Place {
  float centre_x = 0.0f;  // the toast's centre across
  float bottom = 0.0f;    // its bottom edge, before the slide
  float avail = 0.0f;     // the room across for its content
  float widest = 0.0f;    // the widest its words may be
};

// Where the toast sits in the room `room` (the plan pane, or the window's content when there is
// no pane): above the scale bar and the legend when they overlap the room, as the look's gaps
// and the frame's ring width say.
Place place(const ui::Rect& room, const Gaps& gaps, float ring, bool has_file,
            const std::optional<ui::Rect>& scale_bar, const std::optional<ui::Rect>& legend);

// The sentence when the file manager didn't show the toast's file: that it isn't there any more
// only when the file is really gone, else the launcher's own words.
std::string folder_failure(const std::filesystem::path& file, std::string_view why);

}  // namespace grimsell::toasts

namespace grimsell {

// One button of a toast: a kind byte and one byte of payload (the mark's kind and on or off, or
// Undo 0 / Redo 1).
struct ToastAct {
  enum class Kind : std::uint8_t { Open, ShowInFolder, Mark, Step, Dismiss };
  Kind kind = Kind::Dismiss;
  std::uint8_t payload = 0;
  // The button's label: the mark's on or off doesn't change it.
  std::string_view text() const;
  friend bool operator==(const ToastAct&, const ToastAct&) = default;
};
static_assert(sizeof(ToastAct) == 2);

}  // namespace grimsell
