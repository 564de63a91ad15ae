#include "commerce/chest/ChestStageBehavior.h"

#include <cmath>
#include <utility>

#include "core/scene/SceneReference.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/log/Log.h"
#include "platform/sim/BattleRandom.h"
#include "platform/ui/UiCamera.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

namespace {

plat::Ref<plat::GameObject> childRef(plat::GameObject& root, const char* name) {
  plat::GameObject* found = root.FindChild(name);
  return found ? plat::Ref<plat::GameObject>(*found) : plat::Ref<plat::GameObject>();
}

}  // namespace

void ChestStageBehavior::Init() {
  endPoint = childRef(gameObject(), "EndPoint");
  anchor = childRef(gameObject(), "Anchor");
  pool = childRef(gameObject(), "Pool");
  beginPos = {0.0f, 3.0f, 0.0f};
  if (plat::GameObject* end = endPoint.get()) endPos = end->transform().localPosition();
  plat::ui::Viewport* port = gameObject().GetComponentInChildren<plat::ui::Viewport>(true);
  m_port = port ? plat::Ref<plat::ui::Viewport>(*port) : plat::Ref<plat::ui::Viewport>();
}

void ChestStageBehavior::PointViewport(const plat::Ref<plat::GameObject>& topLeft,
                                       const plat::Ref<plat::GameObject>& bottomRight) {
  plat::ui::Viewport* port = m_port.get();
  if (!port) return;
  const SceneReference* scene = SceneReference::Instance();
  plat::ui::UiCamera* camera = scene ? scene->Get2DCamera<plat::ui::UiCamera>() : nullptr;
  port->sourceCamera = camera ? plat::Ref<plat::ui::UiCamera>(*camera) : plat::Ref<plat::ui::UiCamera>();
  port->topLeft = topLeft;
  port->bottomRight = bottomRight;
}

void ChestStageBehavior::ShowStage() {
  if (!gameObject().activeInHierarchy()) gameObject().SetActive(true);
}

void ChestStageBehavior::HideStage() {
  isOpening = false;
  isDroping = false;
  isShowing = false;
  delayCount = 0.0f;
  dropCallback = {};
  ClearStage();
  gameObject().SetActive(false);
}

ChestBehavior* ChestStageBehavior::GetChest(const std::string& name) {
  if (const auto* parked = ChestDic.find(name)) {
    plat::Ref<ChestBehavior> chest = *parked;
    ChestDic.erase(name);
    if (ChestBehavior* alive = chest.get()) {
      alive->gameObject().SetActive(true);
      return alive;
    }
  }
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(name);
  plat::GameObject* object = made.get();
  if (!object) {
    plat::log::info("chest is null--" + name);
    return nullptr;
  }
  object->setName(name);
  ChestBehavior* chest = object->GetComponent<ChestBehavior>();
  if (!chest) chest = &object->AddComponent<ChestBehavior>();
  return chest;
}

void ChestStageBehavior::SpawnChest(const std::string& name, std::function<void()> callback) {
  if (name.empty()) return;
  if (ChestBehavior* current = curModel.get()) {
    DisableChest(current);
    curModel = {};
  }
  ChestBehavior* chest = GetChest(name);
  if (!chest) return;
  dropCallback = std::move(callback);
  plat::GameObject& object = chest->gameObject();
  plat::SetLayerOverTree(object, chestLayer);
  object.SetParent(anchor.get(), false);
  object.transform().setLocalScale({1.0f, 1.0f, 1.0f});
  object.transform().setLocalPosition(beginPos);
  // Upright, then tilted: the tilt is what the player sees only, from the engine's
  // source, never a battle's. One rotation write.
  const auto x = static_cast<float>(plat::sim::EngineRandom().Range(0, 5));
  const auto z = static_cast<float>(plat::sim::EngineRandom().Range(0, 5));
  object.transform().setLocalRotation(plat::Quaternion::Euler(plat::Vector3{x, 0.0f, z}));
  if (plat::phys::Rigidbody* body = chest->mrigidBody.get()) body->setVelocity({0.0f, 0.0f, 0.0f});
  curModel = plat::Ref<ChestBehavior>(chest);
  isDroping = true;
  isShowing = true;
  delayCount = 0.0f;
  dis = 0.0f;
  restSteps_ = 0;
  fallTime_ = 0.0f;
}

void ChestStageBehavior::OpendChest(std::function<void()> callback) {
  ChestBehavior* chest = curModel.get();
  if (!chest) return;
  chest->openCallback = std::move(callback);
  chest->State(ChestBehavior::STATE_OPEN);
  isOpening = true;
  SoundKit::playSound("SE_BoxOpen");
}

void ChestStageBehavior::SetBox(std::int32_t state, bool showNormal) {
  ChestBehavior* chest = curModel.get();
  if (!chest) return;
  chest->State(state);
  chest->SetNormalEffect(showNormal);
}

void ChestStageBehavior::OnShowDrop() {
  ChestBehavior* chest = curModel.get();
  if (!chest) return;
  chest->PlayNormalEff();
  chest->PlayFallEff();
}

void ChestStageBehavior::OnDroped() {
  if (auto callback = std::exchange(dropCallback, {})) callback();
}

void ChestStageBehavior::DisableChest(ChestBehavior* chest) {
  if (!chest) return;
  chest->gameObject().SetParent(pool.get(), false);
  chest->DisableChest();
  ChestDic[chest->gameObject().name()] = plat::Ref<ChestBehavior>(chest);
}

void ChestStageBehavior::ClearStage() {
  if (ChestBehavior* chest = curModel.get()) {
    chest->DisableChest();
    plat::Destroy(chest->gameObject());
  }
  curModel = {};
  for (const auto& [name, parked] : ChestDic) {
    if (ChestBehavior* chest = parked.get()) {
      chest->DisableChest();
      plat::Destroy(chest->gameObject());
    }
  }
  ChestDic.clear();
}

void ChestStageBehavior::FixedUpdate() {
  if (!isDroping || !isShowing) return;
  const ChestBehavior* chest = curModel.get();
  const plat::phys::Rigidbody* body = chest ? chest->mrigidBody.get() : nullptr;
  if (!body) return;
  const plat::Vector3 v = body->velocity();
  restSteps_ = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) < kRestSpeed ? restSteps_ + 1 : 0;
}

void ChestStageBehavior::land() {
  dis = 0.0f;
  isShowing = false;
  OnShowDrop();
}

void ChestStageBehavior::Update() {
  if (!isDroping) return;
  if (isShowing) {
    const ChestBehavior* chest = curModel.get();
    if (!chest) return;
    fallTime_ += engine().time().deltaTime();
    dis = chest->gameObject().transform().localPosition().y - endPos.y;
    if (dis <= 0.1f || restSteps_ >= kRestSteps || fallTime_ >= kLongestFall) land();
    return;
  }
  delayCount += engine().time().deltaTime();
  if (delayCount >= dropDelay) {
    isDroping = false;
    delayCount = 0.0f;
    OnDroped();
  }
}
