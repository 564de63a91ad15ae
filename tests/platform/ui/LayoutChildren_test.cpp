/*
 * Measures a widget in the plane of an unrelated object, so that its corners have to go through
 * world space and the other object's inverse transform.
 */
#include "platform/ui/LayoutChildren.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"
#include "tests/support/Harness.h"

namespace {

TEST(WidgetBoundsTest, ASpaceOutsideTheMeasuredObjectsSeesTheirCornersThroughTheWorld) {
  testing_support::Harness h;
  plat::GameObject& holder = h.engine().CreateObject("Holder");
  holder.transform().setLocalPosition({50, 50, 0});
  plat::GameObject& box = h.engine().CreateObject("Box", &holder);
  box.transform().setLocalPosition({10, 20, 0});
  auto& widget = box.AddComponent<plat::ui::Widget>();
  widget.width = 40;
  widget.height = 10;  // world x 40..80, y 65..75
  plat::GameObject& space = h.engine().CreateObject("Space");
  space.transform().setLocalPosition({100, 0, 0});
  space.transform().setLocalScale({2, 2, 1});

  // The space sits at x 100 with scale 2: world x 40..80 becomes (40 - 100) / 2 = -30 to (80 -
  // 100) / 2 = -10, and y 65..75 is halved to 32.5..37.5.
  plat::ui::Box2 bounds;
  plat::ui::AddWidgetBounds(holder, space.transform(), true, bounds);
  ASSERT_TRUE(bounds.any);
  EXPECT_FLOAT_EQ(bounds.low.x, -30.0f);
  EXPECT_FLOAT_EQ(bounds.high.x, -10.0f);
  EXPECT_FLOAT_EQ(bounds.low.y, 32.5f);
  EXPECT_FLOAT_EQ(bounds.high.y, 37.5f);
}

}  // namespace
