// The toast's life and placement, kept apart from the drawing so that they can be checked
// without a window.
#include "grimsell/window/toast_fit.hpp"

#include "grimsell/shared/refusal.hpp"
#include "units/text.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include <fmt/core.h>

namespace grimsell::toasts {

std::optional<double> life(const Toast& toast) {
  // Tested first, so a failure that also carries a file or a mark still has no end.
  if (toast.failed) return std::nullopt;
  if (toast.mark || toast.file) return 12.0;
  const double chars = static_cast<double>(units::text::count_chars(toast.text));
  return std::min(4.0 + 0.05 * chars, 12.0);
}

std::string seams_words(const std::string& message, bool seams_view) {
  // The whole message must match. `toast_ui` writes the result back to the message, so later
  // frames find no match and leave it alone.
  if (seams_view && message == locked_words)
    return "A room in it is locked: pick it and unlock it first (Edit > Lock or unlock).";
  return message;
}

std::string shown_words(std::string_view message) {
  if (message.size() <= words_most) return std::string(message);
  // `message[end]` is the first byte left out. With "a" before two-byte letters, byte 2000 is a
  // letter's second byte, so the cut moves back to 1999.
  std::size_t end = words_most;
  // Back to the first byte of a character, so that none is cut in two.
  while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;
  return std::string(message.substr(0, end)) + "\u2026";
}

namespace {

bool overlaps(const ui::Rect& a, const ui::Rect& b) {
  // Strict comparisons: rectangles that only share an edge don't overlap.
  return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x &&
         a.min.y < b.min.y + b.size.y && b.min.y < a.min.y + a.size.y;
}

}  // namespace

Place place(const ui::Rect& room, const Gaps& gaps, float ring, bool has_file,
            const std::optional<ui::Rect>& scale_bar, const std::optional<ui::Rect>& legend) {
  Place out;
  out.centre_x = room.min.x + room.size.x / 2.0f;
  out.bottom = room.min.y + room.size.y - gaps.space_4;
  const float clear = std::max(gaps.space_2, 8.0f);
  // y grows downwards, so the smaller value is the higher edge: a pane ending at 650 with a gap of
  // 16 gives 634, and a bar whose top is at 600 lowers that to 592.
  for (const std::optional<ui::Rect>& under : {scale_bar, legend})
    if (under && overlaps(*under, room)) out.bottom = std::min(out.bottom, under->min.y - clear);
  // The 14 matches the side padding `toast_ui` gives the window. An 800-point room with gaps of 16
  // and a ring of 1 leaves 738.
  out.avail = std::max(room.size.x - 2.0f * gaps.space_4 - 2.0f * (14.0f + ring), 120.0f);
  out.widest = has_file ? 680.0f : 560.0f;
  return out;
}

std::string folder_failure(const std::filesystem::path& file, std::string_view why) {
  struct stat seen {};
  // `lstat` doesn't follow links, so a link whose target is gone still counts as there.
  const bool gone = ::lstat(file.c_str(), &seen) != 0 && (errno == ENOENT || errno == ENOTDIR);
  if (gone)
    return fmt::format("The folder didn't open ({}).",
                       fmt::format("{} isn't there any more", file.string()));
  return fmt::format("The folder didn't open ({}).", why);
}

}  // namespace grimsell::toasts

namespace grimsell {

// Return only literals here: `toast_button` hands the label's data to ImGui as a zero-terminated
// string.
std::string_view ToastAct::text() const {
  switch (kind) {
  case Kind::Open: return "Open";
  case Kind::ShowInFolder: return "Show in file manager";
  // Bit 0 is the mark's kind and bit 1 its on or off, so payloads 1 and 3 read the same.
  case Kind::Mark: return (payload & 1) == 0 ? "Mark quoted" : "Mark handed off";
  case Kind::Step: return payload == 0 ? "Undo" : "Redo";
  case Kind::Dismiss: break;
  }
  return "Dismiss";
}

}  // namespace grimsell
