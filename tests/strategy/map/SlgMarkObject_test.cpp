#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/phys/Physics.h"
#include "platform/render/Camera.h"
#include "strategy/map/FollowUI.h"
#include "strategy/map/MarkEffect.h"
#include "strategy/map/SlgGrid.h"
#include "tests/strategy/map/SlgPanelRig.h"

namespace {

using map_tests::SlgPanelRig;

constexpr const char* kMark = "UIRoot/UIManager/SLG/Layout/CentreMark";

// Where the map camera's view centre meets the map.
plat::Vector3 lookedAt(const SlgPanelRig& rig) {
  const plat::Camera& lens = *rig.map.camera->GetComponent<plat::Camera>();
  plat::phys::RaycastHit hit;
  EXPECT_TRUE(plat::phys::Physics::Raycast(lens.ViewportPointToRay({0.5f, 0.5f, 0.0f}), hit, 1000.0f));
  return hit.point;
}

// The package's map panel carries the mark of the map's centre fortress (cell 5, 5): its
// pointer stays hidden while the cell shows, stands on the edge of the pointer area while
// it does not, and a tap on it brings the map camera over the cell.
TEST(SlgMarkObject, TheCentreMarksPointerShowsOffScreenAndATapBringsTheCameraToItsCell) {
  SlgPanelRig rig;
  ASSERT_NE(rig.open(), nullptr);
  plat::GameObject* mark = plat::GameObject::Find(kMark);
  ASSERT_NE(mark, nullptr);
  MarkEffect* effect = mark->GetComponent<MarkEffect>();
  ASSERT_NE(effect, nullptr);
  ASSERT_TRUE(effect->followUI && effect->TL_Anchor && effect->BR_Anchor);
  plat::GameObject& pointer = *effect->followUI;
  ASSERT_NE(pointer.GetComponent<FollowUI>(), nullptr);
  const plat::Vector3 cell = SlgGrid::instance()->GetCellCenter(5, 5);
  EXPECT_FLOAT_EQ(mark->transform().localPosition().x, cell.x) << "the mark stands on its cell";
  EXPECT_FLOAT_EQ(mark->transform().localPosition().z, cell.z);

  rig.h.frames(2);
  EXPECT_FALSE(pointer.activeSelf()) << "the small board shows whole at the opening zoom";

  // A narrow lens leaves the centre off the screen.
  plat::Camera& lens = *rig.map.camera->GetComponent<plat::Camera>();
  lens.fieldOfView = 5.0f;
  rig.h.frames(2);
  ASSERT_TRUE(pointer.activeSelf());
  EXPECT_TRUE(effect->isActive);
  const plat::Vector3 p = pointer.transform().position();
  const plat::Vector3 tl = effect->TL_Anchor->transform().position();
  const plat::Vector3 br = effect->BR_Anchor->transform().position();
  const bool onEdge = std::abs(p.x - tl.x) < 1e-4f || std::abs(p.x - br.x) < 1e-4f || std::abs(p.y - tl.y) < 1e-4f ||
                      std::abs(p.y - br.y) < 1e-4f;
  EXPECT_TRUE(onEdge) << p.x << "," << p.y;

  ASSERT_TRUE(rig.ui.click(pointer));
  rig.h.frames(60);
  const plat::Vector3 looked = lookedAt(rig);
  EXPECT_NEAR(looked.x, cell.x, 0.5f);
  EXPECT_NEAR(looked.z, cell.z, 0.5f);
  EXPECT_FALSE(pointer.activeSelf()) << "the mark is on screen again";
}

}  // namespace
