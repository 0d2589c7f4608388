/*
 * Decides whether a manifest's text offers a newer installer through a chain of checks, where the
 * first failure ends with no offer. offered_on parses the text, read picks out the version and one
 * platform's entry, installer_url checks the entry's form, and file_under checks where the address
 * lies and yields the file name. That name is matched to the product line before the two versions
 * are compared. The steps hand on pointers into the parsed document and a view into the address,
 * so both must stay alive until the decision is made.
 */
#include "app/update.hpp"

#include "app/paths.hpp"
#include "json/parse.hpp"
#include "units/text.hpp"

#include <charconv>
#include <vector>

#ifndef GRIMSELL_UPDATE_MANIFEST
#define GRIMSELL_UPDATE_MANIFEST ""
#endif
#ifndef GRIMSELL_DOWNLOAD_PAGE
#define GRIMSELL_DOWNLOAD_PAGE ""
#endif
#ifndef GRIMSELL_INSTALLER_FOLDER
#define GRIMSELL_INSTALLER_FOLDER ""
#endif

namespace app::update {

namespace {

constexpr std::string_view product_prefix = "Vandrel-Pro-";
// Begins with product_prefix as well, so a test installer's name matches both and offered_on has
// to rule it out separately for the product.
constexpr std::string_view test_prefix = "Vandrel-Pro-Test-";

std::optional<std::string> setting(std::string_view value) {
  if (value.empty()) return std::nullopt;
  return std::string(value);
}

bool begins_ascii(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && paths::iequals_ascii(text.substr(0, start.size()), start);
}

// The installer's address, when the entry reads as an installer: an object with "file", "url",
// "size" and "sha256" of their types, or the four in that order as a list.
std::optional<std::string> installer_url(const json::Value& entry) {
  // A key that isn't there leaves its pointer null, so one check below serves both the object and
  // the list form.
  const json::Value *file = nullptr, *url = nullptr, *size = nullptr, *sha = nullptr;
  if (entry.is_object()) {
    const json::Object& o = entry.as_object();
    file = o.find("file");
    url = o.find("url");
    size = o.find("size");
    sha = o.find("sha256");
  } else if (entry.is_array() && entry.as_array().size() == 4) {
    const json::Array& a = entry.as_array();
    file = &a[0];
    url = &a[1];
    size = &a[2];
    sha = &a[3];
  } else {
    return std::nullopt;
  }
  if (!file || !url || !size || !sha) return std::nullopt;
  if (!file->is_string() || !url->is_string() || !sha->is_string()) return std::nullopt;
  // Only a number held as an unsigned whole one passes: 10 does, 1.5 doesn't.
  if (size->kind() != json::Value::Kind::U64) return std::nullopt;
  return url->as_string();
}

// The version is a copy, but the entry points into the parsed document and is valid only while
// that lives.
struct Manifest {
  std::string version;
  const json::Value* entry = nullptr;  // this platform's, or none
};

std::optional<Manifest> read(const json::Value& doc, Platform platform) {
  const json::Value* version = nullptr;
  const json::Value* entry = nullptr;
  if (doc.is_object()) {
    const json::Object& o = doc.as_object();
    version = o.find("version");
    switch (platform) {
    case Platform::Windows: entry = o.find("windows"); break;
    case Platform::Mac: entry = o.find("mac"); break;
    case Platform::Linux: entry = o.find("linux"); break;
    }
  } else if (doc.is_array() && doc.as_array().size() == 3) {
    const json::Array& a = doc.as_array();
    version = &a[0];
    // The list form is version, Windows, Mac. For Linux the entry stays null, which the caller
    // must test for.
    if (platform == Platform::Windows) entry = &a[1];
    if (platform == Platform::Mac) entry = &a[2];
  } else {
    return std::nullopt;
  }
  if (!version || !version->is_string()) return std::nullopt;
  return Manifest{version->as_string(), entry};
}

// The installer's file name when its address lies under the prefix with no part that climbs
// out, stays put or names a test folder.
std::optional<std::string_view> file_under(std::string_view url, std::string_view prefix) {
  // The prefix must match byte for byte, case included, with something after it, so the folder's
  // own address is refused.
  if (url.size() <= prefix.size() || url.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view rest = url.substr(prefix.size());
  std::string_view part;
  // Checks each part between slashes and leaves the last one in part: "2.0/Vandrel-Pro-2.0.0.dmg"
  // gives "2.0", then the file name.
  for (;;) {
    const std::size_t slash = rest.find('/');
    part = rest.substr(0, slash);
    if (part == "." || part == ".." || paths::iequals_ascii(part, "test")) return std::nullopt;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  // An address ending in a slash has an empty last part and so no file name.
  if (part.empty()) return std::nullopt;
  return part;
}

}  // namespace

std::string_view prefix(App app) { return app == App::Test ? test_prefix : product_prefix; }

std::optional<std::string> manifest_url() { return setting(GRIMSELL_UPDATE_MANIFEST); }
std::optional<std::string> download_url() { return setting(GRIMSELL_DOWNLOAD_PAGE); }
std::optional<std::string> installer_prefix() { return setting(GRIMSELL_INSTALLER_FOLDER); }

std::optional<std::array<std::uint64_t, 3>> version(std::string_view text) {
  text = units::text::trim(text);
  std::array<std::uint64_t, 3> out{};
  std::size_t n = 0;
  for (;;) {
    const std::size_t dot = text.find('.');
    std::string_view part = text.substr(0, dot);
    if (n == 3) return std::nullopt;
    if (part.starts_with('+')) part.remove_prefix(1);
    if (part.empty()) return std::nullopt;
    // With signs and letters refused here, the conversion below can fail only on a number too big
    // for 64 bits.
    for (char c : part)
      if (c < '0' || c > '9') return std::nullopt;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out[n]);
    if (ec != std::errc{} || end != part.data() + part.size()) return std::nullopt;
    ++n;
    // npos + 1 wraps to 0, so without this exit the last part would be read again.
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  if (n != 3) return std::nullopt;
  return out;
}

std::optional<std::string> offered_on(App app, std::string_view installer_prefix,
                                      std::string_view manifest, std::string_view current,
                                      Platform platform) {
  const auto doc = json::parse(manifest);
  if (!doc) return std::nullopt;
  const std::optional<Manifest> m = read(*doc, platform);
  if (!m || !m->entry || m->entry->is_null()) return std::nullopt;
  // Kept in a local because the file name below is a view into it.
  const std::optional<std::string> url = installer_url(*m->entry);
  if (!url) return std::nullopt;
  const std::optional<std::string_view> file = file_under(*url, installer_prefix);
  if (!file) return std::nullopt;
  const bool test_build = begins_ascii(*file, test_prefix);
  if (app == App::Product && (!begins_ascii(*file, product_prefix) || test_build))
    return std::nullopt;
  if (app == App::Test && !test_build) return std::nullopt;
  const auto newest = version(m->version);
  const auto ours = version(current);
  if (!newest || !ours) return std::nullopt;
  // Arrays compare from the first number on, so 1.1.0 is newer than 1.0.9. An equal version isn't
  // offered.
  if (*newest <= *ours) return std::nullopt;
  // The manifest's own spelling is offered, not text rebuilt from the numbers, so a plus sign
  // would stay.
  return std::string(units::text::trim(m->version));
}

std::optional<std::string> offered(std::string_view manifest, std::string_view current,
                                   Platform platform) {
  const std::optional<std::string> folder = installer_prefix();
  if (!folder) return std::nullopt;
  return offered_on(App::Product, *folder, manifest, current, platform);
}

}  // namespace app::update
