// The things about a job that need a look before it is quoted or laid out, in a fixed order: an
// asbestos note, rooms without a floor product, hard floors whose cartons can't be counted, carpet
// layout checks, seams under furniture, estimated numbers, notes marked "UNKNOWN", saved positions
// skipped, merges drawn as parts, rooms left off the plan, rooms lying on each other, doors on
// open floor, two doorways on one wall, doors that may need trimming, unmeasured stair treads and
// open room-detail questions. The job window's "Needs a look" card and the home row's counts read
// them.
//
// An issue counts as looked at when its whole sentence is on the job's looked list, so an issue
// whose sentence changes (a room renamed, a count changed) shows again. Pure functions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace layout {
struct Layout;
}

namespace plan {
class Editor;
}

namespace app::progress {

struct Issue {
  std::string text{};
  std::optional<std::string> target{};  // the room or flight key that Show picks
  bool on_layout = false;               // Show also brings up the seams view
  bool looked = false;
  // The photo fields are read by the job screen; no issue built here sets them.
  std::optional<std::size_t> photo_at{};
  std::vector<std::string> photo_marks{};  // only their number is read: one, or several
  // The numbers to light on the sheet photo, each as (section id, number id): a measured number
  // of that section, or with an empty section id one the reader left unplaced.
  std::vector<std::pair<std::string, std::string>> photo_lit{};
  std::optional<std::size_t> photo_count{};
  std::vector<std::pair<std::string, std::size_t>> doors{};  // (room key, opening number)
  std::optional<std::string> fix{};
  bool must_fix = false;  // can't be marked looked at
  friend bool operator==(const Issue&, const Issue&) = default;
};

// Every issue of the job, in order. Layout checks and seams under furniture need `layout` and
// carpet on for the job.
std::vector<Issue> issues(const plan::Editor& editor, const layout::Layout* layout);
// `issues(editor, layout)`, given `kept`, the list `issues` made for the editor as it stands with
// another layout or none: only what reads the layout is worked out again.
std::vector<Issue> relaid(const std::vector<Issue>& kept, const plan::Editor& editor,
                          const layout::Layout* layout);
// The issues not marked looked at, in order.
std::vector<Issue> open(std::vector<Issue> list);

}  // namespace app::progress
