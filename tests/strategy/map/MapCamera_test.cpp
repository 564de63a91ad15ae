#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"
#include "player/map/Slg.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/SlgCamera.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapSceneRig.h"

namespace {

using plat::Vector2;
using plat::Vector3;
using testing_support::MapSceneRig;

// The scene as the map's code assumes it.
TEST(MapCamera, SceneIsPinned) {
  MapSceneRig rig;
  EXPECT_EQ(plat::Camera::main(), &rig.lens()) << "the map camera is the main one while the map shows";
  EXPECT_FLOAT_EQ(rig.map.moveBox->GetComponent<plat::phys::BoxCollider>()->bounds().max().y, 0.0f);
  EXPECT_TRUE(rig.map.board->transform().position().Equals(Vector3::zero));
  const plat::Bounds board = rig.map.board->GetComponent<plat::Renderer>()->bounds();
  EXPECT_TRUE(board.center.Equals(Vector3::zero));
  EXPECT_EQ(SlgGrid::instance(), &rig.grid());
}

// A 30 x 30 board of cell 20: 600 by 600 about the origin.
TEST(MapCamera, BoardOf30By30IsSizedFromTheModel) {
  MapSceneRig rig(30, 30);
  SlgGrid& grid = rig.grid();
  EXPECT_TRUE(grid.slgOrigin.Equals(Vector3(300.0f, 0.0f, 300.0f)));
  EXPECT_TRUE(grid.GetCellCenter(0, 0).Equals(Vector3(-290.0f, 0.0f, -290.0f)));
  EXPECT_TRUE(rig.map.moveBox->GetComponent<plat::phys::BoxCollider>()->size().Equals(Vector3(1600.0f, 400.0f, 1600.0f)));
  EXPECT_TRUE(rig.camera().boundaryMax.Equals(Vector2(370.0f, 370.0f)));
  EXPECT_TRUE(rig.camera().boundaryMin.Equals(Vector2(-370.0f, -370.0f)));
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{29, 29}, std::pair{12, 7}, std::pair{0, 29}}) {
    const GridPostion cell = grid.GetCell(grid.GetCellCenter(x, y));
    EXPECT_EQ(cell.m_x, x);
    EXPECT_EQ(cell.m_y, y);
  }
  // Off the board: clamped by GetCell, but not over the board for a tap.
  const GridPostion beyond = grid.GetCell({-400.0f, 0.0f, 500.0f});
  EXPECT_EQ(beyond.m_x, 0);
  EXPECT_EQ(beyond.m_y, 29);
  EXPECT_FALSE(grid.OnBoard({-400.0f, 0.0f, 500.0f}));
  EXPECT_TRUE(rig.fog->running());
  EXPECT_EQ(rig.fog->size(), 29 * 30);
}

// The board's texture repeats once per cell: (columns, rows), on the board's own material.
TEST(MapCamera, TheBoardTextureTilesOncePerCell) {
  MapSceneRig rig(12, 7);
  plat::Renderer& board = *rig.map.board->GetComponent<plat::Renderer>();
  ASSERT_NE(board.material(), nullptr);
  EXPECT_TRUE(board.material()->GetTextureScale("_MainTex").Equals(Vector2(12.0f, 7.0f)));
  Slg::instance().MaxX(19);
  Slg::instance().MaxY = 24;
  rig.grid().RefreshMap(false);
  EXPECT_TRUE(board.material()->GetTextureScale("_MainTex").Equals(Vector2(20.0f, 25.0f))) << "resized with the board";
}

// A tap selects the cell under the finger: the marker on the cell's centre, "[x,y]",
// E_Selected_Plot; a tap that went down over a widget, or off the board, selects nothing.
TEST(MapCamera, TapSelectsTheCellUnlessOverUiOrOffTheBoard) {
  MapSceneRig rig;
  std::vector<std::pair<int, int>> plots;
  Messenger::AddListener(EGameEvent::E_Selected_Plot,
                         Listener<std::int32_t, std::int32_t>(&plots, "plot", [&](const std::int32_t& x, const std::int32_t& y) {
                           plots.emplace_back(x, y);
                         }));
  const Vector3 centre = rig.grid().GetCellCenter(3, 6);
  rig.fingers.tap(rig.screenPointOf(centre));
  rig.h.frames(1);
  ASSERT_TRUE(rig.grid().selectPlane);
  SelectMapUnit* marker = rig.grid().tar.get();
  ASSERT_NE(marker, nullptr);
  EXPECT_NEAR(rig.grid().selectPlane->transform().position().x, centre.x, 0.01f);
  EXPECT_NEAR(rig.grid().selectPlane->transform().position().z, centre.z, 0.01f);
  ASSERT_TRUE(marker->position);
  EXPECT_EQ(marker->position->text, "[3,6]");
  ASSERT_FALSE(plots.empty());
  EXPECT_EQ(plots.back(), std::make_pair(3, 6));

  const std::size_t heard = plots.size();
  ASSERT_TRUE(plat::ui::UiCamera::IsOverUi(MapSceneRig::kWidgetPoint));
  rig.fingers.tap(MapSceneRig::kWidgetPoint);
  rig.fingers.tap(rig.screenPointOf({-150.0f, 0.0f, 10.0f}));  // left of the 200-wide board
  rig.h.frames(1);
  EXPECT_EQ(plots.size(), heard);
  EXPECT_EQ(marker->position->text, "[3,6]");
}

