// Whether the download site offers a newer version: the update manifest's format, the version
// rule and the decision. The manifest is fetched by the program's shell; everything here is a
// pure reading of its text.
//
// The manifest is read strictly (a key written twice anywhere refuses it) and only to decide
// whether to show "newer version out": the installer's address is checked against the build's
// installer folder but never opened, and nothing is downloaded.
//
// The three addresses (manifest, download page, installer folder) are settings of the build,
// empty unless the build sets them: with no manifest address there is no check at all.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app::update {

// Whose installer the manifest is read for. This build's own is Linux, read from the manifest's
// "linux" key (only in its object form).
enum class Platform : std::uint8_t { Windows, Mac, Linux };

// The product line whose installers are accepted.
enum class App : std::uint8_t { Product, Test };
std::string_view prefix(App app);

// This build's version.
inline constexpr std::string_view this_version = "1.0.0";

// The build's addresses; none when the build has none.
std::optional<std::string> manifest_url();
std::optional<std::string> download_url();
std::optional<std::string> installer_prefix();

// Three dot-separated unsigned 64-bit numbers, blanks around them allowed.
std::optional<std::array<std::uint64_t, 3>> version(std::string_view text);

// The version text to offer, or none: the manifest's version when it is newer than `current`
// and the manifest holds an installer for `platform` of `app` under `installer_prefix`.
std::optional<std::string> offered_on(App app, std::string_view installer_prefix,
                                      std::string_view manifest, std::string_view current,
                                      Platform platform);
// The same for this product under the build's installer folder (none without one).
std::optional<std::string> offered(std::string_view manifest, std::string_view current,
                                   Platform platform);

}  // namespace app::update
