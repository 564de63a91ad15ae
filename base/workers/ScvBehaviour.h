#pragma once
// The animated worker-drone figure of the help dialogues and the main screen:
// one per scene. A state asked for while the figure is hidden waits and is
// played when it shows again. Its engine flames are the particle systems
// among its children.
#include <cstdint>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

class ScvBehaviour : public MonoSingleton<ScvBehaviour> {
 public:
  void Init() override;
  void Release() override {}
  void Start() override;

  void ShowStage() { SetScvActive(true); }
  void HideStage() { SetScvActive(false); }
  void SetScvActive(bool shown);
  // Points the drone's viewport (on a child) at the rectangle between two UI anchors
  // as the UI camera "2dCamera" sees it; nothing without the drone or its viewport.
  static void FitViewport(const plat::Ref<plat::GameObject>& topLeft, const plat::Ref<plat::GameObject>& bottomRight);
  // Plays the state's animation and sound when shown; otherwise keeps it for later.
  void setNpcAni(std::int32_t state);
  void StartEngine(bool on);

  std::int32_t State() const { return state_; }
  std::int32_t cachState = 0;
  // The animation and sound of a state ("" for none).
  static std::string AnimationOf(std::int32_t state);
  static std::string SoundOf(std::int32_t state);

 private:
  void play(std::int32_t state);

  std::int32_t state_ = 0;
  plat::Ref<plat::Animator> animator_;
  std::vector<plat::Ref<plat::ParticleSystem>> flames_;
};
