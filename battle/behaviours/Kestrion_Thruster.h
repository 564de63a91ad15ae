#pragma once
// One engine flame of a model, switched on and off: the child "effect" of the
// thruster's object, found on first use and remembered (searched again while missing).
#include <vector>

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

// The engine flames of a model (every Kestrion_Thruster below it, inactive ones too),
// found on first use and switched together. A copied model finds its own.
class ThrusterSet {
 public:
  ThrusterSet() = default;
  ThrusterSet(const ThrusterSet&) {}
  ThrusterSet& operator=(const ThrusterSet&) { return *this; }

  const std::vector<plat::Ref<Kestrion_Thruster>>& Of(plat::GameObject& model);
  // Starts or stops every flame below the model.
  void Switch(plat::GameObject& model, bool on);

 private:
  bool found_ = false;
  std::vector<plat::Ref<Kestrion_Thruster>> thrusters_;
};
