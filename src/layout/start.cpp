#include "layout/start.hpp"

#include <algorithm>

namespace layout {

Free::Free() = default;
Free::Free(const Free&) = default;
Free::Free(Free&&) noexcept = default;
Free& Free::operator=(const Free&) = default;
Free& Free::operator=(Free&&) noexcept = default;
Free::~Free() = default;
bool operator==(const Free&, const Free&) = default;

Start::Start() = default;
Start::Start(const Start&) = default;
Start::Start(Start&&) noexcept = default;
Start& Start::operator=(const Start&) = default;
Start& Start::operator=(Start&&) noexcept = default;
Start::~Start() = default;
bool operator==(const Start&, const Start&) = default;

std::optional<std::size_t> zero_class(const plan::Plan& plan, std::size_t group) {
  if (group >= plan.groups.size()) return std::nullopt;
  const plan::Group& own = plan.groups[group];
  if (own.kind.tag != plan::GroupKind::Tag::Free) return std::nullopt;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const plan::Group& other = plan.groups[g];
    if (other.section == own.section && other.id == own.id && !other.zero_hidden) return g;
  }
  return group;
}

bool alone(const plan::Plan& plan, const std::optional<job::Layout>& layout,
           std::string_view name) {
  std::optional<std::size_t> at;
  for (std::size_t g = 0; g < plan.groups.size() && !at; ++g) {
    const auto& rooms = plan.groups[g].rooms;
    if (std::any_of(rooms.begin(), rooms.end(),
                    [&](const plan::RoomShape& r) { return r.id == name; })) {
      at = g;
    }
  }
  if (!at) return false;
  const std::optional<std::size_t> cls = zero_class(plan, *at);
  const auto product = [&](std::string_view id) -> std::optional<std::size_t> {
    return layout ? layout->room_product_index(id) : std::nullopt;
  };
  const std::optional<std::size_t> own = product(name);
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    if (zero_class(plan, g) != cls) continue;
    for (const plan::RoomShape& r : plan.groups[g].rooms) {
      if (r.id == name || r.flight) continue;
      if (job::room_carpet(layout, r.id) && product(r.id) == own) return false;
    }
  }
  return true;
}

job::Layout without_lay(const std::optional<job::Layout>& layout, std::string_view name) {
  job::Layout out = layout.value_or(job::Layout{});
  for (job::RoomLayout& entry : out.rooms) {
    if (entry.room == name) entry.lay.reset();
  }
  return out;
}

}  // namespace layout
