// What a reader of the measure-sheet photo, a tool outside this program, leaves in the job file:
// notes on readings it was unsure of, numbers it found that aren't in a room yet, and whole
// sections it proposes for regions of the photo. The program never builds or edits these; it
// keeps, copies, compares and writes them back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "job/section.hpp"
#include "json/record.hpp"

namespace job {

// A box on the photo: four whole numbers, kept as read.
using PhotoBox = std::array<std::uint32_t, 4>;

// One number found on the photo that isn't in a room yet.
struct Unplaced {
  std::string id{};
  std::optional<std::string> value{};  // as read; never parsed
  std::optional<Axis> axis{};
  PhotoBox photo{};
  bool unsure = false;
  friend bool operator==(const Unplaced&, const Unplaced&) = default;
};

// A section proposed for a region of the photo.
struct ReaderProposal {
  PhotoBox region{};
  Section section{};
  friend bool operator==(const ReaderProposal&, const ReaderProposal&) = default;
};

struct ReaderNotes {
  std::vector<std::string> unsure{};
  std::vector<Unplaced> unplaced{};
  std::vector<ReaderProposal> proposals{};
  friend bool operator==(const ReaderNotes&, const ReaderNotes&) = default;
};

const json::Fields<Unplaced>& json_fields(json::Tag<Unplaced>);
const json::Fields<ReaderProposal>& json_fields(json::Tag<ReaderProposal>);
// Empty lists are left out; all three empty is an empty object.
const json::Fields<ReaderNotes>& json_fields(json::Tag<ReaderNotes>);

}  // namespace job
