/*
 * Splits the text of settings.json into two halves and joins them again. On reading, the program's
 * options, the shop details and the unknown keys are taken out of the parsed object leniently, and
 * what is left goes to the strict settings record, so the details can load from a file whose
 * settings are refused. Each of the one-thing save functions takes the same path: read the extras,
 * change one field, then pass them with the loaded settings to write. That function loads the file
 * once more and refuses if there is a note, which is what keeps defaults from replacing an
 * unreadable file.
 */
#include "app/shop.hpp"

#include "app/job_files.hpp"
#include "app/keys.hpp"
#include "app/paths.hpp"
#include "app/safe.hpp"
#include "app/unknown_keys.hpp"

#include "json/parse.hpp"
#include "json/record.hpp"
#include "json/write.hpp"
#include "report/page.hpp"
#include "units/text.hpp"

#include <limits>
#include <system_error>

#include <fmt/core.h>

namespace app::shop {

namespace st = job::settings;

namespace {

std::string trim(std::string_view s) { return std::string(units::text::trim(s)); }

// Blank text and no text both become none, so saving "   " removes the key, while "  Quoter 2  "
// is kept as "Quoter 2".
std::optional<std::string> trimmed_program(const std::optional<std::string>& program) {
  if (!program) return std::nullopt;
  std::string t = trim(*program);
  if (t.empty()) return std::nullopt;
  return t;
}

std::string unreadable_note(const fs::path& file) {
  return fmt::format(
      "The shop settings file couldn't be read: using the defaults. Shop settings changed now "
      "aren't saved until it's fixed or taken away ({}).",
      file.string());
}

std::string shop_refused(const fs::path& file) {
  return fmt::format("{} couldn't be read, so it wasn't changed: fix it or take it away.",
                     file.string());
}

// The file's text; none when it doesn't exist. A file standing where a folder of the path should
// be counts as no file.
std::expected<std::optional<std::string>, std::error_code> read_text(const fs::path& file) {
  auto bytes = paths::read_file(file);
  if (!bytes) {
    // A missing file is an ordinary start, not a failure: load gives no note for it, so write may
    // create it. Any other error ends in a note and a refused write.
    if (bytes.error() == std::errc::no_such_file_or_directory ||
        bytes.error() == std::errc::not_a_directory)
      return std::optional<std::string>();
    return std::unexpected(bytes.error());
  }
  // Bytes that aren't UTF-8 take the same way out as a failed read, so the file is noted and left
  // alone.
  if (!paths::is_utf8(*bytes)) return std::unexpected(std::make_error_code(std::errc::io_error));
  return std::optional<std::string>(std::move(*bytes));
}

// One value of the wrong type, such as a "wall" of 4, gives none for the whole record, not just
// for that key.
std::optional<st::Settings> read_settings(const json::Object& rest) {
  auto read = json::from_value<st::Settings>(json::Value(rest));
  if (!read) return std::nullopt;
  return std::move(*read);
}

// A value that isn't a bool counts as absent, so a "check_for_updates" of "no" reads as on.
bool flag_or(const std::optional<json::Value>& v, bool absent) {
  return v && v->is_bool() ? v->as_bool() : absent;
}

std::string text_of(const std::optional<json::Value>& v, bool trimmed) {
  if (!v || !v->is_string()) return {};
  return trimmed ? trim(v->as_string()) : v->as_string();
}

}  // namespace

Shop Shop::with(st::Key key, const std::optional<st::Value>& value) const {
  Shop out = *this;
  // The checks run left to right: the value is looked at only once it is there, and its range only
  // once its kind matches. With a default of 13 steps, 15 is stored, while 13, 0 and a flag each
  // unset the key.
  bool keep =
      value && value->kind() == key.kind() && *value != key.default_value() && key.holds(*value);
  out.settings.set(key, keep ? value : std::nullopt);
  return out;
}

st::Values Shop::values() const { return st::Values::of(std::nullopt, settings); }

Details Details::trimmed() const {
  return Details{trim(shop_name), trim(shop_phone), trim(shop_address), trim(shop_web)};
}

// Judged on trimmed text, so details of spaces and tabs alone are empty even though keys() would
// still list them.
bool Details::is_empty() const {
  Details t = trimmed();
  return t.shop_name.empty() && t.shop_phone.empty() && t.shop_address.empty() &&
         t.shop_web.empty();
}

std::vector<std::pair<std::string_view, std::string>> Details::keys() const {
  std::vector<std::pair<std::string_view, std::string>> out;
  // The order here is the order of the keys in the file. The keys are views of literals and the
  // texts are copied out, so the result doesn't depend on this object living on.
  const std::pair<std::string_view, const std::string*> all[] = {{"shop_name", &shop_name},
                                                                 {"shop_phone", &shop_phone},
                                                                 {"shop_address", &shop_address},
                                                                 {"shop_web", &shop_web}};
  for (const auto& [key, text] : all)
    if (!text->empty()) out.emplace_back(key, *text);
  return out;
}

report::ShopHead Details::head(std::shared_ptr<const report::Picture> logo) const {
  Details t = trimmed();
  return report::ShopHead{std::move(t.shop_name), std::move(t.shop_phone),
                          std::move(t.shop_address), std::move(t.shop_web), std::move(logo)};
}

fs::path shop_file(const fs::path& file) {
  fs::path parent = file.parent_path();
  if (parent.empty()) return fs::path("settings.json");
  return parent / "settings.json";
}

// Gives none only when the text isn't a JSON object. A known key of the wrong type falls back to
// its default and is gone after the next save. Unknown keys must be set aside last: before that
// the program's own keys are still in the object, and the settings record doesn't know them
// either.
std::optional<Split> split(std::string_view text) {
  auto value = json::parse(text);
  if (!value || !value->is_object()) return std::nullopt;
  Split out;
  // `object` refers to out.rest itself, so each key taken below also leaves what the settings
  // record will read.
  json::Object& object = out.rest = std::move(value->as_object());
  Extras& e = out.extras;
  if (auto v = keys::take_swapping(object, "quoting_program"); v && v->is_string())
    e.quoting_program = v->as_string();
  e.check_for_updates = flag_or(keys::take_swapping(object, "check_for_updates"), true);
  // Kept only as a whole number that fits 32 bits: 640 passes, while -640, 640.5 and 4294967296
  // are dropped.
  if (auto v = keys::take_swapping(object, "trace_sheet_width");
      v && v->kind() == json::Value::Kind::U64 &&
      v->as_u64() <= std::numeric_limits<std::uint32_t>::max())
    e.trace_sheet_width = static_cast<std::uint32_t>(v->as_u64());
  e.getting_started_seen = flag_or(keys::take_swapping(object, "getting_started_seen"), false);
  e.old_folder_note_seen = flag_or(keys::take_swapping(object, "old_folder_note_seen"), false);
  e.details.shop_name = text_of(keys::take_swapping(object, "shop_name"), true);
  e.details.shop_phone = text_of(keys::take_swapping(object, "shop_phone"), true);
  e.details.shop_address = text_of(keys::take_swapping(object, "shop_address"), true);
  e.details.shop_web = text_of(keys::take_swapping(object, "shop_web"), true);
  e.unknown = library::take_unknown<st::Settings>(object);
  return out;
}

Loaded load(const fs::path& file) {
  auto text = read_text(file);
  if (!text) return Loaded{{}, unreadable_note(file)};
  if (!*text) return Loaded{};
  auto parts = split(**text);
  std::optional<st::Settings> settings;
  if (parts) settings = read_settings(parts->rest);
  if (!settings) return Loaded{{}, unreadable_note(file)};
  return Loaded{std::move(*settings), std::nullopt};
}

Extras extras(const fs::path& file) {
  auto text = read_text(file);
  if (!text || !*text) return Extras{};
  auto parts = split(**text);
  if (!parts) return Extras{};
  return std::move(parts->extras);
}

std::expected<std::string, std::string> file_text(const st::Settings& settings,
                                                  const Extras& extras) {
  json::Value written = json::to_value(settings);
  if (!written.is_object()) return std::unexpected(std::string("the settings aren't an object"));
  json::Object object = std::move(written.as_object());
  if (extras.quoting_program) object.push_back("quoting_program", *extras.quoting_program);
  // Options are written only when they differ from the default, so turning updates back on removes
  // the key, and a file with nothing set is just "{}" and a newline.
  if (!extras.check_for_updates) object.push_back("check_for_updates", false);
  if (extras.trace_sheet_width) object.push_back("trace_sheet_width", *extras.trace_sheet_width);
  if (extras.getting_started_seen) object.push_back("getting_started_seen", true);
  if (extras.old_folder_note_seen) object.push_back("old_folder_note_seen", true);
  for (auto& [key, text] : extras.details.trimmed().keys())
    object.push_back(std::string(key), std::move(text));
  // A key already written wins over an unknown one of the same name, so no key appears twice.
  for (const json::Member& m : extras.unknown)
    if (!object.contains(m.key)) object.push_back(m.key, m.value);
  return json::write_pretty(json::Value(std::move(object))) + "\n";
}

std::expected<void, std::string> write(const fs::path& file, const st::Settings& settings,
                                       const Extras& extras) {
  // The check is made here, not in the callers, because extras() gives plain defaults for an
  // unreadable file and says nothing of it.
  if (load(file).note) return std::unexpected(shop_refused(file));
  fs::path parent = file.parent_path();
  if (!parent.empty()) {
    if (auto ec = jobs::make_folders(parent))
      return std::unexpected(fmt::format("{}: {}", parent.string(), paths::error_text(ec)));
  }
  auto text = file_text(settings, extras);
  if (!text) return std::unexpected(text.error());
  safe::Real real;
  if (auto w = safe::write_spare_with(real, file, *text, std::nullopt, false, false); !w)
    return std::unexpected(fmt::format("{}: {}", file.string(), w.error().words()));
  return {};
}

// The settings come from the caller and all the rest from the file, so options, details and
// unknown keys survive.
std::expected<void, std::string> save(const fs::path& file, const st::Settings& settings) {
  return write(file, settings, extras(file));
}

std::expected<void, std::string> save_details(const fs::path& file, const Details& details) {
  Extras e = extras(file);
  e.details = details.trimmed();
  return write(file, load(file).settings, e);
}

std::expected<void, std::string> save_program(const fs::path& file,
                                              const std::optional<std::string>& program) {
  Extras e = extras(file);
  e.quoting_program = trimmed_program(program);
  return write(file, load(file).settings, e);
}

std::expected<void, std::string> save_updates(const fs::path& file, bool check) {
  Extras e = extras(file);
  e.check_for_updates = check;
  return write(file, load(file).settings, e);
}

std::expected<void, std::string> save_guide_seen(const fs::path& file) {
  Extras e = extras(file);
  e.getting_started_seen = true;
  return write(file, load(file).settings, e);
}

Details load_details(const fs::path& file) { return extras(file).details; }
// Trimmed here too, since split keeps the program's text just as the file has it.
std::optional<std::string> load_program(const fs::path& file) {
  return trimmed_program(extras(file).quoting_program);
}
bool load_updates(const fs::path& file) { return extras(file).check_for_updates; }
bool load_guide_seen(const fs::path& file) { return extras(file).getting_started_seen; }

std::optional<std::pair<st::Settings, std::optional<std::string>>> shop_part(
    std::string_view text) {
  auto parts = split(text);
  if (!parts) return std::nullopt;
  auto settings = read_settings(parts->rest);
  if (!settings) return std::nullopt;
  return std::pair{std::move(*settings), trimmed_program(parts->extras.quoting_program)};
}

std::optional<Part> part(std::string_view text) {
  auto sp = shop_part(text);
  if (!sp) return std::nullopt;
  // shop_part has already split this same text, so the second split can be used without a check.
  return Part{std::move(sp->first), split(text)->extras.details, std::move(sp->second)};
}

std::optional<std::string> with_part(const std::optional<std::string_view>& earlier,
                                     const Part& part) {
  Extras e;
  if (earlier) {
    auto parts = split(*earlier);
    // The earlier settings are read only to see that they can be; their values are dropped, as the
    // part brings its own.
    if (!parts || !read_settings(parts->rest)) return std::nullopt;
    e = std::move(parts->extras);
  }
  // Program and details are replaced whole: a web address in the earlier text is lost when the
  // part's is blank.
  e.quoting_program = trimmed_program(part.quoting_program);
  e.details = part.details.trimmed();
  auto text = file_text(part.settings, e);
  if (!text) return std::nullopt;
  return std::move(*text);
}

}  // namespace app::shop
