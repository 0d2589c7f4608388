// The settings pane's "Your shop" group: the shop's name, phone, address and web address, which
// head every printed page, and its logo. The details go where the shop keeps them (its own
// settings file, or the shared folder through the store); the window takes them only once they
// are kept, so what it prints is what the next start reads back.
#include "grimsell/window/settings_your_shop.hpp"
#include "app/logo.hpp"
#include "app/shop.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/field.hpp"
#include "grimsell/ui/texture.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/views/page_sheet.hpp"
#include "grimsell/window/settings_pane.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace grimsell::settings {

namespace {

// The name the logo's texture is held under. The preview and remove_logo must share it, or
// removing the logo would leave its texture held.
constexpr std::string_view settings_your_shop_texture = "settings shop logo";

// One text row of the group. The pointer to member lets a single loop read the field from the
// window's details and write it into the edited copy.
struct SettingsYourShopDetail {
  std::string_view label;
  std::string_view salt;  // the field's id
  std::string app::shop::Details::*field;
};

constexpr std::array<SettingsYourShopDetail, 4> settings_your_shop_details{{
    {"Shop name", "shop-name", &app::shop::Details::shop_name},
    {"Phone", "shop-phone", &app::shop::Details::shop_phone},
    {"Address", "shop-address", &app::shop::Details::shop_address},
    {"Email or website", "shop-web", &app::shop::Details::shop_web},
}};

// Rounds the gap to the nearest 1/32 of a point: 8.01 times 32 is 256.32, which rounds to 256 and
// gives 8. A gap that rounds to zero draws nothing, because even an empty Dummy is an item and
// would bring ImGui's item spacing with it.
void settings_your_shop_gap(const controls::Kit& kit, float points) {
  const float rounded = std::round(points * 32.0f) / 32.0f;
  if (rounded > 0.0f) ImGui::Dummy({0.0f, kit.zoom.px(rounded)});
}

// Words in the body style and `ink`: a row's label, or a button's.
class SettingsYourShopBody {
public:
  // The style lasts as long as the object, so it must be a named local that outlives the words or
  // buttons it is meant for.
  explicit SettingsYourShopBody(const controls::Kit& kit)
      : font_(controls::font_of(kit, kit.look.type_ramp.body).font) {
    if (font_ != nullptr) ImGui::PushFont(font_);
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.ink));
  }
  // `font_` is fixed at construction, so this test matches the one that decided the push.
  ~SettingsYourShopBody() {
    ImGui::PopStyleColor();
    if (font_ != nullptr) ImGui::PopFont();
  }
  // A copy would pop the font and colour a second time, for a single push.
  SettingsYourShopBody(const SettingsYourShopBody&) = delete;
  SettingsYourShopBody& operator=(const SettingsYourShopBody&) = delete;

private:
  ImFont* font_ = nullptr;
};

void settings_your_shop_label(const controls::Kit& kit, std::string_view words) {
  const SettingsYourShopBody body(kit);
  ui::text(words, false);
}

// The logo in its box, outlined; the picture only once the graphics can hold it.
void settings_your_shop_preview(const Viewer& viewer, const controls::Kit& kit) {
  // Sizes are worked out in points and turned into pixels only for drawing. The box is 160 points
  // wide, or less where the pane has less room.
  const float box_w = std::min(kit.zoom.pt(ImGui::GetContentRegionAvail().x), 160.0f);
  const float box_h = 48.0f;
  // Taken before the Dummy, which moves the cursor past the box; the outline and the picture are
  // both placed from this corner.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy({kit.zoom.px(box_w), kit.zoom.px(box_h)});
  ui::note(ui::Role::Box, "Logo");
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRect(at, {at.x + kit.zoom.px(box_w), at.y + kit.zoom.px(box_h)},
               ui::colour_u32(kit.palette.field_border), kit.zoom.px(2.0f), 0,
               kit.zoom.px(kit.look.stroke_control));
  // The outline is drawn by now, so returning early from here on leaves an empty box of the same
  // size and the rows below don't shift.
  const std::uint32_t largest = ui::gl_largest_side();
  if (largest == 0) return;
  const std::optional<ui::Texture> texture =
      views::held_texture(ui::gl_texture, largest, settings_your_shop_texture, viewer.logo);
  if (!texture) return;
  // Reads the size through viewer.logo, so this function may be called only while there is a logo,
  // as your_shop_group makes sure.
  const LogoPlace p = logo_place(box_w, box_h, viewer.logo->size.width, viewer.logo->size.height);
  const ImVec2 min{at.x + kit.zoom.px(p.x), at.y + kit.zoom.px(p.y)};
  list.AddImage(reinterpret_cast<ImTextureID>(texture->id), min,
                {min.x + kit.zoom.px(p.w), min.y + kit.zoom.px(p.h)});
}

// Clicks are handed back rather than acted on, so the caller acts once the body style has been
// popped.
struct SettingsYourShopClicks {
  bool pick = false;
  bool remove = false;
};

// "Pick a picture...", and "Remove logo" after it while the shop has one.
SettingsYourShopClicks settings_your_shop_logo_buttons(const controls::Kit& kit, bool has_logo) {
  const SettingsYourShopBody body(kit);
  SettingsYourShopClicks clicks;
  clicks.pick = ui::button("Pick a picture...");
  if (has_logo) {
    ImGui::SameLine(0.0f, kit.zoom.px(kit.look.space_2));
    clicks.remove = ui::button("Remove logo");
  }
  return clicks;
}

}  // namespace

