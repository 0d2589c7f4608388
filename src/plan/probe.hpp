// Per-thread switches read by landing clear, staying put and the group snapper. They start off
// and nothing sets them, so those operations always behave as their callers expect; they hold no
// behaviour of their own.
#pragma once

#include <array>

namespace plan::probe {

inline thread_local bool MAY_LAND_OVER = false;
inline thread_local std::array<bool, 2> LEFT_OUT{};

}  // namespace plan::probe
