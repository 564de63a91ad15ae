#include "platform/ui/Widget.h"

#include <gtest/gtest.h>

#include "platform/ui/Panel.h"
#include "tests/support/Harness.h"

namespace {

TEST(WidgetTest, CornersFollowThePivot) {
  testing_support::Harness h;
  auto& widget = h.engine().CreateObject("W").AddComponent<plat::ui::Widget>();
  widget.width = 100;
  widget.height = 40;
  struct Case {
    plat::ui::Pivot pivot;
    plat::Vector3 bottomLeft;
  };
  using P = plat::ui::Pivot;
  for (const Case& c : {Case{P::Center, {-50, -20, 0}}, Case{P::TopLeft, {0, -40, 0}}, Case{P::BottomRight, {-100, 0, 0}}}) {
    widget.pivot = c.pivot;
    EXPECT_EQ(widget.localCorners()[0], c.bottomLeft);
  }
}

TEST(WidgetTest, AnchoredEdgesFollowTheirTargetAndMoveWithTheirOffsets) {
  testing_support::Harness h;
  plat::GameObject& root = h.engine().CreateObject("Root");
  auto& frame = root.AddComponent<plat::ui::Widget>();
  frame.width = 1000;
  frame.height = 600;  // edges -500..500, -300..300
  auto& list = h.engine().CreateObject("List", &root).AddComponent<plat::ui::Widget>();
  list.leftAnchor = {plat::Ref<plat::GameObject>(root), 0.0f, 726};
  list.rightAnchor = {plat::Ref<plat::GameObject>(root), 0.0f, 728};
  list.bottomAnchor = {plat::Ref<plat::GameObject>(root), 0.0f, 375};
  list.topAnchor = {plat::Ref<plat::GameObject>(root), 1.0f, -375};
  list.UpdateAnchors();
  EXPECT_EQ(list.width, 2);
  EXPECT_EQ(list.height, 600 - 750 < 0 ? 0 : 600 - 750);
  EXPECT_FLOAT_EQ(list.transform().localPosition().x, -500.0f + 727.0f);

  list.topAnchor.absolute = 0;
  list.bottomAnchor = {plat::Ref<plat::GameObject>(root), 0.0f, 0};
  list.UpdateAnchors();
  EXPECT_EQ(list.height, 600);
  list.MoveRect({10, 0});
  EXPECT_EQ(list.leftAnchor.absolute, 736);
  EXPECT_FLOAT_EQ(list.transform().localPosition().x, -500.0f + 737.0f);
  EXPECT_EQ(list.width, 2);
}

}  // namespace
