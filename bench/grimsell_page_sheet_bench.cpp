// The preview's pictures: a photo-sized measure sheet (4000 x 3000) made into a texture cut to a
// 2048 side (colour bytes to RGBA, then a triangle-filter resize), against the frames after,
// which find it held and make nothing. The maker is a stand-in: the upload itself isn't timed.
// The shop logo still comes that way; the measure sheet no longer does: it is cut into tiles on a
// load's thread, and the window only asks and then makes the tiles into textures, no more than
// about 4 ms of uploads a frame.
//
// The same build run three times on 3 cores (load average 1.3 to 3.2), CPU ms medians:
//   window thread, a new measure sheet:  HeldTextureMade 314 ms (the way it came before) ->
//                                        SheetTexturesWindowShare 0.032 ms, its 12 tiles'
//                                        uploads (untimed) spread over frames at most 4 ms each
//   the load's thread:                   SheetTilesCut 251 ms, row by row, never the whole
//                                        picture as RGBA at its own size
// A new picture asked while the last one's 12 tiles were half made (`taskset -c 8-11`, load 4-6,
// three runs of one build each way): SheetHalfMadeDropped 1.23 ms when the frame freed the rest of
// the half made itself, 0.10 ms now that they go to the load's own thread to be freed.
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

// The Work order's measure-sheet textures, fresh in the toolkit's memory, made by the stand-in
// maker under a 2048 limit, their loads run as `runs` says.
grimsell::views::SheetTextures& page_sheet_textures(app::photo_map::Loads::Runs runs) {
  grimsell::ui::memory() = grimsell::ui::Memory{};
  grimsell::views::SheetTextures& sheet = grimsell::views::sheet_textures();
  sheet.uploads.make = page_sheet_maker;
  sheet.uploads.largest = [] { return 2048u; };
  sheet.uploads.runs = runs;
  return sheet;
}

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

// The Work order's measure sheet as it comes now: the photo cut to 2048 and into tiles of 512 on
// a load's thread (timed here on its own, as that thread spends it), ...
void SheetTilesCut(benchmark::State& state) {
  const auto photo = page_sheet_photo();
  std::size_t tiles = 0;
  for (auto _ : state) {
    auto tiled = grimsell::views::texture_tiles(*photo, 2048, 512);
    tiles = tiled ? tiled->pieces.pieces.size() : 0;
    benchmark::DoNotOptimize(tiled);
  }
  state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(SheetTilesCut)->Unit(benchmark::kMillisecond);

// ... and the window thread's share of a new picture: the frame that asks for it and the frames
// that take the load and make its tiles into textures, a new picture object each time. The load
// itself runs between them, untimed (so the iterations are few and fixed).
void SheetTexturesWindowShare(benchmark::State& state) {
  ImGuiContext* context = ImGui::CreateContext();
  grimsell::views::SheetTextures& sheet = page_sheet_textures(app::photo_map::Loads::Runs::Held);
  const auto first = page_sheet_photo();
  std::size_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto photo = std::make_shared<const report::Picture>(*first);
    state.ResumeTiming();
    grimsell::views::want_sheet(sheet, photo);
    ++frames;
    state.PauseTiming();
    sheet.loads->run_held(0);
    state.ResumeTiming();
    do ++frames;
    while (grimsell::views::settle_sheet(sheet));
  }
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  grimsell::views::forget_sheet_textures();
  ImGui::DestroyContext(context);
}
BENCHMARK(SheetTexturesWindowShare)->Iterations(8)->Unit(benchmark::kMillisecond);

// The frame that asks for a new picture while the last one's tiles are half made into textures:
// the half made is given up and the rest of its pixels freed (the window thread's CPU ms of
// that frame alone).
void SheetHalfMadeDropped(benchmark::State& state) {
  ImGuiContext* context = ImGui::CreateContext();
  grimsell::views::SheetTextures& sheet = page_sheet_textures(app::photo_map::Loads::Runs::Threads);
  sheet.uploads.tiles_a_frame = 1;
  const auto first = page_sheet_photo();
  for (auto _ : state) {
    state.PauseTiming();
    grimsell::views::want_sheet(sheet, std::make_shared<const report::Picture>(*first));
    sheet.loads->wait();
    grimsell::views::settle_sheet(sheet);
    const auto next = std::make_shared<const report::Picture>(*first);
    state.ResumeTiming();
    grimsell::views::want_sheet(sheet, next);
    state.PauseTiming();
    sheet.loads->wait();
    while (grimsell::views::settle_sheet(sheet)) {}
    state.ResumeTiming();
  }
  grimsell::views::forget_sheet_textures();
  ImGui::DestroyContext(context);
}
BENCHMARK(SheetHalfMadeDropped)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
