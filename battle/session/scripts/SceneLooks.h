#pragma once
// Scene-template components that change how battle objects look or let them be
// inspected: the missile effect shown only in a running battle, the beam's
// scrolling texture, a clip plane on a material, a unit's fighting values, and
// the editor's scene markers. None takes part in the battle's course or draws
// from its generators (the beam's offset comes from the visual generator).
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace plat {
class GameObject;
class LineRenderer;
class Material;
}  // namespace plat

// Its child "Effect" is active exactly while a battle is running, decided each
// time the component is enabled.
class ShowMissileEffect : public plat::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  plat::Ref<plat::GameObject> effect_;
};

// A beam: its line renderer in world space, the material's "_MainTex" offset
// scrolling at UVTime per second from a random start in [0, 5].
class Laser : public plat::Behaviour {
 public:
  bool AnimateUV = true;
  float UVTime = -6.0f;
  float initialBeamOffset = 0.0f;

  void Awake() override;
  void Update() override;

 private:
  plat::Ref<plat::LineRenderer> line_;
};

// Clips a material by one plane: on at start ("CLIP_ONE", "_planePos",
// "_planeNorm" = up turned by plane1Rotation), off when disabled.
class SliceObject : public plat::Behaviour {
 public:
  bool isClip = true;
  float planePreviewSize = 5.0f;
  plat::Vector3 plane1Position;
  // Euler angles in degrees.
  plat::Vector3 plane1Rotation;
  // The renderer's shared material when unset.
  std::shared_ptr<plat::Material> m;

  void Start() override;
  void OnDisable() override;

 private:
  plat::Material* material();
};

// Read-outs of the unit on its object: full and current life, the first
// weapon's attack and hit cooldown, the ship's speeds and range.
class ShowFightInfo : public plat::Behaviour {
 public:
  float maxHp = 0.0f;
  float curHp = 0.0f;
  float atk = 0.0f;
  float speed = 0.0f;
  float lockSpeed = 0.0f;
  float range = 0.0f;
  float hitInterval = 0.0f;

  void Start() override;
  void Update() override;

 private:
  bool found_ = false;
  plat::Ref<plat::Behaviour> unit_;
};

// Scene markers, drawn only in an editor.
class LookPoint : public plat::Behaviour {};
class LookTarget : public plat::Behaviour {};
class MovePoint : public plat::Behaviour {};
