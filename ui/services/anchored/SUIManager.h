#pragma once
// SUIManager and SUIAdapter: a UI template attached to a scene transform that follows
// it in 3D and faces the camera.
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class SUIAdapter : public plat::Behaviour {
 public:
  bool followTarget = false;
  bool faceCamera = false;
  plat::Vector3 offset;

  plat::GameObject* Target() const { return target_.get(); }
  // Binds the target; the adapter runs once it has one, taking the target's local scale.
  void Target(plat::GameObject* target);
  bool started() const { return started_; }

  void Start() override;
  void Update() override;

 private:
  plat::Ref<plat::GameObject> target_;
  plat::Ref<plat::GameObject> camera_;
  bool started_ = false;
};

class SUIManager : public plat::Behaviour {
 public:
  void Start() override;

  // A copy of the named template under the SUI root, bound to the target; null (with a
  // warning for a missing template) when the target or name is missing. A template
  // without SUIAdapter is warned about and attached unbound.
  static plat::GameObject* addUI(std::string_view name, plat::GameObject* target);

 private:
  static inline plat::Ref<plat::GameObject> root_;
};
