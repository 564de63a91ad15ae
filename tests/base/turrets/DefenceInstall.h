#pragma once
// The turret and guard services installed on the fixture rows of tests/data/tables
// (added to the table set), their warnings, server texts and sounds recorded, and
// four free workers; and the way back, for a rig that leaves the process to others.
#include <string>
#include <vector>

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/DefenceWiring.h"
#include "base/workers/SCVManager.h"
#include "battle/units/TurretBaseBehaviour.h"
#include "core/GeneralManager.h"
#include "player/SnapshotSections.h"
#include "tests/support/DefenceTables.h"

namespace base_tests {

inline void installDefenceForTests(SampleFactory& tables, std::vector<std::string>& warnings,
                                   std::vector<std::string>& sounds) {
  testing_support::addDefenceTables(tables);
  InstallSCVManager();
  SCVManager::ResetForTests();
  InstallDefence();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  defenceNotices() = DefenceNotices{};
  defenceNotices().warning = [&warnings](const std::string& key) { warnings.push_back(key); };
  defenceNotices().serverWarning = [&warnings](const std::string& text) { warnings.push_back("server:" + text); };
  defenceNotices().sound = [&sounds](const std::string& sound) { sounds.push_back(sound); };
  SCVManager::TotalCount(4);
  SCVManager::AvaliableCount(4);
}

// Puts back what the install set: the snapshot's default readers (a defence reader left
// behind fails a later login's snapshot once the managers are gone), the notices
// (they hold the rig's lists), the mounts' hook and the workers.
inline void uninstallDefenceForTests() {
  SnapshotSections& s = snapshotSections();
  const SnapshotSections defaults = defaultSnapshotSections();
  s.turrets = defaults.turrets;
  s.turretTimers = defaults.turretTimers;
  s.guards = defaults.guards;
  s.guardTimers = defaults.guardTimers;
  defenceNotices() = defaultDefenceNotices();
  TurretBaseBehaviour::unInstallTurret = {};
  SCVManager::ResetForTests();
}

}  // namespace base_tests
