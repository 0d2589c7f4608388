/*
 * Stores the ribbon's state and the text size as two string keys in one JSON file. Loads and saves
 * all start from view_object but treat its failure differently: a load falls back to a default
 * without reporting anything, while a save returns the error before write_view is reached, so a
 * file it couldn't understand isn't overwritten. Nothing is cached between calls.
 */
#include "app/view.hpp"

#include "app/job_files.hpp"
#include "app/keys.hpp"
#include "app/paths.hpp"
#include "app/safe.hpp"

#include "json/parse.hpp"
#include "json/write.hpp"

#include <system_error>

#include <fmt/core.h>

namespace app::shop {

namespace {

// Takes a file's path, not a folder's: "shop/settings.json" gives "shop/view.json".
fs::path view_file(const fs::path& beside) { return paths::sibling(beside, "view.json"); }

std::string view_refused(const fs::path& file) {
  return fmt::format("{} couldn't be read, so it wasn't changed: fix it or take it away.",
                     file.string());
}

// A value of another type counts as absent, so {"ribbon": true} loads as nothing saved. The
// pointer leads into the object and holds only while that is alive and unchanged.
const json::Value* string_of(const json::Object& object, std::string_view key) {
  const json::Value* v = object.find(key);
  return v && v->is_string() ? v : nullptr;
}

}  // namespace

std::expected<json::Object, std::string> view_object(const fs::path& beside) {
  fs::path file = view_file(beside);
  auto bytes = paths::read_file(file);
  if (!bytes) {
    // A file standing where a folder of the path should be means there is no view file yet;
    // the save then names the folder it couldn't make.
    if (bytes.error() == std::errc::no_such_file_or_directory ||
        bytes.error() == std::errc::not_a_directory)
      return json::Object{};
    // Other read errors mustn't pass for an empty object, or the next save would replace the
    // existing file with a single key.
    return std::unexpected(view_refused(file));
  }
  if (!paths::is_utf8(*bytes)) return std::unexpected(view_refused(file));
  auto value = json::parse(*bytes);
  if (!value || !value->is_object()) return std::unexpected(view_refused(file));
  return std::move(value->as_object());
}

std::expected<void, std::string> write_view(const fs::path& beside, const json::Object& object) {
  fs::path file = view_file(beside);
  fs::path parent = file.parent_path();
  // A bare file name has no parent, so there is no folder to make.
  if (!parent.empty()) {
    if (auto ec = jobs::make_folders(parent))
      return std::unexpected(fmt::format("{}: {}", parent.string(), paths::error_text(ec)));
  }
  std::string text = json::write_pretty(json::Value(object)) + "\n";
  safe::Real real;
  if (auto w = safe::write_spare_with(real, file, text, std::nullopt, false, false); !w)
    return std::unexpected(fmt::format("{}: {}", file.string(), w.error().words()));
  return {};
}

std::optional<bool> load_ribbon(const fs::path& beside) {
  auto object = view_object(beside);
  if (!object) return std::nullopt;
  const json::Value* v = string_of(*object, "ribbon");
  if (!v) return std::nullopt;
  if (v->as_string() == "open") return false;
  if (v->as_string() == "folded") return true;
  return std::nullopt;
}

std::expected<void, std::string> save_ribbon(const fs::path& beside, bool folded) {
  auto object = view_object(beside);
  if (!object) return std::unexpected(object.error());
  // Changes the key where it stands, or appends it when it is new, so the other keys keep their
  // order.
  object->set("ribbon", json::Value(folded ? "folded" : "open"));
  return write_view(beside, *object);
}

TextSize load_text_size(const fs::path& beside) {
  auto object = view_object(beside);
  if (!object) return TextSize::Normal;
  const json::Value* v = string_of(*object, "text_size");
  if (!v) return TextSize::Normal;
  if (v->as_string() == "large") return TextSize::Large;
  if (v->as_string() == "larger") return TextSize::Larger;
  // "normal", "Large" with a capital and unknown words all end here.
  return TextSize::Normal;
}

std::expected<void, std::string> save_text_size(const fs::path& beside, TextSize size) {
  auto object = view_object(beside);
  if (!object) return std::unexpected(object.error());
  // Normal is stored as the key's absence. Taking it out moves the last key into the gap:
  // text_size, a, ribbon becomes ribbon, a.
  if (size == TextSize::Normal)
    keys::take_swapping(*object, "text_size");
  else
    object->set("text_size", json::Value(size == TextSize::Large ? "large" : "larger"));
  return write_view(beside, *object);
}

}  // namespace app::shop
