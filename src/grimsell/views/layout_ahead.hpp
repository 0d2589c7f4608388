// The carpet layout of the job the program starts on, begun before its window exists. The start
// reads and solves the job, then lays it out on a "layout" thread as a job window would, while
// the window system and the graphics are set up (a quarter of a second on a software renderer).
// The first job window to refresh its layout takes the run over when the job it holds is the
// one being laid out; the layout is then there by the first painted frame instead of landing
// some frames after it. A window holding any other job calls the run off.
#pragma once

#include "grimsell/views/layout_current.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace plan {
class Editor;
}

namespace grimsell::seams {

// Begins the run for the snapshot (`start_run`). A run begun before and not taken is called off.
// Without a thread to be had, nothing is begun.
void lay_out_ahead(LaidFrom from, LayOut lay_out);

// The run begun ahead, taken once: when `editor`'s job now is the one being laid out, as the run
// for `revision` that asks for its repaint through `wake` from now on; otherwise none, and the
// run is called off.
std::optional<LayoutRun> take_ahead(const plan::Editor& editor, std::uint64_t revision,
                                    std::function<void()> wake);

}  // namespace grimsell::seams
