// The shared accessors switch to the 3v3 loadout during a 3v3 war and back outside it;
// the map battle's ammo block fills the loadout and, in the 3v3 war, the battle's slots.
#include "social/matching/InstallMatch3v3Loadout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/ammo/AmmoManager.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "core/GeneralManager.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/Match3v3LoadoutWire.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/UnitTables.h"

namespace {

using testing_support::Bytes;

// The accessors under test read statics and installed hooks, so the fixture clears them on both
// sides of a test.
class Match3v3LoadoutTest : public ::testing::Test {
 protected:
  Match3v3LoadoutTest() {
    player_tests::PlayerRig::reset();
    auto tables = testing_support::unitTables();
    // Gives ammo rows 41 and 42 the types 1 and 2, the two sids that readBattleAmmo sends.
    for (std::int8_t type : {1, 2}) {
      auto ammo = testing_support::row<Ammo>(static_cast<std::int16_t>(40 + type));
      ammo->type = type;
      tables->ammoSample.Add(ammo);
    }
    auto portal = testing_support::row<PortalBuilding>(52);
    portal->type = 52;
    tables->buildingSample.Add(portal);
    // The factory has to be known before InitManager builds the managers, and the handlers
    // registered before a test delivers a reply.
    GeneralManager::SetFactory("Slg3v3Manager", [] { return std::make_unique<Slg3v3Manager>(); });
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    GeneralManager::Initialize();
    InstallMatch3v3Loadout();
    Player::player = std::make_shared<Player>();
    // An ordinary building map and ammo entry, so that outside the 3v3 war the accessors have real
    // state to answer with, distinct from the loadout's.
    Player::player->Buildings(std::make_shared<Player::BuildingMap>());
    AmmoManager::ammos.insert(1, std::make_shared<Ammo>());
  }
  ~Match3v3LoadoutTest() override {
    // The hooks go first, so that none is left leading into the loadout once its state is reset.
    ShipFactoryManager::threeVsThreeShips = nullptr;
    mapWarServices().BytesReadAmmos = nullptr;
    AmmoManager::ResetForTests();
    Slg3v3Manager::ResetForTests();
    Slg::ResetForTests();
    player_tests::PlayerRig::reset();
  }

  // Feeds the block through the installed hook rather than calling the loadout directly, so
  // InstallMatch3v3Loadout must have run.
  static void readBattleAmmo() {
    Bytes block;
    testing_support::ammoBlock3v3(block, {{.sid = 41, .count = 3, .slot = 0}, {.sid = 42, .count = 2, .slot = 1}});
    Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(block.data()));
    mapWarServices().BytesReadAmmos(buffer);
  }

  ShipFactoryManager shipyard;
};

TEST_F(Match3v3LoadoutTest, AccessorsAnswerWithTheLoadoutOnlyInA3v3War) {
  // Both pushes arrive before a war type is chosen, and the same ammo block is read under each
  // type, so the differing answers come from CurSlgType.
  testing_support::deliverReply(4530, testing_support::shipsPush3v3(true, 1, {{.sid = 1001}}));
  testing_support::deliverReply(4531, testing_support::buildingsPush3v3({52}));
  // A marker under a key the block does not use. It must survive the corps war's read and be gone
  // after the 3v3 one.
  AmmoManager::RealBattleAmmo.insert(9, std::make_shared<Ammo>());

  Slg::instance().CurSlgType = SlgType::CorpsWar;
  readBattleAmmo();
  EXPECT_EQ(shipyard.RealShips(), shipyard.Ships());
  EXPECT_EQ(Player::player->RealBuildings(), Player::player->Buildings());
  // Addresses are compared because the accessor must return the container itself; equal contents
  // would not prove which one was chosen.
  EXPECT_EQ(&AmmoManager::RealAmmos(), &AmmoManager::ammos);
  EXPECT_TRUE(AmmoManager::RealBattleAmmo.contains(9)) << "another war's battle keeps its own slots";
  EXPECT_EQ(Slg3v3Manager::Ammos().size(), 2u) << "the block is read in every map war";

  Slg::instance().CurSlgType = SlgType::Slg3V3War;
  readBattleAmmo();
  EXPECT_EQ(shipyard.RealShips(), Slg3v3Manager::ShipsView());
  ASSERT_EQ(shipyard.RealShips()->count(1), 1u);
  EXPECT_EQ(shipyard.RealShips()->at(1), *Slg3v3Manager::Ships().find(1));
  EXPECT_EQ(Player::player->RealBuildings(), Slg3v3Manager::BuildingsView());
  EXPECT_EQ(Player::player->RealBuildings()->count(52), 1u);
  EXPECT_EQ(&AmmoManager::RealAmmos(), &Slg3v3Manager::WarAmmos());
  // Of the two ammos sent, sid 41 in slot 0 gets no battle entry, while sid 42 in slot 1 is found
  // under 2, its type. A size of 1 also shows that the marker was cleared.
  ASSERT_EQ(AmmoManager::RealBattleAmmo.size(), 1u);
  EXPECT_EQ(*AmmoManager::RealBattleAmmo.find(2), *Slg3v3Manager::BattleAmmo().find(2)) << "the loadout's own copy";
}

}  // namespace
