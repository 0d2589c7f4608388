// The application object: the one value the window owns for its whole life and calls once a
// frame. It holds everything that outlives a screen (the look, the folders, the shop's data, the
// home screen's list and boxes, the update state, the start-up session, the window keeper) and
// the current screen with its job window. The job window never calls the shell: it leaves
// requests in its own fields, which the shell reads right after the job window's frame.
//
// The frame's order and the moves between screens are in shell.cpp; the launch callback that
// turns the entry's start data into a ready shell is in shell_launch.cpp.
#pragma once

#include "app/folders.hpp"
#include "app/home_row.hpp"
#include "app/listing.hpp"
#include "app/listing_worker.hpp"
#include "app/look.hpp"
#include "app/move.hpp"
#include "app/new_jobs.hpp"
#include "app/safe.hpp"
#include "app/shop.hpp"
#include "app/start_plan.hpp"
#include "app/store.hpp"
#include "app/trash.hpp"
#include "app/view.hpp"
#include "grimsell/home/guide.hpp"
#include "grimsell/home/home_parts.hpp"
#include "grimsell/home/home_screen.hpp"
#include "grimsell/library/library_screen.hpp"
#include "grimsell/services/fetch.hpp"
#include "grimsell/services/path_line.hpp"
#include "grimsell/services/requests.hpp"
#include "grimsell/services/shop_data.hpp"
#include "grimsell/services/winplace.hpp"
#include "grimsell/shell/entry.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/texture.hpp"
#include "grimsell/ui/window.hpp"
#include "grimsell/views/customer_form.hpp"
#include "job/job.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace report {
struct Picture;
}

struct ImFont;

namespace grimsell {
class Viewer;
}

namespace grimsell::shell {

namespace fs = std::filesystem;

// The current screen. The job window of `Job` is the shell's `viewer`; nothing else is held
// with a screen.
enum class Screen : std::uint8_t { Home, Job, Library };

// What the pending image dialog is for.
struct ImageFor {
  enum class Kind : std::uint8_t { FormSheet, JobSheet, Logo };
  Kind kind = Kind::FormSheet;
  fs::path job;  // JobSheet only
  friend bool operator==(const ImageFor&, const ImageFor&) = default;
};

// The update check's answer, handed from its thread to the frame. The check's thread sends one
// answer (the manifest's text, or none) or hangs up; the frame polls without waiting.
class UpdateChannel {
public:
  enum class Poll : std::uint8_t { Waiting, Gone, Answered };
  void send(std::optional<std::string> text);
  void hang_up();
  // Answered moves the answer into `text`.
  Poll poll(std::optional<std::string>& text);

private:
  std::mutex lock_;
  Poll state_ = Poll::Waiting;
  std::optional<std::string> text_;
};
using UpdateReceiver = std::shared_ptr<UpdateChannel>;

// Whose installer the update manifest is read for. This build's is Linux.
enum class Platform : std::uint8_t { MacOs, Windows, Linux };

// How the update check fetches the manifest: its text, or none.
using Fetch = std::function<std::optional<std::string>(const std::string& address)>;

using BinNote = app::jobs::BinNote;

// The new-job form while it is open (new_form.cpp): what was typed, the day names of the listed
// jobs taken when it opened, the measure-sheet picture chosen, the note it shows and the preview
// sentence with the texts it was made for.
struct Form {
  enum class Field : std::uint8_t { None, LastName, Date };
  struct Preview {
    std::string date;
    std::string last_name;
    std::string sentence;
    friend bool operator==(const Preview&, const Preview&) = default;
  };
  app::jobs::NewJob job;
  std::vector<app::jobs::DayName> days;
  std::optional<fs::path> sheet;
  std::optional<std::string> note;  // a refusal, a picture check's sentence or a drop note
  Field note_field = Field::None;   // none: the note shows under the measure-sheet row
  Field focus = Field::None;        // one-shot: taken when the form is drawn
  std::optional<Preview> preview;
  friend bool operator==(const Form&, const Form&) = default;
};

// What one frame of the new-job form answered: its buttons, keys and measure-sheet row, and
// whether any text was typed in the window.
struct FormAnswer {
  enum class Kind : std::uint8_t { None, Cancel, Create };
  Kind kind = Kind::None;
  bool choose = false;
  bool remove = false;
  bool typed = false;
};

class Shell;

}  // namespace grimsell::shell