// The marker blinks: its alpha runs 0 -> 1 -> 0 over 2 s, its colour kept.
TEST(MapCamera, MarkerBlinks) {
  MapSceneRig rig;
  rig.grid().SelectPlane(rig.grid().GetCellCenter(1, 1));
  ASSERT_TRUE(rig.grid().tar);
  SelectMapUnit& marker = *rig.grid().tar;
  marker.render->setMaterial(std::make_shared<plat::Material>("SelectMapUnit"));
  std::vector<float> alphas;
  for (int i = 0; i < 8; ++i) {
    rig.h.advance(0.25f);
    alphas.push_back(marker.render->material()->color().value_or(plat::Color()).a);
  }
  const plat::Color colour = marker.render->material()->color().value_or(plat::Color());
  EXPECT_FLOAT_EQ(colour.r, marker.red.r);
  float low = 1.0f;
  float high = 0.0f;
  for (float a : alphas) {
    low = std::min(low, a);
    high = std::max(high, a);
  }
  EXPECT_LT(low, 0.3f);
  EXPECT_GT(high, 0.7f);
}

// On the largest board, where the camera has room to move.
TEST(MapCamera, DragPansTheMapCameraAndAMoveBringsACellToTheCentre) {
  MapSceneRig rig(100, 100);
  Orvelle::Dravicam& camera = rig.camera();
  const float x = camera.transform().position().x;
  rig.fingers.drag({600.0f, 300.0f}, {400.0f, 300.0f}, 5);
  EXPECT_GT(camera.transform().position().x, x);

  const Vector3 target = rig.grid().GetCellCenter(55, 52);
  camera.MoveTargetPosition(target, false);
  rig.h.frames(3);
  EXPECT_FALSE(camera.IsDragging);
  plat::phys::RaycastHit hit;
  ASSERT_TRUE(plat::phys::Physics::Raycast(rig.lens().ViewportPointToRay({0.5f, 0.5f, 0.0f}), hit, 1000.0f));
  EXPECT_NEAR(hit.point.x, target.x, 0.05f);
  EXPECT_NEAR(hit.point.z, target.z, 0.05f);
}

// SlgCamera alone: it starts over the base cell's centre at 125, never goes lower, and a
// move stands it 120 before the point.
TEST(MapCamera, SlgCameraStartsOverTheBaseCellAndKeepsItsHeight) {
  MapSceneRig rig(30, 30);
  Slg::instance().basePosition = {12, 7};
  plat::GameObject& object = rig.h.engine().CreateObject("plainCamera");
  object.AddComponent<plat::Camera>();
  SlgCamera& camera = object.AddComponent<SlgCamera>();
  rig.h.frames(1);
  const Vector3 base = rig.grid().GetCellCenter(12, 7);
  EXPECT_TRUE(object.transform().position().Equals(Vector3(base.x, SlgCamera::kHeight, base.z)));

  const Vector3 low = camera.ConstrainToMoveArea({10.0f, 40.0f, 10.0f});
  EXPECT_FLOAT_EQ(low.y, SlgCamera::kHeight);
  camera.MoveToTagetArea({50.0f, 0.0f, 80.0f});
  EXPECT_TRUE(object.transform().position().Equals(Vector3(50.0f, SlgCamera::kHeight, -40.0f)));

  // Within a move area its bounds hold.
  camera.moveArea = rig.map.moveBox->GetComponent<plat::phys::BoxCollider>();
  const Vector3 far = camera.ConstrainToMoveArea({5000.0f, 300.0f, -5000.0f});
  EXPECT_FLOAT_EQ(far.x, 800.0f);
  EXPECT_FLOAT_EQ(far.z, -800.0f);
  EXPECT_FLOAT_EQ(far.y, SlgCamera::kHeight) << "the area's top is 0, the height floor wins";
}

}  // namespace
