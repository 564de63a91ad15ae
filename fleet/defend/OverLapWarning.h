#pragma once
// Makes a placed unit of the defence editor blink red for 3 seconds when a new
// placement or move would overlap it. A second start while it blinks runs a second
// routine on the same timer, so the blink ends sooner; it never lasts longer.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Renderer.h"

class OverLapWarning : public plat::Behaviour {
 public:
  static constexpr float kSeconds = 3.0f;
  static constexpr float kStep = 0.02f;

  float timer = kSeconds;
  bool isPlay = false;
  plat::Ref<plat::Renderer> m_renderer;
  std::vector<plat::Ref<plat::Renderer>> m_sRenders;

  void OnEnable() override;

  // Enables the component (which resets it when it was disabled) and asks for a blink.
  void Start_();
  void StartWarning_Ship();
  void StartWarning_Guard();
  void StartWarning_Refine();

  // White moved towards red by the time folded into a 2 s triangle wave.
  static plat::Color BlinkColor(float seconds);

 private:
  // The unit's own renderer, else the first skinned one among its children.
  void pickRenderer();
  // Starts the blinking routine when a blink was asked for.
  void startRoutine(plat::Routine (OverLapWarning::*routine)());
  // The blinking routines: a ship or guard blinks its renderer's materials, a
  // refinery those of its skinned renderers.
  plat::Routine SimulationUpdate_Ship() { return blink(false); }
  plat::Routine SimulationUpdate_Guard() { return blink(false); }
  plat::Routine SimulationUpdate_Refine() { return blink(true); }
  plat::Routine blink(bool refine);
  void paint(bool refine, const plat::Color& colour);
};
