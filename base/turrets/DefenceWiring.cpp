#include "base/turrets/DefenceWiring.h"

#include "base/guards/GuardManager.h"
#include "base/turrets/TurretManager.h"
#include "battle/units/TurretBaseBehaviour.h"
#include "core/tables/rows/UnitReaders.h"
#include "platform/log/Log.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"
#include "proto/sendResource.pb.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

namespace {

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

}  // namespace

void InstallDefence() {
  InstallTurretManager();
  InstallGuardManager();
  SnapshotSections& s = snapshotSections();
  s.turrets = [](ByteBuffer& b) { turrets().bytesReadFortList(b, false, false); };
  s.turretTimers = [](ByteBuffer& b) {
    TurretManager& m = turrets();
    m.bytesReadTurretProduceEvents(b);
    m.bytesReadTurretUpgradeEvents(b);
  };
  s.guards = [](ByteBuffer& b) { guards().BytesReadGuardLis(b, false, false); };
  s.guardTimers = [](ByteBuffer& b) {
    GuardManager& m = guards();
    m.bytesReadGuardProduceEvents(b);
    m.BytesReadGuardUpgradeEvents(b);
  };
  PlayerServices& p = playerServices();
  p.gainFort = [](const std::shared_ptr<Fort>& fort, const Proto::Fort& record) {
    TurretManager* m = TurretManager::Find();
    if (!m || !fort) return;
    fort->protoByteRead(record);
    fort->isNew = true;
    m->addTurret(fort);
  };
  p.gainGuardSatellite = [](const std::shared_ptr<GuardSatellite>& guard, const Proto::GuardSatellite& record) {
    GuardManager* m = GuardManager::Find();
    if (!m || !guard) return;
    guard->protoByteRead(record);
    guard->isNew = true;
    m->AddGuard(guard);
  };
  // A tap on a mount's label (the colonize stage's slot marker) takes the slot's turret out.
  TurretBaseBehaviour::unInstallTurret = [](std::int32_t index) {
    if (TurretManager* m = TurretManager::Find()) m->UnInstallTurret(static_cast<std::int8_t>(index));
  };
}
