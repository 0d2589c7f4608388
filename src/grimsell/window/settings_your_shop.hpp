// What the settings pane's "Your shop" group does with what it is given: the shop's details
// saved where the shop keeps them, the logo taken away, and where the logo's picture sits in
// its preview box.
#pragma once

#include <cstdint>

namespace app::shop {
struct Details;
}
namespace grimsell {
class Viewer;
}

namespace grimsell::settings {

// Takes the shop's details as edited: nothing when they trim to the details the window has;
// else saved through the store in a shared folder (store-changed mark set) or into the shop's
// own settings file, the window's details following only a save that worked. A failure is said
// through `Viewer::fail`.
void set_details(Viewer& viewer, const app::shop::Details& details);

// Takes the shop's logo away: through the store in a shared folder, else logo.png beside the
// shop's own settings file. A failure is said through `Viewer::fail` and the window keeps its
// picture; a settings file with no folder of its own removes nothing.
void remove_logo(Viewer& viewer);

// Where a picture of `px_w` by `px_h` pixels is drawn in a preview box `box_w` by `box_h`
// points: inset by 4 points, scaled by the smaller of the two ratios (a side of 0 pixels counts
// as 1), centred. Points from the box's top-left corner.
struct LogoPlace {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const LogoPlace&, const LogoPlace&) = default;
};
LogoPlace logo_place(float box_w, float box_h, std::uint32_t px_w, std::uint32_t px_h);

}  // namespace grimsell::settings
