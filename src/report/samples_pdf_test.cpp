// Sample jobs printed end to end: the rolls laid out, the room plan pages and every roll's cut
// plan drawn through the cairo writer into one document and read back with poppler's tools, and
// one sample's room plan page kept as a golden record. To write the record again after a
// deliberate change, run with GRIMSELL_UPDATE_GOLDEN=1 and review the difference.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "layout/samples_testing.hpp"
#include "plan/draw/draw_clear.hpp"
#include "plan/geometry.hpp"
#include "report/ctx_test_util.hpp"
#include "report/cut.hpp"
#include "report/cut_plan.hpp"
#include "report/pdf_fake.hpp"
#include "report/room_prep.hpp"
#include "report/tool_testing.hpp"
#include "solve/testing.hpp"

namespace report::draw {
namespace {

struct Sample : layout::testing::Planned {
  layout::rolls::Rolls rolls;
};

Sample laid_out(std::string_view stem) {
  auto p = layout::testing::planned(solve::testing::sample(stem));
  EXPECT_TRUE(p.has_value()) << stem;
  if (!p) return {};
  layout::rolls::Rolls rolls = layout::testing::laid(*p);
  return {std::move(*p), std::move(rolls)};
}

struct SamplesPrint : ::testing::Test {
  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
  void TearDown() override {
    TRACK.clear();
    ctx.fonts->texts.clear();
    ctx.fonts->boxes.clear();
  }
};

// The room plan pages then every roll's cut plan pages, numbered through as one document.
struct Printed {
  std::vector<Page> pages;
  std::vector<cut::CutList> lists;
};

std::expected<Printed, std::string> print(Ctx& ctx, pdf::Document& doc, const Sample& s) {
  const std::vector<RoomPrep> sheets =
      room_prep(ctx, s.job, s.plan, plan::draw::Mode::Running, std::nullopt);
  Printed out;
  std::vector<CutPrep> preps;
  std::size_t total = sheets.size();
  for (const layout::rolls::Roll& roll : s.rolls.rolls) {
    out.lists.push_back(cut::cut_list(roll.layout));
    preps.push_back(ctx.cut_prep(out.lists.back(), std::nullopt));
    total += preps.back().pages.size();
  }
  auto rooms = ctx.room_pages(doc, s.job, s.plan, sheets, 1, total, "Sample job", "Dec 16, 2026");
  if (!rooms) return std::unexpected(rooms.error());
  out.pages = std::move(*rooms);
  const CutHead head{std::nullopt, Heading{nullptr, "Sample job", "2026-12-16"}};
  for (std::size_t r = 0; r < preps.size(); ++r) {
    for (const CutPage& part : preps[r].pages) {
      auto page =
          ctx.cut_page(doc, head, out.lists[r], preps[r], part, out.pages.size() + 1, total);
      if (!page) return std::unexpected(page.error());
      out.pages.push_back(std::move(*page));
    }
  }
  return out;
}

TEST_F(SamplesPrint, RoomPlanAndCutPlansReadBackFromOneDocument) {
  for (const char* tool : {"pdfinfo", "pdftotext"}) {
    if (!report::testing::installed(tool)) GTEST_SKIP() << "poppler-utils is not installed";
  }
  struct Case {
    std::string_view stem;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"2026-06-22_whole-house",
       {"Room plan, page 1", "Cut plan, page 2", "Page 1 of 2", "Page 2 of 2", "Living room", "UH",
        "12'0 roll"}},
      {"2026-10-20_bsmt",
       {"Room plan, page 1", "Cut plan, page 2", "Page 1 of 2", "Page 2 of 2", "BR4", "Bar area",
        "12'0 roll"}},
      // Two carpets, each with its own roll and cut plan page.
      {"2026-11-09_two-floors",
       {"Room plan, page 1", "Cut plan, page 2", "Cut plan, page 3", "Page 1 of 3", "Page 3 of 3",
        "Walk-in closet", "Hall bath", "15'0 roll", "12'0 roll"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stem);
    const Sample s = laid_out(c.stem);
    auto doc = pdf::cairo_document();
    auto printed = print(ctx, *doc, s);
    ASSERT_TRUE(printed) << printed.error();
    auto bytes = doc->finish();
    ASSERT_TRUE(bytes);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        fmt::format("report_samples_pdf_{}_{}.pdf", getpid(), c.stem);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<long>(bytes->size()));
    const std::string info = report::testing::run_tool({"pdfinfo", path.string()}).value_or("");
    const std::string text =
        report::testing::run_tool({"pdftotext", "-enc", "UTF-8", path.string(), "-"}).value_or("");
    std::filesystem::remove(path);

    // Every page record stands for one page of the document.
    EXPECT_NE(info.find(fmt::format("Pages:           {}\n", printed->pages.size())),
              std::string::npos)
        << info;
    std::vector<std::string> words = c.words;
    // A cut's name as the roll's list gives it.
    ASSERT_FALSE(printed->lists.empty());
    ASSERT_FALSE(printed->lists[0].groups.empty());
    ASSERT_FALSE(printed->lists[0].groups[0].slots.empty());
    words.push_back(printed->lists[0].groups[0].slots[0].piece);
    for (const std::string& w : words) {
      EXPECT_NE(text.find(w), std::string::npos) << w << "\n" << text;
    }
  }
}

TEST_F(SamplesPrint, ASampleJobsRoomPlanPageMatchesItsGoldenRecord) {
  const Sample s = laid_out("2026-10-20_bsmt");
  const std::vector<RoomPrep> sheets =
      room_prep(ctx, s.job, s.plan, plan::draw::Mode::Running, std::nullopt);
  ASSERT_EQ(sheets.size(), 1u);
  pdf::Fake doc;
  auto pages = ctx.room_pages(doc, s.job, s.plan, sheets, 1, 2, "Sample job", "Dec 16, 2026");
  ASSERT_TRUE(pages) << pages.error();
  ASSERT_EQ(pages->size(), 1u);
  solve::testing::expect_golden(fmt::format("{}/sample_room_page.txt", GRIMSELL_TESTDATA),
                                testing::page_text(pages->front()));
}

// The whole house's upstairs hall is too narrow for its name and its area: the name stood off
// the hall's corner, right of the bedroom beside it, with nothing to say whose it was. It has a
// leader back into the hall now.
TEST_F(SamplesPrint, ANameSetOffTheCornerOfItsRoomHasALeaderIntoIt) {
  const Sample s = laid_out("2026-06-22_whole-house");
  const std::vector<RoomPrep> sheets =
      room_prep(ctx, s.job, s.plan, plan::draw::Mode::Running, std::nullopt);
  ASSERT_EQ(sheets.size(), 1u);
  const auto& items = sheets.front().drawing.items;
  const plan::RoomShape* hall = nullptr;
  for (const plan::Group& g : sheets.front().plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (r.name == "UH") hall = &r;
  ASSERT_NE(hall, nullptr);
  const auto name = std::ranges::find_if(items, [](const plan::draw::Item& item) {
    const plan::draw::Label* l = item.label();
    return l && l->text == "UH" && l->subject.is<plan::draw::Subject::RoomName>();
  });
  ASSERT_NE(name, items.end());
  ASSERT_NE(name, items.begin());
  ASSERT_TRUE(name->label()->subject.as<plan::draw::Subject::RoomName>()->above);
  const auto* leader = (name - 1)->as<plan::draw::Item::Line>();
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(leader->stroke, plan::draw::Stroke::Leader);
  const plan::draw::Bx box = plan::draw::Bx::of_label(*name->label());
  EXPECT_TRUE(leader->a.x >= box.min_x && leader->a.x <= box.max_x && leader->a.y >= box.min_y &&
              leader->a.y <= box.max_y);
  EXPECT_TRUE(plan::holds(hall->outline, leader->b));
}

}  // namespace
}  // namespace report::draw
