#pragma once
// Small scene scripts: cam moves its object by the two input axes, lookat keeps its
// object turned toward a target, PicMove scrolls its material's texture and pulses its
// tint, SoftTouchCheck keeps the trigger volumes touching it.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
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

namespace plat {
class Material;
}

// On every physics step the texture offset of `mainTex` moves by `speed`, and the alpha
// of the colour `tintColor` (when the material has it) goes up and down by `alphaSpeed`
// between the two values of `alphaRange`. Works on its renderer's own material instance.
class PicMove : public plat::Behaviour {
 public:
  std::shared_ptr<plat::Material> m_material;
  plat::Vector2 offset;
  plat::Vector2 speed;
  float alphaSpeed = 0.0f;
  plat::Vector2 alphaRange{0.0f, 1.0f};
  std::string mainTex = "_MainTex";
  std::string tintColor = "_TintColor";
  plat::Color temp;
  bool forward = true;

  void Start() override;
  void FixedUpdate() override;
};

class SoftTouchCheck : public plat::Behaviour, public plat::phys::ContactReceiver {
 public:
  // The volumes touching the object, in the order they entered.
  std::vector<plat::Ref<plat::phys::Collider>> Colliders;
  void OnTriggerEnter(plat::phys::Collider& other) override;
  void OnTriggerExit(plat::phys::Collider& other) override;
};
