#pragma once
// The least of the guard satellite service: the player's guard satellites, which
// the defence editor lists and the layout replies replace. The guard replies,
// upgrades and sales come with the turret and guard feature. Main thread only.
#include <memory>
#include <vector>

#include "core/IManager.h"
#include "base/guards/OwnedUnits.h"

class GuardManager : public IManager {
 public:
  using Guards = std::vector<std::shared_ptr<OwnedGuard>>;

  void Initialize() override {}
  // Back at login: no guard satellites.
  void UnInitialize() override { list_.clear(); }
  void RegistNetHandler() override {}

  // The player's guard satellites (the defence editor sorts it in place).
  Guards& GuardList() { return list_; }

  // The registered manager, or none.
  static GuardManager* Find();

 private:
  Guards list_;
};

// Registers the manager's factory; false when the registry was already filled.
bool InstallGuardManager();
