// The menu model both menu bars share, the job window's and the home screen's: a menu is a title,
// its hover words and its entries; an entry is an action entry, a heading or a separator. The
// model is generic over the command an entry carries (`shared::Act` for the job window). The
// lists are built afresh every frame with each entry's availability, tick and keys as they are
// then; `menu_bar` draws them and gives back the command picked, which the caller carries out
// after drawing. Menus are one level deep.
//
//   Entry<>::item("Save", Act::Save).tip("Save the job").keys("Ctrl+S").off(why_not)
#pragma once

#include "app/look.hpp"
#include "app/palette.hpp"
#include "grimsell/shared/acts.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grimsell::ui {
struct Installed;
struct Zoom;
}  // namespace grimsell::ui

namespace grimsell::shared {

// What an entry shows, whatever command it carries.
struct EntryText {
  enum class Kind : std::uint8_t { Item, Heading, Separator };
  Kind kind = Kind::Item;
  std::string label;
  std::string tip_text;
  std::optional<std::string> keys_text;  // the shortcut as shown, drawn at the entry's right
  std::optional<std::string> off_text;   // present: greyed out, and this says what to do first
  std::optional<bool> tick;              // present: an on/off entry, drawn selected when on

  // The hover words of an action entry: the tip, with its keys in parentheses unless the tip
  // already ends with them; the tip alone when there are no keys or no tip (keys alone are never
  // hover words). Empty for a heading or a separator.
  std::string hover() const;
  friend bool operator==(const EntryText&, const EntryText&) = default;
};

template <class A = Act>
struct Entry : EntryText {
  std::optional<A> act;  // none for a heading or a separator

  static Entry item(std::string_view label, A act) {
    Entry e;
    e.label = std::string(label);
    e.act = act;
    return e;
  }
  static Entry heading(std::string_view text) {
    Entry e;
    e.kind = Kind::Heading;
    e.label = std::string(text);
    return e;
  }
  static Entry separator() {
    Entry e;
    e.kind = Kind::Separator;
    return e;
  }
  // The builders change an action entry and leave the other kinds as they are.
  Entry tip(std::string_view words) && {
    if (kind == Kind::Item) tip_text = std::string(words);
    return std::move(*this);
  }
  // An empty text is no keys.
  Entry keys(std::string_view text) && {
    if (kind == Kind::Item)
      keys_text = text.empty() ? std::nullopt : std::optional<std::string>(text);
    return std::move(*this);
  }
  // None makes the entry available again; an empty reason still greys it out.
  Entry off(std::optional<std::string> reason) && {
    if (kind == Kind::Item) off_text = std::move(reason);
    return std::move(*this);
  }
  Entry ticked(bool on) && {
    if (kind == Kind::Item) tick = on;
    return std::move(*this);
  }
  friend bool operator==(const Entry&, const Entry&) = default;
};

template <class A = Act>
struct Menu {
  std::string_view title;
  std::string_view words;  // shown when the pointer rests on the title
  std::vector<Entry<A>> entries;
};

// The drawing of one bar, in steps that don't depend on the command type.
namespace bar_steps {
struct Style {
  const app::theme::Look* look = nullptr;
  const app::theme::Palette* palette = nullptr;
  const ui::Installed* installed = nullptr;  // none: the toolkit's current font for every style
  float zoom = 1.0f;
};
// Opens the current window's menu bar; false when it isn't shown.
bool begin(const Style& style);
void end();
// A menu's name on the bar; whether its panel is open (then `menu_end` after its entries).
// `open_now`: it opens in this frame, for the keyboard.
bool menu(const Style& style, std::string_view title, std::string_view words, bool open_now);
void menu_end(const Style& style);
// Shuts the open menu whose entries are being drawn.
void shut();
// With a menu of these open for the keyboard, Left and Right (taken from the frame's events) ask
// for the menu beside it, round the bar's ends; none otherwise.
std::optional<std::size_t> beside(std::span<const std::string_view> titles);
// One line of an open menu; whether it was picked this frame.
bool entry(const Style& style, const EntryText& entry, std::size_t index);
}  // namespace bar_steps

// The menu the keyboard asks to open, its presses taken out of this frame's events: F10 the first
// (the bar's), Alt with the first letter of a menu's title that menu. None when neither was
// pressed. Read before the screen's other keys: a letter shortcut with Alt held would take the
// press too.
std::optional<std::size_t> menu_keyed(std::span<const std::string_view> titles);

// Draws the menus in the current window's menu bar, with the look and palette in force, and gives
// back the command of the entry picked this frame (the last one, if several were), else none.
// `open`, when given, is set to whether a menu's panel is open; `shut` shuts the open one (the
// caller's Escape), as the toolkit shuts its menus on Escape only with keyboard navigation on;
// `keyed` opens the menu of that index for the keyboard (`menu_keyed`).
template <class A>
std::optional<A> menu_bar(const app::theme::Look& look, const app::theme::Palette& palette,
                          const ui::Installed* installed, float zoom,
                          std::span<const Menu<A>> menus, bool* open = nullptr, bool shut = false,
                          std::optional<std::size_t> keyed = std::nullopt) {
  const bar_steps::Style style{&look, &palette, installed, zoom};
  std::optional<A> picked;
  if (!bar_steps::begin(style)) return picked;
  if (!keyed) {
    std::vector<std::string_view> titles;
    for (const Menu<A>& m : menus) titles.push_back(m.title);
    keyed = bar_steps::beside(titles);
  }
  for (std::size_t k = 0; k < menus.size(); ++k) {
    const Menu<A>& m = menus[k];
    if (!bar_steps::menu(style, m.title, m.words, keyed == k)) continue;
    if (open) *open = true;
    if (shut) bar_steps::shut();
    for (std::size_t i = 0; i < m.entries.size(); ++i)
      if (bar_steps::entry(style, m.entries[i], i) && m.entries[i].act) picked = m.entries[i].act;
    bar_steps::menu_end(style);
  }
  bar_steps::end();
  return picked;
}

}  // namespace grimsell::shared
