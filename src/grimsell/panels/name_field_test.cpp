// The picked room's name field in the whole job window over a sample job: a name typed into it
// goes in as one rename step however the typing ends (Enter, Tab, a click on another room or on
// a button drawn before the field, another room picked while the field still holds the
// keyboard, a view switch, the switch to the Plan view and the new pick a command makes) and is
// dropped on Escape, blank or unchanged; the user's bytes stay whole. And the window's commit of
// the name still being typed.
#include "grimsell/canvas/camera.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

struct NameField : ::testing::Test, test_samples::WindowFrames {
  std::string first, second;  // two rooms' ids
  std::string first_name;

  NameField() {
    display_width = 1600;
    display_height = 1000;
    open_sample("2026-10-02_main-floor");
    const plan::Plan& plan = v->editor->plan;
    for (const plan::Group& g : plan.groups)
      for (const plan::RoomShape& r : g.rooms) {
        if (first.empty())
          first = r.id;
        else if (second.empty() && r.name != plan.groups[0].rooms[0].name)
          second = r.id;
      }
    first_name = name_of(first);
    pick(first);
  }
  void pick(const std::string& id) {
    v->selection.set(std::vector<std::string>{id});
    frame();
  }
  const plan::RoomShape* room(std::string_view id) const {
    const auto at = plan::pick::room_of(v->editor->plan, id);
    return at ? &v->editor->plan.groups[at->first].rooms[at->second] : nullptr;
  }
  std::string name_of(std::string_view id) const {
    const plan::RoomShape* r = room(id);
    return r ? r->name : "no room";
  }
  std::size_t steps() const { return v->editor->undo_steps.size(); }
  static ui::Vec middle(const ui::Rect& r) {
    return {r.min.x + r.size.x / 2, r.min.y + r.size.y / 2};
  }
  // Clicks into the name field and types: the click selects the whole name, so the typing
  // replaces it.
  void type_name(std::string_view text) {
    const ui::Drawn* field = find(ui::Role::Field, "Room name");
    ASSERT_NE(field, nullptr);
    press_at(middle(field->rect));
    type(text);
  }
  // The screen point in the middle of a room's outline on the plan.
  ui::Vec on_plan(std::string_view id) const {
    const plan::RoomShape* r = room(id);
    EXPECT_TRUE(r && v->pane_rect);
    if (!r || !v->pane_rect || r->outline.empty()) return {};
    std::int64_t x = 0, y = 0;
    for (const plan::View& p : r->outline) {
      x += p.x;
      y += p.y;
    }
    const auto n = static_cast<std::int64_t>(r->outline.size());
    return screen_from_plan(v->camera, v->pane_rect->min, {x / n, y / n});
  }
  // What the field last stored as its text, for the room.
  std::string field_text(std::string_view id) const {
    const std::string* kept = ui::memory().get<std::string>(ui::Memory::key("room-name", id));
    return kept ? *kept : "nothing kept";
  }
};

TEST_F(NameField, ANameTypedGoesInAsOneRenameStepHoweverTheKeyboardLeaves) {
  struct Case {
    const char* how;
    std::function<void(NameField&)> leave;
  };
  const Case cases[] = {
      {"Enter", [](NameField& t) { t.press(ui::Key::Enter); }},
      {"Tab", [](NameField& t) { t.press(ui::Key::Tab); }},
      {"a click on another room", [](NameField& t) { t.press_at(t.on_plan(t.second)); }},
      // The button is drawn before the field: it has the keyboard before the field is asked.
      {"a click on Job, back to the job", [](NameField& t) { t.click("Job"); }},
      // The new pick gives the field another id in the same frame: the old one never sees the
      // keyboard go, and only the name the window kept from the frame before is left.
      {"another room picked as the field holds the keyboard",
       [](NameField& t) { t.pick(t.second); }},
      {"a switch to the Quote view", [](NameField& t) { t.v->show_view(window::JobView::Quote); }},
      // What the Joists command does before it picks the room it asks about.
      {"the Plan view shown, then another room picked",
       [](NameField& t) {
         t.v->show_view(window::JobView::Plan);
         t.v->unpick();
         t.pick(t.second);
       }},
  };
  EXPECT_EQ(tip_of("Room name"), "Click to rename it, type, then press Enter");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    v->show_view(window::JobView::Plan);
    if (name_of(first) != first_name) {
      ASSERT_TRUE(v->editor->rename_room(first, first_name));
    }
    pick(first);
    const std::size_t before = steps();
    v->message = "An old sentence.";

    type_name("  Den  ");
    frame();
    EXPECT_EQ(name_of(first), first_name) << "nothing goes in while the keyboard stays";
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(v->rename_pending, (std::pair<std::string, std::string>(first, "Den")));
    EXPECT_TRUE(v->dirty());

    c.leave(*this);
    frame();
    frame();
    EXPECT_EQ(name_of(first), "Den");
    EXPECT_EQ(steps(), before + 1);
    if (steps() == before + 1) {
      EXPECT_EQ(v->editor->undo_steps.back().name, "rename " + first_name);
    }
    EXPECT_FALSE(v->rename_pending);
    // Whatever comes next puts nothing in twice.
    press(ui::Key::Enter);
    v->commit_rename();
    frame();
    EXPECT_EQ(steps(), before + 1);
  }
}

