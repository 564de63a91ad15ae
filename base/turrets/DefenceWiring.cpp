/*
 * Connects the turret and guard services to the snapshot reader, the worker pool, the speed-up
 * pop-up, the factory building and the turret mounts by filling their hooks. The hooks look the
 * service up on each call and keep no pointer to it. Those that read a snapshot section throw when
 * the service is missing; the others do nothing or give an empty result. Two further functions
 * hand the services units that arrive as protobuf records.
 */
#include "base/turrets/DefenceWiring.h"

#include <memory>
#include <string>
#include <utility>

#include "base/buildings/BuildingBehaviour.h"
#include "base/guards/GuardManager.h"
#include "base/guards/OwnedUnits.h"
#include "base/speedup/POP_StepUpProduction.h"
#include "base/turrets/TurretManager.h"
#include "base/workers/SCVManager.h"
#include "battle/units/TurretBaseBehaviour.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/UnitReaders.h"
#include "core/tables/rows/Units.h"
#include "core/timer/TimeEvent.h"
#include "platform/log/Log.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"
#include "proto/sendResource.pb.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

namespace {

// Never returns null: without the service the snapshot section fails with a read error.
TurretManager& turrets() {
  TurretManager* m = TurretManager::Find();
  if (!m) throw BufferFormatError("turret section without the turret service");
  return *m;
}

GuardManager& guards() {
  GuardManager* m = GuardManager::Find();
  if (!m) throw BufferFormatError("guard section without the guard service");
  return *m;
}

// The job block's timer lists of one service, read whole; the step replaces the
// jobs of the service held when it runs.
template <class Service>
SnapshotSections::Step stageTimerLists(const Service& service, ByteBuffer& b) {
  // The capture parses the lists at once, while the buffer stands at this section. The returned
  // step holds only the parsed records, so it needs neither the buffer nor this service reference
  // when it runs later.
  return [lists = service.ReadTimerLists(b)] {
    // If no service is held by then, the lists are dropped.
    if (Service* m = Service::Find()) m->ApplyTimerLists(lists);
  };
}

// The localised row name of a running production's unit or of an owned unit's uid; empty when none.
std::string jobUnitName(SCVEventType type, std::int32_t uid) {
  std::shared_ptr<Ship> unit;
  if (type == SCVEventType::TURRET_BUILD || type == SCVEventType::TURRET_UP) {
    TurretManager* m = TurretManager::Find();
    if (!m) return {};
    if (type == SCVEventType::TURRET_BUILD) {
      // A unit in production is named from the row id in its job. MakeOwnedFort gives null for an
      // unknown row where OwnedFortOf would throw, so the name just stays empty.
      if (auto job = m->GetTurretProduceEvent(uid)) unit = MakeOwnedFort(job->fortSid);
    } else {
      // An upgrade concerns a unit already owned, so it is searched by uid among the service's
      // units. The loop does not stop at a match; with several, the last one counts.
      for (const auto& fort : m->GetForts()) {
        if (fort && fort->uid == uid) unit = fort;
      }
    }
  } else if (type == SCVEventType::GUARD_BUILD || type == SCVEventType::GUARD_UP) {
    GuardManager* m = GuardManager::Find();
    if (!m) return {};
    if (type == SCVEventType::GUARD_BUILD) {
      // The guard branch works the same way, with the row id held in guardtSid.
      if (auto job = m->GetGuardProduceEvent(uid)) unit = MakeOwnedGuard(job->guardtSid);
    } else {
      for (const auto& guard : m->GetGuads()) {
        if (guard && guard->uid == uid) unit = guard;
      }
    }
  }
  // Job types other than the four above arrive here with no unit and get an empty name.
  return unit ? localizedKey(unit->name) : std::string();
}

// The worker pool's finish-now of turret and guard jobs and the speed-up pop-up's view of them.
void installUnitJobHooks() {
  SCVManager::Hooks& scv = SCVManager::hooks;
  scv.turretFinishBuild = [](std::int32_t uid) {
    // Finish-now goes through the service, which drops the local job as well as sending the
    // request.
    if (TurretManager* m = TurretManager::Find()) m->SendFinishBuild(uid);
  };
  scv.turretFinishUpgrade = [](std::int32_t uid) {
    if (TurretManager* m = TurretManager::Find()) m->SendFinishUpgrade(uid);
  };
  scv.guardFinishBuild = [](std::int32_t uid) {
    if (GuardManager* m = GuardManager::Find()) m->SendFinishBuild(uid);
  };
  scv.guardFinishUpgrade = [](std::int32_t uid) {
    if (GuardManager* m = GuardManager::Find()) m->SendFinishUpgrade(uid);
  };
  scv.unitName = jobUnitName;
  StepUpUnitHooks stepUp;
  stepUp.unitUid = [](const Ship& unit) {
    // The uid is read through the concrete type. A ship that is neither a turret nor a guard
    // satellite gives 0.
    if (const auto* fort = dynamic_cast<const Fort*>(&unit)) return fort->uid;
    if (const auto* guard = dynamic_cast<const GuardSatellite*>(&unit)) return guard->uid;
    return 0;
  };
  stepUp.unitLevel = [](const Ship& unit) { return unit.level; };
  stepUp.turretProduceEvent = [](std::int32_t uid) -> std::shared_ptr<TimeEvent> {
    TurretManager* m = TurretManager::Find();
    return m ? m->GetTurretProduceEvent(uid) : nullptr;
  };
  stepUp.guardProduceEvent = [](std::int32_t uid) -> std::shared_ptr<TimeEvent> {
    GuardManager* m = GuardManager::Find();
    return m ? m->GetGuardProduceEvent(uid) : nullptr;
  };
  POP_StepUpProduction_Model::SetUnitHooks(std::move(stepUp));
}

}  // namespace

