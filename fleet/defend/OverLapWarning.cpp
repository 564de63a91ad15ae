/*
 * Blinks a unit's materials between white and red, then leaves them white and disables the
 * component. Start_ has to come first, because it raises isPlay; the StartWarning_ call that
 * follows collects the renderers and spends that flag to start one routine, and without the flag
 * it starts nothing.
 */
#include "fleet/defend/OverLapWarning.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void OverLapWarning::OnEnable() {
  isPlay = false;
  timer = kSeconds;
}

void OverLapWarning::Start_() {
  setEnabled(true);
  // OnEnable clears isPlay, so the flag is raised only after enabling.
  isPlay = true;
}

// At 0.5 s t is 0.5 and green and blue are 0.5; at 1 s the colour is full red; at 1.5 s t is back
// to 0.5.
plat::Color OverLapWarning::BlinkColor(float seconds) {
  const float phase = std::fmod(std::fabs(seconds), 2.0f);
  const float t = phase <= 1.0f ? phase : 2.0f - phase;
  return plat::Color(1.0f, 1.0f - t, 1.0f - t, 1.0f);
}

void OverLapWarning::pickRenderer() {
  m_renderer = gameObject().GetComponent<plat::Renderer>();
  if (!m_renderer) m_renderer = gameObject().GetComponentInChildren<plat::SkinnedMeshRenderer>();
}

void OverLapWarning::StartWarning_Ship() {
  pickRenderer();
  startRoutine(&OverLapWarning::SimulationUpdate_Ship);
}

void OverLapWarning::StartWarning_Guard() {
  pickRenderer();
  startRoutine(&OverLapWarning::SimulationUpdate_Guard);
}

void OverLapWarning::StartWarning_Refine() {
  m_sRenders.clear();
  for (plat::SkinnedMeshRenderer* r : gameObject().GetComponentsInChildren<plat::SkinnedMeshRenderer>()) {
    m_sRenders.emplace_back(r);
  }
  startRoutine(&OverLapWarning::SimulationUpdate_Refine);
}

void OverLapWarning::startRoutine(plat::Routine (OverLapWarning::*routine)()) {
  if (!isPlay) return;
  isPlay = false;
  StartRoutine((this->*routine)());
}

void OverLapWarning::paint(bool refine, const plat::Color& colour) {
  if (refine) {
    for (const auto& ref : m_sRenders) {
      // A renderer may be gone by a later step of the blink, so each reference is checked again on
      // every paint.
      if (plat::Renderer* r = ref.get()) {
        if (auto m = r->material()) m->setColor(colour);
      }
    }
    return;
  }
  if (plat::Renderer* r = m_renderer.get()) {
    for (const auto& m : r->materials()) {
      if (m) m->setColor(colour);
    }
  }
}

plat::Routine OverLapWarning::blink(bool refine) {
  // A small margin keeps the float steps of 0.02 from adding a step past 3 s.
  while (timer > 1e-4f) {
    co_await plat::WaitForSeconds{kStep};
    timer -= kStep;
    paint(refine, BlinkColor(engine().time().realtimeSinceStartup()));
  }
  paint(refine, plat::Color(1.0f, 1.0f, 1.0f, 1.0f));
  setEnabled(false);
}
