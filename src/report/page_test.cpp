/*
 * Checks the page choice's words, the shop heading's trimming and empty test, the PDF failure
 * sentence and the joined scale words.
 */
#include "report/page.hpp"

#include <gtest/gtest.h>

#include "report/picture.hpp"

namespace report {
namespace {

TEST(Pages, Words) {
  EXPECT_EQ(words(Pages::All), "All pages");
  EXPECT_EQ(words(Pages::RoomPlanOnly), "Room plan only");
  // Pins the number itself, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(Pages::RoomPlanOnly), 1);
}

TEST(ShopHead, LinesAreTrimmedAndBlankOnesLeftOut) {
  // The ideographic space, the tab and the no-break space must all count as blank, not only the
  // ASCII space.
  ShopHead h{"Shop", " 555 0100 ", "\u3000\t", "example.test\u00a0", nullptr};
  EXPECT_EQ(h.lines(), (std::vector<std::string>{"555 0100", "example.test"}));
}

TEST(ShopHead, EmptyOnlyWithNoTextAndNoLogo) {
  auto logo = std::make_shared<const Picture>(*Picture::rgb({1, 1}, {1, 2, 3}));
  struct Case {
    const char* what;
    ShopHead head;
    bool empty;
  };
  // Each text field is blank in a different way in the first case; every later case fills just one
  // field.
  const Case cases[] = {
      {"all blank", {" ", "\t", "\u2003", "\n", nullptr}, true},
      {"only a logo", {" ", "", "", "", logo}, false},
      {"only a name", {"Rugs", "", "", "", nullptr}, false},
      {"only the web line", {"", "", "", " w ", nullptr}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.head.is_empty(), c.empty);
  }
}

TEST(PdfError, OneSentenceForEveryWriterFailure) {
  EXPECT_EQ(draw::pdf_error(), "The PDF couldn't be made: a font or drawing in it failed.");
}

TEST(RoomFits, ScaleWordsInPageOrderJoinedByCommas) {
  const Fit quarter{Fit::Fraction{1, 4}};
  const Fit free{Fit::NotToScale{300, 65536}};
  EXPECT_EQ(draw::room_fits(std::vector<Fit>{quarter}), quarter.text());
  EXPECT_EQ(draw::room_fits(std::vector<Fit>{quarter, free}), quarter.text() + ", Not to scale");
  // An empty list gives an empty text, with no stray separator.
  EXPECT_EQ(draw::room_fits({}), "");
}

}  // namespace
}  // namespace report
