// The customer form's texts, its commit into the open job and the customer's words.
#include "grimsell/views/customer_form.hpp"

#include "app/new_jobs.hpp"
#include "plan/edit/editor.hpp"

#include <fmt/core.h>

#include <utility>

namespace grimsell::customer {

// Replaces the five texts and the remembered customer but leaves `touched`, `focus_first` and
// `why` as they were.
void CustomerForm::fill(const job::Customer& c) {
  text(Field::last) = c.last_name.value_or("");
  text(Field::first) = c.first_name.value_or("");
  text(Field::street) = c.address.value_or("");
  text(Field::city) = c.city.value_or("");
  text(Field::entry) = c.entry_code.value_or("");
  // Kept whole and untrimmed, so `commit` can compare it with the job's customer and notice a
  // change made since the fill.
  from = c;
  changed = false;
}

job::Customer CustomerForm::customer(const job::Customer& record) const {
  job::Customer c;
  c.last_name = job::written(text(Field::last));
  c.first_name = job::written(text(Field::first));
  // The form has no field for this, so it is carried over; left out, any commit that changes
  // something would erase it.
  c.name = record.name;
  c.address = job::written(text(Field::street));
  c.city = job::written(text(Field::city));
  c.entry_code = job::written(text(Field::entry));
  return c;
}

void CustomerForm::discard() {
  from.reset();
  touched = false;
  changed = false;
  why.reset();
}

job::Customer current_of(const std::optional<job::Customer>& c) {
  return c.value_or(job::Customer{});
}

std::optional<std::string> refused(const CustomerForm& form, const job::Customer& now) {
  // Both sides are trimmed first: "Brown" emptied to "  " is refused, while a job with only the
  // one-name box may keep a blank last name.
  if (job::written(now.last_name) && !job::written(form.text(Field::last)))
    return "Type the customer's last name: the job goes by it.";
  return std::nullopt;
}

std::optional<std::string> commit(CustomerForm& form, plan::Editor* editor,
                                  const std::filesystem::path& job_path) {
  // The mark is cleared before the other exits, so a null editor also leaves the form untouched.
  // An untouched form keeps its texts and `changed`.
  if (!std::exchange(form.touched, false)) return std::nullopt;
  if (editor == nullptr) return std::nullopt;
  const job::Customer now = current_of(editor->job.customer);
  // The job's customer changed under the typing (an undo): the form shows the job's again.
  if (form.from && *form.from != now) {
    form.from.reset();
    form.changed = false;
    return std::nullopt;
  }
  // Assigns as it tests: a pass stores none, which clears the sentence of an earlier refusal.
  if ((form.why = refused(form, now))) {
    // Marked again so that the next commit retries instead of returning at the first check.
    form.touched = true;
    return std::nullopt;
  }
  job::Customer next = form.customer(now);
  std::optional<std::string> said;
  // `next` is already trimmed, so "  Brown " over "Brown" records no step.
  if (next != now) {
    const std::optional<std::string> last = next.last_name;
    bool numbered = false;
    if (last && last != now.last_name) {
      // A bare file name such as "job.json" has an empty parent path, so the current folder is
      // searched.
      const std::filesystem::path folder =
          job_path.has_parent_path() ? job_path.parent_path() : std::filesystem::path(".");
      const std::vector<app::jobs::DayName> names = app::jobs::day_names_except(folder, job_path);
      if (const auto day = app::jobs::renumbered(names, editor->job, *last)) {
        // Read before the edit below, which changes the day number the sentence is worded from.
        const std::optional<std::uint32_t> old_day = editor->job.day();
        // Name and number go in through one call, so one undo takes both back. `next` is moved
        // from here, and `numbered` keeps it from being used again.
        editor->set_customer_numbered(std::move(next), *day);
        said = app::jobs::renamed_words(editor->job, old_day);
        numbered = true;
      }
    }
    if (!numbered) {
      editor->set_customer(std::move(next));
      said = "Customer changed.";
    }
  }
  // Also reached when nothing differed, so the next fill shows the texts as the job holds them.
  form.from.reset();
  form.changed = false;
  return said;
}

}  // namespace grimsell::customer

namespace grimsell::jobpanel {

std::optional<std::string> customer_name(const job::Customer& c) { return job::Customer::who(c); }

std::optional<std::string> customer_line(const job::Customer& c) {
  const std::optional<std::string> name = customer_name(c);
  const std::optional<std::string> street = job::written(c.address);
  if (name && street) return fmt::format("{}, {}", *name, *street);
  return name ? name : street;
}

std::vector<std::string> customer_lines(const job::Customer& c) {
  std::vector<std::string> lines;
  if (std::optional<std::string> name = customer_name(c)) lines.push_back(*std::move(name));
  if (std::optional<std::string> place = job::Customer::place(c))
    lines.push_back(*std::move(place));
  if (const std::optional<std::string> code = job::Customer::entry(c))
    lines.push_back(fmt::format("Entry code {}, prints for the installer", *code));
  return lines;
}

}  // namespace grimsell::jobpanel
