// The colony ship's orbit settings: a screen that shows the model closer or farther
// than its template allows replaces the distance limits, and the release restores them.
#include "battle/units/ColonizeShipBehaviour.h"
#include "platform/core/GameObject.h"
#include "scene/camera/TBOrbitAdapter.h"

void ColonizeShipBehaviour::SetTBObitDistance(float minDistance, float maxDistance) {
  auto* settings = gameObject().GetComponent<Corvane::Camera::TBOrbitAdapter>();
  if (!settings || orbitDistanceReplaced_) return;
  originMinDistance = settings->minDistance;
  originMaxDistance = settings->maxDistance;
  settings->minDistance = minDistance;
  settings->maxDistance = maxDistance;
  orbitDistanceReplaced_ = true;
}

void ColonizeShipBehaviour::RecoverTBObitDistance() {
  auto* settings = gameObject().GetComponent<Corvane::Camera::TBOrbitAdapter>();
  if (!settings || !orbitDistanceReplaced_) return;
  settings->minDistance = originMinDistance;
  settings->maxDistance = originMaxDistance;
  orbitDistanceReplaced_ = false;
}
