#include "base/guards/GuardManager.h"

#include <memory>

#include "core/GeneralManager.h"

GuardManager* GuardManager::Find() { return dynamic_cast<GuardManager*>(GeneralManager::FindManager("GuardManager")); }

bool InstallGuardManager() {
  return GeneralManager::SetFactory("GuardManager", [] { return std::make_unique<GuardManager>(); });
}
