/*
 * Drives scroll views through simulated drags and checks where the content comes to rest. The view
 * object itself moves and its panel's clipOffset moves the opposite way, so the tests read the
 * view's local position as the scroll position. After a drag, a glide brings the content back
 * inside its bounds, or CenterOnChild brings a child to the middle; both need time to pass, hence
 * the advance calls before the final checks. The templates place the rows and cells so that the
 * expected numbers can be worked out by hand.
 */
#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/UiDriver.h"

namespace {

using plat::GameObject;
using plat::ui::TemplateBuilder;

// A vertical list of five 100-high rows in a 300 x 200 clipped view.
std::shared_ptr<const plat::ui::Template> listView(const char* effect) {
  // The region covers y -100..100. Row0 has its centre at 50 and so its top at 100, level with the
  // region's; the last row ends at -400.
  TemplateBuilder content("Content");
  for (int i = 0; i < 5; ++i) {
    content.child(TemplateBuilder("Row" + std::to_string(i))
                      .position({0, 50.0f - 100.0f * static_cast<float>(i), 0})
                      .component("Widget", {{"width", 280}, {"height", 100}})
                      .component("Collider")
                      .component("DragScrollView"));
  }
  return TemplateBuilder("View")
      .component("Panel", {{"clipping", "Clip"}, {"baseClipRegion", {0, 0, 300, 200}}})
      .component("ScrollView", {{"movement", "Vertical"}, {"dragEffect", effect}})
      .child(content)
      .build();
}

// A horizontal row of `entries` 80-wide cells in a 300 x 200 clipped view.
std::shared_ptr<const plat::ui::Template> rowView(int entries) {
  // The first cell has its centre at 0, so the content runs from x -40 to 80 * entries - 40: to
  // 200 for three cells, to 360 for five.
  TemplateBuilder content("Content");
  for (int i = 0; i < entries; ++i) {
    content.child(TemplateBuilder("Cell" + std::to_string(i))
                      .position({80.0f * static_cast<float>(i), 0, 0})
                      .component("Widget", {{"width", 80}, {"height", 80}})
                      .component("Collider")
                      .component("DragScrollView"));
  }
  return TemplateBuilder("View")
      .component("Panel", {{"clipping", "Clip"}, {"baseClipRegion", {0, 0, 300, 200}}})
      .component("ScrollView", {{"movement", "Horizontal"}})
      .child(content)
      .build();
}

class ScrollViewTest : public ::testing::Test {
 protected:
  // Declared before ui, which is built from it.
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
};

TEST_F(ScrollViewTest, DragsTheContentAndSpringsBackInside) {
  GameObject& view = ui.show(*listView("MomentumAndSpring"));
  auto* scroll = view.GetComponent<plat::ui::ScrollView>();
  std::vector<std::string> events;
  plat::bind::Subscription a = scroll->onDragStarted.connect([&] { events.push_back("started"); });
  plat::bind::Subscription b = scroll->onDragFinished.connect([&] { events.push_back("finished"); });
  plat::bind::Subscription c = scroll->onStoppedMoving.connect([&] { events.push_back("stopped"); });

  // Up by 120 pixels: the content moves up along with the finger, and only vertically.
  ASSERT_TRUE(ui.drag("UIRoot/View/Content/Row0", {40, 120}));
  EXPECT_NEAR(view.transform().localPosition().y, 120.0f, 0.5f);
  EXPECT_FLOAT_EQ(view.transform().localPosition().x, 0.0f);
  // The clip offset cancels the view's move, which keeps the clipped region in place on screen.
  EXPECT_NEAR(view.GetComponent<plat::ui::Panel>()->clipOffset.y, -120.0f, 0.5f);
  // Still covering the region: it rests at once.
  EXPECT_EQ(events, (std::vector<std::string>{"started", "finished", "stopped"}));
  events.clear();

  // Dragged down past the top: it glides back so the first row is at the top again.
  ASSERT_TRUE(ui.drag("UIRoot/View/Content/Row1", {0, -300}));
  // No "stopped" yet: it is held back until the glide is over.
  EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
  h.advance(2.0f);
  EXPECT_NEAR(view.transform().localPosition().y, 0.0f, 0.05f);
  EXPECT_EQ(events, (std::vector<std::string>{"started", "finished", "stopped"}));
  EXPECT_FALSE(plat::ui::IsUiDragging());
}

TEST_F(ScrollViewTest, DisableSpringStopsAGlideWhereItIsAndRestrictInstantlyPlacesAtOnce) {
  GameObject& view = ui.show(*listView("MomentumAndSpring"));
  auto* scroll = view.GetComponent<plat::ui::ScrollView>();
  ASSERT_TRUE(ui.drag("UIRoot/View/Content/Row1", {0, -300}));
  // Few enough frames that the glide is still under way when it is stopped.
  h.frames(2);
  const float midway = view.transform().localPosition().y;
  ASSERT_LT(midway, -1.0f) << "gliding back";
  scroll->DisableSpring();
  h.advance(2.0f);
  EXPECT_FLOAT_EQ(view.transform().localPosition().y, midway) << "stopped where it was";
  // Stopping the glide left the content out of bounds. This call puts it back without any frame
  // passing, as the next check shows.
  EXPECT_TRUE(scroll->RestrictWithinBounds(true));
  EXPECT_FLOAT_EQ(view.transform().localPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(view.GetComponent<plat::ui::Panel>()->clipOffset.y, 0.0f) << "the clip offset moved back with it";
  scroll->DisableSpring();  // nothing glides: nothing happens
}

TEST_F(ScrollViewTest, TheContentPivotPlacesTheContentAndSmallContentSpringsBackToIt) {
  using plat::ui::Pivot;
  struct Case {
    Pivot pivot;
    int entries;
    float x;  // the view's x after ResetPosition (region -150..150; cells from -40)
  };
  // The view moves by the difference between the region's edge or centre and that of the content.
  // Three cells cover -40..200: left -150 + 40 = -110, centre 0 - 80 = -80, right 150 - 200 = -50.
  // Five cells have their centre at 160, which gives -160.
  const Case cases[] = {
      {Pivot::TopLeft, 3, -110.0f},  // the default: the left edges meet
      {Pivot::Left, 5, -110.0f},     // wider than the region: from its left
      {Pivot::Center, 3, -80.0f},    // narrower: centre on centre
      {Pivot::Center, 5, -160.0f},
      {Pivot::Right, 3, -50.0f},
  };
  for (const Case& c : cases) {
    GameObject& view = ui.show(*rowView(c.entries));
    auto* scroll = view.GetComponent<plat::ui::ScrollView>();
    scroll->contentPivot = c.pivot;
    scroll->ResetPosition();
    EXPECT_FLOAT_EQ(view.transform().localPosition().x, c.x) << c.entries << " entries";
    EXPECT_FLOAT_EQ(view.transform().localPosition().y, 0.0f) << "a horizontal view keeps its height";
    // This case can tell the two resting places apart: the 240 wide content fits into the region
    // and would rest at -110 if it went to the left edge.
    if (c.pivot == Pivot::Center && c.entries == 3) {
      ASSERT_TRUE(ui.drag("UIRoot/View/Content/Cell1", {60, 0}));
      h.advance(2.0f);
      EXPECT_NEAR(view.transform().localPosition().x, c.x, 0.05f) << "back to the centre, not to the left";
    }
    // Removed at once, so that the path UIRoot/View means the new view in the next round.
    plat::DestroyImmediate(view);
  }
}

TEST_F(ScrollViewTest, ContentBoundsFollowTurnedAndScaledWidgetsWhereverTheViewSits) {
  // In the view's plane: "Turned" covers x 5..15, y -20..60 (40 x 10, scaled 2 along its
  // x, a quarter turn, at (10, 20)); "Inner", 30 up its parent's y, covers x -25..-15,
  // y 10..30. A disabled widget and an inactive child far away count for nothing.
  TemplateBuilder turned("Turned");
  // The quarter turn swaps the axes: the width, 40 * 2 = 80, runs along y around 20, and the
  // height of 10 along x around 10. The parent's y then points to -x, which puts Inner at 10 - 30
  // = -20, and its width of 10 is doubled along y as well.
  turned.position({10, 20, 0})
      .rotation({0, 0, 90})
      .scale({2, 1, 1})
      .component("Widget", {{"width", 40}, {"height", 10}})
      .child(TemplateBuilder("Inner").position({0, 30, 0}).component("Widget", {{"width", 10}, {"height", 10}}));
  const auto view = TemplateBuilder("View")
                        .component("Panel", {{"clipping", "Clip"}, {"baseClipRegion", {0, 0, 300, 200}}})
                        .component("ScrollView", {{"movement", "Vertical"}})
                        .child(TemplateBuilder("Content")
                                   .child(turned)
                                   .child(TemplateBuilder("Hidden").position({500, 500, 0}).component(
                                       "Widget", {{"width", 10}, {"height", 10}, {"enabled", false}}))
                                   .child(TemplateBuilder("Away").active(false).position({-500, -500, 0}).component(
                                       "Widget", {{"width", 10}, {"height", 10}})));
  struct Case {
    const char* holder;
    plat::Vector3 position, rotation, scale;
  };
  // The expected bounds are the same for each holder, as they are measured in the view's own
  // plane. A scale of zero has no inverse, so in the last case they cannot be found by going out
  // to the world and back.
  const Case cases[] = {
      {"plain", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {"moved, turned and stretched", {100, 50, 0}, {0, 0, 30}, {0.5f, 2, 1}},
      {"shrunk to nothing, as a pop-up opening from zero", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    GameObject& holder =
        ui.show(*TemplateBuilder("Holder").position(c.position).rotation(c.rotation).scale(c.scale).child(view).build());
    const auto [low, high] = holder.FindChild("View")->GetComponent<plat::ui::ScrollView>()->contentBounds();
    EXPECT_NEAR(low.x, -25.0f, 1e-3f) << c.holder;
    EXPECT_NEAR(low.y, -20.0f, 1e-3f) << c.holder;
    EXPECT_NEAR(high.x, 15.0f, 1e-3f) << c.holder;
    EXPECT_NEAR(high.y, 60.0f, 1e-3f) << c.holder;
    plat::DestroyImmediate(holder);
  }
}

TEST_F(ScrollViewTest, CentresOnTheNearestChildWhenADragEnds) {
  // Without a drag effect there is no spring of the view's own, so the final position is the work
  // of CenterOnChild.
  GameObject& view = ui.show(*listView("None"));
  auto& center = view.FindChild("Content")->AddComponent<plat::ui::CenterOnChild>();
  std::vector<std::string> centred;
  int finished = 0;
  plat::bind::Subscription a = center.onCenter.connect([&](GameObject& item) { centred.push_back(item.name()); });
  plat::bind::Subscription b = center.onFinished.connect([&] { ++finished; });

  // Row2 sits at 50 - 200 = -150. After the drag by 170 it is 20 from the middle, while Row3 is 80
  // and Row1 120 away.
  ASSERT_TRUE(ui.drag("UIRoot/View/Content/Row0", {0, 170}));
  h.advance(2.0f);
  EXPECT_EQ(centred, (std::vector<std::string>{"Row2"}));
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(view.transform().localPosition().y, 150.0f, 0.05f) << "Row2 sits at -150 in the content";
}

// A grid laying the items out anew moves the centred one: the list follows it back to
// the middle, whether the layout came before the centring or after.
TEST_F(ScrollViewTest, TheCentredChildStaysInTheMiddleWhenItsGridLaysItOutAgain) {
  GameObject& view = ui.show(*listView("None"));
  GameObject& content = *view.FindChild("Content");
  auto& grid = content.AddComponent<plat::ui::Grid>();
  grid.cellWidth = 280;
  grid.cellHeight = 100;
  // One cell to a line makes a single column with Row0 at 0, so Row2 is at -2 * 100 = -200, not at
  // the template's -150.
  grid.maxPerLine = 1;
  grid.Reposition();
  auto& center = content.AddComponent<plat::ui::CenterOnChild>();
  center.CenterOn(*content.FindChild("Row2"));
  h.advance(2.0f);
  EXPECT_NEAR(view.transform().localPosition().y, 200.0f, 0.05f) << "Row2 sits at -200 in the content";

  grid.cellHeight = 50;
  // Row2 moves to -2 * 50 = -100. CenterOn is not called again: the list has to follow the new
  // layout by itself.
  grid.Reposition();
  h.advance(2.0f);
  EXPECT_EQ(center.centeredObject(), content.FindChild("Row2"));
  EXPECT_NEAR(view.transform().localPosition().y, 100.0f, 0.05f) << "Row2 now sits at -100";
}

}  // namespace
