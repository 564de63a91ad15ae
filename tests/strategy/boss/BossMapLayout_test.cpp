// The boss map object over the fixture package's "SceneObj/BossMapBehaviour": cells
// centred on the origin, the camera's move area fitted to the map and its height,
// and the camera flying to a cell.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/gesture/PanCamera.h"
#include "platform/phys/Collider.h"
#include "platform/res/Package.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/template/Template.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "scene/camera/CameraComponents.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/boss/BossMapComponents.h"
#include "tests/support/Harness.h"
#include "tests/support/PackageTemplates.h"
#include "ui/services/ServiceComponents.h"

namespace {

// Builds the map object alone, without the raid manager, so each test sets the map's size by hand
// and calls InitMap itself.
class BossMapLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterServiceComponents();
    RegisterCameraComponents();
    RegisterBossMapComponents();
    // The registry outlives a single test, so the component is registered only the first time.
    if (!plat::ui::TemplateRegistry::Has("BoxCollider")) {
      plat::ui::TemplateRegistry::Register<plat::phys::BoxCollider>("BoxCollider");
    }
    const plat::Package package(testing_support::PackageRoot());
    const auto made = plat::ui::Template::Load(package, "SceneObj/BossMapBehaviour");
    ASSERT_NE(made, nullptr);
    root_ = &made->Instantiate(h_.engine());
    root_->SetActive(true);
    map_ = BossMapBehaviour::Instance();
    ASSERT_NE(map_, nullptr);
  }

  // The harness's engine holds the instantiated objects; the two pointers below only refer to them
  // and own nothing.
  testing_support::Harness h_;
  plat::GameObject* root_ = nullptr;
  BossMapBehaviour* map_ = nullptr;
};

void expectNear(const plat::Vector3& actual, const plat::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The map finds its parts by child path, so renaming a child in the template breaks these
// references.
TEST_F(BossMapLayoutTest, FindsItsPartsAndSlowsThePan) {
  EXPECT_EQ(map_->shipParent.get(), root_->FindChild("ShipParent"));
  EXPECT_EQ(map_->m_SelObj.get(), root_->FindChild("SelObj"));
  EXPECT_EQ(map_->m_SelRender.get(), root_->FindChild("SelObj/Sprite")->GetComponent<plat::ui::Sprite>());
  ASSERT_NE(map_->m_Camera.get(), nullptr);
  EXPECT_FLOAT_EQ(map_->m_Camera->sensitivity, BossMapBehaviour::kPanSensitivity);
  EXPECT_EQ(map_->m_CameraMoveArea.get(), root_->FindChild("MoveBox")->GetComponent<plat::phys::BoxCollider>());
}

// Cells are 20 units apart and counted from half the map's size: x is (0 - 5) * 20 = -100 for the
// first column and (9 - 5) * 20 = 80 for the last, z is (0 - 3) * 20 = -60 and (5 - 3) * 20 = 40.
TEST_F(BossMapLayoutTest, ATenBySixMapIsCentredAndBoundsTheCamera) {
  map_->m_MapX = 10;
  map_->m_MapY = 6;
  map_->InitMap();
  expectNear(map_->GetPosInMap(0, 0), {-100.0f, 0.0f, -60.0f});
  expectNear(map_->GetPosInMap(9, 5), {80.0f, 0.0f, 40.0f});
  const float height = map_->m_Camera->localHeight();
  ASSERT_FLOAT_EQ(height, 100.0f) << "the fixture's camera height";
  // 180 is the distance from the first column to the last, 80 - (-100). What the camera sees to
  // either side at its height is taken off twice. The depth of 120 is six rows of 20 and is not
  // reduced.
  const float width = 180.0f - 2.0f * height * BossMapBehaviour::kViewSlope;
  expectNear(map_->m_CameraMoveArea->size(), {width, 0.0f, 120.0f});
  expectNear(map_->m_CameraMoveArea->center(), BossMapBehaviour::kMoveAreaCenter);
  expectNear(map_->m_InitMoveAreaSize, {width, 0.0f, 120.0f});

  // Three columns span only 40, less than the view takes off at this height, so the width is held
  // at 0.
  map_->m_MapX = 3;
  map_->InitMap();
  EXPECT_FLOAT_EQ(map_->m_CameraMoveArea->size().x, 0.0f) << "a narrow map never gives a negative width";
}

// Cell (9, 0) lies at x 80 and z -60. The flight's goal is limited to the move area, so x stops at
// half the area's width while z arrives unchanged.
TEST_F(BossMapLayoutTest, MoveToPointFliesTheCameraToTheCellWithinTheMoveArea) {
  map_->m_MapX = 10;
  map_->m_MapY = 6;
  map_->InitMap();
  map_->MoveToPoint(9, 0);
  ASSERT_TRUE(map_->m_Camera->isFlying());
  const float halfWidth = 0.5f * map_->m_CameraMoveArea->size().x;
  EXPECT_NEAR(map_->m_Camera->goal().x, halfWidth, 1e-3f) << "cell x 80 is beyond the area's edge";
  EXPECT_NEAR(map_->m_Camera->goal().z, -60.0f, 1e-3f);
}

}  // namespace
