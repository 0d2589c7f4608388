// The job window: one record per open job (`Viewer`), built when the shell opens a job and owned
// by the shell while the job is shown. Everything the job screen keeps between frames lives in
// it: the editor, the top texts (`Top`), autosave and leaving, the views and panels, the tool and
// the picks, the message line, and the requests the shell reads right after the window's frame.
// The frame (`show`, frame.cpp) reads and changes these fields in a fixed order each frame.
//
// The fields are grouped as the shell and the frame use them; what another part of the window
// owns (the canvas, the tools, the settings pane, the measure-sheet pane) is kept here in the
// small records of plan_state.hpp and the records below.
#pragma once

#include "app/issues.hpp"
#include "app/look.hpp"
#include "app/progress.hpp"
#include "app/shop.hpp"
#include "app/start_plan.hpp"
#include "app/store.hpp"
#include "app/view.hpp"
#include "grimsell/canvas/caches.hpp"
#include "grimsell/canvas/edit.hpp"
#include "grimsell/canvas/fit_ahead.hpp"
#include "grimsell/canvas/layers.hpp"
#include "grimsell/canvas/seams_opening.hpp"
#include "grimsell/canvas/tags.hpp"
#include "grimsell/panels/inspector_kept.hpp"
#include "grimsell/panels/installer_notes.hpp"
#include "grimsell/panels/product_form.hpp"
#include "grimsell/panels/sheet_lit.hpp"
#include "grimsell/panels/sheet_pane.hpp"
#include "grimsell/panels/sheet_rules.hpp"
#include "grimsell/services/autosave.hpp"
#include "grimsell/services/printing.hpp"
#include "grimsell/services/printing_run.hpp"
#include "grimsell/services/requests.hpp"
#include "grimsell/services/shop_data.hpp"
#include "grimsell/shared/legend.hpp"
#include "grimsell/shared/menu_model.hpp"
#include "grimsell/shared/plan_state.hpp"
#include "grimsell/shared/typed.hpp"
#include "grimsell/views/carpet_words.hpp"
#include "grimsell/views/customer_form.hpp"
#include "grimsell/views/strip_rows.hpp"
#include "grimsell/views/work_order.hpp"
#include "grimsell/window/context.hpp"
#include "grimsell/window/setting_rows.hpp"
#include "grimsell/window/status_fit.hpp"
#include "job/job.hpp"
#include "job/north.hpp"
#include "job/settings.hpp"
#include "plan/edit/between.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/edit/pick.hpp"
#include "plan/edit/pick_moves.hpp"
#include "plan/furniture.hpp"
#include "plan/refused.hpp"
#include "plan/windows.hpp"
#include "report/page.hpp"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ImDrawList;
namespace grimsell::strip {
struct RollShown;
}  // namespace grimsell::strip
namespace grimsell::flights {
struct RiserFacts;
}
namespace grimsell::seams {
struct Laid;
struct LaidFrom;
struct LaidMade;
struct LayoutRun;
struct RollWaste;
struct SeamWait;
}  // namespace grimsell::seams
namespace report::strip {
struct StripCut;
struct Strip;
}  // namespace report::strip
namespace report::pattern {
struct PatternGrid;
}
namespace layout {
struct Layout;
struct RoomLay;
}  // namespace layout
namespace layout::rolls {
struct Rolls;
}
namespace plan {
class Editor;
}
namespace app::quote {
struct Quote;
struct Ticks;
}  // namespace app::quote

namespace grimsell {

struct FlightAsk;
struct SeamsAsk;
struct SeamKey;
class TextCopy;
namespace walls {
struct Aim;
}
namespace floor {
struct FloorAsk;
}
namespace noted {
struct NoteAsk;
}
namespace quoting {
struct Act;
}

// The job's top texts, rebuilt from the job every frame while there is an editor.
struct Top {
  std::string title;           // the job's title line, shown in the top bar
  std::filesystem::path path;  // the job file
  std::string window_title;    // "{title} — Vandrel Pro", or with the title's date words
  std::optional<std::string>
      measured;  // "Measured {date} by {names}", when there is anything to say

  // Rebuilds the title line, the window title and the measured line from the job; the path stays.
  void sync(const job::Job& job);
};

// The memory keys the job window reads and writes, and what is kept under each: the three panel
// states (bool), the roll strip's fold in the Seams view and in the other views (bool), and the
// By-wall snap step (std::int64_t sixteenths).
namespace remembered {
inline constexpr const char* strip = "strip collapsed";
inline constexpr const char* strip_seams = "strip collapsed seams";
inline constexpr const char* contents = "contents shut";
inline constexpr const char* properties = "properties shut";
inline constexpr const char* snap = "walls snap";
inline constexpr const char* print_pages = "print-pages";  // with the job file's path
// Whether Contents' rooms table needed a scroll bar last frame (bool), with the panel's id.
inline constexpr const char* rooms_scroll = "rooms table scrolls";
}  // namespace remembered

using services::Reopen;

// A cut picked in the cuts list or on the roll strip: its index in the job, the rooms it covered
// then (their ids in the merged layout) and what the pick left picked on the plan. It holds only
// while the plan's pick and the cut are still those: another pick, or a layout that numbers the
// cuts anew, lets it go and the picked rooms name themselves again.
struct CutPick {
  std::size_t index = 0;
  std::vector<std::string> covers;
  plan::pick::Selection rooms;
  std::optional<std::string> flight;
  friend bool operator==(const CutPick&, const CutPick&) = default;
};

// The "saved somewhere else" prompt of saving, with a leave request that waits behind it.
struct Differs {
  std::optional<services::Go> then;
  friend bool operator==(const Differs&, const Differs&) = default;
};

namespace settings {
// The settings pane's record; it outlives closing the pane for as long as the window lives.
struct SettingsUi {
  std::string find;  // what is typed in the find box
  // The text being typed in a setting row, held so that closing the pane or switching sides
  // still applies it; and the sentence that refused a row's last value, shown under that row
  // while its side and key match.
  std::optional<Held> typed;
  std::optional<Held> refusal;
  bool open = false;
  bool shop = false;            // it shows "Shop defaults" rather than "This job"
  bool changed_only = false;    // the "Changed" filter
  bool your_shop_open = false;  // its "Your shop" section, where the logo is set, is showing
};
}  // namespace settings

namespace window {
// The snap step a new job window opens with: the one remembered this run when the tool offers
// it (16, 96 or 192 sixteenths), else one inch.
std::int64_t snap_of();

// The screen the job window shows.
enum class JobView : std::uint8_t { Plan, Quote, WorkOrder };
// The plan screen's own views: the plan, the Seams view, and the Seams view with the cuts table
// in the roll strip's place.
enum class PlanView : std::uint8_t { Plan, Seams, Cuts };
// The view shown: the screen in front and the plan screen's view under it, which shows again
// when the Quote or Work order screen is left.
struct Shown {
  JobView screen = JobView::Plan;
  PlanView plan = PlanView::Plan;
  friend bool operator==(const Shown&, const Shown&) = default;
};
// The work-order preview's picture of the measure sheet.
struct SheetSeen {};
}  // namespace window

namespace chrome {
struct RButton;
struct RGroup;
struct SummaryLine;
enum class NextStep : std::uint8_t;
}  // namespace chrome

// How a save goes: the plain Save command, "Save over it", "Save mine as a copy".
enum class SaveHow : std::uint8_t { Save, Over, Copy };
enum class DiffersAnswer : std::uint8_t;
enum class CloseAnswer : std::uint8_t;

namespace openings {
struct HeightAsk;
struct ExtAsk;
}  // namespace openings

namespace window {
// North's words as the status bar shows them: "up", "down", "{} deg right of up" or
// "{} deg left of up".
std::string north_value(job::North north);

// What the message line says when the next step picks the room an issue with this heading is
// about: the heading, a full stop unless it ends with one, then "Its room is picked on the plan.".
std::string check_says(std::string_view heading);

// What the furniture list answers: the starter piece chosen (its index in
// `job::furniture::starters`), or none for Cancel.
struct ListAnswer {
  std::optional<std::size_t> kind;
  friend bool operator==(const ListAnswer&, const ListAnswer&) = default;
};
// The furniture list's top-left corner for a click at `at` in `area` (points): the list, 210
// wide and taken as 296 tall, kept 8 points inside the area. In an area too small for that the
// right and bottom bounds give way to the left and top ones.
ui::Vec list_corner(ui::Vec at, const ui::Rect& area);
}  // namespace window

// The tool row over the plan pane, laid out for the frame: its box and the wrap of its sentence
// (pixels), and its three texts: the tool's name, its sentence and the way back.
struct ToolLine {
  ui::Rect box;
  float wrap = 0.0f;
  std::string name;
  std::string sentence;
  std::string back;
};

class Viewer {
public:
  // The shop's data: the shell's one record, or the window's own when it was made alone. The
  // fields below that name the shop's data are views of it.
  std::shared_ptr<services::ShopData> shop_data;

