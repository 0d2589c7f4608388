#pragma once

namespace grimsell::strip {
struct Row {};
}  // namespace grimsell::strip
