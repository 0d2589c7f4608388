#include "grimsell/views/page_lines.hpp"

#include "grimsell/ui/line_raster.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include <fmt/core.h>

namespace grimsell::views {

namespace {

// Frames a picture stays kept after it was last drawn; a kept page replay holds its own longer.
constexpr int page_lines_frames = 120;

struct KeptLine {
  std::shared_ptr<const ui::Texture> texture;  // none when it couldn't be made: not tried again
  int left = 0, top = 0;
  int drawn = 0;  // the frame it was last drawn in
};

struct KeptLines {
  std::map<std::string, KeptLine> lines;
  const ImGuiContext* context = nullptr;  // the toolkit's, whose frames count `drawn`
  int swept = -1;
};

KeptLines& page_lines_kept() {
  static KeptLines kept;
  return kept;
}

// Drops what wasn't drawn for a while, once a frame; the texture goes when nothing holds it. A
// new toolkit context (its frames counted afresh) starts with none.
void page_lines_sweep(KeptLines& kept, const ImGuiContext* context, int frame) {
  if (kept.context != context || frame < kept.swept) {
    kept.lines.clear();
    kept.context = context;
  }
  if (kept.swept == frame) return;
  kept.swept = frame;
  std::erase_if(kept.lines, [frame](const auto& entry) {
    return frame - entry.second.drawn > page_lines_frames;
  });
}

std::shared_ptr<const ui::Texture> page_lines_shared(ui::Texture texture) {
  return std::shared_ptr<const ui::Texture>(new ui::Texture(std::move(texture)),
                                            [](const ui::Texture* t) {
                                              ui::give_up(*t);
                                              delete t;
                                            });
}

}  // namespace

bool draw_line_picture(ImDrawList& list, const ui::TextureMaker& make, report::fonts::Face face,
                       float size, float spacing, std::string_view text, report::draw::Rgb colour,
                       ImVec2 pen, std::vector<std::shared_ptr<const ui::Texture>>* held) {
  if (!make || !std::isfinite(pen.x) || !std::isfinite(pen.y)) return false;
  const float x = std::floor(pen.x), y = std::floor(pen.y);
  const float fx = pen.x - x, fy = pen.y - y;
  KeptLines& kept = page_lines_kept();
  const ImGuiContext* context = ImGui::GetCurrentContext();
  const int frame = context != nullptr ? ImGui::GetFrameCount() : 0;
  page_lines_sweep(kept, context, frame);
  const std::string key =
      fmt::format("{} {:08x} {:08x} {:08x} {:08x} {}", static_cast<int>(face),
                  std::bit_cast<std::uint32_t>(size), std::bit_cast<std::uint32_t>(spacing),
                  std::bit_cast<std::uint32_t>(fx), std::bit_cast<std::uint32_t>(fy), text);
  auto found = kept.lines.find(key);
  if (found == kept.lines.end()) {
    KeptLine line;
    if (const std::optional<ui::LineRaster> raster =
            ui::raster_line(face, size, spacing, text, fx, fy)) {
      if (std::optional<ui::Texture> made = make("print preview line", raster->image))
        line.texture = page_lines_shared(*std::move(made));
      line.left = raster->left;
      line.top = raster->top;
    }
    found = kept.lines.emplace(key, std::move(line)).first;
  }
  KeptLine& line = found->second;
  line.drawn = frame;
  if (!line.texture) return false;
  const ImVec2 min{x + static_cast<float>(line.left), y + static_cast<float>(line.top)};
  const ImVec2 max{min.x + static_cast<float>(line.texture->width),
                   min.y + static_cast<float>(line.texture->height)};
  list.AddImage(reinterpret_cast<ImTextureID>(line.texture->id), min, max, {0.0f, 0.0f},
                {1.0f, 1.0f}, IM_COL32(colour.r, colour.g, colour.b, 255));
  if (held != nullptr) held->push_back(line.texture);
  return true;
}

}  // namespace grimsell::views
