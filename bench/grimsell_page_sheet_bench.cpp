// The preview's pictures: a photo-sized measure sheet (4000 x 3000) made into a texture cut to a
// 2048 side (colour bytes to RGBA, then a triangle-filter resize), against the frames after,
// which find it held and make nothing. The maker is a stand-in: the upload itself isn't timed.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "grimsell/ui/memory.hpp"
#include "grimsell/views/page_sheet.hpp"

namespace {

std::shared_ptr<const report::Picture> page_sheet_photo() {
  report::Picture picture;
  picture.size = {4000, 3000};
  std::vector<std::uint8_t> bytes(std::size_t{4000} * 3000 * 3);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  picture.pixels = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  return std::make_shared<const report::Picture>(std::move(picture));
}

const grimsell::ui::TextureMaker page_sheet_maker = [](std::string_view name,
                                                       const app::image::Image& image) {
  benchmark::DoNotOptimize(image.rgba.data());
  return std::optional<grimsell::ui::Texture>(
      grimsell::ui::Texture{std::string(name), 1, image.width, image.height});
};

// Two picture objects in turn: every call makes the texture again.
void HeldTextureMade(benchmark::State& state) {
  ImGuiContext* context = ImGui::CreateContext();
  grimsell::ui::memory() = grimsell::ui::Memory{};
  const auto first = page_sheet_photo();
  const auto second = std::make_shared<const report::Picture>(*first);
  bool which = false;
  for (auto _ : state) {
    which = !which;
    benchmark::DoNotOptimize(grimsell::views::held_texture(
        page_sheet_maker, 2048, "work order measure sheet", which ? first : second));
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(HeldTextureMade)->Unit(benchmark::kMillisecond);

// One picture object: after the first call every frame finds it held.
void HeldTextureKept(benchmark::State& state) {
  ImGuiContext* context = ImGui::CreateContext();
  grimsell::ui::memory() = grimsell::ui::Memory{};
  const auto photo = page_sheet_photo();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        grimsell::views::held_texture(page_sheet_maker, 2048, "work order measure sheet", photo));
  ImGui::DestroyContext(context);
}
BENCHMARK(HeldTextureKept);

}  // namespace
