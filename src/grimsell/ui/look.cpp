#include "grimsell/ui/look.hpp"

#include "grimsell/ui/cursor.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "report/fonts.hpp"

namespace grimsell::ui {

using app::theme::Rgba;
using report::fonts::Face;

ImVec4 colour(Rgba c) {
  if (c.a == 0) return ImVec4(0.0f, 0.0f, 0.0f, 0.0f);
  const float a = static_cast<float>(c.a);
  auto straight = [a](std::uint8_t v) { return std::min(static_cast<float>(v) / a, 1.0f); };
  return ImVec4(straight(c.r), straight(c.g), straight(c.b), a / 255.0f);
}

ImU32 colour_u32(Rgba c) { return ImGui::ColorConvertFloat4ToU32(colour(c)); }

float corner(float radius) {
  // Written so that a NaN, which fails every comparison, gives no corner.
  if (!(radius > 0.0f)) return 0.0f;
  return std::min(std::round(radius), 255.0f);
}

namespace {

// What the embedded faces cover of what the program's texts use: Latin with its extensions,
// Greek, Cyrillic, and the punctuation, number forms, arrows and symbols. Other scripts show
// the fallback glyph.
constexpr ImWchar glyph_ranges[] = {
    0x0020, 0x024F,  // Basic Latin, Latin-1, Latin Extended-A and -B
    0x0370, 0x03FF,  // Greek
    0x0400, 0x052F,  // Cyrillic and its supplement
    0x1E00, 0x1EFF,  // Latin Extended Additional
    0x2000, 0x206F,  // general punctuation
    0x20A0, 0x20CF,  // currency signs
    0x2100, 0x218F,  // letterlike symbols, number forms
    0x2190, 0x21FF,  // arrows
    0x2200, 0x22FF,  // mathematical operators
    0x2460, 0x24FF,  // enclosed numbers
    0x25A0, 0x25FF,  // geometric shapes
    0,
};

void add_bake(std::vector<Baked>& out, Face face, float size) {
  for (const Baked& b : out) {
    if (b.face == face && b.size == size) return;
  }
  out.push_back(Baked{face, size, nullptr});
}

}  // namespace

std::vector<const ImFont*> Fonts::every_font() const {
  std::vector<const ImFont*> out;
  out.reserve(baked.size() + 1);
  for (const Baked& b : baked) out.push_back(b.font);
  out.push_back(monospace);
  return out;
}

const Baked& Fonts::nearest(Face face, float size) const {
  const Baked* best = nullptr;
  for (const Face f : {face, Face::regular}) {
    for (const Baked& b : baked) {
      if (b.face != f) continue;
      if (best == nullptr || std::abs(b.size - size) < std::abs(best->size - size)) best = &b;
    }
    if (best != nullptr) return *best;
  }
  assert(!baked.empty() && "fonts are registered before anything is drawn");
  return baked.front();
}

Fonts register_fonts(ImFontAtlas& atlas, const app::theme::Look& look, Zoom zoom) {
  atlas.Clear();
  Fonts out;
  const app::theme::Type& t = look.type_ramp;
  // The body face first: the toolkit's default font is the first one added.
  add_bake(out.baked, t.body.family, t.body.size);
  for (const app::theme::Font* f :
       {&t.tick, &t.small, &t.body, &t.strong, &t.title, &t.job_title, &t.key, &t.big, &t.mark,
        &t.room_name, &t.room_sf, &t.dimension, &t.start}) {
    add_bake(out.baked, f->family, f->size);
    add_bake(out.baked, f->italic, f->size);
  }
  // The serif face serves only the print preview's headings, drawn scaled from one bake.
  add_bake(out.baked, Face::serif_semibold, t.body.size);

  for (Baked& b : out.baked) {
    const std::span<const std::uint8_t> bytes = app::theme::face_bytes(b.face);
    ImFontConfig config;
    // The bytes live in the executable: the atlas must not try to free them.
    config.FontDataOwnedByAtlas = false;
    // The look's sizes are em sizes, as the printed pages set them; the toolkit takes the height
    // from ascender to descender, which is larger.
    const float em = zoom.px(b.size);
    config.SizePixels = toolkit_size(b.face, em);
    config.GlyphRanges = glyph_ranges;
    // Two horizontal samples rather than the toolkit's three: no visible difference at these
    // sizes, and at 100 % the atlas is half as large and bakes a third faster.
    config.OversampleH = 2;
    config.GlyphOffset.y = app::theme::cap_centre(bytes).value_or(0.0f) * em;
    std::snprintf(config.Name, sizeof config.Name, "%.*s %g",
                  static_cast<int>(app::theme::font_name(b.face).size()),
                  app::theme::font_name(b.face).data(), static_cast<double>(b.size));
    b.font = atlas.AddFontFromMemoryTTF(const_cast<std::uint8_t*>(bytes.data()),
                                        static_cast<int>(bytes.size()), config.SizePixels, &config);
  }
  ImFontConfig mono;
  mono.SizePixels = zoom.px(t.small.size);
  out.monospace = atlas.AddFontDefault(&mono);
  atlas.Build();
  return out;
}

int atlas_rows_used(const ImFontAtlas& atlas) {
  int rows = 0;
  for (const ImFont* font : atlas.Fonts)
    for (const ImFontGlyph& g : font->Glyphs)
      rows =
          std::max(rows, static_cast<int>(std::ceil(g.V1 * static_cast<float>(atlas.TexHeight))));
  for (const ImFontAtlasCustomRect& r : atlas.CustomRects)
    if (r.IsPacked()) rows = std::max(rows, r.Y + r.Height);
  return std::min(rows + 1, atlas.TexHeight);
}

ImGuiStyle visuals(const app::theme::Look& look, bool light) {
  ImGuiStyle s;
  if (light) {
    ImGui::StyleColorsLight(&s);
  } else {
    ImGui::StyleColorsDark(&s);
  }
  const app::theme::Palette& p = light ? look.light : look.dark;
  ImVec4* c = s.Colors;
  c[ImGuiCol_Text] = colour(p.ink);
  c[ImGuiCol_TextDisabled] = colour(p.muted);
  c[ImGuiCol_WindowBg] = colour(p.panel);
  c[ImGuiCol_ChildBg] = colour(p.panel);
  c[ImGuiCol_PopupBg] = colour(p.panel);
  c[ImGuiCol_MenuBarBg] = colour(p.panel);
  c[ImGuiCol_Border] = colour(p.border);
  c[ImGuiCol_BorderShadow] = ImVec4(0.0f, 0.0f, 0.0f, 0.0f);
  c[ImGuiCol_Separator] = colour(p.border);
  // Fields and controls at rest, under the pointer and held down.
  c[ImGuiCol_FrameBg] = colour(p.plan);
  c[ImGuiCol_FrameBgHovered] = colour(p.subtle);
  c[ImGuiCol_FrameBgActive] = colour(p.accent_soft);
  c[ImGuiCol_Button] = colour(p.plan);
  c[ImGuiCol_ButtonHovered] = colour(p.subtle);
  c[ImGuiCol_ButtonActive] = colour(p.accent_soft);
  c[ImGuiCol_CheckMark] = colour(p.ink);
  // The selection.
  c[ImGuiCol_Header] = colour(p.accent_soft);
  c[ImGuiCol_HeaderHovered] = colour(p.subtle);
  c[ImGuiCol_HeaderActive] = colour(p.accent_soft);
  c[ImGuiCol_TextSelectedBg] = colour(p.accent_soft);
  // The ring of a control the keyboard holds, where the toolkit draws it (buttons, fields).
  c[ImGuiCol_NavHighlight] = colour(p.accent);
  c[ImGuiCol_NavWindowingHighlight] = colour(p.accent);
  c[ImGuiCol_TableRowBgAlt] = colour(p.subtle);
  c[ImGuiCol_ScrollbarBg] = colour(p.page);

  s.WindowBorderSize = static_cast<float>(p.stroke_rule);
  s.ChildBorderSize = static_cast<float>(p.stroke_rule);
  s.PopupBorderSize = static_cast<float>(p.stroke_rule);
  s.FrameBorderSize = static_cast<float>(p.stroke_control);
  s.FrameRounding = corner(look.radius_md);
  s.GrabRounding = corner(look.radius_md);
  s.TabRounding = corner(look.radius_md);
  s.WindowRounding = corner(look.radius_card);
  s.ChildRounding = corner(look.radius_card);
  s.PopupRounding = corner(look.radius_card);
  return s;
}

ImGuiStyle style(const app::theme::Look& look, bool light, Zoom zoom) {
  ImGuiStyle s = visuals(look, light);
  // The stock sizes grow with the zoom (rounded down, as the toolkit does); the look's own are
  // set after, unrounded, so that controls come out at their height.
  s.ScaleAllSizes(zoom.factor);
  s.WindowBorderSize = zoom.px(s.WindowBorderSize);
  s.ChildBorderSize = zoom.px(s.ChildBorderSize);
  s.PopupBorderSize = zoom.px(s.PopupBorderSize);
  s.FrameBorderSize = zoom.px(s.FrameBorderSize);
  s.ItemSpacing = ImVec2(zoom.px(look.space_2), zoom.px(look.space_2));
  // A control is as tall as its text's line plus the padding above and below: padding of at
  // least `space_1` that brings a body-text control to `control_h`.
  const app::theme::Font& body = look.type_ramp.body;
  const float down =
      std::max(look.space_1, (look.control_h - toolkit_size(body.family, body.size)) / 2.0f);
  s.FramePadding = ImVec2(zoom.px(look.space_3), zoom.px(down));
  // The scroll bar's handle shows at 0.6 of its colour while the pointer is elsewhere.
  s.Colors[ImGuiCol_ScrollbarGrab].w = 0.6f;
  return s;
}

namespace {

// The fonts a `BakeAhead` made, until the first `install` over its atlas takes them.
struct Ahead {
  const ImFontAtlas* atlas = nullptr;
  app::theme::Look look;
  Zoom zoom;
  Fonts fonts;
};
std::mutex ahead_lock;
std::optional<Ahead> ahead;

std::optional<Fonts> take_ahead(const ImFontAtlas* atlas, const app::theme::Look& look, Zoom zoom) {
  const std::lock_guard hold(ahead_lock);
  if (!ahead || ahead->atlas != atlas) return std::nullopt;
  std::optional<Ahead> mine = std::exchange(ahead, std::nullopt);
  if (mine->look != look || mine->zoom.factor != zoom.factor) return std::nullopt;
  return std::move(mine->fonts);
}

}  // namespace

BakeAhead::BakeAhead(app::theme::Look look, Zoom zoom) : atlas_(std::make_unique<ImFontAtlas>()) {
  auto bake = [atlas = atlas_.get(), look = std::move(look), zoom, done = done_]() mutable {
    Fonts fonts = register_fonts(*atlas, look, zoom);
    {
      const std::lock_guard hold(ahead_lock);
      ahead = Ahead{atlas, std::move(look), zoom, std::move(fonts)};
    }
    done->store(true);
  };
  try {
    thread_ = std::thread(std::move(bake));
  } catch (const std::system_error&) {
    // No thread: `install` bakes as it always did.
    done_->store(true);
  }
}

BakeAhead::~BakeAhead() {
  if (thread_.joinable()) thread_.join();
  const std::lock_guard hold(ahead_lock);
  if (ahead && ahead->atlas == atlas_.get()) ahead.reset();
}

ImFontAtlas* BakeAhead::atlas() {
  if (thread_.joinable()) thread_.join();
  return atlas_.get();
}

Installed install(const app::theme::Look& look, Zoom zoom) {
  ImGuiIO& io = ImGui::GetIO();
  Installed out;
  out.zoom = zoom;
  if (std::optional<Fonts> baked = take_ahead(io.Fonts, look, zoom)) {
    out.fonts = std::move(*baked);
  } else {
    out.fonts = register_fonts(*io.Fonts, look, zoom);
  }
  out.light = style(look, true, zoom);
  out.dark = style(look, false, zoom);
  const app::theme::Type& t = look.type_ramp;
  out.small = out.fonts.nearest(t.small.family, t.small.size).font;
  out.body = out.fonts.nearest(t.body.family, t.body.size).font;
  out.button = out.fonts.nearest(t.strong.family, t.strong.size).font;
  out.heading = out.fonts.nearest(t.title.family, t.title.size).font;
  io.FontDefault = out.body;
  use_theme(out, true);
  return out;
}

void use_theme(const Installed& installed, bool light) {
  ImGui::GetStyle() = light ? installed.light : installed.dark;
}

void pointing_hand() {
  if (cursor_set()) return;  // the canvas's shape stands
  if (ImGui::IsAnyItemHovered() && ImGui::GetMouseCursor() == ImGuiMouseCursor_Arrow) {
    ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  }
}

float toolkit_size(Face face, float em) {
  // Read once a face: the ratio of the ascender-to-descender height to the em, from the same
  // tables the toolkit's rasteriser scales by.
  static const std::array<float, report::fonts::face_count> ratios = [] {
    std::array<float, report::fonts::face_count> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
      const std::span<const std::uint8_t> bytes = app::theme::face_bytes(static_cast<Face>(i));
      const auto head = report::draw::font_table(bytes, "head");
      const auto hhea = report::draw::font_table(bytes, "hhea");
      std::optional<std::uint16_t> units;
      std::optional<std::int16_t> ascender, descender;
      if (head) units = report::draw::font_u16(bytes, std::uint64_t{*head} + 18);
      if (hhea) {
        ascender = report::draw::font_i16(bytes, std::uint64_t{*hhea} + 4);
        descender = report::draw::font_i16(bytes, std::uint64_t{*hhea} + 6);
      }
      const float height = ascender && descender ? float(*ascender) - float(*descender) : 0.0f;
      out[i] = units && *units > 0 && height > 0.0f ? height / float(*units) : 1.0f;
    }
    return out;
  }();
  const auto at = static_cast<std::size_t>(face);
  return at < ratios.size() ? em * ratios[at] : em;
}

}  // namespace grimsell::ui
