// The Work order screen: the printed set previewed page by page in a scroll area that zooms, with
// the side column's cards beside it; the zoom steps, where the pages go, the set kept between
// frames with what it was built from, and the measure sheet's key read at most once a second.
// The screen is drawn from what the window shows it (`WorkOrderSeen`) and its own state
// (`WorkOrderUi`), and hands back what was asked; the window carries that out after the frame.
#pragma once

#include "app/shop.hpp"
#include "grimsell/services/printing.hpp"
#include "grimsell/services/printing_run.hpp"
#include "grimsell/ui/window.hpp"
#include "grimsell/views/page_sheet.hpp"
#include "grimsell/views/side_cards.hpp"
#include "job/settings.hpp"
#include "report/page.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::controls {
struct Kit;
}
namespace plan {
class Editor;
}

namespace grimsell::views {

// The zoom steps: 0 shows each page as wide as the view, each step 1.25 times the one below.
inline constexpr int least_zoom = -3;
inline constexpr int most_zoom = 5;
float zoom_scale(int step);
// The step after this frame's zoom keys, each taken: Ctrl+= or Ctrl+Plus one up, Ctrl+- one
// down, each held to the steps; Ctrl+0 back to 0 after them.
int zoom_keyed(int step);

// The side column's width for the space left, in points: 28 % of it, held to 300..360.
float side_width(float width);

// The area left from the cursor split into the main column at the left and the side column at
// the right, `gap` apart (pixels): the Quote view's and the Work order's.
struct TwoColumns {
  ImVec2 min;       // the area's top left, the main column's too
  ImVec2 size;      // the whole area
  ImVec2 main_max;  // the main column's bottom right
  float gap = 0.0f;
  ImVec2 side_min() const { return {main_max.x + gap, min.y}; }
  ImVec2 side_size() const;
};
TwoColumns two_columns(ui::Zoom zoom, float gap_points);

// Where the pages go across the scroll area `available` points wide at zoom scale `scale`: each
// page's width, the content's width (scrolling sideways when wider than the area) and the pages'
// inset from its left, in points.
struct PageRun {
  float width = 0.0f;
  float content = 0.0f;
  float inset = 0.0f;
};
PageRun page_run(float available, float scale);

// The same shop heading: the four details byte for byte, and no logo on either or the very same
// loaded picture.
bool same_shop(const app::shop::Details& a, const std::shared_ptr<const report::Picture>& a_logo,
               const app::shop::Details& b, const std::shared_ptr<const report::Picture>& b_logo);
// The same sheet as the printed set knows it: none on both, or the same path, turn, time and size
// (a time or size that couldn't be read matches only one that couldn't either).
bool same_sheet(const std::optional<SheetKey>& a, const std::optional<SheetKey>& b);

// The measure sheet's key for this frame: the one read before when it was read for the same turn,
// path and loaded picture, no more than a second ago on the UI clock (`now`); else `read` is
// asked and its key kept with the time.
std::optional<SheetKey> sheet_key_cached(SheetKeyCache& cache, double now, std::uint8_t turn,
                                         const std::filesystem::path& path,
                                         std::optional<std::uint64_t> loaded,
                                         const std::function<std::optional<SheetKey>()>& read);
// The focus step of the frame: the key read is dropped when the window has just gained the focus.
void sheet_key_focus(SheetKeyCache& cache, bool focused);

// The file's key as printed: its path and turn, and its modified time and size when the file's
// metadata can be read.
SheetKey sheet_key_of(const std::filesystem::path& path, std::uint8_t turn);

// What the printed set was built from.
struct PreviewKey {
  std::uint64_t revision = 0;  // the editor's
  job::settings::Values values;
  report::Pages pages = report::Pages::All;
  bool wall_lengths = false;  // the numbers the plan shows
  std::optional<SheetKey> sheet;
  app::shop::Details shop;
  std::shared_ptr<const report::Picture> logo;
  bool same(const PreviewKey& other) const;
};

// The Work order's printed set as last built: its pages, or the sentence why there are none, and
// the note said over them; and what each page's replay drew at the zoom last shown. While the
// next set is being made, `asked` holds what it is made from and the last one stays on show.
struct PreviewCache {
  PreviewKey key;
  std::shared_ptr<const std::vector<report::Page>> pages;
  std::optional<std::string> sentence;
  std::optional<std::string> note;
  std::vector<PageDrawn> drawn;
  std::uint32_t built = 0;  // sets built, for the tests
  std::optional<PreviewKey> asked;
};

// The "What prints" card's page choice: a drop-down "print-pages" `width` wide showing "All pages"
// or "Room plan only", off unless the job's file opened; the choice picked this frame, if any.
std::optional<report::Pages> print_pages_control(const controls::Kit& kit, bool opened,
                                                 report::Pages pages, float width);
// The "What prints" card's tick box "Measure sheet as the last page", off while `off` says why
// the sheet can't print; the value it was flipped to this frame, if it was.
std::optional<bool> sheet_last_control(const controls::Kit& kit, bool on,
                                       const std::optional<std::string>& off);

// What the Work order keeps between frames: the zoom step (-3 to 5; 0 shows each page as wide as
// the view), a page to bring into view in the next frame, the pages' tops in the scrolled content
// as the last frame placed them, the measure sheet's key as last read, the printed set as last
// built and the worker making the next one (made when the first set is asked for; a test may put
// one of its own first).
struct WorkOrderUi {
  std::int32_t page_zoom = 0;
  std::optional<std::size_t> scroll_to_page;
  std::vector<float> page_tops;
  SheetKeyCache sheet_keys;
  std::unique_ptr<PreviewCache> preview;
  std::unique_ptr<Newest<PrintSaid>> making;
  // A set made whose measure sheet's textures are still being made (`sheet_textures`): it takes
  // the shown one's place once they are whole.
  std::unique_ptr<PreviewCache> pending;
};

// The printed set with the measure sheet of the key (none: without it), or why not; and the note
// when the sheet had to be left out.
using PrintSetSaid = PrintSaid;
// How the window makes the preview's set: `ask` starts making it with the measure sheet of the
// key (a set asked before and not yet taken is dropped); `take` hands over the set last asked
// for once it is made, whole.
struct PrintSetMaker {
  std::function<void(const std::optional<SheetKey>&)> ask;
  std::function<std::optional<PrintSetSaid>()> take;
};

// "Updating": what the Work order says while the next set is being made.
inline constexpr const char* preview_updating = "Updating";

// What the window shows the Work order this frame.
struct WorkOrderSeen {
  const plan::Editor* editor = nullptr;  // none when the job's file didn't open
  report::Pages print_pages = report::Pages::All;
  bool sheet_last = false;               // the measure sheet prints as the last page
  bool wall_lengths = false;             // the numbers the plan shows
  std::optional<std::string> sheet_off;  // why the sheet can't print last, none when it can
  std::optional<std::filesystem::path> sheet_path;  // the job's measure sheet
  std::uint8_t sheet_turn = 0;                      // its turn in quarters
  std::optional<std::uint64_t> sheet_loaded;        // the number of the picture loaded, if any
  app::shop::Details shop;
  std::shared_ptr<const report::Picture> logo;
  bool focused = true;  // the window has the keyboard focus
  // Asks the window for another frame, from any thread: a measure sheet's load has finished, or
  // it has tiles still to make into textures.
  std::function<void()> wake;
};

// What the Work order asked for this frame, for the window to carry out in this order: the side
// cards' asks, then a zoom step picked by its buttons, then the way back to the plan.
struct WorkOrderAsked {
  quoting::OrderAsks cards;
  std::optional<int> zoom_to;
  bool back = false;
};

// The screen for one frame: the zoom keys taken, the printed set asked of `maker` again only when
// what it is built from changed (the last set shown faded, with "Updating", until the new one is
// taken), the preview at the left and the side column at the right.
WorkOrderAsked work_order_screen(const controls::Kit& kit, const WorkOrderSeen& seen,
                                 WorkOrderUi& ui, const PrintSetMaker& maker);

// Lets go of the work-order preview's picture of the measure sheet.
void forget_sheet_texture();

}  // namespace grimsell::views
