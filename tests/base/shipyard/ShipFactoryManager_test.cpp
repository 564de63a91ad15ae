/*
 * Checks how the shipyard manager takes in owned ships, from its own list, from a full refresh and
 * from a login snapshot, and how other parts of the game reach it through the unit services. The
 * fixture resets the player and those services, loads the unit tables, installs the manager and
 * then looks it up. Ship lists name table rows, while the map the manager publishes is keyed by
 * ship type, so row 1001 is found under 1 and row 6001 under 6. The remaining tests cover repair
 * timers, build time under a buff and the bonus of a modification item.
 */
#include "base/shipyard/ShipFactoryManager.h"

#include <gtest/gtest.h>

#include "base/shipyard/FlagshipRepairEvent.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/UnitServices.h"
#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"
#include "player/Player.h"
#include "player/SnapshotSections.h"
#include "player/fleets/CombatUnit.h"
#include "proto/sendResource.pb.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/DefenceTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/UnitTables.h"
#include "tests/support/UnitWire.h"

namespace {

using Corvane::Net::ByteBuffer;
using namespace testing_support;

class Shipyard : public ::testing::Test {
 protected:
  Shipyard() {
    // Reset comes first so that state of an earlier test cannot leak in. The manager can be looked
    // up only after it has been installed and InitManager has run.
    reset();
    tables = unitTables();
    InstallShipFactoryManager();
    GeneralManager::InitManager();
    manager = ShipFactoryManager::Find();
    heard = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_AllShipChange, Listener<std::shared_ptr<ShipFactoryManager::ShipMap>>(
                                         this, "all", [this](const std::shared_ptr<ShipFactoryManager::ShipMap>& m) {
                                           // Keeps the announced pointer itself, so a test can
                                           // check that listeners receive the very map that
                                           // Ships() returns and not a copy.
                                           announced = m;
                                         })));
  }
  ~Shipyard() override { reset(); }
  static void reset() {
    player_tests::PlayerRig::reset();
    // The services are shared between tests. Emptying them drops callbacks that point to a manager
    // or to locals of a finished test.
    unitServices() = {};
  }
  static std::vector<std::uint8_t> shipList(const std::vector<std::pair<std::int16_t, OwnedStack>>& ships) {
    ByteBuffer out;
    writeShipList(out, ships);
    return out.byteArry();
  }

  LogCapture log;
  std::shared_ptr<SampleFactory> tables;
  ShipFactoryManager* manager = nullptr;
  Messenger::Subscription heard;
  std::shared_ptr<ShipFactoryManager::ShipMap> announced;
};

TEST_F(Shipyard, AShipListReplacesTheOwnedShipsAndSkipsUnknownRows) {
  ASSERT_TRUE(manager);
  // The entry in the middle names a row that does not exist yet carries a blueprint with a
  // property. Its bytes still have to be read to the end, or the third entry would start at the
  // wrong place.
  std::vector<std::uint8_t> bytes =
      shipList({{1001, {.count = 5, .equipment = {951}}},
                {4321, {.count = 2, .blueprint = BlueprintRecord{.sid = 701, .property = {{12, 1.0f}}}}},
                {6001, {.count = 7}}});
  // A marker behind the list: reading it back proves that the list took exactly its own bytes.
  bytes.push_back(0x2a);
  ByteBuffer in(std::move(bytes));
  manager->BytesReadShips(in, false);
  EXPECT_EQ(in.readByte(), 0x2a);  // aligned after the unknown entry
  EXPECT_EQ(log.count(plat::LogLevel::Error, "read ship Erro[1] Sid=4321"), 1);
  const auto& ships = *manager->Ships();
  // Two of the three entries remain, stored by type: the unknown row is logged and left out.
  ASSERT_EQ(ships.size(), 2u);
  EXPECT_EQ(ships.at(1)->Count(), 5);
  EXPECT_EQ(ships.at(1)->Equips().size(), 1u);
  EXPECT_FALSE(ships.at(1)->canAddMap);
  EXPECT_EQ(ships.at(6)->Count(), 7);
  EXPECT_EQ(announced, manager->Ships());
  manager->decrShip(6);
  manager->decrShip(3);  // not owned: nothing
  // The reference taken before still shows the change, 7 - 1 = 6, so the count is lowered in the
  // published map.
  EXPECT_EQ(ships.at(6)->Count(), 6);
}

TEST_F(Shipyard, TheAllRefreshReadsTheShipTechsBeforeTheShipList) {
  ASSERT_TRUE(manager);
  ByteBuffer body;
  // One ship tech, given by its row id. Reading the list first would take these three bytes for
  // the start of the ships.
  body.writeByte(1);
  body.writeShort(9999);  // no ship tech row: logged, the list after it still read
  writeShipList(body, {{1001, {.count = 4}}});
  ByteBuffer in(body.byteArry());
  manager->OnAllRefresh(in);
  EXPECT_EQ(in.remaining(), 0);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "read shipTechs Erro Sid=9999"), 1);
  ASSERT_EQ(manager->Ships()->size(), 1u);
  EXPECT_EQ(manager->Ships()->at(1)->Count(), 4);
}

TEST_F(Shipyard, AColonizeStationsFleetCellsNeedThePopulationOfTheOwnedShipOfTheirType) {
  ByteBuffer in(shipList({{1001, {.count = 5}}}));
  manager->BytesReadShips(in, false);
  // Two cells of type 1 need 3 each and the cell of type 6 adds nothing, which gives the 6
  // expected below.
  manager->Ships()->at(1)->needPop = 3;
  ColonizeStation station;
  for (std::int8_t type : {1, 1, 6}) {  // no owned ship of type 6: it needs none
    station.fleets.push_back(std::make_shared<CombatUnit>(static_cast<std::int32_t>(station.fleets.size()), type,
                                                          plat::Vector3{}));
  }
  // The cells were put in directly, so the totals have to be refreshed before they are read.
  station.RefreshPopNum();
  EXPECT_EQ(station.currentFleetPopNum(), 6);
  EXPECT_EQ(station.currentPopNum(), 6);
}