namespace grimsell::folders_ui {

// What an open folder dialog is for.
enum class Which : std::uint8_t { Jobs, Shared };

// The answers of the "Use this jobs folder?" box that change something.
enum class Change : std::uint8_t { Move, JustLook };

// The shell's folder state: where the choice is kept, the folders that must stay, the folders
// waiting for an answer and the folder dialog that is open.
struct Folders {
  // folders.json; none when the environment named the jobs folder (a new choice then holds for
  // this run only)
  std::optional<std::filesystem::path> choice_file;
  std::optional<std::filesystem::path> own;  // the shop's own folder of this computer
  std::optional<std::filesystem::path> ask;  // a picked jobs folder waiting to be confirmed
  // A picked shared folder waiting for the copy answer, with the name of what it lacks.
  std::optional<std::pair<std::filesystem::path, std::string>> seed;
  std::optional<std::filesystem::path> local;  // the local app folder
  std::optional<std::pair<Which, services::Pending>> dialog;
  services::Picker picker;
  // The file operations a move of the jobs folder makes; tests put in failing ones.
  std::shared_ptr<app::folders::Ops> ops = std::make_shared<app::folders::Real>();
};

// Records a folder choice in folders.json when the choice is kept there: `set` changes what was
// read, and the own folder is filled in when the file had none. The note to add to the sentence
// when it couldn't be read or written; none when it was kept or isn't kept.
std::optional<std::string> keep_choice(const Folders& folders,
                                       const std::function<void(app::folders::Choice&)>& set);

// Starts the native folder dialog, titled "Pick a folder", without waiting.
services::Pending system_folder_picker();

}  // namespace grimsell::folders_ui

namespace grimsell::shell::openjob {
services::Pending system_job_picker();
}
namespace grimsell::shell::sheetfile {
services::Pending sheet_picker();
services::Pending logo_picker();
}  // namespace grimsell::shell::sheetfile

namespace grimsell::shell {

struct OpenAhead;
struct OpenFlags;
struct Prepared;

class Shell {
public:
  // The shop's data, shared with the job window shown or parked; the fields below that name it
  // are views of it.
  std::shared_ptr<services::ShopData> shop_data = std::make_shared<services::ShopData>();

  // ---- The look and the screens ----
  app::theme::Look look;
  ui::Installed installed;
  // The zoom the text size asks for; the fonts are baked again at it between frames.
  float zoom_wanted = 1.0f;
  Screen screen = Screen::Home;
  std::unique_ptr<Viewer> viewer;  // present exactly while the screen is Job
  std::unique_ptr<Viewer> parked;  // the job window parked while the library page is shown
  library::library_page::Page library_page;
  std::string last_title;
  winplace::Keeper keeper{};
  std::optional<app::start::Session> session;
  // Frames the program lays out at the start without painting them: they don't count as painted.
  std::uint64_t unpainted_frames = 0;

  // ---- Folders and files ----
  fs::path& jobs_folder = shop_data->jobs_folder;
  folders_ui::Folders folders;
  std::optional<fs::path> settings_file;
  std::optional<fs::path>& library_file = shop_data->library_file;
  app::jobs::Bin bin;
  std::optional<std::string>& desk = shop_data->desk;
  std::optional<app::safe::Failed>& desk_failure = shop_data->desk_failure;
  bool& hold = shop_data->hold;
  std::optional<std::int32_t> zone_offset;  // minutes east of UTC

