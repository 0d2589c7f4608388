// A narrower column inside the current window: while an `Inset` lives, the controls that size
// themselves by the room left (cards, wrapped words, fields) see the window's content less the
// margins given, and the cursor starts at the left margin. For bodies framed apart from the
// window's own padding.
#pragma once

namespace grimsell::ui {

class Inset {
public:
  // Margins in the toolkit's pixels.
  Inset(float left, float right);
  ~Inset();
  Inset(const Inset&) = delete;
  Inset& operator=(const Inset&) = delete;

private:
  float work_right_ = 0;
  float content_right_ = 0;
  float indent_ = 0;
};

}  // namespace grimsell::ui
