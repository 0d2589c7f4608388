/*
 * Turns one job row into the words, button states, fill and height the preview shows, without
 * drawing or changing anything. The functions share no state and can be called in any order. A
 * missing part of the row comes back as an empty optional or as a muted sentence, so the caller
 * tests for presence rather than for empty text. carpet_lines and product_shown read the same
 * no_product flag and so have to be changed together.
 */
#include "grimsell/home/preview_words.hpp"

#include "app/edition.hpp"
#include "grimsell/home/jobs_list_words.hpp"
#include "job/file.hpp"
#include "plan/date.hpp"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

namespace grimsell::home {

std::optional<std::string> preview_sub_line(const app::jobs::JobRow& row) {
  std::optional<std::string> when;
  if (row.date) when = plan::date::date_text(*row.date);
  const std::optional<std::string> area = row_name(row).area;
  if (area && when) return fmt::format("{}. Measured {}.", *area, *when);
  if (area) return fmt::format("{}.", *area);
  if (when) return fmt::format("Measured {}.", *when);
  return std::nullopt;
}

PreviewPress open_press(const app::jobs::JobRow& row) {
  // Tested before broken: a row with both facts set gets the words about the newer program.
  if (row.facts.newer) return {false, job::file::newer_words(*row.facts.newer)};
  if (row.facts.broken)
    return {false, fmt::format("Something in this job's file stops {}, so it can't open it.",
                               app::edition::title())};
  return {true, "Open this job (Enter)"};
}

PreviewPress delete_press(bool form_open) {
  if (form_open) return {false, "Finish the customer first: Done or Cancel."};
  return {true, "Move this job and its files to the Trash (Delete)"};
}

bool quote_offered(app::progress::Step step) {
  return step == app::progress::Step::LayOut || step == app::progress::Step::Quote;
}

CarpetLines carpet_lines(const app::jobs::JobRow& row) {
  CarpetLines out;
  if (row.square_yards) {
    const std::string& sy = *row.square_yards;
    // The last " SY" is where the cut falls, so "42.5 SY" gives "42.5". A text without the unit is
    // kept whole.
    const std::size_t unit = sy.rfind(" SY");
    out.number = unit == std::string::npos ? sy : sy.substr(0, unit);
    out.rolls = row.cuts;
    out.not_placed = row.so_far;
    // Returning here leaves muted unset, which keeps number and muted from both being set.
    return out;
  }
  // A failed Measured holds why the plan can't be laid out: nothing to figure from.
  if (row.measured.kind == app::jobs::Measured::Kind::Failed || !row.facts.has_rooms) {
    out.muted = "No carpet figured yet.";
  } else if (row.no_product) {
    out.muted = fmt::format("{}. {}.", row.measured.text, "No product yet");
  } else {
    out.muted = fmt::format("{}. No carpet to cut.", row.measured.text);
  }
  return out;
}

std::optional<ProductLine> product_shown(const app::jobs::JobRow& row) {
  if (row.product_words) return ProductLine{*row.product_words, false};
  // With no_product set there is no line here; carpet_lines says "No product yet" for such a row
  // when it has rooms and its Measured didn't fail.
  if (row.facts.has_rooms && !row.no_product) return ProductLine{"No product picked yet.", true};
  return std::nullopt;
}

app::theme::Rgba thumb_fill(const app::theme::Palette& palette,
                            const std::optional<std::string>& colour) {
  // A colour text that hex_rgb can't read falls through to the plain room fill, the same as no
  // colour.
  if (colour)
    if (const std::optional<app::theme::Rgba> rgb = app::theme::hex_rgb(*colour))
      return app::theme::Palette::carpet_fill(palette, *rgb);
  return palette.room_fill;
}

float thumb_height(float width) {
  // Not std::clamp: the bounds are fixed, but a NaN width must still give a height.
  const float h = 0.62f * width;
  // Written as a negated test because every comparison with NaN is false, so NaN gives 160. A
  // width of 200 works out at 124 and is raised to 160, 300 gives about 186, and 500 works out at
  // 310 and is cut to 260.
  if (!(h > 160.0f)) return 160.0f;
  return std::min(h, 260.0f);
}

}  // namespace grimsell::home
