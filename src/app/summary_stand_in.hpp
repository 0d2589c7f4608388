// Stand-in: the report summary of a job as the quote checklist reads it, until the report's seam
// plan and tables land (`report::summary::Summary`, `report::summary::summary_of`,
// `report::hard::HardSurface` and its words). The hard surface's words are plain fields here,
// filled by whoever builds the summary; the real record gives them as operations of the same
// names. `summary_of` below gives only what the plan alone tells (rooms, floor and wall texts).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/stand_ins.hpp"
#include "job/details.hpp"
#include "job/job.hpp"
#include "layout/rolls.hpp"
#include "plan/plan.hpp"

namespace app::stand_in {

enum class Laid : std::uint8_t { Straight, Diagonal, Herringbone };

struct HardSurface {
  std::size_t product = 0;  // its index in the job's layout record
  bool has_plank = false;
  Laid laid = Laid::Straight;
  bool has_floor = false;
  std::optional<std::uint64_t> count{};             // cartons
  std::optional<std::int64_t> carton_hundredths{};  // square feet a carton
  std::optional<std::uint64_t> pieces_per_carton{};
  std::optional<std::int64_t> with_hundredths{};  // area with waste, rounded up
  std::optional<std::string> plank_text{};
  std::optional<std::string> per_box_text{};
  std::string cartons_text{};
  std::optional<std::string> pieces_text{};
  std::vector<std::string> missing{};
  std::string sf_text{};
  std::string waste_words{};
  std::optional<std::uint32_t> waste{};  // tenths of a percent, common to its rooms with floor
  std::string room_names{};
  std::optional<std::string> stairs_text{};
};

struct RollSummary {
  std::optional<std::size_t> product{};
  std::string name{};
  std::string sy_text{};
  std::string length{};
  std::string width{};
  std::string cuts{};
  std::optional<std::string> pattern{};
  std::optional<std::string> waste{};
};

struct FlightRow {
  std::string name{};
  std::uint64_t steps = 0;
};

struct TreadRow {
  std::string flight{};
  std::string steps{};
  std::uint64_t count = 0;
  std::string tread_riser{};
  std::string tread_thickness{};
};

struct DetailRow {
  std::string room{};
  job::details::RoomDetails details{};
};

struct RoomRow {
  std::string name{};
  std::string area{};
};

struct Summary {
  bool carpet = false;
  std::vector<RollSummary> rolls{};  // only when the carpet takes two or more rolls
  std::string sy_text{};
  std::string length{};
  std::string width{};
  std::optional<std::string> pattern{};
  std::optional<std::string> waste{};
  std::vector<HardSurface> hard{};
  std::vector<std::string> no_product{};
  std::vector<FlightRow> flights{};
  std::vector<TreadRow> treads{};
  std::vector<DetailRow> details{};
  std::string wall{};
  std::string after_doors{};
  std::string base{};
  std::string floor{};
  std::optional<std::pair<std::string, std::string>> split{};  // with carpet, without
  std::vector<RoomRow> rooms{};
};

// "{}.{}%", or "{}%" when whole.
std::string percent(std::uint32_t tenths);
// "{} cartons".
std::string cartons_words(std::uint64_t count);

Summary summary_of(const job::Job& job, const plan::Plan& plan, const layout::rolls::Rolls& rolls,
                   const std::string& text);

}  // namespace app::stand_in