  // ---- The job and its editor ----
  std::unique_ptr<plan::Editor> editor;  // none for a job that can't be edited
  std::vector<std::string> problems;     // then: the sentences that say why
  Top top;
  std::string title_sent;  // the window title last sent to the window
  // The job file's bytes as read at open or written at the last save; a recovery copy is tied to
  // them.
  std::optional<std::string> opened_bytes;
  app::theme::Look look;
  std::optional<app::store::Store>& store = shop_data->store;
  std::vector<job::Product>& products = shop_data->products;
  app::shop::Details& shop = shop_data->details;
  std::shared_ptr<const report::Picture>& logo = shop_data->logo;
  std::function<void()> ctx;  // wakes the window from any thread (the layout worker's repaint)

  // ---- Autosave, recovery and leaving ----
  autosave::Auto autosave;
  std::optional<services::Go> pending_go;  // waits behind the "Save your changes?" prompt
  std::optional<services::Go> go_out;      // for the shell to carry out after the frame; taken
  std::optional<Differs> differs;
  bool closing = false;       // the user chose to close the window: no more cancelling, no autosave
  bool extra_change = false;  // an unsaved change that is no undo step
  bool restored = false;      // started from a recovery copy: unsaved at once
  bool discarded = false;     // the user chose to lose the unsaved changes

  // ---- Views and panels ----
  window::Shown view;
  bool quote_view() const { return view.screen == window::JobView::Quote; }
  bool order_view() const { return view.screen == window::JobView::WorkOrder; }
  // The plan screen shows (or, under Quote or Work order, would show) the Seams view; in it
  // `cuts_view` puts the cuts table in the roll strip's place.
  bool seams_view() const { return view.plan != window::PlanView::Plan; }
  bool cuts_view() const { return view.plan == window::PlanView::Cuts; }
  bool wall_lengths = false;
  bool strip_shut = false;
  bool contents_shut = false;
  bool properties_shut = false;
  std::optional<bool>& ribbon_folded = shop_data->ribbon_folded;  // none: folded while short
  shared::RibbonTab ribbon_tab = shared::RibbonTab::Draw;
  shared::Tab view_kind = shared::Tab::Plan;  // the view the ribbon's tab last followed
  bool tab_by_hand = false;
  std::optional<shared::RibbonTab> ribbon_drop;
  std::optional<ui::Rect> ribbon_rect;  // where the ribbon was last drawn; none: nowhere yet
  bool ribbon_folded_now = false;       // this frame's fold: by choice, else by the window's height
  bool keys_open = false;
  // While the north dialog is open: its working north, kept from frame to frame.
  std::optional<job::North> north_open;
  bool find_after = false;  // Ctrl+F: the jobs list opens ready to find a job; read with Home
  bool escape_ok = true;
  bool field_typed = false;
  // This frame: a typed field took the keys (the typed fields' step sets it, before the keys).
  bool typed = false;
  app::shop::TextSize& text_size = shop_data->text_size;
  report::Pages print_pages = report::Pages::All;
  bool sheet_last = false;      // the measure sheet prints as the last page
  bool pattern_shown = false;   // the carpet's pattern repeats are drawn on the plan
  std::uint16_t layers = 0x80;  // a set bit hides a Contents layer; the heights start hidden
  settings::SettingsUi settings;
  sheetpane::Sheet sheet;
  window::SheetSeen sheet_seen;
  // The Work order's zoom, page to bring into view, measure sheet's key and printed set.
  views::WorkOrderUi work_order_ui;
  // The window had the keyboard focus this frame.
  bool window_focused = true;

  // ---- Tools, picks and drags ----
  Tool tool = Tool::Select;
  plan::pick::Selection selection;
  std::optional<DoorPick> door_pick;
  std::optional<plan::windows::WindowRef> window_pick;
  std::optional<plan::furniture::FurnitureRef> furniture_pick;
  std::optional<plan::leftover::Leftover> leftover_pick;
  std::optional<std::string> flight_pick;
  std::optional<CutPick> cut_pick;
  void drop_picks();  // every pick and the selection
  std::optional<Drag> drag;
  std::optional<Press> press;
  Camera camera;
  measure::Tape tape;
  std::optional<SplitLine> split;
  std::optional<shared::WallDraw> walls;
  std::optional<Editing> editing;
  // A room name typed in Properties and not yet put in: (room id, the trimmed name).
  std::optional<std::pair<std::string, std::string>> rename_pending;
  std::optional<Sizing> sizing;
  std::optional<FlightField> flight_field;
  std::int64_t snap = 16;  // the By-wall snap step in sixteenths: 16, 96 or 192
  std::optional<FurnishAt> furnish_at;
  std::optional<std::string> door_typed;
  bool door_from = false;  // the door's text is its distance from the wall's corner, else width
  // The door card's door-between record, kept by the Properties panel from frame to frame.
  std::optional<inspect::BetweenKept> between_kept;
  std::optional<std::pair<std::string, double>> last_hole_click;

  // ---- Messages ----
  std::optional<std::string> message;
  UndoOffer undo_offer = UndoOffer::Nothing;  // what the toast offers
  bool message_failed = false;                // a failure went to the message line this frame
  std::size_t undo_seen = 0;
  std::optional<Toast> toast;
  std::optional<std::filesystem::path> last_pdf;  // the PDF Save as PDF wrote; the toast takes it
  std::optional<MarkOffer> mark_offer;            // the mark the toast offers; the toast takes it
  // Shared with the workers that make printed sets: one may outlive the window.
  std::shared_ptr<SheetPicture> sheet_picture = std::make_shared<SheetPicture>();

  // ---- The Properties panel's open forms ----
  bool product_open = false;  // the product editor shows in the job view
  product::ProductForm product_form;
  std::optional<product::KindAsk> kind_ask;  // the kind question, while it is asked
  bool customer_open = false;
  customer::CustomerForm customer_form;  // the customer card's form (views/customer_card.cpp)
  panels::NotesUi notes_ui;  // the notes for the installer's block (panels/installer_notes.cpp)
  // The numbers on the sheet photo the issue row under the pointer lights, set afresh each frame.
  std::vector<sheetpane::LitNumber> photo_lit;
  // The job summary is open: [0] while nothing is picked, [1] while something is.
  std::array<bool, 2> summary_open{true, false};
  float properties_slack = 0.0f;          // points the Properties panel could still grow by
  bool look_card = false;                 // the Needs-a-look card shows all
  bool looked_unfolded = false;           // the issues looked at are listed
  ui::Window* shown_in = nullptr;         // the window of the frame being shown, for the commands
  std::optional<std::string> name_drawn;  // the room whose name field was drawn last frame

