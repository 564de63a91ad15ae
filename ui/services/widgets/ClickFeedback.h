#pragma once
// A scale-and-fade flash on a target sprite when the object is clicked, and the
// controller that ends every flash below it when it is enabled.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/tween/Tweens.h"

class UIClickEffect : public plat::Behaviour, public plat::ui::UiEventHandler {
 public:
  plat::Ref<plat::GameObject> tweenTarget;
  plat::Ref<plat::ui::TweenAlpha> ta;
  plat::Ref<plat::ui::TweenScale> ts;
  plat::Ref<plat::ui::Sprite> msprite;
  float fromAlpha = 1.0f;
  float toAlpha = 0.0f;
  float alphaDuration = 1.0f;
  plat::Vector3 fromScale{1.0f, 1.0f, 1.0f};
  plat::Vector3 toScale{1.3f, 1.3f, 1.0f};
  float scaleDuration = 1.0f;
  bool isShow = false;

  // Ends a showing flash: sprite hidden, tweens back at their beginning.
  void Reset();
  void OnFinished() { Reset(); }

  void Start() override;
  void OnUiClick() override;
  void RemapReferences(const plat::CloneMap& map) override;
};

class UIClickEffectController : public plat::Behaviour {
 public:
  std::vector<plat::Ref<UIClickEffect>> clickEffects;

  void Awake() override;
  void OnEnable() override;
};
