/*
 * Reads a window's stored distances on demand and lists the JSON fields of both window types. A
 * PlacedWindow is a Window plus a room key; window() drops the key, and the lengths are then read
 * through Window::lengths.
 */
#include "job/window.hpp"

namespace job {

std::optional<WindowLengths> Window::lengths() const {
  // The width is not read once the distance has failed.
  std::expected<units::Length, units::parse::ParseError> from =
      units::Length::from_str(from_corner);
  // The reader's error is dropped here: callers learn that a text didn't read, not which one or
  // why.
  if (!from) return std::nullopt;
  std::expected<units::Length, units::parse::ParseError> w = units::Length::from_str(width);
  if (!w) return std::nullopt;
  return WindowLengths{*from, *w};
}

const json::Fields<Window>& json_fields(json::Tag<Window>) {
  static const json::Fields<Window> fields{"Window",
                                           {
                                               json::required("wall", &Window::wall),
                                               json::required("from_corner", &Window::from_corner),
                                               json::required("width", &Window::width),
                                           }};
  return fields;
}

// Copies the texts unread, so a distance that doesn't read shows up only when lengths() is called
// on the result.
Window PlacedWindow::window() const { return Window{wall, from_corner, width}; }

const json::Fields<PlacedWindow>& json_fields(json::Tag<PlacedWindow>) {
  static const json::Fields<PlacedWindow> fields{
      "PlacedWindow",
      {
          json::required("room", &PlacedWindow::room),
          json::required("wall", &PlacedWindow::wall),
          json::required("from_corner", &PlacedWindow::from_corner),
          json::required("width", &PlacedWindow::width),
      }};
  return fields;
}

}  // namespace job