// Fits the picture inside the box less 4 points on each side, keeping its proportions, and centres
// it. For a 160 by 48 box the inside is 152 by 40; a 760 by 100 picture scales by the smaller of
// 0.2 and 0.4, so it is drawn 152 by 20 at x 4, y 4 + (40 - 20) / 2 = 14.
LogoPlace logo_place(float box_w, float box_h, std::uint32_t px_w, std::uint32_t px_h) {
  constexpr float inset = 4.0f;
  // A box under 8 points would have a negative inside; held at zero, the picture shrinks to
  // nothing instead of being flipped.
  const float in_w = std::max(0.0f, box_w - 2.0f * inset);
  const float in_h = std::max(0.0f, box_h - 2.0f * inset);
  // A side of at least one pixel keeps the divisions below from dividing by zero.
  const float w = static_cast<float>(std::max<std::uint32_t>(px_w, 1));
  const float h = static_cast<float>(std::max<std::uint32_t>(px_h, 1));
  const float scale = std::min(in_w / w, in_h / h);
  const float drawn_w = w * scale, drawn_h = h * scale;
  return {inset + (in_w - drawn_w) / 2.0f, inset + (in_h - drawn_h) / 2.0f, drawn_w, drawn_h};
}

void set_details(Viewer& viewer, const app::shop::Details& details) {
  const app::shop::Details trimmed = details.trimmed();
  // Both sides are compared trimmed, so "Acme " over "Acme" returns here without writing.
  if (trimmed == viewer.shop.trimmed()) return;
  if (viewer.store) {
    if (auto saved = viewer.store->set_details(trimmed); !saved) {
      viewer.fail(std::move(saved.error()));
      return;
    }
    // Copied from the store rather than from `trimmed`, so the window matches what the store holds
    // after its save.
    viewer.shop = viewer.store->details;
    return;
  }
  // With neither a store nor a folder there is nowhere to write, and the details are kept in the
  // window alone.
  if (viewer.own_folder)
    if (auto saved = app::shop::save_details(*viewer.own_folder / "settings.json", trimmed);
        !saved) {
      viewer.fail(std::move(saved.error()));
      return;
    }
  viewer.shop = trimmed;
}

// The kept logo goes first and the window's picture last, so a failure returns with the logo still
// showing. With neither a store nor a folder, only the window's picture is dropped.
void remove_logo(Viewer& viewer) {
  if (viewer.store) {
    if (auto removed = viewer.store->set_logo(std::nullopt); !removed) {
      viewer.fail(std::move(removed.error()));
      return;
    }
  } else if (viewer.own_folder) {
    // A settings file named with no folder would point at wherever the program was started:
    // no logo.png there is the shop's to delete.
    const std::filesystem::path folder = app::logo::dir_of(*viewer.own_folder / "settings.json");
    if (folder.empty() || folder == ".") {
      viewer.fail("The logo wasn't removed: the shop's folder isn't known.");
      return;
    }
    if (auto removed = app::logo::remove(folder); !removed) {
      viewer.fail(std::move(removed.error()));
      return;
    }
  }
  viewer.logo.reset();
  views::forget_held_texture(settings_your_shop_texture);
}

void your_shop_group(Viewer& viewer, const controls::Kit& kit) {
  const app::theme::Look& lk = kit.look;
  // Commits are gathered in a copy while the fields go on reading viewer.shop, so the window's
  // details don't change partway through the loop, and a failed save leaves them as they were.
  app::shop::Details edited = viewer.shop;
  bool committed = false;
  bool first = true;
  for (const SettingsYourShopDetail& d : settings_your_shop_details) {
    if (!first) settings_your_shop_gap(kit, 8.0f);
    first = false;
    settings_your_shop_label(kit, d.label);
    settings_your_shop_gap(kit, lk.space_2);
    const field::FieldId id = field::FieldId::of(d.salt, {}, d.label);
    const field::FieldOut<std::string> out = field::value_field(
        kit, id, viewer.shop.*d.field,
        field::Size{kit.zoom.pt(ImGui::GetContentRegionAvail().x), lk.control_h, false},
        field::plain_words);
    if (out.value) {
      edited.*d.field = *out.value;
      committed = true;
    }
  }
  // One call after the loop saves the four details together, and only in a frame where a field
  // gave a value.
  if (committed) set_details(viewer, edited);

  settings_your_shop_gap(kit, lk.space_2);
  settings_your_shop_label(kit, "Logo");
  settings_your_shop_gap(kit, lk.space_2);
  if (viewer.logo) {
    settings_your_shop_preview(viewer, kit);
    settings_your_shop_gap(kit, lk.space_2);
  }
  const SettingsYourShopClicks clicks =
      settings_your_shop_logo_buttons(kit, viewer.logo != nullptr);
  if (clicks.pick) viewer.requests.emplace_back(services::LogoAsk{});
  // Done after the drawing, so the preview and the buttons agree on whether there is a logo within
  // one frame; both see the change in the next.
  if (clicks.remove) remove_logo(viewer);
}

}  // namespace grimsell::settings
