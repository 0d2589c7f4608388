// The quote checklist: every value somebody types into the shop's own quoting program for one
// job (the customer, the carpet to order per product or per roll, the hard-surface cartons and
// square feet, what the plan counted, every room's area), each row with its shown text, the bare
// value a Copy puts on the clipboard, and, when the value is missing, the action that supplies
// it. Built fresh from the job, its report summary and the so-far words; rebuilt, never edited.
//
// `Ticks` is the one piece of state: which rows were copied and with what, kept by the quote
// screen in its window memory, so that it can say a value changed since it was copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/summary.hpp"

namespace plan {
class Editor;
}

namespace app::quote {

using Summary = report::summary::Summary;

enum class Band : std::uint8_t { Customer, Carpet, Hard, Counted, Rooms };
// "Customer", "Carpet", "Hard surface", "Counted from the plan", "Rooms".
std::string_view heading(Band band);

struct Fix {
  enum class Kind : std::uint8_t { AddCustomer, PickProduct, SetWaste };
  Kind kind = Kind::AddCustomer;
  std::size_t product = 0;  // SetWaste's hard-surface product index
  // "Add the customer", "Pick the product", "Set waste and carton size".
  std::string_view words() const;
  friend bool operator==(const Fix&, const Fix&) = default;
};

struct Row {
  std::optional<Fix> fix{};
  std::string key{};
  std::string label{};
  std::string shown{};
  std::optional<std::string> value{};
  std::optional<std::string> note{};
  std::optional<std::string> warning{};
  bool figure = false;
  Band band = Band::Customer;

  // The line under a row changed since `copied` was copied.
  std::string changed_words(std::string_view copied) const;
  friend bool operator==(const Row&, const Row&) = default;
};

struct Tick {
  enum class Kind : std::uint8_t { NotCopied, Current, Changed };
  Kind kind = Kind::NotCopied;
  std::string copied{};  // for Changed
  friend bool operator==(const Tick&, const Tick&) = default;
};

struct Ticks {
  std::map<std::string, std::string> by_key{};
  Tick tick(const Row& row) const;
  // Remembers the row's value; a row without one changes nothing.
  void copied(const Row& row);
  friend bool operator==(const Ticks&, const Ticks&) = default;
};

struct Quote {
  std::vector<Row> rows{};
  // (entered, total) over the rows outside band Rooms that have a value or a fix.
  std::pair<std::size_t, std::size_t> entered(const Ticks& ticks) const;
  friend bool operator==(const Quote&, const Quote&) = default;
};

Quote rows_with(const job::Job& job, const Summary& summary,
                const std::optional<std::string>& so_far);
Quote quote_for(const plan::Editor& editor, const Summary& summary);
// The summary for a job screen without a carpet layout of its own.
Summary page_one(const plan::Editor& editor, const std::string& text);
// "Type these into {program}", or "Type these into your quote" without a program name.
std::string title(const std::optional<std::string>& program);

}  // namespace app::quote
