// The job summary (`report::summary`): the one value holding the words the work order, the quote
// checklist and the quote and work-order screens print about a job: titles and dates, the
// customer, the carpet's product and roll lines, the room table, the stairs, the perimeter
// totals, the drops, the hard-surface order lines, the rooms without a product, the door, stair
// and detail rows (rows.hpp), the sentences that need a look and the notes kept for the
// installer. Built afresh from the job, its plan and its carpet layout on every call and never
// stored; nothing here fails: missing information gives fixed words or absent fields.
//
// Lengths print in whole inches, `units::Length::fmt_inch` ("12'6"). A product index out of the
// job layout's products counts as no product.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/hard.hpp"
#include "report/rows.hpp"
#include "report/strip.hpp"
#include "units/length.hpp"

namespace job {
struct Job;
struct Product;
}  // namespace job
namespace plan {
struct Plan;
}
namespace layout {
struct Layout;
namespace rolls {
struct Rolls;
}
}  // namespace layout

namespace report::summary {

using units::Length;

// One drop: a cut across the roll.
struct DropRow {
  std::string figure{};    // its length along the roll, whole inches
  std::string rooms{};     // the rooms its pieces belong to, cutting order, joined by ", "
  std::size_t number = 0;  // counted from 1 on each roll
  friend bool operator==(const DropRow&, const DropRow&) = default;
};

// One roll of a job that lays several carpets (heavy: special members in summary.cpp).
struct RollSummary {
  std::optional<std::size_t> product{};  // in the job layout's products
  std::string name{};                    // `roll_name`
  std::string stock_line{};
  std::string sy{};
  std::string roll_length{};
  std::string roll_width{};
  std::string cuts{};  // "1 cut", "{} cuts"
  std::vector<DropRow> drops{};
  std::string length_sy{};  // "{length} · {sy}"
  strip::Strip strip{};
  std::optional<std::string> maker{};
  std::optional<std::string> pattern{};
  std::optional<std::string> waste{};

  RollSummary();
  RollSummary(const RollSummary&);
  RollSummary(RollSummary&&) noexcept;
  RollSummary& operator=(const RollSummary&);
  RollSummary& operator=(RollSummary&&) noexcept;
  ~RollSummary();
  friend bool operator==(const RollSummary&, const RollSummary&);
};

// The job summary (heavy: special members in summary.cpp).
struct Summary {
  // Titles and dates.
  std::string title{};      // `plan::job_title`'s title
  std::string case_date{};  // the case title before its first " · "; empty without one
  std::string case_area{};  // after it; the whole case title without one
  std::string printed{};    // the date the caller passes: YYYY-MM-DD, or empty on screens

  // The customer, all absent without a customer record.
  std::optional<std::string> filed{};
  std::optional<std::string> place{};
  std::optional<std::string> entry{};
  std::optional<std::string> who{};
  std::optional<std::string> measured{};  // `report::measured_by` less "Measured by "

  // The carpet and its roll.
  bool carpet = false;  // carpet is on and some room of the layout has a piece
  std::string product_line{};
  std::string size_line{};
  std::string product_name{};
  std::string stock_line{};  // empty without carpet
  std::optional<std::string> pattern{};
  std::optional<std::string> maker{};
  std::string sy{};
  std::string roll_size{};  // "{length} long x {width} wide"; "{n} rolls: {a} + {b}"
  std::string roll_length{};
  std::string roll_width{};
  std::string length_sy{};
  std::string cuts{};
  std::vector<DropRow> drops{};
  std::optional<std::string> waste{};
  std::optional<strip::Strip> strip{};  // with carpet and at least one drop, one roll only
  std::vector<RollSummary> rolls{};     // empty unless several rolls carry carpet

  // Rooms, stairs and totals.
  std::vector<std::array<std::string, 3>> room_rows{};  // name, square feet, pieces or floor
  std::vector<std::pair<std::string, std::uint32_t>> stair_steps{};
  std::string total_sf{};
  std::pair<std::string, std::string> perimeter{};   // whole inches, "{} LF"
  std::pair<std::string, std::string> less_doors{};  // the same, less door openings
  bool less_open = false;  // `less_doors` also leaves out walls open to another room
  std::optional<std::pair<std::string, std::string>> sf_split{};  // carpeted, without carpet

  // Other floors and the rows of rows.hpp.
  std::vector<hard::HardSurface> hard_lines{};  // only those covering a room or flight
  std::vector<std::string> no_product{};
  std::vector<ThresholdRow> thresholds{};
  std::vector<TransitionRow> transitions{};
  std::vector<DetailRow> details{};
  std::vector<TreadRow> treads{};

  // Words for the office and the installer.
  std::vector<std::string> needs_look{};
  std::vector<std::string> installer_notes{};  // the job notes `for_installer` keeps
  std::optional<std::string> asbestos{};

  Summary();
  Summary(const Summary&);
  Summary(Summary&&) noexcept;
  Summary& operator=(const Summary&);
  Summary& operator=(Summary&&) noexcept;
  ~Summary();
  friend bool operator==(const Summary&, const Summary&);
};

// The summary of the job's laid-out rolls, over their merged layout; with two or more rolls
// carrying carpet, the roll fields speak of every roll and `rolls` holds one entry each.
// `printed` is today's date for the printed set and empty for the screens.
Summary summary_of(const job::Job& job, const plan::Plan& plan, const layout::rolls::Rolls& rolls,
                   std::string_view printed);

// The summary of one carpet layout with `product` as its carpet (null for none).
Summary summary_on(const job::Job& job, const plan::Plan& plan, const layout::Layout& layout,
                   std::string_view printed, const job::Product* product);

// The name of the roll cut from `product`: its product's name, else "Carpet" for the first
// unnamed carpet and "Carpet {n}" for the carpet n-th in the products; "Carpet" without one.
// The legend words name rolls too, so the body lives with them (legend.cpp).
std::string roll_name(const job::Job& job, std::optional<std::size_t> product);

// "12'0 roll. Plain: no pattern to match.", or the repeat, the match and where cuts start.
std::string stock_line_of(const job::Product* product, Length width);

// The product's name and pattern words, or the broadloom words in place of a missing one.
std::string product_line_of(const job::Product* product, Length width);

// "12' broadloom" for a whole number of feet, else "13'6 broadloom".
std::string product(Length width);

// The drop rows of a layout, in cut-list order.
std::vector<DropRow> drops(const layout::Layout& layout);

}  // namespace report::summary
