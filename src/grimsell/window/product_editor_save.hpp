// The product editor's Save to library: the product shown in the editor goes into the shop's
// own product list, written at once to the shop's own products file or through the shop data
// store, and the job window tells the shell to take the list (and the store) over.
#pragma once

#include <cstddef>

namespace grimsell {

class Viewer;

namespace window {

// Saves the job's product at the index (the job's carpet past the end) to the shop's library,
// with the outcome on the job window's message line. The job never changes.
void save_to_library(Viewer& viewer, std::size_t index);

}  // namespace window

}  // namespace grimsell
