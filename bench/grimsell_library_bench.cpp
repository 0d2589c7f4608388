// A frame of the product library page over a shop with 1,000 products of its own: with nothing
// typed in the search, with a search typed that finds some of them, and the same frame idle
// (nothing moving), which must ask for no repaint. Rows out of the scrolled view are stepped over
// by their known height, so a frame draws only the dozen that show.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <imgui.h>

#include <cstdlib>
#include <string>

#include "grimsell/shell/shell.hpp"
#include "window_bench.hpp"

namespace {

std::vector<job::Product> library_bench_products() {
  const char* const makers[] = {"Brantwell Mills", "Corrie & Hale", "Dunmore", "Ostrava Floors"};
  std::vector<job::Product> out;
  for (int i = 0; i < 1000; ++i) {
    job::Product p;
    if (i % 3 != 0) p.name = "Product " + std::to_string(i);
    p.manufacturer = makers[i % 4];
    p.style_number = std::to_string(100 + i);
    p.color = "#D8CBB1";
    if (i % 2 == 0) {
      p.kind = job::ProductKind::roll;
      p.roll = "12'0";
    } else {
      p = job::Product::default_plank();
      p.name = "Plank " + std::to_string(i);
    }
    out.push_back(std::move(p));
  }
  return out;
}

// The page's frames through the shell, in the window benchmarks' toolkit context.
void library_bench_frames(benchmark::State& state, const char* search, bool ask_idle) {
  std::string folder = (std::filesystem::temp_directory_path() / "grimsell-lib-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    bench::WindowBench b;
    grimsell::shell::Shell shell(b.window, b.look, std::filesystem::path(folder) / "jobs");
    // The shell installs the look's fonts itself, in the benchmark's context.
    shell.products = library_bench_products();
    shell.open_library();
    shell.library_page.search = search;
    const auto frame = [&] {
      ImGui::NewFrame();
      shell.library_page_frame();
      ImGui::Render();
    };
    for (int i = 0; i < 3; ++i) frame();
    (void)grimsell::ui::take_repaint();
    for (auto _ : state) {
      frame();
      if (ask_idle && grimsell::ui::take_repaint()) {
        state.SkipWithError("an idle page asks for a repaint");
        break;
      }
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

void LibraryPageThousandProducts(benchmark::State& state) {
  library_bench_frames(state, "", false);
}
BENCHMARK(LibraryPageThousandProducts)->Unit(benchmark::kMillisecond);

void LibraryPageThousandProductsSearched(benchmark::State& state) {
  library_bench_frames(state, "brantwell", false);
}
BENCHMARK(LibraryPageThousandProductsSearched)->Unit(benchmark::kMillisecond);

void LibraryPageIdleAsksNoRepaint(benchmark::State& state) {
  library_bench_frames(state, "brantwell", true);
}
BENCHMARK(LibraryPageIdleAsksNoRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
