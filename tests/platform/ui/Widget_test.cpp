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

namespace {

// A bubble row: the label held to the row, the background to the label, the time to the
// background, made in the reverse order so the objects update against the chain.
TEST(WidgetTest, EveryFrameAnchorsSettleInDependencyOrderWithinOneFrame) {
  testing_support::Harness h;
  using plat::ui::AnchorUpdate;
  plat::GameObject& row = h.engine().CreateObject("Row");
  auto& rowWidget = row.AddComponent<plat::ui::Widget>();
  rowWidget.pivot = plat::ui::Pivot::TopLeft;
  rowWidget.width = 400;
  rowWidget.height = 100;
  auto& time = h.engine().CreateObject("Time", &row).AddComponent<plat::ui::Widget>();
  auto& bg = h.engine().CreateObject("BG", &row).AddComponent<plat::ui::Widget>();
  auto& text = h.engine().CreateObject("Text", &row).AddComponent<plat::ui::Widget>();
  auto ref = [](plat::ui::Widget& w) { return plat::Ref<plat::GameObject>(w.gameObject()); };
  text.leftAnchor = {ref(rowWidget), 0.0f, 35};
  text.rightAnchor = {ref(rowWidget), 0.0f, 135};
  bg.leftAnchor = {ref(text), 0.0f, -10};
  bg.rightAnchor = {ref(text), 1.0f, 10};
  time.leftAnchor = {ref(bg), 0.0f, 0};
  time.rightAnchor = {ref(bg), 1.0f, 0};
  for (plat::ui::Widget* w : {&time, &bg, &text}) w->SetAnchorUpdate(AnchorUpdate::EveryFrame);
  EXPECT_EQ(text.anchorUpdate(), AnchorUpdate::EveryFrame);
  EXPECT_EQ(rowWidget.anchorUpdate(), AnchorUpdate::OnDemand);
  h.frames(1);
  EXPECT_EQ(time.width, 120);

  // The row grows: one frame later the whole chain follows.
  text.rightAnchor.absolute = 235;
  h.frames(1);
  EXPECT_EQ(text.width, 200);
  EXPECT_EQ(bg.width, 220);
  EXPECT_EQ(time.width, 220);
  EXPECT_FLOAT_EQ(time.transform().localPosition().x, 25.0f + 110.0f);

  // A loop of anchors ends.
  text.leftAnchor = {ref(time), 0.0f, 0};
  h.frames(2);
  SUCCEED();
}

}  // namespace
