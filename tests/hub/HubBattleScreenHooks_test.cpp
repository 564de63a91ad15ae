// What the hub and the fleet feature hand the battle screens: every hook is there, and
// the ones tried here reach the orbit camera, the map war, the fleets, the defence
// editor and the profile request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/screens/BattleScreenHooks.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/defend/ShareColoMsg.h"
#include "fleet/formation/FormatManager.h"
#include "player/fleets/AtkFleet.h"
#include "scene/camera/TBOrbit.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "player/PlayerInfo.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "player/map/Slg.h"
#include "tests/hub/HubRig.h"
#include "tests/support/TableRows.h"

namespace {

using hub_testing::HubRig;

// Calls the hooks the battle screens use and checks their effect on the hub and fleet side. Each
// test builds its own HubRig, which resets the hub's statics and installs the hub, then takes the
// hook table from battleScreenHooks(). A test sets up the object or static a hook should reach,
// calls the hook and looks at that target directly. Much of that state is static, so the tests put
// back what they set before they end.
TEST(HubBattleScreenHooks, EveryHookIsInstalled) {
  HubRig rig;
  const BattleScreenHooks& h = battleScreenHooks();
  const struct {
    const char* name;
    bool present;
  } hooks[] = {
      {"showStatusBar", bool(h.showStatusBar)},       {"orbitActive", bool(h.orbitActive)},
      {"lockOrbit", bool(h.lockOrbit)},               {"allowPinch", bool(h.allowPinch)},
      {"orbitMinDistance", bool(h.orbitMinDistance)}, {"resetOrbitView", bool(h.resetOrbitView)},
      {"replacePlanetShip", bool(h.replacePlanetShip)}, {"saveFormationType", bool(h.saveFormationType)},
      {"setMarchFormationType", bool(h.setMarchFormationType)}, {"formationNotFull", bool(h.formationNotFull)},
      {"setDrillFleetIndex", bool(h.setDrillFleetIndex)}, {"setMapFleet", bool(h.setMapFleet)},
      {"stakes", bool(h.stakes)},                     {"pvpCost", bool(h.pvpCost)},
      {"defenceStation", bool(h.defenceStation)},     {"setDefenceIsAttack", bool(h.setDefenceIsAttack)},
      {"lookOverPlayerInfoAgain", bool(h.lookOverPlayerInfoAgain)}, {"freeOrbitView", bool(h.freeOrbitView)},
      {"autoOrbitView", bool(h.autoOrbitView)},     {"allowOrbitMotion", bool(h.allowOrbitMotion)},
      {"networkDelay", bool(h.networkDelay)},       {"realShip", bool(h.realShip)},
      {"ownShip", bool(h.ownShip)},
      {"canShare", bool(h.canShare)},             {"sharedLayoutSharer", bool(h.sharedLayoutSharer)},
      {"refreshSharedLayoutSlots", bool(h.refreshSharedLayoutSlots)}, {"dropSharedLayout", bool(h.dropSharedLayout)},
  };
  for (const auto& hook : hooks) EXPECT_TRUE(hook.present) << hook.name;
}

// Goes through the hooks twice over: first with no camera or battle scene, where they must do
// nothing or give zero, then with each target in place. The orbit hooks act on TBOrbit::mainOrbit,
// the view hooks on the adapter of the current battle scene.
TEST(HubBattleScreenHooks, TheCameraHooksReachTheMainOrbitAndTheBattleScenesView) {
  HubRig rig;
  const BattleScreenHooks& h = battleScreenHooks();
  EXPECT_EQ(h.orbitMinDistance(), 0.0f) << "no camera";
  h.lockOrbit(true);  // nothing to lock: no fault

  TBOrbit& orbit = rig.h.engine().CreateObject("Main Camera").AddComponent<TBOrbit>();
  // Only this static links the hooks to the orbit; creating the component is not enough for the
  // test to rely on.
  TBOrbit::mainOrbit = plat::Ref<TBOrbit>(&orbit);
  orbit.minDistance = 42.0f;
  h.lockOrbit(true);
  EXPECT_TRUE(orbit.IsLockCamera());
  h.lockOrbit(false);
  EXPECT_FALSE(orbit.IsLockCamera());
  h.allowPinch(false);
  EXPECT_FALSE(orbit.allowPinchZoom);
  EXPECT_EQ(h.orbitMinDistance(), 42.0f);
  h.orbitActive(false);
  EXPECT_FALSE(orbit.gameObject().activeSelf());
  h.orbitActive(true);
  EXPECT_TRUE(orbit.gameObject().activeSelf());

  h.resetOrbitView();  // no battle scene: nothing
  plat::GameObject& sceneObject = rig.h.engine().CreateObject("BattleScene");
  auto& adapter = sceneObject.AddComponent<Corvane::Camera::TBOrbitAdapter>();
  // The adapter itself is never handed over: it sits on the same object as the behaviour made
  // current here.
  BattleSceneBehaviour::current = plat::Ref<BattleSceneBehaviour>(sceneObject.AddComponent<BattleSceneBehaviour>());
  // Both fields start at the opposite of what resetOrbitView must leave, so the checks prove that
  // it wrote them.
  adapter.usePersetView = false;
  adapter.initViewMode = Corvane::Camera::ViewMode::AUTO_MODE;
  h.resetOrbitView();
  EXPECT_TRUE(adapter.usePersetView);
  EXPECT_EQ(adapter.initViewMode, Corvane::Camera::ViewMode::FAR_MODE);
  // The three view hooks differ by the pair they leave: reset gives true and FAR_MODE, auto gives
  // false and AUTO_MODE, free gives false and FAR_MODE. Calling auto between the other two makes
  // free change the mode back again.
  h.autoOrbitView();
  EXPECT_FALSE(adapter.usePersetView);
  EXPECT_EQ(adapter.initViewMode, Corvane::Camera::ViewMode::AUTO_MODE);
  h.freeOrbitView();
  EXPECT_FALSE(adapter.usePersetView);
  EXPECT_EQ(adapter.initViewMode, Corvane::Camera::ViewMode::FAR_MODE);
  h.allowOrbitMotion(false);
  EXPECT_FALSE(orbit.allowMotion);
  h.allowOrbitMotion(true);
  EXPECT_TRUE(orbit.allowMotion);
  // Both statics refer to objects of this rig's engine, so they are cleared while the rig is still
  // alive.
  BattleSceneBehaviour::current.reset();
  TBOrbit::mainOrbit.reset();
}


// Puts one ship of type 3 in the yard and asks both hooks for types 3 and 4. The first must give
// the same shared ship, the second, which has no entry, null.
TEST(HubBattleScreenHooks, TheShipHooksReadTheShipyardsShipsByType) {
  HubRig rig;
  const BattleScreenHooks& h = battleScreenHooks();
  ShipFactoryManager* yard = ShipFactoryManager::Find();
  ASSERT_NE(yard, nullptr);
  auto ships = std::make_shared<ShipFactoryManager::ShipMap>();
  auto frigate = std::make_shared<Ship>();
  ships->emplace(std::int8_t(3), frigate);
  yard->ReplaceShips(ships);
  EXPECT_EQ(h.realShip(3), frigate);
  EXPECT_EQ(h.ownShip(3), frigate);
  EXPECT_EQ(h.realShip(4), nullptr);
  EXPECT_EQ(h.ownShip(4), nullptr);
  yard->ReplaceShips(nullptr);
}

// Covers the fleet feature's hooks in turn: stakes copied from a side, the search price, a march's
// formation, the map and drill flags and the defence editor's stations. The blocks are independent
// of each other apart from the player and the rig.
TEST(HubBattleScreenHooks, TheFleetHooksReachTheSidesTheFormationsAndTheDefenceEditor) {
  HubRig rig;
  Player& player = rig.makePlayer();
  const BattleScreenHooks& h = battleScreenHooks();

  AtkFleet side;
  side.resMetal = 300;
  side.resCrystal = 200;
  side.winUpgradePoint = 7;
  const BattleScreenHooks::Stakes stakes = h.stakes(side);
  EXPECT_EQ(stakes.metal, 300);
  EXPECT_EQ(stakes.crystal, 200);
  EXPECT_EQ(stakes.upgradePoint, 7);
  EXPECT_FALSE(h.formationNotFull(&side)) << "a side without formations has nothing to walk";

  // The rig's tables stop at level 3 and its player starts at level 1, so a price of 450 can only
  // come from this row. It is added before the player is moved to level 4, so the lookup finds it.
  auto level = testing_support::row<PlayerLevel>(4);
  level->level = 4;
  level->searchPvPNeedMetal = 450;
  rig.tables->playerLevelSample.Add(level);
  player.LevelSid(4);
  EXPECT_EQ(h.pvpCost(), 450);

  auto march = std::make_shared<FleetMarch>();
  march->slgATK = std::make_shared<AtkFleet>();
  // The march is filed under id 31, the first argument of the hook; the second, 2, must land on
  // the march's attacking fleet.
  Slg::instance().slgAtkMarth[31] = march;
  h.setMarchFormationType(31, 2);
  EXPECT_EQ(march->slgATK->formationType, 2);
  h.setMarchFormationType(32, 1);  // no such march: nothing

  h.setMapFleet(true);
  EXPECT_TRUE(FormationEditTarget::ifslg);
  h.setMapFleet(false);
  EXPECT_FALSE(FormationEditTarget::ifslg);
  FormatManager* manager = FormatManager::Find();
  ASSERT_NE(manager, nullptr);
  h.setDrillFleetIndex(2);
  EXPECT_EQ(manager->drillFleetIndex, 2);
  manager->drillFleetIndex = 0;

  // Two separate stations, so a hook that mixed up the flag would return the wrong pointer: true
  // asks for the attacking one, false for the defending one.
  DefendManager::attackStation = std::make_shared<ColonizeStation>();
  DefendManager::defendStation = std::make_shared<ColonizeStation>();
  EXPECT_EQ(h.defenceStation(true), DefendManager::attackStation);
  EXPECT_EQ(h.defenceStation(false), DefendManager::defendStation);
  h.setDefenceIsAttack(true);
  EXPECT_TRUE(DefendManager::isAttack);
  h.setDefenceIsAttack(false);
  EXPECT_FALSE(DefendManager::isAttack);
  DefendManager::Reset();
}

// Calls the same hook before and after a looked-at player is stored. The first call must record no
// 3042/1 request, the second exactly one, carrying that player's user id.
TEST(HubBattleScreenHooks, TheProfileIsAskedForAgainOnlyWhenOneWasLookedAt) {
  HubRig rig;
  const auto& again = battleScreenHooks().lookOverPlayerInfoAgain;
  again();
  EXPECT_EQ(rig.count(3042, 1), 0u);
  OtherPlayerInfoManager::playerInfo = std::make_shared<PlayerInfo>();
  OtherPlayerInfoManager::playerInfo->userId = "u-9";
  again();
  // Cleared before the ASSERT below, which leaves the test at once on failure and would otherwise
  // keep the static set for later tests.
  OtherPlayerInfoManager::playerInfo.reset();
  ASSERT_EQ(rig.count(3042, 1), 1u);
  // The recorded request is const, so its body is copied into a buffer that can be read from.
  Corvane::Net::ByteBuffer body(std::vector<std::uint8_t>(rig.last(3042, 1)->body));
  EXPECT_EQ(body.readUTF(), "u-9");
}

// Follows a shared layout from the message to the screen: who shared it, how the slot list is
// named, and its removal. The station row links the two halves, since the message holds only a
// station id and the slots need that station's type.
TEST(HubBattleScreenHooks, TheShareViewReadsTheSharedLayoutAndNamesTheSavedSlotsOfItsStationType) {
  HubRig rig;
  const BattleScreenHooks& h = battleScreenHooks();
  EXPECT_FALSE(h.sharedLayoutSharer()) << "nothing shared";

  auto station = testing_support::row<ColonizeStation>(602);
  station->type = 4;
  rig.tables->colonizeStation.Add(station);
  DefendManager::shareColoMsg = std::make_shared<ShareColoMsg>();
  DefendManager::shareColoMsg->corpsName = "Blue Fleet";
  DefendManager::shareColoMsg->playerName = "Ann";
  DefendManager::shareColoMsg->rank = 2;
  // Matches the row added above, so the shared layout counts as station type 4.
  DefendManager::shareColoMsg->coloSid = 602;
  const auto sharer = h.sharedLayoutSharer();
  ASSERT_TRUE(sharer);
  EXPECT_EQ(sharer->corpsName, "Blue Fleet");
  EXPECT_EQ(sharer->playerName, "Ann");
  EXPECT_EQ(sharer->rank, 2);

  // Two layouts cached: the slots below that count show the saved name of the
  // station's type (the unnamed mark without one); the others their number.
  DefendManager::m_colFormationInfoListCache.resize(2);
  DefendManager::m_colFormationInfoListCache[0].m_index = 1;
  DefendManager::m_colFormationInfoListCache[0].m_type = 4;
  DefendManager::m_colFormationInfoListCache[0].m_name = "wall";
  DefendManager::m_colFormationInfoListCache[1].m_index = 2;
  DefendManager::m_colFormationInfoListCache[1].m_type = 3;
  DefendManager::m_colFormationInfoListCache[1].m_name = "other type";
  plat::bind::ObservableList<plat::bind::Context> slots;
  h.refreshSharedLayoutSlots(slots);
  ASSERT_EQ(slots.size(), 5u);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    names.push_back(std::dynamic_pointer_cast<ColFormationListItem>(slots.at(i))->Name());
  }
  // With two layouts cached, slots 0 and 1 look for a saved name. Slot 0 gets "wall" from the
  // layout with index 1 and type 4; the layout with index 2 has type 3, not 4, so slot 1 gets the
  // unnamed mark. Slots 2 to 4 are past the cached count and show their own numbers.
  EXPECT_EQ(names, (std::vector<std::string>{"wall", ColFormationListItem::kUnnamed, "2", "3", "4"}));
  h.refreshSharedLayoutSlots(slots);
  EXPECT_EQ(slots.size(), 5u) << "made once";
  h.dropSharedLayout();
  EXPECT_EQ(DefendManager::shareColoMsg, nullptr);
  DefendManager::Reset();
}

}  // namespace
