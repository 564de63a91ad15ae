// Replies of the warehouse and equipment services (1178 to 1183, 1218 to 1239,
// 1257, 1282, 1283, 1550) through the real dispatch, on small tables with an
// equipment line, two materials, a buff item and a goods row, a held item, a
// station wearing one and a make, a strengthen and a decompose waiting. The
// input is a run of messages, each a 16-bit reply id, a 16-bit body length and
// the body; a bad body fails that one message (logged), never the client.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/items/EquipManager.h"
#include "base/items/EquipStorageManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "battle/ammo/AmmoManager.h"
#include "player/Player.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/support/TableRows.h"

namespace {

std::shared_ptr<SampleFactory> itemTables() {
  using testing_support::row;
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  for (std::int16_t sid : {10701, 10702, 10703}) {
    auto e = row<Equipment>(sid);
    e->nextSid = sid == 10703 ? 0 : static_cast<std::int16_t>(sid + 1);
    e->maxSid = 10703;
    t->equipmentSample.Add(e);
  }
  for (std::int16_t sid : {3001, 3002, 909}) t->propsSample.Add(row<Props>(sid));
  auto goods = row<MilitaryGoods>(40);
  goods->propSid = 3001;
  t->militaryGoodsSample.Add(goods);
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  fuzz_support::setUpBase(now, nullptr);
  GeneralManager::ResetForTests();
  SampleFactoryComponent::setTables(itemTables());
  InstallEquipStorageManager();
  InstallEquipManager();
  InstallShipFactoryManager();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  Player::player = std::make_shared<Player>();
  Player& p = *Player::player;
  p.AddEquipment(5001, 10701);
  auto station = std::make_shared<ColonizeStation>();
  station->uid = 77;
  station->equipments.insert(3, p.AddEquipment(5002, 10702));
  p.RemoveEquipment(5002);
  p.ColonizeStationList().push_back(station);
  EquipStorageManager::Find()->SendMakeEquip(10702);
  EquipStorageManager::Find()->SendStrengthEquip(EquipStorageManager::Type_Sta, 77, 5002, 3);
  EquipManager::Find()->SendDecomposeEquip(5001);

  fuzz_support::dispatchReplyRun(data, size, [] {});
  AmmoManager::ResetForTests();
  fuzz_support::resetBase();
  return 0;
}
