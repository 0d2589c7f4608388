// Reading, writing and converting a job-sized JSON text (about 1.5 MB: 30 sections of 40
// rooms of 8 corners), the work done on every open, save, autosave and home-list row.
#include <benchmark/benchmark.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json/parse.hpp"
#include "json/record.hpp"
#include "json/write.hpp"

namespace bench {

struct Corner {
  std::string x;
  std::string y;
};

struct Room {
  std::optional<std::string> id;
  std::string name;
  std::vector<Corner> corners;
  bool closet = false;
};

struct Section {
  std::string id;
  std::vector<Room> rooms;
};

const json::Fields<Corner>& json_fields(json::Tag<Corner>) {
  static const json::Fields<Corner> f{"Corner",
                                      {json::required("x", &Corner::x),
                                       json::required("y", &Corner::y)}};
  return f;
}

const json::Fields<Room>& json_fields(json::Tag<Room>) {
  static const json::Fields<Room> f{"Room",
                                    {json::optional("id", &Room::id),
                                     json::required("name", &Room::name),
                                     json::required("corners", &Room::corners),
                                     json::flag("closet", &Room::closet)}};
  return f;
}

const json::Fields<Section>& json_fields(json::Tag<Section>) {
  static const json::Fields<Section> f{"Section",
                                       {json::required("id", &Section::id),
                                        json::required("rooms", &Section::rooms)}};
  return f;
}

}  // namespace bench

namespace {

json::Value job_value() {
  json::Array sections;
  for (int s = 0; s < 30; ++s) {
    json::Array rooms;
    for (int r = 0; r < 40; ++r) {
      json::Array corners;
      for (int c = 0; c < 8; ++c) {
        corners.push_back(json::Object{{"x", "m" + std::to_string(c)},
                                       {"y", "n" + std::to_string(c)}});
      }
      rooms.push_back(json::Object{{"id", "R" + std::to_string(r)},
                                   {"name", "Bedroom \xc3\xa9 \"" + std::to_string(r) + "\""},
                                   {"corners", std::move(corners)}});
    }
    sections.push_back(json::Object{{"id", "S" + std::to_string(s)}, {"rooms", std::move(rooms)}});
  }
  return json::Object{{"format", 6}, {"sections", std::move(sections)}};
}

const std::string& job_text() {
  static const std::string text = json::write_pretty(job_value());
  return text;
}

void BM_parse(benchmark::State& state) {
  const std::string& text = job_text();
  for (auto _ : state) benchmark::DoNotOptimize(json::parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_parse)->Unit(benchmark::kMillisecond);

void BM_write_pretty(benchmark::State& state) {
  const json::Value v = *json::parse(job_text());
  for (auto _ : state) benchmark::DoNotOptimize(json::write_pretty(v));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * job_text().size()));
}
BENCHMARK(BM_write_pretty)->Unit(benchmark::kMillisecond);

void BM_convert(benchmark::State& state) {
  const json::Value v = *json::parse(job_text());
  const json::Value& sections = *v.as_object().find("sections");
  for (auto _ : state) {
    benchmark::DoNotOptimize(json::from_value<std::vector<bench::Section>>(sections));
  }
}
BENCHMARK(BM_convert)->Unit(benchmark::kMillisecond);

void BM_to_value(benchmark::State& state) {
  const json::Value v = *json::parse(job_text());
  const auto sections =
      *json::from_value<std::vector<bench::Section>>(*v.as_object().find("sections"));
  for (auto _ : state) benchmark::DoNotOptimize(json::to_value(sections));
}
BENCHMARK(BM_to_value)->Unit(benchmark::kMillisecond);

void BM_equal(benchmark::State& state) {
  const json::Value a = *json::parse(job_text());
  const json::Value b = a;
  for (auto _ : state) benchmark::DoNotOptimize(a == b);
}
BENCHMARK(BM_equal)->Unit(benchmark::kMillisecond);

}  // namespace
