// Print and Save as PDF over the real disk with a fake launcher: the private file a print opens,
// each failure stopping the chain with its sentence, where Save as PDF writes and what it says,
// the measure-sheet picture prepared once while the sheet is unchanged, and the PDF made on a
// worker written as the window's thread would have written it.
#include "grimsell/services/printing.hpp"
#include "grimsell/window/viewer.hpp"

#include "app/image.hpp"
#include "app/job_files.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "report/print.hpp"
#include "solve/solve.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace grimsell {
namespace {

namespace fs = std::filesystem;

struct FakeLauncher final : launch::Launcher {
  std::vector<fs::path> opened, shown;
  bool fails = false;
  services::Ending ending;  // what the viewer started comes to
  launch::Opened open(const fs::path& file) override {
    opened.push_back(file);
    if (fails) return std::unexpected(std::string("no viewer"));
    return ending;
  }
  launch::Opened show_in_folder(const fs::path& file) override {
    shown.push_back(file);
    return {};
  }
};

struct Printing : ::testing::Test {
  app::test::TempDir dir;
  FakeLauncher launcher;
  Viewer v;
  Printing() {
    launch::use(&launcher);
    fixed_now = 1790000000;
  }
  ~Printing() override {
    launch::use(nullptr);
    fixed_now.reset();
  }
  // The window on the sample, read from its copy at `path`.
  void open(const fs::path& path) {
    auto read = app::jobs::read_job(fs::path(GRIMSELL_SAMPLES) / "2026-10-02_main-floor.json");
    ASSERT_TRUE(read.has_value());
    job::Job job = *std::move(read);
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(app::jobs::save_job(path, job, app::jobs::Unchecked{}).has_value());
    auto solved = solve::solve_with(job, job.values({}));
    ASSERT_TRUE(solved.has_value());
    v.editor = std::make_unique<plan::Editor>(
        plan::Editor::with_shop(std::move(job), *std::move(solved), {}));
    v.top.path = path;
    v.jobs_folder = dir / "jobs";
  }
};

TEST_F(Printing, PrintOpensThePDFFromAPrivateFolderUnderTheJobsName) {
  open(dir / "2026-10-02_main-floor.json");
  v.print();
  EXPECT_EQ(v.message,
            "The work order is open in your PDF viewer: choose File, then Print, there.");
  EXPECT_FALSE(v.message_failed);
  ASSERT_EQ(launcher.opened.size(), 1u);
  const fs::path file = launcher.opened[0];
  EXPECT_TRUE(file.is_absolute());
  EXPECT_EQ(file.filename(), "2026-10-02_main-floor.pdf");
  EXPECT_EQ(app::test::get_file(file).rfind("%PDF", 0), 0u);
  struct stat folder {};
  ASSERT_EQ(::lstat(file.parent_path().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  EXPECT_EQ(folder.st_uid, ::getuid());
  // Printed again, the file is replaced in the same private folder.
  v.print();
  ASSERT_EQ(launcher.opened.size(), 2u);
  EXPECT_EQ(launcher.opened[1], file);
}

// Each failure is one sentence, and nothing after it runs.
TEST_F(Printing, EachFailureStopsTheChain) {
  v.top.path = dir / "job.json";
  v.print();
  EXPECT_EQ(v.message, "Nothing to print: the job doesn't solve, so there's no plan.");
  EXPECT_TRUE(v.message_failed);
  EXPECT_TRUE(launcher.opened.empty());
  v.save_pdf();
  EXPECT_EQ(v.message, "No PDF: the job doesn't solve, so there's no plan.");
  EXPECT_FALSE(v.last_pdf);
  EXPECT_FALSE(fs::exists(dir / "job.pdf"));

  open(dir / "job.json");
  launcher.fails = true;
  v.message_failed = false;
  v.print();
  constexpr std::string_view not_open =
      "The PDF viewer didn't open. Use Save as PDF and open the PDF from the jobs folder to print.";
  EXPECT_EQ(v.message, not_open);
  EXPECT_TRUE(v.message_failed);
  EXPECT_FALSE(v.mark_offer);

  // Started, the opener finds no PDF viewer: the sentence that it is open is taken back once
  // the opener has ended.
  launcher.fails = false;
  launcher.ending = services::Ending::running();
  v.message_failed = false;
  v.print();
  EXPECT_EQ(v.message,
            "The work order is open in your PDF viewer: choose File, then Print, there.");
  v.print_poll();
  EXPECT_FALSE(v.message_failed) << "nothing is said while it runs";
  launcher.ending.ended(false);
  v.print_poll();
  EXPECT_EQ(v.message, not_open);
  EXPECT_TRUE(v.message_failed);
  EXPECT_TRUE(v.opening.empty());

  app::test::put_file(dir / "blocked", "a file, not a folder");
  v.top.path = dir / "blocked" / "job.json";
  v.save_pdf();
  EXPECT_EQ(v.message,
            "No PDF: it couldn't be written next to the job. Check the disk has room, then try "
            "again.");
  EXPECT_FALSE(v.last_pdf);
}

TEST_F(Printing, SaveAsPDFWritesBesideTheJobOrIntoTheJobsFolderForTestdata) {
  open(dir / "job.json");
  v.save_pdf();
  EXPECT_EQ(v.message, "Saved job.pdf, next to the job.");
  EXPECT_EQ(v.last_pdf, dir / "job.pdf");
  EXPECT_EQ(app::test::get_file(dir / "job.pdf").rfind("%PDF", 0), 0u);

  open(dir / "testdata" / "sample.json");
  v.last_pdf.reset();
  v.save_pdf();
  EXPECT_EQ(v.message, "Saved sample.pdf in the jobs folder.");
  EXPECT_EQ(v.last_pdf, dir / "jobs" / "sample.pdf");
  EXPECT_TRUE(fs::exists(dir / "jobs" / "sample.pdf"));
  EXPECT_FALSE(fs::exists(dir / "testdata" / "sample.pdf"));
}

TEST(PrintPlaces, PDFPathAndTheDateFallback) {
  EXPECT_EQ(pdf_path("/jobs/a.json", "/mine"), fs::path("/jobs/a.pdf"));
  EXPECT_EQ(pdf_path("/x/TestData/a.json", "/mine"), fs::path("/mine/a.pdf"));
  EXPECT_EQ(pdf_path("a.json", ""), fs::path("a.pdf"));
  // A time the local calendar can't hold falls back to the UTC date, marked so.
  EXPECT_TRUE(today_at(std::numeric_limits<std::time_t>::max()).ends_with(" UTC"));
  EXPECT_EQ(today_at(1790000000).size(), 10u);
}

TEST_F(Printing, AMissingSheetLeavesItOutWithANoteAndThePagesStillPrint) {
  open(dir / "job.json");
  const SheetKey gone{dir / "sheet.png", 0, 1, 10};
  auto [set, note] = v.print_set_with(gone);
  ASSERT_TRUE(set.has_value());
  EXPECT_EQ(note,
            "The measure sheet is left out of the pages: sheet.png can't be read now. It may have "
            "been moved or damaged: Replace it on the View tab.");
  EXPECT_FALSE(v.sheet_picture->key);
}

// Printing twice with the sheet unchanged prepares its picture once; a changed sheet (another
// modified time) is prepared again.
TEST_F(Printing, TheSheetPictureIsPreparedOnceWhileTheSheetIsUnchanged) {
  open(dir / "job.json");
  app::image::Image img{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 200)};
  app::test::put_file(dir / "sheet.png", *app::image::png(img));
  SheetKey key{dir / "sheet.png", 0, 1000, fs::file_size(dir / "sheet.png")};
  for (int i = 0; i < 2; ++i) {
    auto [set, note] = v.print_set_with(key);
    ASSERT_TRUE(set.has_value());
    EXPECT_FALSE(note);
  }
  EXPECT_EQ(v.sheet_picture->prepared, 1u);
  key.mtime_ns = 2000;
  EXPECT_TRUE(v.print_set_with(key).first.has_value());
  EXPECT_EQ(v.sheet_picture->prepared, 2u);
  // Without a known time nothing is kept, so each print prepares it.
  key.mtime_ns.reset();
  v.print_set_with(key);
  v.print_set_with(key);
  EXPECT_EQ(v.sheet_picture->prepared, 4u);
}

// Save as PDF while its pages are made on the worker (held here until the test runs it): the
// message says so and nothing is written until they are in; the file is then byte for byte what
// the set built on the window's thread wrote, for the job as it was when Save as PDF was pressed.
TEST_F(Printing, SaveAsPDFWritesTheSetOfThePressOnceTheWorkerMadeIt) {
  open(dir / "job.json");
  const auto old = report::print_set_shop(
      v.editor->job, v.editor->print_plan(), v.editor->solved.flights, plan::draw::Mode::Running,
      today(), v.print_pages, v.editor->values(), nullptr, v.shop.head(v.logo));
  ASSERT_TRUE(old.has_value()) << old.error();
  v.printing = std::make_unique<Newest<Viewer::Printout>>(WorkRuns::Held);
  v.save_pdf();
  EXPECT_EQ(v.message, "Making the PDF.");
  v.print_poll();
  EXPECT_FALSE(fs::exists(dir / "job.pdf"));
  EXPECT_FALSE(v.last_pdf);
  // The window goes on meanwhile: an edit made now isn't in this PDF.
  job::Customer c = v.editor->job.customer.value_or(job::Customer{});
  c.last_name = "Lindgren";
  ASSERT_TRUE(v.editor->set_customer(c));
  ASSERT_TRUE(v.printing->run_held());
  v.print_poll();
  EXPECT_EQ(v.message, "Saved job.pdf, next to the job.");
  EXPECT_FALSE(v.message_failed);
  EXPECT_EQ(v.last_pdf, dir / "job.pdf");
  // The two were made moments apart: the creation and change dates may stand a second apart,
  // and are the only bytes that may differ (they are of one length).
  const auto undated = [](std::string pdf) {
    for (std::size_t at = pdf.find("(D:"); at != std::string::npos; at = pdf.find("(D:", at + 1))
      for (std::size_t i = at + 3; i < pdf.size() && pdf[i] != ')'; ++i) pdf[i] = '0';
    return pdf;
  };
  const std::string written = app::test::get_file(dir / "job.pdf");
  EXPECT_TRUE(undated(written) == undated(std::string(old->pdf.begin(), old->pdf.end())))
      << "the PDF differs from the one the window's thread made";
}

// Print pressed twice before the first PDF is made: only the newest is opened, once.
TEST_F(Printing, PrintPressedAgainOpensOnlyTheNewestPDF) {
  open(dir / "job.json");
  v.printing = std::make_unique<Newest<Viewer::Printout>>(WorkRuns::Held);
  v.print();
  v.print();
  ASSERT_TRUE(v.printing->run_held());
  EXPECT_FALSE(v.printing->run_held());
  v.print_poll();
  v.print_poll();
  EXPECT_EQ(launcher.opened.size(), 1u);
  EXPECT_EQ(v.message,
            "The work order is open in your PDF viewer: choose File, then Print, there.");
}

}  // namespace
}  // namespace grimsell
