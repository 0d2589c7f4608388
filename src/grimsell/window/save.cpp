// Saving the open job: where it goes (over its file, as a numbered copy beside it, or into the
// jobs folder for a job opened from testdata), what the jobs layer is told to expect on disk, the
// one sentence each outcome gives, and the "saved somewhere else" prompt. The shop's default
// settings changed from this window are saved here too.
#include "grimsell/window/saving.hpp"
#include "grimsell/window/viewer.hpp"

#include "app/folders.hpp"
#include "app/job_files.hpp"
#include "app/new_jobs.hpp"
#include "app/paths.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <fmt/core.h>

namespace grimsell {

namespace fs = std::filesystem;

std::string not_saved_words(const app::safe::Failed& failed) {
  using app::safe::Reason;
  // On this system a read-only file is one the user may not write: the advice says so.
  const std::string_view advice = failed.reason == Reason::ReadOnly
                                      ? "Allow writing to the file, then try again."
                                      : app::safe::reason_advice(failed.reason);
  return fmt::format(
      "Not saved: {}. The job's file is as it was, and your changes are still here. {}",
      app::safe::reason_words(failed.reason), advice);
}

std::string saved_copy_words(std::string_view copy_name, std::string_view first_name) {
  return fmt::format(
      "Saved as a copy, {}. This window is on the copy now; {} is as the other desk left it.",
      copy_name, first_name);
}

namespace {

// Gives the sentence for a save_job that wrote nothing. save_how turns Changed into the prompt
// before it gets here, so in practice that kind never reaches these words.
std::string failed_words(const app::jobs::NotSaved& why) {
  using Kind = app::jobs::NotSaved::Kind;
  switch (why.kind) {
  case Kind::Newer:
    return fmt::format("Not saved: {}. Nothing was written over: open it in the newer {}.",
                       why.words(), "Vandrel Pro");
  case Kind::Unreadable:
    return "Not saved: the job's file can't be read just now, so there's no telling whether "
           "another desk saved it. Your changes are still here. Wait a moment, then save again.";
  // A failed spare means the write stopped before the job's file was touched, so the advice is
  // about the choice rather than the disk. It quotes the button labels of differs_box, and the two
  // have to be changed together.
  case Kind::NotWritten:
    if (why.failed.stage == app::safe::Stage::Spare)
      return "Not saved: the other one couldn't be kept as a spare, so nothing was written over "
             "it. Your changes are still here. Save again and choose Save mine as a copy, or try "
             "Save over it again.";
    return not_saved_words(why.failed);
  // These two kinds share the general sentence after the switch. With no default label, a compiler
  // that checks switches over enums can point out a kind added later.
  case Kind::Message:
  case Kind::Changed: break;
  }
  return fmt::format("Not saved ({}). Check the disk has room, then save again.", why.message);
}

}  // namespace

// Works in three stages: settle what is still being typed, pick the target and what should be on
// disk there, then write. The window's path, bytes and flags change only after the write succeeds,
// so each early return leaves the job unsaved and still on its old file.
void Viewer::save_how(SaveHow how) {
  commit_notes();
  if (settings.typed) {
    // Copied out so that the key and text stay valid even if apply_typed clears settings.typed
    // while it runs.
    const settings::Held held = *settings.typed;
    apply_typed(held.shop, held.key, held.text);
  }
  if (!editor) return;

  const bool testdata = app::jobs::in_testdata(top.path);
  fs::path target = top.path;
  // Unchecked stands for both sorts of copy, whose target is a new name, and for a plain save when
  // no bytes were ever read from the file.
  app::jobs::SaveCheck expect = app::jobs::Unchecked{};
  // Tested before `how`, so even Over on a testdata job ends as a copy. Saving sample.json twice
  // from there gives sample.json and then sample-2.json in the jobs folder.
  if (testdata) {
    const fs::path folder = jobs_folder.empty() ? app::jobs::jobs_dir() : jobs_folder;
    if (!app::jobs::ensure_dir(folder)) {
      fail(
          "Not saved: the jobs folder couldn't be made. Check the disk has room, then save "
          "again.");
      return;
    }
    target = app::jobs::copy_target(folder, top.path);
  } else if (how == SaveHow::Copy) {
    // A path without a folder is in the current folder.
    target = app::jobs::copy_target(top.path.parent_path(), top.path);
  } else if (how == SaveHow::Over) {
    expect = app::jobs::Over{};
  } else if (opened_bytes) {
    // A plain save goes through only if the file still holds the text this window last read or
    // wrote; otherwise save_job answers Changed.
    expect = app::jobs::AsRead{*opened_bytes};
  }

  // A restored recovery copy begun from another version of the file: the user says which wins.
  if (how == SaveHow::Save && !testdata && autosave.saved_since) {
    differs = Differs{};
    return;
  }

  const bool as_copy = testdata || how == SaveHow::Copy;
  // The new number goes on a separate job, so a failed write leaves the open one with its old
  // number. For example, a copy of 2026-11-13_smith.json, which has no day number, is written as
  // 2026-11-13_smith-2.json with day number 2.
  std::optional<job::Job> renumbered;
  // A job numbered by day gets its copy's number from the copy's folder; others keep theirs.
  if (how == SaveHow::Copy && !testdata) {
    const std::optional<std::uint32_t> day =
        app::jobs::copy_number(target.parent_path(), editor->job);
    if (day != editor->job.day_number) {
      renumbered = editor->job;
      renumbered->day_number = day;
    }
  }

  auto saved = app::jobs::save_job(target, renumbered ? *renumbered : editor->job, expect);
  if (!saved) {
    if (saved.error().kind == app::jobs::NotSaved::Kind::Changed) {
      differs = Differs{};
      return;
    }
    fail(failed_words(saved.error()));
    return;
  }

  // Comes before saved(), so that the job marked as saved is the one on disk, new number included.
  if (renumbered) editor->renumber_day(renumbered->day_number);
  editor->saved();
  // The text just written becomes what the next plain save expects to find. Without this, the
  // window would take its own save for another desk's.
  opened_bytes = std::move(saved->text);
  extra_change = false;
  restored = false;
  discarded = false;
  autosave_done();

  // Read before top.path moves to the copy, because the sentences below name the file the window
  // was on.
  const std::string first_name = app::paths::name_of(top.path);
  if (as_copy) {
    top.path = target;
    const std::string photo_note = copy_photo(target);
    if (testdata) {
      message = fmt::format(
          "Saved a copy in the jobs folder. Files in testdata are the test answer key, so "
          "they're never saved over.{}",
          photo_note);
    } else if (renumbered) {
      message = app::jobs::copy_words(editor->job, first_name) + photo_note;
    } else {
      message = saved_copy_words(app::paths::name_of(target), first_name) + photo_note;
    }
  } else if (how == SaveHow::Over && saved->spare) {
    message = fmt::format(
        "Saved over it. The other one is kept beside the job as {} until the next save.",
        app::paths::name_of(app::safe::spare_of(target)));
  } else if (saved->gone) {
    message = "Saved. The job's file was gone from its folder, so it was written again.";
  } else if (saved->kept) {
    message = app::jobs::kept_words(*saved->kept);
  } else {
    message = "Saved.";
  }
  undo_offer = UndoOffer::Nothing;
}

// Returns false only when the store refuses the change, and then nothing here has changed. The
// later failures are reported, but the new default stays in use and the result is true.
bool Viewer::set_shop(const job::settings::Settings& settings) {
  if (settings == shop_settings) return true;
  // A second failure joins the first on the message line rather than hiding it.
  std::vector<std::string> said;
  job::settings::Settings taken = settings;
  if (store) {
    app::shop::Shop shop = store->shop;
    shop.settings = settings;
    if (auto done = store->set_shop(shop); !done) {
      fail(done.error());
      return false;
    }
    // Read back from the store, so the window and the editor use what it now holds.
    taken = store->shop.settings;
  }
  shop_settings = taken;
  if (editor)
    if (std::optional<std::string> why = editor->set_shop(taken))
      said.push_back(fmt::format(
          "This job's rooms don't solve with the shop's new default, so it keeps the last plan: "
          "{}",
          *why));
  // The settings file in own_folder is written only when there is no store to keep them.
  if (!store && own_folder)
    if (!app::shop::save(*own_folder / "settings.json", taken))
      said.push_back(
          "The shop setting wasn't saved: it holds until Vandrel Pro closes. Check the disk has "
          "room, then set it again.");
  if (!said.empty()) {
    std::string joined = said.front();
    for (std::size_t i = 1; i < said.size(); ++i) joined += " " + said[i];
    fail(std::move(joined));
  }
  return true;
}

// Draws the prompt for one frame and returns nothing until it is answered. It saves nothing
// itself; the answer goes back to the caller.
std::optional<DiffersAnswer> Viewer::differs_box(ui::Zoom zoom) {
  const app::theme::Palette& p = shown_palette();
  if (!ui::begin_box("differs", {440.0f, std::nullopt}, zoom)) return std::nullopt;
  const float gap = zoom.px(ui::gap(std::max(look.space_2, 1.0f)));
  const controls::Kit kit{look, p, zoom, installed};
  controls::words(kit, look.type_ramp.title, p.ink, "This job was saved somewhere else");
  ImGui::Dummy({0, gap});
  ui::text(fmt::format("The file for {} isn't the one you opened or last saved here: another "
                       "desk saved it, or it was replaced. Your changes aren't saved yet.",
                       top.title),
           true);
  ImGui::Dummy({0, gap});
  // The spare's name is spelled out here, while save_how takes it from spare_of, so the two must
  // agree.
  ui::text(fmt::format("A copy keeps both as jobs. Saving over it puts yours in its place and "
                       "keeps the other one as a spare, {}{}.",
                       app::paths::name_of(top.path), ".bak"),
           true);
  ImGui::Dummy({0, gap});
  std::optional<DiffersAnswer> out;
  // The same labels, in the same order, as the buttons drawn below. A true from box_row_keys
  // counts as Copy, like the primary button.
  static constexpr const char* buttons[] = {"Save mine as a copy", "Save over it", "Cancel"};
  if (ui::box_row_keys(buttons)) out = DiffersAnswer::Copy;
  if (controls::primary("Save mine as a copy", true, p)) out = DiffersAnswer::Copy;
  hover::tip(
      "Keep both: yours becomes a new job beside this one, and this window carries on with the "
      "copy");
  ui::next_in_row("Save over it");
  if (ui::button("Save over it")) out = DiffersAnswer::Over;
  hover::tip(
      "Yours takes its place. The other one is kept beside the job as a spare until the "
      "next save");
  ui::next_in_row("Cancel");
  if (ui::button("Cancel")) out = DiffersAnswer::Cancel;
  hover::tip_key("Save nothing yet and stay on this job", "Esc");
  // Looked at last, so a button pressed in the same frame wins over a dismissal.
  if (!out && ui::box_dismissed()) out = DiffersAnswer::Cancel;
  ui::end_box(out.has_value());
  return out;
}

}  // namespace grimsell
