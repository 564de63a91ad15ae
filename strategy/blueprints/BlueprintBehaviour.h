#pragma once
// The box stage of the blueprint draws, on "SceneObj/blueprint": three boxes on a
// platform that turns by 120° between them, the opening of the current box when a draw
// succeeds and the drawn card shown above it. The draw panel drives it; the blueprint
// screen asks it whether a draw is playing. Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/MonoSingleton.h"
#include "core/timer/PendingDelay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace plat {
class Animator;
struct Gesture;
namespace ui {
class Tweener;
}
}  // namespace plat

class BoxBehaviour;

class BlueprintBehaviour : public MonoSingleton<BlueprintBehaviour> {
 public:
  // The platform's angle about the vertical axis (parent space) facing box 1, 2, 3.
  static constexpr std::array<float, 3> kBoxAngles{98.0f, 220.0f, 339.4f};
  // Box 2's angle at the stage's first showing.
  static constexpr float kFirstShowAngle = 240.0f;
  static constexpr float kTurnDegrees = 120.0f;
  static constexpr float kTurnSpeed = 6.0f;
  // A turn this close to its target ends there.
  static constexpr float kSnapDegrees = 0.1f;
  static constexpr float kNextCardSeconds = 0.5f;
  static constexpr const char* kSingleCardName = "BlueMapCard_01";
  static constexpr const char* kCardStackName = "card_10";
  static constexpr const char* kDrawEffect = "blueprint_extract_2";
  static inline const plat::Vector3 kDrawEffectPoint{-0.03f, 0.03f, 30.0f};

  // Set with the scene.
  plat::Ref<plat::GameObject> blueprint;
  plat::Ref<plat::GameObject> platfromTran;
  plat::Ref<plat::GameObject> card1Trans, card2Trans, card3Trans;

  // Found at initialisation.
  std::vector<plat::Ref<plat::Animator>> m_animator;
  plat::Ref<plat::GameObject> cardOne, cardTence;
  plat::Ref<plat::Animator> ani1;
  plat::Ref<plat::ui::Tweener> tween;
  plat::Ref<plat::GameObject> cardLight1, cardLight2, cardLight3;

  bool canRotate = false;
  bool isTrun = false;
  plat::Quaternion target = plat::Quaternion::identity;
  float speed = 0.0f;
  std::int32_t extractCount = 0;
  std::int32_t hasExtractCount = 0;
  bool firstIn = true;
  bool canExtract = true;
  bool canShowEffect2 = true;

  BlueprintBehaviour() = default;
  BlueprintBehaviour(const BlueprintBehaviour& other);

  // Whether a draw may start: true without a stage.
  static bool AllowsDraw() {
    const BlueprintBehaviour* stage = Instance();
    return !stage || stage->canExtract;
  }

  // Whether the blueprint screen is the current panel.
  static bool BlueMapIsCurrent();
  // The draw's temporary UI effect at its world point (nothing without the effect manager).
  static void ShowDrawEffect();

  void Init() override;
  void Release() override;
  void OnDestroy() override;
  void Update() override;
  void RemapReferences(const plat::CloneMap& map) override;
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;

  std::int32_t Index() const { return index_; }
  // 1 to 3 turn the platform to that box at once; other values only set the index.
  void Index(std::int32_t value);

  void ShowBlueprintBox();
  void HideBlueprintBox();
  void TrunNextBox();
  void TurnPreBox();
  void OnSwipe(const plat::Gesture& gesture);

  void OpenBox(std::int32_t count);
  void OpenBoxSuccess(std::int32_t count);
  // The next card of the running draw.
  void OpenBoxSuccess();

  void ShowCardOne();
  void ShowCardTence();
  void ShowCardEffect();
  void SetCardTrans(const plat::GameObject* anchor);
  void HideEffect();
  void SetDefauletValue();
  void DestroyEffect();

  // The box of animator i (0 for box 1), or null.
  BoxBehaviour* boxAt(std::size_t i) const;

 private:
  // The animators that belong to boxes (not the cards'), in stage order.
  std::vector<plat::Animator*> boxAnimators() const;
  void turn(std::int32_t nextIndex, float degrees);
  void showCard(plat::GameObject* card);
  // The card light of box 1 to 3, or null.
  plat::GameObject* cardLight(std::int32_t box) const;
  void setPlatformAngle(float degrees);

  std::int32_t index_ = 1;
  std::vector<Messenger::Subscription> subscriptions_;
  PendingDelay nextCard_;
};
