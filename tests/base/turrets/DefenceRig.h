#pragma once
// The base rig with the turret and guard services installed on the fixture rows
// of tests/data/tables, a player with four free workers, crystal and coin, the
// turret factory at level 1 (two idle units) and two colonize stations (uid 11
// with slots 0, 1 and 2 unlocked and 5 energy, uid 12); warnings, sounds and the
// services' events are recorded.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/guards/GuardManager.h"
#include "base/turrets/DefenceNotices.h"
#include "base/turrets/DefenceWiring.h"
#include "base/turrets/TurretManager.h"
#include "base/workers/SCVManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "tests/base/BaseRig.h"
#include "tests/base/turrets/DefenceInstall.h"
#include "tests/support/DefenceTables.h"
#include "tests/support/Harness.h"

namespace base_tests {

class DefenceRig : public BaseRig {
 public:
  DefenceRig() {
    installDefenceForTests(*tables, warnings, sounds);
    Player& p = makePlayer();
    p.Crystal(1000);
    p.Coin(50);
    p.Buildings(std::make_shared<Player::BuildingMap>());
    factory(7201);
    auto list = std::make_shared<Player::StationList>();
    list->push_back(station(11, "0,1,2", 5));
    list->push_back(station(12, "0", 5));
    p.ColonizeStationList(list);
  }
  ~DefenceRig() {
    ColonizeShipBehaviour::current = {};
    defenceNotices() = defaultDefenceNotices();
    SCVManager::ResetForTests();
  }

  TurretManager& turrets() { return *TurretManager::Find(); }
  GuardManager& guards() { return *GuardManager::Find(); }
  Player& p() { return *Player::player; }
  std::shared_ptr<ColonizeStation> stationOf(std::int32_t uid) { return p().getColonizeStationByUID(uid); }

  void factory(std::int16_t sid) {
    auto row = tables->buildingSample.getInstance(sid);
    (*p().Buildings())[Building::BLD_TURRETFACTORY] = row;
  }
  static std::shared_ptr<ColonizeStation> station(std::int32_t uid, const std::string& unlocked, std::int32_t pop) {
    auto s = std::make_shared<ColonizeStation>();
    s->uid = uid;
    s->unlockAmm = unlocked;
    s->_popNum = pop;
    return s;
  }
  // An owned turret or guard of the row with the uid.
  static std::shared_ptr<Fort> fort(std::int16_t sid, std::int32_t uid) {
    auto f = MakeOwnedFort(sid);
    f->uid = uid;
    return f;
  }
  static std::shared_ptr<GuardSatellite> guard(std::int16_t sid, std::int32_t uid) {
    auto g = MakeOwnedGuard(sid);
    g->uid = uid;
    return g;
  }
  // The colony ship on the stage showing the station.
  void show(const std::shared_ptr<ColonizeStation>& s) {
    if (!ship) ship = &stage.engine().CreateObject("colony").AddComponent<ColonizeShipBehaviour>();
    ship->colonizeStation = s;
    ColonizeShipBehaviour::current = ship;
  }
  void passTime(float seconds) {
    now += seconds;
    TimeEventManager::Instance().scan();
  }
  // Counts broadcasts of the event with the argument types.
  template <class... Args>
  void count(EGameEvent e) {
    subs.emplace_back(Messenger::AddListener(e, Listener<Args...>(this, "count", [this, e](const Args&...) { ++heard[e]; })));
  }
  std::vector<std::string> sentHex() const {
    std::vector<std::string> out;
    for (const auto& s : sent) out.push_back(s.hex);
    return out;
  }

  std::vector<std::string> warnings, sounds;
  std::map<EGameEvent, int> heard;
  std::vector<Messenger::Subscription> subs;
  testing_support::Harness stage;
  ColonizeShipBehaviour* ship = nullptr;
};

}  // namespace base_tests
