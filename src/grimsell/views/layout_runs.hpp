// How a job window makes its next carpet layout when nobody handed it a way: on a "layout"
// thread of its own. Headless tests of the screens ask for runs that never answer, so a layout is
// on show only where a test put one.
#pragma once

namespace grimsell::seams {

enum class Runs { Threaded, Never };
void default_runs(Runs runs);
Runs default_runs();

}  // namespace grimsell::seams
