// The root record of one job (`job::Job`): everything about one customer's job that the job
// file stores, the lookups the rest of the program makes on it, and its file text both ways
// (`to_json`, `from_json`; the stages of reading are in file.hpp). Nothing derived is stored
// here: solved outlines, the plan, the layout and the check findings are rebuilt from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/asbestos.hpp"
#include "job/customer.hpp"
#include "job/day.hpp"
#include "job/details.hpp"
#include "job/drawn.hpp"
#include "job/file.hpp"
#include "job/furniture.hpp"
#include "job/layout_record.hpp"
#include "job/merge.hpp"
#include "job/north.hpp"
#include "job/overrides.hpp"
#include "job/placement.hpp"
#include "job/reader.hpp"
#include "job/section.hpp"
#include "job/settings.hpp"
#include "job/window.hpp"
#include "json/record.hpp"
#include "json/value.hpp"

namespace job {

struct Job {
  // The job's case name; the job file is named after it.
  std::string case_{};
  Turn turn{};
  std::optional<Customer> customer{};
  // Only when set does `day_number` count (see `day`).
  bool named_by_last_name = false;
  std::optional<day::DayNumber> day_number{};
  // Any JSON the file carries under "header", kept as read.
  std::optional<json::Value> header{};
  std::optional<std::vector<std::string>> notes{};
  std::vector<Section> sections{};
  std::optional<Placement> placement{};
  std::optional<std::vector<DrawnRoom>> drawn{};
  std::optional<std::vector<Merge>> merges{};
  std::optional<std::vector<Start>> starts{};
  // Room keys locked against changes.
  std::optional<std::vector<std::string>> locked{};
  // Room keys of measured rooms that were redrawn.
  std::optional<std::vector<std::string>> baked{};
  std::optional<Layout> layout{};
  std::optional<std::vector<Override>> overrides{};
  std::optional<Numbers> numbers{};
  // Kept, compared and written back; nothing sets it or acts on it.
  std::optional<bool> sheet{};
  std::optional<settings::Settings> settings{};
  // Dates as ten-character texts, YYYY-MM-DD.
  std::optional<std::string> quoted{};
  std::optional<std::string> handed_off{};
  // Sentences of the issues marked as looked at.
  std::optional<std::vector<std::string>> looked{};
  std::optional<ReaderNotes> reader{};
  std::optional<North> north{};
  std::optional<std::vector<PlacedWindow>> windows{};
  std::optional<std::vector<details::PlacedDetails>> details{};
  std::optional<std::vector<furniture::PlacedFurniture>> furniture{};

  // Made, copied, moved, destroyed and compared by members defaulted once in job.cpp: the
  // whole tree of records is instantiated there and not in every file that handles a job.
  Job();
  Job(const Job&);
  Job(Job&&) noexcept;
  Job& operator=(const Job&);
  Job& operator=(Job&&) noexcept;
  ~Job();
  friend bool operator==(const Job&, const Job&);

  // A deep copy; equal to this job.
  Job clone() const { return *this; }
  bool eq(const Job& other) const { return *this == other; }

  // The day number that counts: only for a job named by last name.
  std::optional<day::DayNumber> day() const;
  // (section position, room position) of the first measured room with this room key.
  std::optional<std::pair<std::size_t, std::size_t>> room_index(std::string_view key) const;
  // Position of the first drawn room with this id.
  std::optional<std::size_t> drawn_index(std::string_view id) const;
  // Whether some drawn room with this id is stairs.
  bool is_flight(std::string_view id) const;
  // Whether the room key is in `locked`, byte for byte.
  bool is_locked(std::string_view key) const;

  // The plan's anchor start point: the stored frame when it names an existing start point,
  // else the first start point of the first section.
  std::optional<FrameIds> frame() const;
  // The override text in force for a mark, when it reads as a length.
  std::optional<std::string_view> override_of(std::string_view section,
                                              std::string_view mark) const;
  // A full copy of the job in which each overridden mark carries its override's text: what
  // the solver solves and the plan is built from. The job itself is never changed.
  Job with_overrides() const;
  std::optional<std::size_t> merge_index(std::string_view id) const;
  // The first merge whose parts hold the room key, or nullptr.
  const Merge* merge_of(std::string_view room) const;
  // The start corner stored for a room.
  std::optional<std::uint64_t> start_of(std::string_view room) const;

  // The placement's entries that pass the placement check, in stored order.
  std::vector<OriginAt> placed_origins() const;
  std::vector<RoomAt> placed_rooms() const;
  std::vector<DoorAt> placed_doors() const;

  // Possible asbestos tile (9x9) noted anywhere the job keeps words; none when nothing is found.
  std::optional<asbestos::Asbestos> asbestos() const;

  // The colours of the job's first carpet and first hard surface.
  std::optional<Rgb> carpet_rgb() const;
  std::optional<Rgb> hard_rgb() const;

  // The job's settings resolved over the shop's and the built-in defaults.
  settings::Values values(const settings::Settings& shop) const;
  // The first details record filed for `room`, or nullptr; valid while the list is unchanged.
  const details::PlacedDetails* placed_details(std::string_view room) const;
  // Changes the details filed for `room`, creating or dropping the record and the list.
  void edit_placed_details(std::string_view room,
                           const std::function<void(details::PlacedDetails&)>& change);
  // The furniture filed under `room`, each with its position in the whole list.
  std::vector<std::pair<std::size_t, furniture::Furniture>> placed_furniture(
      std::string_view room) const;

  // The job file text, format 6. Writing can't fail for any job the record holds; the error
  // side only passes a failure of the writer through.
  std::expected<std::string, std::string> to_json() const;
  // Reads a job file of format 1 to 6 (file::read, keeping only the job).
  static std::expected<Job, file::FileError> from_json(std::string_view text);

  // The conversion of a job object (without "format", migrated) into the record: the last stage
  // of reading. A refusal carries its message and, for an object read from text, its line.
  static std::expected<Job, json::Error> from_value(const json::Value& object);
};

const json::Fields<Job>& json_fields(json::Tag<Job>);

namespace file {

// The job and the format the file was written in (before migration).
struct Read {
  Job job;
  std::uint32_t format = 0;
};

// The five stages of reading: strict JSON, an object, the format, migration, conversion. Every
// length the stored form holds reads, even one past the bound the commands keep (reach.hpp): a
// customer's job with one mistyped number opens, the job checks and the solver say what is wrong
// with it, and the number can be mended.
std::expected<Read, FileError> read(std::string_view text);

}  // namespace file

}  // namespace job
