#include "battle/units/FleetServices.h"

FleetServices& fleetServices() {
  static FleetServices services;
  return services;
}
