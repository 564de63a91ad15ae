#include "strategy/map/MapUnit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "player/map/Slg.h"
#include "player/map/SlgRecords.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/SlgCellViews.h"
#include "strategy/map/SlgMapunitControl.h"
#include "tests/support/MapSceneRig.h"
#include "tests/support/MapTickRig.h"

namespace {

using testing_support::MapSceneRig;
using testing_support::MapTickRig;

// A 30 s gate wears the hologram of its template until the 1500th step of 0.02 s, then
// its own look; its tick stops there and the gate stays in the model.
TEST(MapUnit, AStarGateIsAHologramUntilStep1500) {
  MapTickRig r;
  MapSceneRig::holdCell(4, 4, "blue", 4)->set_remain_time(30);
  r.scene.units().RefreshCell(404);
  SlgCellViews* cell = r.scene.units().Cell(404);
  ASSERT_NE(cell, nullptr);
  plat::GameObject* view = cell->GetBuild(ViewKind::STARGATE);
  ASSERT_NE(view, nullptr);
  const MapUnit* unit = view->GetComponent<MapUnit>();
  ASSERT_NE(unit, nullptr);
  ASSERT_NE(unit->holo, nullptr) << "the template's hologram material";
  ASSERT_NE(unit->render.get(), nullptr);
  EXPECT_EQ(unit->key(), 404);
  EXPECT_EQ(unit->viewKey, "STARGATE");
  const std::shared_ptr<StarGate> gate = *r.model.slgStargate.find(404);

  EXPECT_EQ(unit->render->material(), unit->holo);
  r.steps(1499);
  EXPECT_EQ(unit->render->material(), unit->holo) << "0.02 s left";
  EXPECT_TRUE(gate->subscribed());
  r.steps(1);
  EXPECT_EQ(unit->render->sharedMaterial(), unit->srcMaterial);
  EXPECT_NE(unit->render->sharedMaterial(), unit->holo);
  EXPECT_FALSE(gate->subscribed());
  EXPECT_TRUE(r.listener->StarGateUpdate.empty());
  EXPECT_TRUE(r.model.slgStargate.contains(404));
}

// A gate with no time left at its first showing keeps its own look and never ticks; a
// building that is not a gate has no hologram whatever its template holds.
TEST(MapUnit, OnlyAGateWithTimeLeftIsAHologram) {
  struct Case {
    std::int32_t type;
    std::int32_t remain;
    ViewKind kind;
    bool holo;
  };
  for (const Case& c : {Case{4, 30, ViewKind::STARGATE, true}, Case{4, 0, ViewKind::STARGATE, false},
                        Case{2, 30, ViewKind::FORTRESS, false}}) {
    SCOPED_TRACE(static_cast<int>(c.kind) * 100 + c.remain);
    MapTickRig r;
    MapSceneRig::holdCell(2, 3, "blue", c.type)->set_remain_time(c.remain);
    r.scene.units().RefreshCell(203);
    plat::GameObject* view = r.scene.units().Cell(203)->GetBuild(c.kind);
    ASSERT_NE(view, nullptr);
    MapUnit* unit = view->GetComponent<MapUnit>();
    ASSERT_NE(unit, nullptr);
    plat::Renderer* mesh = view->GetComponentInChildren<plat::Renderer>(true);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->sharedMaterial() != nullptr && mesh->sharedMaterial() == unit->holo, c.holo);
    EXPECT_EQ(r.listener->StarGateUpdate.liveCount(), c.holo ? 1u : 0u);
  }
}

// A registered view leaves its cell by its kind; clean-up takes them all and the unit
// root's children; march models never register.
TEST(MapUnit, CleanViewTakesTheRegisteredViewsOffTheirCells) {
  MapTickRig r;
  SlgMapunitControl& units = r.scene.units();
  MapSceneRig::holdCell(2, 2, "blue", 2);
  MapSceneRig::holdCell(6, 6, "red", 4)->set_remain_time(10);
  units.RefreshCell(202);
  units.RefreshCell(606);
  plat::GameObject& march = r.scene.h.engine().CreateObject("5", &units.gameObject());
  MapUnit::InitMapUnit(march, ViewKind::ATK_FLEET_MODEL);
  // The fortress, the gate and the two overlays.
  EXPECT_EQ(units.mapUnits.size(), 4u);

  SlgCellViews* fortressCell = units.Cell(202);
  units.HideALLView(*fortressCell->GetBuild(ViewKind::FORTRESS)->GetComponent<MapUnit>());
  EXPECT_EQ(fortressCell->GetBuild(ViewKind::FORTRESS), nullptr);
  EXPECT_NE(fortressCell->GetBuild(ViewKind::OWN), nullptr);

  units.CleanView();
  EXPECT_TRUE(units.mapUnits.empty());
  r.scene.h.frames(1);
  EXPECT_EQ(units.gameObject().childCount(), 0u);
}

}  // namespace