  // ---- The shop's data ----
  job::settings::Settings& shop_settings = shop_data->settings;
  app::shop::Details& details = shop_data->details;
  std::shared_ptr<const report::Picture>& logo = shop_data->logo;
  std::vector<job::Product>& products = shop_data->products;
  bool& library_locked = shop_data->library_locked;
  std::optional<app::store::Store>& store = shop_data->store;
  std::optional<std::string>& quoting_program = shop_data->quoting_program;
  bool& updates_allowed = shop_data->updates_allowed;
  app::shop::TextSize& text_size = shop_data->text_size;
  std::optional<bool>& ribbon_folded = shop_data->ribbon_folded;

  // ---- The update state ----
  UpdateReceiver update_receiver;  // null when no check is running
  std::optional<std::string> update_offer;
  Fetch fetch;
  std::optional<Platform> platform = Platform::Linux;

  // ---- The home screen ----
  std::vector<app::jobs::JobRow> rows;
  // Reads the rows (and keeps the row cache): at once for `list`, on its thread for the folder
  // poll once the program turns the thread on (the headless tests keep every read inline).
  app::jobs::ListingWorker lister;
  app::jobs::Look folder_look;
  double last_look_time = 0.0;
  std::vector<std::pair<fs::path, std::string>> waiting;
  std::string search;
  std::optional<fs::path> selected;
  std::optional<std::string> message;
  // The home message's sentence when it tells of something done (a job moved to the Trash, a
  // customer saved), shown in the look of a thing done rather than as a warning. Kept as the
  // words, so that any other sentence written to the message later reads as a warning.
  std::string message_done;
  // The file manager started for the jobs folder, until it ends, with the sentence to say should
  // it end badly: xdg-open starts, then finds no file manager.
  std::optional<std::pair<services::Ending, std::string>> folder_opening;
  std::optional<std::string> folder_problem;
  bool folder_missing = false;
  // The Trash check of the jobs folder: the folder it was made for and why the Trash can't take
  // that folder's files (none: it can).
  std::optional<std::pair<fs::path, std::optional<std::string>>> bin_check;
  std::optional<home::Deleting> deleting;
  std::optional<BinNote> bin_note;
  std::optional<std::pair<fs::path, customer::CustomerForm>> customer_edit;
  std::optional<guide::Guide> guide;
  // What the guide's search for a practice job has read of the jobs folder's files.
  app::jobs::SampleMemo samples;
  bool focus_search = false;
  bool home_menu_open = false;  // a home menu's panel was open when the title bar was last drawn
  bool new_form_next = false;
  bool pick_jobs_folder = false;
  bool open_on_quote = false;
  bool keep_note = false;
  bool about_open = false;
  bool about_licenses = false;

  // ---- Forms and dialogs ----
  std::optional<Form> form;
  std::optional<std::string> today;
  std::optional<services::Pending> job_dialog;
  std::optional<services::Pending> image_dialog;
  ImageFor image_purpose;
  services::Picker job_picker;
  services::Picker sheet_picker;
  services::Picker logo_picker;
  // Where the form's date comes from: read once per run, into `today`.
  std::function<std::string()> date_source;

  // ---- The About box's icons, "icon-small" and "icon-full", made once ----
  std::optional<std::pair<ui::Texture, ui::Texture>> about_icons;
  ui::TextureMaker make_texture = ui::gl_texture;

  // A fresh shell for a jobs folder: installs the look in the current toolkit context, makes the
  // jobs folder when it is missing and reads the jobs list. Never fails: a folder that can't be
  // made is said on the home screen. The launch, which reads the shop's files first, lists the
  // jobs itself (`list_jobs` false). The fonts are baked at `zoom` (the launch's is the saved
  // text size's, so that they are baked once).
  Shell(ui::Window& window, app::theme::Look look, fs::path jobs_folder, bool list_jobs = true,
        ui::Zoom zoom = {});
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  ui::Window& window() const { return *window_; }

  // Between frames (the toolkit's fonts can't change inside one): installs the look again when
  // the text size asked for another zoom. Whether the fonts changed, so that the renderer makes
  // its font texture again.
  bool settle_zoom();

