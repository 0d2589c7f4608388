// A room's finished floor: which product of the job's carpet layout record floors a room (or
// stair flight) named as the layout names it, and how high that product stands with its
// underlayment. Worked out on every call; nothing is stored.
#pragma once

#include <optional>
#include <string_view>

#include "job/layout_record.hpp"
#include "job/product.hpp"
#include "job/product_floor.hpp"

namespace job::heights {

// A copy of the product that floors the room, or none. A job without a layout record floors
// every room with the empty product.
std::optional<Product> floor_product(const std::optional<Layout>& layout, std::string_view room);

// The finished floor of the room's product, or the sentence saying what to note first;
// `room_words` names the room in that sentence.
Height floor_height(const std::optional<Layout>& layout, std::string_view room,
                    std::string_view room_words);

}  // namespace job::heights
