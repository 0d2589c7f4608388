// Reading and writing a job-sized JSON text (about 0.9 MB in the job files' pretty form), the
// work done on every open, save, autosave and home-list row; beside ours, the same text read
// and written by two well-known libraries as a yardstick. Then converting records to and from
// values. The two libraries are build-only dependencies of this benchmark: it is left out of
// the build when their headers aren't found.
//
// Figures: since every value keeps the columns of its spots beside their lines (for the messages
// that name a line and a column), a parse of this text takes 27.7 million instructions against
// 26.3 million before (callgrind, Checked build), about 5% more; by turns on a loaded machine
// (`taskset -c 0-7`, load 6-8, seven runs each, medians) the two builds' times, 3.2-3.8 ms, differ
// less than the runs of one build do.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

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
  static const json::Fields<Corner> f{
      "Corner", {json::required("x", &Corner::x), json::required("y", &Corner::y)}};
  return f;
}

const json::Fields<Room>& json_fields(json::Tag<Room>) {
  static const json::Fields<Room> f{
      "Room",
      {json::optional("id", &Room::id), json::required("name", &Room::name),
       json::required("corners", &Room::corners), json::flag("closet", &Room::closet)}};
  return f;
}

const json::Fields<Section>& json_fields(json::Tag<Section>) {
  static const json::Fields<Section> f{
      "Section", {json::required("id", &Section::id), json::required("rooms", &Section::rooms)}};
  return f;
}

}  // namespace bench

namespace {

std::string n(int i) { return std::to_string(i); }

// A literal before a number's text. Not `"m" + n(i)`: g++ 12 at -O3 warns falsely (-Wrestrict)
// on a literal added in front of a string.
std::string cat(std::string_view head, const std::string& tail) {
  std::string out(head);
  out += tail;
  return out;
}

// A job the way the program writes one: measured sections of start points, marks and rooms
// (corners on marks and through references, openings on a pair of walls), a placement list and
// a few numbers of every class; 80 sections come to about 0.9 MB.
json::Value job_value() {
  json::Array sections;
  for (int s = 0; s < 80; ++s) {
    json::Array marks;
    for (int m = 0; m < 16; ++m) {
      json::Object mark{{"id", cat("m", n(m))},
                        {"value", n(m + 3) + cat("'", n(m % 12)) + " 1/2"},
                        {"origin", "o1"},
                        {"axis", m % 2 ? "y" : "x"}};
      if (m % 5 == 0) mark.push_back("transition", true);
      marks.push_back(std::move(mark));
    }
    json::Array rooms;
    for (int r = 0; r < 8; ++r) {
      json::Array corners;
      for (int c = 0; c < 6; ++c) {
        json::Value y = cat("m", n((2 * c + 1) % 16));
        if (c == 3) y = json::Object{{"through", cat("m", n(r))}, {"toward", "down"}};
        corners.push_back(json::Object{{"x", cat("m", n(2 * c % 16))}, {"y", std::move(y)}});
      }
      json::Array openings;
      for (int o = 0; o < 2; ++o) {
        openings.push_back(json::Object{{"wall", json::Array{o, o + 1}},
                                        {"width", "2'8"},
                                        {"at", nullptr},
                                        {"edge", cat("m", n(o))}});
      }
      rooms.push_back(json::Object{{"id", cat("S", n(s)) + cat("R", n(r))},
                                   {"name", cat("Bedroom \xc3\xa9 \"", n(r)) + "\""},
                                   {"named", cat("Bedroom ", n(r)) + ", north wing, by the stairs"},
                                   {"corners", std::move(corners)},
                                   {"openings", std::move(openings)}});
    }
    sections.push_back(json::Object{
        {"id", cat("S", n(s))},
        {"origins", json::Array{json::Object{{"id", "o1"},
                                             {"at", "front door, NW corner of the hall"},
                                             {"grows_x", "right"},
                                             {"grows_y", "down"}}}},
        {"marks", std::move(marks)},
        {"rooms", std::move(rooms)}});
  }
  json::Array placed;
  for (int p = 0; p < 200; ++p) {
    placed.push_back(json::Object{{"room", cat("S", n(p % 80)) + cat("R", n(p % 8))},
                                  {"x", n(p) + "'0"},
                                  {"y", cat("-", n(p % 13)) + "'6"},
                                  {"turn", (p % 4) * 90}});
  }
  return json::Object{
      {"format", 6},
      {"case", "2026-06-22_whole-house"},
      {"turn", 0},
      {"customer", json::Object{{"last_name", "Lindqvist"}, {"first_name", "Maren"}}},
      {"header", json::Object{{"scale", 0.25}, {"north", -12}, {"zoom", 1.5e-7}}},
      {"sections", std::move(sections)},
      {"placement", json::Object{{"rooms", std::move(placed)}}}};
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

// The yardsticks, on the same text. Neither keeps lines or refuses a key written twice; the
// first keeps objects in key order (std::map), the second checks no UTF-8 by default.
void BM_parse_nlohmann(benchmark::State& state) {
  const std::string& text = job_text();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_parse_nlohmann)->Unit(benchmark::kMillisecond);

void BM_write_pretty_nlohmann(benchmark::State& state) {
  const nlohmann::json v = nlohmann::json::parse(job_text());
  for (auto _ : state) benchmark::DoNotOptimize(v.dump(2));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * job_text().size()));
}
BENCHMARK(BM_write_pretty_nlohmann)->Unit(benchmark::kMillisecond);

void BM_parse_rapidjson(benchmark::State& state) {
  const std::string& text = job_text();
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(d.HasParseError());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_parse_rapidjson)->Unit(benchmark::kMillisecond);

void BM_write_pretty_rapidjson(benchmark::State& state) {
  rapidjson::Document d;
  d.Parse(job_text().data(), job_text().size());
  for (auto _ : state) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    d.Accept(writer);
    benchmark::DoNotOptimize(std::string(buffer.GetString(), buffer.GetSize()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * job_text().size()));
}
BENCHMARK(BM_write_pretty_rapidjson)->Unit(benchmark::kMillisecond);

// Records: a section list of rooms and corners, read from and written to values.
json::Value sections_value() {
  json::Array sections;
  for (int s = 0; s < 30; ++s) {
    json::Array rooms;
    for (int r = 0; r < 40; ++r) {
      json::Array corners;
      for (int c = 0; c < 8; ++c) {
        corners.push_back(json::Object{{"x", cat("m", n(c))}, {"y", cat("n", n(c))}});
      }
      rooms.push_back(json::Object{{"id", cat("R", n(r))},
                                   {"name", cat("Bedroom \xc3\xa9 \"", n(r)) + "\""},
                                   {"corners", std::move(corners)}});
    }
    sections.push_back(json::Object{{"id", cat("S", n(s))}, {"rooms", std::move(rooms)}});
  }
  return sections;
}

void BM_convert(benchmark::State& state) {
  const json::Value sections = sections_value();
  for (auto _ : state) {
    benchmark::DoNotOptimize(json::from_value<std::vector<bench::Section>>(sections));
  }
}
BENCHMARK(BM_convert)->Unit(benchmark::kMillisecond);

void BM_to_value(benchmark::State& state) {
  const auto sections = *json::from_value<std::vector<bench::Section>>(sections_value());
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
