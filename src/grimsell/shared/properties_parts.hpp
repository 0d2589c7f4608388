// The small pieces the Properties column draws whose full form belongs to the job panel and the
// products pages: the rule between sections and the block head. Each draws at the cursor.
#pragma once

#include <string_view>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::shared {

// The rule between two sections: pulled up under a Properties row that ended here, a `space-3`
// gap, a line across the available width (`stroke-rule` wide in `row-border`, of the theme shown
// now), a `space-2` gap.
void rule(const controls::Kit& kit);

// A block head as tall as a control: the title in the strong style at the left and a row button
// (views/job_panel_kit.hpp) showing `button`, known by `key`, at the right, then a `space-1` gap;
// whether the button was clicked.
bool titled(const controls::Kit& kit, std::string_view title, const char* button,
            std::string_view key);

}  // namespace grimsell::shared
