#include "tests/support/TourWorkshop.h"

#include <algorithm>
#include <iterator>

#include "net/ByteBuffer.h"
#include "proto/Client.pb.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/ScriptPayloads.h"
#include "tests/support/ShipyardWire.h"
#include "tests/support/UnitWire.h"

namespace testing_support {

void TourWorkshop::add(SnapshotValues& s) {
  s.equipment.emplace_back(kItem, kItemUid);
  s.equipment.emplace_back(kShortItem, kShortItemUid);
  s.props.emplace_back(kMaterial, kMaterialHeld);
  s.crystal = std::max(s.crystal, kCrystal);
  s.buildings.push_back({.sid = kColonizeFactory});
  s.colonizeProduce = true;
  s.produceSid = kProducing;
  s.produceUid = kProducingUid;
  s.colonizeTimer = {.remain = kProduceLeft, .total = kProduceTotal};
  // A turret being made is listed among the idle turrets already, as the server lists it.
  s.forts.push_back({.sid = kTurret, .uid = kTurretUid});
  s.fortProduce.push_back({.sid = kTurret, .uid = kTurretUid, .remain = kProduceLeft, .total = kProduceTotal});
  for (const std::int16_t sid : kWeapons) s.weapons.push_back({.sid = sid, .count = kWeaponCount});
  s.weaponTechs.assign(std::begin(kWeaponTechs), std::end(kWeaponTechs));
  Corvane::Net::ByteBuffer ships;
  writeShipList(ships, {{kShip, {.count = kShipCount}}});
  s.ownedShips = ships.byteArry();
  // One more of that ship under way in the small yard, as long as the other jobs.
  Bytes queues;
  writeShipyardQueueSet(queues, {{.index = 0, .buildingType = kSmallYard,
                                  .entries = {{.type = kShipType, .count = 1, .order = 1, .buildTime = kProduceTotal,
                                               .passTime = kProduceTotal - kProduceLeft, .allTime = kProduceTotal}}}});
  s.shipyardQueues = queues.data();
  // One of the first weapon under way in the weapon factory, as long again.
  Bytes weapons;
  writeQueueEntry(weapons.i8(1), {.type = kWeaponType, .count = 1, .order = 1, .buildTime = kProduceTotal,
                                  .passTime = kProduceTotal - kProduceLeft, .allTime = kProduceTotal});
  s.weaponQueue = weapons.data();
}

void TourWorkshop::install(FakeGameServer& game, const SnapshotValues& s) {
  // 3009/14 (finish a turret's production now) is answered by 1040: refused, with the
  // server's text (a key of the package's texts), the player's coin as it logged in and the
  // production list, which puts the job back.
  Bytes refusal;
  refusal.b(false).text("finishNowRefused").i32(s.coin);
  writeUnitTimers(refusal, {{.sid = kTurret, .uid = kTurretUid, .remain = kProduceLeft, .total = kProduceTotal}}, true);
  game.onFrames(kBuildAllReq, kFinishTurretBuild, {FakeGameServer::reply(kTurretBuildFinishRsp, refusal.data())});
  // 3026/1 (make an item) is answered by 1178: refused, with the server's text.
  Bytes makeRefusal;
  makeRefusal.b(false).text("makeRefused");
  game.onFrames(kEquipmentReq, kMakeEquip, {FakeGameServer::reply(kEquipMakeRsp, makeRefusal.data())});
  // 3003/17 (the one-button build's plans) is answered by 2083: one plan of the player's,
  // two of the ship held in its first slot, which its card's edit opens to change.
  Proto::LOGIC_CLIENT_GET_ON_POINT_FORMATION plans;
  plans.mutable_result()->set_is_success(true);
  Proto::formationManager* plan = plans.add_player_formation_manager();
  plan->set_num(1);
  Proto::formation* entry = plan->add_formation();
  entry->set_ship_type(kShipType);
  entry->set_count(kPlannedShips);
  game.onFrames(kShipBuyReq, kGetPlans, {framedPayload(sizedPayload(kPlansRsp, plans))});
}

}  // namespace testing_support
