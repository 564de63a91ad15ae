#pragma once
// The 3D stage of the turret factory screen: shows the model of the turret or guard
// satellite chosen there, swaps it under the stage animation "Down" in turret mode
// (the clip's key frames call OnTurretClose, CanChange, OnTurretChangeFinish and, last,
// OnClipEnd) or at once in guard mode, and switches the backdrops. Models are rented
// from the template pools by the unit row's path; a path beginning with "g" is a
// guard-satellite model. Main thread only.
#include <string>

#include "core/MonoSingleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace plat {
class Animator;
}

class TurretStageBehaviour : public MonoSingleton<TurretStageBehaviour> {
 public:
  int layerIndex = 11;
  plat::Ref<plat::GameObject> objectAchor;
  plat::Ref<plat::Animator> mAnimator;
  float scale = 1.0f;
  bool isFinish = true;
  bool canChange = false;
  bool changeTurretFinshed = true;
  plat::Ref<plat::GameObject> BG1, BG2;

  TurretStageBehaviour() = default;
  TurretStageBehaviour(const TurretStageBehaviour& other);

  void Init() override {}
  void Release() override {}
  bool ReceiveMessage(std::string_view method, const std::string& text) override;

  // Activates the stage; a swap cut off when it was hidden cannot leave it stuck.
  void ShowStage();
  // Deactivates the stage and puts the model away.
  void HideStage();
  // Backdrops and sky box of the turret look (true) or the guard look (false).
  void ShowBG(bool backdrops);
  // Requests the model of that name; play: under the "Down" animation.
  void changeModel(const std::string& name, bool play);
  void ClearCache();

  // The steps of a swap, called at the stage clip's key frames.
  void OnTurretClose();
  void CanChange();
  void OnTurretChangeFinish();
  // The clip's last key frame: no lowering is in progress any more.
  void OnClipEnd();

  plat::GameObject* shownModel() const { return model_.get(); }
  const std::string& requestedName() const { return requested_; }

 private:
  // Layer 0 over the model and its descendants, back into its pool.
  void putAway();
  void resetSwap();

  plat::Ref<plat::GameObject> model_;
  std::string requested_;
};

// A plain rotating stage that can hold one model, made anew for each name.
class StageBehaviour : public plat::Behaviour {
 public:
  int layerIndex = 0;
  plat::Ref<plat::GameObject> objectAchor;
  bool isRotate = true;
  plat::Vector3 rotationSpeed{0.0f, 1.0f, 0.0f};

  StageBehaviour() = default;
  StageBehaviour(const StageBehaviour& other);

  // Replaces the shown model by a new copy of the template; none (logged) for a
  // missing template.
  plat::GameObject* changeModel(const std::string& name);
  void Update() override;
  plat::GameObject* shownModel() const { return model_.get(); }

 private:
  plat::Ref<plat::GameObject> model_;
};

void RegisterTurretStage();
