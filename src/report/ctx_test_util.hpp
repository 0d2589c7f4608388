// What the page kit's tests share: the paper look with the embedded tokens' styles, the fonts
// loaded once, a page of the recording writer, and a finished page written out as text lines
// for the golden page and for readable failures.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "report/ctx.hpp"
#include "report/look_testing.hpp"
#include "report/pdf_fake.hpp"

namespace report::draw::testing {

// The six faces, read once for the whole test run.
Fonts& test_fonts();

// A page of the recording writer, with the kit ready to draw on it.
struct KitPage : ::testing::Test {
  Look look = paper_look();
  Ctx ctx{&look, &test_fonts(), "2026-12-16", nullptr};
  pdf::Fake doc;
  pdf::Surface* surface = nullptr;

  void SetUp() override {
    auto page = Ctx::start(doc, 816, 1056);
    ASSERT_TRUE(page);
    surface = *page;
    ctx.fonts->texts.clear();
    ctx.fonts->boxes.clear();
    doc.calls.clear();
  }
  void TearDown() override {
    TRACK.clear();
    ctx.fonts->texts.clear();
    ctx.fonts->boxes.clear();
  }
};

// The page as text, one line a field entry.
std::string page_text(const Page& page);

}  // namespace report::draw::testing
