// Which names at the top of a folder are the shop's own files (products.json, settings.json and
// logo.png with their spares and safe-write temporaries): a jobs-folder move leaves them in place.
#pragma once

#include <string_view>

namespace app::store {

bool kept_at_top(std::string_view name);

}  // namespace app::store
