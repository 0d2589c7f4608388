// Print and Save as PDF: the printed set made on the window's thread with the shop's heading,
// today's date and the measure-sheet picture (prepared once while the sheet is unchanged), then
// opened in the PDF viewer from the private folder, or written beside the job.
#include "grimsell/services/printing.hpp"
#include "grimsell/window/viewer.hpp"

#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "app/photo_map.hpp"
#include "plan/edit/editor.hpp"
#include "report/print.hpp"

#include <fstream>

#include <fmt/core.h>

namespace grimsell {

namespace fs = std::filesystem;

std::pair<std::expected<report::PrintSet, std::string>, std::optional<std::string>>
Viewer::print_set_with(const std::optional<SheetKey>& sheet) {
  if (!editor) return {std::unexpected("the job doesn't solve, so there's no plan"), std::nullopt};
  std::shared_ptr<const report::Picture> picture;
  std::optional<std::string> note;
  if (sheet) {
    std::lock_guard held(sheet_picture->lock);
    SheetPicture& kept = *sheet_picture;
    if (!kept.broken && kept.key && kept.picture && kept.key->same(*sheet)) {
      picture = kept.picture;
    } else {
      ++kept.prepared;
      auto made = app::photo_map::print_photo(sheet->path.string(), sheet->turn);
      if (made) picture = std::make_shared<const report::Picture>(*std::move(made));
      if (!kept.broken) {
        kept.key.reset();
        kept.picture.reset();
        // Kept for reuse only when the file's time and size tell a change.
        if (picture && sheet->mtime_ns && sheet->size) {
          kept.key = *sheet;
          kept.picture = picture;
        }
      }
      if (!picture)
        note = fmt::format(
            "The measure sheet is left out of the pages: {} can't be read now. It may have been "
            "moved or damaged: Replace it on the View tab.",
            app::paths::name_of(sheet->path));
    }
  }
  const std::optional<report::ShopHead> head = shop.head(logo);
  auto set =
      report::print_set_shop(editor->job, editor->print_plan(), editor->solved.flights,
                             wall_lengths ? plan::draw::Mode::Walls : plan::draw::Mode::Running,
                             today(), print_pages, editor->values(), picture, head);
  return {std::move(set), std::move(note)};
}

std::pair<std::expected<std::vector<std::uint8_t>, std::string>, std::optional<std::string>>
Viewer::printout_said() {
  auto [set, note] = print_set_with(sheet_key_now());
  if (!set) return {std::unexpected(std::move(set.error())), std::move(note)};
  return {std::move(set->pdf), std::move(note)};
}

namespace {

std::string_view bytes_of(const std::vector<std::uint8_t>& pdf) {
  return {reinterpret_cast<const char*>(pdf.data()), pdf.size()};
}

}  // namespace

void Viewer::print() {
  commit_notes();
  fs::path name = ::grimsell::pdf_path(top.path, jobs_folder).filename();
  if (name.empty()) name = "grimsell.pdf";
  auto [pdf, note] = printout_said();
  if (!pdf) {
    fail(fmt::format("Nothing to print: {}.", pdf.error()));
    return;
  }
  auto file = private_pdf(name.native(), bytes_of(*pdf));
  if (!file) {
    fail(
        "Not printed: the PDF couldn't be written. Use Save as PDF and print it from the jobs "
        "folder.");
    return;
  }
  if (!launch::used().open(*file)) {
    fail(
        "The PDF viewer didn't open. Use Save as PDF and open the PDF from the jobs folder to "
        "print.");
    return;
  }
  const std::string said =
      "The work order is open in your PDF viewer: choose File, then Print, there.";
  if (note) {
    fail(fmt::format("{} {}", said, *note));
  } else {
    message = said;
  }
  offer_handed_off();
}

void Viewer::save_pdf() {
  commit_notes();
  const fs::path target = ::grimsell::pdf_path(top.path, jobs_folder);
  auto [pdf, note] = printout_said();
  if (!pdf) {
    fail(fmt::format("No PDF: {}.", pdf.error()));
    return;
  }
  // Written directly: a PDF is made again whenever it is wanted.
  const char* const unwritten =
      "No PDF: it couldn't be written next to the job. Check the disk has room, then try again.";
  if (!app::jobs::ensure_dir(target.parent_path().empty() ? fs::path(".") : target.parent_path())) {
    fail(unwritten);
    return;
  }
  {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pdf->data()),
              static_cast<std::streamsize>(pdf->size()));
    out.close();
    if (!out) {
      fail(unwritten);
      return;
    }
  }
  const std::string file_name = app::paths::name_of(target);
  const bool beside = target.parent_path() == top.path.parent_path();
  const std::string said = beside ? fmt::format("Saved {}, next to the job.", file_name)
                                  : fmt::format("Saved {} in the jobs folder.", file_name);
  if (note) {
    fail(fmt::format("{} {}", said, *note));
  } else {
    message = said;
  }
  last_pdf = target;
  offer_handed_off();
}

void Viewer::offer_handed_off() {
  const app::progress::Facts f = facts();
  if (f.quoted && !f.handed_off && f.problems == 0 && !f.broken) mark_offer = MarkOffer{};
}

}  // namespace grimsell