void InstallDefence() {
  installUnitJobHooks();
  InstallTurretManager();
  InstallGuardManager();
  SnapshotSections& s = snapshotSections();
  // The unit sections are handed to the service as they are read, while the timer sections return
  // a step to be applied later.
  s.turrets = [](ByteBuffer& b) { turrets().bytesReadFortList(b, false, false); };
  s.turretTimers = [](ByteBuffer& b) { return stageTimerLists<TurretManager>(turrets(), b); };
  s.guards = [](ByteBuffer& b) { guards().BytesReadGuardLis(b, false, false); };
  s.guardTimers = [](ByteBuffer& b) { return stageTimerLists<GuardManager>(guards(), b); };
  // A tap on a mount's label (the colonize stage's slot marker) takes the slot's turret out.
  TurretBaseBehaviour::unInstallTurret = [](std::int32_t index) {
    // The slot index is narrowed to 8 bits, so it has to lie between -128 and 127; 300 would
    // arrive as 44.
    if (TurretManager* m = TurretManager::Find()) m->UnInstallTurret(static_cast<std::int8_t>(index));
  };
  // The turret factory works while a turret is produced or upgraded.
  BuildingBehaviour::jobRunning = [](std::int32_t buildingType) {
    // One running job of either sort is enough. Guard jobs are not counted, and other building
    // types or a missing service give false.
    TurretManager* m = TurretManager::Find();
    return buildingType == Building::BLD_TURRETFACTORY && m &&
           (!m->TurretProduceEvents().empty() || !m->TurretUpgradeEvents().empty());
  };
}

void GainFort(const std::shared_ptr<Fort>& fort, const Proto::Fort& record) {
  TurretManager* m = TurretManager::Find();
  // Without the service or a unit the record is ignored silently.
  if (!m || !fort) return;
  // The record is read into the caller's own object first, so the unit is filled in and marked new
  // by the time the service receives it.
  fort->protoByteRead(record);
  fort->isNew = true;
  m->addTurret(fort);
}

void GainGuardSatellite(const std::shared_ptr<GuardSatellite>& guard, const Proto::GuardSatellite& record) {
  GuardManager* m = GuardManager::Find();
  if (!m || !guard) return;
  // Same order as for a turret: fill, mark as new, then hand over.
  guard->protoByteRead(record);
  guard->isNew = true;
  m->AddGuard(guard);
}