  // ---- The frame (shell.cpp) ----
  // Once a frame, inside the toolkit's frame: the start-up step, then `show`.
  void ui();
  void show();
  // Carries out a request to leave the current screen.
  void go(const services::Go& request);

  // ---- Opening jobs, the library page and shop files ----
  // Opens a job file as the job window: with the measure-sheet picture given, and from this
  // desk's recovery copy when `restore` is set. The sentence why it can't.
  std::expected<void, std::string> open_as(const fs::path& path,
                                           const std::optional<fs::path>& sheet, bool restore);
  // The opening asked from the home screen, with `prepare` on the opener's worker
  // (open_ahead.hpp); inline, the same as `open_as` and the home line's "won't open" sentence.
  void open_later(const fs::path& path);
  // Asks the opener's worker to prepare `path` for the ask on its way.
  void ask_opening(const fs::path& path);
  // The home screen wrote into `path`: an opening of it on its way reads the file again.
  void written_under_opening(const fs::path& path);
  // Once the worker has answered the last ask: its job window, or why the file won't open on the
  // home line. Nothing while it works.
  void take_opening();
  // The opening's steps on the window's thread: before `prepare` (the flags taken, the shared
  // folder read again), and the job window built from what it found.
  OpenFlags open_begin();
  void open_ready(const fs::path& path, const std::optional<fs::path>& sheet, Prepared ready,
                  OpenFlags flags);
  // The opener: its worker and the ask it answers.
  std::unique_ptr<OpenAhead> open_ahead;
  // What the ask on its way puts back should it not open, taken from it for the ask replacing it:
  // the boxes a dropped file closed come back if neither opens.
  std::function<void()> asked_unopened();
  void open_library();
  // Puts the parked job window back on the screen; false when none was parked.
  bool back_to_job();
  void lib_leave();
  void lib_commit_all();
  void library_page_frame();
  // ---- The library page (library_page.cpp drives it; the page's drawing fills it in) ----
  // The action reported this frame; carried out and cleared at the end of the page's frame.
  std::optional<library::LibraryAct> library_act;
  void lib_act(const library::LibraryAct& act);
  void lib_commit(library::library_page::F field);
  // Saves the product library and puts the sentence, or why it wasn't saved, on the page.
  void lib_write(std::string_view sentence);
  // The page's own drawing (`LibraryScreen`, lent this shell's fields for the call), each into
  // the panel the shell laid out.
  void lib_top();
  void lib_form();
  void lib_starter();
  void lib_list();
  void lib_delete(const std::string& label);
  void use_shop_file(const fs::path& file);
  void use_shop_file(const fs::path& file, ShopFile read);
  void use_library_file(const fs::path& file);

  // ---- The home screen ----
  void home();
  void list();
  // `list` with the rows read on the lister's thread: the folder's state is taken now, the rows
  // the home screen shows stay until the new ones are taken whole (`take_listing`).
  void list_later();
  // Puts the rows `list_later` asked for in place once they are whole, keeping the pick.
  void take_listing();
  void home_again();
  void new_form();
  void bin_note_box();
  // Moves the pick `step` rows down the shown list (up when negative) and keeps it on a shown job.
  void keep_selection(std::int32_t step);
  // The rows the search finds, in the order the list shows them.
  std::vector<const app::jobs::JobRow*> shown() const;
  // The home screen's bars (`HomeScreen`, lent this shell's fields for the call).
  using TopPresses = home::HomeTopPresses;
  TopPresses home_top();
  using BodyAsks = home::HomeBodyAsks;
  BodyAsks home_body(std::int32_t step);
  bool home_status();
  // Asks about deleting the picked job, when one can be.
  void ask_delete();
  // The delete question, drawn while one waits; carries out its answer.
  void delete_confirm();
  // Carries out the home customer form's action for the job at `path`.
  void customer_act(home::CustomerAction action, const fs::path& path,
                    const job::Customer& customer);

