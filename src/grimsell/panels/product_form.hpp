// What the job window holds for its product editor between frames: the typed texts waiting to
// be committed as one step, the kind question while it is asked, and one edit of the thickness
// rows. No toolkit here.
#pragma once

#include "job/buildup.hpp"
#include "job/product.hpp"
#include "job/thick.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace grimsell::product {

// The product editor's typed texts, refusals and marks; one per job window.
struct ProductForm {
  std::string name, manufacturer, style_number, color_name, roll, width_repeat, length_repeat,
      box_sf, waste, plank_width, plank_length, pieces;
  std::optional<std::string> why;     // the last commit's refusals, joined by one blank
  std::optional<std::string> taken;   // the typed name the last commit refused as another's
  std::optional<job::Product> shown;  // the product as the texts were filled; none: fill again
  // Refused by the last commit, in this order.
  enum Bad : std::uint8_t {
    roll_bad,
    width_repeat_bad,
    length_repeat_bad,
    box_sf_bad,
    waste_bad,
    plank_width_bad,
    plank_length_bad,
    pieces_bad,
  };
  std::array<bool, 8> bad{};
  std::size_t index = 0;  // the product edited, in the job layout's list
  bool typed = false;     // there is typing to commit
  bool edited = false;    // with `typed`: unsaved work
  bool roll_typing = false;

  // Drops the marks and refusals; the texts stay, to be filled again from the product.
  void drop() {
    shown.reset();
    taken.reset();
    why.reset();
    bad = {};
    edited = false;
    roll_typing = false;
  }
};

// The question asked before a product with floors on it changes kind.
struct KindAsk {
  std::size_t index = 0;
  std::uint64_t frame = 0;  // the toolkit's frame count when it was asked
  bool hard = false;        // a hard surface is wanted (else carpet)
};

// One edit from a product's thickness rows.
struct ThickEdit {
  struct Floor {
    std::optional<job::Thick> value;
  };
  struct PadName {
    std::optional<std::string> value;
  };
  struct PadThickness {
    std::optional<job::Thick> value;
  };
  struct Underlayment {
    std::optional<job::heights::Underlayment> value;
  };
  std::variant<Floor, PadName, PadThickness, Underlayment> edit;
};

}  // namespace grimsell::product
