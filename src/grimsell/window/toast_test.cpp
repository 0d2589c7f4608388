// The toast's life and placement: how long each kind of toast stays, the Seams view's locked-room
// words, and where the toast sits over the scale bar and the legend.
#include "grimsell/window/toast_fit.hpp"

#include "grimsell/window/refusal.hpp"

#include <gtest/gtest.h>

#include <string>

namespace grimsell {
namespace {

TEST(ToastLife, ByLengthMarkFileAndFailure) {
  auto toast = [](std::string text, bool file = false, bool mark = false, bool failed = false) {
    Toast t;
    t.text = std::move(text);
    if (file) t.file = "/jobs/a.pdf";
    if (mark) t.mark = MarkOffer{};
    t.failed = failed;
    return t;
  };
  std::string accented;
  for (int i = 0; i < 20; ++i) accented += "\xc3\xa9";
  const struct {
    const char* name;
    Toast toast;
    std::optional<double> life;
  } cases[] = {
      {"20 characters", toast(std::string(20, 'a')), 5.0},
      {"160 characters", toast(std::string(160, 'a')), 12.0},
      {"longer", toast(std::string(400, 'a')), 12.0},
      // Characters, not bytes: 20 two-byte letters live as long as 20 plain ones.
      {"20 accented", toast(accented), 5.0},
      {"with a file", toast("Saved a.pdf, next to the job.", true), 12.0},
      {"with a mark", toast("x", false, true), 12.0},
      {"failure", toast("Not saved.", false, false, true), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> got = toasts::life(c.toast);
    ASSERT_EQ(got.has_value(), c.life.has_value());
    if (got) {
      EXPECT_NEAR(*got, *c.life, 1e-9);
    }
  }
}

TEST(ToastLife, TheSeamsViewNamesTheMenuForTheLockedHint) {
  const std::string locked(locked_words);
  EXPECT_EQ(toasts::seams_words(locked, true),
            "A room in it is locked: pick it and unlock it first (Edit > Lock or unlock).");
  EXPECT_EQ(toasts::seams_words(locked, false), locked);
  EXPECT_EQ(toasts::seams_words("Turned.", true), "Turned.");
}

TEST(ToastPlace, AboveTheHigherOfScaleBarAndLegend) {
  const ui::Rect pane{{100, 50}, {800, 600}};  // bottom at 650
  const toasts::Gaps gaps{4, 16};
  const struct {
    const char* name;
    std::optional<ui::Rect> scale, legend;
    float bottom;
  } cases[] = {
      {"nothing under", std::nullopt, std::nullopt, 634},
      {"scale bar", ui::Rect{{120, 600}, {100, 30}}, std::nullopt, 592},
      {"legend higher", ui::Rect{{120, 600}, {100, 30}}, ui::Rect{{700, 500}, {150, 140}}, 492},
      {"legend outside the pane", std::nullopt, ui::Rect{{1000, 500}, {150, 140}}, 634},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const toasts::Place p = toasts::place(pane, gaps, 1.0f, false, c.scale, c.legend);
    EXPECT_FLOAT_EQ(p.bottom, c.bottom);
    EXPECT_FLOAT_EQ(p.centre_x, 500);
    EXPECT_FLOAT_EQ(p.avail, 800 - 32 - 30);
    EXPECT_FLOAT_EQ(p.widest, 560);
  }
  // A narrow room keeps 120 points across; a toast with a file may be 680 wide.
  const toasts::Place narrow = toasts::place({{0, 0}, {100, 300}}, gaps, 0.0f, true, {}, {});
  EXPECT_FLOAT_EQ(narrow.avail, 120);
  EXPECT_FLOAT_EQ(narrow.widest, 680);
}

// "isn't there any more" only for a file that is really gone; any other failure keeps its words.
TEST(ToastWords, ShowInFolderFailureAndButtonLabels) {
  const std::filesystem::path here = std::filesystem::temp_directory_path();
  EXPECT_EQ(toasts::folder_failure(here / "grimsell-no-such.pdf", "No such file or directory"),
            "The folder didn't open (" + (here / "grimsell-no-such.pdf").string() +
                " isn't there any more).");
  EXPECT_EQ(toasts::folder_failure(here, "gdbus couldn't be started"),
            "The folder didn't open (gdbus couldn't be started).");
  using K = ToastAct::Kind;
  EXPECT_EQ((ToastAct{K::ShowInFolder, 0}.text()), "Show in file manager");
  EXPECT_EQ((ToastAct{K::Mark, 1}.text()), "Mark handed off");
  EXPECT_EQ((ToastAct{K::Mark, 0}.text()), "Mark quoted");
  EXPECT_EQ((ToastAct{K::Step, 1}.text()), "Redo");
  EXPECT_EQ((ToastAct{K::Dismiss, 0}.text()), "Dismiss");
}

}  // namespace
}  // namespace grimsell
