/*
 * Runs one chest's animation, effects and physics on behalf of the stage. Awake finds the animator
 * and body and builds the effect names; the stage then sets the state, and named messages come
 * back through ReceiveMessage to play the open effect and finish the opening. DisableChest and
 * OnEnable are a pair: the first freezes the body and drops effects and callback, the second lets
 * it fall again when the object is reactivated.
 */
#include "commerce/chest/ChestBehavior.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/MessageTable.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

void ChestBehavior::Awake() {
  mAnim = plat::Ref<plat::Animator>(gameObject().GetComponent<plat::Animator>());
  mrigidBody = plat::Ref<plat::phys::Rigidbody>(gameObject().GetComponent<plat::phys::Rigidbody>());
  // Must follow the animator lookup, since State also writes the value to the animator.
  State(STATE_NORMAL);
  normalEffect = "Box_normal_" + std::to_string(index);
  openEffect = "Box_open_" + std::to_string(index);
  // The fall effect has two variants for all series: index 3 gives "Box_normal_3" and "Box_open_3"
  // but "Box_fall_2".
  fallEfeect = index == 1 ? "Box_fall_1" : "Box_fall_2";
}

void ChestBehavior::OnEnable() {
  if (plat::Animator* anim = mAnim.get()) anim->Play("idle");
  // Undoes the freeze of DisableChest; without it a chest taken from the pool would hang in the
  // air.
  if (plat::phys::Rigidbody* body = mrigidBody.get()) body->setIsKinematic(false);
}

void ChestBehavior::FixedUpdate() {
  plat::phys::Rigidbody* body = mrigidBody.get();
  // Multiplying by the mass makes the pull equal for all chests: a mass of 2 gets a force of -60,
  // again an acceleration of -30. A frozen chest is left alone.
  if (body && !body->isKinematic()) body->AddForce(plat::Vector3{0.0f, kExtraFall * body->mass(), 0.0f});
}

bool ChestBehavior::ReceiveMessage(std::string_view method, const std::string& text) {
  static const plat::MessageTable<ChestBehavior> table{{"PlayOpenEff", &ChestBehavior::PlayOpenEff},
                                                       {"OnOpened", &ChestBehavior::OnOpened}};
  return table.Invoke(*this, method, text) || plat::Behaviour::ReceiveMessage(method, text);
}

void ChestBehavior::State(std::int32_t value) {
  state_ = value;
  if (plat::Animator* anim = mAnim.get()) anim->SetInteger("state", value);
}

void ChestBehavior::SetNormalEffect(bool show) {
  if (plat::GameObject* effect = effectNormal.get()) effect->SetActive(show);
}

plat::Ref<plat::GameObject> ChestBehavior::InitEffect(const std::string& name, bool attached, float offset) {
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(name);
  plat::GameObject* effect = made.get();
  if (!effect) return made;
  plat::SetLayerOverTree(*effect, layer);
  plat::GameObject& chest = gameObject();
  if (attached) {
    effect->SetParent(&chest, false);
    effect->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
  } else {
    // A detached effect becomes the chest's sibling, so it does not tilt or move with the chest.
    // Sharing the parent is what makes the chest's local position valid for it.
    effect->SetParent(chest.parent(), false);
    plat::Vector3 at = chest.transform().localPosition();
    at.y += offset;
    effect->transform().setLocalPosition(at);
  }
  effect->transform().setLocalScale({1.0f, 1.0f, 1.0f});
  effect->transform().setLocalRotation(plat::Quaternion::identity);
  return made;
}

void ChestBehavior::PlayNormalEff() { effectNormal = InitEffect(normalEffect, true, 0.0f); }

void ChestBehavior::PlayFallEff() {
  effectDrop = InitEffect(fallEfeect, false, -0.1f);
  SoundKit::playSound("SE_BoxDrop");
}

void ChestBehavior::PlayOpenEff() {
  effectOpen = InitEffect(openEffect, true, 0.0f);
  SoundKit::playSound("SE_button_finish");
}

void ChestBehavior::OnOpened() {
  SetNormalEffect(false);
  // The callback is emptied before it runs, so a repeated event cannot call it twice and a new
  // callback set from inside it is kept.
  if (auto callback = std::exchange(openCallback, {})) callback();
}

void ChestBehavior::DisableParticle() {
  for (plat::Ref<plat::GameObject>* effect : {&effectNormal, &effectOpen, &effectDrop}) {
    // An effect may already be gone by now, so each handle is resolved before its object is
    // destroyed.
    if (plat::GameObject* alive = effect->get()) plat::Destroy(*alive);
    *effect = {};
  }
}

void ChestBehavior::DisableChest() {
  DisableParticle();
  openCallback = {};
  gameObject().SetActive(false);
  if (plat::phys::Rigidbody* body = mrigidBody.get()) body->setIsKinematic(true);
}
