// The home screen's drawing that reads and keeps the shell's home fields: the top bar, the
// grouped jobs list with the messages above it, the status line, and the delete question. The
// shell lays the frame out and carries out what these hand back after its panels are drawn
// (shell/home_frame.cpp); the drawing here is given the shell's fields for the call.
#pragma once

#include "app/home_row.hpp"
#include "app/look.hpp"
#include "app/shop.hpp"
#include "app/trash.hpp"
#include "app/view.hpp"
#include "grimsell/ui/look.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::home {

// The home screen's delete confirmation; the shell only keeps it and drops it off the home screen.
// What the question says is made from it each frame.
struct Deleting {
  std::filesystem::path path;   // the job file
  std::string title{};          // the job's full title as the list shows it
  std::string holds{};          // what the job holds, in one sentence
  app::jobs::FileList files{};  // the files that go with it, listed when the question opened
  friend bool operator==(const Deleting&, const Deleting&) = default;
};

// The top bar's presses.
struct HomeTopPresses {
  bool new_job = false;
  bool open = false;
  bool library = false;
};

// The grouped list's asks, given the frame's arrow-key step: a job to pick and a job to open.
struct HomeBodyAsks {
  std::optional<std::filesystem::path> pick;
  std::optional<std::filesystem::path> open;
};

// The shell's home fields, lent for one call.
struct HomeScreen {
  const app::theme::Look& look;
  ui::Installed& installed;
  const std::vector<app::jobs::JobRow>& rows;
  std::string& search;
  std::optional<std::filesystem::path>& selected;
  bool& focus_search;
  bool folder_missing = false;
  const std::optional<std::string>& folder_problem;
  std::optional<std::string>& message;
  bool& pick_jobs_folder;
  bool& new_form_next;
  const std::vector<std::pair<std::filesystem::path, std::string>>& waiting;
  app::shop::TextSize text_size = app::shop::TextSize::Normal;
  const std::optional<std::string>& update_offer;
  bool updates_allowed = true;
  bool message_done = false;  // the message tells of something done, not of a problem

  // The rows the search finds, in the order the list shows them.
  std::vector<const app::jobs::JobRow*> shown() const;
  // The top bar's presses.
  HomeTopPresses home_top();
  // The grouped list, given the frame's arrow-key step.
  HomeBodyAsks home_body(std::int32_t step);
  // The status line; whether its Show in the file manager was pressed.
  bool home_status();
};

// The delete question's answer this frame.
enum class DeleteAnswer : std::uint8_t { Waiting, Keep, Delete };

// The delete question for the job asked about, drawn while it waits: every way out but its Delete
// button keeps the job.
DeleteAnswer delete_question(const app::theme::Look& look, ui::Installed& installed,
                             const Deleting& asked);

}  // namespace grimsell::home
