// Every sample job printed from the job window's one entry, as all pages, as the room plan only
// and with its carpet switched off, through the cairo writer, and read back with poppler's
// tools: the PDF holds one page per page record, carries the document's metadata, and shows the
// seam plan page with every piece's name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "report/print_testing.hpp"
#include "report/tool_testing.hpp"
#include "report/words.hpp"

namespace report::draw {
namespace {

using testing::Laid;

// The PDF written to a temporary file while the tools read it.
struct Written {
  std::filesystem::path path;
  explicit Written(const PrintSet& set, std::string_view name)
      : path(std::filesystem::temp_directory_path() /
             fmt::format("report_print_{}_{}.pdf", getpid(), name)) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(set.pdf.data()), static_cast<long>(set.pdf.size()));
  }
  ~Written() { std::filesystem::remove(path); }
  std::string info() const {
    return report::testing::run_tool({"pdfinfo", "-enc", "UTF-8", path.string()}).value_or("");
  }
  std::string text(std::size_t page) const {
    const std::string p = std::to_string(page);
    return report::testing::run_tool(
               {"pdftotext", "-enc", "UTF-8", "-f", p, "-l", p, path.string(), "-"})
        .value_or("");
  }
};

// The value pdfinfo shows for a key, up to the line's end.
std::string field(const std::string& info, std::string_view key) {
  const std::string head = std::string(key) + ":";
  const std::size_t at = info.find(head);
  if (at == std::string::npos) return {};
  const std::size_t from = info.find_first_not_of(' ', at + head.size());
  return info.substr(from, info.find('\n', from) - from);
}

struct PrintSamples : ::testing::Test {
  void SetUp() override {
    for (const char* tool : {"pdfinfo", "pdftotext"})
      if (!report::testing::installed(tool)) GTEST_SKIP() << "poppler-utils is not installed";
  }
  void TearDown() override {
    TRACK.clear();
    testing::test_fonts().texts.clear();
    testing::test_fonts().boxes.clear();
  }
  static std::expected<PrintSet, std::string> print(const Laid& l, Pages pages) {
    return print_set_shop(l.job, l.plan, l.flights, plan::draw::Mode::Running, "2026-12-16", pages,
                          l.values, testing::small_sheet(), std::nullopt);
  }
};

TEST_F(PrintSamples, EverySampleJobPrintsAsEachOfItsDocumentsAndReadsBack) {
  for (std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    const Laid l = testing::laid(solve::testing::sample(stem));
    const Laid off = testing::laid(testing::without_carpet(solve::testing::sample(stem)));
    const std::string title = paper_title(l.job);
    struct Case {
      std::string_view name;
      const Laid& laid;
      Pages pages;
      std::string title;
      std::string_view subject_start;
      std::string_view subject_end;
    };
    const Case cases[] = {
        {"all", l, Pages::All, "Vandrel Pro printout " + title, "Work order, Room plan (",
         "), Measure sheet"},
        {"room-plan", l, Pages::RoomPlanOnly, "Vandrel Pro room plan " + title, "Scale", ""},
        {"no-carpet", off, Pages::All, "Vandrel Pro printout " + title, "Work order, Room plan (",
         "), no carpet, Measure sheet"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      auto set = print(c.laid, c.pages);
      ASSERT_TRUE(set) << set.error();
      const Written pdf(*set, fmt::format("{}_{}", stem, c.name));
      const std::string info = pdf.info();
      EXPECT_EQ(field(info, "Pages"), std::to_string(set->pages.size())) << info;
      EXPECT_EQ(field(info, "Title"), c.title);
      const std::string subject = field(info, "Subject");
      EXPECT_TRUE(subject.starts_with(c.subject_start)) << subject;
      EXPECT_TRUE(subject.ends_with(c.subject_end)) << subject;
      EXPECT_EQ(field(info, "Creator"), "Vandrel Pro 1.0.0, © 2026 Vandrel, LLC");
      EXPECT_EQ(field(info, "Producer"), "Vandrel Pro 1.0.0");
      if (c.pages != Pages::All || &c.laid != &l) continue;

      // The seam plan page names every piece: on the plan, or in its notes when no label
      // found a place or the piece is cut for a stair not drawn.
      std::size_t seam = 0;
      while (seam < set->pages.size() && set->pages[seam].title != "Seam plan") ++seam;
      ASSERT_LT(seam, set->pages.size());
      const std::string seam_text = pdf.text(seam + 1);
      EXPECT_NE(seam_text.find(fmt::format("Seam plan, page {}", seam + 1)), std::string::npos)
          << seam_text;
      EXPECT_NE(seam_text.find(pieces_words(c.laid.rolls.merged)), std::string::npos) << seam_text;
      std::size_t named = 0;
      for (const layout::RoomLay& room : c.laid.rolls.merged.rooms) {
        for (const layout::Piece& piece : room.pieces) {
          EXPECT_NE(seam_text.find(piece.name), std::string::npos) << piece.name << "\n"
                                                                   << seam_text;
          ++named;
        }
      }
      EXPECT_GT(named, 0u);
    }
  }
}

// The sample job entered with real products prints them by name wherever the pages speak of its
// floors: each carpet with its maker, roll and pattern, the vinyl plank with its cartons, and
// each roll's cut plan headed with its own carpet. No page falls back to a nameless roll. Its two
// rolls are of different widths: the carpet to order is the sum of each roll's own square yards.
TEST_F(PrintSamples, TheJobWithRealProductsPrintsThemByName) {
  const Laid l = testing::laid(solve::testing::sample("2026-11-09_two-floors"));
  auto set = print(l, Pages::All);
  ASSERT_TRUE(set) << set.error();
  const Written pdf(*set, "real_products");
  std::map<std::string, std::string> by_kind;  // every page's text, gathered by page title
  for (std::size_t i = 0; i < set->pages.size(); ++i) {
    const std::string text = pdf.text(i + 1);
    EXPECT_EQ(text.find("broadloom"), std::string::npos) << "page " << i + 1 << "\n" << text;
    // Never the merged layout's figure: both rolls' lengths at the first roll's 15'0 width.
    EXPECT_EQ(text.find("192.50 SY"), std::string::npos) << "page " << i + 1 << "\n" << text;
    by_kind[set->pages[i].title] += text;
  }
  const struct {
    std::string_view kind;
    std::vector<std::string_view> words;
  } cases[] = {
      {"Work order",
       {"Hearthstone Saxony", "Kessler Mills, style KM-4410, color Driftwood.",
        "15'0 roll. Plain: no pattern to match.", "Avondale Lattice",
        "Brightwater Carpets, style BW-2281, color Pewter Trellis.",
        "12'0 roll. 24\" x 13\" repeat, straight match.", "Kitchen (Coastal Oak LVP)",
        "Coastal Oak LVP, 11 cartons.", "Celia's cell 555-0187", "Carpet to order", "177.34 SY",
        "116.67 SY", "60.67 SY"}},
      {"Room plan", {"Hearthstone Saxony", "Avondale Lattice", "Coastal Oak LVP"}},
      {"Seam plan", {"Hearthstone Saxony rooms:", "Avondale Lattice rooms:"}},
      {"Cut plan",
       {"\u00b7 Hearthstone Saxony", "Hearthstone Saxony: 15'0 roll", "\u00b7 Avondale Lattice",
        "Avondale Lattice: 12'0 roll", "every cut is whole 13\" repeats"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string& text = by_kind[std::string(c.kind)];
    for (std::string_view w : c.words)
      EXPECT_NE(text.find(w), std::string::npos) << w << "\n" << text;
  }
}

}  // namespace
}  // namespace report::draw
