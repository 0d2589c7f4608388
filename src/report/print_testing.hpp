// What the printing tests share: a job solved, planned and laid out as the job window would
// before it prints, and a press of the recording writer with the job's own paper look and the
// fonts read once for the whole run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/samples_testing.hpp"
#include "report/ctx_test_util.hpp"
#include "report/look.hpp"
#include "report/print.hpp"
#include "solve/testing.hpp"

namespace report::draw::testing {

struct Laid {
  job::Job job;
  job::settings::Values values;
  std::vector<solve::SolvedFlight> flights;
  plan::Plan plan;
  layout::rolls::Rolls rolls;
};

// The job solved and planned with its own settings, and its carpet laid out afresh.
inline Laid laid(job::Job job) {
  auto p = layout::testing::planned(std::move(job));
  EXPECT_TRUE(p.has_value());
  if (!p) return {};
  layout::rolls::Rolls rolls = layout::testing::laid(*p);
  return {std::move(p->job), std::move(p->values), std::move(p->flights), std::move(p->plan),
          std::move(rolls)};
}

// The sample job with carpet switched off for the whole job.
inline job::Job without_carpet(job::Job job) {
  if (!job.layout) job.layout.emplace();
  job.layout->carpet = false;
  return job;
}

// The recording writer with the job's paper look and the shared fonts.
struct FakePress {
  Look look;
  pdf::Fake doc;
  explicit FakePress(const Laid& l) {
    auto loaded = Look::load(l.job, l.plan);
    EXPECT_TRUE(loaded) << loaded.error();
    if (loaded) look = std::move(*loaded);
  }
  Press press() { return Press{&look, &test_fonts(), &doc}; }
  // The index of the n-th call (from 0) that starts with `words`, or the number of calls.
  std::size_t call(std::string_view words, std::size_t n = 0) const {
    for (std::size_t i = 0; i < doc.calls.size(); ++i)
      if (doc.calls[i].starts_with(words) && n-- == 0) return i;
    return doc.calls.size();
  }
};

// Whether some text of the page reads exactly so.
inline bool has_text(const Page& page, std::string_view text) {
  for (const std::string& t : page.texts)
    if (t == text) return true;
  return false;
}

// A small measure sheet picture.
inline std::shared_ptr<const Picture> small_sheet() {
  std::vector<std::uint8_t> pixels(40 * 30 * 3, 200);
  auto p = Picture::rgb(PixelSize{40, 30}, std::move(pixels));
  EXPECT_TRUE(p);
  return p ? std::make_shared<const Picture>(std::move(*p)) : nullptr;
}

}  // namespace report::draw::testing
