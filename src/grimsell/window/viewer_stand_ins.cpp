// Stand-ins until the job window lands: its frame shows the job's title, its message line and
// its plan drawn fitted to the window (or the solver's sentences for a job that can't be edited),
// asks "Save your changes?" before unsaved changes would be lost, paces its recovery copy and
// asks about one found at open, and otherwise only keeps the shell's requests. The text-size menu,
// the top texts and the work order's picture memory are the job window's too and stand in here with
// it.
#include "grimsell/window/viewer.hpp"

#include "app/edition.hpp"
#include "app/job_files.hpp"
#include "grimsell/ui/widgets.hpp"
#include "plan/edit/editor.hpp"
#include "plan/marks/draw_base.hpp"

#include <GLFW/glfw3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace grimsell {

void Top::sync(const job::Job& job) {
  // The title is a copy, not a view of the job, so sync must run again after the job's case_
  // changes; show does so each frame.
  title = fmt::format("{} {}", app::edition::title(), job.case_);
}

Viewer::Viewer() = default;
Viewer::~Viewer() = default;

// The window takes over the editor. A null one is allowed: show then lists the problems where the
// plan would be drawn.
std::unique_ptr<Viewer> Viewer::new_in(const app::theme::Look& look, Top top,
                                       std::unique_ptr<plan::Editor> editor,
                                       std::vector<std::string> problems,
                                       std::optional<std::string> sheet) {
  auto v = std::make_unique<Viewer>();
  v->look = look;
  v->top = std::move(top);
  v->editor = std::move(editor);
  v->problems = std::move(problems);
  v->sheet = std::move(sheet);
  return v;
}

// A discard outranks the other flags, so once the user has given up the changes nothing asks about
// them again. Without an editor only edited and restored can make the window dirty.
bool Viewer::dirty() const {
  if (discarded) return false;
  return edited || restored || (editor && editor->dirty());
}

void Viewer::fail(std::string sentence) { message = Said{std::move(sentence), true}; }

void Viewer::commit_notes() {}
void Viewer::commit_product() {}
void Viewer::commit_customer() {}
void Viewer::open_quote() { quote_view = true; }

// A missing editor, a missing layout and an unset carpet flag each count as no carpet.
bool Viewer::has_carpet() const {
  if (!editor) return false;
  const auto& layout = editor->job.layout;
  return layout && layout->carpet.value_or(false);
}

void Viewer::carry_out(ui::Window& window, const shell::Go& request) {
  if (request.kind == shell::Go::Kind::Quit) {
    // Set before the close, so that the close check in show lets it through instead of holding it
    // again.
    quitting = true;
    window.close();
  } else {
    gone = request;
  }
}

void Viewer::leave(ui::Window& window, const shell::Go& request) {
  if (dirty()) {
    // Nothing has happened yet: the prompt in show carries the request out or drops it. A second
    // request made meanwhile replaces the first.
    held_go = request;
    return;
  }
  autosave_done();
  carry_out(window, request);
}

namespace {

ImU32 u32(app::theme::Rgba c) { return IM_COL32(c.r, c.g, c.b, c.a); }

ImU32 fill_of(const app::theme::Palette& p, plan::draw::Ink ink) {
  using Role = plan::draw::Ink::Role;
  switch (ink.role) {
  case Role::Carpet: return u32(p.carpet);
  case Role::HardFloor: return u32(p.room_fill_hard);
  case Role::NoFloor: return u32(p.room_fill_none);
  case Role::Wall: return u32(p.wall);
  case Role::Paper: return u32(p.plan);
  default: return u32(p.room_fill);
  }
}

// Twice the signed area of the triangle o, a, b. With y running down the screen, a positive result
// means the three points turn clockwise: (0,0), (1,0), (0,1) gives 1.
double cross(ImVec2 o, ImVec2 a, ImVec2 b) {
  return double(a.x - o.x) * (b.y - o.y) - double(a.y - o.y) * (b.x - o.x);
}

// The point is inside unless the three signs disagree, so either winding works and a point on an
// edge counts as inside. For (0,0), (4,0), (0,4), the point (1,1) gives 4, 8 and 4, and the edge
// point (2,0) gives 0, 8 and 8.
bool inside(ImVec2 p, ImVec2 a, ImVec2 b, ImVec2 c) {
  const double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// The toolkit fills convex shapes only: a room's ring is cut into triangles by clipping ears.
void fill_ring(ImDrawList& list, std::vector<ImVec2> ring, ImU32 colour) {
  double area = 0;
  for (std::size_t i = 0; i < ring.size(); ++i)
    area += cross({0, 0}, ring[i], ring[(i + 1) % ring.size()]);
  // The ear test below takes a positive cross as a convex corner, which holds only when the whole
  // ring has positive area.
  if (area < 0) std::reverse(ring.begin(), ring.end());
  // Each pass removes one corner or ends the loop, so a ring of 6 corners needs at most 3 passes
  // of the 36 allowed.
  std::size_t guard = ring.size() * ring.size();
  while (ring.size() > 3 && guard-- > 0) {
    bool cut = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      // The size is added before 1 is subtracted because the index is unsigned: with 5 corners, i
      // = 0 must give corner 4, not a wrapped number.
      const ImVec2 a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i],
                   c = ring[(i + 1) % ring.size()];
      // Inward and straight corners can't be ears.
      if (cross(a, b, c) <= 0) continue;
      bool ear = true;
      // Points are compared by place, not by index, so another corner lying exactly on a, b or c
      // doesn't block the cut.
      for (const ImVec2& p : ring)
        if ((p.x != a.x || p.y != a.y) && (p.x != b.x || p.y != b.y) &&
            (p.x != c.x || p.y != c.y) && inside(p, a, b, c)) {
          ear = false;
          break;
        }
      if (!ear) continue;
      list.AddTriangleFilled(a, b, c, colour);
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      cut = true;
      break;
    }
    if (!cut) break;
  }
  if (ring.size() >= 3)
    list.AddConvexPolyFilled(ring.data(), static_cast<int>(ring.size()), colour);
}

