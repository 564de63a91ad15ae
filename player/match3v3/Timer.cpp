/*
 * Turns frame time into whole seconds on SoloManager::waitTimer while a search is being counted.
 */
#include "player/match3v3/Timer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/match3v3/SoloManager.h"

void Timer::Update() {
  if (!SoloManager::startTime) return;
  soloMatTime += plat::Engine::current().time().deltaTime();
  // A long frame counts more than once: 2.5 gathered adds two seconds and keeps 0.5.
  while (soloMatTime >= 1.0f) {
    soloMatTime -= 1.0f;
    ++SoloManager::waitTimer;
  }
}

Timer& Timer::AttachTo(plat::GameObject& object) {
  if (Timer* held = object.GetComponent<Timer>()) return *held;
  return object.AddComponent<Timer>();
}
