/*
 * Holds the one camera table shared by its callers, created empty on first use.
 */
#include "ui/services/anchored/SceneCameras.h"

SceneCameras& SceneCameras::current() {
  static SceneCameras cameras;
  return cameras;
}
