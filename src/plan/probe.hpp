// Per-thread switches meant for landing clear, staying put and the group snapper: MAY_LAND_OVER
// and LEFT_OUT (one per axis). They start off and nothing sets them. What a set switch should
// change in those operations has never been settled, so none of them reads the switches: with
// both off they behave exactly as they do. A switch gets its reader together with its first
// writer and a test of what it changes.
#pragma once

#include <array>

namespace plan::probe {

inline thread_local bool MAY_LAND_OVER = false;
inline thread_local std::array<bool, 2> LEFT_OUT{};

}  // namespace plan::probe