  // ---- The plan pane ----
  std::optional<ui::Rect> pane_rect;  // where the plan pane was last drawn
  // Carries out the canvas's request of a frame as one editor command (window/apply.cpp).
  void apply(const Edit& edit);
  std::optional<std::string> into_view;  // a room's id to bring into view; the pane takes it
  std::optional<ui::Rect> legend_box;    // where the legend was drawn over the pane
  float legend_reserve = 0.0f;           // the room the legend keeps at the pane's foot
  std::vector<RoomAt> flash;             // rooms the legend lights on the next frame
  // The doors the panels light on the plan this frame, as (room id, opening index); emptied at
  // the start of every frame and filled again by the rows under the pointer.
  std::vector<std::pair<std::string, std::size_t>> lit_doors;
  bool legend_open = false;          // the folded legend's list is open
  std::optional<ui::Rect> tool_row;  // where the tool row lies over the pane, when shown
  // The tool row for the tool in hand, laid out over the pane (pixels); none without a row.
  std::optional<ToolLine> tool_line_laid(const ui::Rect& pane, ui::Zoom zoom) const;
  // The legend's rows for the job, one a product, each in the colour `palette` fills its rooms
  // with; none when the legend isn't shown (fewer than two products, no rooms, another screen).
  std::vector<plan_legend::Row> legend_rows(const app::theme::Palette& palette) const;
  // The legend laid out over the pane (pixels) with the installed fonts; none when not shown.
  std::optional<plan_legend::Legend> legend_laid(const ui::Rect& pane,
                                                 const app::theme::Palette& palette,
                                                 ui::Zoom zoom) const;
  // Draws and handles the legend for the frame: sets `legend_box`, lights a pointed row's rooms
  // through `flash`, picks a clicked row's rooms, and opens or folds the list at its head.
  void legend_ui(const std::optional<plan_legend::Legend>& legend,
                 const app::theme::Palette& palette, ui::Zoom zoom);
  // The furniture list's content in its area, `width` points wide: its answer this frame.
  std::optional<window::ListAnswer> furnish_list(const app::theme::Palette& palette, float width,
                                                 const app::theme::Look& look, ui::Zoom zoom);
  // The furniture list beside the click while `furnish_at` waits, and the piece chosen added.
  void furnish_ui(const app::theme::Palette& palette, ui::Zoom zoom);
  // The canvas's slots: the scale bar's box and the snap chip's lines, as painted last frame.
  std::optional<ScreenBox> scale_bar;
  std::vector<ChipLine> snap_chip;
  // The canvas's drawing, numbers and paper, kept between frames so that the plan is drawn once
  // per edit and zoom.
  Caches canvas_caches;
  // The text measure the layout runs place the piece labels with, and the Seams and Cuts views'
  // openings are made with, kept while it measures as the installed fonts do.
  std::shared_ptr<const TextCopy> marks_text;
  // The key and opening boxes the run under way places its piece labels for, when it does.
  std::optional<PiecesAhead> run_pieces;
  // The Seams and Cuts views as they would open, made on workers while another view shows
  // (canvas/seams_opening.hpp). Each view's: its worker, the key last asked of it (none once the
  // view showed, so that leaving it asks again), the opening made and not yet taken, and the
  // legend's room in its pane with what that was laid out for.
  struct OpeningLegendFor {
    ui::Rect pane;
    std::optional<ui::Rect> tool_row;
    std::uint64_t revision = 0;  // the editor's
    ui::Zoom zoom;
    friend bool operator==(const OpeningLegendFor&, const OpeningLegendFor&) = default;
  };
  struct OpeningSlot {
    std::unique_ptr<Newest<std::shared_ptr<SeamsOpening>>> making;
    std::optional<OpeningKey> asked;
    std::shared_ptr<SeamsOpening> made;
    std::optional<OpeningLegendFor> legend_for;
    float legend = 0.0f;
  };
  std::array<OpeningSlot, 2> openings;  // the Seams view's, then the Cuts view's
  // What an opening is made for or taken with: the plan and the layout as they are, a canvas of
  // `canvas` (pixels) keeping `legend` at its foot, at the text size's `zoom`.
  OpeningKey opening_key(ui::Vec canvas, float legend, ui::Zoom zoom) const;
  // Asks for the openings of the Seams and Cuts views but the one showing, beside the view of
  // this frame whose plan area is `area` and whose pane's child area `plan_box` (pixels), unless
  // they are asked. The Quote and Work order views ask with the plan area their tabs left.
  void ask_opening(const ui::Rect& area, const ui::Rect& plan_box,
                   const app::theme::Palette& palette, ui::Zoom zoom);
  std::optional<std::pair<ui::Rect, ui::Rect>> opening_area;  // the last plan area and box
  // Asks the slot's worker for the opening made for `key`, copying the plan and the layout into
  // `plan` and `laid` unless they hold them already; `wake` asks the window for a frame once it
  // is made.
  void ask_made(OpeningSlot& slot, const OpeningKey& key, std::shared_ptr<const plan::Plan>& plan,
                std::shared_ptr<const layout::Layout>& laid, std::function<void()> wake);
  // Takes the opening into the canvas of the Seams or Cuts view's frame, at `canvas` (pixels),
  // when it has to fit and the opening was made for it. On a resize of the view as it was fitted,
  // or on its refit after a text size or legend change (`refit_waits`), the opening for the new
  // canvas is asked of the view's worker, and true while it is on its way: the canvas holds its
  // fit and keeps the old view. A worker that runs inline, or that gave up, leaves the fit to the
  // canvas as before.
  bool take_opening(const ui::Rect& canvas, ui::Zoom zoom);
  // Whether a text size or legend change, or Fit plan, let go of the view's camera, until it is
  // fitted again: its refit goes to the worker as a resize does, the canvas keeping the view's
  // camera meanwhile, and a pan or zoom meanwhile keeps the user's view. A switch lets the camera
  // go too, but the camera then holds the view switched from, which must not show in the view
  // switched to: it fits in its frame as before.
  bool refit_waits = false;
  // A text size was chosen in this frame, whose fonts are still the old size's.
  bool text_size_coming = false;
  // The text size's zoom the canvas last drew the plan at, which the frames waiting for a fit
  // keep.
  std::optional<ui::Zoom> drawn_zoom;
  // The plan view's fit made on a worker (canvas/fit_ahead.hpp): its worker, the key last asked
  // of it (none once a fit was taken or none was needed), and the fit made and not yet taken.
  struct FitSlot {
    std::unique_ptr<Newest<std::shared_ptr<FitAhead>>> making;
    std::optional<FitKey> asked;
    std::shared_ptr<FitAhead> made;
  };
  FitSlot plan_fit;
  // Whether the canvas of the plan view's frame, at `canvas` (pixels), holds its fit for the
  // worker: the fit it needs is asked and not yet made. A fit made for the frame is taken into
  // the camera and the canvas's caches first; a worker that runs inline, or that gave up, leaves
  // the fit to the canvas as before.
  bool fit_off_thread(const ui::Rect& canvas, ui::Zoom zoom);
  // A switch to the Seams or Cuts view whose opening is on its way waits for it, the view it was
  // asked from showing and answering meanwhile, rather than making its own in one frame: on a
  // large job that takes a good part of a second of the window's thread. Which view, how it
  // opens, and until when it waits at most: long enough for the largest job's opening on a busy
  // machine, so that only a worker that no longer answers leaves the switch to make its own.
  struct SwitchWaits {
    bool cuts = false;
    shared::Tab from = shared::Tab::Plan;  // the view it waits in
    std::function<void()> open;
    std::chrono::steady_clock::time_point until;
  };
  std::optional<SwitchWaits> switch_waits;
  std::chrono::milliseconds opening_wait{3000};
  bool switch_settling = false;  // a waiting switch is being carried out
  // Whether the switch to the view waits for its opening; `open` carries it out once it came.
  bool wait_for_opening(bool cuts, std::function<void()> open);
  // Carries out `open` now, or once the view's opening came when that is on its way.
  void open_when_made(bool cuts, std::function<void()> open);
  // A waiting switch is carried out once its opening came, no longer comes, or waited too long;
  // meanwhile the view it waits in asks for frames.
  void switch_when_opened();
  std::uint64_t numbers_hidden = 0;  // numbers left off the plan for want of room
  // The words the plan pane leaves for the status bar while rooms are moved or measured, or the
  // By-wall tool's sentence; none otherwise, and off the plan screen.
  std::optional<std::string> tool_hint;
  // The status bar's closing counts, for the editor revision they were counted at.
  std::optional<status::ClosingCache> closing_cache;
  // The canvas's hover of the frame: the room under the pointer, its tip and the status words.
  std::optional<plan::pick::RoomRef> hovered_room;
  std::optional<std::string> hover_tip;
  std::string hover_status;
  float pixels_per_point = 1.0f;  // the window's, for the frame
  bool pane_repaint = false;      // the pane showed a change the next frame must catch up with
  // The carpet layout on show, the editor revision it was made for and the plan groups it was
  // made from (kept by the layout refresh; none while nothing is laid), and the last seam drag.
  std::unique_ptr<layout::Layout> layout;
  std::uint64_t layout_at = 0;
  // The layout on show with what it was made from, the run making the next one (none when none
  // is under way), and whether runs go on a thread of their own: false for good once a thread
  // couldn't be started or a worker died (views/layout_current.hpp).
  std::unique_ptr<seams::Laid> laid_from;
  std::unique_ptr<seams::LayoutRun> layout_run;
  bool layout_threaded = true;
  // Starts a run; tests hand in their own. None: a "layout" thread laying out the job.
  std::function<std::unique_ptr<seams::LayoutRun>(seams::LaidFrom, std::uint64_t)> layout_starter;
  // The rolls of the layout on show, rebuilt with it (views/strip_model.hpp), the first roll's
  // strip (none until a roll is shown) and the patterned rooms' grids.
  std::vector<strip::RollShown> rolls_shown;
  // The total square yards last seen on a current layout, for the flash when it changes.
  jobpanel::SyShown sy_shown;
  std::unique_ptr<report::strip::Strip> first_strip;
  std::unique_ptr<report::pattern::PatternGrid> pattern_grids;
  // The grids the plan draws the pattern's repeats from: none while "Pattern" is off or no
  // patterned carpet is laid.
  const report::pattern::PatternGrid* pattern_on_plan() const;
  // The job's products as the waste notes were last renewed for (name, kind), and one note per
  // shown roll; the seam commands waiting for the next layout.
  std::vector<std::pair<std::optional<std::string>, job::ProductKind>> waste_products;
  std::vector<seams::RollWaste> roll_waste;
  std::vector<seams::SeamWait> seam_waits;
  // This frame's hovers: the cut and the piece under the pointer on the strip, and the cuts list's
  // row.
  strip::StripHover strip_hover;
  std::optional<std::size_t> hovered_cut;
  // The last issues worked out, with the editor revision and held layout's revision they were
  // worked out for: the frame asks for them several times.
  struct IssuesKept {
    std::uint64_t revision = 0;
    std::optional<std::uint64_t> layout_at;
    std::vector<app::progress::Issue> list;
  };
  mutable std::optional<IssuesKept> issues_kept;
  // The view tabs' row had no room for the Running / Wall lengths switch and Fit plan, so the
  // status bar shows them.
  bool tools_squeezed = false;
  std::vector<plan::Group> laid_groups;
  std::optional<SeamMark> seam_mark;
  // Rooms whose seams were moved from the shift that lines them up with their drawn start: that
  // starting shift, so the seams inspector can say how far they went (one pair a room, latest).
  std::vector<std::pair<std::string, std::int64_t>> seam_moves;
  // The shift the room's seams start from, and whether it came from the room's drawn start.
  std::pair<std::int64_t, bool> shift_from(std::string_view room) const;
  // Holds `shift` as the room's seam shift, one undo step named by `verb` ("move seams in"
  // for a seam dragged on the plan, "shift seams in" otherwise).
  void seams_moved(std::string_view room, std::int64_t start, bool from_drawn, std::int64_t shift,
                   job::Axis way, std::string_view verb);
  // Holds the room's fill `piece` cut in `count` pieces with butts at `at`, one undo step.
  void set_fill(std::string_view room, std::uint64_t piece, std::uint64_t count,
                const std::vector<units::Length>& at);
  // The layout is made from the plan and settings as they are now.
  bool layout_current() const;
  // Stores a finished layout made for the revision, with all that is made from it (the strip's
  // rolls, their waste and the layout's copy made already when given), and carries out the seam
  // commands that waited for it.
  void put_layout(std::uint64_t revision, layout::rolls::Rolls rolls, seams::LaidFrom from,
                  seams::LaidMade made);
  // The one picked room's id while a seam command on it must wait for the next layout.
  std::optional<std::string> waits_for_layout() const;
  // Turns the room's carpet a quarter; moves its seams across the roll.
  void flip_room(std::string_view room);
  void shift_room(std::string_view room, std::int64_t by);
  // Seam, strip-direction and fill edits (window/seam_edits.cpp). One seams command on the picked
  // room; the picked room's id and its lay in the layout on show (none unless exactly one room is
  // picked and laid: the lay is the layout's, so read it before anything may refresh); a seam or
  // butt dragged on the plan held in the job; the seam keys pressed this frame carried out, or
  // queued while the picked room waits for its layout.
  void seams_act(const SeamsAsk& ask);
  std::optional<std::pair<std::string, const layout::RoomLay*>> seam_room() const;
  void seam_dragged(const edit::SeamDrag& seam);
  void seam_nudge(const std::vector<SeamKey>& keys);
  // The layout of the shown roll that holds the room, else of the first shown roll; none.
  const layout::Layout* seam_roll(std::string_view room) const;
  // The carpet the canvas paints this frame: none out of the Seams view; else the layout on show,
  // or, while it is out of date and a room it laid has moved or changed its outline, `stale` made
  // from it by `stale_layout`. A current layout ends the seam drag's mark.
  const layout::Layout* layout_to_paint(std::unique_ptr<layout::Layout>& stale);