// The name is the panel's only field: Tab puts the name in and leaves the field, and never comes
// round to it with its text selected, which what is typed next would replace.
TEST_F(NameField, TabPutsTheNameInAndNeverComesBackToTheField) {
  type_name("Z");
  press(ui::Key::Tab);
  frame();
  frame();
  EXPECT_EQ(name_of(first), "Z");
  const ui::Drawn* field = find(ui::Role::Field, "Room name");
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->state.focused && ui::typing()) << "the field holds no keyboard";
  type("hr");
  frame();
  EXPECT_EQ(name_of(first), "Z");
  EXPECT_EQ(field_text(first), "Z");
  EXPECT_FALSE(v->rename_pending);
}

TEST_F(NameField, EscapeABlankNameOrTheSameNameRenamesNothing) {
  struct Case {
    const char* what;
    std::string typed;
    ui::Key key;
  };
  const Case cases[] = {
      {"Escape", "Den", ui::Key::Escape},
      {"blank", "", ui::Key::Enter},
      {"white space only", "   ", ui::Key::Enter},
      {"the same name with other spaces round it", "  " + first_name + " ", ui::Key::Enter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = steps();
    type_name(c.typed);
    if (c.typed.empty()) press(ui::Key::Backspace);
    frame();
    press(c.key);
    frame();
    frame();
    EXPECT_EQ(name_of(first), first_name);
    EXPECT_EQ(steps(), before);
    EXPECT_FALSE(v->rename_pending);
    EXPECT_EQ(field_text(first), first_name) << "the field shows the room's name again";
    EXPECT_NE(find(ui::Role::Field, "Room name"), nullptr) << "and the room stays picked";
  }
}

TEST_F(NameField, TheUsersBytesAreKeptWhole) {
  for (const std::string_view name : {"Den ##2", "Room {} %s %n", "###", "%s"}) {
    SCOPED_TRACE(name);
    type_name(name);
    press(ui::Key::Enter);
    frame();
    EXPECT_EQ(name_of(first), name);
    EXPECT_EQ(field_text(first), name);
  }
}

TEST_F(NameField, ANameHoldingAnEmojiKeepsItWhenTheFieldIsClickedAndEdited) {
  // As a job written elsewhere, or a name typed on the plan, holds it.
  for (const std::string was : {"Den \U0001F642 \u00E9 \u00F1", "\U0001F642\U0001F680 Den"}) {
    SCOPED_TRACE(was);
    const auto at = plan::pick::room_of(v->editor->plan, first);
    ASSERT_TRUE(at);
    v->editor->plan.groups[at->first].rooms[at->second].name = was;
    frame();
    const std::size_t before = steps();
    const ui::Drawn* field = find(ui::Role::Field, "Room name");
    ASSERT_NE(field, nullptr);
    press_at(middle(field->rect));
    frame();
    press(ui::Key::Enter);
    frame();
    EXPECT_EQ(name_of(first), was) << "clicked into and left as it was";
    EXPECT_EQ(steps(), before);

    press_at(middle(field->rect));
    press(ui::Key::End);
    type("x");
    press(ui::Key::Enter);
    frame();
    EXPECT_EQ(name_of(first), was + "x");
    EXPECT_EQ(field_text(first), was + "x");
  }
}

TEST_F(NameField, TheWindowPutsInTheNameStillBeingTypedOnceAndOnlyIntoARoomOfTheJob) {
  struct Case {
    const char* what;
    std::optional<std::pair<std::string, std::string>> pending;
    std::string name;                    // the first room's name after
    std::optional<std::string> message;  // the message line after
  };
  const std::string old = "An old sentence.";
  const Case cases[] = {
      {"nothing typed", std::nullopt, first_name, old},
      {"a name", std::pair<std::string, std::string>(first, " Den "), "Den", old},
      {"a blank name", std::pair<std::string, std::string>(first, "  "), first_name,
       refusal(plan::Refused::NeedsName)},
      {"no such room", std::pair<std::string, std::string>("no room", "Den"), first_name, old},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (name_of(first) != first_name) {
      ASSERT_TRUE(v->editor->rename_room(first, first_name));
    }
    v->message = old;
    v->rename_pending = c.pending;
    v->commit_rename();
    EXPECT_FALSE(v->rename_pending);
    EXPECT_EQ(name_of(first), c.name);
    EXPECT_EQ(v->message, c.message);
  }
}

}  // namespace
}  // namespace grimsell
