#pragma once
// The defence parts of a colonize station model, beside its ColonizeShipBehaviour
// (which holds the range marker carrying the scene editor): the head object that
// placed units must keep clear of and the layer marks.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ColonizeShipBehaviour;

class ColonizeDefendParts : public plat::Behaviour {
 public:
  plat::Ref<plat::GameObject> headObj;
  // The layer marks the layer slider shows, when the model has them.
  plat::Ref<plat::GameObject> rangeObj;

  // The parts of the station model, or none.
  static ColonizeDefendParts* Of(const ColonizeShipBehaviour* model);
  // Those of the colonize ship in view, or none.
  static ColonizeDefendParts* Current();
};