  // ---- The By-wall drawing (window/walls.cpp) ----
  // Makes By wall the tool with a fresh drawing, ending the other entries on the plan and the
  // selection.
  void start_walls();
  // Places the drawing's start at the frame point; whether it could start there.
  bool walls_begin(geom::Point p);
  // Adds one wall; the room is written when it closes on the start.
  void walls_put(std::int64_t dx, std::int64_t dy);
  // Writes the closed outline as a new drawn room, picked, and starts the drawing afresh.
  void walls_write(const plan::walls_::Walls& walls);
  // The drawing's message.
  void walls_say(std::string sentence);
  // The other rooms the walls may join, for a wall thickness.
  std::shared_ptr<const std::vector<plan::walls_::Other>> walls_rooms(units::Length wall) const;
  // Where the next click would put the start or the next wall; none while there is no drawing,
  // the start is offset from a corner, a wall is being fixed, or the job can't be edited.
  std::optional<walls::Aim> walls_aim() const;
  // Closes the outline: by one straight square wall back to the start, or, asked again after
  // none did, by one more wall.
  void walls_close();
  // Starts typing a wall again: wall `index` (the last one past the end), or the last wall.
  void walls_fix(bool has_index, std::size_t index);
  // Switches the next wall between a typed length with a way and a typed across-and-down.
  void walls_angled();
  // Ends the drawing.
  void walls_put_down();
  // The By-wall snap step, kept for the other job windows of this run.
  void set_wall_snap(std::int64_t step);
  // One Enter of the By-wall tool; `corners` are the plan's corners a start can be offset from.
  void walls_enter(const std::vector<std::pair<std::string, geom::Point>>& corners);
  // The plan pane's By-wall steps (window/walls_pane_hook.cpp): before the canvas, the pointer on
  // the plan and the other rooms for the frame; after it, the drawing kept in view and painted.
  void walls_track(const ui::Rect& pane);
  void walls_follow(const ui::Rect& pane);
  void walls_paint(const ui::Rect& pane, const app::theme::Palette& palette, ui::Zoom zoom);

  // ---- Written by the shell before the frame ----
  bool shell_box_up = false;                 // one of the shell's boxes covers the job
  const ui::Installed* installed = nullptr;  // the look's fonts, for the dialogs' text styles
  // The look's palette of the theme shown (the toolkit's, switched from the View menu), without
  // the job's colours: the prompts and boxes over the window paint with it.
  const app::theme::Palette& shown_palette() const;

  // ---- The rest of the shop's data (views of `shop_data`) ----
  std::filesystem::path& jobs_folder = shop_data->jobs_folder;
  std::optional<std::filesystem::path>& own_folder = shop_data->own_folder;
  job::settings::Settings& shop_settings = shop_data->settings;
  std::optional<std::string>& quoting_program = shop_data->quoting_program;
  bool& updates_allowed = shop_data->updates_allowed;
  std::optional<app::start::InUse>& in_use = shop_data->in_use;
  bool& library_locked = shop_data->library_locked;
  std::optional<std::filesystem::path>& library_file = shop_data->library_file;
  std::optional<std::string>& desk = shop_data->desk;
  std::optional<app::safe::Failed>& desk_failure = shop_data->desk_failure;
  bool& hold = shop_data->hold;
  bool graphics_forgotten = false;  // the fallback graphics were forgotten from this window

