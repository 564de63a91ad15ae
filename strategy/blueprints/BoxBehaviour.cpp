/*
 * Plays a box opening as a timed sequence. StartEffect() starts the animation and the first effect
 * object at once, then the sound after 0.3 s, the draw effect after 2.2 s and the card after 2.5
 * s. The last step calls back into the stage, which picks the anchor and light from its own index,
 * and then clears the box's effects.
 */
#include "strategy/blueprints/BoxBehaviour.h"

#include "core/Messenger.h"
#include "platform/anim/Animator.h"
#include "strategy/blueprints/BlueprintBehaviour.h"
#include "ui/services/sound/SoundKit.h"

void BoxBehaviour::Awake() {
  effectOnce = plat::Ref<plat::GameObject>(gameObject().FindChild("blueprint_fog"));
  effectTence = plat::Ref<plat::GameObject>(gameObject().FindChild("blueprint_extract_2"));
}

void BoxBehaviour::Start() {
  if (effectOnce) effectOnce->SetActive(false);
  if (effectTence) effectTence->SetActive(false);
}

void BoxBehaviour::OnDestroy() {
  sound_.cancel();
  effect_.cancel();
  card_.cancel();
}

void BoxBehaviour::StartEffect(std::int32_t count) {
  if (auto* animator = gameObject().GetComponent<plat::Animator>()) animator->Play("OpenBox");
  if (effectOnce && !effectOnce->activeSelf()) effectOnce->SetActive(true);
  // Also false when the effect object is missing; the else branch below then cancels an effect
  // step left from an earlier opening.
  const bool tenceWasHidden = effectTence && !effectTence->activeSelf();

  sound_.start(kSoundSeconds, [] { SoundKit::playSound("SE_BoxOpen"); });
  if (tenceWasHidden) {
    effect_.start(kEffectSeconds, [] {
      const BlueprintBehaviour* stage = BlueprintBehaviour::Instance();
      if (stage && stage->canShowEffect2 && BlueprintBehaviour::BlueMapIsCurrent()) BlueprintBehaviour::ShowDrawEffect();
    });
  } else {
    effect_.cancel();
  }
  card_.start(kCardSeconds, [this, count] {
    if (BlueprintBehaviour* stage = BlueprintBehaviour::Instance()) {
      if (count > 1) {
        stage->ShowCardTence();
      } else {
        stage->ShowCardOne();
      }
      // Counts the card just shown, so the stage's OpenBoxSuccess() has nine left in a draw of
      // ten.
      stage->hasExtractCount = 1;
    }
    SoundKit::playSound("SE_BoxItem");
    StopEffect();
    Messenger::Broadcast(EGameEvent::E_WhenBlueMapOver);
  });
}

void BoxBehaviour::StopEffect() {
  if (effectOnce) effectOnce->SetActive(false);
  if (effectTence && effectTence->activeSelf()) effectTence->SetActive(false);
}

void BoxBehaviour::InitEffect(std::int32_t count, const std::string& name) {
  plat::Ref<plat::GameObject>* effect = count == 10 ? &effectTence : count == 1 ? &effectOnce : nullptr;
  if (!effect) return;
  *effect = plat::Ref<plat::GameObject>(gameObject().FindChild(name + "(Clone)"));
}