void paint_plan(const plan::Plan& plan, const app::theme::Palette& palette, ImVec2 at,
                ImVec2 room) {
  // Texts aren't painted here, so a rough size keeps the labels' places apart.
  auto measure = [](std::string_view text, const plan::draw::TextLook&) {
    return plan::draw::TextSize{static_cast<std::int64_t>(text.size()) * 96, 192};
  };
  const plan::draw::Drawing drawing =
      plan::draw::base_in(plan, plan::draw::Mode::Walls, plan::draw::Measure(measure), 1, 1,
                          plan::draw::Setup::screen(), plan::draw::canvas_area);
  const auto bounds = drawing.bounds();
  // Nothing is painted for an empty drawing or a window with no space left, where the scale would
  // be zero or negative.
  if (!bounds || room.x <= 0 || room.y <= 0) return;
  // At least 1, so a drawing with no width or height doesn't divide by zero.
  const double dx = std::max<double>(1, double(bounds->second.x - bounds->first.x));
  const double dy = std::max<double>(1, double(bounds->second.y - bounds->first.y));
  // The smaller ratio fits both ways. A 4000 by 2000 drawing in an 800 by 600 space gives min(0.2,
  // 0.3) * 0.95 = 0.19, so it covers 760 by 380 and is centred with margins of 20 and 110.
  const double scale = std::min(room.x / dx, room.y / dy) * 0.95;
  const ImVec2 origin{at.x + float((room.x - dx * scale) / 2),
                      at.y + float((room.y - dy * scale) / 2)};
  auto to = [&](plan::View v) {
    return ImVec2{origin.x + float(double(v.x - bounds->first.x) * scale),
                  origin.y + float(double(v.y - bounds->first.y) * scale)};
  };
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled(at, {at.x + room.x, at.y + room.y}, u32(palette.plan));
  // Items are painted in the drawing's order, so later ones cover earlier ones; kinds other than
  // fills and lines are passed over.
  for (const plan::draw::Item& item : drawing.items) {
    if (const auto* fill = std::get_if<plan::draw::Item::Fill>(&item.what)) {
      std::vector<ImVec2> ring;
      for (const plan::View& v : fill->ring) ring.push_back(to(v));
      if (ring.size() >= 3) fill_ring(list, std::move(ring), fill_of(palette, fill->ink));
    } else if (const auto* line = std::get_if<plan::draw::Item::Line>(&item.what)) {
      list.AddLine(to(line->a), to(line->b), u32(palette.wall), 1.0f);
    }
  }
}

}  // namespace

