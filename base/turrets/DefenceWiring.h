#pragma once
// Installs the turret and guard services: their factories and the snapshot's unit and
// timer sections.
#include <memory>

class Fort;
class GuardSatellite;
namespace Proto {
class Fort;
class GuardSatellite;
}  // namespace Proto

void InstallDefence();

// Gains of reply 1313: the copy is filled from the record, marked new and joins its
// manager's list (nothing without the manager).
void GainFort(const std::shared_ptr<Fort>& fort, const Proto::Fort& record);
void GainGuardSatellite(const std::shared_ptr<GuardSatellite>& guard, const Proto::GuardSatellite& record);
