// The shop's data as the whole program holds it: one record, made by the shell and shared with
// every job window it opens, so the home screen, the library page and a job read and change the
// same products, settings, store and folders, and nothing has to be copied back and forth or
// kept in step. The shell and the job window name these fields as their own (references into
// the record); a job window made on its own, as in tests, gets a record of its own.
#pragma once

#include "app/safe.hpp"
#include "app/shop.hpp"
#include "app/start_plan.hpp"
#include "app/store.hpp"
#include "app/view.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace report {
struct Picture;
}

namespace grimsell::services {

struct ShopData {
  // ---- Folders and this desk ----
  std::filesystem::path jobs_folder;
  std::optional<std::filesystem::path> own_folder;  // the shop's own folder, when there is one
  std::optional<std::filesystem::path> library_file;
  std::optional<std::string> desk;                // this computer's id; none: no recovery copies
  std::optional<app::safe::Failed> desk_failure;  // why there is no desk id
  bool hold = false;                              // hand every snapshot to the crash slot

  // ---- What the shop keeps ----
  job::settings::Settings settings;  // the shop's setting defaults
  app::shop::Details details;
  std::shared_ptr<const report::Picture> logo;  // shared with the printed sets, never copied
  std::vector<job::Product> products;
  bool library_locked = false;  // the library file didn't read: nothing is written over it
  std::optional<app::store::Store> store;  // the shared folder, while the shop uses one
  std::optional<std::string> quoting_program;
  bool updates_allowed = true;
  app::shop::TextSize text_size = app::shop::TextSize::Normal;
  std::optional<bool> ribbon_folded;  // none: folded while the window is short

  // The graphics in use, while the program has a session.
  std::optional<app::start::InUse> in_use;
};

}  // namespace grimsell::services
