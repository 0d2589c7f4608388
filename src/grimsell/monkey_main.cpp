// grimsell_monkey: plays one seed of the screens' random-input test, or replays a file of
// events, each run in a process of its own. A failing seed prints its events, is shrunk to a
// short list that still fails the same way, and that list is written as a replay file.
//
//   grimsell_monkey [--frames N] [--out DIR] [--no-bound] [--hang S] [--events] SEED...
//   grimsell_monkey [--frames N] [--no-bound] [--hang S] --replay FILE
//
// --hang S: a run that plays no further event in S seconds (60 unless said) has hung.
//
// One line a run goes to the standard output: "seed S ok|fault FRAMES screen=SECONDS ...
// [words]"; the exit code is 0 only when every run passed.
#include "grimsell/monkey.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace {

namespace fs = std::filesystem;
using namespace grimsell::monkey;

std::string slow_words(const std::map<std::string, double>& slowest) {
  std::string out;
  for (const auto& [screen, seconds] : slowest) out += fmt::format(" {}={:.4f}", screen, seconds);
  return out;
}

int usage() {
  std::fputs(
      "usage: grimsell_monkey [--frames N] [--out DIR] [--no-bound] [--hang S] SEED...\n"
      "       grimsell_monkey [--frames N] [--no-bound] [--hang S] --replay FILE\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
#ifdef GRIMSELL_MONKEY_BOUND
  options.frame_bound = GRIMSELL_MONKEY_BOUND;
#endif
  fs::path out_dir = ".";
  std::optional<fs::path> replay;
  std::vector<std::uint64_t> seeds;
  bool show_events = false;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool more = i + 1 < args.size();
    if (a == "--frames" && more) {
      options.frames = std::stoll(args[++i]);
    } else if (a == "--out" && more) {
      out_dir = args[++i];
    } else if (a == "--replay" && more) {
      replay = args[++i];
    } else if (a == "--events") {
      show_events = true;
    } else if (a == "--hang" && more) {
      options.hang_seconds = std::stod(args[++i]);
    } else if (a == "--no-bound") {
      options.frame_bound.reset();
    } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos) {
      seeds.push_back(std::stoull(a));
    } else {
      return usage();
    }
  }
  if (replay) {
    std::ifstream in(*replay, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::string why;
    const std::optional<Replay> r = from_text(text, &why);
    if (!r) {
      std::fprintf(stderr, "grimsell_monkey: %s isn't a replay file. %s\n", replay->c_str(),
                   why.c_str());
      return 2;
    }
    options.frames = std::max<std::int64_t>(options.frames, 1000000);
    const Found f = isolated(r->setup, 0, options, &r->events);
    std::printf("replay %s %s %lld%s%s\n", replay->filename().c_str(), f.fault ? "fault" : "ok",
                static_cast<long long>(f.frames), slow_words(f.slowest).c_str(),
                f.fault ? (" " + *f.fault).c_str() : "");
    return f.fault ? 1 : 0;
  }
  if (seeds.empty()) return usage();
  int failed = 0;
  for (const std::uint64_t seed : seeds) {
    const Setup setup = setup_of(seed);
    const Found f = isolated(setup, seed, options);
    std::printf("seed %llu %s %lld%s%s\n", static_cast<unsigned long long>(seed),
                f.fault ? "fault" : "ok", static_cast<long long>(f.frames),
                slow_words(f.slowest).c_str(), f.fault ? (" " + *f.fault).c_str() : "");
    if (show_events) std::fputs(to_text(setup, f.played).c_str(), stdout);
    std::fflush(stdout);
    if (!f.fault) continue;
    ++failed;
    std::fprintf(stderr, "seed %llu failed: %s\nits events:\n%s",
                 static_cast<unsigned long long>(seed), f.fault->c_str(),
                 to_text(setup, f.played).c_str());
    Options replaying = options;
    replaying.frames = 1000000;
    // A hang costs its whole wait each time it is tried: fewer tries.
    const int tries = fault_kind(*f.fault) == "hang" ? 24 : 120;
    const std::vector<Event> short_list = shrink(setup, replaying, f.played, *f.fault, tries);
    std::error_code ec;
    fs::create_directories(out_dir, ec);
    const fs::path file = out_dir / fmt::format("seed-{}.monkey", seed);
    std::ofstream(file, std::ios::binary) << "# seed " << seed << ": " << *f.fault << "\n"
                                          << to_text(setup, short_list);
    std::fprintf(stderr, "seed %llu shrunk to %zu events: %s\n",
                 static_cast<unsigned long long>(seed), short_list.size(), file.c_str());
  }
  return failed == 0 ? 0 : 1;
}
