// The job window as the shell sees it: the fields the shell writes before the window's frame and
// reads right after it, and the few calls the shell makes. The window's own panels (plan editing,
// products, quote, settings) come later; for now its frame paints the job's plan fitted to the
// window, asks "Save your changes?" before a change is lost and keeps its requests for the shell.
#pragma once

#include "app/look.hpp"
#include "app/shop.hpp"
#include "app/start_plan.hpp"
#include "app/store.hpp"
#include "app/view.hpp"
#include "grimsell/shell/autosave.hpp"
#include "grimsell/shell/shell.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plan {
class Editor;
}

namespace grimsell {

// The job window's top texts: the window title, the job's title line and its measured-by line.
struct Top {
  std::string title;
  std::string path;
  std::string measured;
  std::optional<std::string> extra;
  std::size_t problems = 0;  // the solver's problem count of a job that can't be edited

  // Refreshes the texts from the job.
  void sync(const job::Job& job);
};

// A sentence on the job window's message line.
struct Said {
  std::string text;
  bool failure = false;
  friend bool operator==(const Said&, const Said&) = default;
};

// Opening the job again from its recovery copy.
struct Reopen {
  std::optional<std::filesystem::path> sheet;
  bool quote = false;
  friend bool operator==(const Reopen&, const Reopen&) = default;
};

class Viewer {
public:
  // ---- Written by the shell ----
  bool shell_box_up = false;

  // ---- Requests and values the shell reads after the frame ----
  bool wants_guide = false;  // one-shot
  bool wants_library = false;
  std::optional<job::ProductKind> picker_tab;  // taken; set while the library picker is open
  job::settings::Settings shop_settings;
  std::optional<std::string> quoting_program;
  app::shop::Details details;
  std::shared_ptr<const report::Picture> logo;
  bool updates_allowed = true;
  app::shop::TextSize text_size = app::shop::TextSize::Normal;
  std::optional<bool> ribbon_folded;
  std::optional<app::start::InUse>
      in_use;  // the graphics in use, while the shell holds the session
  bool graphics_forgotten = false;
  bool products_changed = false;  // one-shot
  bool store_changed = false;     // one-shot
  std::vector<job::Product> products;
  std::optional<app::store::Store> store;
  bool library_locked = false;
  std::optional<int> wants_folder;   // taken: 0 jobs folder, 1 shared folder, 2 stop sharing
  bool wants_about = false;          // one-shot
  std::optional<Reopen> reopen;      // taken
  std::optional<shell::Go> gone;     // taken
  std::optional<shell::Go> held_go;  // waits behind the "Save your changes?" prompt
  bool find_on_home = false;         // one-shot, read with a Home request
  bool wants_logo = false;           // one-shot
  int sheet_ask = 2;                 // 0 choose, 1 take off, 2 nothing
  std::optional<Said> message;

  // ---- The job and its files ----
  std::filesystem::path jobs_folder;
  std::filesystem::path path;
  std::string file_bytes;  // as read at open or written at the last save
  std::optional<std::filesystem::path> settings_file;
  std::optional<std::filesystem::path> library_file;
  std::string last_title;
  std::optional<std::string> desk;
  std::optional<app::safe::Failed> desk_failure;
  bool hold = false;
  bool restored = false;                 // started from a recovery copy: unsaved at once
  std::vector<std::string> asked_rooms;  // rooms the window asked a product for
  bool quitting = false;
  bool quote_view = false;
  std::optional<std::string> sheet;  // the measure-sheet picture's path

