/*
 * Keeps one set of scene entries, replaced in place by assignment.
 */
#include "login/role/StationScene.h"

#include <utility>

StationScene& stationScene() {
  static StationScene scene;
  return scene;
}

void setStationScene(StationScene scene) { stationScene() = std::move(scene); }
