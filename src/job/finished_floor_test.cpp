/*
 * Builds small layouts by hand and checks which product floors a room and what height or sentence
 * follows. The cases go from no layout, through a layout without products, to picked products with
 * the room's carpet on or off, and end with a height taken from a product.
 */
#include "job/finished_floor.hpp"

#include <gtest/gtest.h>

namespace job::heights {
namespace {

Product product(std::optional<ProductKind> kind, std::string name) {
  Product p;
  p.kind = kind;
  p.name = std::move(name);
  return p;
}

RoomLayout entry(std::string room) { return RoomLayout::make(std::move(room)); }

TEST(DetailsFinishedFloor, WithoutALayoutEveryRoomHasTheEmptyProduct) {
  EXPECT_EQ(floor_product(std::nullopt, "Hall"), Product{});
  const Height h = floor_height(std::nullopt, "Hall", "Hall");
  // Fatal on failure, because the next line dereferences the pointer.
  ASSERT_NE(h.missing(), nullptr);
  EXPECT_EQ(h.missing()->sentence, "Hall's floor has no thickness");
}

TEST(DetailsFinishedFloor, LayoutWithoutProducts) {
  Layout layout;
  RoomLayout off = entry("Den");
  off.carpet = false;
  layout.rooms = {off};
  // Hall has no entry and still counts as carpeted; Den's entry turns carpet off.
  EXPECT_EQ(floor_product(layout, "Hall"), Product{});
  EXPECT_FALSE(floor_product(layout, "Den").has_value());
  const Height h = floor_height(layout, "Den", "Den");
  ASSERT_NE(h.missing(), nullptr);
  EXPECT_EQ(h.missing()->sentence, "Den has no product picked");
}

TEST(DetailsFinishedFloor, PickedProducts) {
  Layout layout;
  // Loop has no kind and Oak is boxed, so with carpet off Kitchen keeps Oak while Bath loses Loop.
  layout.products = {product(ProductKind::roll, "Plush"), product(ProductKind::boxed, "Oak"),
                     product(std::nullopt, "Loop")};
  RoomLayout none = entry("Closet");
  none.no_product = true;
  RoomLayout oak_off = entry("Kitchen");
  oak_off.product = "Oak";
  oak_off.carpet = false;
  RoomLayout loop_off = entry("Bath");
  loop_off.product = "Loop";
  loop_off.carpet = false;
  RoomLayout loop_on = entry("Den");
  loop_on.product = "Loop";
  layout.rooms = {none, oak_off, loop_off, loop_on};

  EXPECT_FALSE(floor_product(layout, "Closet").has_value());
  EXPECT_EQ(floor_product(layout, "Kitchen"), layout.products[1]);
  EXPECT_FALSE(floor_product(layout, "Bath").has_value());
  EXPECT_EQ(floor_product(layout, "Den"), layout.products[2]);
  // Without an entry of its own, Hall falls to the first product.
  EXPECT_EQ(floor_product(layout, "Hall"), layout.products[0]);

  // Looked up as Bath but worded as Hall: the sentence takes its name from the third argument.
  const Height h = floor_height(layout, "Bath", "Hall");
  ASSERT_NE(h.missing(), nullptr);
  EXPECT_EQ(h.missing()->sentence, "Hall has no product picked");
}

TEST(DetailsFinishedFloor, HeightComesFromTheProduct) {
  Layout layout;
  Product oak = product(ProductKind::boxed, "Oak");
  oak.thickness = *Thick::parse("3/4");
  oak.underlayment = Underlayment::none();
  layout.products = {oak};
  const Height h = floor_height(layout, "Kitchen", "Kitchen");
  ASSERT_NE(h.known(), nullptr);
  EXPECT_EQ(h.known()->words, "hard surface");
  // With no underlayment the height is the 3/4 thickness alone.
  EXPECT_EQ(h.known()->thickness, oak.thickness->value);
}

}  // namespace
}  // namespace job::heights
