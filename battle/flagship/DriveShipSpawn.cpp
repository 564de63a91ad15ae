/*
 * Follows the star row to its ship row to get a record, and only then loads the template, so a
 * failed lookup loads nothing. On the new object the order counts: the record and cockpit are set
 * before BattleInit, and the jump-in starts last, when the ship is placed and listed.
 */
#include "battle/flagship/DriveShipSpawn.h"

#include <string>

#include "battle/flagship/DriveShip.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "platform/log/Log.h"
#include "ui/services/ResourcesLoader.h"

namespace drive_ship_spawn {

namespace {

std::shared_ptr<Ship> shipOfStar(std::int32_t starSid) {
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  if (!tables) {
    plat::log::warning("flagship: no tables");
    return nullptr;
  }
  std::shared_ptr<const FieldStar> star = tables->fieldStarSample.get(std::int16_t(starSid));
  if (!star) {
    plat::log::warning("flagship: no star row " + std::to_string(starSid));
    return nullptr;
  }
  std::shared_ptr<Ship> ship = tables->shipSample.getInstance(std::int16_t(star->starShipID));
  if (!ship) {
    plat::log::warning("flagship: star " + std::to_string(starSid) + " names no ship row " +
                       std::to_string(star->starShipID));
  }
  return ship;
}

}  // namespace

DriveShip* SpawnDriveShip(std::int32_t starSid, const plat::Vector3& cameraPosition,
                          const std::shared_ptr<DriveShipCockpit>& cockpit) {
  std::shared_ptr<Ship> record = shipOfStar(starSid);
  plat::Ref<plat::GameObject> object = record ? ResourcesLoader::loadInstance(kTemplate) : plat::Ref<plat::GameObject>();
  DriveShip* ship = object ? object->GetComponent<DriveShip>() : nullptr;
  // Reached without a record, without a template object, or when the object has no DriveShip. The
  // lookup has logged the first case itself, so only the others are logged here, and an object
  // already made is destroyed.
  if (!ship) {
    if (record) plat::log::warning(std::string("flagship: no template ") + kTemplate);
    if (object) plat::DestroyImmediate(*object);
    Messenger::Broadcast(EGameEvent::E_UndriveShip);
    return nullptr;
  }
  object->setName("DriveShip");
  ship->record = record;
  record->ResetLife();
  ship->SetCockpit(cockpit);
  ship->BattleInit();
  ship->setBattleCamp(BattleCamp::Attacker);
  plat::Transform& transform = object->transform();
  transform.setPosition(cameraPosition);
  BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get();
  if (plat::GameObject* centre = scene ? scene->colonizeshipPoint.get() : nullptr) {
    transform.LookAt(centre->transform().position());
  }
  // LookAt has turned forward to the centre, so stepping back keeps centre, camera point and ship
  // on one line: a centre 200 units from the camera is 280 from the ship. Without a centre the
  // template's own rotation decides the direction.
  transform.setPosition(transform.position() - transform.forward() * kJumpStartDistance);
  object->setTag("0");
  BattleSceneBehaviour::Attackers.emplace_back(*ship);
  BattleSceneBehaviour::AddFightInfo(*ship, *ship);
  ship->SwitchDriveState(DriveShip::DriveMode::JumpIn);
  return ship;
}

}  // namespace drive_ship_spawn
