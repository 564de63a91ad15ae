// The package's map models as the march display rents them for the package's rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "core/boot/GameComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/timer/TimeEventManager.h"
#include "platform/anim/Animator.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "strategy/map/FortressScale.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgCellViews.h"
#include "strategy/map/SlgMapunitControl.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/MapSceneRig.h"
#include "tests/support/MarchRig.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

namespace {

using testing_support::MarchRig;

// Every icon a colonize station row gives names a colonize ship model the package holds:
// the display, renting from the package alone, shows a ship of that icon standing on a
// cell. A row without an icon names no model.
TEST(PackageMap, EveryColonizeStationIconHasItsMapModel) {
  const auto stations = testing_support::readFixtureRows<ColonizeStation>("sample.colonizestation.xml", "package");
  std::set<std::string> icons;
  for (const ColonizeStation& row : stations) {
    if (!row.icon.empty()) icons.insert(row.icon);
  }
  ASSERT_GT(icons.size(), 1u);

  MarchRig rig;
  ResourcesLoader::SetHooks({});  // the package's templates alone
  Slg& slg = Slg::instance();
  MarchRig::holdCell(4, 4, MarchRig::kCorps);
  std::int32_t uid = 40;
  for (const std::string& icon : icons) {
    SCOPED_TRACE(icon);
    auto station = std::make_shared<ColonizeStation>();
    station->uid = ++uid;
    station->icon = icon;
    auto ship = std::make_shared<FleetMarch>(std::make_shared<FleetColon>(station, 2), 1);
    MarchRig::leg(*ship, {4, 4}, {4, 4}, 0, 0.0f);
    slg.slgColonMarth.insert_or_assign(uid, ship);
    rig.display().ShowFleetModel();
    plat::Ref<plat::GameObject>* model = rig.display().fleetCOLONModel.find(uid);
    ASSERT_TRUE(model && *model) << std::string(SlgArmyMarch::kColonizeModelPrefix) + icon;
    EXPECT_TRUE((*model)->activeSelf());
  }
}

// The package's neutral fortress keeps its neutral look while "NPC" holds it; taken by the
// player it shows the changing look with its animation and sound at once, and the own
// look a second later.
TEST(PackageMap, TheNeutralFortressTurnsToItsHolder) {
  testing_support::MapSceneRig rig;
  Slg& slg = Slg::instance();
  slg.CurSlgType = SlgType::CorpsWar;
  slg.selfCorpsID = "blue";
  GameComponent::m_isFXSoundOpen = true;
  SlgMapunitControl& units = rig.units();
  const std::int32_t key = GridPostion::KeyOf(4, 4);
  auto record = testing_support::MapSceneRig::holdCell(4, 4, "NPC", 10);
  const auto part = [&](const char* name) {
    plat::GameObject* view = units.Cell(key)->GetBuild(ViewKind::COMMON_FORTRESS);
    plat::GameObject* found = view ? view->FindChild(name) : nullptr;
    if (!found) throw std::runtime_error(std::string("no fortress part ") + name);
    return found;
  };
  units.RefreshCell(key);
  rig.h.frames(1);
  EXPECT_TRUE(part("common")->activeSelf());
  EXPECT_FALSE(part("self")->activeSelf());
  EXPECT_FALSE(part("change")->activeSelf());
  EXPECT_EQ(part("ring")->transform().localScale(), plat::Vector3(5, 0, 5)) << "the corps war's size";
  EXPECT_EQ(SoundKit::latest("bld_boom"), nullptr);

  // The cell changes hands: its buildings go and the refresh shows the fortress anew.
  units.RemoveAllBuilding(key);
  record->set_corps_id("blue");
  units.RefreshCell(key);
  plat::GameObject* view = units.Cell(key)->GetBuild(ViewKind::COMMON_FORTRESS);
  ASSERT_NE(view, nullptr);
  auto* animator = view->GetComponent<plat::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(part("change")->activeSelf());
  EXPECT_FALSE(part("self")->activeSelf());
  EXPECT_FALSE(part("common")->activeSelf());
  EXPECT_TRUE(animator->enabled());
  EXPECT_NE(SoundKit::latest("bld_boom"), nullptr);
  rig.h.frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("1")) << "the change plays";

  rig.h.advance(FortressScale::kChangeSeconds + 0.05f);
  TimeEventManager::Instance().scan();
  EXPECT_TRUE(part("self")->activeSelf());
  EXPECT_FALSE(part("change")->activeSelf());
  EXPECT_FALSE(part("enermy")->activeSelf());
  EXPECT_FALSE(animator->enabled());
  GameComponent::m_isFXSoundOpen = false;
}

}  // namespace
