#pragma once
// The defence parts of a colonize station model, beside its ColonizeShipBehaviour:
// the defence range object that carries the scene editor and takes its taps, and
// the head object that placed units must keep clear of.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ColonizeShipBehaviour;

class ColonizeDefendParts : public plat::Behaviour {
 public:
  // The station model is moving between its defend and attack shapes.
  static inline bool inLerp = false;

  plat::Ref<plat::GameObject> defendRange;
  plat::Ref<plat::GameObject> headObj;
  // The layer marks the layer slider shows, when the model has them.
  plat::Ref<plat::GameObject> rangeObj;
  // The orbit camera's distance steps around the model, nearest first.
  std::vector<float> rangeSteps;

  // The parts of the station model, or none.
  static ColonizeDefendParts* Of(const ColonizeShipBehaviour* model);
  // Those of the colonize ship in view, or none.
  static ColonizeDefendParts* Current();
};