  // ---- Requests the shell takes after the frame, in the order asked ----
  std::vector<services::Request> requests;
  std::optional<job::ProductKind> picker_tab;  // taken; set while the library picker is open
  // ---- The library pick state (with `picker_tab` and `asked_rooms`) ----
  std::string picker_search;
  bool picker_focus = false;                       // the search field takes the keyboard next frame
  std::optional<std::size_t> picker_replace;       // the job product the pick replaces
  std::vector<std::string> asked_rooms;            // rooms the window asked a product for
  std::optional<std::filesystem::path> logo_file;  // the last picture taken as the logo

  // A new job window, in the toolkit context of `window`: the editor, or the sentences that say
  // why the job can't be edited; the measure-sheet photo and its turn; the shop's data it shares
  // with the shell (none: a record of its own). The pane and snap states come from the toolkit's
  // memory.
  static std::unique_ptr<Viewer> new_in(
      ui::Window& window, const app::theme::Look& look, Top top,
      std::expected<std::unique_ptr<plan::Editor>, std::vector<std::string>> editor,
      std::optional<std::filesystem::path> photo, job::Turn turn,
      std::shared_ptr<services::ShopData> shop = nullptr);
  Viewer();
  // A job window on the shop's data `shop` (the shell's record).
  explicit Viewer(std::shared_ptr<services::ShopData> shop);
  ~Viewer();
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  // ---- The frame (frame.cpp) ----
  // One frame of the job window.
  void show(ui::Window& window);
  // The frame's seam keys in the Seams view: L turns the picked room's carpet, Alt with an arrow
  // nudges the seams. The arrows it reads are taken, so no later step also moves the rooms.
  void seam_keys(bool typed);
  // The frame's pick upkeep: picks of things gone, hidden or beside the point are dropped.
  void keep_picks();

  // ---- Bars, areas and panels (bars.cpp) ----
  // The top bar's inside: the job's title with its tip, Undo and Redo.
  void title_row(const app::theme::Palette& palette, ui::Zoom zoom);
  // The Quote and Work order views' central panel.
  void views_area(ui::Window& window, const app::theme::Palette& palette, ui::Zoom zoom);
  // The plan views' plan above the roll strip or the cuts table, in the area given (pixels).
  void plan_area(const ui::Rect& area, const app::theme::Palette& palette, ui::Zoom zoom);
  // The settings pane as the left panel, while it is open.
  void settings_side(ui::Window& window, const app::theme::Palette& palette);
  // The plan views' central panel, `width` points wide: the measure-sheet photo, the view tabs
  // and the plan area.
  void central_panel(ui::Window& window, const app::theme::Palette& palette, ui::Zoom zoom,
                     float width);

  // ---- Steps of the frame other parts of the window own ----
  // The By-wall tool's keys, run first in the typed fields' step every frame (window/
  // walls_keys.cpp): it opens or drops the drawing with the tool, and takes the frame's text and
  // keys without Ctrl while it draws; whether it took the keyboard.
  bool walls_keys();
  // The "saved somewhere else" prompt while `differs` is open, and its answer carried out.
  void differs_prompt(ui::Window& window);
  // Turns the picked room's carpet, or queues the turn while its layout is being made.
  void flip_lay();
  // Shifts the picked room's seams, or queues the nudge while its layout is being made.
  void nudge_seams(std::int64_t across, std::int64_t down);
  // The reason the measure sheet can't be the last printed page, none when it can.
  std::optional<std::string> sheet_page_off() const;
  // The ribbon panel: the tab row and, unfolded, the ribbon tab's groups (ribbon.cpp).
  void ribbon(ui::Window& window, const app::theme::Palette& palette);
  // The groups of one ribbon tab as the window stands, with the frame's availability.
  std::vector<chrome::RGroup> ribbon_groups(shared::RibbonTab tab, const shared::Now& now) const;
  // The button that picks the drawing tool.
  chrome::RButton tool_button(Tool tool) const;
  // The status bar along the window's foot (status_bar.cpp).
  void status_bar(ui::Window& window, const app::theme::Palette& palette);
  void shut_strip(std::uint8_t side, const app::theme::Palette& palette);  // 0 Contents
  void left_panel(const app::theme::Palette& palette);
  // Contents' rooms table: its header and a row a room; a click on a row picks its room.
  void rooms_table(const app::theme::Palette& palette);
  // Flips a Contents layer; hiding one drops what can no longer be seen or reached on the plan.
  void flip_layer(Layer layer);
  void right_column(const app::theme::Palette& palette, float limit);
  // The Properties column's pieces (right_column.cpp): whether anything is picked, the words
  // naming the picked rooms, the column's title, the folded summary's line and the summary's
  // body. Between the column's head and the summary runs the right panel.
  bool something_picked() const;
  std::string picked_name() const;
  std::string properties_title() const;
  chrome::SummaryLine summary_line() const;
  void summary_body(const app::theme::Palette& palette);
  // What the Properties column holds that other parts of the window own: the carpet section,
  // the picked thing's properties, the customer row, the By-wall options and the job view, the
  // cuts of each roll, and showing what an issue points at.
  // The carpet to order: the right column's summary, or the Properties panel's short form
  // (`for_properties`) while nothing is picked (views/carpet_section.cpp).
  void carpet_section(const app::theme::Palette& palette, bool for_properties);
  void inspector(const app::theme::Palette& palette);
  // The carpet panel of stair flight `flight`: its top riser, riser height, pieces and splits.
  void flight_panel(const controls::Kit& kit, std::string_view flight);
  // Carries out what the stairs card or the flight's carpet facts asked of flight `flight`.
  void flight_ask(std::string_view flight, const FlightAsk& asked);
  // What is known of the flight's top riser; none when the name is no flight.
  std::optional<flights::RiserFacts> riser_of(std::string_view flight) const;
  void customer_foot(const app::theme::Palette& palette);
  void right_panel(const app::theme::Palette& palette);
  // The cuts off the roll, roll by roll: the wide form in the Cuts view's dock, else the narrow
  // one of the Properties panel (window/cuts_list_hook.cpp).
  void seams_cuts(const app::theme::Palette& palette, bool updating, bool wide);
  // The right panel's job view (window/right_panel.cpp), and the right panel's other pieces: the
  // By-wall card, the customer section, the details in the Seams and Cuts views and the product
  // editor.
  void job_panel(const app::theme::Palette& palette);
  void walls_panel(const controls::Kit& kit);
  void customer_section(const app::theme::Palette& palette);
  void seams_inspector(const app::theme::Palette& palette);
  void product_box(const app::theme::Palette& palette);
  // The row of view tabs filling the current area, with the next-step button and the plan tools
  // sharing it; what was clicked in it is carried out once it is drawn (view_row.cpp).
  void view_tabs(ui::Window& window, const app::theme::Palette& palette);
  void quote_screen(const app::theme::Palette& palette);
  void work_order_screen(const app::theme::Palette& palette);
  // The plan pane: the canvas and what lies over it, or why there's no plan.
  void plan_pane(const app::theme::Palette& palette, ui::Zoom zoom);
  // Takes `into_view`: the room's floors brought inside the pane, 24 points from its edges, by a
  // pan, or by fitting the whole plan on the next frame when the room is larger than that.
  void bring_into_view(const ui::Rect& pane);
  float held_strip_h(float offer) const;             // the roll strip's height for the room offered
  float held_strip_h(float offer, bool shut) const;  // the same, shut or not
  // The roll strip panel in the current child area, and the click made on it
  // (window/strip_panel_hook.cpp).
  void strip_body(const controls::Kit& kit);
  // A click on the strip: on a piece's room it picks the room (an index in the merged layout), on
  // anything else the cut of that index in the job.
  void strip_click(strip::ClickOn on, std::size_t index);
  void cuts_dock(const app::theme::Palette& palette);
  // The folded ribbon's dropped tab over the plan, and the command picked in it (ribbon_drop.cpp).
  void ribbon_drop_ui(ui::Window& window, const app::theme::Palette& palette);
  void library_picker(const app::theme::Palette& palette);
  void north_dialog(const app::theme::Palette& palette);
  // Opens the north dialog at the job's north (up when it has none); only with an editor.
  void open_north();
  void kind_ask_box(const app::theme::Palette& palette);

