/*
 * Enabling the component records the rest pose and starts the cycles; LateUpdate then adds a sine
 * offset to that pose until the cycles run out. The pose is always rebuilt from the recorded
 * start, so offsets do not pile up.
 */
#include "scene/camera/ShakeCamera.h"

#include <cmath>

#include "scene/camera/TBOrbit.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"

void ShakeCamera::BeginCycles() {
  currentTime = 0.0f;
  curCycle = 0;
  curPositonShake = positionShake;
  curAngleShake = angleShake;
  // A positive fCycleCount overrides cycleCount, rounded to the nearest whole number: 2.6 gives 3.
  if (fCycleCount > 0.0f) cycleCount = static_cast<int>(std::lround(fCycleCount));
}

void ShakeCamera::ReturnToStart() {
  transform().setLocalPosition(startPosition);
  transform().setLocalEulerAngles(startAngles);
}

void ShakeCamera::OnEnable() {
  BeginCycles();
  startPosition = transform().localPosition();
  startAngles = transform().localEulerAngles();
}

void ShakeCamera::OnDisable() { ReturnToStart(); }

void ShakeCamera::Restart() {
  if (!enabled()) {
    // Enabling runs OnEnable, which starts the cycles. When already on, the recorded pose is kept,
    // since reading it mid-shake would take in the offset.
    setEnabled(true);
    return;
  }
  BeginCycles();
  ReturnToStart();
}

void ShakeCamera::LateUpdate() {
  if (curCycle >= cycleCount) {
    if (!autoDisable) return;
    setEnabled(false);
    if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->setEnabled(true);
    return;
  }
  if (cycleTime <= 0.0f) {
    // No cycle length: nothing to shake, the cycles are over at once.
    curCycle = cycleCount;
    ReturnToStart();
    return;
  }
  const plat::Time& clock = engine().time();
  currentTime += unscaleTime ? clock.unscaledDeltaTime() : clock.deltaTime();
  const plat::Vector3 zero = plat::Vector3::zero;
  // A long frame can finish several cycles: 0.5 seconds at a cycleTime of 0.2 counts two and
  // carries about 0.1 over.
  while (currentTime >= cycleTime) {
    currentTime -= cycleTime;
    ++curCycle;
    if (curCycle >= cycleCount) {
      ReturnToStart();
      return;
    }
    if (!fixShake) {
      // With six cycles, the second runs at 5/6 strength and the last at 1/6.
      const float share = static_cast<float>(cycleCount - curCycle) / static_cast<float>(cycleCount);
      if (positionShake != zero) curPositonShake = positionShake * share;
      if (angleShake != zero) curAngleShake = angleShake * share;
    }
  }
  const float w = bothDir ? 2.0f * plat::Mathf::PI : plat::Mathf::PI;
  const float f = plat::Mathf::Sin(currentTime * w / cycleTime);
  transform().setLocalPosition(startPosition + curPositonShake * f);
  if (angleShake != zero) transform().setLocalEulerAngles(startAngles + curAngleShake * f);
}
