// Stand-in until the shared shop folder hand-over lands: the shared store's data is taken into
// the shell as that hand-over does, and handed on to the job windows as plain copies; a job
// window whose editor would need the new setting defaults applied (and its plan re-solved) only
// keeps them as its copy.
#include "app/logo.hpp"
#include "grimsell/shell.hpp"
#include "grimsell/viewer.hpp"
#include "report/picture.hpp"

namespace grimsell::shell {

namespace {

bool same_bytes(const report::Bytes& a, const report::Bytes& b) {
  if (!a || !b) return a == b;
  return *a == *b;
}

bool same_picture(const report::Picture& a, const report::Picture& b) {
  return a.size == b.size && same_bytes(a.pixels, b.pixels) && same_bytes(a.alpha, b.alpha) &&
         same_bytes(a.jpeg, b.jpeg);
}

void hand_to(Viewer& v, const Shell& s) {
  v.jobs_folder = s.jobs_folder;
  v.store = s.store;
  v.products = s.products;
  v.library_locked = s.library_locked;
  v.quoting_program = s.quoting_program;
  v.details = s.details;
  v.logo = s.logo;
  v.shop_settings = s.shop_settings;
}

}  // namespace

void Shell::take_shared() {
  if (store) {
    products = store->products;
    library_locked = store->products_broken.has_value();
    shop_settings = store->shop.settings;
    quoting_program = store->quoting_program;
    details = store->details;
    std::optional<report::Picture> read;
    if (store->logo) read = app::logo::picture_of(*store->logo);
    if (!read) {
      logo.reset();
    } else if (!logo || !same_picture(*logo, *read)) {
      logo = std::make_shared<const report::Picture>(std::move(*read));
    }
  }
  hand_on();
}

void Shell::hand_on() {
  if (viewer) hand_to(*viewer, *this);
  if (parked) hand_to(*parked, *this);
}

}  // namespace grimsell::shell
