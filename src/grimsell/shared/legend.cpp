// The plan legend laid out over the plan pane: its box, its rows' names cut to their room and the
// height it keeps free at the pane's foot.
#include "grimsell/shared/legend.hpp"

#include <algorithm>

namespace grimsell {

namespace plan_legend {

Legend lay_out(std::vector<Row> rows, float natural, float head_w, float row_h, const Box& pane,
               const std::optional<Box>& tool_row) {
  const float pane_w = pane.right - pane.left, pane_h = pane.bottom - pane.top;
  const float rows_h = static_cast<float>(rows.size()) * row_h + 12.0f;
  const bool few = rows.size() < 4;
  const float avail_w = few ? pane_w - 20.0f : pane_w * 0.4f;
  const float allowed_h = few ? pane_h * 0.5f : pane_h * 0.25f;
  const float width = std::max(std::min(natural + 20.0f, avail_w), 120.0f);
  const bool tight = rows_h > allowed_h || natural + 20.0f > avail_w;

  const float right = pane.right - 12.0f;
  float bottom = pane.bottom - 8.0f;
  if (tool_row) {
    const Box& t = *tool_row;
    const bool within = t.left >= pane.left && t.top >= pane.top && t.right <= pane.right &&
                        t.bottom <= pane.bottom;
    const float left = right - (tight ? head_w : width);
    // Only a row that would meet the legend moves it: one along the pane's top, as the tool row
    // is laid, must not send the legend up past the pane.
    const float top = bottom - (tight ? row_h : rows_h);
    const bool meets = t.bottom + 8.0f > top && t.top - 8.0f < bottom;
    if (within && meets && t.right + 8.0f > left) bottom = std::min(bottom, t.top - 8.0f);
  }
  Legend out;
  out.rows = std::move(rows);
  out.row_h = row_h;
  out.tight = tight;
  out.head = {right - head_w, bottom - row_h, right, bottom};
  const float rows_bottom = tight ? out.head.top - 4.0f : bottom;
  out.rows_box = {right - width, rows_bottom - rows_h, right, rows_bottom};
  return out;
}

std::string cut(std::string_view name, float room,
                const std::function<float(std::string_view)>& wide) {
  if (wide(name) <= room) return std::string(name);
  std::string best = "\u2026";
  for (std::size_t end = 1; end < name.size(); ++end) {
    if ((static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) continue;  // inside a character
    std::string shorter = std::string(name.substr(0, end)) + "\u2026";
    if (wide(shorter) > room) break;
    best = std::move(shorter);
  }
  return best;
}

float reserve(const Legend& legend, const Box& pane) {
  const float top = legend.tight ? legend.head.top : legend.rows_box.top;
  return std::max(0.0f, pane.bottom - top + 8.0f - 30.0f);
}

}  // namespace plan_legend

}  // namespace grimsell
