// The program links its own build: the renderers it tries and paints.
#include "grimsell/shell/entry.hpp"

namespace grimsell::entry {

const app::start::Build& linked_build() { return app::start::this_build(); }

}  // namespace grimsell::entry
