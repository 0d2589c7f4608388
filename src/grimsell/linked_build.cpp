// The program links its own build: the renderers it tries and paints.
#include "grimsell/shell/entry.hpp"

// Defined where the build is chosen, for the entry that declares it.
const app::start::Build& grimsell::entry::linked_build() { return app::start::this_build(); }
