// The home screen's customer edit carried out on a shell over a temporary jobs folder: Edit fills
// the form from the row, Done writes the customer into the job file (renumbering a last name that
// collides with another job of the day) and re-lists, Cancel writes nothing, refusals are one
// sentence on the home note, and nothing opens while unsaved work of the job waits.
#include "app/job_files.hpp"
#include "app/new_jobs.hpp"
#include "grimsell/shell/shell_test_util.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace grimsell::shell {
namespace {

// Tests put job files on disk, build a shell over them and call customer_act with an action, a
// job's path and the customer its row holds. The open form lives in shell->customer_edit, a path
// paired with a form, so a test types by writing into its texts between Edit and Done. Outcomes
// are read from whether the form is still open, the bytes of the job file, shell->message and the
// rows listed again. A job looked up through row_of is written before make_shell, so that the list
// has it.
struct CustomerEdit : testing::ShellFixture {
  CustomerEdit() : ShellFixture("customer-edit") {}

  // A failed ASSERT returns from this helper only, so the calling test would run on without the
  // file.
  static void put(const fs::path& p, std::string_view case_name, std::string_view last) {
    job::Job j = app::jobs::blank_job(case_name, last);
    j.named_by_last_name = true;
    const auto text = j.to_json();
    ASSERT_TRUE(text) << text.error();
    write(p, *text);
  }
  static job::Job job_at(const fs::path& p) {
    auto j = app::jobs::read_job(p);
    EXPECT_TRUE(j) << p;
    return j ? *j : job::Job{};
  }
  // The pointer goes into shell->rows, so don't use it after a call that reads the list again.
  const app::jobs::JobRow* row_of(const fs::path& p) const {
    const auto at = std::find_if(shell->rows.begin(), shell->rows.end(),
                                 [&](const app::jobs::JobRow& r) { return r.path == p; });
    return at == shell->rows.end() ? nullptr : &*at;
  }
  // Edit from the row as the list holds it, the form typed over as given, then Done.
  void edit_and_done(const fs::path& p, std::array<std::string, customer::field_count> texts) {
    const app::jobs::JobRow* row = row_of(p);
    ASSERT_TRUE(row);
    // A copy, because Done can replace the rows while the customer is still being passed to it.
    const job::Customer was = row->customer;
    shell->customer_act(home::CustomerAction::Edit, p, was);
    ASSERT_TRUE(shell->customer_edit);
    shell->customer_edit->second.texts = std::move(texts);
    shell->customer_act(home::CustomerAction::Done, p, was);
    // An accepted or unchanged edit closes the form, so this helper doesn't suit an emptied last
    // name, which leaves it open.
    EXPECT_FALSE(shell->customer_edit);
  }
};

TEST_F(CustomerEdit, EditFillsTheFormAndDoneWritesTheFileAndRelists) {
  put(jobs() / "2026-11-13_smith.json", "2026-11-13_smith", "Smith");
  const fs::path jones = jobs() / "2026-11-13_jones.json";
  put(jones, "2026-11-13_jones", "Jones");
  make_shell();
  ASSERT_TRUE(row_of(jones));

  // The first name Ann is in neither the file nor the row, so finding it in the form shows that
  // Edit fills from the customer passed in.
  job::Customer old;
  old.last_name = "Jones";
  old.first_name = "Ann";
  shell->customer_act(home::CustomerAction::Edit, jones, old);
  ASSERT_TRUE(shell->customer_edit);
  EXPECT_EQ(shell->customer_edit->first, jones);
  const customer::CustomerForm& form = shell->customer_edit->second;
  EXPECT_EQ(form.text(customer::Field::last), "Jones");
  EXPECT_EQ(form.text(customer::Field::first), "Ann");
  // Filling the form doesn't count as typing: a fresh form asks for the focus but is neither
  // touched nor changed.
  EXPECT_TRUE(form.focus_first);
  EXPECT_FALSE(form.touched);
  EXPECT_FALSE(form.changed);

  struct Case {
    const char* what;
    std::array<std::string, customer::field_count> texts;
    std::optional<std::string> says;  // none: nothing written, nothing said
    std::optional<std::uint32_t> day;
  };
  // The cases run in order on one file, each starting from what the one before left. " Ann " is
  // saved without its blanks, so "Ann" right after it changes nothing and is silent. The last case
  // keeps the number 2 because the name stays Smith.
  const Case cases[] = {
      {"nothing typed", {"Jones", "", "", "", ""}, std::nullopt, std::nullopt},
      {"a first name", {"Jones", " Ann ", "", "", ""}, "Customer saved.", std::nullopt},
      {"the same again", {"Jones", "Ann", "", "", ""}, std::nullopt, std::nullopt},
      {"another job's name that day",
       {"Smith", "Ann", "", "", ""},
       "Renamed to Smith (2): there's already a Smith that day.",
       2u},
      {"every field but the last name cleared", {"Smith", "", "", "", ""}, "Customer saved.", 2u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = read(jones);
    // Cleared for each case, or the silent one after "Customer saved." would find that old
    // sentence.
    shell->message.reset();
    edit_and_done(jones, c.texts);
    EXPECT_EQ(shell->message, c.says);
    if (!c.says) {
      EXPECT_EQ(read(jones), before);
    }
    const job::Job now = job_at(jones);
    EXPECT_EQ(now.day_number, c.day);
    // The expected customer comes from the form's own reading of the same texts, starting from an
    // empty customer, so blanks are treated as Done treats them.
    const job::Customer typed = customer::CustomerForm{.texts = c.texts}.customer({});
    const bool blank = typed == job::Customer{};
    // A customer with nothing in it is expected to be absent from the file, not stored as an empty
    // one.
    EXPECT_EQ(now.customer, blank ? std::nullopt : std::optional(typed));
    // The list was read again: the row holds what the file holds, under the same path.
    const app::jobs::JobRow* row = row_of(jones);
    ASSERT_TRUE(row);
    // The row has a plain customer where the file has an optional one, so an absent customer
    // compares as an empty one.
    EXPECT_EQ(row->customer, now.customer.value_or(job::Customer{}));
  }
  EXPECT_TRUE(fs::exists(jones)) << "the file keeps its path and name";
}

TEST_F(CustomerEdit, ASavedCustomerIsSaidInTheLookOfSomethingDone) {
  const fs::path p = jobs() / "2026-11-13_jones.json";
  put(p, "2026-11-13_jones", "Jones");
  make_shell();
  edit_and_done(p, {"Jones", "Ann", "", "", ""});
  ASSERT_EQ(shell->message, "Customer saved.");
  frame();
  frame();
  const ui::Drawn* note = find("Customer saved.");
  ASSERT_NE(note, nullptr);
  // The right words could still be drawn as a warning, so the background is checked both ways.
  EXPECT_TRUE(testing::filled_behind(*note, testing::embedded().light.ok_bg));
  EXPECT_FALSE(testing::filled_behind(*note, testing::embedded().light.warn_bg));
}

TEST_F(CustomerEdit, CancelAndDoneWithoutAFormWriteNothing) {
  const fs::path p = jobs() / "2026-11-13_jones.json";
  put(p, "2026-11-13_jones", "Jones");
  make_shell();
  const std::string before = read(p);
  const job::Customer was = row_of(p)->customer;

  shell->customer_act(home::CustomerAction::Edit, p, was);
  // Brown would turn up in the file if Cancel wrote the form, or if the Done after it still found
  // one.
  shell->customer_edit->second.text(customer::Field::last) = "Brown";
  shell->customer_act(home::CustomerAction::Cancel, p, was);
  EXPECT_FALSE(shell->customer_edit);
  shell->customer_act(home::CustomerAction::Done, p, was);
  EXPECT_EQ(read(p), before);
  EXPECT_FALSE(shell->message);

  // A form left from another job never goes into this one.
  shell->customer_act(home::CustomerAction::Edit, jobs() / "other.json", was);
  // The form now belongs to other.json, while Done is called for p. The mismatch drops the form
  // and leaves p's file as it was.
  shell->customer_edit->second.text(customer::Field::last) = "Brown";
  shell->customer_act(home::CustomerAction::Done, p, was);
  EXPECT_FALSE(shell->customer_edit);
  EXPECT_EQ(read(p), before);

  // Edit again replaces an open form, and what was typed is gone.
  shell->customer_act(home::CustomerAction::Edit, p, was);
  shell->customer_edit->second.text(customer::Field::last) = "Brown";
  shell->customer_act(home::CustomerAction::Edit, p, was);
  // Jones comes from the customer passed to the second Edit, which fills a new form instead of
  // keeping Brown.
  EXPECT_EQ(shell->customer_edit->second.text(customer::Field::last), "Jones");
}

TEST_F(CustomerEdit, RefusalsAreOneSentenceOnTheHomeNote) {
  // The shell is made before the files are written, so they aren't in the list it read. The calls
  // below therefore pass the path and an empty customer directly, without edit_and_done, which
  // needs a row.
  make_shell();
  const fs::path test_case = root / "TestData" / "2026-11-13_jones.json";
  put(test_case, "2026-11-13_jones", "Jones");
  const fs::path broken = jobs() / "2026-11-13_broken.json";
  write(broken, "{");
  struct Case {
    fs::path path;
    // Only the start is compared, since the broken file's sentence goes on with a reason in
    // brackets.
    std::string starts;
  };
  const Case cases[] = {
      {test_case,
       "Customer not saved: This job is a test case: open it and save it as a copy first."},
      {broken, "Customer not saved: the job file won't open ("},
  };
  for (const Case& c : cases) {
    const std::string before = read(c.path);
    shell->customer_act(home::CustomerAction::Edit, c.path, {});
    shell->customer_edit->second.text(customer::Field::last) = "Brown";
    shell->customer_act(home::CustomerAction::Done, c.path, {});
    ASSERT_TRUE(shell->message) << c.path;
    // The message isn't cleared between cases, but the two starts differ, so the first refusal
    // can't pass for the second.
    EXPECT_TRUE(shell->message->starts_with(c.starts)) << *shell->message;
    EXPECT_TRUE(shell->message->ends_with(".")) << *shell->message;
    // A reason that brings its own full stop must not end up with two.
    EXPECT_FALSE(shell->message->ends_with("..")) << *shell->message;
    EXPECT_EQ(read(c.path), before);
  }
}

TEST_F(CustomerEdit, AnEmptiedLastNameKeepsTheFormOpenWithItsSentenceAndWritesNothing) {
  const fs::path p = jobs() / "2026-11-13_jones.json";
  put(p, "2026-11-13_jones", "Jones");
  make_shell();
  const app::jobs::JobRow* row = row_of(p);
  ASSERT_TRUE(row);
  const job::Customer was = row->customer;
  const std::string before = read(p);
  shell->customer_act(home::CustomerAction::Edit, p, was);
  // A lone blank counts as an empty last name. Ann is typed along with it to show that a refused
  // Done keeps the other fields.
  shell->customer_edit->second.texts = {" ", "Ann", "", "", ""};
  shell->customer_act(home::CustomerAction::Done, p, was);
  ASSERT_TRUE(shell->customer_edit) << "the form stays open";
  // This refusal is kept on the form itself, in why, as the form is still open to show it.
  EXPECT_EQ(shell->customer_edit->second.why, "Type the customer's last name: the job goes by it.");
  EXPECT_EQ(shell->customer_edit->second.text(customer::Field::first), "Ann");
  EXPECT_EQ(read(p), before);
  // With a last name typed, Done writes it all.
  shell->customer_edit->second.text(customer::Field::last) = "Jonas";
  shell->customer_act(home::CustomerAction::Done, p, was);
  EXPECT_FALSE(shell->customer_edit);
  EXPECT_EQ(job_at(p).customer->last_name, "Jonas");
  EXPECT_EQ(job_at(p).customer->first_name, "Ann");
}

TEST_F(CustomerEdit, NoFormOpensWhileUnsavedWorkOfTheJobWaits) {
  const fs::path p = jobs() / "2026-11-13_jones.json";
  put(p, "2026-11-13_jones", "Jones");
  make_shell();
  // Set by hand after the shell is made: each entry pairs a job's path with its sentence, and the
  // path decides which job is held back.
  shell->waiting = {{p, "Unsaved work from 3:10 PM is waiting."}};
  shell->customer_act(home::CustomerAction::Edit, p, row_of(p)->customer);
  EXPECT_FALSE(shell->customer_edit);
  // Another job's copy doesn't hold this one back.
  shell->waiting = {{jobs() / "2026-11-13_smith.json", "Unsaved work from 3:10 PM is waiting."}};
  shell->customer_act(home::CustomerAction::Edit, p, row_of(p)->customer);
  EXPECT_TRUE(shell->customer_edit);
}

}  // namespace
}  // namespace grimsell::shell
