// The customer form: the customer's words, the form's texts, its commit into the open job as an
// undo step (with a new day number when the last name collides) and the card drawn headless.
#include "grimsell/views/customer_form.hpp"

#include "app/new_jobs.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using customer::CustomerForm;
using customer::Field;

job::Customer customer_test_of(std::optional<std::string> last, std::optional<std::string> first,
                               std::optional<std::string> name, std::optional<std::string> street,
                               std::optional<std::string> city, std::optional<std::string> code) {
  job::Customer c;
  c.last_name = std::move(last);
  c.first_name = std::move(first);
  c.name = std::move(name);
  c.address = std::move(street);
  c.city = std::move(city);
  c.entry_code = std::move(code);
  return c;
}

TEST(CustomerWords, NameLineAndLinesTakeTheGivenPartsTrimmed) {
  const auto none = std::nullopt;
  struct Case {
    const char* what;
    job::Customer c;
    std::optional<std::string> name, line;
    std::vector<std::string> lines;
  } cases[] = {
      {"nothing", {}, none, none, {}},
      {"blank parts count as absent",
       customer_test_of("  ", " ", none, "\t", " ", " "),
       none,
       none,
       {}},
      {"first and last, trimmed",
       customer_test_of(" Brown ", " Ann", none, none, none, none),
       "Ann Brown",
       "Ann Brown",
       {"Ann Brown"}},
      {"last only with street",
       customer_test_of("Brown", none, none, "4 Elm St", none, none),
       "Brown",
       "Brown, 4 Elm St",
       {"Brown", "4 Elm St"}},
      {"first only, city only",
       customer_test_of(none, "Ann", none, none, "Ely", none),
       "Ann",
       "Ann",
       {"Ann", "Ely"}},
      {"the older file's one name box",
       customer_test_of(none, none, "A. Brown", none, none, none),
       "A. Brown",
       "A. Brown",
       {"A. Brown"}},
      {"typed names go before the name box",
       customer_test_of("Brown", none, "Old Box", none, none, none),
       "Brown",
       "Brown",
       {"Brown"}},
      {"street alone",
       customer_test_of(none, none, none, " 4 Elm St ", "Ely", "12#"),
       none,
       "4 Elm St",
       {"4 Elm St, Ely", "Entry code 12#, prints for the installer"}},
      {"everything",
       customer_test_of("Brown", "Ann", none, "4 Elm St", "Ely", "{}"),
       "Ann Brown",
       "Ann Brown, 4 Elm St",
       {"Ann Brown", "4 Elm St, Ely", "Entry code {}, prints for the installer"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(jobpanel::customer_name(c.c), c.name) << c.what;
    EXPECT_EQ(jobpanel::customer_line(c.c), c.line) << c.what;
    EXPECT_EQ(jobpanel::customer_lines(c.c), c.lines) << c.what;
  }
}

TEST(CustomerForm, FillsFromTheJobAndGivesTheTrimmedCustomerKeepingTheNameBox) {
  CustomerForm form;
  form.touched = true;
  form.changed = true;
  form.focus_first = true;
  const job::Customer record =
      customer_test_of("Brown", std::nullopt, "Old Box", " 4 Elm ", std::nullopt, "77");
  form.fill(record);
  EXPECT_EQ(form.texts, (std::array<std::string, 5>{"Brown", "", " 4 Elm ", "", "77"}));
  EXPECT_EQ(form.from, record);
  EXPECT_FALSE(form.changed);
  EXPECT_TRUE(form.touched);  // a fill leaves the focus marks as they are
  EXPECT_TRUE(form.focus_first);

  form.text(Field::last) = "  Green ";
  form.text(Field::first) = " \t ";
  form.text(Field::city) = "Ely ";
  form.text(Field::entry) = "";
  EXPECT_EQ(form.customer(record),
            customer_test_of("Green", std::nullopt, "Old Box", "4 Elm", "Ely", std::nullopt));
}

// The editor over a job of its own on `path`, with no plan solved: the commit only reads and
// changes the customer and the day number.
struct CustomerCommit : ::testing::Test {
  std::unique_ptr<plan::Editor> editor;
  CustomerForm form;

  void open(job::Job job) {
    editor = std::make_unique<plan::Editor>(
        plan::Editor::with_shop(std::move(job), solve::Solved{}, {}));
  }
  // Types the texts into a form filled from the job, as the card does, and commits.
  std::optional<std::string> typed(const std::array<std::string, 5>& texts,
                                   const std::filesystem::path& path = "/nowhere/job.json") {
    form.fill(customer::current_of(editor->job.customer));
    form.texts = texts;
    form.touched = true;
    form.changed = true;
    return customer::commit(form, editor.get(), path);
  }
};

TEST_F(CustomerCommit, RecordsOneStepOnlyWhenTheTrimmedCustomerChanges) {
  const auto none = std::nullopt;
  struct Case {
    const char* what;
    std::optional<job::Customer> start;
    std::array<std::string, 5> texts;
    std::optional<std::string> said;
    std::optional<job::Customer> want;
  } cases[] = {
      {"white space at the ends only",
       customer_test_of("Brown", "Ann", none, none, none, none),
       {"  Brown ", "\tAnn", "", " ", ""},
       none,
       customer_test_of("Brown", "Ann", none, none, none, none)},
      {"white space on a job with no customer", none, {" ", "", "  ", "", "\t"}, none, none},
      {"the first name changed",
       customer_test_of("Brown", "Ann", none, none, none, none),
       {"Brown", " Bea ", "", "", ""},
       "Customer changed.",
       customer_test_of("Brown", "Bea", none, none, none, none)},
      {"every field cleared",
       customer_test_of(none, "Ann", none, "4 Elm", "Ely", "1"),
       {"", "", " ", "", ""},
       "Customer changed.",
       none},
      {"an older file's name box survives",
       customer_test_of(none, none, "A. Brown", none, none, none),
       {"Brown ", "", "", "", ""},
       "Customer changed.",
       customer_test_of("Brown", none, "A. Brown", none, none, none)},
      {"a new customer",
       none,
       {"Brown", "", "4 Elm St", "Ely", "12#"},
       "Customer changed.",
       customer_test_of("Brown", none, none, "4 Elm St", "Ely", "12#")},
  };
  for (const Case& c : cases) {
    job::Job job = app::jobs::blank_job("2026-11-13_brown", "Brown");
    job.customer = c.start;
    job.day_number = 3;
    open(std::move(job));
    EXPECT_EQ(typed(c.texts), c.said) << c.what;
    EXPECT_EQ(editor->job.customer, c.want) << c.what;
    EXPECT_EQ(editor->undo_steps.size(), c.said ? 1u : 0u) << c.what;
    if (c.said) {
      EXPECT_EQ(editor->undo_steps.back().name, "customer") << c.what;
    }
    EXPECT_EQ(editor->job.day_number, 3u) << c.what;  // no other job in the folder
    // Every commit leaves the form to be filled from the job again.
    EXPECT_FALSE(form.from) << c.what;
    EXPECT_FALSE(form.touched) << c.what;
    EXPECT_FALSE(form.changed) << c.what;
  }
}

TEST_F(CustomerCommit, UntouchedFormsAndTypingOverAChangedJobRecordNothing) {
  job::Job job = app::jobs::blank_job("2026-11-13_brown", "Brown");
  job.customer = customer_test_of("Brown", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                  std::nullopt);
  open(std::move(job));
  form.fill(*editor->job.customer);
  form.text(Field::first) = "Ann";
  form.changed = true;
  EXPECT_EQ(customer::commit(form, editor.get(), "/nowhere/job.json"), std::nullopt);
  EXPECT_TRUE(editor->undo_steps.empty());
  EXPECT_TRUE(form.changed);  // never touched: the typing stays for the next commit

  // The job's customer changed after the form was filled (an undo): the typing is dropped.
  form.touched = true;
  editor->set_customer(customer_test_of("Green", std::nullopt, std::nullopt, std::nullopt,
                                        std::nullopt, std::nullopt));
  EXPECT_EQ(customer::commit(form, editor.get(), "/nowhere/job.json"), std::nullopt);
  EXPECT_EQ(editor->undo_steps.size(), 1u);
  EXPECT_EQ(editor->job.customer->last_name, "Green");
  EXPECT_FALSE(form.from);
  EXPECT_FALSE(form.changed);

  // No job to edit: nothing.
  form.touched = true;
  EXPECT_EQ(customer::commit(form, nullptr, "/nowhere/job.json"), std::nullopt);
  EXPECT_FALSE(form.touched);
}

void customer_test_put(const std::filesystem::path& p, const job::Job& j) {
  const auto text = j.to_json();
  ASSERT_TRUE(text) << text.error();
  app::test::put_file(p, *text);
}

TEST_F(CustomerCommit, ACollidingLastNameRenumbersTheJobAsOneStep) {
  app::test::TempDir dir;
  job::Job smith = app::jobs::blank_job("2026-11-13_smith", "Smith");
  smith.named_by_last_name = true;
  customer_test_put(dir / "2026-11-13_smith.json", smith);
  job::Job jones = app::jobs::blank_job("2026-11-13_jones", "Jones");
  jones.named_by_last_name = true;
  const std::filesystem::path path = dir / "2026-11-13_jones.json";
  customer_test_put(path, jones);
  open(jones);

  // The first name alone never touches the day number.
  EXPECT_EQ(typed({"Jones", "Ann", "", "", ""}, path), "Customer changed.");
  EXPECT_EQ(editor->job.day_number, std::nullopt);

  EXPECT_EQ(typed({" Smith ", "Ann", "", "", ""}, path),
            "Renamed to Smith (2): there's already a Smith that day.");
  EXPECT_EQ(editor->job.day_number, 2u);
  EXPECT_EQ(editor->job.customer->last_name, "Smith");
  ASSERT_EQ(editor->undo_steps.size(), 2u);

  // One undo takes back the name and the number together.
  editor->undo();
  EXPECT_EQ(editor->job.day_number, std::nullopt);
  EXPECT_EQ(editor->job.customer->last_name, "Jones");

  // A last name no other job of the day has keeps the number.
  EXPECT_EQ(typed({"Brown", "Ann", "", "", ""}, path), "Customer changed.");
  EXPECT_EQ(editor->job.day_number, std::nullopt);
}

// The job panel's customer card alone in a corner panel, over a window on `job`.
struct customer_test_Card : ui::testing::Harness {
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v;
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed = ui::install(look, ui::Zoom{});

  explicit customer_test_Card(job::Job job) {
    ui::memory() = ui::Memory{};
    v = test_samples::unsolved_viewer(w, std::move(job), "/nowhere/2026-11-13_brown.json");
    v->installed = &installed;
    draw = [this] {
      begin_corner_panel("card", 520.0f, 420.0f);
      v->customer_section(look.light);
      ImGui::End();
    };
  }
  const job::Customer& now() const { return *v->editor->job.customer; }
};

TEST(CustomerCard, AddTypeCommitEscapeAndDone) {
  job::Job job = app::jobs::blank_job("2026-11-13_brown", "Brown");
  job.customer.reset();
  customer_test_Card t(std::move(job));
  t.frame();
  ASSERT_NE(t.find(ui::Role::Button, "No customer yet."), nullptr);
  ASSERT_NE(t.find(ui::Role::Button, "Add the customer"), nullptr);
  EXPECT_NE(t.find(ui::Role::Box, "customer-row"), nullptr);
  EXPECT_EQ(t.find(ui::Role::Field, "Last name"), nullptr);

  t.click("Add the customer");
  t.frame();
  for (const char* field : {"Last name", "First name", "Address", "City", "Entry code"})
    EXPECT_NE(t.find(ui::Role::Field, field), nullptr) << field;
  EXPECT_NE(t.find("The entry code prints on the installer's page 1 only."), nullptr);
  EXPECT_TRUE(t.v->editor->undo_steps.empty());  // opening records nothing

  // Enter leaves the field: what was typed goes in trimmed, and the field shows it so.
  ASSERT_TRUE(t.type_over("Last name", "  Brown "));
  EXPECT_TRUE(t.v->dirty());  // typed but not yet in the job
  t.press(ui::Key::Enter);
  t.frame();
  ASSERT_TRUE(t.v->editor->job.customer);
  EXPECT_EQ(t.now().last_name, "Brown");
  EXPECT_EQ(t.v->message, "Customer changed.");
  EXPECT_EQ(t.v->editor->undo_steps.size(), 1u);
  EXPECT_EQ(t.v->customer_form.text(Field::last), "Brown");

  // Escape drops the typing and keeps the form open, with no step.
  ASSERT_TRUE(t.type_over("First name", "Ann"));
  t.press(ui::Key::Escape);
  t.frame();
  EXPECT_EQ(t.v->editor->undo_steps.size(), 1u);
  EXPECT_EQ(t.now().first_name, std::nullopt);
  EXPECT_EQ(t.v->customer_form.text(Field::first), "");
  EXPECT_TRUE(t.v->customer_open);

  // An untouched open form follows undo at once.
  t.v->editor->undo();
  t.frame();
  EXPECT_EQ(t.v->customer_form.text(Field::last), "");
  t.v->editor->redo();
  t.frame();
  EXPECT_EQ(t.v->customer_form.text(Field::last), "Brown");

  t.click("Done with the customer");
  t.frame();
  EXPECT_FALSE(t.v->customer_open);
  EXPECT_NE(t.find(ui::Role::Button, "Brown"), nullptr);
  EXPECT_NE(t.find(ui::Role::Button, "Edit customer"), nullptr);
  EXPECT_EQ(t.v->editor->undo_steps.size(), 1u);  // Done with nothing typed records nothing
}

// A job goes by its customer's last name: emptied, it is refused under its field and the typing
// stays in the open form, none of it in the job, until a last name is typed.
TEST(CustomerCard, AnEmptiedLastNameIsRefusedUnderItsFieldAndTheTypingKept) {
  const std::string why = "Type the customer's last name: the job goes by it.";
  customer_test_Card t(app::jobs::blank_job("2026-11-13_brown", "Brown"));
  t.v->edit_customer();
  t.frame();
  ASSERT_TRUE(t.type_over("Last name", "  "));
  t.v->message.reset();
  t.press(ui::Key::Enter);
  t.frame();
  // Moving on to another field commits again: refused again, as long as the name is blank.
  ASSERT_TRUE(t.type_over("First name", "Ann"));
  t.press(ui::Key::Enter);
  t.frame();
  EXPECT_EQ(t.now().last_name, "Brown");
  EXPECT_EQ(t.now().first_name, std::nullopt) << "nothing of the typing goes in";
  EXPECT_TRUE(t.v->editor->undo_steps.empty());
  EXPECT_FALSE(t.v->message);
  EXPECT_EQ(t.v->customer_form.text(Field::last), "  ");
  EXPECT_EQ(t.v->customer_form.text(Field::first), "Ann");
  const ui::Drawn* line = t.find(ui::Role::Text, why);
  ASSERT_NE(line, nullptr);
  EXPECT_GT(line->rect.min.y, t.find(ui::Role::Field, "Last name")->rect.min.y);
  EXPECT_LT(line->rect.min.y, t.find(ui::Role::Field, "First name")->rect.min.y);
  EXPECT_TRUE(t.v->dirty()) << "the typing is still to be saved";

  // Done keeps the form open while the last name is refused.
  t.click("Done with the customer");
  t.frame();
  EXPECT_TRUE(t.v->customer_open);
  EXPECT_NE(t.find(ui::Role::Text, why), nullptr);

  // Typing into the field takes the sentence away; a last name commits the whole typing.
  ASSERT_TRUE(t.type_over("Last name", "Green"));
  EXPECT_EQ(t.find(ui::Role::Text, why), nullptr);
  t.press(ui::Key::Enter);
  t.frame();
  EXPECT_EQ(t.now().last_name, "Green");
  EXPECT_EQ(t.now().first_name, "Ann");
  EXPECT_EQ(t.v->editor->undo_steps.size(), 1u);
}

// The pointer rests on Last name: its refusal is seen in the frame of Enter, and the field's tip,
// which would open over the sentence, keeps back until typing takes the sentence away.
TEST(CustomerCard, ARefusedLastNameIsSeenAtOnceUnderARestingPointer) {
  const std::string why = "Type the customer's last name: the job goes by it.";
  const std::string tip = "Type the customer's last name: Jobs lists the job by it";
  customer_test_Card t(app::jobs::blank_job("2026-11-13_brown", "Brown"));
  t.v->edit_customer();
  t.frame();
  ASSERT_TRUE(t.type_over("Last name", "  "));
  const ui::Drawn* field = t.find(ui::Role::Field, "Last name");
  ASSERT_NE(field, nullptr);
  t.move({field->rect.min.x + 10, field->rect.min.y + field->rect.size.y / 2});
  t.frame(0.6f);
  ASSERT_NE(t.find(ui::Role::Tip, tip), nullptr) << "resting on the field shows its tip";
  t.press(ui::Key::Enter);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    t.frame(0.6f);
    EXPECT_NE(t.find(ui::Role::Text, why), nullptr);
    EXPECT_EQ(t.find(ui::Role::Tip, tip), nullptr);
  }
  ASSERT_TRUE(t.type_over("Last name", "Green"));
  t.move({field->rect.min.x + 10, field->rect.min.y + field->rect.size.y / 2});
  t.frame(0.6f);
  EXPECT_EQ(t.find(ui::Role::Text, why), nullptr);
  EXPECT_NE(t.find(ui::Role::Tip, tip), nullptr);
}

// A customer line longer than the row ends in "…" inside the row; its name and tip keep it whole.
TEST(CustomerCard, ALineTooLongForTheRowIsCutShortWithAnEllipsis) {
  job::Job job = app::jobs::blank_job("2026-11-13_brown", "Brown");
  job.customer =
      customer_test_of("Haverford", "Celia", std::nullopt,
                       "1146 Bramble Hill Drive, Westbrook Heights", std::nullopt, std::nullopt);
  customer_test_Card t(std::move(job));
  t.draw = [&t] {
    ui::testing::Harness::begin_corner_panel("card", 240.0f, 420.0f);
    t.v->customer_section(t.look.light);
    ImGui::End();
  };
  t.frame();
  const std::optional<std::string> line = jobpanel::customer_line(t.now());
  ASSERT_TRUE(line);
  const ui::Drawn* whole = t.find(ui::Role::Button, *line);
  ASSERT_NE(whole, nullptr);
  const ui::Drawn* edit = t.find(ui::Role::Button, "Edit customer");
  ASSERT_NE(edit, nullptr);
  const ui::Drawn* cut = nullptr;
  for (const ui::Drawn& d : t.drawn)
    if (d.role == ui::Role::Text && d.label.ends_with("\u2026")) cut = &d;
  ASSERT_NE(cut, nullptr);
  EXPECT_TRUE(line->starts_with(cut->label.substr(0, cut->label.size() - 3)));
  EXPECT_LE(whole->rect.min.x + whole->rect.size.x, edit->rect.min.x);
}

// A job whose customer is the job file's one name box, "A. Brown".
job::Job customer_test_name_box_job() {
  job::Job job = app::jobs::blank_job("2026-11-13_brown", "Brown");
  job.customer = customer_test_of(std::nullopt, std::nullopt, "A. Brown", std::nullopt,
                                  std::nullopt, std::nullopt);
  return job;
}

// What is typed straight after the command is the last name: none of it is lost while the form
// opens, nor acts on the plan.
TEST(CustomerCard, KeysTypedAsTheFormOpensAreTheLastName) {
  customer_test_Card t(customer_test_name_box_job());
  t.frame();
  t.v->edit_customer();
  t.type("Green");
  t.frame();
  t.press(ui::Key::Enter);
  t.frame();
  EXPECT_EQ(t.now(), customer_test_of("Green", std::nullopt, "A. Brown", std::nullopt, std::nullopt,
                                      std::nullopt));
  EXPECT_EQ(t.v->tool, Tool::Select);
}

TEST(CustomerCard, TheCommandFocusesLastNameAndTheNameBoxIsShownAndKept) {
  customer_test_Card t(customer_test_name_box_job());
  t.frame();
  ASSERT_NE(t.find(ui::Role::Button, "A. Brown"), nullptr);
  t.v->edit_customer();
  t.frame();
  t.frame();
  EXPECT_NE(t.find(ui::Role::Field, "Last name", ui::State{false, false, true}), nullptr);
  EXPECT_NE(t.find("From the job file's one name box: A. Brown. Type the last name for the job "
                   "to go by it."),
            nullptr);
  t.type(" Green");
  t.press(ui::Key::Enter);
  t.frame();
  EXPECT_EQ(t.now(), customer_test_of("Green", std::nullopt, "A. Brown", std::nullopt, std::nullopt,
                                      std::nullopt));
  EXPECT_EQ(t.v->message, "Customer changed.");
}

}  // namespace
}  // namespace grimsell