  // ---- Typed entry on the plan (typed.cpp) ----
  // The typed fields' step of the frame: an open entry (a door's value, a flight's value, the
  // size box, the typed wall) takes the frame's keys without Ctrl and all its text; whether one
  // took the keyboard (also while a prompt or a box is over the window).
  bool fields();
  // The door entry's keys: its text, Backspace, Escape and Enter, which commits it.
  void door_keys(const TypedKeys& taken);
  // The stairs entry's keys, the same way.
  void flight_keys(const TypedKeys& taken);
  // With the Box tool, a digit typed opens the size box for a box still to be drawn.
  void draw_typed();

  // ---- Cut hole, the size box and room requests (room_asks.cpp) ----
  HoleNow hole_now() const;
  // The Cut hole command, from Properties (`from_properties`) or the menus: a hole box drawn in
  // the one picked room, or the picked hole box cut out. The two clicks of a double click act
  // once.
  void hole_act_in(ui::Window& window, bool from_properties);
  // The Enter of the size box: the typed "W x L" given to the box waiting for it, or a new box
  // drawn at that size in the middle of the pane.
  void size_done();
  // A request on the one picked room; `change` is RevertNumber's index.
  void ask(RoomAsk request, std::size_t change = 0);
  void carpet_ask(const CarpetAsk& request);
  // A floor answer of the Product or Pattern row, as one named undo step.
  void floor_ask(const floor::FloorAsk& answer);
  // The inspector's edits on the picked room or door (window/inspector_edits.cpp). The note asks
  // in order, one undo step each; the first refusal stops the rest and goes to the message line.
  void note_asks(std::span<const noted::NoteAsk> asks);
  // On the picked door: its floor heights, then its extras in order (none skipped after a
  // refusal), then the carpet-edge offer with this mark; each outcome on the message line.
  void height_ask(const openings::HeightAsk& ask);
  void ext_ask(std::span<const openings::ExtAsk> extras);
  void use_edge(std::string_view mark);

  // ---- The keyboard sheet (key_sheet.cpp) ----
  // The sheet's dialog for one frame while `keys_open` is on: every shortcut and the marks
  // legend. Close, a click on the backdrop and Escape shut it; its guide button also asks the
  // shell for the getting-started guide (a `services::GuideAsk`).
  void key_sheet(ui::Window& window, const app::theme::Palette& palette);

  // ---- Keys, Escape, the message line and the commands that take things back ----
  // Something over the job window holds the keys: a prompt (the recovery offer, "Save your
  // changes?", "saved somewhere else"), the keyboard sheet, a shell dialog, the north dialog, the
  // product-kind question or the library picker. Every gate on the plan's keys asks this one
  // question, so that a box added later can't be left out of one of them.
  bool modal_open() const { return keys_open || covered_but_sheet(); }
  // The same without the keyboard sheet, whose own key has to reach the shortcuts to shut it.
  bool covered_but_sheet() const;
  // The same without the sheet and the library picker, Escape's one exception: it shuts the
  // picker and takes the plan back to Select as well.
  bool covered_but_picker() const;
  // A side panel (Contents, Properties, Settings) holds the keyboard: one of its controls shows
  // the ring, reached by Tab or the arrows. Its keys are then its own: Tab goes from field to
  // field, the arrows move the ring among its controls, and no key without Ctrl acts on the plan.
  // A click on a control that takes no typing shows no ring and so leaves the plan its keys.
  static bool keyboard_in_panel();
  // A side panel was clicked in last or holds the keyboard: Tab goes on to its fields. A click on
  // the plan, or Escape, lets go of it.
  static bool panel_clicked();
  // The shortcut step of the frame, after the prompts and the typed fields.
  void keys(ui::Window& window);
  // The Escape step of the frame, after the shortcuts: records `escape_ok`.
  void escape();
  // The editor's outcome sentence of the last command taken into the message line.
  void outcome();
  void undo();
  void redo();
  // Whether Undo and Redo would do anything now: the top bar's arrows, the Edit menu and the keys
  // go by these. A By-wall run with a corner placed takes Undo first and holds Redo back.
  bool can_undo() const;
  bool can_redo() const;
  void delete_();
  // Takes out the picked wall of the one picked room when it is a leftover wall; whether it did.
  bool delete_picked_wall();
  // Shows the sentence on the message line as a failure.
  void fail(std::string sentence);

  // ---- Commands on the picked rooms (rooms.cpp) ----
  void turn();
  void flip(bool down);  // top to bottom, else side to side
  void lock(bool on);    // lock, else unlock, the picked rooms
  void duplicate();
  void merge();
  // Why Align can't run now, none when it can.
  std::optional<std::string> align_off() const;
  void align(plan::pick::AlignTo side);
  void punch_out();  // Cut out

  // ---- Start points and the Box tool switch (starts.cpp) ----
  // The room's numbers count from its corner `corner`.
  void set_start_corner(std::string_view id, std::size_t corner);
  // The drawn room's numbers count from a corner of its box (0 lower left to 3 upper left).
  void set_box_start_corner(std::string_view id, std::uint8_t box_corner);
  // The one picked room's start moves to its next corner.
  void next_start_corner();
  // Says where the room's numbers count from now, given the editor's undo and redo step counts
  // taken before the command.
  void start_said(std::string_view id, std::size_t undos, std::size_t redos);
  // The Box tool, with its hint on the message line.
  void pick_draw();

  // ---- What the pick allows (context.cpp) ----
  // Delete and Merge (`carpet` off), or Turn the carpet and Reset the carpet (on), for the pick,
  // each with the reason it is off; the menus and the ribbon read their availability from it.
  std::vector<context::CtxItem> context_items_for(bool carpet) const;
  // The carpet layout the window shows; none while nothing is laid.
  const layout::Layout* laid() const;
  // The carpet to order in square yards, one figure for the folded and the open job summary and
  // the roll strip: with two or more rolls on show each roll's own, rounded by itself, added (as
  // the quote and the printed set count it); else the layout's own. Empty while nothing is laid.
  std::string carpet_sy() const;
  // ---- The rolls on show (window/strip_queries.cpp) ----
  // Copies of the shown rolls that have a cut, in order.
  std::vector<strip::RollShown> rolls_now() const;
  // Every cut in roll order as (its roll's place among the shown rolls, the cut); a cut's place
  // in the list is its index in the job. The cuts borrow from `rolls_shown`.
  std::vector<std::pair<std::size_t, const report::strip::StripCut*>> all_cuts() const;
  // The job indexes of the cuts covering the plan room.
  std::vector<std::size_t> cuts_of_room(std::size_t group, std::size_t room) const;
  // Picks on the plan what the cut covers, in the Seams view, and the cut itself when that
  // found something on the plan.
  void pick_cut(std::size_t index);
  // The picked cut's title as the roll strip names a lit cut: "Cut 2, 12'0", or "Berber cut 2,
  // 12'0" with cuts on several rolls. None while no cut is picked or it is gone.
  std::optional<std::string> cut_title() const;
  // Pick upkeep: the cut pick is dropped once the plan's pick or the cut is no longer what it
  // picked.
  void keep_cut_pick();
  // The plan rooms the strip lights this frame.
  std::vector<plan::pick::RoomRef> strip_lit() const;
  // What the plan lights this frame: rooms (the strip's, then the legend's); in the Seams view
  // with a current layout the hovered cut's pieces, whose rooms are then not lit whole; then the
  // bands of the doors in `lit_doors`.
  struct PlanLights {
    std::vector<RoomAt> rooms;
    std::vector<std::vector<plan::View>> shapes;
  };
  PlanLights plan_lights() const;

