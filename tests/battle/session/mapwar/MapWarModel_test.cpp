/*
 * Checks the hooks that WireMapWarModel fills in against the Slg singleton they read and change,
 * and the effect of an end reply on the player's map marks. ModelRig empties Slg around each test;
 * the first two tests call its hooks directly, while the last one sends replies through the 4011
 * handler and the shared mapWarServices(). The hook table, the request sender and the handler
 * table outlive a test, so the test that sets them clears them at its end.
 */
#include "battle/session/mapwar/MapWarModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/mapwar/MapWarBlood.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "core/GeneralManager.h"
#include "net/ByteBuffer.h"
#include "player/GameRequests.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgClient.pb.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/MapViewStub.h"

namespace {

struct ModelRig {
  MapWarServices s;
  testing_support::MapViewStub view;
  ModelRig() {
    Slg::ResetForTests();
    WireMapWarModel(s);
  }
  ~ModelRig() { Slg::ResetForTests(); }
};

TEST(MapWarModel, NamesComeFromTheCorpsOfTheWarAndTheEnemyOfTheEntry) {
  ModelRig rig;
  Slg& slg = Slg::instance();
  OpponetCorp corps;
  corps.uid = "B";
  corps.corpsName = "Raiders";
  slg.AllCorpsInWar.push_back(corps);
  slg.enemyCorpsID = "B";
  slg.enemyName = "Rival";
  EXPECT_EQ(rig.s.corpsNameInWar("B"), std::optional<std::string>("Raiders"));
  EXPECT_EQ(rig.s.corpsNameInWar("C"), std::nullopt);
  EXPECT_EQ(rig.s.enemyCorpsID(), "B");
  EXPECT_EQ(rig.s.enemyName(), "Rival");
  EXPECT_FALSE(rig.s.addAmmo(300, 1, 1)) << "no such weapon type";
}

TEST(MapWarModel, AWonCellPassesToTheOwnSideAndTheReportIsKept) {
  ModelRig rig;
  Slg& slg = Slg::instance();
  slg.selfCorpsID = "A";
  auto record = std::make_shared<Proto::SlgGrid>();
  record->set_x(3);
  record->set_y(4);
  record->set_corps_id("B");
  record->set_type(2);
  // The grid maps are keyed by x * 100 + y: cell (3, 4) is 304, and (5, 6) in the next test is
  // 506.
  slg.SlgAllGrid.insert_or_assign(304, std::make_shared<SlgGridInfo>(record));
  slg.slgFortress.insert_or_assign(304, std::make_shared<Fortress>());
  std::vector<std::vector<std::int32_t>> redrawn;
  rig.view.refreshCells = [&](const std::vector<std::int32_t>& keys) { redrawn.push_back(keys); };

  rig.s.takeGrid(3, 4);
  rig.s.takeGrid(7, 7);  // not held: nothing
  // The hook writes through the shared record: the owner becomes selfCorpsID and the type goes
  // from 2 to 3.
  EXPECT_EQ(record->corps_id(), "A");
  EXPECT_EQ(record->type(), 3);
  EXPECT_FALSE(slg.slgFortress.contains(304));
  EXPECT_EQ(redrawn, (std::vector<std::vector<std::int32_t>>{{304}}));

  Proto::LOGIC_CLIENT_BATTLE_END_REPORT end;
  end.mutable_battlereport()->set_enemy_name("Rival");
  const std::string bytes = end.SerializeAsString();
  rig.s.addPersonalReport({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  // Two bytes with the continuation bit set are an unfinished varint, so parsing fails and the
  // report count stays at 1.
  const std::uint8_t junk[] = {0xff, 0xff};
  rig.s.addPersonalReport(junk);
  ASSERT_EQ(slg.PersonalPeport->battle_report_size(), 1);
  EXPECT_EQ(slg.PersonalPeport->battle_report(0).enemy_name(), "Rival");
}

// A fight ends with 4011: the cell's mark goes only with the cell itself.
TEST(MapWarModel, OnlyACellThatChangedHandsLosesItsMark) {
  ModelRig rig;
  InstallSlgManager();
  GeneralManager::InitManager();
  int sent = 0;
  SetGameRequestSender([&](Corvane::Net::ByteBuffer&, std::int16_t, std::int32_t) { ++sent; });
  Slg& slg = Slg::instance();
  auto record = std::make_shared<Proto::SlgGrid>();
  record->set_x(3);
  record->set_y(4);
  slg.SlgAllGrid.insert_or_assign(304, std::make_shared<SlgGridInfo>(record));
  slg.slgMark.insert_or_assign(304, std::make_shared<SlgMark>());
  slg.slgMark.insert_or_assign(506, std::make_shared<SlgMark>());

  // Clearing comes first, since a later clear would drop the hooks that the install puts in.
  mapWarServices() = {};
  InstallMapWarReplies();
  BattleManager().RegistNetHandler();
  mapWarServices().decodeEnd = [](std::span<const std::uint8_t> bytes, MapBattleEnd& end) {
    // Both replies name (5, 6) as the place of the fight, and that cell has a mark too; only the
    // two-byte part reports a change of hands, for (3, 4).
    end.battleReport.x = 5;
    end.battleReport.y = 6;
    if (bytes.size() == 2) end.grid_Attribution_change = MapBattleEnd::Cell{3, 4};
    return true;
  };
  const auto deliver = [](const testing_support::Bytes& report) {
    Corvane::Net::ByteBuffer reply = testing_support::over(report);
    GeneralManager::FindHandler(4011)(4011, reply);
  };
  deliver(testing_support::Bytes().i32(1).u8(1));
  EXPECT_EQ(sent, 0) << "a fight that left the cell's owner keeps the player's mark";
  deliver(testing_support::Bytes().i32(2).u8(1).u8(2));
  EXPECT_EQ(sent, 1) << "the taken cell's mark is cancelled";

  // The sender refers to the local counter, so it must be removed before the test returns.
  mapWarServices() = {};
  MapWarBlood::encode = {};
  SetGameRequestSender({});
  GeneralManager::ResetForTests();
}

}  // namespace
