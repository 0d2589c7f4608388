// The settings pane's 24 rows on either side, and how a value typed or picked in one reaches the
// job (one undo step each) or the shop's defaults (its settings file, not undoable).
#include "app/shop.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/window/setting_parsers.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"

#include <optional>
#include <string>
#include <variant>

#include <fmt/core.h>

namespace grimsell {

using job::settings::Key;
using job::settings::Value;

std::optional<settings::Row> Viewer::row(bool shop, Key key) const {
  const bool shop_set = shop_settings.get(key).has_value();
  if (shop) {
    const Value value = app::shop::Shop{shop_settings}.values().get(key);
    return settings::Row{value, key.default_value(), shop_set, shop_set};
  }
  if (!editor) return std::nullopt;
  settings::Row r{editor->values().get(key), editor->shop_value(key), false, shop_set};
  // The roll width and the cut gap live in the layout record: the row shows what the layout on
  // show was made with, and while that one is out of date (the next is still being worked out)
  // what the next is made with, so a change is said with the figure the job now uses.
  const std::optional<job::Layout>& record = editor->job.layout;
  const layout::Layout* shown = laid();
  if (key == Key::roll || key == Key::gap) {
    const layout::Settings made =
        layout_current()
            ? shown->settings
            : layout::Settings::for_job_with(record, shown && shown->stairs_only, editor->values());
    if (key == Key::roll) {
      r.value = Value::length(made.width);
      r.own = record && record->roll_text().has_value();
    } else {
      r.value = Value::flag(made.gap);
      r.own = record && record->gap.has_value();
    }
  } else {
    r.own = editor->job.settings && editor->job.settings->get(key).has_value();
  }
  return r;
}

void Viewer::apply_typed(bool shop, Key key, std::string_view text) {
  const std::optional<settings::Row> now = row(shop, key);
  if (!now) return;
  std::expected<Value, std::string> read = settings::parse_setting(key, text);
  if (!read) {
    settings.refusal = settings::Held{shop, key, std::move(read.error())};
    return;
  }
  settings.refusal.reset();
  if (*read == now->value) return;
  apply_setting(shop, key, *read);
}

void Viewer::apply_setting(bool shop, Key key, const std::optional<Value>& value) {
  if (shop) {
    set_shop(app::shop::Shop{shop_settings}.with(key, value).settings);
  } else {
    if (!editor) return;
    if (key == Key::roll) {
      job::Product carpet = product::product_of(editor->job.layout);
      carpet.roll.reset();
      if (value)
        if (const units::Length* width = std::get_if<units::Length>(&value->v))
          carpet.roll = width->fmt_sheet();
      editor->step_named("roll width", [&](plan::Editor& e) {
        return e.change([&](job::Job& working) {
          plan::Editor::edit_layout(
              working, [&](job::Layout& record) { product::set_product(record, carpet); });
        });
      });
    } else if (key == Key::gap) {
      // A choice equal to what the job follows anyway isn't kept, so the job goes on following
      // the setting. A layout of only stairs leaves no gaps whatever the setting says.
      const layout::Layout* shown = laid();
      const bool followed = editor->values().gap && !(shown && shown->stairs_only);
      std::optional<bool> choice;
      if (value)
        if (const bool* on = std::get_if<bool>(&value->v); on && *on != followed) choice = *on;
      editor->set_gap(choice);
    } else if (std::expected<bool, std::string> done = editor->set_setting(key, value); !done) {
      settings.refusal = settings::Held{
          false, key, fmt::format("Not changed: the rooms don't solve with it. {}", done.error())};
      refresh_layout();
      return;
    }
  }
  refresh_layout();

  // A failure said on the message line stays there.
  if (message_failed) return;
  const std::optional<settings::Row> after = row(shop, key);
  if (!after) return;
  const std::string_view name = settings::label(key);
  const std::string words = after->value.words();
  if (shop)
    message = value ? fmt::format("Shop default: {} {}", name, words)
                    : fmt::format("Shop default: {} back to {}", name, words);
  else
    message = value ? fmt::format("{} {} for this job", name, words)
                    : fmt::format("{} back to the shop's {}", name, words);
}

}  // namespace grimsell