  // ---- Commands as values (acts.cpp, availability.cpp) ----
  // Carries out one command of the menus, the ribbon, the view tabs or the status bar.
  void act(ui::Window& window, shared::Act act);
  // Switches to the tab's view; Seams and Cuts need carpet on a job that opened.
  void show_tab(shared::Tab tab);
  // Drops every pick: the rooms, a door, window, furniture piece, leftover wall, flight or cut.
  // What is being typed stays.
  void unpick();
  // Back to the plan screen from Quote or Work order, the room name being typed put in first.
  void to_plan();
  // The Joists command (window/joists_command.cpp): why it can't run now, or none; and walking
  // to the next room whose joists aren't known yet, picked alone and asked in Properties.
  std::optional<std::string> joists_off() const;
  void joists_act();
  // What each command can do now, and why not.
  shared::EditNow edit_now() const;
  shared::ShapeNow shape_now() const;
  shared::LayNow layout_now() const;
  // The way the one picked room's carpet runs, in the Seams view.
  std::optional<job::Axis> picked_lay() const;
  // All of the above at once, for a surface's frame.
  shared::Now now() const;
  // The view tab showing: Quote or Work order when that screen is in front, else Plan, Seams or
  // Cuts (job_menus.cpp).
  shared::Tab current_tab() const;
  // The menu bar's seven menus as things stand now, under these titles: Alt with a title's
  // first letter opens its menu.
  static constexpr std::array<std::string_view, 7> job_menu_titles{
      "File", "Edit", "View", "Draw", "Layout", "Print", "Help"};
  std::vector<shared::Menu<>> job_menus() const;
  std::optional<shared::Act> menu_pick;  // picked in the top bar, carried out after it
  bool menu_open = false;                // a top-bar menu's panel was open in the last frame
  bool menu_escape = false;              // Escape shuts that menu when the top bar is drawn next
  // The menu F10 or Alt with its letter opened this frame, for the top bar drawn next.
  std::optional<std::size_t> menu_keyed;
  // Escape shuts the ribbon button's menu open in the last frame, in the ribbon or its drop list,
  // as they are drawn in this one.
  bool ribbon_menu_escape = false;

  // ---- Saving (save.cpp) ----
  // The whole save, with its sentence on the message line; a file saved elsewhere meanwhile
  // opens the "saved somewhere else" prompt instead of writing.
  void save_how(SaveHow how);
  // Saves new shop default settings; whether the store took them.
  bool set_shop(const job::settings::Settings& settings);
  // The "saved somewhere else" prompt, drawn: its answer this frame, if any.
  std::optional<DiffersAnswer> differs_box(ui::Zoom zoom);
  // Copies the measure-sheet photo beside a new job path: an empty note, or the words that say
  // it didn't copy.
  std::string copy_photo(const std::filesystem::path& job_path);

  // ---- Printing (print.cpp) ----
  // Print: the printed set into the private folder, opened in the PDF viewer.
  void print();
  // Save as PDF: the printed set beside the job, or in the jobs folder for a testdata job.
  void save_pdf();
  // The printed set with the measure sheet of `sheet` (none: without it), or why not; and the
  // note when the sheet had to be left out.
  std::pair<std::expected<report::PrintSet, std::string>, std::optional<std::string>>
  print_set_with(const std::optional<SheetKey>& sheet);
  // What the printed set with the measure sheet of `sheet` is made from, copied for a worker;
  // the window needs an editor.
  PrintInputs print_inputs(const std::optional<SheetKey>& sheet) const;
  // Print and Save as PDF while their set is being made: which one, where Save as PDF writes,
  // and the worker making it (made with the first; a test may put one of its own first). The
  // window keeps answering meanwhile; each frame `print_poll` finishes the one made.
  struct PrintAsked {
    bool save = false;             // Save as PDF, else Print
    std::filesystem::path target;  // Save as PDF's file; Print's file name
  };
  void print_ask(PrintAsked asked);
  std::optional<PrintAsked> print_asked;
  using Printout =
      std::pair<std::expected<std::vector<std::uint8_t>, std::string>, std::optional<std::string>>;
  std::unique_ptr<Newest<Printout>> printing;
  // The PDF viewers and file managers started for the user that haven't ended yet, each with
  // the failure to say should it end badly: an opener can run until what it opened is closed.
  std::vector<std::pair<services::Ending, std::string>> opening;
  // Says the failure of an opener that ended badly, and finishes the print or Save as PDF made.
  void print_poll();
  // Carries out the Print or Save as PDF asked with the PDF made, or says why not.
  void print_poll_done(Printout made);
  // The key of the measure-sheet picture when the sheet prints as the last page.
  std::optional<SheetKey> sheet_key_now() const;
  // The job's progress facts (the view tabs' badges, the menus, the handed-off offer), with its
  // open issues.
  app::progress::Facts facts() const;
  // The job's issues, worked out again only when the plan or the held layout changed; none for a
  // job that can't be edited.
  std::vector<app::progress::Issue> all_issues() const;
  // How many of them are open (not looked at), counted on the kept list.
  std::size_t open_issues() const;
  // The kept list itself, worked out again first when it is stale.
  const std::vector<app::progress::Issue>& kept_issues() const;
  // After the pages were made: a quoted job, not handed off, without problems, whose file opens
  // is offered the handed-off mark.
  void offer_handed_off();
  // Sets (on) or takes off the job's quoted or handed-off mark and says so on the message line.
  void mark(MarkOffer::Kind kind, bool on);
  void mark_quoted(bool on) { mark(MarkOffer::Kind::Quoted, on); }
  // Carries out the next thing to do at a step of the job, from drawing the rooms to handed off
  // (next_step.cpp).
  void primary_act(chrome::NextStep step);
  // Shows on the plan what the issue points at: its room picked and brought into view, or its
  // measured flight picked; a layout issue also brings up the Seams view, and numbers on the sheet
  // photo are zoomed to there.
  // `leave_quote`: asked from the Quote view, which the Seams view then takes the place of.
  void look_at(const app::progress::Issue& issue, bool leave_quote = false);
  // Closes the Properties panel's open typed entries (a door's value, a stair value) unapplied.
  void drop_typed_entries();
  // The job's quote checklist, kept until the plan or its settings change; none for a job that
  // can't be edited.
  std::shared_ptr<const app::quote::Quote> quote_rows();
  // The quote rows copied so far in this run, kept under the job file's path.
  app::quote::Ticks ticks() const;
  struct QuoteKept {
    job::settings::Values values;
    std::uint64_t revision = 0;
    std::shared_ptr<const app::quote::Quote> rows;
  };
  std::optional<QuoteKept> quote_kept;
  // The job laid out for the checklist on a worker, when no layout on show fits it: the values
  // and revision asked for, and the worker (made with the first ask; a test may put its own).
  std::optional<std::pair<job::settings::Values, std::uint64_t>> quote_asked;
  std::unique_ptr<Newest<app::quote::Summary>> quote_laying;
  // The rows `quote_rows` gives are the last ones built, while the job's are being made.
  bool quote_updating() const;
  // Carries out the Quote view's press of the frame, after the screen is drawn
  // (window/quote_rows.cpp).
  void quote_press(const quoting::Act& act);

  // ---- Leaving (leave.cpp) ----
  bool dirty() const;
  // With unsaved changes keeps the request behind the prompt; otherwise carries it out.
  void leave(ui::Window& window, const services::Go& request);
  // Carries the request out without asking: a Quit closes the window, any other request goes
  // to the shell as `go_out`. Autosave ends first.
  void gone(ui::Window& window, const services::Go& request);
  // The close prompt "Save your changes?", while `pending_go` waits.
  void window(ui::Window& window);
  // The close prompt's answer: the request waiting is dropped, carried out, or left waiting
  // behind the "saved somewhere else" prompt when the save opened it.
  void answer_close(ui::Window& window, CloseAnswer answer);
  // The "saved somewhere else" prompt's answer, with the request waiting behind it.
  void answer_differs(ui::Window& window, DiffersAnswer answer);

  // ---- Screens and panel switches (views.cpp) ----
  // The screen shown, from the two screen flags.
  window::JobView job_view() const;
  void show_view(window::JobView view);
  // Shuts (true) or shows (false) the Properties panel.
  void set_shut(bool shut);
  // Shuts or shows the Contents panel.
  void set_contents_shut(bool shut);
  void toggle_settings();
  // ---- Bars and text size (bars.cpp) ----
  void toggle_strip();
  void view_numbers();
  void set_text_size(app::shop::TextSize size);
  // Fit plan: the view is fitted again. The Seams and Cuts views' fit comes from the view's worker
  // as a refit does, the view as the user left it shown until it comes.
  void fit_again();
  void set_ribbon_folded(bool folded);

