#include "battle/session/spawn/SpawnServices.h"

SpawnServices& spawnServices() {
  static SpawnServices services;
  return services;
}