TEST_F(Shipyard, TheSnapshotReadsItsShipsThroughTheShipyard) {
  SnapshotValues values;
  values.ownedShips = shipList({{1001, {.count = 3, .blueprint = BlueprintRecord{.sid = 701, .uid = 5}}}});
  std::vector<std::shared_ptr<Blueprint>> filed;
  // Stands in for the owner of blueprints. The refresh tests pass false to BytesReadShips, while a
  // snapshot lets the blueprint of a ship through to this service.
  unitServices().addOwnedBlueprint = [&](const std::shared_ptr<Blueprint>& b) { filed.push_back(b); };
  ByteBuffer in(writeSnapshot(values));
  Player::ReadSnapshot(in, SnapshotSource::Login);
  ASSERT_EQ(manager->Ships()->size(), 1u);
  EXPECT_EQ(manager->Ships()->at(1)->Count(), 3);
  ASSERT_EQ(filed.size(), 1u);  // the snapshot may add blueprints
  EXPECT_EQ(filed[0]->uid, 5);
}

TEST_F(Shipyard, GainedShipsAddToTheirStack) {
  Proto::Ship gained;
  gained.set_sid(1001);
  gained.set_count(2);
  // The first gain creates the stack of type 1 with 2 ships, the second raises it to 4 instead of
  // replacing it.
  for (int i = 0; i < 2; ++i) GainShipRecord(tables->shipSample.getInstance(1001), gained);
  EXPECT_EQ(manager->Ships()->at(1)->Count(), 4);
}

TEST_F(Shipyard, ARepairTimerReportsItsShipTypeWhenItEnds) {
  std::vector<std::tuple<std::int16_t, std::int32_t, std::vector<std::uint8_t>>> sent;
  FlagshipRepairEvent event(9, [&](ByteBuffer& payload, std::int16_t main, std::int32_t sub) {
    sent.emplace_back(main, sub, payload.byteArry());
  });
  auto copy = event;
  // The action is run on a copy with the copy as its argument, so both the ship type and the
  // sending callback must survive copying.
  copy.timeOverActionWithParm(copy);
  ASSERT_EQ(sent.size(), 1u);
  // The ids lead the payload (0x0BC1 = 3009, 0x18 = 24); the report is not watched.
  EXPECT_EQ(sent[0], std::make_tuple(std::int16_t{0}, std::int32_t{0}, std::vector<std::uint8_t>{0xC1, 0x0B, 0x18, 9}));
  // The unit reader makes repair timers of this kind once the shipyard is installed.
  ASSERT_TRUE(unitServices().makeRepairEvent);
  EXPECT_TRUE(std::dynamic_pointer_cast<FlagshipRepairEvent>(unitServices().makeRepairEvent(9)));
}

TEST_F(Shipyard, UnitRowsAskThePlayerForBuffsWorkersAndBuildings) {
  auto buff = row<Buff>(31);
  buff->type = 21;
  buff->percent = 0.5f;
  tables->buffSample.Add(buff);
  Player::player = std::make_shared<Player>();
  auto event = std::make_shared<BuffActiveEvent>();
  event->buffSid = 31;
  // The active event is filed under the buff's row id, 31, and points to the row added above.
  Player::player->BuffActiveEvents()[31] = event;
  auto ship = tables->shipSample.getInstance(1001);
  ship->buildTime = 100;
  // The buff speeds building up rather than cutting half of the time: 100 / 1.5 = 66.67, cut to
  // 66. Taking 50 percent off would give 50.
  EXPECT_EQ(ship->BuildTime(), 66);
  // The new player was given no buildings, so the lookup yields nothing.
  EXPECT_FALSE(unitServices().buildingLevel(72));
}

TEST_F(Shipyard, AModificationBonusSplitsTheItemsValuesIntoFlatAndFraction) {
  for (const Equipment& r : readFixtureRows<Equipment>("sample.equipment.xml")) {
    tables->equipmentSample.Add(std::make_shared<Equipment>(r));
  }
  // Row 10701 holds kind 11 (Ship_Attack) as {1: 10, 2: 0.05}; its line drops kind 12.
  const std::shared_ptr<Equipment> item = tables->equipmentSample.getInstance(10701);
  // Without this check a missing row would turn the first two cases into null item cases, and the
  // second would pass for the wrong reason.
  ASSERT_TRUE(item);
  struct Case {
    const Equipment* item;
    EquipAtrType type;
    std::array<float, 2> add;
    // Flat part plus fraction of the base: 10 + 0.05 x 100 = 15. A kind the item lacks and a null
    // item both give zeros.
    float onBase100;
  };
  const std::vector<Case> cases = {
      {item.get(), EquipAtrType::Ship_Attack, {10.0f, 0.05f}, 15.0f},
      {item.get(), EquipAtrType::Ship_HP, {0.0f, 0.0f}, 0.0f},
      {nullptr, EquipAtrType::Ship_Attack, {0.0f, 0.0f}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const auto add = ShipFactoryManager::GetModificationAddArray(c.item, 100.0f, c.type);
    EXPECT_FLOAT_EQ(add[0], c.add[0]);
    EXPECT_FLOAT_EQ(add[1], c.add[1]);
    EXPECT_FLOAT_EQ(ShipFactoryManager::GetModificationAdd(c.item, 100.0f, c.type), c.onBase100);
  }
}

}  // namespace