  // ---- Overlays other parts of the window own ----
  // The toast of the message line's newest sentence, over the plan pane (none: the window);
  // a clicked button is carried out (toast.cpp).
  void toast_ui(ui::Window& window, const app::theme::Palette& palette,
                const std::optional<ui::Rect>& pane);

  // ---- Commands other parts of the window own ----
  bool has_carpet() const;  // a plan editor whose job has carpet on
  void commit_rename();
  void commit_notes();
  // The notes field holds typing that differs from the job's printing notes: unsaved work.
  bool notes_pending() const;
  void commit_product();
  void commit_customer();
  // Opens the customer card's form from a command, the keyboard in its Last name field.
  void edit_customer();
  void open_quote();

  // ---- The settings pane's rows and applying their values (setting_apply.cpp) ----
  // The row of the key on the shop's side (`shop`) or the job's; none on the job's side for a
  // job that didn't open.
  std::optional<settings::Row> row(bool shop, job::settings::Key key) const;
  // Checks the text held in a row and applies it when it reads as another value than the row
  // shows; a refusal becomes the pane's refusal for the row.
  void apply_typed(bool shop, job::settings::Key key, std::string_view text);
  // Sets the key on the side to the value, or resets it (none): one undo step on the job's side,
  // the shop's settings file on the shop's; then the outcome on the message line.
  void apply_setting(bool shop, job::settings::Key key,
                     const std::optional<job::settings::Value>& value);
  // Draws one setting row, its control at the right and its label, notes and origin line at the
  // left (setting_row.cpp). It changes nothing: it answers what the user asked this frame, and
  // whether Reset was clicked. `focused`: the row's field holds the keyboard.
  std::pair<settings::Got, bool> settings_row(const controls::Kit& kit, bool shop,
                                              job::settings::Key key, const settings::Row& row,
                                              const field::FieldId& id, bool focused);
  // The shop's hard-surface waste row (shop_rows.cpp): its field's answer, which the pane hands
  // to `apply_hard_waste`: the shop's new default and its sentence, or nothing when it is the
  // same.
  field::FieldOut<std::optional<std::uint16_t>> hard_waste_row(const controls::Kit& kit,
                                                               std::optional<std::uint16_t> waste);
  void apply_hard_waste(std::optional<std::uint16_t> waste);
  // The update-check row: whether its tick box was toggled. `apply_updates` takes the new state
  // for this run and into the shop's settings file when there is one.
  bool updates_row(const controls::Kit& kit, bool on);
  void apply_updates(bool on);
  // The pane for one frame: its title row with Close, then the body (settings_pane.cpp).
  void settings_panel(const controls::Kit& kit);
  // The mode switch, the intro lines, the find row and the scrolling groups of rows; then the
  // work after them: folds, the held text, Tab moves, the values asked for and closing.
  void settings_body(const controls::Kit& kit, bool close);
  // The quoting program's label, note and field (settings_pane.cpp).
  void program_row(const controls::Kit& kit);
  // One wrapping note line of the pane that shows its tip on hover: the graphics line
  // (settings_look.cpp).
  void graphics_row(const controls::Kit& kit, std::string_view line, std::string_view tip) const;

  // ---- Autosave and the recovery prompt (autosave.hpp) ----
  // The autosave step of the frame, after the top texts are synchronised.
  void autosave_step(ui::Window& window);
  // The recovery prompt of the frame, after the title and the close request are handled: its
  // answer goes to the message line, and "Restore it" to a `services::Reopen` request.
  void recover_prompt(ui::Window& window);
  // Run by the shell right after the frame: the next frame at once when a snapshot is due.
  void autosave_after(ui::Window& window);
  // Ends autosave: the job was left with nothing unsaved, saved, or its changes discarded.
  void autosave_done();
  // The job opened from this recovery copy; `changed`: the job file was saved since it began.
  void autosave_restored(const app::recover::Found& copy, bool changed);

  // ---- The shop's data handed on ----
  // Takes the shop's setting defaults as they are now, after the shell changed them: the plan is
  // made again with them, or keeps its last outlines (and says why) when its rooms don't solve
  // with them.
  void solve_with_shop();
  // Lays the carpet out again after the shop's data changed.
  void refresh_layout();

  // ---- Pictures the shell hands over (dropped or picked files) ----
  // The settings pane shows the place where the shop's logo is set.
  bool logo_place() const { return settings.open && settings.shop && settings.your_shop_open; }
  // The picture becomes the shop logo; one that can't be read is said on the message line.
  void logo_from(const std::filesystem::path& picture);
  // Puts a new measure sheet (or none) in the pane at the job's turn, the view to be fitted
  // again; a picture that loads while the user had hidden the pane shows it again.
  void load_sheet(const std::optional<std::filesystem::path>& picture);

  // ---- The measure-sheet pane (window/sheet_pane_hook.cpp) ----
  // Shows or hides the pane (also the "[" key); with no photo only the message line says why.
  void toggle_sheet();
  // Show or hide, Choose or Replace, Remove, as the menus and the ribbon show them.
  std::vector<sheetpane::SheetCmd> sheet_commands() const;
  // The pane's body inside its side panel `pane` (pixels): header, Fit and Turn sheet, and the
  // photo.
  void sheet_side(const controls::Kit& kit, const ui::Rect& pane);
  // The photo follows the job's turn (a turn, an undo or a redo): loaded again when they differ;
  // a finished load is taken and its textures made.
  void sheet_keep_turn();
  // The pane shows (a pane the user hid, too) and zooms to these numbers on its next frame.
  // Nothing without a photo.
  void show_on_photo(std::span<const sheetpane::LitNumber> numbers);

  // ---- The job's products (panels/product_*.cpp) ----
  // The Add carpet and Add hard surface commands.
  void add_product(bool hard);
  // Readies the library picker to replace the job's first product.
  void change_product();
  // The tip of the "From the library" button.
  std::string library_says() const;
  // Opens the product editor on the product at the index.
  void show_product_fields(std::size_t index);
  // The thickness rows' edits to the product at the index, as one step.
  void apply_thickness_edits(std::size_t index, const std::vector<product::ThickEdit>& edits);
  // "From the library" for a job with no products to replace: the picker on the class's tab.
  void open_picker(job::ProductKind kind);

  // ---- Taking a library product into the job ----
  // (found, index): the job product a pick of the class would take the place of.
  std::pair<bool, std::size_t> library_place(job::ProductKind kind) const;
  // Using the product would put two products of one name on the job.
  bool library_taken(const job::Product& product) const;
  // (rooms, flights) a pick of the class would be on.
  std::pair<std::size_t, std::size_t> use_on(job::ProductKind kind) const;
  // The (label, tip) of the choice that serves only the waiting floors; `short_words` in the
  // picker, the long words on the library page.
  std::optional<std::pair<std::string, std::string>> first_only(job::ProductKind kind,
                                                                bool short_words) const;
  std::string use_short(const job::Product& product) const;
  std::pair<std::string, std::string> use_says(const job::Product& product) const;
  // Routes the pick, edits the job, closes the picker and says what happened.
  void use_from_library(const job::Product& product);
  // Puts those floors (room or flight ids) on the product.
  void use_for_rooms(const job::Product& product, const std::vector<std::string>& rooms);
  // Makes the product the job's product for all floors.
  void use_for_all(const job::Product& product);
};

namespace viewmenu {
// Sets the zoom factor to the text size's when it differs by more than 0.001.
void apply(float& zoom, app::shop::TextSize size);
// Takes the text-size keys out of this frame's events: the size they ask for, or none.
std::optional<app::shop::TextSize> keyed(app::shop::TextSize size);
// Keeps the size in the shop's own folder, when there is one: the words to show and whether
// they say a failure.
std::pair<std::string, bool> saved_words(const std::optional<std::filesystem::path>& own_folder,
                                         app::shop::TextSize size);
// The settings pane's text size row: the size picked in it this frame when it isn't `size`, else
// none (settings_look.cpp).
std::optional<app::shop::TextSize> settings_row(const controls::Kit& kit, app::shop::TextSize size);
}  // namespace viewmenu

}  // namespace grimsell
