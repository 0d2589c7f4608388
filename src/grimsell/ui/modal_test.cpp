// The modal helpers in a toolkit context with no window: keys taken out of a frame, a box's
// frame, and how a box is dismissed.
#include "grimsell/ui/modal.hpp"

#include "grimsell/ui/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <functional>
#include <string_view>

namespace grimsell::ui {
namespace {

constexpr int enter_key = 300, pad_key = 301, escape_key = 302;

struct Modal : ::testing::Test {
  ImGuiContext* context = ImGui::CreateContext();
  std::vector<Drawn> drawn;

  Modal() {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.KeyMap[ImGuiKey_Enter] = enter_key;
    io.KeyMap[ImGuiKey_KeyPadEnter] = pad_key;
    io.KeyMap[ImGuiKey_Escape] = escape_key;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    recorder = &drawn;
  }
  ~Modal() override {
    recorder = nullptr;
    ImGui::DestroyContext(context);
  }

  void frame(const std::function<void()>& body) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {1000, 700};
    io.DeltaTime = 1.0f / 60.0f;
    drawn.clear();
    ImGui::NewFrame();
    body();
    ImGui::Render();
  }
  const Drawn* find(std::string_view label) const {
    for (const Drawn& d : drawn)
      if (d.label == label) return &d;
    return nullptr;
  }
};

TEST_F(Modal, ATakenKeyIsNeitherPressedNorHeldForTheRestOfTheFrameOrTheNext) {
  struct Case {
    const char* name;
    int key;
    std::function<bool()> take;
  };
  const Case cases[] = {
      {"enter", enter_key, take_enter},
      {"keypad enter", pad_key, take_enter},
      {"escape", escape_key, [] { return take_key(ImGuiKey_Escape); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImGuiIO& io = ImGui::GetIO();
    frame([] {});
    io.KeysDown[c.key] = true;
    bool taken = false, seen_after = true;
    frame([&] {
      taken = c.take();
      seen_after = ImGui::IsKeyPressed(c.key) || ImGui::IsKeyDown(c.key);
    });
    EXPECT_TRUE(taken);
    EXPECT_FALSE(seen_after);
    // Still held by the user: no repeat reaches the screen, and a second take finds nothing.
    frame([&] {
      seen_after = ImGui::IsKeyPressed(c.key) || ImGui::IsKeyDown(c.key);
      taken = c.take();
    });
    EXPECT_FALSE(seen_after);
    EXPECT_FALSE(taken);
    io.KeysDown[c.key] = false;
  }
}

TEST_F(Modal, NothingIsTakenWhenTheKeyIsUp) {
  bool taken = true;
  frame([&] { taken = take_enter(); });
  EXPECT_FALSE(taken);
}

TEST_F(Modal, TheBoxIsItsContentWidthPlusTheMarginsAtTheZoom) {
  struct Case {
    float width, margin, zoom, box;
  };
  for (const Case c :
       {Case{300, 19, 1.0f, 338}, Case{420, 20, 1.0f, 460}, Case{300, 19, 1.5f, 507}}) {
    for (int i = 0; i < 2; ++i)
      frame([&] {
        if (begin_box("box", {c.width, c.margin}, Zoom{c.zoom})) end_box(false);
      });
    const Drawn* box = find("box");
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->rect.size.x, c.box) << c.width << " at " << c.zoom;
    // Centred in the work area.
    EXPECT_NEAR(box->rect.min.x + box->rect.size.x / 2, 500, 1);
    frame([] {
      if (begin_box("box", {}, Zoom{})) end_box(true);
    });
  }
}

// The program sleeps after a few frames unless asked for more: a box asks for each frame it
// still needs to be on screen (its first is only laid out) with its backdrop fully dark, and an
// open box at rest asks for none.
TEST_F(Modal, ABoxAsksForFramesUntilItIsDrawnOverAFullyDarkBackdrop) {
  const struct {
    const char* id;
    float width;
  } cases[] = {{"fixed width", 300.0f}, {"content width", 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const auto box = [&] {
      if (!begin_box(c.id, {c.width, std::nullopt}, Zoom{})) return;
      text("Some words in the box", true);
      end_box(false);
    };
    // No box open, and the backdrop of the case before faded out.
    for (int i = 0; i < 20; ++i) frame([] {});
    take_repaint();
    frame(box);
    int asked = 0;
    for (; asked < 60 && take_repaint(); ++asked) frame(box);
    EXPECT_GT(asked, 0);
    EXPECT_LT(asked, 60);
    const ImGuiWindow* window = ImGui::FindWindowByName(c.id);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Hidden);
    EXPECT_EQ(GImGui->DimBgRatio, 1.0f);
    frame(box);
    EXPECT_FALSE(take_repaint());
    frame([&] {
      if (begin_box(c.id, {c.width, std::nullopt}, Zoom{})) end_box(true);
    });
  }
}

TEST_F(Modal, TheWidthIsTheWorkAreaLess72PointsKeptInItsRange) {
  struct Case {
    float display, zoom, width;
  };
  for (const Case c :
       {Case{1000, 1, 420}, Case{400, 1, 328}, Case{300, 1, 300}, Case{520, 1.3f, 400 - 72}}) {
    float width = 0;
    ImGui::GetIO().DisplaySize = {c.display, 700};
    ImGui::NewFrame();
    width = box_width(Zoom{c.zoom}, 300, 420);
    ImGui::Render();
    EXPECT_FLOAT_EQ(width, c.width) << c.display;
  }
}

// One box, shown until it is dismissed; what dismissed it is read with `after`.
struct Dismiss : Modal {
  bool dismissed = false;
  bool escape_after = false;
  bool inner_popup = false;
  void show() {
    frame([&] {
      if (!begin_box("box", {300, 19}, Zoom{})) return;
      if (inner_popup) {
        if (!ImGui::IsPopupOpen("menu")) ImGui::OpenPopup("menu");
        if (ImGui::BeginPopup("menu")) ImGui::EndPopup();
      }
      dismissed = box_dismissed();
      end_box(dismissed);
      escape_after = ImGui::IsKeyPressed(escape_key);
    });
  }
};

TEST_F(Dismiss, EscapeOrAClickOutsideDismissesAndAClickInsideDoesNot) {
  struct Case {
    const char* name;
    bool escape;
    ImVec2 click;
    bool inner_popup;
    bool dismissed;
  };
  const Case cases[] = {
      {"escape", true, {-1, -1}, false, true},
      {"click outside", false, {5, 5}, false, true},
      {"click inside", false, {500, 350}, false, false},
      {"escape with a popup of its own open", true, {-1, -1}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inner_popup = c.inner_popup;
    show();
    show();
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = c.click;
    if (c.escape) io.KeysDown[escape_key] = true;
    if (c.click.x >= 0) io.MouseDown[ImGuiMouseButton_Left] = true;
    show();
    EXPECT_EQ(dismissed, c.dismissed);
    // The Escape that dismissed the box isn't seen again after it.
    if (c.dismissed && c.escape) {
      EXPECT_FALSE(escape_after);
    }
    io.KeysDown[escape_key] = false;
    io.MouseDown[ImGuiMouseButton_Left] = false;
    io.MousePos = {-1, -1};
    bool still_open = false;
    frame([&] { still_open = ImGui::IsPopupOpen("box"); });
    EXPECT_EQ(still_open, !c.dismissed);
    // Close whatever is left for the next case.
    frame([] {
      if (begin_box("box", {}, Zoom{})) end_box(true);
    });
    frame([] {});
  }
}

}  // namespace
}  // namespace grimsell::ui
