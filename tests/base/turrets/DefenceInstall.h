#pragma once
// The turret and guard services installed on the fixture rows of tests/data/tables
// (added to the table set), their warnings, server texts and sounds recorded, and
// four free workers.
#include <string>
#include <vector>

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/DefenceWiring.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "tests/support/DefenceTables.h"

namespace base_tests {

inline void installDefenceForTests(SampleFactory& tables, std::vector<std::string>& warnings,
                                   std::vector<std::string>& sounds) {
  testing_support::addDefenceTables(tables);
  InstallSCVManager();
  InstallDefence();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  defenceNotices() = DefenceNotices{};
  defenceNotices().warning = [&warnings](const std::string& key) { warnings.push_back(key); };
  defenceNotices().serverWarning = [&warnings](const std::string& text) { warnings.push_back("server:" + text); };
  defenceNotices().sound = [&sounds](const std::string& sound) { sounds.push_back(sound); };
  SCVManager::ResetForTests();
  SCVManager::TotalCount(4);
  SCVManager::AvaliableCount(4);
}

}  // namespace base_tests
