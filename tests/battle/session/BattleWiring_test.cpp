#include "battle/session/BattleWiring.h"

#include <gtest/gtest.h>

#include "battle/ammo/AmmoManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "core/GeneralManager.h"

namespace {

TEST(BattleWiring, TheSessionManagerIsMadeByTheRegistryAndBindsEveryBattleReply) {
  GeneralManager::ResetForTests();
  InstallBattleSession();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  EXPECT_NE(GeneralManager::FindManager("BattleManager"), nullptr);
  EXPECT_NE(dynamic_cast<BattleManager*>(GeneralManager::FindManager("BattleManager")), nullptr);
  EXPECT_NE(dynamic_cast<AmmoManager*>(GeneralManager::FindManager("AmmoManager")), nullptr);
  for (std::int16_t id : {1007, 1008, 1009, 1012, 1024, 1128, 1130, 1147, 1148, 1237, 1270, 1299, 1312, 1346, 1360,
                          1541, 1542, 1543, 1545, 2010, 2017, 2020, 3210, 3211, 4010, 4011, 4521, 1601}) {
    EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
  }
  EXPECT_TRUE(battleSessionHooks().battleReady);
  EXPECT_TRUE(battleSessionHooks().sendFightLogOpening);
  // A recorded battle is uploaded at its end and played back from 1601.
  EXPECT_TRUE(battleSessionHooks().sendReplayUpload);
  GeneralManager::ResetForTests();
  battleSessionHooks() = {};
}

}  // namespace
