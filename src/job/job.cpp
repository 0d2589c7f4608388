/*
 * Turns a job into its file text and back, and answers lookups on the record. Writing goes through
 * the field table to pretty JSON with the format put in front; reading stops at the first stage
 * that refuses. The small searches are done here, while overrides, merges, placement, colours,
 * details and furniture are handed to their own functions along with the fields they need.
 */
#include "job/job.hpp"

#include "job/checks.hpp"
#include "json/parse.hpp"
#include "json/write.hpp"

namespace job {

Job::Job() = default;
Job::Job(const Job&) = default;
Job::Job(Job&&) noexcept = default;
Job& Job::operator=(const Job&) = default;
Job& Job::operator=(Job&&) noexcept = default;
Job::~Job() = default;
bool operator==(const Job&, const Job&) = default;

const json::Fields<Job>& json_fields(json::Tag<Job>) {
  // The order here is the order of the keys in a written job, so moving a line changes the file
  // text. "format" has no entry, which is why reading takes it out and writing puts it in by hand.
  static const json::Fields<Job> fields{
      "Job",
      {
          json::required("case", &Job::case_),
          json::required("turn", &Job::turn),
          json::optional("customer", &Job::customer),
          json::flag("named_by_last_name", &Job::named_by_last_name),
          json::optional("day_number", &Job::day_number,
                         json::With<day::DayNumber>{day::read_day_number, day::write_day_number}),
          json::optional("header", &Job::header),
          json::optional("notes", &Job::notes),
          json::required("sections", &Job::sections),
          json::optional("placement", &Job::placement),
          json::optional("drawn", &Job::drawn),
          json::optional("merges", &Job::merges),
          json::optional("starts", &Job::starts),
          json::optional("locked", &Job::locked),
          json::optional("baked", &Job::baked),
          json::optional("layout", &Job::layout),
          json::optional("overrides", &Job::overrides),
          json::optional("numbers", &Job::numbers),
          json::optional("sheet", &Job::sheet),
          json::optional("settings", &Job::settings),
          json::optional("quoted", &Job::quoted),
          json::optional("handed_off", &Job::handed_off),
          json::optional("looked", &Job::looked),
          json::optional("reader", &Job::reader),
          json::optional("north", &Job::north),
          json::optional("windows", &Job::windows),
          json::optional("details", &Job::details),
          json::optional("furniture", &Job::furniture),
      }};
  return fields;
}

std::optional<day::DayNumber> Job::day() const {
  if (!named_by_last_name) return std::nullopt;
  return day_number;
}

std::optional<std::pair<std::size_t, std::size_t>> Job::room_index(std::string_view key) const {
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const std::vector<Room>& rooms = sections[s].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      // Two rooms may share a key. The walk goes section by section, so the earliest room wins.
      if (room_key(rooms[r]) == key) return std::pair{s, r};
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> Job::drawn_index(std::string_view id) const {
  // A job without a drawn list and one with an empty list give the same answer.
  if (!drawn) return std::nullopt;
  for (std::size_t i = 0; i < drawn->size(); ++i) {
    if ((*drawn)[i].id == id) return i;
  }
  return std::nullopt;
}

bool Job::is_flight(std::string_view id) const {
  if (!drawn) return false;
  // Past a room of that id without stairs: a second room of the same id may have them.
  for (const DrawnRoom& room : *drawn) {
    if (room.id == id && room.flight) return true;
  }
  return false;
}

bool Job::is_locked(std::string_view key) const {
  if (!locked) return false;
  for (const std::string& entry : *locked) {
    if (entry == key) return true;
  }
  return false;
}

std::optional<FrameIds> Job::frame() const { return job::frame(sections, placement); }

std::optional<std::string_view> Job::override_of(std::string_view section,
                                                 std::string_view mark) const {
  return job::override_of(overrides, section, mark);
}

Job Job::with_overrides() const {
  Job copy = *this;
  // What is moved from is the copy's own list, so this job keeps its sections. The copy still
  // carries the overrides list itself.
  copy.sections = job::with_overrides(std::move(copy.sections), overrides);
  return copy;
}

std::optional<std::size_t> Job::merge_index(std::string_view id) const {
  return job::merge_index(merges, id);
}

const Merge* Job::merge_of(std::string_view room) const { return job::merge_of(merges, room); }

std::optional<std::uint64_t> Job::start_of(std::string_view room) const {
  return job::start_of(starts, room);
}

// Each of these three runs the placement check on the whole job and keeps one of its lists, so
// calling all three checks three times.
std::vector<OriginAt> Job::placed_origins() const { return placement_check(*this).origins; }
std::vector<RoomAt> Job::placed_rooms() const { return placement_check(*this).rooms; }
std::vector<DoorAt> Job::placed_doors() const { return placement_check(*this).doors; }

std::optional<asbestos::Asbestos> Job::asbestos() const {
  return asbestos::of(sections, drawn, header, notes);
}

std::optional<Rgb> Job::carpet_rgb() const { return job::carpet_rgb(layout); }
std::optional<Rgb> Job::hard_rgb() const { return job::hard_rgb(layout); }

settings::Values Job::values(const settings::Settings& shop) const {
  return settings::Values::of(settings, shop);
}

const details::PlacedDetails* Job::placed_details(std::string_view room) const {
  return details::placed_details(details, room);
}

void Job::edit_placed_details(std::string_view room,
                              const std::function<void(details::PlacedDetails&)>& change) {
  // Hands over the optional list itself and not its contents, since the edit may have to create
  // the list or drop it.
  details::edit_placed_details(details, room, change);
}

std::vector<std::pair<std::size_t, furniture::Furniture>> Job::placed_furniture(
    std::string_view room) const {
  return furniture::placed_furniture(furniture, room);
}

std::expected<std::string, std::string> Job::to_json() const {
  const json::Value body = json::to_value(*this);
  std::string text = json::write_pretty(body);
  // The job object always has "case", so its text starts with "{\n"; "format" goes in front
  // of the first job key.
  constexpr std::string_view head = "{\n  \"format\": 6,";
  std::string out;
  out.reserve(head.size() + text.size() + 1);  // a large text grown step by step costs more
  out += head;
  // Starts at index 1 to skip the body's own "{", which head already holds. The body "{\n
  // \"case\": ..." follows head from its newline on, giving "{\n  \"format\": 6,\n  \"case\":
  // ...".
  out.append(text, 1, std::string::npos);
  out += '\n';
  return out;
}

std::expected<Job, json::Error> Job::from_value(const json::Value& object) {
  return json::from_value<Job>(object);
}

std::expected<Job, file::FileError> Job::from_json(std::string_view text) {
  auto read = file::read(text);
  if (!read) return std::unexpected(std::move(read.error()));
  return std::move(read->job);
}

namespace file {

std::expected<Read, FileError> read(std::string_view text) {
  auto parsed = strict(text);
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  // A list such as [] is good JSON but has no keys, so it is refused before as_object is asked
  // for.
  if (!parsed->is_object()) {
    return std::unexpected(FileError{NotJob{"", "it isn't a set of named fields"}});
  }
  json::Object& object = parsed->as_object();
  // Taken out and not just looked up, or the conversion would refuse "format" as an unknown key.
  // With no format the null pointer stands for format 1.
  const std::optional<json::Value> format_value = object.remove("format");
  auto format = format_number(format_value ? &*format_value : nullptr);
  if (!format) return std::unexpected(std::move(format.error()));
  // Comes before migration and conversion, so a file of format 7 with keys unknown here is
  // reported as newer and not as holding something unknown.
  if (*format > written_format) return std::unexpected(FileError{Newer{*format}});
  // Changes the object in place. It is a reference into *parsed, so the conversion below sees the
  // migrated keys.
  if (auto migrated = migrate(object, *format); !migrated) {
    return std::unexpected(std::move(migrated.error()));
  }
  auto job = Job::from_value(*parsed);
  if (!job) return std::unexpected(located(object, job.error()));
  return Read{std::move(*job), *format};
}

}  // namespace file

}  // namespace job
