// Print and Save as PDF: the printed set made on a worker from a copy of the job with the shop's
// heading, today's date and the measure-sheet picture (prepared once while the sheet is
// unchanged), then, back on the window's thread, opened in the PDF viewer from the private folder
// or written beside the job.
#include "grimsell/services/printing.hpp"
#include "grimsell/window/viewer.hpp"

#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "plan/edit/editor.hpp"
#include "report/print.hpp"

#include <fstream>

#include <fmt/core.h>

namespace grimsell {

namespace fs = std::filesystem;

// Reads through `editor` without a check, so a caller must know it is set; both callers here test
// it first. `sheet_picture` goes along so that a picture prepared for one print can serve the next
// while the sheet's key stays the same.
PrintInputs Viewer::print_inputs(const std::optional<SheetKey>& sheet) const {
  return PrintInputs{.job = editor->job,
                     .plan = editor->print_plan(),
                     .flights = editor->solved.flights,
                     .mode = wall_lengths ? plan::draw::Mode::Walls : plan::draw::Mode::Running,
                     .date = today(),
                     .pages = print_pages,
                     .values = editor->values(),
                     .sheet = sheet,
                     .sheet_picture = sheet_picture,
                     .head = shop.head(logo)};
}

std::pair<std::expected<report::PrintSet, std::string>, std::optional<std::string>>
Viewer::print_set_with(const std::optional<SheetKey>& sheet) {
  if (!editor) return {std::unexpected("the job doesn't solve, so there's no plan"), std::nullopt};
  return print_set_of(print_inputs(sheet));
}

namespace {

// Of a set, only its PDF bytes are kept (the pages for the preview are dropped).
Viewer::Printout print_pdf_of(const PrintInputs& in) {
  // The note is apart from the result: it is passed on whether the set was made or not.
  auto [set, note] = print_set_of(in);
  if (!set) return {std::unexpected(std::move(set.error())), std::move(note)};
  return {std::move(set->pdf), std::move(note)};
}

// The view borrows the vector's bytes, so it holds only while the vector lives and keeps its size.
std::string_view bytes_of(const std::vector<std::uint8_t>& pdf) {
  return {reinterpret_cast<const char*>(pdf.data()), pdf.size()};
}

// What the message line says while the PDF is being made.
constexpr const char* making_pdf = "Making the PDF.";

}  // namespace

void Viewer::print() {
  commit_notes();
  fs::path name = ::grimsell::pdf_path(top.path, jobs_folder).filename();
  if (name.empty()) name = "grimsell.pdf";
  print_ask(PrintAsked{false, std::move(name)});
}

void Viewer::save_pdf() {
  commit_notes();
  print_ask(PrintAsked{true, ::grimsell::pdf_path(top.path, jobs_folder)});
}

void Viewer::print_ask(PrintAsked asked) {
  print_asked = std::move(asked);
  if (!editor) {
    // Sent through the common end so the sentence fits what was pressed, print or save, and
    // `print_asked` is cleared again.
    print_poll_done({std::unexpected("the job doesn't solve, so there's no plan"), std::nullopt});
    return;
  }
  if (!printing) printing = std::make_unique<Newest<Printout>>();
  message = making_pdf;
  // The inputs are gathered in the capture, on this thread and at the press, so an edit made while
  // the worker runs isn't in this PDF. The lambda doesn't hold `this`.
  printing->ask([in = print_inputs(sheet_key_now())] { return print_pdf_of(in); }, ctx);
  print_poll();
}

void Viewer::print_poll() {
  // A started viewer stays in `opening` until its ending is known. Ending badly replaces the
  // earlier sentence that the PDF is open. This stands before the return below because viewers are
  // still watched when no PDF is awaited.
  std::erase_if(opening, [this](const auto& started) {
    const std::optional<bool> well = started.first.well();
    if (well && !*well) fail(started.second);
    return well.has_value();
  });
  if (!print_asked || !printing) return;
  if (std::optional<Printout> made = printing->take()) print_poll_done(*std::move(made));
}

void Viewer::print_poll_done(Printout made) {
  // Emptied before anything else, so each press is answered once, whichever return is taken below.
  const std::optional<PrintAsked> asked = std::exchange(print_asked, std::nullopt);
  if (!asked) return;
  auto& [pdf, note] = made;
  if (!asked->save) {
    const fs::path& name = asked->target;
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
    constexpr std::string_view not_open =
        "The PDF viewer didn't open. Use Save as PDF and open the PDF from the jobs folder to "
        "print.";
    launch::Opened opened = launch::used().open(*file);
    if (!opened) {
      fail(std::string(not_open));
      return;
    }
    // Started is not yet open: `print_poll` watches this entry and says `not_open` if the opener
    // ends badly.
    opening.emplace_back(*std::move(opened), not_open);
    const std::string said =
        "The work order is open in your PDF viewer: choose File, then Print, there.";
    if (note) {
      fail(fmt::format("{} {}", said, *note));
    } else {
      message = said;
    }
    offer_handed_off();
    return;
  }
  const fs::path& target = asked->target;
  if (!pdf) {
    fail(fmt::format("No PDF: {}.", pdf.error()));
    return;
  }
  // Written directly: a PDF is made again whenever it is wanted.
  const char* const unwritten =
      "No PDF: it couldn't be written next to the job. Check the disk has room, then try again.";
  // A bare name such as a.pdf has an empty parent, which stands for the current folder.
  if (!app::jobs::ensure_dir(target.parent_path().empty() ? fs::path(".") : target.parent_path())) {
    fail(unwritten);
    return;
  }
  {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pdf->data()),
              static_cast<std::streamsize>(pdf->size()));
    // Closed before the check because buffered bytes may reach the disk only now, and a full disk
    // would show only then.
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

// Reached only after a PDF was handed to the viewer or written, as each failure returns earlier.
void Viewer::offer_handed_off() {
  const app::progress::Facts f = facts();
  if (f.quoted && !f.handed_off && f.problems == 0 && !f.broken) mark_offer = MarkOffer{};
}

}  // namespace grimsell
