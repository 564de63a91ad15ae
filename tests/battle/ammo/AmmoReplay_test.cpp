// The battle's tactical-weapon use as the session wires it: reported in a live
// battle, never while a record is played back.
#include <gtest/gtest.h>

#include "battle/ammo/AmmoManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleWiring.h"
#include "battle/session/mapwar/MapWarBlood.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/record/ReplayServices.h"
#include "tests/battle/ammo/AmmoRig.h"

namespace {

TEST(AmmoReplay, AFiredWeaponIsReportedLiveButNeverInAReplay) {
  ammo_testing::AmmoRig rig;
  InstallBattleSession();
  replayServices().sendBattleUseAmo = {};
  ammo_testing::Bytes block;
  ammo_testing::ownedWeapons(block, {{102, 3, true, 1}});
  ammo_testing::readBlock(block, [](Corvane::Net::ByteBuffer& b) { AmmoManager::bytesReadAmmos(b, true); });
  AmmoManager::battleUseAmmo = AmmoManager::GetAmmoByType(2);

  UseAmmoAction action(30001, {0, 50, 0}, {0, -1, 0}, {0, 0, 1});
  action.replayAction();
  ASSERT_EQ(rig.sent.count(3006, 10), 1u);
  EXPECT_EQ(rig.sent.last(3006, 10)->body, std::vector<std::uint8_t>{2});

  BattleSceneBehaviour::inReplayMode = true;
  action.replayAction();
  BattleSceneBehaviour::inReplayMode = false;
  EXPECT_EQ(rig.sent.count(3006, 10), 1u);
  // The session's installation wired the map war's defaults too.
  replayServices() = {};
  mapWarServices() = {};
  MapWarBlood::encode = {};
}

}  // namespace
