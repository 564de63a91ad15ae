#pragma once
// Small scene scripts: cam moves its object by the two input axes, lookat keeps its
// object turned toward a target, SoftTouchCheck keeps the trigger volumes touching it.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Contacts.h"

class cam : public plat::Behaviour {
 public:
  float xspeed = 20.0f;
  float zspeed = 16.0f;
  void Update() override;
};

class lookat : public plat::Behaviour {
 public:
  plat::Ref<plat::GameObject> target;
  void Update() override;
};

class SoftTouchCheck : public plat::Behaviour, public plat::phys::ContactReceiver {
 public:
  // The volumes touching the object, in the order they entered.
  std::vector<plat::Ref<plat::phys::Collider>> Colliders;
  void OnTriggerEnter(plat::phys::Collider& other) override;
  void OnTriggerExit(plat::phys::Collider& other) override;
};
