/*
 * Holds one shared set of fleet hooks, empty until installed.
 */
#include "player/map/MapFleetServices.h"

MapFleetServices& mapFleetServices() {
  static MapFleetServices services;
  return services;
}

