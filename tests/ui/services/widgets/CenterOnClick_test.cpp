/*
 * Tests list items that shrink and fade away from the panel's centre, push their children inward
 * when small, and scroll the list to themselves on a click. The fixture builds a clipping panel
 * with a scroll view and a grid, and item adds entries at given world positions. The component
 * works during a frame, so each test runs one before reading results.
 */
#include "ui/services/widgets/CenterOnClick.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/SpringPanel.h"
#include "tests/support/Harness.h"

namespace {

using plat::GameObject;
using plat::Vector3;

class CenterOnClickTest : public ::testing::Test {
 protected:
  CenterOnClickTest() {
    GameObject& panelObject = h.engine().CreateObject("List");
    panel = &panelObject.AddComponent<plat::ui::Panel>();
    panel->clipping = plat::ui::Clipping::Clip;
    view = &panelObject.AddComponent<plat::ui::ScrollView>();
    grid = &h.engine().CreateObject("Grid", &panelObject);
  }
  // The component is added last, so the label and icon it gathers into allLabel and allTransform
  // already exist.
  UICenterOnClickCustom& item(const Vector3& at) {
    GameObject& object = h.engine().CreateObject("Item", grid);
    object.transform().setPosition(at);
    h.engine().CreateObject("Label", &object).AddComponent<plat::ui::Label>();
    h.engine().CreateObject("Icon", &object).AddComponent<plat::ui::Sprite>();
    return object.AddComponent<UICenterOnClickCustom>();
  }

  testing_support::Harness h;
  plat::ui::Panel* panel = nullptr;
  plat::ui::ScrollView* view = nullptr;
  GameObject* grid = nullptr;
};

TEST_F(CenterOnClickTest, ScaleAndAlphaFallWithTheSquaredDistance) {
  struct Case {
    Vector3 at;
    float minRatio;
    float expected;
  };
  const float off = std::sqrt(2.0f);
  // The expected values fit 1 - d * d / 2: a distance of 0.5 gives 1 - 0.125 = 0.875, and the
  // square root of 2 gives 0. minRatio is the lower bound, which lifts that 0 to 0.3.
  for (const Case& c : {Case{{0, 0, 0}, 0.0f, 1.0f}, Case{{off, 0, 0}, 0.0f, 0.0f}, Case{{off, 0, 0}, 0.3f, 0.3f},
                        Case{{0.5f, 0, 0}, 0.0f, 0.875f}}) {
    UICenterOnClickCustom& custom = item(c.at);
    custom.minRatio = c.minRatio;
    h.frames(1);
    EXPECT_NEAR(custom.scale, c.expected, 1e-4f) << c.at.x;
    EXPECT_NEAR(custom.alpha, c.expected, 1e-4f) << c.at.x;
    EXPECT_NEAR(custom.transform().localScale().x, c.expected, 1e-4f);
    EXPECT_NEAR(custom.allLabel.front()->alpha(), c.expected, 1e-4f);
  }
}

TEST_F(CenterOnClickTest, SmallItemsSpreadTheirChildrenTowardTheCentre) {
  UICenterOnClickCustom& far = item(Vector3{-0.8f, 0, 0});
  far.intervalOffset = Vector3{10, 0, 0};
  UICenterOnClickCustom& close = item(Vector3{-0.1f, 0, 0});
  close.intervalOffset = Vector3{10, 0, 0};
  h.frames(1);
  // The two asserts pin each item to its side of intervalRatio, since the checks after them hold
  // only on that side.
  ASSERT_LE(far.scale, far.intervalRatio);
  // The push grows as the item shrinks: a scale of 0.68, which the falloff gives at distance 0.8,
  // moves the child by 10 * 0.32 = 3.2. It is positive because the item lies left of the centre.
  const float push = 10.0f * (1.0f - far.scale);
  EXPECT_NEAR(far.allTransform[0]->transform().localPosition().x, push, 1e-4f);
  ASSERT_GT(close.scale, close.intervalRatio);
  EXPECT_EQ(close.allTransform[0]->transform().localPosition(), Vector3::zero);
}

TEST_F(CenterOnClickTest, ClickBeforeThePanelIsFoundCentresOnceItIs) {
  GameObject& loose = h.engine().CreateObject("Loose");
  loose.transform().setPosition(Vector3{0, -3, 0});
  auto& custom = loose.AddComponent<UICenterOnClickCustom>();
  // No panel lies above the item yet, so the click is only remembered in isInitSelect. The first
  // frame under the grid carries it out and clears the flag.
  custom.SetClick();
  EXPECT_TRUE(custom.isInitSelect);
  loose.SetParent(grid, true);
  h.frames(1);
  EXPECT_FALSE(custom.isInitSelect);
  // The fixture adds no SpringPanel, so finding one shows that the remembered click has acted.
  auto* spring = panel->gameObject().GetComponent<plat::ui::SpringPanel>();
  ASSERT_NE(spring, nullptr) << "a clipping panel without centre-on-child springs to the item";
  EXPECT_FLOAT_EQ(spring->target.x, panel->transform().localPosition().x) << "a horizontal list keeps its y";
}

}  // namespace
