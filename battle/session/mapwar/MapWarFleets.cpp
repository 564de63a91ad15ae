#include "battle/session/mapwar/MapWarFleets.h"

MapWarFleets& mapWarFleets() {
  static MapWarFleets fleets;
  return fleets;
}
