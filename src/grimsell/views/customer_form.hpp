// The customer form: what is typed for a job's customer, the rule that moves it into the open job
// as an undo step, and the words that show a customer; and the card that draws it
// (customer_card.cpp), from the form and the job's customer, asking the window to commit.
#pragma once

#include "grimsell/ui/field_seen.hpp"

#include "job/customer.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::controls {
struct Kit;
}
namespace plan {
class Editor;
}

namespace grimsell::customer {

// The form's fields, in the order they are drawn.
enum class Field : std::uint8_t { last, first, street, city, entry };
inline constexpr std::size_t field_count = 5;

struct CustomerForm {
  // The texts exactly as typed, untrimmed, indexed by `Field`.
  std::array<std::string, field_count> texts{};
  // The customer the texts were last filled from; none forces a fill from the job.
  std::optional<job::Customer> from{};
  bool touched = false;      // a field had the keyboard since the last commit or discard
  bool changed = false;      // a text changed since the last fill, commit or discard
  bool focus_first = false;  // the Last name field asks for the keyboard when next drawn
  // Why the last commit kept the typing out of the job, said under the Last name field until
  // the field is typed into, or the typing dropped.
  std::optional<std::string> why{};

  std::string& text(Field f) { return texts[static_cast<std::size_t>(f)]; }
  const std::string& text(Field f) const { return texts[static_cast<std::size_t>(f)]; }

  // Fills the texts from the customer (absent parts give empty texts) and remembers it.
  void fill(const job::Customer& c);
  // The customer the texts stand for: each trimmed, an empty one absent; the one-name box of an
  // older file is kept from `record`.
  job::Customer customer(const job::Customer& record) const;
  // Forgets the typing: the next draw fills the texts from the job again.
  void discard();
};

// The job's customer, or an all-absent one when it has none.
job::Customer current_of(const std::optional<job::Customer>& c);

// Why the typing can't go into a job whose customer is `now`: a job goes by its customer's last
// name (a new job is refused without one), so a last name can't be emptied once there is one.
// None when it can.
std::optional<std::string> refused(const CustomerForm& form, const job::Customer& now);

// Moves what was typed into the job as one undo step, giving the job a new day number when its
// new last name collides with another job of its date in the job file's folder. Returns the
// sentence for the message line; none when nothing was recorded. Typing the job can't take
// (`refused`) stays in the form, touched, with its sentence in `why`.
std::optional<std::string> commit(CustomerForm& form, plan::Editor* editor,
                                  const std::filesystem::path& job_path);

// What the rows saw this frame.
using Seen = controls::FieldsSeen;

// Draws the five rows as a two-column grid under `grid` (customer_card.cpp).
Seen fields(const controls::Kit& kit, CustomerForm& form, const char* grid);

// What the customer card asks of the window: to move what was typed into the job.
class CustomerAsks {
public:
  virtual void commit() = 0;

protected:
  ~CustomerAsks() = default;
};

// The job panel's customer card for the job's customer `now` (customer_card.cpp): the customer in
// one line with Edit or Add while `open` is off, else the form with Done. A field left, or Done,
// asks for a commit; Escape in a field forgets the typing.
void customer_card(const controls::Kit& kit, const job::Customer& now, bool& open,
                   CustomerForm& form, CustomerAsks& asks);

}  // namespace grimsell::customer

namespace grimsell::jobpanel {

// "First Last", else whichever is given, else the one-name box of an older file.
std::optional<std::string> customer_name(const job::Customer& c);
// The name and the street in one line.
std::optional<std::string> customer_line(const job::Customer& c);
// The name, the street and city, and the entry code for the installer, those given.
std::vector<std::string> customer_lines(const job::Customer& c);

}  // namespace grimsell::jobpanel
