#pragma once
// The tactical-weapon service on the unit tables with the weapon and weapon-tech fixtures: a player with a
// weapon factory, requests recorded, a fake timer clock, the service's reply handlers
// bound. Process statics are reset on the way in and out.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/ammo/AmmoManager.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "net/ByteBuffer.h"
#include "player/Player.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/DefenceTables.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/UnitTables.h"

namespace ammo_testing {

using testing_support::Bytes;

inline std::shared_ptr<SampleFactory> ammoTables() {
  auto t = testing_support::unitTables();
  for (const Ammo& r : testing_support::readFixtureRows<Ammo>("sample.ammo.xml")) t->ammoSample.Add(std::make_shared<Ammo>(r));
  for (const AmmoTech& r : testing_support::readFixtureRows<AmmoTech>("sample.ammotech.xml")) {
    t->techSample.Add(std::make_shared<AmmoTech>(r));
  }
  return t;
}

class AmmoRig {
 public:
  AmmoRig() {
    reset();
    setTimerClock([this] { return now; });
    SampleFactoryComponent::setTables(ammoTables());
    InstallAmmoManager();
    AmmoManager().RegistNetHandler();
    Player::player = std::make_shared<Player>();
    Player::player->Buildings(std::make_shared<Player::BuildingMap>());
    sent.install();
  }
  ~AmmoRig() { reset(); }

  static void reset() {
    AmmoManager::ResetForTests();
    player_tests::PlayerRig::reset();
  }

  Player& player() { return *Player::player; }

  // A weapon factory of that level, capacity and slot count.
  void factory(std::int32_t level, std::int32_t capacity = 50, std::int32_t slots = 2) {
    auto b = std::make_shared<TacticsWeaponBuilding>();
    b->type = Building::BLD_WEAPON_FACTORY;
    b->level = level;
    b->capacity = capacity;
    b->slotCount = slots;
    (*Player::player->Buildings())[b->type] = b;
  }

  void reply(std::int16_t id, const Bytes& body) { testing_support::deliverReply(id, body); }

  // Runs the timer service's scans up to the given time.
  void advanceTo(float t) {
    now = t;
    TimeEventManager::Instance().scan();
  }

  float now = 1000.0f;
  testing_support::RequestRecorder sent;
};

struct OwnedWeapon {
  std::int16_t sid;
  std::int32_t count;
  bool equipped;
  std::int8_t slot;
};

inline Bytes& ownedWeapons(Bytes& b, const std::vector<OwnedWeapon>& weapons) {
  b.i8(static_cast<std::int8_t>(weapons.size()));
  for (const OwnedWeapon& w : weapons) b.i16(w.sid).i32(w.count).b(w.equipped).i8(w.slot);
  return b;
}

inline Bytes& weaponTechs(Bytes& b, const std::vector<std::int16_t>& sids) {
  b.u8(static_cast<std::uint8_t>(sids.size()));
  for (std::int16_t sid : sids) b.i16(sid);
  return b;
}

struct QueueEntry {
  std::int8_t type;
  std::int16_t units;
  std::int32_t order, perUnit, passed, total;
};

inline Bytes& entry(Bytes& b, const QueueEntry& e) {
  return b.i8(e.type).i16(e.units).i32(e.order).i32(e.perUnit).i32(e.passed).i32(e.total);
}

inline Bytes& queueBlock(Bytes& b, const std::vector<QueueEntry>& entries) {
  b.i8(static_cast<std::int8_t>(entries.size()));
  for (const QueueEntry& e : entries) entry(b, e);
  return b;
}

// Runs a block through a service reader.
template <class Reader>
void readBlock(const Bytes& block, Reader&& reader) {
  std::vector<std::uint8_t> copy = block.data();
  Corvane::Net::ByteBuffer buffer(std::move(copy));
  reader(buffer);
}

}  // namespace ammo_testing
