#pragma once
// The station screens' rig with both item services, station 77 (row 601, type
// 1) held by the player, equipment rows written per test, the equipment
// screen's and pop-ups' templates from the package and a probe store panel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/equipment/Equip_Model.h"
#include "base/equipment/StationEquipment.h"
#include "base/items/EquipManager.h"
#include "base/items/EquipStorageManager.h"
#include "core/GeneralManager.h"
#include "tests/base/screens/ScreensRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/TableRows.h"

namespace equip_testing {

class EquipRig : public screens_testing::ScreensRig {
 public:
  // Probe panels for the panels the test expects to be entered.
  explicit EquipRig(const std::vector<std::string>& probes = {}) {
    GeneralManager::ResetForTests();
    EXPECT_TRUE(InstallEquipStorageManager());
    EXPECT_TRUE(InstallEquipManager());
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    station = std::make_shared<ColonizeStation>();
    station->sid = 601;
    station->uid = 77;
    station->type = 1;
    station->level = 12;
    auto list = std::make_shared<Player::StationList>();
    list->push_back(station);
    player().ColonizeStationList(list);
    player().EquipDic(std::make_shared<Player::EquipMap>());
    player().PropDic(std::make_shared<Player::PropMap>());
    station->unlockEquip = "1,2,5,6";
    // The colonize factory's list as the colonize manager gives it: the player's stations.
    Equip_Model::colonizeFactoryStations = [this] {
      return std::make_shared<Player::StationList>(player().ColonizeStationList());
    };
    addProbePanel("Store", "Probe_View");
    for (const std::string& name : probes) addProbePanel(name, "Probe_View");
    startManager();
  }
  ~EquipRig() {
    Equip_Model::colonizeFactoryStations = {};
    GeneralManager::ResetForTests();
  }

  // An equipment row of kind 3 worn at the positions given.
  std::shared_ptr<Equipment> addRow(std::int16_t sid, const std::string& pos, std::int32_t level = 1,
                                    std::int32_t type = 3) {
    auto e = testing_support::row<Equipment>(sid);
    e->equipType = 1;
    e->uniqueType = static_cast<std::uint8_t>(sid / 10);
    e->pos = pos;
    e->level = level;
    e->type = type;
    e->quality = 2;
    e->name = "equip_" + std::to_string(sid);
    tables->equipmentSample.Add(e);
    return e;
  }
  // The player at that level (colonize-station attacks need 15).
  void playerLevel(std::int32_t lv) {
    auto level = testing_support::row<PlayerLevel>(static_cast<std::int16_t>(lv));
    level->level = lv;
    tables->playerLevelSample.Add(level);
    player().LevelSid(static_cast<std::int16_t>(lv));
  }
  // A held copy of the row under the uid.
  std::shared_ptr<Equipment> hold(std::int16_t sid, std::int32_t uid) {
    auto e = tables->equipmentSample.getInstance(sid);
    e->UID = uid;
    player().AddEquipment(e);
    return e;
  }
  std::shared_ptr<Equipment> wear(std::int16_t sid, std::int32_t uid, std::uint8_t pos) {
    auto e = tables->equipmentSample.getInstance(sid);
    e->UID = uid;
    e->equipPos = pos;
    station->equipments.insert_or_assign(pos, e);
    return e;
  }
  std::string lastHex(std::int16_t mainId, std::uint8_t subId) const {
    const auto* r = last(mainId, subId);
    return r ? testing_support::hexOf(std::string(r->body.begin(), r->body.end())) : std::string("none");
  }
  static void reply(std::int16_t id, const testing_support::Bytes& body) { testing_support::deliverReply(id, body); }
  // The pop-up component made under the panel manager from its template, or null.
  template <class View>
  View* popup(const std::string& name) {
    frame();
    plat::GameObject* made = manager->gameObject().FindChild(name + "(Clone)");
    return made ? made->GetComponent<View>() : nullptr;
  }

  std::shared_ptr<ColonizeStation> station;
};

}  // namespace equip_testing
