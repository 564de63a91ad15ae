/*
 * Checks which map cells are lit and for how long. SlgLight derives a level for a cell from the
 * Slg model (owner, radar, base, war type) and CheckLight turns it into a revealer held by
 * FowManager at the cell's centre. SlgMapunitControl adds timed scans that end by checking the
 * cell's own light again. The tests fill the model first, because the level is read from it at the
 * moment of the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "player/map/FowManager.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/SlgLight.h"
#include "strategy/map/SlgMapunitControl.h"
#include "tests/support/MapSceneRig.h"
#include "tests/support/PackageTemplates.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using testing_support::MapSceneRig;


TEST(SlgFog, LightLevelsFollowTheModel) {
  MapSceneRig rig;
  Slg& model = Slg::instance();
  model.CurSlgType = SlgType::CorpsWar;
  model.selfCorpsID = "blue";
  model.basePosition = {1, 1};
  MapSceneRig::holdCell(2, 2, "blue");
  MapSceneRig::holdCell(3, 3, "red");
  // The radar is all that sets (3, 3) apart from (4, 4), the other foreign cell, and it lifts the
  // level from 0 to 1.
  model.SlgRadar.insert_or_assign(GridPostion::KeyOf(3, 3), std::make_shared<Radar>());
  MapSceneRig::holdCell(4, 4, "red");
  EXPECT_EQ(SlgLight::NeedLight(GridPostion::KeyOf(2, 2)), 2);
  EXPECT_EQ(SlgLight::NeedLight(GridPostion::KeyOf(3, 3)), 1);
  EXPECT_EQ(SlgLight::NeedLight(GridPostion::KeyOf(1, 1)), 1);
  EXPECT_EQ(SlgLight::NeedLight(GridPostion::KeyOf(4, 4)), 0);
  // The same own cell falls from level 2 to 1 when the war is no corps war.
  model.CurSlgType = SlgType::SoloWar;
  EXPECT_EQ(SlgLight::NeedLight(GridPostion::KeyOf(2, 2)), 1);

  // A level above 0 places a revealer: (2, 2) and (3, 3) stand at 1 here, while (4, 4) at 0 gets
  // none.
  for (std::int32_t key : {202, 303, 404}) SlgLight::CheckLight(key);
  FowManager& fow = FowManager::Instance();
  EXPECT_TRUE(fow.RevealerAt(rig.grid().GetCellCenter(2, 2)));
  EXPECT_TRUE(fow.RevealerAt(rig.grid().GetCellCenter(3, 3)));
  EXPECT_FALSE(fow.RevealerAt(rig.grid().GetCellCenter(4, 4)));
}

// 5 s after a scan the scanned cell is covered, then checked again: an own cell, or one
// with a radar, stays lit; a foreign cell without one goes dark. The scan shows the
// package's effect "radar" at the cell's centre until then.
TEST(SlgFog, ACellIsLitAfterAScanByItsOwnLight) {
  MapSceneRig rig;
  ResourcesLoader::Hooks hooks;
  hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
    // Only "radar" comes from the package; the other paths go on to the rig's scene templates.
    if (path == "radar") return plat::ui::Template::FromJson(testing_support::PackageTemplateJson(path), "radar");
    return MapSceneRig::sceneTemplate(path);
  };
  ResourcesLoader::SetHooks(std::move(hooks));
  Slg& model = Slg::instance();
  model.CurSlgType = SlgType::CorpsWar;
  model.selfCorpsID = "blue";
  MapSceneRig::holdCell(5, 5, "blue");
  MapSceneRig::holdCell(6, 6, "red");
  SlgMapunitControl& units = *SlgMapunitControl::instance();
  FowManager& fow = FowManager::Instance();
  const plat::Vector3 own = rig.grid().GetCellCenter(5, 5);
  const plat::Vector3 foreign = rig.grid().GetCellCenter(6, 6);

  SlgLight::CheckLight(505);
  units.ShowRaderEffect(5, 5);
  ASSERT_TRUE(units.radarEffect);
  EXPECT_EQ(units.radarEffect->name(), "radar");
  EXPECT_EQ(units.radarEffect->transform().position(), own);
  rig.h.advance(SlgMapunitControl::kScanRevealSeconds + 0.1f);
  EXPECT_FALSE(units.radarEffect) << "the effect goes back to the pool with the scan";
  ASSERT_TRUE(fow.RevealerAt(own)) << "an own cell stays lit after its scan";
  EXPECT_FLOAT_EQ(fow.RevealerAt(own)->innerRadius, 50.0f);

  fow.RevealGrid(foreign, true);  // lit by the radar's push
  units.ShowRaderEffect(6, 6);
  rig.h.advance(2.0f);
  units.ShowRaderEffect(5, 5);  // a second scan stops the first one's routine
  // Counted from the first scan this is 7.1 s, well past its 5 s. The foreign cell would be dark
  // by now if the first routine had not been stopped.
  rig.h.advance(SlgMapunitControl::kScanRevealSeconds + 0.1f);
  EXPECT_TRUE(fow.RevealerAt(foreign)) << "only the second scan's routine ran";
  units.ShowRaderEffect(6, 6);
  rig.h.advance(SlgMapunitControl::kScanRevealSeconds + 0.1f);
  EXPECT_FALSE(fow.RevealerAt(foreign));
}

}  // namespace
