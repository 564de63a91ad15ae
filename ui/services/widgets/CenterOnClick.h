#pragma once
// List items that centre their scroll list on themselves when tapped. The Custom one
// also scales, spreads and fades itself by its distance from the panel's centre; the
// Scale one gives the centred item a set scale.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Event.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiEvents.h"

class UICenterOnClickCustom : public plat::Behaviour, public plat::ui::UiEventHandler {
 public:
  // Strength of the spring that brings a list without a centre-on-child to the item.
  static constexpr float kSpringStrength = 6.0f;

  bool IsScale = true;
  bool IsAlpha = true;
  float unitLength = 20.0f;
  float scaleOffset = 0.1f;
  float alphaOffset = 0.1f;
  float minRatio = 0.0f;
  float intervalRatio = 0.8f;
  plat::Vector3 intervalOffset;
  plat::Ref<plat::GameObject> IgnoreTransform;
  plat::Ref<plat::ui::Panel> panel;
  plat::Ref<plat::ui::ScrollView> sv;
  plat::Ref<plat::ui::CenterOnChild> center;
  float ratio = 0.0f;
  float scale = 0.0f;
  float alpha = 0.0f;
  plat::Ref<plat::GameObject> root;
  plat::Vector3 panelCenter;
  std::vector<plat::Ref<plat::GameObject>> allTransform;
  std::vector<plat::Vector3> allOriginPos;
  std::vector<plat::Ref<plat::ui::Label>> allLabel;
  std::vector<plat::Ref<plat::ui::Sprite>> allSprite;
  bool isMoving = false;
  bool isInitSelect = false;

  UICenterOnClickCustom() = default;
  // A copy finds its own panel and children.
  UICenterOnClickCustom(const UICenterOnClickCustom& other);

  // Centres the list on this item now, or as soon as its panel is found.
  void SetClick();
  void CheckScale();

  void Awake() override;
  void Update() override;
  void OnUiClick() override;

 private:
  void Init();
  void CacheAll();
  void OnStopMoved();

  plat::ui::Connection dragStarted_;
  plat::ui::Connection stoppedMoving_;
  plat::ui::Connection centering_;
  plat::ui::Connection centred_;
};

class UICenterOnClickScale : public plat::Behaviour, public plat::ui::UiEventHandler {
 public:
  // Squared distance from the panel's centre within which an item counts as centred.
  static constexpr float kCentredSqrDistance = 0.1f;

  plat::Ref<plat::ui::CenterOnChild> center;
  plat::Ref<plat::ui::ScrollView> sv;
  plat::Ref<plat::ui::Panel> panel;
  plat::Vector3 panelCenter;
  plat::Ref<plat::GameObject> root;
  float scale = 1.0f;

  UICenterOnClickScale() = default;
  UICenterOnClickScale(const UICenterOnClickScale& other);

  void SetClick();
  void CheckScale();
  // The centred object gets `scale`, any other item scale one.
  void Reset(plat::GameObject* centred);

  void Awake() override;
  void OnUiClick() override;

 private:
  plat::ui::Connection dragStarted_;
  plat::ui::Connection stoppedMoving_;
  plat::ui::Connection centering_;
  plat::ui::Connection centred_;
};

// Brings the item to the centre of its list: through the centre-on-child above it
// (nothing when that is disabled), else by springing a clipping panel.
void CenterListOn(plat::GameObject& item, plat::ui::CenterOnChild* center, plat::ui::Panel* panel,
                  plat::ui::ScrollView* scrollView);
