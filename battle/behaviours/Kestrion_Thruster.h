#pragma once
// One engine flame of a model, switched on and off: the child "effect" of the
// thruster's object, found on first use and remembered (searched again while missing).
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Kestrion_Thruster : public plat::Behaviour {
 public:
  // The flame object, or none when the model has no "effect" child.
  plat::GameObject* Frame();
  void StartThruster();
  void StopThruster();

 private:
  plat::Ref<plat::GameObject> frame_;
};
