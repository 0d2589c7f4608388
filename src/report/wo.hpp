// The work order: the first section of the printed set, what the installer takes to the job and
// what the shop orders from. `wo_prep` turns the job summary into blocks (headings, drops, room
// rows, order lines, table parts, items to check) and lays them into pages of two columns, a
// band of tables and a slice of the job notes; `wo_page` draws one prepared page. Which blocks
// exist and where they land is decided in the preparation only; the page draws each block in
// exactly the height `wo_h` gives it.
//
// The work order is never silently shortened: when its blocks need more than 21 pages the
// preparation is marked cut short and the page refuses with `too_long`, so no partial order is
// printed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "report/ctx.hpp"
#include "report/frame.hpp"
#include "report/page.hpp"

namespace report::summary {
struct Summary;
}
namespace report::strip {
struct Strip;
}

namespace report::draw {

// The four tables of the band, in the order they are printed.
enum class TableKind : std::uint8_t { thresholds, transitions, details, stairs };

// The fixed description of one table.
struct TableSpec {
  std::string_view name;                   // "Thresholds"
  std::vector<float> fractions;            // column widths as parts of the table width
  std::vector<std::string_view> headings;  // one a column
  std::vector<std::size_t> right;          // the right-aligned (numeric) columns
};
const TableSpec& table_spec(TableKind kind);

// One table row: each cell's wrapped lines, and note lines printed across the table under it.
struct ThRow {
  std::vector<std::vector<std::string>> cells{};
  std::vector<std::string> notes{};
  friend bool operator==(const ThRow&, const ThRow&) = default;
};

// The blocks of the work order.
namespace wo {
struct Head {
  std::string text{};
  friend bool operator==(const Head&, const Head&) = default;
};
struct Cut {
  std::vector<std::string> lines{};  // the drop's rooms, wrapped
  std::size_t drop = 0;              // into the summary's `drops`
  friend bool operator==(const Cut&, const Cut&) = default;
};
struct Total {
  friend bool operator==(const Total&, const Total&) = default;
};
struct RollTotal {
  std::size_t roll = 0;  // into the summary's `rolls`
  friend bool operator==(const RollTotal&, const RollTotal&) = default;
};
struct Room {
  std::size_t row = 0;  // into the summary's `room_rows`
  friend bool operator==(const Room&, const Room&) = default;
};
struct FloorTotal {
  friend bool operator==(const FloorTotal&, const FloorTotal&) = default;
};
struct Pair {
  std::string value{};
  std::string label{};
  friend bool operator==(const Pair&, const Pair&) = default;
};
struct Gap {
  friend bool operator==(const Gap&, const Gap&) = default;
};
struct Line {
  std::string lead{};
  std::vector<std::string> lines{};
  bool warn = false;
  bool sub = false;
  friend bool operator==(const Line&, const Line&) = default;
};
struct Table {
  std::vector<ThRow> rows{};
  TableKind kind = TableKind::thresholds;
  friend bool operator==(const Table&, const Table&) = default;
};
struct Check {
  std::string lead{};
  std::vector<std::string> lines{};
  friend bool operator==(const Check&, const Check&) = default;
};
}  // namespace wo

using Wo = std::variant<wo::Head, wo::Cut, wo::Total, wo::RollTotal, wo::Room, wo::FloorTotal,
                        wo::Pair, wo::Gap, wo::Line, wo::Table, wo::Check>;

// The height a block takes on the page; it depends on counts of lines only.
float wo_h(const Wo& block);

// One page of the work order.
struct WoPage {
  std::vector<Wo> left{};
  std::vector<Wo> right{};
  std::vector<Wo> tables{};
  std::optional<wo::Line> notes{};
  friend bool operator==(const WoPage&, const WoPage&) = default;
};

// The box at the top of page one for one roll of a job that lays several carpets.
struct RollBox {
  float top = 0.0f;
  float height = 0.0f;
  std::vector<std::string> lines{};
  friend bool operator==(const RollBox&, const RollBox&) = default;
};

// The big figure at the top right of page one, and the width it needs.
struct OrderFigure {
  std::string label{};
  std::string figure{};
  float width = 0.0f;
  friend bool operator==(const OrderFigure&, const OrderFigure&) = default;
};

struct WoPrep {
  PageFrame frame{};
  std::vector<std::string> intro{};
  std::vector<RollBox> rolls{};
  std::vector<WoPage> pages{};
  float x = 0.0f;  // the content's left edge
  float left_w = 0.0f;
  float right_x = 0.0f;
  float right_w = 0.0f;
  float strip_top = 0.0f;
  float intro_h = 0.0f;
  float blocks_top = 0.0f;
  // With roll boxes, the top of the line under them that gives the carpet to order: the job's
  // total, which no roll box shows.
  float total_top = 0.0f;
  // Blocks were left over when the page limit was reached: the order can't be printed whole.
  bool cut_short = false;
  friend bool operator==(const WoPrep&, const WoPrep&) = default;
};

// The height the line under the roll boxes takes, the gap below it included.
inline constexpr float wo_total_line = 26.0f;
// The most pages a work order may fill.
inline constexpr std::size_t wo_page_limit = 21;
// Why a cut-short work order doesn't print.
std::string too_long();

// The prepared work order of a summary. Never fails.
WoPrep wo_prep(const Ctx& ctx, const summary::Summary& summary);

// The order figure's label, figure and width.
OrderFigure box_right(const Ctx& ctx, const summary::Summary& summary);

// The body's lines after a lead on its first row: the first row has the width less the lead and
// a space, later rows the whole width; a unit (LF, SF, SY) stays with the number before it. At
// least one line, the first empty when even the first word doesn't fit beside the lead.
std::vector<std::string> lead_wrap(const Ctx& ctx, std::string_view lead, std::string_view body,
                                   const Style& lead_style, const Style& body_style, float width);

// The words of an item to check: trimmed, with a closing full stop unless it already ends a
// sentence.
std::string check_words(std::string_view text);

// "{} (continued)" with the heading above the cursor, when a column resumed there needs one.
std::optional<std::string> continued_at(const std::vector<Wo>& blocks, std::size_t cursor);

// The blocks from the cursor that fit `room` on one page (the cursor moves past them): a heading
// is taken only with the block after it; `force` takes one block into an empty page; a resumed
// column begins with the continuation heading. Empty when nothing is taken.
std::vector<Wo> take(const std::vector<Wo>& blocks, std::size_t& cursor,
                     const std::optional<std::string>& heading, float room, bool force);

// Draws page `index` of the prepared work order and finishes it through the kit, with `label`
// at the footer's centre. The kit's message when the page can't start; `too_long` for a
// cut-short preparation, before anything is drawn; the PDF error when the logo fails.
std::expected<Page, std::string> wo_page(Ctx& ctx, pdf::Document& document, const Heading& heading,
                                         const summary::Summary& summary, const WoPrep& prep,
                                         std::size_t index, std::string_view label);

// Draws blocks one under another from `top`; the y below the last.
float wo_blocks(Ctx& ctx, pdf::Surface& surface, const summary::Summary& summary,
                const std::vector<Wo>& blocks, float x, float w, float top);
// Draws one block; `top` plus its height.
float wo_block(Ctx& ctx, pdf::Surface& surface, const summary::Summary& summary, const Wo& block,
               float x, float w, float top);
// One item of the Needs a look box; a run of items reads as one box.
float check(Ctx& ctx, pdf::Surface& surface, std::string_view lead,
            const std::vector<std::string>& lines, float x, float w, float top, bool first,
            bool last);
// The roll strip with its ruler, its left edge at x and its top at y, across w.
void roll_strip(Ctx& ctx, pdf::Surface& surface, const strip::Strip& strip, float x, float y,
                float w);

}  // namespace report::draw
