/*
 * Checks that star and base records copy their placement from a live transform and come back
 * unchanged from the binary form. One node serves as the source for both records.
 */
#include "hub/scene/PlacementRecords.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/nrbf/ObjectForm.h"
#include "tests/support/Harness.h"

namespace {

TEST(PlacementRecords, NodesAreKeptAndTheStarListRoundTrips) {
  testing_support::Harness h;
  plat::GameObject& node = h.engine().CreateObject("star");
  node.transform().setPosition({1, 2, 3});
  node.transform().setLocalScale({4, 5, 6});
  node.transform().setRotation(plat::Quaternion::Euler(0, 90, 0));
  Star star;
  EXPECT_EQ(star.r, 1.0f);
  star.name = "Vega";
  star.sid = 12;
  star.initTransform(node.transform());
  EXPECT_EQ(star.getPosition(), (plat::Vector3{1, 2, 3}));
  // The node's scale is uneven on purpose: 4, 5, 6 reads back as 4, 4, 4, so a star keeps a single
  // scale taken from x.
  EXPECT_EQ(star.getScale(), (plat::Vector3{4, 4, 4}));

  PlanetBase base;
  base.BaseType("mine");
  base.chapterSid = 3;
  base.initTransform(node.transform());
  // Compared by the angle between the rotations, which tolerates small rounding in the components.
  EXPECT_LT(plat::Quaternion::Angle(base.getRotation(), node.transform().rotation()), 1e-3f);

  // The second, untouched star shows that the default r of 1 survives the round trip too.
  std::vector<Star> list{star, Star{}};
  plat::nrbf::WriteResult bytes = plat::nrbf::toBytes(list);
  ASSERT_TRUE(bytes.ok()) << bytes.error;
  auto back = plat::nrbf::fromBytes<std::vector<Star>>(bytes.bytes);
  ASSERT_TRUE(back.ok()) << back.error;
  ASSERT_EQ(back.value->size(), 2u);
  EXPECT_EQ((*back.value)[0].name, "Vega");
  EXPECT_EQ((*back.value)[0].sid, 12);
  EXPECT_EQ((*back.value)[0].z, 3.0f);
  EXPECT_EQ((*back.value)[1].r, 1.0f);

  auto baseBack = plat::nrbf::fromBytes<PlanetBase>(plat::nrbf::toBytes(base).bytes);
  ASSERT_TRUE(baseBack.ok()) << baseBack.error;
  EXPECT_EQ(baseBack.value->baseType, "mine");
  EXPECT_EQ(baseBack.value->rw, base.rw);
}

}  // namespace
