// Narrows the current area for what is laid out next: text that wraps or breaks where the area
// ends (`ImGui::GetContentRegionAvail`) breaks at the edge given, as in a column of its own.
#pragma once

namespace grimsell::ui {

class RightEdge {
public:
  // The area's right edge at `right` (pixels, screen) while this lives; never wider than it was.
  explicit RightEdge(float right);
  ~RightEdge();
  RightEdge(const RightEdge&) = delete;
  RightEdge& operator=(const RightEdge&) = delete;

private:
  float work_ = 0.0f, content_ = 0.0f;
};

}  // namespace grimsell::ui
