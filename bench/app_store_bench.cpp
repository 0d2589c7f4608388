// The shop data store on the window's thread: a product save (fresh read, one change, checked
// safe write with its flushes) over libraries of several sizes, and the bounds a bad share puts
// on the wait: a probe that hangs, and a file held open through every read retry.
#include "app/store.hpp"

#include "app/paths.hpp"
#include "app/test_dir_test.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

namespace fs = std::filesystem;
namespace store = app::store;

void BM_SaveOneEdit(benchmark::State& state) {
  app::test::TempDir dir;
  fs::path share = dir.path / "share";
  fs::create_directories(share);
  app::library::Library library;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    job::Product p = job::Product::default_plank();
    p.name = "Plank " + std::to_string(i);
    library.products.push_back(std::move(p));
  }
  if (!app::library::save(share / "products.json", library)) state.SkipWithError("no library");
  store::Store s = store::Store::open(share, dir.path / "copy");
  bool flip = false;
  for (auto _ : state) {
    store::Products edited = s.products;
    edited[edited.size() / 2].color = flip ? "#102030" : "#203040";
    flip = !flip;
    auto saved = s.save_library(edited);
    if (!saved) state.SkipWithError("not saved");
    benchmark::DoNotOptimize(saved);
  }
}
BENCHMARK(BM_SaveOneEdit)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// A share whose probe never answers: a refresh gives up after the one-second wait.
void BM_RefreshHungShare(benchmark::State& state) {
  auto release = std::make_shared<std::atomic<bool>>(false);
  auto io = std::make_shared<const store::Io>(store::Io{
      [release](const fs::path&) {
        while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
      },
      [](const fs::path& f) { return app::paths::read_file(f); },
      [](std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }});
  store::Store s;
  s.folder = "/nowhere";
  s.io = io;
  for (auto _ : state) {
    s.refresh();
    benchmark::DoNotOptimize(s.away);
  }
  *release = true;
}
BENCHMARK(BM_RefreshHungShare)->Iterations(2)->Unit(benchmark::kMillisecond);

// A file held open through every retry: four reads, 450 ms of waits, five probes.
void BM_ReadHeldFile(benchmark::State& state) {
  app::test::TempDir dir;
  auto io = std::make_shared<const store::Io>(store::Io{
      [](const fs::path& f) { return app::paths::is_folder(f); },
      [](const fs::path&) -> std::expected<std::string, std::error_code> {
        return std::unexpected(std::make_error_code(std::errc::device_or_resource_busy));
      },
      [](std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }});
  for (auto _ : state) {
    store::Read r = store::read_bytes(*io, dir.path, "settings.json");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ReadHeldFile)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
