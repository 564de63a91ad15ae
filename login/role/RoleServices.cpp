/*
 * Holds one set of entries, empty at first use; replacing it assigns in place, so earlier
 * references stay valid.
 */
#include "login/role/RoleServices.h"

#include "core/WiringInventory.h"

#include <utility>

RoleServices& roleServices() {
  static RoleServices services;
  return services;
}

void setRoleServices(RoleServices services) { roleServices() = std::move(services); }

CORVANE_HOOK_TABLE(RoleServices, "RoleServices", roleServices(), needReload, clearNeedReload, reloadGame, send);
