/*
 * Checks how a Widget's size and place come from its pivot and its four edge anchors. An anchor
 * names a target, a fraction across it and an offset; UpdateAnchors resolves the edges at once,
 * while widgets set to EveryFrame are resolved as frames run. Width and height are the distances
 * between opposite edges, and the anchored widgets here have their transform put at the centre
 * between them.
 */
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
  // Corner 0 is the bottom left, measured from the pivot: with TopLeft at the origin a 100 by 40
  // widget reaches 40 down, with BottomRight 100 to the left.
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
  // Fraction 0 is the target's left or bottom edge, 1 its right or top. Left is -500 + 726 = 226
  // and right -500 + 728 = 228, so the width is 2 and the centre 227.
  list.leftAnchor = {plat::Ref<plat::GameObject>(root), 0.0f, 726};
  list.rightAnchor = {plat::Ref<plat::GameObject>(root), 0.0f, 728};
  list.bottomAnchor = {plat::Ref<plat::GameObject>(root), 0.0f, 375};
  list.topAnchor = {plat::Ref<plat::GameObject>(root), 1.0f, -375};
  list.UpdateAnchors();
  EXPECT_EQ(list.width, 2);
  // Bottom is -300 + 375 = 75 and top 300 - 375 = -75: the edges have crossed by 150, and the
  // height stops at 0 instead of going negative.
  EXPECT_EQ(list.height, 600 - 750 < 0 ? 0 : 600 - 750);
  EXPECT_FLOAT_EQ(list.transform().localPosition().x, -500.0f + 727.0f);

  list.topAnchor.absolute = 0;
  list.bottomAnchor = {plat::Ref<plat::GameObject>(root), 0.0f, 0};
  list.UpdateAnchors();
  EXPECT_EQ(list.height, 600);
  // MoveRect shifts the offsets along with the transform, the left one from 726 to 736; if it
  // moved the transform alone, the next UpdateAnchors would pull the widget back.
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
  // With this pivot the row's left edge is its own x = 0, so the offsets below read as row
  // coordinates: text 35..135, background 25..145.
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
  // The time spans the background, 145 - 25 = 120; resolved in creation order it would have read a
  // background not yet placed.
  EXPECT_EQ(time.width, 120);

  // The row grows: one frame later the whole chain follows.
  text.rightAnchor.absolute = 235;
  h.frames(1);
  // Text is now 35..235, background and time 25..245, whose centre is 25 + 110 = 135.
  EXPECT_EQ(text.width, 200);
  EXPECT_EQ(bg.width, 220);
  EXPECT_EQ(time.width, 220);
  EXPECT_FLOAT_EQ(time.transform().localPosition().x, 25.0f + 110.0f);

  // A loop of anchors ends.
  text.leftAnchor = {ref(time), 0.0f, 0};
  // Text now hangs on the time, the time on the background and the background on the text. No
  // sizes are expected of the loop; the test passes when the frames return.
  h.frames(2);
  SUCCEED();
}

}  // namespace

namespace {

// The anchored widget sits in a moved, halved holder under a moved, doubled root; its
// four edges are held to one target, read in the holder's plane wherever it is.
TEST(WidgetTest, EdgesHeldToOneTargetAreReadInTheParentsPlaneWhereverTheTargetIs) {
  testing_support::Harness h;
  plat::Engine& e = h.engine();
  plat::GameObject& root = e.CreateObject("Root");
  root.transform().setLocalPosition({100, 50, 0});
  root.transform().setLocalScale({2, 2, 1});
  plat::GameObject& holder = e.CreateObject("Holder", &root);
  holder.transform().setLocalPosition({10, 0, 0});
  holder.transform().setLocalScale({0.5f, 0.5f, 1});
  auto& holderWidget = holder.AddComponent<plat::ui::Widget>();
  holderWidget.width = 100;
  holderWidget.height = 60;
  auto box = [&e](const char* name, plat::GameObject& parent, plat::Vector3 at, plat::Vector3 scale, int w, int ht) -> plat::GameObject& {
    plat::GameObject& object = e.CreateObject(name, &parent);
    object.transform().setLocalPosition(at);
    object.transform().setLocalScale(scale);
    auto& widget = object.AddComponent<plat::ui::Widget>();
    widget.width = w;
    widget.height = ht;
    return object;
  };
  // In the holder's plane 40 wide at scale 2 gives 80: x -20..60, y 0..20. Turned by 90 degrees
  // about its centre, the same box is 20 wide and 80 high.
  plat::GameObject& sibling = box("Sibling", holder, {20, 10, 0}, {2, 1, 1}, 40, 20);
  plat::GameObject& turned = box("Turned", holder, {20, 10, 0}, {2, 1, 1}, 40, 20);
  turned.transform().setLocalRotation(plat::Quaternion::Euler(0, 0, 90));
  // Root x maps to (x - 10) / 0.5 in the holder's plane, so -50..50 becomes -120..80: 200 wide,
  // centre -20. The height doubles from 40 to 80.
  plat::GameObject& far = box("Far", root, {0, 0, 0}, {1, 1, 1}, 100, 40);
  auto& held = e.CreateObject("Held", &holder).AddComponent<plat::ui::Widget>();

  struct Case {
    const char* target;
    plat::GameObject* object;
    int width, height;
    float x, y;  // the centre in the holder's plane
  };
  const Case cases[] = {
      {"the parent", &holder, 100, 60, 0, 0},
      {"a sibling, scaled", &sibling, 80, 20, 20, 10},
      {"a sibling, scaled and turned", &turned, 20, 80, 20, 10},
      {"under the root, beside the parent", &far, 200, 80, -20, 0},
  };
  // One widget is anchored anew for each case, so nothing of the earlier target may linger.
  for (const Case& c : cases) {
    const plat::Ref<plat::GameObject> to(*c.object);
    held.leftAnchor = {to, 0.0f, 0};
    held.rightAnchor = {to, 1.0f, 0};
    held.bottomAnchor = {to, 0.0f, 0};
    held.topAnchor = {to, 1.0f, 0};
    held.UpdateAnchors();
    EXPECT_EQ(held.width, c.width) << c.target;
    EXPECT_EQ(held.height, c.height) << c.target;
    EXPECT_NEAR(held.transform().localPosition().x, c.x, 1e-3) << c.target;
    EXPECT_NEAR(held.transform().localPosition().y, c.y, 1e-3) << c.target;
  }
  // Edges held to different targets each read their own.
  held.leftAnchor = {plat::Ref<plat::GameObject>(holder), 0.0f, 0};
  held.rightAnchor = {plat::Ref<plat::GameObject>(sibling), 1.0f, 0};
  held.bottomAnchor = {plat::Ref<plat::GameObject>(far), 0.0f, 0};
  held.topAnchor = {plat::Ref<plat::GameObject>(holder), 1.0f, 0};
  held.UpdateAnchors();
  // From the holder's left edge -50 to the sibling's right edge 60, and from the far box's bottom
  // -40 to the holder's top 30.
  EXPECT_EQ(held.width, 50 + 60);
  EXPECT_EQ(held.height, 30 + 40);
}

}  // namespace