void Viewer::show(ui::Window& window) {
  if (editor) top.sync(editor->job);
  autosave_step(window);
  if (top.title != last_title) {
    window.set_title(top.title);
    last_title = top.title;
  }
  // A close the shell already turned into a held Quit is asked about once.
  if (window.frame().close_requested && !quitting && dirty() && held_go != shell::Go::quit()) {
    // The close is called off first, so the window is still there to show the prompt.
    window.cancel_close();
    held_go = shell::Go::quit();
  }
  ui::begin_screen("job");
  ImGui::TextUnformatted(top.title.c_str());
  if (message) ImGui::TextUnformatted(message->text.c_str());
  if (ui::button("Home")) leave(window, shell::Go::home());
  ImGui::SameLine();
  if (ui::button("Products")) wants_library = true;
  if (editor) {
    paint_plan(editor->plan, look.light, ImGui::GetCursorScreenPos(),
               ImGui::GetContentRegionAvail());
  } else {
    // The sentence goes in as an argument, so a percent sign in it isn't read as a format.
    for (const std::string& s : problems) ImGui::TextWrapped("%s", s.c_str());
  }
  ImGui::End();

  // One prompt a frame: a recovery copy waiting is asked about before a held request.
  if (autosave.offer) {
    recover_prompt(window);
  } else if (held_go) {
    const ImVec2 at = ImGui::GetMainViewport()->WorkPos;
    ImGui::SetNextWindowPos({at.x + 40, at.y + 40});
    ImGui::Begin("Save your changes?", nullptr,
                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
    // A copy, because held_go is reset before the request is carried out.
    const shell::Go request = *held_go;
    if (ui::button("Save")) {
      const job::Job& job = editor ? editor->job : job::Job{};
      if (auto saved = app::jobs::save_job(path, job, app::jobs::Unchecked{}); saved) {
        file_bytes = saved->text;
        // The editor compares against this, so it must move along with the two flags below for
        // dirty() to turn false.
        if (editor) editor->last_saved = plan::Yours::of(editor->job);
        edited = restored = false;
        held_go.reset();
        autosave_done();
        carry_out(window, request);
      } else {
        // A failed save also drops the request: the user stays in the job with the changes kept.
        // The message was already drawn this frame, so the sentence shows from the next one.
        fail(saved.error().words());
        held_go.reset();
      }
    }
    ImGui::SameLine();
    // held_go is tested again because Save may have settled the request earlier in this same
    // frame.
    if (held_go && ui::button("Don't save")) {
      discarded = true;
      held_go.reset();
      autosave_done();
      carry_out(window, request);
    }
    ImGui::SameLine();
    if (held_go &&
        (ui::button("Cancel") || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))))
      held_go.reset();
    ImGui::End();
  }
}

namespace viewmenu {

namespace {
// The size's number is the index, so the zoom levels must stay in the order of the sizes.
float zoom_of(app::shop::TextSize size) { return ui::zoom_levels[static_cast<std::size_t>(size)]; }
std::string_view words(app::shop::TextSize size) {
  switch (size) {
  case app::shop::TextSize::Large: return "Large";
  case app::shop::TextSize::Larger: return "Larger";
  case app::shop::TextSize::Normal: break;
  }
  return "Normal";
}
}  // namespace

void apply(float& zoom, app::shop::TextSize size) {
  const float want = zoom_of(size);
  // A zoom within 0.001 of the wanted one is left alone, so rounding doesn't count as a change.
  if (std::fabs(zoom - want) > 0.001f) zoom = want;
}

// Only reports the size asked for; applying and saving it are separate calls. Sizes run from 0 to
// 2 and stop at the ends: Ctrl with plus at 2 gives none.
std::optional<app::shop::TextSize> keyed(app::shop::TextSize size) {
  const ImGuiIO& io = ImGui::GetIO();
  if (!io.KeyCtrl) return std::nullopt;
  const int at = static_cast<int>(size);
  if ((ImGui::IsKeyPressed(GLFW_KEY_EQUAL) || ImGui::IsKeyPressed(GLFW_KEY_KP_ADD)) && at < 2)
    return static_cast<app::shop::TextSize>(at + 1);
  if ((ImGui::IsKeyPressed(GLFW_KEY_MINUS) || ImGui::IsKeyPressed(GLFW_KEY_KP_SUBTRACT)) && at > 0)
    return static_cast<app::shop::TextSize>(at - 1);
  return std::nullopt;
}

// The flag is true when the size wasn't saved, which includes having no settings file at all.
std::pair<std::string, bool> saved_words(const std::optional<std::filesystem::path>& settings_file,
                                         app::shop::TextSize size) {
  if (settings_file && app::shop::save_text_size(*settings_file, size))
    return {fmt::format("Text size: {}.", words(size)), false};
  return {fmt::format("Text size {}: it wasn't saved, so it holds until {} closes.", words(size),
                      app::edition::title()),
          true};
}

}  // namespace viewmenu

namespace views {
void forget_sheet_texture() {}
}  // namespace views

}  // namespace grimsell

namespace grimsell {

void Viewer::logo_from(const std::filesystem::path& picture) { logo_file = picture; }

void Viewer::load_sheet(const std::optional<std::filesystem::path>& picture) {
  sheet = picture ? std::optional(picture->string()) : std::nullopt;
  // A new picture is shown even if the last one was hidden; clearing the picture leaves the hidden
  // choice as it was.
  if (picture) sheet_hidden = false;
}

}  // namespace grimsell