  // ---- Pictures the shell hands over (dropped or picked files) ----
  bool settings_open = false;   // the settings pane is open
  bool shop_defaults = false;   // it shows "Shop defaults" rather than "This job"
  bool your_shop_open = false;  // its "Your shop" section, where the logo is set, is showing
  bool sheet_hidden = false;    // the user hid the measure sheet
  bool sheet_folded = false;    // folded for lack of room beside the plan
  std::optional<std::filesystem::path> logo_file;  // the last picture taken as the logo
  // The settings pane shows the place where the shop's logo is set.
  bool logo_place() const { return settings_open && shop_defaults && your_shop_open; }
  // The picture becomes the shop logo; one that can't be read is said on the message line.
  void logo_from(const std::filesystem::path& picture);
  // Loads the measure-sheet picture from the path (none clears it) and remembers the path; a
  // picture loaded while the user had hidden the sheet shows it again.
  void load_sheet(const std::optional<std::filesystem::path>& picture);

  app::theme::Look look;
  Top top;
  std::unique_ptr<plan::Editor> editor;  // none for a job that can't be edited
  std::vector<std::string> problems;     // the solver's sentences when there is no editor
  // Changes not yet saved that the plan editor doesn't track (the panels that make them come
  // later); and whether the user chose to lose the unsaved changes.
  bool edited = false;
  bool discarded = false;

  // ---- Autosave and the recovery prompt (autosave.hpp) ----
  autosave::Auto autosave;
  // The autosave step of the frame, after the top texts are synchronised.
  void autosave_step(ui::Window& window);
  // The recovery prompt of the frame, after the title and the close request are handled: its
  // answer goes to the message line, and "Restore it" to `reopen`.
  void recover_prompt(ui::Window& window);
  // Run by the shell right after the frame: the next frame at once when a snapshot is due.
  void autosave_after(ui::Window& window);
  // Ends autosave: the job was left with nothing unsaved, saved, or its changes discarded.
  void autosave_done();
  // The job opened from this recovery copy; `changed`: the job file was saved since it began.
  void autosave_restored(const app::recover::Found& copy, bool changed);

  // ---- The shop's data handed on ----
  // Takes new shop setting defaults: the plan is made again with them, or keeps its last
  // outlines (and says why) when its rooms don't solve with them.
  void take_shop(const job::settings::Settings& defaults);
  // Lays the carpet out again after the shop's data changed.
  void refresh_layout();

  // A new job window: the plan editor, or none with the solver's sentences for a job that can't
  // be edited.
  static std::unique_ptr<Viewer> new_in(const app::theme::Look& look, Top top,
                                        std::unique_ptr<plan::Editor> editor,
                                        std::vector<std::string> problems,
                                        std::optional<std::string> sheet);
  Viewer();
  ~Viewer();
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  // One frame of the job window: handles the window's close request itself.
  void show(ui::Window& window);
  bool dirty() const;
  void fail(std::string sentence);
  // With unsaved changes keeps the request behind the prompt; otherwise a Quit closes the window
  // and any other request goes to the shell as `gone`.
  void leave(ui::Window& window, const shell::Go& request);
  bool has_carpet() const;  // a plan editor whose job has carpet on
  void commit_notes();
  void commit_product();
  void commit_customer();
  void open_quote();

  // ---- Products handed over by the library page ----
  // Gives the job a copy of the product; refuses a name clash in its own words.
  void use_from_library(const job::Product& product);
  // Gives the product to the rooms the window asked a product for.
  void use_for_rooms(const job::Product& product, const std::vector<std::string>& rooms);
  // What was handed over, kept by the stand-in until the job's products panel takes it.
  std::vector<std::pair<job::Product, std::vector<std::string>>> handed;

private:
  void carry_out(ui::Window& window, const shell::Go& request);
};

namespace viewmenu {
// Sets the zoom factor to the text size's when it differs by more than 0.001.
void apply(float& zoom, app::shop::TextSize size);
// The text-size keys of this frame: one size larger or smaller, or none.
std::optional<app::shop::TextSize> keyed(app::shop::TextSize size);
// Saves the size beside the shop settings file: the sentence and whether saving failed.
std::pair<std::string, bool> saved_words(const std::optional<std::filesystem::path>& settings_file,
                                         app::shop::TextSize size);
}  // namespace viewmenu

namespace views {
void forget_sheet_texture();
}

}  // namespace grimsell
