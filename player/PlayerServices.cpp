#include "player/PlayerServices.h"

#include "core/tools/PlayerValues.h"

PlayerServices& playerServices() {
  static PlayerServices services = [] {
    PlayerServices s;
    s.storedLevel = [] { return PlayerValues::GetInt("Level"); };
    s.storeLevel = [](std::int32_t level) { PlayerValues::SetInt("Level", level); };
    return s;
  }();
  return services;
}
