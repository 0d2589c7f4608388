#include "grimsell/ui/layer.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <cassert>

namespace grimsell::ui {

namespace {

Layer* of(ImGuiContextHook* hook) { return static_cast<Layer*>(hook->UserData); }

}  // namespace

// The layer hangs on the context's user data, and the context's own hooks run it: each frame's
// start hands over the events fed since the last, and the context's end drops the layer.
Layer& layer() {
  ImGuiContext* context = ImGui::GetCurrentContext();
  assert(context != nullptr && "the toolkit layer is used inside a toolkit context");
  ImGuiIO& io = ImGui::GetIO();
  if (io.UserData != nullptr) return *static_cast<Layer*>(io.UserData);
  auto* made = new Layer;
  io.UserData = made;
  keyboard_on(io);
  ImGuiContextHook begin;
  begin.Type = ImGuiContextHookType_NewFramePre;
  begin.UserData = made;
  begin.Callback = [](ImGuiContext*, ImGuiContextHook* hook) {
    of(hook)->events.begin_frame();
    of(hook)->scrolls.begin_frame();
    kept_text_begins(*of(hook));
    navigation_begins(*of(hook));
  };
  ImGui::AddContextHook(context, &begin);
  ImGuiContextHook begun;
  begun.Type = ImGuiContextHookType_NewFramePost;
  begun.UserData = made;
  begun.Callback = [](ImGuiContext*, ImGuiContextHook* hook) { navigation_ends(*of(hook)); };
  ImGui::AddContextHook(context, &begun);
  ImGuiContextHook ending;
  ending.Type = ImGuiContextHookType_EndFramePre;
  ending.UserData = made;
  ending.Callback = [](ImGuiContext*, ImGuiContextHook* hook) { kept_text_ends(*of(hook)); };
  ImGui::AddContextHook(context, &ending);
  ImGuiContextHook end;
  end.Type = ImGuiContextHookType_Shutdown;
  end.UserData = made;
  end.Callback = [](ImGuiContext* ended, ImGuiContextHook* hook) {
    ended->IO.UserData = nullptr;
    delete of(hook);
  };
  ImGui::AddContextHook(context, &end);
  return *made;
}

Events& events() { return layer().events; }
Memory& memory() { return layer().memory; }

}  // namespace grimsell::ui
