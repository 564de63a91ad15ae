#include "login/role/RoleServices.h"

#include <utility>

RoleServices& roleServices() {
  static RoleServices services;
  return services;
}

void setRoleServices(RoleServices services) { roleServices() = std::move(services); }