  // ---- Boxes, dialogs and folders ----
  void take_files(const std::vector<fs::path>& paths);
  void poll_job_dialog();
  void poll_image_dialog();
  void job_requests();
  void form_modal();
  // Carries out one frame's answer of the new-job form, after the form was drawn.
  void form_answer(const FormAnswer& answer);
  // A picture for the new-job form: kept as its measure sheet when it passes the picture check,
  // else the check's sentence is the form's note. Nothing without a form.
  void form_sheet(const fs::path& picture);
  // A picture for the open job: copied beside it as its measure sheet. Whether it became it.
  bool job_sheet(const fs::path& picture);
  void poll_folder_dialog();
  void folder_boxes();
  void drop_cover();
  void about_box();
  void use_shared_folder(const std::optional<fs::path>& folder);
  void open_shared(const fs::path& folder);
  void start_folder_dialog(folders_ui::Which which);

  // ---- Native dialogs, pictures and dropped files (files.cpp, dialog.hpp) ----
  // Polls a pending dialog once. Still open: none, and a repaint is asked for in 0.25 s. Ended:
  // the field is emptied and the answer given, the path picked or none; a dialog that couldn't
  // start says why on the message line first.
  std::optional<std::optional<fs::path>> poll_dialog(std::optional<services::Pending>& pending);
  // A sentence for the user: the job window's message line when one is shown, else the home
  // screen's.
  void say(std::string sentence, bool failure);
  // A sentence of something done, on the home message line in the look of a thing done.
  void say_done(std::string sentence);

  // ---- The update check ----
  void start_update_check();

  // ---- The jobs folder and the shop's folder ----
  // A sentence of the folder choice: on the job window's message line when one is shown (as a
  // failure or a plain note), else on the home message line.
  void folder_say(std::string sentence, bool failed);
  // Why a picked jobs folder can't be the jobs folder; none when nothing refuses it.
  std::optional<std::string> jobs_refusal(const fs::path& picked) const;
  // The "Use this jobs folder?" box, drawn while a picked folder waits for it.
  void folder_ask_box();
  // Makes the picked folder the jobs folder, moving the jobs there or just looking there.
  void change_jobs(const fs::path& picked, folders_ui::Change how);
  // The copy question, drawn while a shared folder waits for it.
  void seed_ask_box();
  // Starts using a shared folder, filling it first where it lacks this computer's files.
  void share_from(const fs::path& folder);
  // This computer's own shop setting defaults, product list and quoting program.
  struct OwnThings {
    job::settings::Settings settings;
    std::vector<job::Product> products;
    std::optional<std::string> program;
  };
  OwnThings own_things() const;
  // This computer's own shop details and its logo file's bytes.
  std::pair<app::shop::Details, std::optional<std::string>> own_shop() const;
  // Takes the shared store's products, setting defaults, quoting program, details and logo into
  // the shop's data (when a store is in use) and hands the change on to the job windows held.
  void take_shared();
  // Has the job window shown and the parked one solve their plans again when the shop's setting
  // defaults are no longer `was`; the rest of the shop's data they read as it is.
  void hand_on(const job::settings::Settings& was);

private:
  ui::Window* window_;

  void leave_job();
  void show_guide();
  void take_update();
  void keys_off_job();
};

// The update manifest's offer for this build: the newer version's text, or none.
std::optional<std::string> offered(std::string_view manifest, std::string_view version,
                                   std::optional<Platform> platform);

// The zoom of the shop file's text size, which the launch bakes the fonts at.
ui::Zoom text_zoom(const ShopFile& shop);

// The launch callback: turns the entry's start data into a ready shell once the window and its
// graphics exist. `card` is the graphics adapter the window runs on; `lists` how the folder poll
// (and, when the start opens a job, the first listing) reads the jobs list.
std::unique_ptr<Shell> launched(
    ui::Window& window, const entry::Launch& start, std::optional<std::string> card,
    app::jobs::ListingWorker::Run lists = app::jobs::ListingWorker::Run::Inline);

}  // namespace grimsell::shell
