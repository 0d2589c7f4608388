// Reading lengths in bulk: the strict stored form is read at every use of a record's length, and
// the typed form on every keystroke of a field; both should stay cheap for a million texts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "units/length.hpp"

namespace {

constexpr std::size_t text_count = 1'000'000;

// Sheet forms of lengths a job holds (up to 200 feet), with some display forms mixed in.
std::vector<std::string> stored_texts() {
  std::mt19937_64 rng(42);
  std::vector<std::string> out;
  out.reserve(text_count);
  for (std::size_t i = 0; i < text_count; ++i) {
    units::Length l{static_cast<std::int64_t>(rng() % (200 * 192))};
    out.push_back(i % 8 == 0 ? l.fmt() : l.fmt_sheet());
  }
  return out;
}

// What users type into length fields, in the shapes they use.
std::vector<std::string> typed_texts() {
  const char* shapes[] = {
      "12'6",   "12-6",  "12 6", "12.5'", "150\"",   "12 ft 6 in", "3 FEET 4 INCHES",
      "18 1/2", "5'6''", "0.97", "abc",   "12 6 1/3"};
  std::mt19937_64 rng(43);
  std::vector<std::string> out;
  out.reserve(text_count);
  for (std::size_t i = 0; i < text_count; ++i) out.emplace_back(shapes[rng() % std::size(shapes)]);
  return out;
}

void BM_StrictMillion(benchmark::State& state) {
  static const std::vector<std::string> texts = stored_texts();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const auto& t : texts) {
      auto l = units::Length::from_str(t);
      sum += l ? l->v : 1;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_StrictMillion)->Unit(benchmark::kMillisecond);

void BM_TypedMillion(benchmark::State& state) {
  static const std::vector<std::string> texts = typed_texts();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      auto l = units::Length::parse_typed(texts[i], i % 2 == 0);
      sum += l ? l->v : 1;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_TypedMillion)->Unit(benchmark::kMillisecond);

void BM_SheetFormMillion(benchmark::State& state) {
  std::mt19937_64 rng(44);
  std::vector<units::Length> lengths(text_count);
  for (auto& l : lengths) l.v = static_cast<std::int64_t>(rng() % (200 * 192));
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (auto l : lengths) bytes += l.fmt_sheet().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lengths.size()));
}
BENCHMARK(BM_SheetFormMillion)->Unit(benchmark::kMillisecond);

}  // namespace
