// view.json: how the window was left (the job window's ribbon folded or open, the text size),
// kept beside the shop's settings.json. Each function takes the path of a file in the shop's own
// folder (the shell passes settings.json's) and works on view.json in that folder. The whole
// object is read, one key changed and the whole object written back, so keys another version of
// the program wrote are kept with their values.
#pragma once

#include "json/value.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace app::shop {

namespace fs = std::filesystem;

// The text size of the whole window: Large is everything 15% bigger, Larger 30%. The window does
// the scaling; the file only remembers the choice.
enum class TextSize : std::uint8_t { Normal, Large, Larger };

// The view file's object: empty when there is no file; an error sentence when it can't be read,
// isn't UTF-8, doesn't parse or isn't an object.
std::expected<json::Object, std::string> view_object(const fs::path& beside);
// Writes the object, pretty with a 2-space indent and a closing line feed, making its folder.
std::expected<void, std::string> write_view(const fs::path& beside, const json::Object& object);

// Folded (true), open (false), or none when nothing usable was saved.
std::optional<bool> load_ribbon(const fs::path& beside);
std::expected<void, std::string> save_ribbon(const fs::path& beside, bool folded);

TextSize load_text_size(const fs::path& beside);
std::expected<void, std::string> save_text_size(const fs::path& beside, TextSize size);

}  // namespace app::shop
