// Which graphics renderer a start tries first, what it does after a renderer fails before its
// first frame, and what it remembers once one paints: the renderer plan, the attempts record a
// relaunch carries, graphics.txt, the renderer in use, and the start-up session that settles all
// of it on the first painted frame.
#pragma once

#include "app/start_log.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace app::start {

// What a build holds: the renderers it tries, best first; those whose painter it holds (a named
// renderer outside these is "not in this build"); those that count as a fallback from the first
// choice; and the first renderer when the list is empty.
struct Build {
  std::vector<Renderer> list;
  std::vector<Renderer> paints;
  std::vector<Renderer> fallbacks;
  Renderer empty_default{Renderer::wgpu};
};

// This build paints with OpenGL alone, so it has nothing to fall back to.
const Build& this_build();

struct Plan {
  std::vector<Attempt> tried;
  std::vector<std::string> notes;
  bool forced = false;
  Renderer first;
  friend bool operator==(const Plan&, const Plan&) = default;
};

// The named text with the source it came from ("--renderer", or the variable's name).
using NamedText = std::pair<std::string, std::string>;

Plan plan_named(const Build& build, const std::optional<std::string>& named,
                const std::optional<NamedText>& from_env,
                const std::optional<std::vector<Attempt>>& tried, std::optional<Renderer> saved);
// The next renderer to try, or none: when `stop` is set (a named renderer is never replaced) or
// every renderer of the list was tried.
std::optional<Renderer> after_failure(const Build& build, bool stop,
                                      const std::vector<Attempt>& attempts);
bool forget_after(std::optional<Renderer> saved, const std::vector<Attempt>& attempts);
std::vector<std::string> relaunch_args(const std::vector<std::string>& pass_on, Renderer next);

// The attempts record of a relaunch: a compact JSON array of {"renderer", "error"} objects.
std::string encode_tried(const std::vector<Attempt>& attempts);
std::optional<std::vector<Attempt>> decode_tried(std::string_view text);

// graphics.txt beside the given path.
std::filesystem::path graphics_file(const std::filesystem::path& beside);
std::optional<Renderer> load_saved(const std::filesystem::path& file);
std::expected<void, std::error_code> save(const std::filesystem::path& file, Renderer renderer);
std::expected<void, std::error_code> forget(const std::filesystem::path& file);

// One adapter offered to a Direct3D 12 renderer; rank 0 discrete ... 4 software.
struct Candidate {
  bool dx12 = false;
  bool fits = false;
  std::uint8_t rank = 3;
};
std::optional<std::size_t> pick(Renderer renderer, const std::vector<Candidate>& candidates);

struct InUse {
  std::optional<std::string> card;
  std::optional<std::filesystem::path> file;
  Renderer renderer;

  std::string line() const;
  bool shown() const;
  bool fell_back(const Build& build) const;
};

struct Session {
  std::vector<Attempt> tried;
  std::filesystem::path log;
  InUse in_use;
  bool forced = false;
  bool started = false;
  std::optional<Renderer> saved;

  // Called at the start of every frame with the number of frames completed before it; true
  // while the first painted frame is still to come.
  bool frame(std::uint64_t completed);
};

}  // namespace app::start
